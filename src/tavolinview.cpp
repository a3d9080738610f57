#include "tavolinview.h"

#include "barcode/barcode.h"
#include "childfrm.h"
#include "framework/appoptions.h"
#include "framework/clientdc.h"
#include "store/labelstock.h"
#include "tavolindoc.h"
#include "tavolinoptions.h"

#include <QPrinter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The surround's constants in the two display units.
struct SheetUnit {
    int nMapMode;
    int nShadow;      // width of the drop shadows (about 1.5 mm)
    int nPageGap;     // grey band at the bottom of every page (about 5 mm)
    double dOverhang; // added, times the zoom, to the right end of a page's lower shadow
};

constexpr SheetUnit kInch = {MM_HIENGLISH, 59, 196, 30 / 2.54};
constexpr SheetUnit kCentimetre = {MM_HIMETRIC, 150, 500, 30.0};

constexpr COLORREF kGrey = RGB(129, 129, 129);
constexpr COLORREF kBlack = RGB(0, 0, 0);

bool FitsInt(long long v) { return v >= INT_MIN && v <= INT_MAX; }
bool FitsInt(double v) { return v >= double(INT_MIN) && v <= double(INT_MAX); }
int ClampInt(long long v) { return int(std::clamp<long long>(v, INT_MIN, INT_MAX)); }
// A zoomed length, truncated toward zero.
long long Zoomed(double v, double z) { return (long long)(v * z); }

} // namespace

CSize CTavolinView::PrintableOffset(const CDC* pDC, int nMapMode)
{
    // Logical units per inch of the two metric modes; the device's own resolution, as its driver reports it.
    const int nPerInch = nMapMode == MM_HIENGLISH ? 1000 : 2540;
    const int nDpiX = std::max(1, pDC->GetDeviceCaps(LOGPIXELSX));
    const int nDpiY = std::max(1, pDC->GetDeviceCaps(LOGPIXELSY));
    return CSize(MulDiv(pDC->GetDeviceCaps(PHYSICALOFFSETX), nPerInch, nDpiX),
                 MulDiv(pDC->GetDeviceCaps(PHYSICALOFFSETY), nPerInch, nDpiY));
}

// Everything the drawing needs of the sheet, in logical units of the display unit.
struct CTavolinView::SheetGeometry {
    const SheetUnit* pUnit;
    BOOL bPrinting;
    double z;     // the zoom: the document's on the screen, 1 on a printer
    float fZoom;  // the same as the labels take it
    int W, H;     // the page
    int P;        // pages
    int a, d;     // labels across and down
    int Hp, V;    // the pitches: the cells
    int S, T;     // side and top margin
    int nLabelW, nLabelH;
    int L;        // the page's left edge
    int x0, y0;   // the first label's top-left corner on the first page, unzoomed
    double dGridX; // where the grid's lines start across, unzoomed
    // Printing only: the printer adjustment in the display unit, and whether the grid is printed.
    int ax, ay;
    BOOL bPrintGrid;
    bool HasSize() const { return W > 0 && H > 0; }
};

const CRuntimeClass CTavolinView::classCTavolinView = {"CTavolinView", 0xFFFF, &CreateObjectOf<CTavolinView>};

namespace {
const AFX_CLASSINIT s_initCTavolinView(&CTavolinView::classCTavolinView);
}

CTavolinView::CTavolinView() : m_brBackground(kGrey)
{
    AddNavigationCommands();
    AddPrintCommands();
}

CTavolinView::~CTavolinView() = default;

const CRuntimeClass* CTavolinView::GetRuntimeClass() const { return &classCTavolinView; }

CTavolinDoc* CTavolinView::GetDocument() const { return dynamic_cast<CTavolinDoc*>(CScrollView::GetDocument()); }

CLabelStock& CTavolinView::GetLabelStock() const { return GetDocument()->m_LabelStock; }

int CTavolinView::MapMode() const { return CAppOptions::Get().GetUserInch() ? MM_HIENGLISH : MM_HIMETRIC; }

BOOL CTavolinView::PreCreateWindow(CREATESTRUCT& cs) { return CScrollView::PreCreateWindow(cs); }

void CTavolinView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    m_pFrame = dynamic_cast<CChildFrame*>(GetParentFrame());
    if (m_pFrame != nullptr)
        m_pFrame->ShowRulers(TRUE);
    OnUpdate(nullptr, 0, nullptr);
}

