#include "barcode/barcodefactory.h"

#include "barcode/symboltype.h"

std::unique_ptr<CBarCode> CreateBarCode(int eSymbolType)
{
    switch (eSymbolType) {
    // Each symbology adds its case here, with the variant field its number selects.
    default:
        return std::make_unique<CBarCode>();
    }
}
