#include "barcode/drawframe.h"

#include "barcode/barcode.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

CDrawFrame::CDrawFrame(CBarCode& code, CDC* dc, CPoint pt, CSize size, float fZoom, BYTE bmp)
    : pDC(dc), x(pt.x), y(pt.y), cx(size.cx), cy(size.cy), z(fZoom), bBitmap(bmp), s(bmp ? 1 : -1),
      m_code(code), m_fills(dc)
{
    // Upright in its cell: laid out in the cell's size with width and height exchanged about the cell's
    // centre, then turned about that centre (Rotate), so that the turned label covers its own cell. In 64
    // bits, then held to int: Begin refuses a cell that far out.
    if (IsQuarterTurn(code.fRotation)) {
        const long long cX = (long long)x + cx / 2;
        const long long cY = (long long)y + s * (cy / 2);
        std::swap(cx, cy);
        x = int(std::clamp<long long>(cX - cx / 2, INT_MIN, INT_MAX));
        y = int(std::clamp<long long>(cY - s * (cy / 2), INT_MIN, INT_MAX));
    }
}

CDrawFrame::~CDrawFrame()
{
    if (m_bTextsAligned)
        pDC->SetTextAlign(m_nOldAlign);
    if (m_bFontSelected)
        pDC->SelectObject(m_pOldFont);
    m_font.DeleteObject();
    if (m_bRotated) {
        // The compatible mode can only come back once the transform is the identity again.
        XFORM identity;
        pDC->SetGraphicsMode(GM_ADVANCED);
        pDC->SetWorldTransform(&identity);
        pDC->SetGraphicsMode(m_nOldGraphicsMode);
    }
}

bool CDrawFrame::Begin(BYTE nCharSet, const std::string& strCaption)
{
    m_strCaption = strCaption;

    // Comparisons written so that a zoom that is not a number fails them.
    if (!(z > 0.0f && z <= kMaxZoom) || m_code.nFontWeight > UINT(kMaxFontPointSize) || cx < 0 || cy < 0)
        return false;
    const double fScale = std::max(double(z), 1.0);
    if ((std::abs(double(x)) + cx) * fScale > kMaxZoomedPosition ||
        (std::abs(double(y)) + cy) * fScale > kMaxZoomedPosition || double(std::max(cx, cy)) * fScale > kMaxZoomedExtent)
        return false;

    m_code.bShowUserField1 = !m_code.strUserField1.empty();
    m_code.bShowUserField2 = !m_code.strUserField2.empty();
    uf1 = m_code.bShowUserField1 != 0;
    uf2 = m_code.bShowUserField2 != 0;

    mx = cx / 40;
    my = cy / 40;
    ptCenter = CPoint(x + cx / 2, y + s * (cy / 2));

    // The font is asked for by its device height, then converted back to logical units. A screen draw
    // leaves its extents behind so that print preview, whose output and attribute devices differ, can
    // convert with the screen's scale.
    const float fDeviceHeight =
        float(MulDiv(ScaleFontPointSize(int(m_code.nFontWeight)), pDC->GetOutputDeviceCaps(LOGPIXELSY), 72)) * z;
    if (!(std::abs(fDeviceHeight) <= kMaxZoomedExtent))
        return false;
    szFont = CSize(0, int(fDeviceHeight));
    if (!pDC->IsPrinting() && !bBitmap) {
        m_code.szViewportExt = pDC->GetViewportExt();
        m_code.szWindowExt = pDC->GetWindowExt();
    }
    // Extents that no screen draw has remembered yet cannot convert anything; the context's own
    // conversion stands in for them.
    bool bRemembered = m_code.szViewportExt.cx != 0 && m_code.szViewportExt.cy != 0 &&
                       m_code.szWindowExt.cx / m_code.szViewportExt.cx != 0 &&
                       m_code.szWindowExt.cy / m_code.szViewportExt.cy != 0;
    if (pDC->HasOutput() && pDC->HasDistinctAttribute() && bRemembered)
        m_code.ScaleToDevice(&szFont);
    else
        pDC->DPtoLP(&szFont);

    pDC->SetMapperFlags(1);

    int nWeight = m_code.bBold ? FW_BOLD : FW_NORMAL;
    if (!m_font.CreateFont(szFont.cy, szFont.cx, 0, 0, nWeight, m_code.bItalic, m_code.bUnderline, m_code.cStrikeOut,
                           nCharSet, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DRAFT_QUALITY, VARIABLE_PITCH | FF_SWISS,
                           m_code.strFontFaceName) &&
        !m_font.CreateFont(szFont.cy, szFont.cx, 0, 0, nWeight, m_code.bItalic, m_code.bUnderline, m_code.cStrikeOut,
                           DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DRAFT_QUALITY,
                           VARIABLE_PITCH | FF_SWISS, "Times New Roman"))
        return false;

    m_pOldFont = pDC->SelectObject(&m_font);
    m_bFontSelected = true;
    pDC->GetOutputTextMetrics(&tm);

    const std::int64_t nLineHeight = std::int64_t(tm.tmHeight) + tm.tmExternalLeading;
    if (nLineHeight < 0 || nLineHeight > kMaxZoomedExtent || tm.tmAveCharWidth > kMaxZoomedExtent)
        return false;
    lineH = int(nLineHeight);
    // A wide font in a narrow cell leaves no room; one character a line keeps the division defined.
    int nAve = tm.tmAveCharWidth > 0 ? int(tm.tmAveCharWidth) : 1;
    cpl = int(float(cx - 2 * mx) * z / float(nAve)) - 6;
    if (cpl < 1)
        cpl = 1;

    // Every line of every text is drawn, so the text blocks are extents of the label like the cell: a
    // text of millions of lines is refused here rather than laid out past the range of int.
    const float fUserField1 = BlockHeight(m_code.strUserField1);
    const float fUserField2 = BlockHeight(m_code.strUserField2);
    const float fCaption = std::max(BlockHeight(m_strCaption), float(lineH) / z);
    if ((double(cy) + fUserField1 + fUserField2 + fCaption) * fScale > kMaxZoomedExtent)
        return false;
    m_code.nUserFieldHeight1 = int(fUserField1);
    m_code.nUserFieldHeight2 = int(fUserField2);
    h1 = m_code.nUserFieldHeight1;
    h2 = m_code.nUserFieldHeight2;
    return true;
}