void CTavolinView::OnUpdate(CView*, LPARAM, CObject*)
{
    CTavolinDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    // A rebuild updates the views after every label; the sheet is laid out and repainted by its last one.
    if (pDoc->HasLabelsToCome())
        return;
    const BOOL bInch = CAppOptions::Get().GetUserInch();
    const CLabelStock& stock = pDoc->m_LabelStock;
    const CSize page = stock.GetPageSize(bInch);
    const int P = stock.GetPageCount(int(pDoc->m_BarCodeList.size()));
    const double z = pDoc->m_fZoomFactor;
    // The page height is zoomed and truncated first, then multiplied by the pages: in 64 bits, held to
    // what a scroll bar can take (a sheet of 100 000 A4 pages is 2 969 200 000 units high in centimetres).
    const long long nHeight = std::max(Zoomed(page.cy, z), 0LL) * std::max(P, 0);
    m_sizeTotal = CSize(ClampInt(std::max(Zoomed(page.cx, z), 0LL)), ClampInt(nHeight));
    SetScrollSizes(MapMode(), m_sizeTotal);
    UpdateScrollSteps();
    // A sheet of another zoom or with fewer pages shows another page at the window's top.
    UpdateCurrentPage(GetScrollPos(SB_VERT));
    UpdateRulersInfo(1, GetScrollPosition(), CPoint(0, 0));
    UpdateRulersInfo(2, GetScrollPosition(), CPoint(0, 0));
    CopyPrinterDefaults();
    Invalidate(TRUE);
}

CPoint CTavolinView::GetPageOrigin()
{
    CRect rect;
    GetClientRect(&rect);
    CSize size = m_sizeTotal;
    CWindowDC dc(this);
    dc.SetMapMode(MapMode());
    dc.LPtoDP(&size);
    return {(rect.Width() - size.cx) / 2, std::max(rect.Height(), size.cy)};
}

CPoint CTavolinView::CalcCellTopLeft(int i, int x0, int y, int Hp, int V, int a, int d)
{
    if (a <= 0 || d <= 0)
        return {x0, y};
    return {x0 + Hp * (i % a), y - V * ((i / a) % d)};
}

CPoint CTavolinView::GetCellTopLeft(int i, int x0, int y, int Hp, int V, int a, int d)
{
    return CalcCellTopLeft(i, x0, y, Hp, V, a, d);
}

void CTavolinView::UpdateRulersInfo(int nCode, CPoint ptScrollPos, CPoint ptMousePos)
{
    CTavolinDoc* pDoc = GetDocument();
    if (m_pFrame == nullptr || pDoc == nullptr)
        return;
    // The page's left edge in logical units of the window, without the scroll offset.
    CPoint ptLeft(GetPageOrigin().x, 0);
    CWindowDC dc(this);
    dc.SetMapMode(MapMode());
    dc.DPtoLP(&ptLeft);
    RulerInfo info;
    info.nCode = nCode;
    info.ptScrollPos = ptScrollPos;
    info.ptMousePos = ptMousePos;
    info.sizeTotal = m_sizeTotal;
    info.fZoomFactor = pDoc->m_fZoomFactor;
    info.nPageLeft = ptLeft.x;
    info.nPageRight = ptLeft.x + m_sizeTotal.cx;
    info.nPageCount = pDoc->m_LabelStock.GetPageCount(int(pDoc->m_BarCodeList.size()));
    m_pFrame->UpdateRulersInfo(info);
}

