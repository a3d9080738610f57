/*
 * Takes painter and capabilities from the window when it is a CView; any other window, or null,
 * gets no painter and the primary screen's capabilities, at 96 dpi if there is no screen.
 */
#include "framework/clientdc.h"

#include "framework/view.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

DeviceCaps ScreenCaps()
{
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const int dpiX = pScreen ? qRound(pScreen->logicalDotsPerInchX()) : 96;
    const int dpiY = pScreen ? qRound(pScreen->logicalDotsPerInchY()) : 96;
    return DeviceCaps::ForScreen(dpiX, dpiY);
}

CView* ViewOf(CWnd* pWnd) { return pWnd ? dynamic_cast<CView*>(pWnd) : nullptr; }

std::unique_ptr<QPainter> SurfacePainter(CView* pView)
{
    if (pView == nullptr)
        return nullptr;
    return std::make_unique<QPainter>(pView->GetDrawingSurface());
}

} // namespace

CClientDC::CClientDC(CWnd* pWnd)
    : afxdetail::PainterHolder{SurfacePainter(ViewOf(pWnd))},
      CDC(m_pPainterOwned.get(), ViewOf(pWnd) ? ViewOf(pWnd)->GetScreenCaps() : ScreenCaps(), FALSE),
      m_pView(ViewOf(pWnd))
{
}

CClientDC::~CClientDC()
{
    // This only queues a repaint; the painter, held by a base, is destroyed after this body and
    // before the repaint runs.
    if (m_pView != nullptr)
        m_pView->viewport()->update();
}

CWindowDC::CWindowDC(CWnd* pWnd)
    : CDC(nullptr, ViewOf(pWnd) ? ViewOf(pWnd)->GetScreenCaps() : ScreenCaps(), FALSE)
{
}
