#pragma once
// The running program for GUI tests: the application object with the real document template (CTavolinDoc
// in a CChildFrame with its rulers and a CTavolinView), the real main frame shown on the offscreen platform
// at 96 dpi, the settings file in a temporary folder of the test's own, and every message box answered
// and recorded. Paper.dll is the catalogue the build puts beside the test programs, only ever read.
//
//     AppHarness app;                          // or AppHarness app(QSize(1200, 900), "[Options]\r\nUserInch=1\r\n")
//     CTavolinDoc* pDoc = app.OpenDocument(settings);
//     QImage sheet = app.RenderView();         // the sheet view's client area, as painted
//     app.RunIdleUpdate();                     // the update handlers set every command now
//     QWidget* pEdit = AppHarness::FindControl(&dialog, 1038);
//
// The settings text given is written before the application object is built, so its options are read
// from it. One harness at a time: the application object, its options and the settings folder are the
// program's own.

#include "platform/shell.h"
#include "support/tempinidir.h"

#include <QImage>
#include <QPointer>
#include <QSize>

#include <memory>
#include <string>
#include <vector>

class CChildFrame;
class CLabelSettings;
class CLabelStock;
class CMainFrame;
class CRulerView;
class CTavolinApp;
class CTavolinDoc;
class CTavolinView;
class QWidget;

// A paper number that the catalogue lacks: a document with it keeps the label stock it is given.
constexpr int kStockNotInCatalogue = 999999;

class AppHarness {
public:
    explicit AppHarness(QSize frameSize = QSize(1024, 768), const std::string& strIni = {});
    ~AppHarness();
    AppHarness(const AppHarness&) = delete;
    AppHarness& operator=(const AppHarness&) = delete;

    CTavolinApp& App() const { return *m_pApp; }
    CMainFrame& Frame() const { return *m_pFrame; }
    const TempIniDirectory& Ini() const { return m_ini; }

    // File New: a document with its window, its design as the template makes it.
    CTavolinDoc* NewDocument();
    // A new document with this design, rebuilt (the label stock read from the catalogue by nPaperID).
    CTavolinDoc* OpenDocument(const CLabelSettings& settings);
    // The same on exactly this label stock, whatever the catalogue holds.
    CTavolinDoc* OpenDocument(CLabelSettings settings, const CLabelStock& stock);

    CTavolinDoc* ActiveDocument() const;
    CTavolinView* ActiveView() const;
    CChildFrame* ActiveChildFrame() const;
    // The horizontal (1) or vertical (0) ruler of the active window.
    CRulerView* Ruler(int nRulerType) const;

    // Pending events, layouts and the widgets of destroyed windows.
    void Settle() const;
    // The main frame's size; the sheet view's client area follows.
    void ResizeFrame(QSize size) const;
    // The update handlers bring every command action up to date now.
    void RunIdleUpdate() const;

    // The sheet view's client area (or a view's), and the whole main window, as they paint.
    QImage RenderView() const;
    static QImage RenderView(QWidget* pView);
    QImage RenderWindow() const;

    // Logical units of the display unit as pixels of a 96-dpi screen: 96 to the inch, rounded to the nearest
    // (halves up), 1000 units an inch or 2540 units (0.01 mm) an inch.
    static int UnitsToPixels(long long nUnits, bool bInch);
    // A logical point of the sheet (y upward, negative below the top) as a client pixel of the sheet view,
    // at its scroll position.
    QPoint ClientPixel(long long x, long long y, bool bInch) const;

    // The control of that id inside pParent (its object name "IDC_<n>", "IDOK", "IDCANCEL"), or null.
    static QWidget* FindControl(QWidget* pParent, int nID);

    // Every message box since the harness began, answered with `answer` (IDOK unless changed).
    const std::vector<MessageBoxCall>& Boxes() const { return m_boxes; }
    int answer;

private:
    TempIniDirectory m_ini;
    std::unique_ptr<CTavolinApp> m_pApp;
    QPointer<CMainFrame> m_pFrame;
    std::vector<MessageBoxCall> m_boxes;
    MessageBoxHandler m_previousBoxes;
};
