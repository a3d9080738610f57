#include "rulerview.h"

#include "framework/appoptions.h"
#include "framework/clientdc.h"
#include "framework/splitterwnd.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace {

// The ruler's lengths in one display unit.
struct RulerUnit {
    int nMapMode;
    int nFontHeight;
    int nNumberStep, nNumberLength;
    int nFineStep, nFineLength;
    int nMiddleStep, nMiddleLength;
};

constexpr RulerUnit kInch = {MM_HIENGLISH, 142, 1000, 197, 100, 40, 500, 79};
constexpr RulerUnit kCentimetre = {MM_HIMETRIC, 360, 1000, 500, 250, 100, 500, 200};

const RulerUnit& Unit() { return CAppOptions::Get().GetUserInch() ? kInch : kCentimetre; }

// The numbers stand this far above their ticks on the vertical ruler.
constexpr int kNumberOffset = 400;
// The marker strip's thickness.
constexpr int kMarkerThickness = 40;
// The vertical ruler's column in pixels, where its numbers fit.
constexpr int kRulerWidth = 16;

constexpr COLORREF kBand = RGB(129, 129, 255);
constexpr COLORREF kBesidePage = RGB(129, 129, 129);

long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
long long CeilDiv(long long a, long long b) { return -FloorDiv(-a, b); }

int Clamped(double v) { return int(std::clamp(std::trunc(v), double(INT_MIN), double(INT_MAX))); }

} // namespace

const CRuntimeClass CRulerView::classCRulerView = {"CRulerView", 0xFFFF, &CreateObjectOf<CRulerView>};

namespace {
const AFX_CLASSINIT s_initCRulerView(&CRulerView::classCRulerView);
}

CRulerView::CRulerView() = default;

CRulerView::~CRulerView() = default;

const CRuntimeClass* CRulerView::GetRuntimeClass() const { return &classCRulerView; }

const char* CRulerView::RulerWindowClass()
{
    return AfxRegisterWndClass(CS_DBLCLKS | CS_BYTEALIGNWINDOW, nullptr, GetSysColorBrush(COLOR_MENU));
}

void CRulerView::GiveFocusToSheet(CView* pPane)
{
    if (auto* pSplitter = qobject_cast<CSplitterWnd*>(pPane->parentWidget()))
        pSplitter->SetActivePane(1, 1);
}

BOOL CRulerView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == nullptr)
        cs.lpszClass = RulerWindowClass();
    return CView::PreCreateWindow(cs);
}

void CRulerView::OnInitialUpdate() { CView::OnInitialUpdate(); }

void CRulerView::OnSetFocus(CWnd* pOldWnd)
{
    CView::OnSetFocus(pOldWnd);
    GiveFocusToSheet(this);
}

void CRulerView::UpdateRulersInfo(RulerInfo stRulerInfo)
{
    m_sizeDocument = stRulerInfo.sizeTotal;
    m_nPageLeft = stRulerInfo.nPageLeft;
    m_nPageRight = stRulerInfo.nPageRight;
    m_fZoomFactor = stRulerInfo.fZoomFactor;
    m_nPageCount = stRulerInfo.nPageCount;
    m_ptScrollPos = stRulerInfo.ptScrollPos;
    if (stRulerInfo.nCode == 3)
        SetCursorMarker(stRulerInfo.ptMousePos);
    else if ((stRulerInfo.nCode == 2 && m_nRulerType == 1) || (stRulerInfo.nCode == 1 && m_nRulerType == 0))
        // Drawn over what the ruler shows, before anything else is drawn on it.
        Invalidate(FALSE);
    else
        Invalidate(TRUE);
}

void CRulerView::OnDraw(CDC* pDC)
{
    // A full drawing covers the marker.
    m_ptMarker = CPoint(0, 0);
    const RulerUnit& unit = Unit();
    const int nSaved = pDC->SaveDC();
    pDC->SetMapMode(unit.nMapMode);

    CFont font;
    CreateRulerFont(font, unit.nFontHeight);
    CFont* pOldFont = pDC->SelectObject(&font);
    pDC->SetTextAlign(m_nRulerType == 1 ? TA_RIGHT : TA_LEFT | TA_TOP);
    pDC->SetBkMode(TRANSPARENT);

    CRect rect;
    GetClientRect(&rect);
    pDC->DPtoLP(&rect);
    const double z = m_fZoomFactor;
    if (m_nRulerType == 1) {
        rect.right = Clamped(std::max<double>(rect.right, m_sizeDocument.cx * z));
        if (m_nPageLeft > 0) {
            CBrush brGrey(kBesidePage);
            if (m_nPageLeft > rect.left) {
                pDC->FillRect(CRect(rect.left, rect.top, m_nPageLeft, rect.bottom), &brGrey);
                rect.left = m_nPageLeft;
            }
            if (m_nPageRight < rect.right) {
                pDC->FillRect(CRect(m_nPageRight, rect.top, rect.right, rect.bottom), &brGrey);
                rect.right = m_nPageRight;
            }
        }
    } else {
        rect.bottom = z >= 1.0 ? -Clamped(m_sizeDocument.cy * z) : -m_sizeDocument.cy;
    }
    CBrush brBand(kBand);
    pDC->FillRect(rect, &brBand);

    DrawTicks(pDC, rect, unit.nNumberStep, unit.nNumberLength, TRUE);
    DrawTicks(pDC, rect, unit.nFineStep, unit.nFineLength, FALSE);
    DrawTicks(pDC, rect, unit.nMiddleStep, unit.nMiddleLength, FALSE);

    pDC->SelectObject(pOldFont);
    pDC->RestoreDC(nSaved);
}

