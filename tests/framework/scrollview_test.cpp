// The scroll view in a mapping mode of 0.001 inch on a 96-dpi screen (96 pixels an inch): its sizes in
// pixels, its position in logical units with y downward negative, the drawing's offset, and the scroll
// notifications that come before every move a user makes and never for the program's own.
#include "framework/scrollview.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Notification {
    UINT nCode;
    UINT nPos;
    int yBefore; // the logical scroll position during the notification
    bool operator==(const Notification&) const = default;
};

class RecordingView : public CScrollView {
public:
    RecordingView()
    {
        resize(400, 300);
        // 10 x 20 inches: 960 x 1920 pixels.
        SetScrollSizes(MM_HIENGLISH, CSize(10000, 20000));
    }
    void OnVScroll(UINT nSBCode, UINT nPos, QScrollBar* pScrollBar) override
    {
        notes.push_back({nSBCode, nPos, GetScrollPosition().y});
        CScrollView::OnVScroll(nSBCode, nPos, pScrollBar);
    }
    void OnDraw(CDC* pDC) override
    {
        // An inch-square black block two inches below the top of the document.
        pDC->FillSolidRect(CRect(0, -2000, 1000, -3000), RGB(0, 0, 0));
    }
    std::vector<Notification> notes;
};

void Wheel(QWidget* pTarget, int nDelta)
{
    const QPointF pos(10, 10);
    QWheelEvent event(pos, pTarget->mapToGlobal(pos), QPoint(), QPoint(0, nDelta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(pTarget, &event);
}

TEST(CScrollView, SizesAndPositionsThroughTheMapping)
{
    RecordingView view;
    int nMapMode = 0;
    CSize total, page, line;
    view.GetDeviceScrollSizes(nMapMode, total, page, line);
    EXPECT_EQ(nMapMode, MM_HIENGLISH);
    EXPECT_EQ(total, CSize(960, 1920));
    EXPECT_EQ(page, CSize(96, 192)) << "a tenth of the total";
    EXPECT_EQ(line, CSize(9, 19)) << "a tenth of a page";
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 1920 - view.viewport()->height());

    view.ScrollToPosition(CPoint(0, -2000));
    EXPECT_EQ(view.GetDeviceScrollPosition(), CPoint(0, 192));
    EXPECT_EQ(view.GetScrollPosition(), CPoint(0, -2000));
    view.SetScrollPos(SB_VERT, 96);
    EXPECT_EQ(view.GetScrollPosition(), CPoint(0, -1000));
    view.ScrollToPosition(CPoint(0, -999999));
    EXPECT_EQ(view.GetScrollPos(SB_VERT), view.GetScrollLimit(SB_VERT)) << "held to the range";
    EXPECT_TRUE(view.notes.empty()) << "the program's own moves notify nothing";
}

TEST(CScrollView, TheDrawingFollowsTheScrollPosition)
{
    RecordingView view;
    view.ScrollToPosition(CPoint(0, -2000));
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    view.viewport()->render(&image);
    // The block's top edge is the window's top edge; it is 96 pixels square.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(95, 95), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(96, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(0, 96), qRgb(255, 255, 255));
}

TEST(CScrollView, EveryMoveOfTheUserIsNotifiedBeforeTheViewMoves)
{
    RecordingView view;
    QScrollBar* pBar = view.verticalScrollBar();
    pBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    pBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    pBar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(pBar->value(), 192);
    // Dragging the thumb.
    pBar->setSliderDown(true);
    pBar->setSliderPosition(500);
    pBar->setSliderDown(false);
    EXPECT_EQ(pBar->value(), 500);

    const std::vector<Notification> expected = {
        {SB_LINEDOWN, 0, 0},
        {SB_PAGEDOWN, 19, -198},       // 19 pixels are round(19 * 10000 / 960) = 198 units
        {SB_LINEUP, 211, -2198},
        {SB_THUMBTRACK, 500, -2000},
        {SB_THUMBPOSITION, 500, -5208},
        {SB_ENDSCROLL, 0, -5208},
    };
    EXPECT_EQ(view.notes, expected);
}

TEST(CScrollView, WheelNotchesAndTouchpadFractionsScrollByLines)
{
    RecordingView view;
    const int nLines = QApplication::wheelScrollLines();
    Wheel(view.viewport(), -120);
    EXPECT_EQ(view.GetScrollPos(SB_VERT), 19 * nLines);
    ASSERT_EQ(view.notes.size(), 1u);
    EXPECT_EQ(view.notes[0].nCode, SB_THUMBPOSITION);
    EXPECT_EQ(view.notes[0].nPos, UINT(19 * nLines));

    // A fifth of a notch a line per notch: the deltas add up to a line, then it moves.
    view.notes.clear();
    const int nStep = -120 / (5 * nLines);
    for (int i = 0; i < 4; ++i)
        Wheel(view.viewport(), nStep);
    EXPECT_TRUE(view.notes.empty());
    Wheel(view.verticalScrollBar(), nStep); // over the scroll bar the same
    EXPECT_EQ(view.notes.size(), 1u);
    EXPECT_EQ(view.GetScrollPos(SB_VERT), 19 * nLines + 19);
}

} // namespace
