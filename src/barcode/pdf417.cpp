#include "barcode/pdf417.h"

#include "barcode/drawframe.h"
#include "framework/appoptions.h"

#include <string>
#include <vector>

CBarCodePdf417::CBarCodePdf417() = default;

CBarCodePdf417::~CBarCodePdf417() = default;

void CBarCodePdf417::DrawInRect(CDC* pDC, int, int, int x, int y, int cx, int cy, float fZoom, BYTE bBitmap)
{
    Draw(pDC, CPoint(x, y), CSize(cx, cy), fZoom, bBitmap);
}

BOOL CBarCodePdf417::GetClassFlag() { return TRUE; }

void CBarCodePdf417::DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom, BYTE bBitmap)
{
    PaintModules(pattern, pDC, pt, nHeight, fZoom, bBitmap, nModuleWidth);
}

void CBarCodePdf417::Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap)
{
    // The options are read at every draw, so a change of them shows at the next repaint; their level is
    // always the least level of the symbol.
    nRows = 0;
    nCodewords = 0;
    nWritePos = 0;
    bError = 0;
    nOptions |= PDF417_USE_ERROR_LEVEL;
    nCols = CAppOptions::Get().GetPdf417Cols();
    nErrorLevel = CAppOptions::Get().GetPdf417ErrorLevel();
    if (strMsg.empty())
        return;
    Encode(strMsg);

    CDrawFrame frame(*this, pDC, pt, size, fZoom, bBitmap);
    if (!frame.Begin(ANSI_CHARSET, strMsg))
        return;

    // 17 modules for each data column and the two row indicators, 17 + 18 for start and stop.
    const int nModules = 17 * (nCols + 2) + 35;
    nModuleWidth = (frame.cx - 2 * frame.mx) / nModules;
    frame.Layout(CDrawFrame::Form::HalfCaption, int(float(nModules * nModuleWidth) * fZoom), 2);
    if (nRows > 0)
        nRowHeight = frame.barH / nRows;
    frame.Rotate();

    int yRow = frame.barTop;
    std::vector<std::string> modules;
    std::vector<const std::string*> parts;
    std::vector<int> xs;
    for (int r = 0; r < nRows; ++r) {
        // x stays in unzoomed units and is zoomed afresh for every pattern.
        int x = int(float(frame.xs) / fZoom);
        const std::vector<int> patterns = RowPatterns(r);
        modules.resize(patterns.size());
        parts.clear();
        xs.clear();
        for (size_t k = 0; k < patterns.size(); ++k) {
            CodewordToModules(patterns[k], modules[k]);
            parts.push_back(&modules[k]);
            xs.push_back(int(float(x) * fZoom));
            x += int(modules[k].size()) * nModuleWidth;
        }
        DrawSideBySide(parts, xs, int(float(nModuleWidth) * fZoom), [&](const std::string& row, int at) {
            DrawBars(row, pDC, CPoint(at, yRow), nRowHeight, fZoom, bBitmap);
        });
        yRow += frame.s * nRowHeight;
    }

    frame.DrawTexts([&] {
        const float fBase = float((frame.uf1 ? frame.my : 0) + frame.h1) + float(frame.barH) / fZoom;
        for (int i = 0, n = frame.Lines(strMsg); i < n; ++i)
            pDC->TextOut(frame.TextX(), frame.OffsetY(fBase + float(i) * float(frame.lineH) / fZoom),
                         frame.LineText(strMsg, i));
    });
}
