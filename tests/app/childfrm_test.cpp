// The document window: its ruler splitter and rulers drawn offscreen and read back from the pixels, and its
// close box with the bars and the value histories.
#include "childfrm.h"
#include "labelsettings.h"
#include "mainfrm.h"
#include "resource.h"
#include "rulerview.h"
#include "store/inifile.h"
#include "store/labelstock.h"
#include "support/appharness.h"
#include "tavolin.h"
#include "tavolindoc.h"
#include "tavolinview.h"

#include <QAction>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

constexpr QRgb kGrey = qRgb(129, 129, 129);
constexpr QRgb kBand = qRgb(129, 129, 255);

CLabelSettings Design(int nQuantity)
{
    CLabelSettings s;
    s.nQuanlity = nQuantity;
    return s;
}

void Zoom(AppHarness& app, float z)
{
    app.ActiveDocument()->m_fZoomFactor = z;
    app.ActiveDocument()->UpdateAllViews(nullptr);
    app.Settle();
}

bool IsDark(QRgb c) { return qGray(c) < 100; }

std::vector<std::string> History(int (CIniFile::*load)(std::vector<std::string>&))
{
    CIniFile ini;
    std::vector<std::string> values;
    (ini.*load)(values);
    return values;
}

TEST(Rulers, HiddenBelowOneHundredPercentAndBackAtIt)
{
    AppHarness app;
    app.OpenDocument(Design(12));
    CTavolinView* pView = app.ActiveView();
    struct Case {
        float z;
        int nRuler; // row height and column width
        int nViewAt; // where the sheet view begins: the ruler and a gap
    };
    for (const Case& c : {Case{1.0f, 16, 18}, Case{0.5f, 0, 1}, Case{2.0f, 16, 18}, Case{0.125f, 0, 1}, Case{1.0f, 16, 18}}) {
        Zoom(app, c.z);
        EXPECT_EQ(app.Ruler(1)->height(), c.nRuler) << c.z;
        EXPECT_EQ(app.Ruler(0)->width(), c.nRuler) << c.z;
        EXPECT_EQ(pView->x(), c.nViewAt) << c.z;
        EXPECT_EQ(pView->y(), c.nViewAt) << c.z;
    }
}

TEST(Rulers, TheHorizontalScaleStartsAtThePagesLeftEdge)
{
    AppHarness app(QSize(1300, 800));
    app.OpenDocument(Design(12));
    const int ox = app.ActiveView()->GetPageOrigin().x;
    ASSERT_GT(ox, 20);
    const QImage ruler = AppHarness::RenderView(app.Ruler(1));
    ASSERT_EQ(ruler.height(), 16);
    for (int y = 0; y < ruler.height(); ++y) {
        EXPECT_EQ(ruler.pixel(ox - 1, y), kGrey) << y;
        // "0" ends at its tick, which rises the whole height (500 units, 19 pixels) from the lower edge.
        EXPECT_TRUE(IsDark(ruler.pixel(ox, y))) << y;
    }
    EXPECT_EQ(ruler.pixel(ox + 2, ruler.height() - 1), kBand);
    EXPECT_EQ(ruler.pixel(ox / 2, 2), kGrey);
    // The next numbered tick, 1 cm on.
    const int x1 = ox + AppHarness::UnitsToPixels(1000, false);
    EXPECT_TRUE(IsDark(ruler.pixel(x1, 2)));
}