float CDrawFrame::BlockHeight(const std::string& text) const
{
    return float(std::int64_t(lineH) * Lines(text)) / z;
}

int CDrawFrame::Lines(const std::string& text) const
{
    if (text.empty())
        return 0;
    return int(std::min<size_t>((text.size() + size_t(cpl) - 1) / size_t(cpl), INT_MAX));
}

std::string CDrawFrame::LineText(const std::string& text, int i) const
{
    size_t from = size_t(i) * size_t(cpl);
    return from < text.size() ? text.substr(from, size_t(cpl)) : std::string();
}

int CDrawFrame::TextX() const
{
    if (m_code.eHorAlign == 1)
        return int(float(ptCenter.x) * z);
    return int(float(x + mx) * z);
}

void CDrawFrame::Layout(Form f, int nSymbolWidth, int gap2)
{
    form = f;
    nGap2 = gap2;
    const bool bShowText = m_code.bShowText != 0;

    if (m_code.eHorAlign == 1)
        xs = int(double(float(x) * z) + double(float(cx) * z - float(nSymbolWidth)) / 2.0);
    else
        xs = int(float(x + mx) * z);

    if (form == Form::Standard) {
        hc = int(BlockHeight(m_strCaption));
        barH = int(float(cy - 2 * my - (uf1 ? my : 0) - (uf2 ? my : 0) - (uf1 ? h1 : 0) - (uf2 ? h2 : 0) -
                         (bShowText ? hc : 0)) *
                   z);
    } else {
        hc = int(float(lineH) / z);
        barH = int(float(cy - (uf1 ? h1 + my : 0) - (uf2 ? h2 + my : 0) - 2 * my - (bShowText ? hc / 2 : 0)) * z);
    }
    barTop = int(float(y) * z + float(s) * float(my + h1) * z);
}

void CDrawFrame::Rotate()
{
    if (m_code.fRotation == 0.0f)
        return;
    double angle = m_code.fRotation / 180.0 * 3.1415926;
    double c = std::cos(angle);
    double sn = std::sin(angle);
    double cX = ptCenter.x;
    double cY = ptCenter.y;
    XFORM xform;
    xform.eM11 = float(c);
    xform.eM12 = float(sn);
    xform.eM21 = float(-sn);
    xform.eM22 = float(c);
    xform.eDx = float((cX - c * cX + sn * cY) * z);
    xform.eDy = float((cY - c * cY - sn * cX) * z);
    m_nOldGraphicsMode = pDC->SetGraphicsMode(GM_ADVANCED);
    pDC->SetWorldTransform(&xform);
    // Refused while the transform is set, as GDI refuses it; the context stays advanced until the restore.
    pDC->SetGraphicsMode(m_nOldGraphicsMode);
    m_bRotated = true;
}

int CDrawFrame::LineY(Text text, int i) const
{
    const bool bShowText = m_code.bShowText != 0;
    const float fBars = float(barH) / z;
    const float fLines = float(i) * float(lineH) / z;
    switch (text) {
    case Text::UserField1:
        return OffsetY(float(my) + fLines);
    case Text::Caption:
        // With user text 1 shown, a margin separates the bars from the caption.
        return OffsetY(float((uf1 ? my : 0) + my + h1) + fBars + fLines);
    case Text::UserField2:
        if (form == Form::Standard)
            return OffsetY(float((uf1 ? my : 0) + my + (bShowText ? my + hc : 0) + h1) + fBars + fLines);
        return int(float(barTop) + float(s) * (fBars + float(nGap2 * my) + fLines + float(bShowText ? hc / 2 : 0)) * z);
    }
    return 0;
}

void CDrawFrame::DrawTexts(const std::function<void()>& drawCaption)
{
    m_nOldAlign = pDC->SetTextAlign(m_code.eHorAlign == 1 ? TA_CENTER : (TA_LEFT | TA_TOP));
    m_bTextsAligned = true;
    pDC->SelectObject(&m_font);

    const int tx = TextX();
    auto lines = [&](Text which, const std::string& text) {
        for (int i = 0, n = Lines(text); i < n; ++i)
            pDC->TextOut(tx, LineY(which, i), LineText(text, i));
    };

    if (uf1)
        lines(Text::UserField1, m_code.strUserField1);
    if (m_code.bShowText) {
        if (form == Form::Standard)
            lines(Text::Caption, m_strCaption);
        else if (drawCaption)
            drawCaption();
    }
    if (uf2)
        lines(Text::UserField2, m_code.strUserField2);
}
