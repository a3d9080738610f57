#include "barcode/guardbarlayout.h"

#include "barcode/barcode.h"
#include "barcode/drawframe.h"

#include <algorithm>
#include <cstddef>
#include <string>

void DrawGuardBarSymbol(CBarCode& code, CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap, int nModules,
                        int& nModuleWidth, std::span<const GuardBarText> texts,
                        std::span<const GuardBarPattern> patterns, const GuardBarPainter& paint)
{
    CDrawFrame frame(code, pDC, pt, size, fZoom, bBitmap);
    if (!frame.Begin(ANSI_CHARSET, code.strMsg))
        return;

    // Room for one digit on each side of the symbol when the digits are shown. A large font in a small
    // cell leaves less than nothing; the module width then stays 0 and no bar is painted.
    const int a = int(float(frame.tm.tmAveCharWidth) / fZoom);
    const int nRoom = code.bShowText ? 2 * (a + frame.mx) : 0;
    nModuleWidth = std::max(0, (frame.cx - 2 * frame.mx - nRoom) / nModules);
    const int nSymbolWidth = frame.Zoom(nModules * nModuleWidth);
    frame.Layout(CDrawFrame::Form::HalfCaption, nSymbolWidth, 1);
    frame.Rotate();

    // The data bars stop half a text line above the guards; the digit texts hang from that line.
    const float fDataHeight = float(frame.barH) - float(frame.hc) * fZoom / 2.0f;
    const float fModule = float(nModuleWidth) * fZoom;

    // The texts go first so that the bars are painted over the opaque background of their cells.
    if (code.bShowText) {
        const int ty = int(float(frame.barTop) + float(frame.s) * fDataHeight);
        const UINT nOldAlign = pDC->SetTextAlign(TA_CENTER);
        for (const auto& t : texts)
            if (t.place == GuardBarText::Place::Under)
                pDC->TextOut(int(float(frame.xs) + t.fModules * fModule), ty, t.text);
        pDC->SetTextAlign(TA_LEFT | TA_TOP);
        for (const auto& t : texts) {
            if (t.place == GuardBarText::Place::Before)
                pDC->TextOut(int(float(frame.xs) - (float(frame.tm.tmAveCharWidth) + float(frame.mx) * fZoom)), ty,
                             t.text);
            else if (t.place == GuardBarText::Place::After)
                pDC->TextOut(int(float(frame.xs + nSymbolWidth) + float(frame.mx) * fZoom), ty, t.text);
        }
        pDC->SetTextAlign(nOldAlign);
    }

    // Each character starts where the one before it ends, rounded in its own zoomed width. Where that is
    // every module's own zoomed width over (the export's zoom of 1), the symbol down to the data bars' end
    // is one row of modules, converted once, and the guards go on below it: the rows' edges are those of
    // the characters painted one by one. A turned symbol's bars are polygons through the painter, and a
    // guard cut in two there does not cover the pixels of the whole one: turned, each character keeps its
    // own painting.
    const int nDataHeight = int(fDataHeight);
    const int w = int(fModule);
    bool bOneRow = code.fRotation == 0.0f && nDataHeight >= 0 && nDataHeight <= frame.barH;
    std::size_t nAll = 0;
    for (const auto& p : patterns) {
        bOneRow = bOneRow && int(p.modules.size()) == p.nModules &&
                  frame.Zoom(p.nModules * nModuleWidth) == p.nModules * w;
        nAll += p.modules.size();
    }
    if (bOneRow) {
        std::string modules(nAll, 's');
        char* to = modules.data();
        for (const auto& p : patterns)
            to = std::copy(p.modules.begin(), p.modules.end(), to);
        paint(modules, pDC, CPoint(frame.xs, frame.barTop), nDataHeight);
        if (nDataHeight < frame.barH) {
            const int yGuards = frame.barTop + frame.s * nDataHeight;
            int xpos = frame.xs;
            for (const auto& p : patterns) {
                if (!p.bData)
                    paint(std::string(p.modules), pDC, CPoint(xpos, yGuards), frame.barH - nDataHeight);
                xpos += p.nModules * w;
            }
        }
    } else {
        int xpos = frame.xs;
        for (const auto& p : patterns) {
            paint(std::string(p.modules), pDC, CPoint(xpos, frame.barTop), p.bData ? nDataHeight : frame.barH);
            xpos += frame.Zoom(p.nModules * nModuleWidth);
        }
    }

    frame.DrawTexts();
}