TEST(Rulers, TheVerticalScaleCountsOnAcrossPagesInInches)
{
    AppHarness app(QSize(900, 800), "[Options]\r\nUserInch=1\r\n");
    app.OpenDocument(Design(24)); // two A4 pages, 11689 units high each
    CTavolinView* pView = app.ActiveView();
    pView->ScrollToPosition(CPoint(0, -11000));
    app.Settle();
    app.RenderView(); // the repaint sends the rulers the new position
    const int nScroll = pView->GetDeviceScrollPosition().y;
    const QImage ruler = AppHarness::RenderView(app.Ruler(0));
    const QImage sheet = app.RenderView();

    // Page 2 begins below the gap at 11689; the numbered tick of 12 inches is 311 units below that.
    const int yPage2 = AppHarness::UnitsToPixels(11689, true) - nScroll;
    const int y12 = AppHarness::UnitsToPixels(12000, true) - nScroll;
    const int y11 = AppHarness::UnitsToPixels(11000, true) - nScroll;
    const int xPage = std::max(0, pView->GetPageOrigin().x) + 20;
    EXPECT_EQ(sheet.pixel(xPage, yPage2 - 1), kGrey);
    EXPECT_EQ(sheet.pixel(xPage, yPage2), qRgb(255, 255, 255));
    EXPECT_EQ(y12 - yPage2, AppHarness::UnitsToPixels(311, true));
    for (int x = 0; x < ruler.width(); ++x) {
        EXPECT_TRUE(IsDark(ruler.pixel(x, y12))) << x;
        EXPECT_TRUE(IsDark(ruler.pixel(x, y11))) << x;
    }
    // Its number stands 400 units above it: ink between 400 units and 400 less a font height above.
    int nDigits = 0;
    for (int y = y12 - AppHarness::UnitsToPixels(400, true); y < y12 - AppHarness::UnitsToPixels(400 - 142, true); ++y)
        for (int x = 0; x < 8; ++x)
            nDigits += IsDark(ruler.pixel(x, y)) ? 1 : 0;
    EXPECT_GT(nDigits, 3);
}

// The numbers of a long sheet's vertical scale stand whole in the ruler's column: a number's ink is
// what the same ruler inks with room to spare, and it stays clear of the ticks along the right edge. 100 000 labels make 8 334 A4 pages: 97 416 inches, 247 453 centimetres.
struct RulerNumberCase {
    bool bInch;
    int nNumber;
};

class RulerNumbers : public ::testing::TestWithParam<RulerNumberCase> {};

TEST_P(RulerNumbers, StandWholeInTheColumn)
{
    const bool bInch = GetParam().bInch;
    const int nNumber = GetParam().nNumber;
    AppHarness app(QSize(900, 800), bInch ? "[Options]\r\nUserInch=1\r\n" : "");
    app.OpenDocument(Design(100000));
    CTavolinView* pView = app.ActiveView();
    // The number's tick 300 pixels below the window's top.
    const long long nTick = AppHarness::UnitsToPixels(1000LL * nNumber, bInch);
    pView->verticalScrollBar()->setValue(int(nTick - 300));
    app.Settle();
    app.RenderView();
    const int y = int(nTick - pView->GetDeviceScrollPosition().y);
    ASSERT_EQ(y, 300);
    CRulerView* pRuler = app.Ruler(0);
    const QImage ruler = AppHarness::RenderView(pRuler);
    // The same ruler with room to spare draws the number whole.
    pRuler->resize(200, pRuler->height());
    const QImage wide = AppHarness::RenderView(pRuler);

    // The number stands 400 units above its tick, a font height high; a tick's row is dark at the edge.
    const int yTop = y - AppHarness::UnitsToPixels(400, bInch) - 2;
    const int yBottom = y - AppHarness::UnitsToPixels(400 - (bInch ? 142 : 360), bInch) + 2;
    const int nTickZone = AppHarness::UnitsToPixels(bInch ? 40 : 100, bInch) + 1;
    auto numberInk = [&](const QImage& image) {
        const int w = image.width();
        QRect ink;
        for (int row = yTop; row <= yBottom; ++row) {
            if (IsDark(image.pixel(w - 1, row)))
                continue;
            for (int x = 0; x < w; ++x) {
                if (!IsDark(image.pixel(x, row)))
                    continue;
                EXPECT_LT(x, w - nTickZone) << nNumber << ": the number reaches the ticks at " << x << "," << row;
                ink |= QRect(x, row, 1, 1);
            }
        }
        return ink;
    };
    const QRect whole = numberInk(wide);
    ASSERT_GE(whole.width(), 5 * int(std::to_string(nNumber).size())) << nNumber;
    EXPECT_EQ(numberInk(ruler), whole) << nNumber << " in a column of " << ruler.width() << " pixels";
}

INSTANTIATE_TEST_SUITE_P(Digits, RulerNumbers,
                         ::testing::Values(RulerNumberCase{true, 970}, RulerNumberCase{true, 8888},
                                           RulerNumberCase{true, 97400}, RulerNumberCase{false, 247},
                                           RulerNumberCase{false, 88888}, RulerNumberCase{false, 247400}),
                         [](const ::testing::TestParamInfo<RulerNumberCase>& info) {
                             return std::string(info.param.bInch ? "Inches" : "Centimetres") +
                                    std::to_string(info.param.nNumber);
                         });