void CRulerView::CreateRulerFont(CFont& font, int nHeight)
{
    font.CreateFont(nHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, 0x20, 2, 0x12,
                    "Times New Roman");
}

int CRulerView::NumbersWidth()
{
    if (m_nRulerType == 1)
        return 0;
    // The last number on the sheet: its length unzoomed in whole inches or centimetres (the scale counts on
    // below it, out of the scroll range's reach).
    const RulerUnit& unit = Unit();
    const double z = std::max(double(m_fZoomFactor), 1.0);
    const long long nExtent = std::max<long long>(Clamped(m_sizeDocument.cy / z), 0);
    const std::string strWidest(std::to_string(nExtent / unit.nNumberStep).size(), '0');
    CClientDC dc(this);
    dc.SetMapMode(unit.nMapMode);
    CFont font;
    CreateRulerFont(font, unit.nFontHeight);
    CFont* pOldFont = dc.SelectObject(&font);
    // The number is written from the left edge. Numbers of one or two digits fit the ruler's 16 pixels as
    // they always did; a wider column leaves the fine ticks, which reach in from the right edge, beside them.
    CSize text = dc.GetTextExtent(strWidest);
    CSize tick(unit.nFineLength, 0);
    dc.LPtoDP(&text);
    dc.LPtoDP(&tick);
    dc.SelectObject(pOldFont);
    const int nText = std::abs(text.cx) + 1;
    return nText <= kRulerWidth ? kRulerWidth : nText + std::abs(tick.cx) + 1;
}

void CRulerView::DrawTicks(CDC* pDC, CRect rect, int nStep, int nLength, BOOL bShowNumbers)
{
    const double z = m_fZoomFactor;
    const bool bHorizontal = m_nRulerType == 1;
    long long nExtent = bHorizontal ? (long long)rect.Width() : -(long long)rect.bottom;
    if (z < 1.0)
        nExtent = (long long)(nExtent / z);
    const long long nSpacing = (long long)(nStep * z);
    const long long nLast = nExtent / nStep;

    // Only the ticks whose line or number can reach the part being drawn: the scale of a long sheet has
    // tens of thousands of them, and those out of sight would change no pixel.
    long long nFirst = 0;
    long long nEnd = nLast;
    CRect rcClip;
    pDC->GetClipBox(&rcClip);
    rcClip.NormalizeRect();
    if (nSpacing > 0) {
        // A number stands within this distance of its tick (the offset, its height, its width).
        const long long nReach = kNumberOffset + Unit().nFontHeight + 1000;
        long long nLow, nHigh;
        if (bHorizontal) {
            // x = nSpacing * i + nShift
            const long long nShift = (long long)(m_nPageLeft > 0 ? m_nPageLeft : 0) - m_ptScrollPos.x;
            nLow = FloorDiv(rcClip.left - nReach - nShift, nSpacing);
            nHigh = CeilDiv(rcClip.right + nReach - nShift, nSpacing);
        } else {
            // y = -(nSpacing * i + m_ptScrollPos.y); the normalised clip box runs from y = top to y = bottom
            nLow = FloorDiv(-(long long)rcClip.bottom - nReach - m_ptScrollPos.y, nSpacing);
            nHigh = CeilDiv(-(long long)rcClip.top + nReach - m_ptScrollPos.y, nSpacing);
        }
        nFirst = std::max(nFirst, nLow);
        nEnd = std::min(nEnd, nHigh);
    }

    for (long long i = nFirst; i <= nEnd; ++i) {
        const std::string strText = std::to_string(i * nStep / 1000);
        if (bHorizontal) {
            const int x = int(nSpacing * i + (m_nPageLeft > 0 ? m_nPageLeft : 0) - m_ptScrollPos.x);
            pDC->MoveTo(x, rect.bottom + nLength);
            pDC->LineTo(x, rect.bottom);
            if (bShowNumbers)
                pDC->TextOut(x, rect.top, strText);
        } else {
            const int y = int(-(nSpacing * i + m_ptScrollPos.y));
            pDC->MoveTo(rect.right - nLength, y);
            pDC->LineTo(rect.right, y);
            if (bShowNumbers)
                pDC->TextOut(rect.left, int(-(nSpacing * i + m_ptScrollPos.y - kNumberOffset)), strText);
        }
    }
}

void CRulerView::SetCursorMarker(CPoint pt)
{
    // The mouse's pixels are compared with the sheet's logical units as numbers.
    const double z = m_fZoomFactor;
    if (m_nRulerType == 1 ? pt.x > m_sizeDocument.cx * z : pt.y > m_sizeDocument.cy * z)
        return;
    CClientDC dc(this);
    dc.SetMapMode(Unit().nMapMode);
    CRect rect;
    GetClientRect(&rect);
    dc.DPtoLP(&rect);
    dc.DPtoLP(&pt);
    // Inverting a strip twice leaves the ruler as it was: the old marker goes, the new one comes.
    if (m_nRulerType == 1) {
        dc.PatBlt(m_ptMarker.x, rect.top, kMarkerThickness, rect.bottom, DSTINVERT);
        m_ptMarker.x = pt.x;
        dc.PatBlt(m_ptMarker.x, rect.top, kMarkerThickness, rect.bottom, DSTINVERT);
    } else {
        dc.PatBlt(rect.left, m_ptMarker.y, rect.right, kMarkerThickness, DSTINVERT);
        m_ptMarker.y = pt.y;
        dc.PatBlt(rect.left, m_ptMarker.y, rect.right, kMarkerThickness, DSTINVERT);
    }
}
