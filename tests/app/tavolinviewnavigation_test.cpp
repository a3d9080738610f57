// The sheet view's navigation in a real main frame: the page commands given through their actions, the
// scroll bars, the wheel and the Move Page drag worked with mouse events on the real view, and what the
// page pane, the menu states, the scroll position and the rulers show afterwards.
//
// The default stock is A4 with 2 x 6 labels: 12 labels make a page of 29692 x 0.01 mm, which is
// 29692 x 96 / 2540 = 1122.2, so 1122 pixels at 100 % on a 96-dpi screen.
#include "childfrm.h"
#include "labelsettings.h"
#include "mainfrm.h"
#include "resource.h"
#include "rulerview.h"
#include "store/labelstock.h"
#include "tavolindoc.h"
#include "tavolinview.h"

#include "support/appharness.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>

namespace {

const std::string kInchIni = "[Options]\r\nUserInch=1\r\n";

CLabelSettings Design(int nQuantity)
{
    CLabelSettings s;
    s.nQuanlity = nQuantity;
    s.strMsgValue = "123";
    return s;
}

// Pixels of trunc(29692 x zoom) units of 0.01 mm.
int PagePixels(double dZoom) { return AppHarness::UnitsToPixels((long long)(29692 * dZoom), false); }

struct Navigation {
    AppHarness& app;
    CTavolinView* pView;

