// A symbology object from its archive form, of any type number, drawn where the request says, its size
// checked, and stored again: what it stores must read back to the same stored form.
//
// Input: BYTE type number, the draw request, then the CBarCode archive form.
#include "fuzzsupport.h"

#include "barcode/barcodefactory.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    BYTE nType = 0;
    DrawRequest request;
    std::unique_ptr<CBarCode> code;
    if (!LoadFrom(InputBytes(data, size), [&](CArchive& ar) {
            ar >> nType;
            request.Serialize(ar);
            code = CreateBarCode(nType);
            code->Serialize(ar);
        }))
        return 0;

    code->bShowText = request.bShowText;
    code->fRotation = request.fRotation;
    {
        FuzzSurface surface(request.nKind, request.ptWindowOrg);
        code->Draw(surface.DC(), request.pt, request.size, request.fZoom, request.Bitmap());
        // A second drawing starts from what the first left behind (captions, module widths, extents).
        code->DrawInRect(surface.DC(), 0, 0, request.pt.x, request.pt.y, request.size.cx, request.size.cy,
                         request.fZoom, request.Bitmap());
    }
    const int nFits = code->CheckSize(request.size.cx, request.size.cy);
    FuzzCheck(nFits == 1 || nFits == 2, "CheckSize answers 1 or 2");

    const QByteArray stored = StoreTo([&](CArchive& ar) { code->Serialize(ar); });
    std::unique_ptr<CBarCode> copy = CreateBarCode(nType);
    FuzzCheck(LoadFrom(stored, [&](CArchive& ar) { copy->Serialize(ar); }), "a stored object loads");
    FuzzCheck(StoreTo([&](CArchive& ar) { copy->Serialize(ar); }) == stored, "a loaded object stores the same");
    return 0;
}