TEST(Rulers, ScrollingTheSheetMovesTheScale)
{
    AppHarness app(QSize(600, 700)); // narrower than the page: a horizontal scroll bar
    app.OpenDocument(Design(12));
    CTavolinView* pView = app.ActiveView();
    app.RenderView();
    // The "0" tick at the page's left edge, x = 0, rising the ruler's whole height.
    ASSERT_TRUE(IsDark(AppHarness::RenderView(app.Ruler(1)).pixel(0, 2)));
    pView->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    app.Settle(); // the sheet repaints what came into view, and the ruler follows
    const int nScroll = pView->GetDeviceScrollPosition().x;
    ASSERT_GT(nScroll, 0);
    const QImage ruler = AppHarness::RenderView(app.Ruler(1));
    // The tick of 3 cm now stands where the sheet's 3 cm is (within the rounding of the scroll position).
    const int x3 = AppHarness::UnitsToPixels(3000, false) - nScroll;
    ASSERT_GE(x3, 1);
    EXPECT_TRUE(IsDark(ruler.pixel(x3, 2)) || IsDark(ruler.pixel(x3 - 1, 2)) || IsDark(ruler.pixel(x3 + 1, 2)));
    EXPECT_FALSE(IsDark(ruler.pixel(x3 + 4, 2)));
    EXPECT_FALSE(IsDark(ruler.pixel(0, 2))) << "the 0 tick has gone out of sight";
}

TEST(Rulers, TheMarkerFollowsTheMouse)
{
    AppHarness app(QSize(1000, 800));
    app.OpenDocument(Design(12));
    CTavolinView* pView = app.ActiveView();
    app.RenderView();
    const QImage before = AppHarness::RenderView(app.Ruler(1));
    const QImage beforeV = AppHarness::RenderView(app.Ruler(0));
    // A 40-unit strip, inverted: about a pixel and a half in centimetres.
    auto inverted = [](const QImage& a, const QImage& b, int x, int y) { return b.pixel(x, y) == (~a.pixel(x, y) | 0xFF000000u); };

    QTest::mouseMove(pView->viewport(), QPoint(300, 200));
    const QImage after = AppHarness::RenderView(app.Ruler(1));
    EXPECT_TRUE(inverted(before, after, 300, 8));
    EXPECT_EQ(after.pixel(310, 8), before.pixel(310, 8));
    const QImage afterV = AppHarness::RenderView(app.Ruler(0));
    EXPECT_TRUE(inverted(beforeV, afterV, 8, 199));
    EXPECT_EQ(afterV.pixel(8, 190), beforeV.pixel(8, 190));

    QTest::mouseMove(pView->viewport(), QPoint(500, 200));
    const QImage moved = AppHarness::RenderView(app.Ruler(1));
    EXPECT_EQ(moved.pixel(300, 8), before.pixel(300, 8)) << "the old strip is inverted back";
    EXPECT_TRUE(inverted(before, moved, 500, 8));
}

TEST(Rulers, AClickOnARulerGivesTheKeyboardBackToTheSheet)
{
    AppHarness app;
    app.OpenDocument(Design(12));
    app.Frame().activateWindow();
    app.Settle();
    for (int nRuler : {1, 0}) {
        QTest::mouseClick(app.Ruler(nRuler)->viewport(), Qt::LeftButton, {}, QPoint(8, 8));
        app.Settle();
        EXPECT_EQ(app.ActiveChildFrame()->GetActiveView(), app.ActiveView()) << nRuler;
        EXPECT_EQ(app.ActiveChildFrame()->GetActiveView(), dynamic_cast<CView*>(app.ActiveChildFrame()->m_wndSplitter.GetPane(1, 1)));
        EXPECT_TRUE(app.ActiveView()->hasFocus()) << nRuler;
    }
}

