// The archive's forms one after another, as the input's operation bytes choose them: texts with their
// three length prefixes, lists of texts with their two counts, bytes, words, ints, doubles and points. What was read
// is stored again and must read back the same; stored twice it must give the same bytes.
//
// Input: pairs of an operation byte and the form it names, until the data ends.
#include "fuzzsupport.h"

#include <bit>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

using Value = std::variant<std::string, std::vector<std::string>, BYTE, WORD, int, UINT, std::uint64_t, CPoint>;

// A bare count is not among them: it is held to the bytes after it, which a stream stored again without
// its elements no longer has; the lists read and check every count.
enum Op : BYTE { Text, List, Byte, Word, Int, Uint, Double, Point, kOps };

Value ReadValue(CArchive& ar, BYTE nOp)
{
    switch (nOp % kOps) {
    case Text: { std::string v; ar >> v; return v; }
    case List: { std::vector<std::string> v; ar >> v; return v; }
    case Byte: { BYTE v = 0; ar >> v; return v; }
    case Word: { WORD v = 0; ar >> v; return v; }
    case Int: { int v = 0; ar >> v; return v; }
    case Uint: { UINT v = 0; ar >> v; return v; }
    // Compared by their bits, so that every NaN is its own value.
    case Double: { double v = 0; ar >> v; return std::bit_cast<std::uint64_t>(v); }
    default: { CPoint v; ar >> v; return v; }
    }
}

void WriteValue(CArchive& ar, const Value& value)
{
    std::visit(
        [&ar](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::uint64_t>)
                ar << std::bit_cast<double>(v);
            else
                ar << v;
        },
        value);
}

std::vector<BYTE> OpsOf(const std::vector<Value>& values)
{
    std::vector<BYTE> ops;
    for (const Value& value : values) {
        static constexpr BYTE kByIndex[] = {Text, List, Byte, Word, Int, Uint, Double, Point};
        ops.push_back(kByIndex[value.index()]);
    }
    return ops;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<Value> values;
    LoadFrom(InputBytes(data, size), [&](CArchive& ar) {
        BYTE nOp = 0;
        while (ar.Read(&nOp, 1) == 1)
            values.push_back(ReadValue(ar, nOp));
    });

    auto store = [&]() {
        return StoreTo([&](CArchive& ar) {
            for (const Value& value : values)
                WriteValue(ar, value);
        });
    };
    const QByteArray stored = store();
    FuzzCheck(store() == stored, "storing is repeatable");
    std::vector<Value> back;
    const std::vector<BYTE> ops = OpsOf(values);
    FuzzCheck(LoadFrom(stored,
                       [&](CArchive& ar) {
                           for (BYTE nOp : ops)
                               back.push_back(ReadValue(ar, nOp));
                       }),
              "what was stored loads");
    FuzzCheck(back == values, "what was stored reads back the same");
    return 0;
}
