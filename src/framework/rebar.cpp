/*
 * Lines up bars as bands in the top tool-bar area of a main window and remembers them in the order
 * they came. Create has to bind the frame before AddBar accepts anything, and both lookups read
 * the same vector of plain pointers.
 */
#include "framework/rebar.h"

#include "framework/wnd.h"

#include <QMainWindow>
#include <QToolBar>

CReBar::CReBar() = default;

CReBar::~CReBar() = default;

BOOL CReBar::Create(QMainWindow* pParentWnd, DWORD, UINT nID)
{
    if (pParentWnd == nullptr || m_pFrame != nullptr)
        return FALSE;
    m_pFrame = pParentWnd;
    setObjectName(AfxControlName(int(nID)));
    return TRUE;
}

BOOL CReBar::AddBar(QWidget* pBar, DWORD dwStyle)
{
    if (m_pFrame == nullptr || pBar == nullptr)
        return FALSE;
    // The child is compared, not the band, so a dialog bar is recognised although its band is
    // another widget.
    for (const Band& band : m_bands)
        if (band.pChild == pBar)
            return FALSE;
    auto* pBand = qobject_cast<QToolBar*>(pBar);
    if (pBand == nullptr) {
        pBand = new QToolBar(m_pFrame);
        pBand->setObjectName(pBar->objectName() + QStringLiteral("_band"));
        pBand->addWidget(pBar);
    }
    // The bands stay in the rebar: along the top, never floating, always with their gripper.
    pBand->setAllowedAreas(Qt::TopToolBarArea);
    pBand->setFloatable(false);
    pBand->setMovable(true);
    if (pBand->windowTitle().isEmpty())
        pBand->setWindowTitle(pBar->windowTitle());
    // The first band already begins a row, so the break counts only from the second one on.
    if ((dwStyle & RBBS_BREAK) && !m_bands.empty())
        m_pFrame->addToolBarBreak(Qt::TopToolBarArea);
    m_pFrame->addToolBar(Qt::TopToolBarArea, pBand);
    m_bands.push_back({pBand, pBar});
    return TRUE;
}

QToolBar* CReBar::GetBand(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetBandCount() ? m_bands[size_t(nIndex)].pBand : nullptr;
}

QWidget* CReBar::GetBandChild(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetBandCount() ? m_bands[size_t(nIndex)].pChild : nullptr;
}