CTavolinView::SheetGeometry CTavolinView::Geometry(CDC* pDC) const
{
    const CTavolinDoc* pDoc = GetDocument();
    const BOOL bInch = CAppOptions::Get().GetUserInch();
    const CLabelStock& stock = pDoc->m_LabelStock;
    SheetGeometry g{};
    g.pUnit = bInch ? &kInch : &kCentimetre;
    g.bPrinting = pDC->IsPrinting();
    g.fZoom = g.bPrinting ? 1.0f : pDoc->m_fZoomFactor;
    g.z = g.fZoom;
    const CSize page = stock.GetPageSize(bInch);
    g.W = page.cx;
    g.H = page.cy;
    g.P = stock.GetPageCount(int(pDoc->m_BarCodeList.size()));
    g.a = stock.nAcrossNum;
    g.d = stock.nDownNum;
    g.Hp = stock.GetHorPitch(bInch);
    g.V = stock.GetVerPitch(bInch);
    g.S = stock.GetSideMargin(bInch);
    g.T = stock.GetTopMargin(bInch);
    g.nLabelW = stock.GetLabelWidth(bInch);
    g.nLabelH = stock.GetLabelHeight(bInch);
    g.L = 0;
    if (const auto* pOptions = dynamic_cast<const CTavolinOptions*>(&CAppOptions::Get())) {
        // The adjustments are kept in 0.01 mm; in inches they become thousandths, truncated.
        g.ax = bInch ? int((long long)pOptions->m_nAdjustX * 1000 / 2540) : pOptions->m_nAdjustX;
        g.ay = bInch ? int((long long)pOptions->m_nAdjustY * 1000 / 2540) : pOptions->m_nAdjustY;
        g.bPrintGrid = pOptions->m_bPrintGrid;
    }
    if (g.bPrinting) {
        // The stock's margins are lengths on the paper, from its corner; the printer's device starts at its
        // printable area, which lies the unprintable margins further in. The adjustment then calibrates a
        // printer's own feed error from there.
        const CSize offset = PrintableOffset(pDC, g.pUnit->nMapMode);
        g.x0 = ClampInt((long long)g.S + g.ax - offset.cx);
        g.y0 = ClampInt(-((long long)g.ay + g.T - offset.cy));
        g.dGridX = g.x0;
    }
    return g;
}

void CTavolinView::OnDraw(CDC* pDC)
{
    if (GetDocument() == nullptr)
        return;
    CPen penGrid(PS_DOT, 3, kBlack);
    CPen* pOldPen = pDC->SelectObject(&penGrid);
    SheetGeometry g = Geometry(pDC);
    pDC->SetMapMode(g.pUnit->nMapMode);

    CRect rcClient;
    GetClientRect(&rcClient);
    const CPoint ptOrigin = GetPageOrigin();
    if (!g.bPrinting && ptOrigin.x > 0) {
        // The page's left edge: the right edge of the left band.
        CPoint ptLeft(ptOrigin.x, 0);
        pDC->DPtoLP(&ptLeft);
        g.L = ptLeft.x;
    }
    if (!g.bPrinting) {
        g.x0 = int(g.L / g.z + g.S);
        g.y0 = -g.T;
        g.dGridX = g.L / g.z + g.S;
    }

    // What the exposed area shows, in logical units from its lower to its upper edge.
    CRect rcVisible;
    pDC->GetClipBox(&rcVisible);
    rcVisible.NormalizeRect();
    // A few pixels more: a line on the edge lands on the pixel its logical position rounds to. Held within
    // int, where a sheet far down reaches the ends of the logical range.
    CSize sizeMargin(4, 4);
    pDC->DPtoLP(&sizeMargin);
    rcVisible = CRect(ClampInt((long long)rcVisible.left - std::abs(sizeMargin.cx)),
                      ClampInt((long long)rcVisible.top - std::abs(sizeMargin.cy)),
                      ClampInt((long long)rcVisible.right + std::abs(sizeMargin.cx)),
                      ClampInt((long long)rcVisible.bottom + std::abs(sizeMargin.cy)));

    if (!g.bPrinting)
        DrawSurround(pDC, g, rcClient, ptOrigin, rcVisible);
    if (!g.bPrinting || g.bPrintGrid)
        DrawGrid(pDC, g, rcVisible);
    DrawLabels(pDC, g, rcVisible);

    pDC->SelectObject(pOldPen);
    // The rulers follow every repaint.
    UpdateRulersInfo(1, GetScrollPosition(), CPoint(0, 0));
    UpdateRulersInfo(2, GetScrollPosition(), CPoint(0, 0));
}

