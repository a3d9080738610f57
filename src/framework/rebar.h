#pragma once
// The rebar of a frame: the tool-bar area along the top of a QMainWindow, where every bar added is a band
// of its own with a gripper, moved along the area (and between its rows) with the mouse. Bands keep the
// order they were added in until the user moves them.
//
// A tool bar is its own band. Any other bar (a dialog bar) is carried by a band made for it; the band
// is shown and hidden with the bar by CFrameWnd::ShowControlBar.

#include "framework/afxids.h"
#include "platform/wintypes.h"

#include <QObject>
#include <vector>

class QMainWindow;
class QToolBar;
class QWidget;

// Rebar styles; RBS_BANDBORDERS draws lines between the bands.
constexpr DWORD RBS_BANDBORDERS = 0x0400;
// Band styles: RBBS_BREAK starts a new row, RBBS_GRIPPERALWAYS shows the gripper even for a single band,
// RBBS_FIXEDBMP keeps the background still while the band moves.
constexpr DWORD RBBS_BREAK = 0x0001;
constexpr DWORD RBBS_FIXEDBMP = 0x0020;
constexpr DWORD RBBS_GRIPPERALWAYS = 0x0080;

class CReBar : public QObject {
    Q_OBJECT
public:
    CReBar();
    ~CReBar() override;

    // The rebar of the frame pParentWnd; FALSE when it already has one or there is no frame.
    BOOL Create(QMainWindow* pParentWnd, DWORD dwCtrlStyle = RBS_BANDBORDERS, UINT nID = AFX_IDW_REBAR);
    // Adds the bar as the last band; FALSE before Create or for a bar already in the rebar.
    BOOL AddBar(QWidget* pBar, DWORD dwStyle = RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP);

    int GetBandCount() const { return int(m_bands.size()); }
    // The band at nIndex in the order the bands were added, or null.
    QToolBar* GetBand(int nIndex) const;
    // The bar that a band carries (the band itself for a tool bar), or null.
    QWidget* GetBandChild(int nIndex) const;

private:
    struct Band {
        QToolBar* pBand;
        QWidget* pChild;
    };
    QMainWindow* m_pFrame = nullptr;
    std::vector<Band> m_bands;
};
