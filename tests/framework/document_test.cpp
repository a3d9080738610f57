/*
 * Checks the link between documents and their views, and the panes of a status bar. The two
 * counting classes override the framework's hooks to record calls and arguments, so the document
 * tests act on the document and then read the counters. The link has two sides: AddView sets the
 * view's document, and RemoveView or the end of either object undoes it.
 */
#include "framework/document.h"
#include "framework/statusbar.h"
#include "framework/view.h"

#include <gtest/gtest.h>

namespace {
class CountingView : public CView {
public:
    void OnUpdate(CView* pSender, LPARAM lHint, CObject*) override
    {
        ++updates;
        lastSender = pSender;
        lastHint = lHint;
    }
    int updates = 0;
    CView* lastSender = nullptr;
    // Starts at a value the test never sends, so a hint that did not arrive is noticed.
    LPARAM lastHint = -1;
};

class CountingDocument : public CDocument {
public:
    void DeleteContents() override { ++deletes; }
    int deletes = 0;
};
} // namespace

TEST(CDocument, UpdateAllViewsSkipsTheSender)
{
    CountingDocument doc;
    CountingView a, b;
    doc.AddView(&a);
    doc.AddView(&b);
    doc.AddView(&a); // once only
    EXPECT_EQ(doc.GetViews().size(), 2u);
    EXPECT_EQ(a.GetDocument(), &doc);

    doc.UpdateAllViews(&a, 7);
    EXPECT_EQ(a.updates, 0);
    EXPECT_EQ(b.updates, 1);
    EXPECT_EQ(b.lastSender, &a);
    EXPECT_EQ(b.lastHint, 7);

    doc.RemoveView(&b);
    EXPECT_EQ(b.GetDocument(), nullptr);
    doc.UpdateAllViews(nullptr);
    EXPECT_EQ(a.updates, 1);
    EXPECT_EQ(b.updates, 1);
}

TEST(CDocument, ViewsAndDocumentsOutliveEachOtherSafely)
{
    // Outlives the document in the inner block, so its pointer must be cleared and not left
    // dangling; the second half reverses the lifetimes.
    CountingView view;
    {
        CountingDocument doc;
        doc.AddView(&view);
    }
    EXPECT_EQ(view.GetDocument(), nullptr);

    CountingDocument doc;
    {
        CountingView shortLived;
        doc.AddView(&shortLived);
    }
    EXPECT_TRUE(doc.GetViews().empty());
}

TEST(CDocument, NewDocumentEmptiesAndClearsTheModifiedFlag)
{
    CountingDocument doc;
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.deletes, 1);
    EXPECT_FALSE(doc.IsModified());

    doc.SetPathName(QStringLiteral("/tmp/some folder/Labels.qlb"));
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("Labels.qlb"));
}

TEST(CStatusBar, PanesByTheirIds)
{
    CStatusBar bar;
    bar.SetIndicators({ID_SEPARATOR, 100, 200}, {"", "Unit: Inches", "100%"});
    EXPECT_EQ(bar.CommandToIndex(200), 2);
    EXPECT_EQ(bar.CommandToIndex(300), -1);
    EXPECT_EQ(bar.GetPaneText(1), "Unit: Inches");
    EXPECT_TRUE(bar.SetPaneText(2, "12%"));
    EXPECT_EQ(bar.GetPaneText(2), "12%");
    // An index out of range is refused when setting and gives an empty text when reading.
    EXPECT_FALSE(bar.SetPaneText(-1, "x"));
    EXPECT_EQ(bar.GetPaneText(9), "");
}