void CTavolinView::DrawSurround(CDC* pDC, const SheetGeometry& g, const CRect& rcClient, CPoint ptOrigin,
                                const CRect& rcVisible)
{
    const double z = g.z;
    // The bands reach down to the painted height; only the client area shows them.
    const int nBottom = std::min(ptOrigin.y, rcClient.bottom);
    CBrush brBlack(kBlack);
    if (ptOrigin.x > 0) {
        CRect rcLeft(0, 0, ptOrigin.x, nBottom);
        pDC->DPtoLP(&rcLeft);
        pDC->FillRect(rcLeft, &m_brBackground);
        CRect rcRight(rcClient.right - ptOrigin.x, 0, rcClient.right, nBottom);
        pDC->DPtoLP(&rcRight);
        pDC->FillRect(rcRight, &m_brBackground);
        // The right shadow, beside the pages and the gaps alike.
        if (g.HasSize()) {
            rcRight.right = int(rcRight.left + g.pUnit->nShadow * z);
            pDC->FillRect(rcRight, &brBlack);
        }
    }
    // A page of no size has no page to draw, nor a gap or shadow under it.
    if (!g.HasSize() || g.P <= 0)
        return;

    CRect rcBand(0, 0, rcClient.right, nBottom);
    pDC->DPtoLP(&rcBand);
    // Page k's band and shadow lie between its lower edge less the shadow and the top of its gap.
    const double dPage = g.H * z;
    const double dReach = (g.pUnit->nPageGap + g.pUnit->nShadow) * z + 2;
    const long long kFirst = std::max(1LL, (long long)std::floor((-(double)rcVisible.bottom - dReach) / dPage) - 1);
    const long long kLast = std::min<long long>(g.P, (long long)std::ceil((-(double)rcVisible.top + dReach) / dPage) + 1);
    for (long long k = kFirst; k <= kLast; ++k) {
        const double dTop = (-(double)g.H * k + g.pUnit->nPageGap) * z;
        const double dBottom = -(double)g.H * k * z;
        if (!FitsInt(dBottom - g.pUnit->nShadow * z))
            break;
        rcBand.top = int(dTop);
        rcBand.bottom = int(dBottom);
        pDC->FillRect(rcBand, &m_brBackground);
        CRect rcShadow;
        rcShadow.left = int(g.L + g.pUnit->nShadow * z);
        rcShadow.top = rcBand.top;
        rcShadow.right = int((rcShadow.left + m_sizeTotal.cx) + z * g.pUnit->dOverhang);
        rcShadow.bottom = int(rcShadow.top - g.pUnit->nShadow * z);
        pDC->FillRect(rcShadow, &brBlack);
    }
}

void CTavolinView::DrawGrid(CDC* pDC, const SheetGeometry& g, const CRect& rcVisible)
{
    if (g.P <= 0 || g.a <= 0 || g.d <= 0)
        return;
    const double z = g.z;
    // The lines of a page: a + 1 down the columns from (sx, sy), each step the truncated zoomed pitch, and
    // d + 1 across the rows. Only those that cross the exposed area are drawn, from where they begin (so
    // that their dots fall as on the whole line) to where they end, held within int: a stock of a thousand
    // labels across and down has two thousand lines a page, most of them far out of sight.
    const long long sx = (long long)(g.dGridX * z);
    const long long nStepX = (long long)(g.Hp * z);
    const long long nStepY = (long long)(g.V * z);
    const long long nEndX = (long long)(g.Hp * (double)g.a * z + (double)sx);
    if (!FitsInt(sx))
        return;
    // Pages of no height lie on each other: one grid draws the same pixels as all of them.
    long long pFirst = 0;
    long long pLast = g.H > 0 ? g.P - 1 : 0;
    if (g.H > 0) {
        const double dPage = g.H * z;
        pFirst = std::max(0LL, (long long)std::floor((-(double)rcVisible.bottom - (-(double)g.y0 + (double)g.V * g.d) * z) / dPage) - 1);
        pLast = std::min<long long>(g.P - 1, (long long)std::ceil((-(double)rcVisible.top + (double)g.y0 * z) / dPage) + 1);
    }
    // The columns c and rows r whose lines can cross the exposed area: x = sx + c * nStepX, y = sy - r *
    // nStepY, for c from 0 to a and r from 0 to d.
    auto range = [](long long nFrom, long long nStep, long long nLow, long long nHigh, long long nCount) {
        if (nStep <= 0)
            return std::pair<long long, long long>(0, nCount);
        const long long nFirst = std::max(0LL, (long long)std::floor(double(nLow - nFrom) / double(nStep)));
        const long long nLast = std::min(nCount, (long long)std::ceil(double(nHigh - nFrom) / double(nStep)));
        return std::pair<long long, long long>(nFirst, nLast);
    };
    const auto [cFirst, cLast] = range(sx, nStepX, rcVisible.left, rcVisible.right, g.a);
    const int nLeft = ClampInt(sx), nRight = ClampInt(nEndX);
    for (long long p = pFirst; p <= pLast; ++p) {
        const double dStart = (-(double)g.H * p + g.y0) * z;
        if (!FitsInt(dStart))
            break;
        const long long sy = (long long)dStart;
        const long long nEndY = (long long)((double)sy - (double)g.V * g.d * z);
        if (nEndY > rcVisible.bottom || sy < rcVisible.top)
            continue;
        const int nTop = ClampInt(sy), nBottom = ClampInt(nEndY);
        if (nLeft <= rcVisible.right && nRight >= rcVisible.left) {
            for (long long c = cFirst; c <= cLast; ++c) {
                const long long x = sx + c * nStepX;
                if (x < rcVisible.left || x > rcVisible.right)
                    continue;
                pDC->MoveTo(int(x), nTop);
                pDC->LineTo(int(x), nBottom);
            }
        }
        // y falls as r grows: the rows from the exposed area's upper edge down to its lower edge.
        const auto [rFirst, rLast] = range(-sy, nStepY, -(long long)rcVisible.bottom, -(long long)rcVisible.top, g.d);
        for (long long r = rFirst; r <= rLast; ++r) {
            const long long y = sy - r * nStepY;
            if (y < rcVisible.top || y > rcVisible.bottom)
                continue;
            pDC->MoveTo(nLeft, int(y));
            pDC->LineTo(nRight, int(y));
        }
    }
}