    void Command(UINT nID) const
    {
        app.Frame().GetCommandAction(nID)->trigger();
        app.Settle();
    }
    bool Enabled(UINT nID) const
    {
        QAction* pAction = app.Frame().GetCommandAction(nID);
        app.RunIdleUpdate();
        return pAction->isEnabled();
    }
    QWidget* Viewport() const { return pView->viewport(); }
    void Zoom(float fZoom) const
    {
        CTavolinDoc* pDoc = pView->GetDocument();
        pDoc->m_fZoomFactor = fZoom;
        pDoc->CreateBarCodes(FALSE);
        app.Settle();
    }
    void Wheel(int nDelta) const
    {
        const QPoint at(100, 100);
        QWheelEvent event(at, Viewport()->mapToGlobal(at), QPoint(), QPoint(0, nDelta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(Viewport(), &event);
        app.Settle();
    }
    // The mouse as a user moves it, with the left button held from the press on.
    void Drag(QPoint from, QPoint to) const
    {
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, from);
        Move(to, Qt::LeftButton);
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, to);
        app.Settle();
    }
    void Move(QPoint to, Qt::MouseButtons buttons) const
    {
        QMouseEvent event(QEvent::MouseMove, to, Viewport()->mapToGlobal(to), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(Viewport(), &event);
        app.Settle();
    }
    // The user drags the scroll bar's thumb to pixel nPos.
    void DragThumb(int nPos) const
    {
        QScrollBar* pBar = pView->verticalScrollBar();
        pBar->setSliderDown(true);
        pBar->setSliderPosition(nPos);
        pBar->setSliderDown(false);
        app.Settle();
    }
    int Position() const { return pView->GetScrollPos(SB_VERT); }
};

constexpr int kBottom = -1;

struct NavigationCase {
    const char* name;
    std::string ini;
    QSize frame;
    int nLabels;
    std::function<void(CLabelStock&)> stock; // changes to the default stock, or none
    std::function<void(const Navigation&)> act;
    int nPage;
    const char* pane;
    int nPosition; // the vertical scroll position in pixels afterwards; kBottom: the end of the range
    bool bFirst, bPrev, bNext, bEnd;
};

// A failure names the case rather than dumping its bytes.
void PrintTo(const NavigationCase& c, std::ostream* os) { *os << c.name; }

class ViewNavigation : public ::testing::TestWithParam<NavigationCase> {};

TEST_P(ViewNavigation, PageAndPaneFollowWhatTheUserDid)
{
    const NavigationCase& c = GetParam();
    AppHarness app(c.frame, c.ini);
    CLabelStock stock;
    if (c.stock)
        c.stock(stock);
    app.OpenDocument(Design(c.nLabels), stock);
    Navigation nav{app, app.ActiveView()};
    ASSERT_NE(nav.pView, nullptr);
    if (c.act)
        c.act(nav);
    EXPECT_EQ(nav.pView->m_nCurPage, c.nPage);
    EXPECT_EQ(app.Frame().GetPaneText(ID_INDICATOR_PAGE), c.pane);
    EXPECT_EQ(nav.Position(), c.nPosition == kBottom ? nav.pView->GetScrollLimit(SB_VERT) : c.nPosition);
    EXPECT_EQ(nav.Enabled(ID_TOOLS_FIRST_PAGE), c.bFirst);
    EXPECT_EQ(nav.Enabled(ID_TOOLS_PREV_PAGE), c.bPrev);
    EXPECT_EQ(nav.Enabled(ID_TOOLS_NEXT_PAGE), c.bNext);
    EXPECT_EQ(nav.Enabled(ID_TOOLS_END_PAGE), c.bEnd);
    // Whatever moved the sheet, the vertical ruler shows where it is now.
    EXPECT_EQ(app.Ruler(0)->m_ptScrollPos, nav.pView->GetScrollPosition());
}

// Rows of 0.2 inch, twelve labels to an A4 page as on the default stock.
void ShortRows(CLabelStock& s)
{
    s.nVerPitch = 0.2;
    s.nLabelHeight = 0.2;
}

void MovePageOn(const Navigation& nav) { nav.Command(ID_TOOLS_MOVE_PAGE); }

const QSize kFrame(1024, 768);

INSTANTIATE_TEST_SUITE_P(
    Users, ViewNavigation,
    ::testing::Values(
        NavigationCase{"OnePage", {}, kFrame, 12, {}, {}, 1, "Page: 1/1", 0, false, false, false, false},
        NavigationCase{"NoLabels", {}, kFrame, 0, {}, {}, 1, "Page: 1/0", 0, false, false, false, false},
        NavigationCase{"NextTwiceOnThreePages", {}, kFrame, 36, {},
                       [](const Navigation& nav) {
                           nav.Command(ID_TOOLS_NEXT_PAGE);
                           nav.Command(ID_TOOLS_NEXT_PAGE);
                       },
                       3, "Page: 3/3", 2 * PagePixels(1.0), true, true, false, false},
        // Half a page of the sheet at 50 %: trunc(29692 x 0.5) = 14846 units, 561 pixels.
        NavigationCase{"NextAtHalfZoomInCentimetres", {}, kFrame, 36, {},
                       [](const Navigation& nav) {
                           nav.Zoom(0.5f);
                           nav.Command(ID_TOOLS_NEXT_PAGE);
                       },
                       2, "Page: 2/3", PagePixels(0.5), true, true, true, true},
        NavigationCase{"PreviousFromTheLastPage", {}, kFrame, 36, {},
                       [](const Navigation& nav) {
                           nav.Command(ID_TOOLS_END_PAGE);
                           nav.Command(ID_TOOLS_PREV_PAGE);
                       },
                       2, "Page: 2/3", PagePixels(1.0), true, true, true, true},
        // A paper number without a size: every page at the top, no page height to divide by.
        NavigationCase{"PaperWithoutASizeScrolledAndDragged", {}, kFrame, 36,
                       [](CLabelStock& s) { s.nPageSize = 0; },
                       [](const Navigation& nav) {
                           nav.Wheel(-120);
                           MovePageOn(nav);
                           nav.Drag({300, 400}, {300, 100});
                           nav.Command(ID_TOOLS_NEXT_PAGE);
                       },
                       2, "Page: 2/3", 0, true, true, true, true},
        // At 25 % a page is trunc(29692 x 0.25) = 7423 units, 281 pixels: dragging 562 pixels up shows page 3.
        NavigationCase{"DragOfTwoPagesDownFromTheTop", {}, kFrame, 60, {},
                       [](const Navigation& nav) {
                           nav.Zoom(0.25f);
                           MovePageOn(nav);
                           nav.Drag({300, 600}, {300, 600 - 2 * PagePixels(0.25)});
                       },
                       3, "Page: 3/5", 2 * PagePixels(0.25), true, true, true, true},
        // A button held since a press elsewhere drags nothing.
        NavigationCase{"ButtonHeldWithoutAPressHere", {}, kFrame, 60, {},
                       [](const Navigation& nav) {
                           MovePageOn(nav);
                           nav.Move({300, 100}, Qt::LeftButton);
                           nav.Move({300, 20}, Qt::LeftButton);
                       },
                       1, "Page: 1/5", 0, false, false, true, true},
        NavigationCase{"FifthOfFivePagesThenOnePage", {}, kFrame, 60, {},
                       [](const Navigation& nav) {
                           nav.Command(ID_TOOLS_END_PAGE);
                           EXPECT_EQ(nav.pView->m_nCurPage, 5);
                           CTavolinDoc* pDoc = nav.pView->GetDocument();
                           pDoc->m_LabelSettings.nQuanlity = 12;
                           pDoc->CreateBarCodes(TRUE);
                           nav.app.Settle();
                       },
                       1, "Page: 1/1", kBottom, false, false, false, false},
        // A notch is three lines of one label row where a row is under a tenth of the window: rows of
        // 0.2 inch are trunc(0.2 x 2540) = 508 units, 19 pixels, so a notch is 57.
        NavigationCase{"WheelNotchOverAPageBreak", {}, kFrame, 36, ShortRows,
                       [](const Navigation& nav) {
                           nav.DragThumb(PagePixels(1.0) - 50);
                           EXPECT_EQ(nav.pView->m_nCurPage, 1);
                           nav.Wheel(-120);
                       },
                       2, "Page: 2/3", PagePixels(1.0) - 50 + 57, true, true, true, true},
        NavigationCase{"ThreeSmallTouchpadDeltas", {}, kFrame, 36, ShortRows,
                       [](const Navigation& nav) {
                           nav.DragThumb(PagePixels(1.0) - 50);
                           nav.Wheel(-40);
                           EXPECT_EQ(nav.Position(), PagePixels(1.0) - 50 + 19);
                           EXPECT_EQ(nav.app.Frame().GetPaneText(ID_INDICATOR_PAGE), "Page: 1/3");
                           nav.Wheel(-40);
                           nav.Wheel(-40);
                       },
                       2, "Page: 2/3", PagePixels(1.0) - 50 + 57, true, true, true, true},
        // Scrolling back up from the last page shows the page at the window's top, not the last page.
        NavigationCase{"EndThenTheThumbBackUp", {}, kFrame, 36, {},
                       [](const Navigation& nav) {
                           nav.Command(ID_TOOLS_END_PAGE);
                           EXPECT_EQ(nav.pView->m_nCurPage, 3);
                           nav.DragThumb(PagePixels(1.0) + 10);
                           EXPECT_EQ(nav.pView->m_nCurPage, 2);
                           nav.DragThumb(0);
                       },
                       1, "Page: 1/3", 0, false, false, true, true},
        // The same pixel in both units is the same page.
        NavigationCase{"ThumbToThePixelInCentimetres", {}, kFrame, 36, {},
                       [](const Navigation& nav) { nav.DragThumb(PagePixels(1.0) + 1); }, 2, "Page: 2/3",
                       PagePixels(1.0) + 1, true, true, true, true},
        NavigationCase{"ThumbToThePixelInInches", kInchIni, kFrame, 36, {},
                       [](const Navigation& nav) { nav.DragThumb(PagePixels(1.0) + 1); }, 2, "Page: 2/3",
                       PagePixels(1.0) + 1, true, true, true, true},
        NavigationCase{"ThumbAbovethePixelInInches", kInchIni, kFrame, 36, {},
                       [](const Navigation& nav) { nav.DragThumb(PagePixels(1.0) - 1); }, 1, "Page: 1/3",
                       PagePixels(1.0) - 1, false, false, true, true}),
    [](const ::testing::TestParamInfo<NavigationCase>& info) { return std::string(info.param.name); });

// A sheet of 100 000 labels, 8 334 pages of A4: whatever the user did, the page named is the page whose
// top is at (or just above) the window's top, each page's top being where its logical top lies, trunc(H x
// (k - 1)) units down (H = 29692 in 0.01 mm, 11689 in 0.001 inch), in pixels of the screen. A page height
// rounded to whole pixels would be pages off by the end of the sheet.
constexpr int kLongSheetLabels = 100000;
constexpr int kLongSheetPages = 8334;

struct LongSheetStep {
    const char* name;
    std::function<void(const Navigation&)> act;
    // The position the step must reach, from the position before it, the viewport's height and the view;
    // none where the scroll bar's own end decides.
    std::function<long long(long long nBefore, int nViewport, const Navigation&)> position;
};

long long PageTop(long long nPage, bool bInch)
{
    return AppHarness::UnitsToPixels((bInch ? 11689LL : 29692LL) * (nPage - 1), bInch);
}

class LongSheetNavigation : public ::testing::TestWithParam<bool> {};

TEST_P(LongSheetNavigation, ThePageNamedIsThePageAtTheWindowsTop)
{
    const bool bInch = GetParam();
    AppHarness app(kFrame, bInch ? kInchIni : std::string());
    app.OpenDocument(Design(kLongSheetLabels), CLabelStock());
    Navigation nav{app, app.ActiveView()};
    ASSERT_NE(nav.pView, nullptr);
    const int nViewport = nav.Viewport()->height();
    auto pageTop = [&](long long k) { return PageTop(k, bInch); };
    // A label row is 1.67 inch, 160 pixels: a tenth of the window is the smaller.
    const int nLine = std::min(AppHarness::UnitsToPixels(bInch ? 1670 : 4241, bInch), nViewport / 10);
    const std::vector<LongSheetStep> steps = {
        {"End", [](const Navigation& n) { n.Command(ID_TOOLS_END_PAGE); }, {}},
        {"Previous", [](const Navigation& n) { n.Command(ID_TOOLS_PREV_PAGE); },
         [&](long long, int, const Navigation&) { return pageTop(kLongSheetPages - 1); }},
        {"Previous again", [](const Navigation& n) { n.Command(ID_TOOLS_PREV_PAGE); },
         [&](long long, int, const Navigation&) { return pageTop(kLongSheetPages - 2); }},
        {"Next", [](const Navigation& n) { n.Command(ID_TOOLS_NEXT_PAGE); },
         [&](long long, int, const Navigation&) { return pageTop(kLongSheetPages - 1); }},
        {"First", [](const Navigation& n) { n.Command(ID_TOOLS_FIRST_PAGE); },
         [](long long, int, const Navigation&) { return 0LL; }},
        {"Page Down", [](const Navigation& n) {
             QTest::keyClick(n.pView, Qt::Key_PageDown);
             n.app.Settle();
         },
         [](long long nBefore, int nHeight, const Navigation&) { return nBefore + nHeight; }},
        {"Page Down again", [](const Navigation& n) {
             QTest::keyClick(n.pView, Qt::Key_PageDown);
             n.app.Settle();
         },
         [](long long nBefore, int nHeight, const Navigation&) { return nBefore + nHeight; }},
        {"Thumb to just above page 5 542", [&](const Navigation& n) { n.DragThumb(int(pageTop(5542) - 2)); },
         [&](long long, int, const Navigation&) { return pageTop(5542) - 2; }},
        {"Thumb to page 5 542", [&](const Navigation& n) { n.DragThumb(int(pageTop(5542))); },
         [&](long long, int, const Navigation&) { return pageTop(5542); }},
        {"Wheel notch down", [](const Navigation& n) { n.Wheel(-120); },
         [&](long long nBefore, int, const Navigation&) { return nBefore + QApplication::wheelScrollLines() * nLine; }},
        {"Next from inside a page", [](const Navigation& n) { n.Command(ID_TOOLS_NEXT_PAGE); },
         [&](long long, int, const Navigation&) { return pageTop(5543); }},
        {"Wheel notch up", [](const Navigation& n) { n.Wheel(120); },
         [&](long long nBefore, int, const Navigation&) { return nBefore - QApplication::wheelScrollLines() * nLine; }},
    };
    for (const LongSheetStep& step : steps) {
        const long long nBefore = nav.Position();
        step.act(nav);
        const long long nPos = nav.Position();
        if (step.position) {
            EXPECT_NEAR(double(nPos), double(step.position(nBefore, nViewport, nav)), 1.0) << step.name;
        }
        const int k = nav.pView->m_nCurPage;
        EXPECT_EQ(app.Frame().GetPaneText(ID_INDICATOR_PAGE), "Page: " + std::to_string(k) + "/8334") << step.name;
        EXPECT_LE(pageTop(k), nPos + 1) << step.name << ": page " << k;
        if (k < kLongSheetPages) {
            EXPECT_GT(pageTop(k + 1), nPos - 1) << step.name << ": page " << k;
        }
        const bool bBelow = k < kLongSheetPages && nPos < nav.pView->GetScrollLimit(SB_VERT);
        EXPECT_EQ(nav.Enabled(ID_TOOLS_NEXT_PAGE), bBelow) << step.name;
        EXPECT_EQ(nav.Enabled(ID_TOOLS_END_PAGE), bBelow) << step.name;
        EXPECT_EQ(nav.Enabled(ID_TOOLS_PREV_PAGE), k > 1) << step.name;
        EXPECT_EQ(app.Ruler(0)->m_ptScrollPos, nav.pView->GetScrollPosition()) << step.name;
    }
    // The end of the sheet: the last page is taller than the window, so it is the page at the top.
    nav.Command(ID_TOOLS_END_PAGE);
    EXPECT_EQ(nav.pView->m_nCurPage, kLongSheetPages);
    EXPECT_FALSE(nav.Enabled(ID_TOOLS_NEXT_PAGE));
}

INSTANTIATE_TEST_SUITE_P(Units, LongSheetNavigation, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Inches" : "Centimetres");
                         });

// A sheet narrower than the window moves only up and down; a wider one both ways.
TEST(ViewNavigationDrag, OnlyASheetAtLeastAsWideAsTheWindowMovesSideways)
{
    struct Case {
        float fZoom;
        int nHorizontal;
    };
    for (const Case& c : {Case{1.0f, 0}, Case{2.0f, 150}}) {
        AppHarness app(QSize(1300, 768));
        app.OpenDocument(Design(36), CLabelStock());
        Navigation nav{app, app.ActiveView()};
        nav.Zoom(c.fZoom);
        EXPECT_EQ(nav.pView->GetPageOrigin().x > 0, c.fZoom == 1.0f);
        MovePageOn(nav);
        nav.Drag({400, 500}, {250, 300});
        EXPECT_EQ(nav.Position(), 200) << c.fZoom;
        EXPECT_EQ(nav.pView->GetScrollPos(SB_HORZ), c.nHorizontal) << c.fZoom;
        EXPECT_EQ(app.Ruler(1)->m_ptScrollPos, nav.pView->GetScrollPosition()) << c.fZoom;
    }
}

TEST(ViewNavigationMovePage, TheCommandTogglesItsCheckMarkAndTheCursor)
{
    AppHarness app;
    app.OpenDocument(Design(36), CLabelStock());
    Navigation nav{app, app.ActiveView()};
    QAction* pMove = app.Frame().GetCommandAction(ID_TOOLS_MOVE_PAGE);
    auto cursorAfterMove = [&](QWidget* pWidget) {
        QTest::mouseMove(pWidget, QPoint(5, 5));
        app.Settle();
        return pWidget->cursor();
    };

    app.RunIdleUpdate();
    EXPECT_FALSE(pMove->isChecked());
    EXPECT_EQ(cursorAfterMove(nav.Viewport()).shape(), Qt::CrossCursor);
    EXPECT_EQ(cursorAfterMove(nav.pView->verticalScrollBar()).shape(), Qt::ArrowCursor);

    nav.Command(ID_TOOLS_MOVE_PAGE);
    app.RunIdleUpdate();
    EXPECT_TRUE(pMove->isChecked());
    EXPECT_TRUE(nav.pView->m_bMovePage);
    const QCursor hand = cursorAfterMove(nav.Viewport());
    EXPECT_EQ(hand.shape(), Qt::BitmapCursor);
    EXPECT_EQ(hand.pixmap().size(), QSize(32, 32));
    EXPECT_EQ(hand.hotSpot(), QPoint(0, 0));
    EXPECT_EQ(cursorAfterMove(nav.pView->verticalScrollBar()).shape(), Qt::BitmapCursor);

    nav.Command(ID_TOOLS_MOVE_PAGE);
    app.RunIdleUpdate();
    EXPECT_FALSE(pMove->isChecked());
    EXPECT_EQ(cursorAfterMove(nav.Viewport()).shape(), Qt::CrossCursor);
}

// The buttons of the main and page tool bars are the same commands.
TEST(ViewNavigationMovePage, TheToolBarButtonsGiveTheCommands)
{
    AppHarness app;
    app.OpenDocument(Design(36), CLabelStock());
    CTavolinView* pView = app.ActiveView();
    app.RunIdleUpdate();
    auto click = [&](CEnToolBar& bar, UINT nID) {
        QWidget* pButton = bar.widgetForAction(app.Frame().GetCommandAction(nID));
        EXPECT_NE(pButton, nullptr) << nID;
        if (pButton)
            QTest::mouseClick(pButton, Qt::LeftButton);
        app.Settle();
        app.RunIdleUpdate();
        return qobject_cast<QToolButton*>(pButton);
    };
    QToolButton* pMove = click(app.Frame().m_wndToolBar, ID_TOOLS_MOVE_PAGE);
    EXPECT_TRUE(pView->m_bMovePage);
    ASSERT_NE(pMove, nullptr);
    EXPECT_TRUE(pMove->isChecked());
    click(app.Frame().m_wndToolBar, ID_TOOLS_MOVE_PAGE);
    EXPECT_FALSE(pView->m_bMovePage);
    EXPECT_FALSE(pMove->isChecked());

    click(app.Frame().m_wndPageBar, ID_TOOLS_NEXT_PAGE);
    EXPECT_EQ(pView->m_nCurPage, 2);
    click(app.Frame().m_wndPageBar, ID_TOOLS_END_PAGE);
    EXPECT_EQ(pView->m_nCurPage, 3);
    EXPECT_FALSE(app.Frame().m_wndPageBar.widgetForAction(app.Frame().GetCommandAction(ID_TOOLS_NEXT_PAGE))->isEnabled());
    click(app.Frame().m_wndPageBar, ID_TOOLS_FIRST_PAGE);
    EXPECT_EQ(pView->m_nCurPage, 1);
    EXPECT_EQ(app.Frame().GetPaneText(ID_INDICATOR_PAGE), "Page: 1/3");
}

// Without Move Page the mouse moves the rulers' markers and never the sheet.
TEST(ViewNavigationMovePage, WithoutItAPressedMouseMovesOnlyTheMarkers)
{
    AppHarness app;
    app.OpenDocument(Design(36), CLabelStock());
    Navigation nav{app, app.ActiveView()};
    nav.Drag({300, 400}, {200, 100});
    EXPECT_EQ(nav.Position(), 0);
    EXPECT_NE(app.Ruler(1)->m_ptMarker, CPoint(0, 0));
}

// Activating a document's window brings its design to the bars, its imported list's state to their
// value entries, and its zoom, angle and page count to the status bar.
TEST(ViewNavigationActivation, TheBarsAndTheStatusBarShowTheActivatedDocument)
{
    AppHarness app;
    CLabelSettings first = Design(36);
    first.strMsgValue = "FIRST";
    CTavolinDoc* pFirst = app.OpenDocument(first, CLabelStock());
    pFirst->m_fZoomFactor = 0.5f;
    pFirst->m_fAngle = 90;
    pFirst->m_bBarCodeFromDB = TRUE; // as an import leaves it
    CChildFrame* pFirstWindow = app.ActiveChildFrame();
    CLabelSettings second = Design(12);
    second.strMsgValue = "SECOND";
    CTavolinDoc* pSecond = app.OpenDocument(second, CLabelStock());
    ASSERT_NE(pFirst, pSecond);
    QWidget* pIncrement = app.Frame().m_wndBarCodeBar.GetDlgItem(1005);
    EXPECT_EQ(app.Frame().GetPaneText(ID_INDICATOR_ZOOM), "100%");
    EXPECT_EQ(app.Frame().GetPaneText(ID_INDICATOR_PAGE), "Page: 1/1");
    EXPECT_TRUE(pIncrement->isEnabled());

    app.Frame().MDIActivate(pFirstWindow);
    app.Settle();
    ASSERT_EQ(app.ActiveDocument(), pFirst);
    EXPECT_EQ(app.Frame().GetPaneText(ID_INDICATOR_ZOOM), "50%");
    EXPECT_EQ(app.Frame().GetPaneText(ID_INDICATOR_ANGLE), "90 Degree");
    EXPECT_EQ(app.Frame().GetPaneText(ID_INDICATOR_PAGE), "Page: 1/3");
    EXPECT_EQ(app.Frame().GetBarCodeValueText(), "FIRST");
    EXPECT_FALSE(pIncrement->isEnabled());
}

} // namespace
