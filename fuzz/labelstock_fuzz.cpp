// A label stock from its archive form (a document's, or one as hostile as a hand-edited Paper.dll row):
// its lengths in both units, its page count, a round trip of its archive form, and a label drawn in its
// cell on the sheet, on the printer and in the export, as the view, printing and export place it.
//
// Input: the CLabelStock archive form.
#include "fuzzsupport.h"

#include "barcode/barcodefactory.h"
#include "barcode/symboltype.h"
#include "store/labelstock.h"

#include <algorithm>
#include <climits>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CLabelStock stock;
    if (!LoadFrom(InputBytes(data, size), [&](CArchive& ar) { stock.Serialize(ar); }))
        return 0;

    for (BOOL bInch : {TRUE, FALSE}) {
        stock.GetPageSize(bInch);
        stock.GetTopMargin(bInch);
        stock.GetSideMargin(bInch);
        stock.GetLabelHeight(bInch);
        stock.GetLabelWidth(bInch);
    }
    for (int nLabels : {0, 1, 13, 100000, INT_MAX})
        FuzzCheck(stock.GetPageCount(nLabels) >= 0, "a page count is never negative");

    const QByteArray stored = StoreTo([&](CArchive& ar) { stock.Serialize(ar); });
    CLabelStock copy;
    FuzzCheck(LoadFrom(stored, [&](CArchive& ar) { copy.Serialize(ar); }), "a stored stock loads");
    FuzzCheck(StoreTo([&](CArchive& ar) { copy.Serialize(ar); }) == stored, "a loaded stock stores the same");

    for (int eType : {SYM_PDF417, SYM_CODE128B, SYM_EAN13}) {
        std::unique_ptr<CBarCode> code = CreateBarCode(eType);
        code->strMsg = "590123412345";
        for (int nKind : {FuzzSurface::ScreenInches, FuzzSurface::ScreenMetric, FuzzSurface::Printer}) {
            const BOOL bInch = nKind != FuzzSurface::ScreenMetric;
            FuzzSurface surface(nKind, CPoint(0, 0));
            // The first cell of the sheet, y growing upward; a margin of INT_MIN has no negation in int.
            const CPoint pt(stock.GetSideMargin(bInch), int(std::max<long long>(-(long long)stock.GetTopMargin(bInch),
                                                                             INT_MIN)));
            const CSize cell(stock.GetHorPitch(bInch), stock.GetVerPitch(bInch));
            for (float fZoom : {0.125f, 1.0f, 4.0f})
                code->Draw(surface.DC(), pt, cell, fZoom, 0);
        }
        // The export: the cell in the pixels of the screen, drawn at the picture's corner.
        FuzzSurface screen(FuzzSurface::ScreenInches, CPoint(0, 0));
        CSize pixels(stock.GetHorPitch(TRUE), stock.GetVerPitch(TRUE));
        screen.DC()->LPtoDP(&pixels);
        FuzzSurface bitmap(FuzzSurface::Bitmap, CPoint(0, 0));
        code->Draw(bitmap.DC(), CPoint(0, 0), pixels, 1.0f, 1);
    }
    return 0;
}