void CTavolinView::DrawLabels(CDC* pDC, const SheetGeometry& g, const CRect& rcVisible)
{
    CTavolinDoc* pDoc = GetDocument();
    const auto& labels = pDoc->m_BarCodeList;
    const long long n = (long long)labels.size();
    const long long nPerPage = (long long)g.a * g.d;
    if (n == 0 || nPerPage <= 0)
        return;
    const double z = g.z;
    // A label drawn on screen keeps the screen's scale, which print preview sizes its fonts by. The
    // screen draws only the labels near the exposed area, so a label printed is given that scale here: a
    // page the screen never showed must preview as the pages it did, and a paint touches no other label.
    CSize szScreenViewportExt, szScreenWindowExt;
    if (g.bPrinting) {
        CWindowDC dcScreen(this);
        dcScreen.SetMapMode(g.pUnit->nMapMode);
        szScreenViewportExt = dcScreen.GetViewportExt();
        szScreenWindowExt = dcScreen.GetWindowExt();
    }
    // Each label is drawn into its own size at its cell of the pitch grid; a label draws within its cell,
    // turned about its centre when rotated, which this reach covers on every side (with an eighth of the
    // label's smaller side to spare): a reach of whole labels would draw the neighbouring page's labels
    // unseen at every paint.
    const double dW = std::abs(g.nLabelW), dH = std::abs(g.nLabelH);
    const bool bTurned = std::fmod(double(pDoc->m_fAngle), 360.0) != 0.0;
    const long long nReach = (long long)std::ceil((bTurned ? std::hypot(dW, dH) / 2 - std::min(dW, dH) / 2 : 0.0) +
                                                  std::min(dW, dH) / 8);
    auto drawAt = [&](CBarCode& code, long long j, bool bPageOriginKept) {
        const long long page = j / nPerPage;
        const long long i = j % nPerPage;
        // The page's origin moves down a page where a page begins; a single label placed past its first
        // cell stays on the first page's origin.
        const long long y = bPageOriginKept && i != 0 ? g.y0 : g.y0 - page * (long long)g.H;
        // The cell's corner as GetCellTopLeft places it, taken in 64 bits: far down a long sheet of a large
        // stock it lies beyond int, and the label is not drawn.
        const long long nCellX = (long long)g.x0 + (long long)g.Hp * (i % g.a);
        const long long nCellY = y - (long long)g.V * ((i / g.a) % g.d);
        if (!FitsInt(y) || !FitsInt(nCellX) || !FitsInt(nCellY))
            return;
        const CPoint pt = GetCellTopLeft(int(i), g.x0, int(y), g.Hp, g.V, g.a, g.d);
        const double dLeft = ((double)pt.x - nReach) * z;
        const double dRight = ((double)pt.x + g.nLabelW + nReach) * z;
        const double dTop = ((double)pt.y + nReach) * z;
        const double dBottom = ((double)pt.y - g.nLabelH - nReach) * z;
        if (dRight < rcVisible.left || dLeft > rcVisible.right || dTop < rcVisible.top || dBottom > rcVisible.bottom)
            return;
        if (!FitsInt(dTop) || !FitsInt(dBottom))
            return;
        if (g.bPrinting) {
            code.szViewportExt = szScreenViewportExt;
            code.szWindowExt = szScreenWindowExt;
        }
        code.Draw(pDC, pt, CSize(g.nLabelW, g.nLabelH), g.fZoom, 0);
    };

    if (n == 1) {
        drawAt(*labels.front(), (long long)pDoc->GetSingleLabelIndex() - 1, true);
        return;
    }
    // The labels of the pages whose cells can reach the exposed area.
    long long jFirst = 0;
    long long jEnd = n;
    if (g.H > 0) {
        const double dPage = g.H;
        const double dLow = rcVisible.top / z;   // unzoomed, lower edge
        const double dHigh = rcVisible.bottom / z; // unzoomed, upper edge
        const double dDepth = -(double)g.y0 + (double)g.V * g.d + g.nLabelH + nReach;
        const long long pFirst = std::max(0LL, (long long)std::floor((-dHigh - dDepth) / dPage) - 1);
        const long long pLast = (long long)std::ceil((-dLow - (double)g.y0 + nReach) / dPage) + 1;
        jFirst = std::min(n, pFirst * nPerPage);
        jEnd = std::min(n, std::max(jFirst, (pLast + 1) * nPerPage));
    }
    for (long long j = jFirst; j < jEnd; ++j)
        drawAt(*labels[size_t(j)], j, false);
}

