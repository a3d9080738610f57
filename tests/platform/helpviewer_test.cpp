// The help window on the Help.chm that the build compiles beside the test programs: its contents and index
// name every page and lead to topics the file holds, links and contents entries are followed with the
// mouse, the tabs' mnemonics hand the keys to their lists, pictures come out of the file, and a help file
// that is missing or damaged is named in a message.
#include "platform/helpviewer.h"

#include "support/messagerecorder.h"
#include "support/tempinidir.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

QString BuiltHelpFile() { return QCoreApplication::applicationDirPath() + QStringLiteral("/Help.chm"); }

// The viewport position of the first occurrence of the text in the topic shown.
QPoint PositionOf(QTextBrowser* pBrowser, const QString& strText)
{
    QTextCursor cursor = pBrowser->document()->find(strText);
    if (cursor.isNull())
        return QPoint(-1, -1);
    cursor.setPosition(cursor.selectionStart() + 1);
    return pBrowser->cursorRect(cursor).center();
}

class HelpViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(viewer.Open(BuiltHelpFile())) << BuiltHelpFile().toStdString();
        viewer.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    }
    CHelpViewer viewer;
};

TEST_F(HelpViewerTest, ContentsAndIndexListEveryPageAndEachEntryLeadsToATopicOfTheFile)
{
    EXPECT_EQ(viewer.windowTitle().toStdString(), "Pelmora Help");
    EXPECT_EQ(viewer.GetCurrentTopic().toStdString(), "index.htm");
    EXPECT_TRUE(viewer.GetBrowser()->toPlainText().contains(QStringLiteral("Getting started")));

    std::set<std::string> listed;
    for (QTreeWidget* pTree : {viewer.GetContents(), viewer.GetIndex()})
        for (QTreeWidgetItemIterator it(pTree); *it; ++it) {
            const QString strLocal = (*it)->data(0, Qt::UserRole).toString();
            if (strLocal.isEmpty())
                continue;
            EXPECT_TRUE(viewer.GetFile().Contains(strLocal)) << strLocal.toStdString();
            listed.insert(strLocal.toStdString());
        }
    // One page for each menu, bar and dialog, every page of the file reachable from the lists.
    for (const char* pszPage : {"menu_file.htm", "menu_tools.htm", "menu_view.htm", "menu_window.htm", "menu_help.htm",
                                "bar_toolbar.htm", "bar_page.htm", "bar_status.htm", "bar_paper.htm",
                                "bar_barcode.htm", "bar_field1.htm", "bar_field2.htm", "bar_font.htm", "toolbox.htm",
                                "dlg_options.htm", "dlg_customzoom.htm", "dlg_papersetup.htm", "dlg_getdb.htm",
                                "dlg_about.htm"})
        EXPECT_EQ(listed.count(pszPage), 1u) << pszPage;
    for (const QString& strFile : viewer.GetFile().Files()) {
        if (strFile.endsWith(QLatin1String(".htm"))) {
            EXPECT_EQ(listed.count(strFile.mid(1).toStdString()), 1u) << strFile.toStdString();
        }
    }

    // The contents nest: the menus under their heading.
    const QList<QTreeWidgetItem*> menus = viewer.GetContents()->findItems(QStringLiteral("Menus"), Qt::MatchExactly);
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus.front()->childCount(), 5);
}

TEST_F(HelpViewerTest, ALinkAndAContentsEntryAreFollowedWithTheMouse)
{
    QTextBrowser* pBrowser = viewer.GetBrowser();
    const QPoint link = PositionOf(pBrowser, QStringLiteral("File > New"));
    ASSERT_NE(link, QPoint(-1, -1));
    QTest::mouseClick(pBrowser->viewport(), Qt::LeftButton, {}, link);
    EXPECT_EQ(viewer.GetCurrentTopic().toStdString(), "menu_file.htm");
    EXPECT_TRUE(pBrowser->toPlainText().contains(QStringLiteral("Save All")));
    // The contents follow the topic.
    ASSERT_NE(viewer.GetContents()->currentItem(), nullptr);
    EXPECT_EQ(viewer.GetContents()->currentItem()->text(0).toStdString(), "File menu");

    // Back returns to the first topic.
    QTest::keyClick(&viewer, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(viewer.GetCurrentTopic().toStdString(), "index.htm");

    QTreeWidget* pContents = viewer.GetContents();
    const QList<QTreeWidgetItem*> items = pContents->findItems(QStringLiteral("Main tool bar"),
                                                               Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(items.size(), 1);
    pContents->scrollToItem(items.front());
    QTest::mouseClick(pContents->viewport(), Qt::LeftButton, {}, pContents->visualItemRect(items.front()).center());
    EXPECT_EQ(viewer.GetCurrentTopic().toStdString(), "bar_toolbar.htm");
    // Its picture is the tool bar's strip of sixteen 16-pixel pictures, read from the help file.
    const QVariant picture = pBrowser->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("images/toolbar.png")));
    const QImage image = picture.value<QImage>();
    EXPECT_EQ(image.size(), QSize(256, 16));
}

// A keyboard user picks the list with its tab's mnemonic and types into it: the list takes the keys.
TEST_F(HelpViewerTest, TheMnemonicOfATabPutsTheKeysIntoItsList)
{
    QApplication::setActiveWindow(&viewer);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    struct Pick {
        Qt::Key key;
        QTreeWidget* pList;
        const char* pszTyped;
        const char* pszTopic;
        bool bDown; // "Dialogs" is a heading: its first page, Options, lies below it
    };
    // The last pick names the tab already shown.
    for (const Pick& pick : {Pick{Qt::Key_I, viewer.GetIndex(), "tool b", "toolbox.htm", false},
                             Pick{Qt::Key_C, viewer.GetContents(), "Dialogs", "dlg_options.htm", true},
                             Pick{Qt::Key_C, viewer.GetContents(), "About", "dlg_about.htm", false}}) {
        // A list searches for what was typed since its last pause.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        viewer.GetBrowser()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), pick.key, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), pick.pList) << pick.pszTopic;
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(pick.pszTyped));
        if (pick.bDown)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(viewer.GetCurrentTopic().toStdString(), pick.pszTopic);
    }
}

TEST(HtmlHelp, AMissingOrDamagedFileIsNamedInAMessage)
{
    TempIniDirectory folder;
    const QString strMissing = folder.Path() + QStringLiteral("/Help.chm");
    const QString strDamaged = folder.Path() + QStringLiteral("/damaged/Help.chm");
    QDir().mkpath(folder.Path() + QStringLiteral("/damaged"));
    WriteFileBytes(strDamaged, std::string(4096, 'x'));
    for (const QString& strPath : {strMissing, strDamaged}) {
        MessageRecorder messages;
        EXPECT_EQ(HtmlHelp(nullptr, strPath, HH_DISPLAY_TOPIC), nullptr);
        ASSERT_EQ(messages.Boxes().size(), 1u);
        EXPECT_EQ(messages.Boxes()[0].strText, "Cannot open the help file \"" + strPath.toStdString() + "\".");
    }
}

TEST(HtmlHelp, OneWindowPerFileBroughtBackWhenOpenedAgain)
{
    CHelpViewer* pFirst = HtmlHelp(nullptr, BuiltHelpFile(), HH_DISPLAY_TOPIC);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_TRUE(pFirst->isVisible());
    EXPECT_EQ(HtmlHelp(nullptr, BuiltHelpFile(), HH_DISPLAY_TOPIC, "menu_view.htm"), pFirst);
    EXPECT_EQ(pFirst->GetCurrentTopic().toStdString(), "menu_view.htm");
    delete pFirst;
}

} // namespace
