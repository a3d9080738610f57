// The tool bar: its sizes from the colour strip, its disabled pictures read back from the buttons' icons,
// and the cases where the colour image does not apply.
#include "share/entoolbar.h"
#include "share/enbitmapex.h"

#include "framework/mdiframewnd.h"
#include "imagingtest.h"
#include "resource.h"
#include "support/programresources.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

using namespace imagingtest;

namespace {

// The program's two tool bars and their colour images (src/res).
constexpr UINT MainBar = 128;
constexpr UINT MainBarImage = 162;
constexpr UINT PageBar = 130;
// A description of three separators (tests/data/toolbar).
constexpr UINT SeparatorsOnly = 9101;

class EnToolBarTest : public ::testing::Test {
protected:
    void SetUp() override { LoadProgramResources(); }

    StandardScheme m_scheme;
    CEnToolBar m_bar;
};

QImage NormalPicture(const CEnToolBar& bar, int nButton)
{
    return bar.GetButton(nButton)->icon().pixmap(QSize(16, 16), QIcon::Normal).toImage();
}

QImage DisabledPicture(const CEnToolBar& bar, int nButton)
{
    return bar.GetButton(nButton)->icon().pixmap(QSize(16, 16), QIcon::Disabled).toImage();
}

COLORREF At(const QImage& image, int x, int y)
{
    QRgb p = image.pixel(x, y);
    return RGB(BYTE(qRed(p)), BYTE(qGreen(p)), BYTE(qBlue(p)));
}

// Whether the picture appears pixel for pixel somewhere in the image.
bool Contains(const QImage& image, const QImage& picture)
{
    QImage haystack = image.convertToFormat(QImage::Format_RGB32);
    QImage needle = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y + needle.height() <= haystack.height(); y++)
        for (int x = 0; x + needle.width() <= haystack.width(); x++)
            if (haystack.copy(x, y, needle.width(), needle.height()) == needle)
                return true;
    return false;
}

// A strip whose every column has a colour of its own, none of them a standard button colour.
QImage ColumnStrip(int nWidth, int nHeight)
{
    QImage strip(nWidth, nHeight, QImage::Format_RGB32);
    for (int x = 0; x < nWidth; x++)
        for (int y = 0; y < nHeight; y++)
            strip.setPixel(x, y, qRgb(x % 256, 40, 200));
    return strip;
}

TEST_F(EnToolBarTest, MainBarGivesSixteenPicturesOfSixteenOnButtonsOfTwentyThree)
{
    ASSERT_TRUE(m_bar.LoadToolBar(MainBar, MainBarImage));
    EXPECT_EQ(m_bar.GetButtonCount(), 19);
    EXPECT_EQ(m_bar.GetButtonCount(TRUE), 16);
    EXPECT_EQ(m_bar.GetImageSize(), CSize(16, 16));
    EXPECT_EQ(m_bar.GetButtonSize(), CSize(23, 23));
    EXPECT_EQ(m_bar.iconSize(), QSize(16, 16));
    ASSERT_EQ(m_bar.GetImageList().size(), 16);
    ASSERT_EQ(m_bar.GetDisabledImageList().size(), 16);
    for (int i = 0; i < m_bar.GetButtonCount(); i++) {
        QAction* pButton = m_bar.GetButton(i);
        if (pButton->isSeparator())
            continue;
        EXPECT_EQ(m_bar.widgetForAction(pButton)->size(), QSize(23, 23)) << "button " << i;
        EXPECT_FALSE(pButton->icon().availableSizes(QIcon::Disabled).isEmpty()) << "button " << i;
    }
}

TEST_F(EnToolBarTest, StripWidthNotAMultipleOfTheButtonsUsesTheQuotient)
{
    ASSERT_TRUE(m_bar.LoadToolBar(PageBar, 0u));
    ASSERT_EQ(m_bar.GetButtonCount(TRUE), 4);
    // 70 / 4 = 17: pictures of 17 x 16 at x = 0, 17, 34, 51; the last two columns are left over.
    QImage strip = ColumnStrip(70, 16);
    CEnBitmapEx bitmap(White);
    ASSERT_TRUE(bitmap.Attach(strip));
    ASSERT_TRUE(m_bar.SetImage(&bitmap));
    EXPECT_EQ(bitmap.GetSafeHandle(), nullptr); // the bar took it over
    EXPECT_EQ(m_bar.GetImageSize(), CSize(17, 16));
    EXPECT_EQ(m_bar.GetButtonSize(), CSize(24, 23));
    ASSERT_EQ(m_bar.GetImageList().size(), 4);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(m_bar.GetImageList()[i], strip.copy(17 * i, 0, 17, 16)) << "picture " << i;
}