CTavolinView::UnprintableLabels CTavolinView::FindUnprintableLabels(const QPrinter& printer, UINT nFromPage,
                                                                    UINT nToPage)
{
    UnprintableLabels found;
    CTavolinDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return found;
    // The printer's device as the job draws on it: its origin at the printable area's corner, y upward.
    CDC dc(nullptr, DeviceCaps::FromDevice(&printer), FALSE);
    dc.SetPrinting(TRUE);
    const SheetGeometry g = Geometry(&dc);
    dc.SetMapMode(g.pUnit->nMapMode);
    CSize area(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    dc.DPtoLP(&area);
    const long long nPerPage = (long long)g.a * g.d;
    const long long n = (long long)pDoc->m_BarCodeList.size();
    if (n == 0 || nPerPage <= 0 || g.a <= 0)
        return found;
    const long long nTolerance = 1; // a logical unit of rounding at the very edge is not a cut
    // Which edges label cell i crosses; every page has the same cells.
    auto edgesOf = [&](long long i) {
        const long long col = i % g.a;
        const long long row = i / g.a;
        const long long left = (long long)g.x0 + col * g.Hp;
        const long long top = -(long long)g.y0 + row * g.V;
        UnprintableLabels e;
        e.bLeft = left < -nTolerance;
        e.bTop = top < -nTolerance;
        e.bRight = left + g.nLabelW > (long long)std::abs(area.cx) + nTolerance;
        e.bBottom = top + g.nLabelH > (long long)std::abs(area.cy) + nTolerance;
        return e;
    };
    auto count = [&](long long i) {
        const UnprintableLabels e = edgesOf(i);
        if (!(e.bLeft || e.bTop || e.bRight || e.bBottom))
            return;
        ++found.nLabels;
        found.bLeft |= e.bLeft;
        found.bTop |= e.bTop;
        found.bRight |= e.bRight;
        found.bBottom |= e.bBottom;
    };
    if (n == 1) {
        count(std::clamp<long long>((long long)pDoc->GetSingleLabelIndex() - 1, 0, nPerPage - 1));
        return found;
    }
    const long long jFirst = std::min(n, ((long long)std::max(nFromPage, 1u) - 1) * nPerPage);
    const long long jEnd = std::min(n, (long long)nToPage * nPerPage);
    for (long long j = jFirst; j < jEnd; ++j)
        count(j % nPerPage);
    return found;
}
