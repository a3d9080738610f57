#pragma once
// The 928 codewords of a PDF417 symbol, all 0 until the symbol is first encoded. Every label of a sheet
// carries an encoder, and a sheet holds up to 100 000 labels: the 3.7 KB of storage are taken only when
// a label is drawn, not when the sheet is built.

#include <array>
#include <cstddef>
#include <memory>

class CPdf417Codewords {
public:
    using Storage = std::array<int, 928>;

    CPdf417Codewords() = default;
    CPdf417Codewords(const CPdf417Codewords& other)
        : m_pStorage(other.m_pStorage ? std::make_unique<Storage>(*other.m_pStorage) : nullptr)
    {
    }
    CPdf417Codewords& operator=(const CPdf417Codewords& other)
    {
        if (this != &other)
            m_pStorage = other.m_pStorage ? std::make_unique<Storage>(*other.m_pStorage) : nullptr;
        return *this;
    }
    CPdf417Codewords(CPdf417Codewords&&) noexcept = default;
    CPdf417Codewords& operator=(CPdf417Codewords&&) noexcept = default;

    static constexpr std::size_t size() { return 928; }

    int& operator[](std::size_t n) { return Writable()[n]; }
    int operator[](std::size_t n) const { return Readable()[n]; }
    int* data() { return Writable().data(); }
    const int* data() const { return Readable().data(); }
    Storage::iterator begin() { return Writable().begin(); }
    Storage::iterator end() { return Writable().end(); }
    Storage::const_iterator begin() const { return Readable().begin(); }
    Storage::const_iterator end() const { return Readable().end(); }
    void fill(int value) { Writable().fill(value); }

private:
    Storage& Writable()
    {
        if (!m_pStorage)
            m_pStorage = std::make_unique<Storage>(); // value-initialised: all 0
        return *m_pStorage;
    }
    const Storage& Readable() const
    {
        static const Storage kZeros{};
        return m_pStorage ? *m_pStorage : kZeros;
    }

    std::unique_ptr<Storage> m_pStorage;
};