TEST_F(EnToolBarTest, DisabledPictureUnderTheStandardScheme)
{
    // Light grey is the button face, which the chain leaves alone. Black goes through gray 0, lighten
    // to lightness 0.2 = 51, contrast 128 + trunc((51 - 128) * 0.5) = 90 and the shadow tint 90 + 12 = 102.
    ASSERT_TRUE(m_bar.LoadToolBar(PageBar, 0u));
    QImage strip(64, 16, QImage::Format_RGB32);
    strip.fill(qRgb(192, 192, 192));
    strip.setPixel(3, 4, qRgb(0, 0, 0));
    strip.setPixel(16 + 9, 2, qRgb(0, 0, 0));
    CEnBitmapEx bitmap(White);
    ASSERT_TRUE(bitmap.Attach(strip));
    ASSERT_TRUE(m_bar.SetImage(&bitmap));

    struct Case {
        int nButton, x, y;
        COLORREF crNormal, crDisabled;
    };
    for (const Case& c : {Case{0, 3, 4, RGB(0, 0, 0), Grey(102)}, Case{0, 0, 0, Grey(192), Grey(192)},
                          Case{1, 9, 2, RGB(0, 0, 0), Grey(102)}, Case{1, 15, 15, Grey(192), Grey(192)}}) {
        EXPECT_EQ(At(NormalPicture(m_bar, c.nButton), c.x, c.y), c.crNormal) << c.nButton << " " << c.x;
        EXPECT_EQ(At(DisabledPicture(m_bar, c.nButton), c.x, c.y), c.crDisabled) << c.nButton << " " << c.x;
    }
}

TEST_F(EnToolBarTest, DisabledButtonShowsTheComputedPicture)
{
    ASSERT_TRUE(m_bar.LoadToolBar(MainBar, MainBarImage));
    m_bar.show();
    QAction* pNew = m_bar.GetButton(0);
    ASSERT_FALSE(m_bar.GetDisabledImageList().isEmpty());
    QImage disabled = m_bar.GetDisabledImageList()[0];
    ASSERT_NE(disabled, NormalPicture(m_bar, 0));
    QWidget* pButton = m_bar.widgetForAction(pNew);
    EXPECT_FALSE(Contains(pButton->grab().toImage(), disabled));
    pNew->setEnabled(false);
    EXPECT_TRUE(Contains(pButton->grab().toImage(), disabled));
}

// A main frame whose handlers say how three buttons of the main tool bar look: File New has a command
// handler, File Save an update handler that disables it while the frame says so, File Open no handler.
class UpdatingFrame : public CMDIFrameWnd {
public:
    UpdatingFrame()
    {
        AddCommand(ID_FILE_NEW, &UpdatingFrame::OnFileNew);
        AddCommand(ID_FILE_SAVE, &UpdatingFrame::OnFileNew);
        AddUpdateHandler(ID_FILE_SAVE, &UpdatingFrame::OnUpdateFileSave);
    }
    void OnFileNew() {}
    void OnUpdateFileSave(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bCanSave); }

    BOOL m_bCanSave = TRUE;
};

// The update pass of the bar runs the handlers on the route of the frame that holds it, button by button,
// without waiting for the frame's idle pass.
TEST_F(EnToolBarTest, RefreshButtonStatesRunsTheUpdateHandlersOfItsFrame)
{
    UpdatingFrame frame;
    ASSERT_TRUE(frame.LoadFrame(IDR_MAINFRAME));
    auto* pBar = new CEnToolBar(&frame);
    frame.addToolBar(pBar);
    ASSERT_TRUE(pBar->LoadToolBar(MainBar, MainBarImage));
    frame.show();
    auto button = [&](UINT nID) { return pBar->GetButton(pBar->CommandToIndex(nID)); };
    ASSERT_NE(button(ID_FILE_SAVE), nullptr);

    frame.m_bCanSave = FALSE;
    pBar->RefreshButtonStates();
    EXPECT_TRUE(button(ID_FILE_NEW)->isEnabled());
    EXPECT_FALSE(button(ID_FILE_SAVE)->isEnabled());
    EXPECT_FALSE(button(ID_FILE_OPEN)->isEnabled()) << "no handler on the route";
    QWidget* pSave = pBar->widgetForAction(button(ID_FILE_SAVE));
    EXPECT_TRUE(Contains(pSave->grab().toImage(), DisabledPicture(*pBar, pBar->CommandToIndex(ID_FILE_SAVE))));

    frame.m_bCanSave = TRUE;
    pBar->RefreshButtonStates();
    EXPECT_TRUE(button(ID_FILE_SAVE)->isEnabled());
    EXPECT_TRUE(pSave->isEnabled());
}

