/*
 * Makes symbology objects from type numbers, and copies or assigns them through a base reference.
 * CreateBarCode chooses the class in its switch, while CopyBarCode and AssignBarCode find the
 * class again through ForOwnClass, which compares the object with a fixed list. A class added to
 * the switch therefore has to join that list too, or its objects can be made but not copied.
 */
#include "barcode/barcodefactory.h"

#include "barcode/codabar.h"
#include "barcode/code11.h"
#include "barcode/code128.h"
#include "barcode/code16k.h"
#include "barcode/code39.h"
#include "barcode/code39ext.h"
#include "barcode/code93.h"
#include "barcode/ean.h"
#include "barcode/industrial25.h"
#include "barcode/interleaved25.h"
#include "barcode/matrix25.h"
#include "barcode/msi.h"
#include "barcode/pdf417.h"
#include "barcode/postnet.h"
#include "barcode/symboltype.h"
#include "barcode/ucc128.h"
#include "barcode/upca.h"
#include "barcode/upce.h"

#include <type_traits>
#include <typeinfo>

namespace {

// A class whose type numbers differ only in one field, with that field set.
template <class T, class F>
std::unique_ptr<CBarCode> Variant(F T::*field, std::type_identity_t<F> value)
{
    // F is deduced from the member pointer alone, so a plain 0 or 1 converts to the field's type.
    // T comes from the pointer as well: for an inherited field that is the class declaring it, and
    // an object of that class would be made.
    auto code = std::make_unique<T>();
    (*code).*field = value;
    return code;
}

// Every class of the factory, the stacked ones that the bars offer first.
template <class F>
bool ForOwnClass(const CBarCode& code, F&& f)
{
    // The fold stops at the first match, so f runs at most once; the comma discards its result and
    // yields true. typeid compares the exact class, so an object of a derived class is not cut
    // down to a listed base. With no match the result is false and f is not called.
    return [&]<class... T>(std::type_identity<T>...) {
        return ((typeid(code) == typeid(T) && (f(static_cast<const T&>(code)), true)) || ...);
    }(std::type_identity<CBarCodePdf417>{}, std::type_identity<CBarCodeCode16K>{}, std::type_identity<CBarCodeCode39>{},
      std::type_identity<CBarCodeCode93>{}, std::type_identity<CBarCodeCode39Ext>{},
      std::type_identity<CBarCodeCode128>{}, std::type_identity<CBarCodeUccEan128>{},
      std::type_identity<CBarCodeUpcA>{}, std::type_identity<CBarCodeUpcE>{}, std::type_identity<CBarCodeEan>{},
      std::type_identity<CBarCodeCodabar>{}, std::type_identity<CBarCodeCode11>{},
      std::type_identity<CBarCodeIndustrial25>{}, std::type_identity<CBarCodeInterleaved25>{},
      std::type_identity<CBarCodeMatrix25>{}, std::type_identity<CBarCodeMsi>{}, std::type_identity<CBarCodePostnet>{});
}

} // namespace

std::unique_ptr<CBarCode> CreateBarCode(int eSymbolType)
{
    // The number only selects the class and its variant; it is not written to the object's
    // eSymbolType here.
    switch (eSymbolType) {
    // Each symbology adds its case here, with the variant field its number selects.
    case SYM_CODE39: return std::make_unique<CBarCodeCode39>();
    case SYM_CODE93: return std::make_unique<CBarCodeCode93>();
    case SYM_CODE39EXT: return std::make_unique<CBarCodeCode39Ext>();
    case SYM_CODE128A: return Variant(&CBarCodeCode128::nSubset, 0);
    case SYM_CODE128B: return Variant(&CBarCodeCode128::nSubset, 1);
    case SYM_CODE128C: return Variant(&CBarCodeCode128::nSubset, 2);
    case SYM_UCCEAN128A: return Variant(&CBarCodeUccEan128::nSubset, 0);
    case SYM_UCCEAN128B: return Variant(&CBarCodeUccEan128::nSubset, 1);
    case SYM_UCCEAN128C: return Variant(&CBarCodeUccEan128::nSubset, 2);
    case SYM_UPCA: return std::make_unique<CBarCodeUpcA>();
    case SYM_UPCE: return std::make_unique<CBarCodeUpcE>();
    case SYM_EAN13: return Variant(&CBarCodeEan::bEan13, 1);
    case SYM_EAN8: return Variant(&CBarCodeEan::bEan13, 0);
    case SYM_CODABAR: return std::make_unique<CBarCodeCodabar>();
    case SYM_CODE11: return std::make_unique<CBarCodeCode11>();
    case SYM_CODE16K: return std::make_unique<CBarCodeCode16K>();
    case SYM_INDUSTRIAL25: return Variant(&CBarCodeIndustrial25::bIata, 0);
    case SYM_IATA25: return Variant(&CBarCodeIndustrial25::bIata, 1);
    case SYM_INTERLEAVED25: return std::make_unique<CBarCodeInterleaved25>();
    case SYM_MATRIX25: return std::make_unique<CBarCodeMatrix25>();
    case SYM_MSI: return std::make_unique<CBarCodeMsi>();
    case SYM_POSTNET: return std::make_unique<CBarCodePostnet>();
    // 7, SYM_PDF417 and every number without a class of its own.
    default:
        return std::make_unique<CBarCodePdf417>();
    }
}

std::unique_ptr<CBarCode> CopyBarCode(const CBarCode& code)
{
    std::unique_ptr<CBarCode> copy;
    // The copy stays null for an object whose class is not in the list, a plain CBarCode for
    // instance.
    ForOwnClass(code, [&]<class T>(const T& original) { copy = std::make_unique<T>(original); });
    return copy;
}

BOOL AssignBarCode(CBarCode& target, const CBarCode& code)
{
    // ForOwnClass checks the class of code only, so this test is what makes the cast of target
    // below valid.
    if (typeid(target) != typeid(code))
        return FALSE;
    return ForOwnClass(code, [&]<class T>(const T& original) { static_cast<T&>(target) = original; }) ? TRUE : FALSE;
}
