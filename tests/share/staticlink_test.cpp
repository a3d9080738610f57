// The hyperlink label, with the desktop's handler replaced by one that records the targets.
#include "share/staticlink.h"

#include "platform/shell.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb Purple = qRgb(128, 0, 128);

// Each test gets a fresh label and an empty list of targets. The shell handler is process-wide
// state, so SetUp keeps the previous one and TearDown puts it back.
class StaticLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lambda holds a pointer to this fixture, so it must not stay installed after the
        // test. It reads m_bOpens at each call, which lets a test switch from success to failure
        // between clicks.
        m_previous = SetShellOpenHandler([this](const std::string& strTarget) {
            m_targets.push_back(strTarget);
            return m_bOpens;
        });
        // Pixels counts exact colour matches only. Thick strokes leave fully covered pixels inside
        // each letter, whereas smoothed edges blend with the background and match nothing.
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(24);
        font.setBold(true);
        m_link.setFont(font);
        m_link.setText(QStringLiteral("https://www.example.com/tavolin"));
        m_link.resize(500, 40);
    }
    void TearDown() override { SetShellOpenHandler(std::move(m_previous)); }

    static void Click(QWidget& widget)
    {
        QPointF pos(10, 10);
        QMouseEvent press(QEvent::MouseButtonPress, pos, widget.mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, pos, widget.mapToGlobal(pos), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        // Sent straight to the widget and handled before the call returns, so the window needn't
        // be shown and no event loop has to run.
        QApplication::sendEvent(&widget, &press);
        QApplication::sendEvent(&widget, &release);
    }

    // How many pixels of the label's picture have exactly that colour.
    static int Pixels(QWidget& widget, QRgb colour)
    {
        // grab() renders the label even while it is hidden. The RGB32 format makes pixel() return
        // an opaque value that compares directly with qRgb().
        QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
        int nCount = 0;
        for (int y = 0; y < image.height(); y++)
            for (int x = 0; x < image.width(); x++)
                if (image.pixel(x, y) == colour)
                    nCount++;
        return nCount;
    }

    ShellOpenHandler m_previous;
    std::vector<std::string> m_targets;
    BOOL m_bOpens = TRUE;
    // Declared before m_link so that it is destroyed after it. In the other order the dialog would
    // delete its child label, which is a member and not a heap object.
    QWidget m_dialog;
    CStaticLink m_link{&m_dialog};
};

TEST_F(StaticLinkTest, WithoutALinkOpensItsOwnTextAndShowsNoToolTip)
{
    Click(m_link);
    EXPECT_EQ(m_targets, std::vector<std::string>{"https://www.example.com/tavolin"});
    EXPECT_TRUE(m_link.toolTip().isEmpty());
}

TEST_F(StaticLinkTest, TheLinkIsTheToolTipAndTheTarget)
{
    // The narrow text holds the single byte E9. The tool tip must show it as the character U+00E9,
    // while the handler must get the same byte back.
    m_link.SetLink("https://www.example.org/caf\xE9");
    EXPECT_EQ(m_link.toolTip(), QStringLiteral("https://www.example.org/caf\u00E9"));
    Click(m_link);
    EXPECT_EQ(m_targets, std::vector<std::string>{"https://www.example.org/caf\xE9"});
}

TEST_F(StaticLinkTest, DrawnInTheLinkColourThenTheVisitedOne)
{
    EXPECT_GT(Pixels(m_link, Blue), 0);
    EXPECT_EQ(Pixels(m_link, Purple), 0);
    Click(m_link);
    EXPECT_EQ(Pixels(m_link, Blue), 0);
    EXPECT_GT(Pixels(m_link, Purple), 0);

    // A second click opens the target again; even when that fails, the link stays visited.
    Click(m_link);
    m_bOpens = FALSE;
    Click(m_link);
    // Three clicks give three targets, the failed one included, because the handler records before
    // it answers.
    EXPECT_EQ(m_targets.size(), 3u);
    EXPECT_EQ(Pixels(m_link, Blue), 0);
    EXPECT_GT(Pixels(m_link, Purple), 0);
}

// Through the window system, as a user's mouse arrives: a double click is a click and a double-click
// press, and opens the link once; a later click opens it again.
TEST_F(StaticLinkTest, ADoubleClickOpensTheLinkOnce)
{
    m_link.SetLink("https://www.example.com/twice");
    m_dialog.resize(520, 60);
    m_dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
    QWindow* window = m_dialog.windowHandle();
    // The events go to the dialog's window, so the point inside the label is converted to the
    // dialog's coordinates.
    const QPoint pos = m_link.mapTo(&m_dialog, QPoint(10, 10));
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, pos);
    EXPECT_EQ(m_targets, std::vector<std::string>{"https://www.example.com/twice"});
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, pos);
    EXPECT_EQ(m_targets.size(), 2u);
}

TEST_F(StaticLinkTest, AFailedOpenLeavesItUnvisited)
{
    m_bOpens = FALSE;
    m_link.SetLink("nowhere:at-all");
    Click(m_link);
    EXPECT_EQ(m_targets, std::vector<std::string>{"nowhere:at-all"});
    EXPECT_GT(Pixels(m_link, Blue), 0);
    EXPECT_EQ(Pixels(m_link, Purple), 0);
}

TEST_F(StaticLinkTest, TheLinkCursorOnlyWhenGiven)
{
    // The attribute tells a cursor of the label's own from an inherited one; cursor() would answer
    // with a shape in both cases.
    EXPECT_FALSE(m_link.testAttribute(Qt::WA_SetCursor));
    m_link.SetLinkCursor(QCursor(Qt::PointingHandCursor));
    EXPECT_EQ(m_link.cursor().shape(), Qt::PointingHandCursor);
    m_link.SetLinkCursor(std::nullopt);
    EXPECT_FALSE(m_link.testAttribute(Qt::WA_SetCursor));
}

TEST_F(StaticLinkTest, APictureOpensItsLinkButIsDrawnNormally)
{
    QPixmap picture(32, 32);
    picture.fill(QColor(10, 200, 30));
    m_link.setPixmap(picture);
    m_link.SetLink("https://www.example.com/");
    // A plain QLabel with the same picture serves as the reference. It needs the same size too,
    // since images of different sizes never compare equal.
    QLabel plain(&m_dialog);
    plain.setPixmap(picture);
    plain.resize(m_link.size());
    EXPECT_EQ(m_link.grab().toImage(), plain.grab().toImage());
    Click(m_link);
    EXPECT_EQ(m_targets, std::vector<std::string>{"https://www.example.com/"});
}

} // namespace