// A bar in no frame has no route: its buttons keep the states their actions have.
TEST_F(EnToolBarTest, RefreshButtonStatesOutsideAFrameChangesNothing)
{
    ASSERT_TRUE(m_bar.LoadToolBar(MainBar, MainBarImage));
    m_bar.GetButton(0)->setEnabled(false);
    m_bar.RefreshButtonStates();
    EXPECT_FALSE(m_bar.GetButton(0)->isEnabled());
    for (int i = 1; i < m_bar.GetButtonCount(); i++)
        EXPECT_TRUE(m_bar.GetButton(i)->isEnabled()) << i;
}

TEST_F(EnToolBarTest, BitmapIdZeroKeepsTheOwnPicturesWithoutDisabledList)
{
    ASSERT_TRUE(m_bar.LoadToolBar(MainBar, MainBarImage));
    ASSERT_FALSE(m_bar.GetDisabledImageList().isEmpty());
    // Another strip first, so that the own pictures have to come back.
    CEnBitmapEx bitmap(White);
    ASSERT_TRUE(bitmap.Attach(ColumnStrip(256, 16)));
    ASSERT_TRUE(m_bar.SetImage(&bitmap));

    ASSERT_TRUE(m_bar.LoadToolBar(MainBar, 0u));
    EXPECT_TRUE(m_bar.GetDisabledImageList().isEmpty());
    QImage own = QImage(QStringLiteral(":/BITMAP/128")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(m_bar.GetImageList().size(), 16);
    for (int i = 0; i < 16; i++)
        EXPECT_EQ(m_bar.GetImageList()[i], own.copy(16 * i, 0, 16, 16)) << "picture " << i;
    EXPECT_TRUE(m_bar.GetButton(0)->icon().availableSizes(QIcon::Disabled).isEmpty());
}

TEST_F(EnToolBarTest, SeparatorsOnlyRefuseTheImage)
{
    ASSERT_TRUE(m_bar.LoadToolBar(SeparatorsOnly, MainBarImage));
    EXPECT_EQ(m_bar.GetButtonCount(), 3);
    EXPECT_EQ(m_bar.GetButtonCount(TRUE), 0);
    EXPECT_EQ(m_bar.GetButtonSize(), CSize(9, 9));
    EXPECT_TRUE(m_bar.GetDisabledImageList().isEmpty());
    CEnBitmapEx bitmap(White);
    ASSERT_TRUE(bitmap.Attach(ColumnStrip(16, 16)));
    EXPECT_FALSE(m_bar.SetImage(&bitmap));
}

TEST_F(EnToolBarTest, StripNarrowerThanItsButtonsChangesNothing)
{
    ASSERT_TRUE(m_bar.LoadToolBar(PageBar, 163u));
    QList<QImage> before = m_bar.GetImageList();
    CEnBitmapEx bitmap(White);
    ASSERT_TRUE(bitmap.Attach(ColumnStrip(3, 16)));
    EXPECT_FALSE(m_bar.SetImage(&bitmap));
    EXPECT_EQ(m_bar.GetImageSize(), CSize(16, 16));
    EXPECT_EQ(m_bar.GetImageList(), before);
    EXPECT_EQ(m_bar.GetDisabledImageList().size(), 4);
}

TEST_F(EnToolBarTest, MissingDescriptionFailsAndMissingImageKeepsTheOwnPictures)
{
    EXPECT_FALSE(m_bar.LoadToolBar(9999u, MainBarImage));
    EXPECT_FALSE(m_bar.LoadToolBar("9999", nullptr));
    EXPECT_EQ(m_bar.GetButtonCount(), 0);

    ASSERT_TRUE(m_bar.LoadToolBar(PageBar, 9999u));
    EXPECT_EQ(m_bar.GetButtonCount(), 4);
    EXPECT_EQ(m_bar.GetImageList().size(), 4);
    EXPECT_TRUE(m_bar.GetDisabledImageList().isEmpty());
}

TEST_F(EnToolBarTest, ImageFromAFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage strip = ColumnStrip(64, 16);
    std::string path = dir.filePath(QStringLiteral("pages.bmp")).toStdString();
    ASSERT_TRUE(strip.save(QString::fromStdString(path), "BMP"));

    ASSERT_TRUE(m_bar.LoadToolBar(PageBar, path.c_str()));
    ASSERT_EQ(m_bar.GetImageList().size(), 4);
    EXPECT_EQ(m_bar.GetImageList()[2], strip.copy(32, 0, 16, 16));
    EXPECT_EQ(m_bar.GetDisabledImageList().size(), 4);

    std::string missing = dir.filePath(QStringLiteral("none.bmp")).toStdString();
    ASSERT_TRUE(m_bar.LoadToolBar(PageBar, missing.c_str()));
    EXPECT_TRUE(m_bar.GetDisabledImageList().isEmpty());
    EXPECT_NE(m_bar.GetImageList()[2], strip.copy(32, 0, 16, 16));
}

} // namespace
