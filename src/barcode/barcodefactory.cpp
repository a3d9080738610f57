#include "barcode/barcodefactory.h"

#include "barcode/code128.h"
#include "barcode/symboltype.h"
#include "barcode/ucc128.h"

namespace {
template <class T>
std::unique_ptr<CBarCode> WithSubset(int nSubset)
{
    auto code = std::make_unique<T>();
    code->nSubset = nSubset;
    return code;
}
} // namespace

std::unique_ptr<CBarCode> CreateBarCode(int eSymbolType)
{
    switch (eSymbolType) {
    // Each symbology adds its case here, with the variant field its number selects.
    case SYM_CODE128A: return WithSubset<CBarCodeCode128>(0);
    case SYM_CODE128B: return WithSubset<CBarCodeCode128>(1);
    case SYM_CODE128C: return WithSubset<CBarCodeCode128>(2);
    case SYM_UCCEAN128A: return WithSubset<CBarCodeUccEan128>(0);
    case SYM_UCCEAN128B: return WithSubset<CBarCodeUccEan128>(1);
    case SYM_UCCEAN128C: return WithSubset<CBarCodeUccEan128>(2);
    default:
        return std::make_unique<CBarCode>();
    }
}
