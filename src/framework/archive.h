#pragma once
// The framework's archive: documents and records stored on a device in little-endian binary forms.
//
//   BOOL, int, UINT   32-bit words          BYTE   one byte          WORD   16-bit word
//   double            IEEE 754 64-bit       CPoint x then y words
//   text              length prefix, then the Windows-1252 bytes without terminator:
//                     length < 255: one byte; < 0xFFFE: 0xFF and a word; else 0xFF, 0xFFFF and a
//                     32-bit length. 0xFF 0xFFFE would announce a wide text, which is never written
//                     and is refused on reading.
//   list of texts     count (a word below 0xFFFF, else 0xFFFF and a 32-bit count), then the texts
//
// A count or length read from the data is held to what the rest of the data can hold, so a damaged
// prefix ends in the end-of-file error at once instead of after taking memory for its claim.

#include "platform/wintypes.h"

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

class QIODevice;

class CArchiveException : public std::exception {
public:
    enum {
        none,
        genericException, // the device refused a read or write, or the archive was closed
        readOnly,         // a store into a loading archive
        endOfFile,        // a read past the end of the data
        writeOnly,        // a load from a storing archive
        badIndex,         // the bytes are not in the archive's forms
        badClass,
        badSchema,
    };

    explicit CArchiveException(int cause = none) : m_cause(cause) {}
    const char* what() const noexcept override;

    int m_cause;
};

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    // The archive does not own the device, which must already be open for the direction asked.
    CArchive(QIODevice* pDevice, UINT nMode);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return m_nMode == load; }
    BOOL IsStoring() const { return m_nMode == store; }
    QIODevice* GetFile() const { return m_pDevice; }

    // Pushes what was stored down to the file; throws when the device reports a failure.
    void Flush();
    // Flushes and detaches the device; the archive can be used no further.
    void Close();

    // Raw bytes. Read answers how many it got, fewer at the end of the data, and does not throw there.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);

    void WriteCount(DWORD dwCount);
    // Throws endOfFile for a count larger than the bytes left, since every element takes at least one.
    DWORD ReadCount();

    CArchive& operator<<(BYTE by);
    CArchive& operator<<(WORD w);
    CArchive& operator<<(int i);
    CArchive& operator<<(UINT u);
    CArchive& operator<<(double d);
    CArchive& operator<<(CPoint pt);
    CArchive& operator<<(const std::string& str);
    CArchive& operator<<(const std::vector<std::string>& list);

    CArchive& operator>>(BYTE& by);
    CArchive& operator>>(WORD& w);
    CArchive& operator>>(int& i);
    CArchive& operator>>(UINT& u);
    CArchive& operator>>(double& d);
    CArchive& operator>>(CPoint& pt);
    // A text or a list is replaced only when it was read whole.
    CArchive& operator>>(std::string& str);
    CArchive& operator>>(std::vector<std::string>& list);

private:
    void CheckDevice(bool bStoring) const;
    void ReadExactly(void* lpBuf, size_t nCount);
    void WriteExactly(const void* lpBuf, size_t nCount);
    template <size_t N>
    void WriteLittleEndian(std::uint64_t value);
    template <size_t N>
    std::uint64_t ReadLittleEndian();
    size_t ReadStringLength();
    // What the device still holds; unbounded for a sequential device, which cannot say.
    std::uint64_t RemainingBytes() const;
    // Throws endOfFile when a count or length claims more bytes than are left.
    void CheckClaim(std::uint64_t nBytes) const;

    QIODevice* m_pDevice;
    UINT m_nMode;
};
