// Invalidating a view: each invalidation that comes after a paint is painted, however many came before it.
#include "framework/view.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Counts how often it is drawn, so that a test can tell a painted invalidation from a lost one.
class CountingView : public CView {
public:
    CountingView()
    {
        resize(200, 100);
        show();
        // The paint caused by show() is handled here, before the count is cleared, so a test
        // starts with nothing waiting.
        QApplication::processEvents();
        nDraws = 0;
    }
    void OnDraw(CDC*) override { ++nDraws; }
    // Clears the count first, so the result covers just the paints handled by this one run of the
    // event loop.
    int Painted()
    {
        nDraws = 0;
        QApplication::processEvents();
        return nDraws;
    }
    int nDraws = 0;
};

} // namespace

TEST(CView, EveryInvalidationAfterAPaintIsPainted)
{
    CountingView view;
    for (int i = 0; i < 1000; ++i)
        view.Invalidate(TRUE);
    EXPECT_EQ(view.Painted(), 1) << "a thousand updates of a document, one paint";

    struct Step { const char* what; void (*invalidate)(CView&); };
    const Step steps[] = {
        {"the whole area again", [](CView& v) { v.Invalidate(TRUE); }},
        {"without erasing", [](CView& v) { v.Invalidate(FALSE); }},
        {"a part of it", [](CView& v) { CRect r(10, 10, 50, 50); v.InvalidateRect(&r, TRUE); }},
        {"whole after a part", [](CView& v) {
             CRect r(10, 10, 50, 50);
             v.InvalidateRect(&r, FALSE);
             v.Invalidate(TRUE);
         }},
        {"after a resize", [](CView& v) {
             v.resize(240, 120);
             // Handles the paint that the resize itself causes, so that the Invalidate after it is
             // again one that follows a paint.
             QApplication::processEvents();
             v.Invalidate(TRUE);
         }},
    };
    for (const Step& step : steps) {
        step.invalidate(view);
        EXPECT_GE(view.Painted(), 1) << step.what;
        EXPECT_EQ(view.Painted(), 0) << step.what << ": nothing left to paint";
    }
}
