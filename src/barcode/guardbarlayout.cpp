#include "barcode/guardbarlayout.h"

#include "barcode/barcode.h"
#include "barcode/drawframe.h"

#include <algorithm>

void DrawGuardBarSymbol(CBarCode& code, CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap, int nModules,
                        int& nModuleWidth, const std::vector<GuardBarText>& texts,
                        const std::vector<GuardBarPattern>& patterns, const GuardBarPainter& paint)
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

    int xpos = frame.xs;
    for (const auto& p : patterns) {
        paint(p.modules, CPoint(xpos, frame.barTop), p.bData ? int(fDataHeight) : frame.barH);
        xpos += frame.Zoom(p.nModules * nModuleWidth);
    }

    frame.DrawTexts();
}