TEST(ChildFrame, CancellingTheSaveQuestionOfTheLastWindowLeavesTheBarsEnabledAndWritesTheHistories)
{
    AppHarness app;
    CLabelSettings design = Design(2);
    design.strMsgValue = "HELLO";
    design.strUserField1 = "First";
    design.strUserField2 = "Second";
    CTavolinDoc* pDoc = app.OpenDocument(design);
    pDoc->UpdateBarsFromDoc();
    pDoc->SetModifiedFlag();

    app.answer = IDCANCEL;
    app.ActiveChildFrame()->close();
    app.Settle();
    ASSERT_NE(app.ActiveChildFrame(), nullptr) << "the window stays";
    EXPECT_TRUE(app.Frame().AreDialogBarsEnabled());
    ASSERT_EQ(app.Boxes().size(), 1u);
    EXPECT_EQ(app.Boxes()[0].strText, "Save changes to Untitled?");
    EXPECT_EQ(History(&CIniFile::LoadBarCodeHistory), std::vector<std::string>{"HELLO"});
    EXPECT_EQ(History(&CIniFile::LoadUserField1History), std::vector<std::string>{"First"});
    EXPECT_EQ(History(&CIniFile::LoadUserField2History), std::vector<std::string>{"Second"});

    app.answer = IDNO;
    app.ActiveChildFrame()->close();
    app.Settle();
    EXPECT_EQ(app.ActiveChildFrame(), nullptr);
    EXPECT_FALSE(app.Frame().AreDialogBarsEnabled()) << "the last window has gone";
}

TEST(ChildFrame, ClosingOneOfTwoWindowsEnablesTheBarsAndFileCloseWritesNoHistory)
{
    AppHarness app;
    app.OpenDocument(Design(1));
    CLabelSettings design = Design(1);
    design.strMsgValue = "KEPT";
    app.OpenDocument(design)->UpdateBarsFromDoc();
    app.Frame().EnableDialogBars(FALSE);
    app.ActiveChildFrame()->close();
    app.Settle();
    EXPECT_EQ(app.App().GetOpenDocumentCount(), 1);
    EXPECT_TRUE(app.Frame().AreDialogBarsEnabled());
    EXPECT_EQ(History(&CIniFile::LoadBarCodeHistory), std::vector<std::string>{"KEPT"});

    // File Close is the framework's own close: no history is written.
    CLabelSettings other = Design(1);
    other.strMsgValue = "NOT KEPT";
    app.ActiveDocument()->m_LabelSettings = other;
    app.ActiveDocument()->UpdateBarsFromDoc();
    app.Frame().GetCommandAction(ID_FILE_CLOSE)->trigger();
    app.Settle();
    EXPECT_EQ(app.App().GetOpenDocumentCount(), 0);
    EXPECT_EQ(History(&CIniFile::LoadBarCodeHistory), std::vector<std::string>{"KEPT"});
}

TEST(ChildFrame, DocumentCommandsAreDisabledWithNoDocumentOpen)
{
    AppHarness app;
    app.OpenDocument(Design(1));
    for (UINT nID : {ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_CLOSE, ID_FILE_NEW})
        app.Frame().GetCommandAction(nID);
    app.RunIdleUpdate();
    for (UINT nID : {ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_CLOSE, ID_FILE_NEW})
        EXPECT_TRUE(app.Frame().GetCommandAction(nID)->isEnabled()) << nID;
    app.Frame().GetCommandAction(ID_FILE_CLOSE)->trigger();
    app.Settle();
    app.RunIdleUpdate();
    for (UINT nID : {ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_CLOSE})
        EXPECT_FALSE(app.Frame().GetCommandAction(nID)->isEnabled()) << nID;
    EXPECT_TRUE(app.Frame().GetCommandAction(ID_FILE_NEW)->isEnabled());
}

TEST(ChildFrame, EveryDocumentWindowOpensMaximisedWithItsFourPanes)
{
    AppHarness app;
    app.OpenDocument(Design(1));
    CChildFrame* pChild = app.ActiveChildFrame();
    ASSERT_NE(pChild, nullptr);
    EXPECT_TRUE(pChild->isMaximized());
    EXPECT_EQ(pChild->GetActiveView(), app.ActiveView());
    EXPECT_NE(dynamic_cast<CRulerView*>(pChild->m_wndSplitter.GetPane(0, 1)), nullptr);
    EXPECT_EQ(app.Ruler(1)->m_nRulerType, 1);
    EXPECT_EQ(app.Ruler(0)->m_nRulerType, 0);
    EXPECT_TRUE(pChild->m_wndSplitter.m_bRulersVisible);
    EXPECT_EQ(app.Frame().windowTitle(), QStringLiteral("Pelmora - [Untitled]"));
}

} // namespace
