// The program's start-up as InitInstance runs it, with the print system's answer given by the test: the
// message of a machine without printers, the template, frame, new document, recent files and guard of a
// normal start with the states of the menus and the status bar through New, Open and closing the last
// window; later starts bringing the windows forward; Save All with an unsaved document whose name is
// cancelled; the file dialogs of Save As and Open; the steps that follow the Options dialog; and numbers
// written the same under a decimal-comma locale.
#include "childfrm.h"
#include "dialog/aboutdlg.h"
#include "dialog/options.h"
#include "framework/doctemplate.h"
#include "framework/recentfilelist.h"
#include "mainfrm.h"
#include "platform/codepage.h"
#include "platform/printers.h"
#include "platform/shell.h"
#include "platform/singleinstance.h"
#include "resource.h"
#include "share/staticlink.h"
#include "tavolin.h"
#include "tavolindoc.h"
#include "tavolinview.h"

#include "support/programresources.h"
#include "support/tempinidir.h"
#include "support/whenmodal.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Fixture that builds the application but leaves starting it to the test, which calls Start,
// InitInstance or AfxWinMain when its conditions are set. The print system and the message boxes
// are replaced by lambdas working on the members below: a test sets printers, bEnumerates and
// answer beforehand and reads boxes afterwards.
class StartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadProgramResources();
        // The members are read at the moment of the call, so a test may still change them after
        // SetUp, and a second InitInstance in the same test can be given another answer.
        m_previousPrinters = SetPrinterEnumerator([this](std::vector<QString>& found) {
            found = printers;
            return bEnumerates;
        });
        // Records the call and answers at once, so that no real box opens and waits for a click
        // that nobody makes.
        m_previousBoxes = SetMessageBoxHandler([this](const MessageBoxCall& call) {
            boxes.push_back(call);
            return answer;
        });
        app = std::make_unique<CTavolinApp>();
        // Must be set before InitInstance. The guard then lies in a folder of this test alone,
        // where the tests make further CSingleInstance objects with the same name and folder to
        // play the other start.
        app->m_strMutexDirectory = guardFolder.path();
    }
    void TearDown() override
    {
        // The order matters: the window goes first, then the deletions it left pending, and both
        // while the application still exists. The handlers are put back last, as their lambdas
        // hold this fixture. A test that made no window has a null pointer here, and deleting null
        // does nothing.
        delete app->m_pMainWnd.data();
        Settle();
        app.reset();
        SetMessageBoxHandler(std::move(m_previousBoxes));
        SetPrinterEnumerator(std::move(m_previousPrinters));
    }

    // A normal start on a machine with a printer.
    CMainFrame* Start()
    {
        // An EXPECT, so a failed start still returns whatever CMainFrame::Get gives; callers test
        // the pointer for null before they go on.
        EXPECT_TRUE(app->InitInstance());
        Settle();
        return CMainFrame::Get();
    }
    static void Settle()
    {
        QCoreApplication::processEvents();
        // processEvents leaves objects released with deleteLater alone when no event loop is
        // running, so their deletion has to be sent explicitly. Without it, closed windows and
        // dialogs could still be there when a test counts or looks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Needs a main window. The result is null when there is no active document or it is of another
    // type.
    CTavolinDoc* ActiveDocument() const { return dynamic_cast<CTavolinDoc*>(CMainFrame::Get()->GetActiveDocument()); }
    QString PathOf(const char* pszName) const { return files.path() + u'/' + QLatin1String(pszName); }
    Texts MenuTitles() const
    {
        Texts titles;
        for (QAction* pAction : CMainFrame::Get()->menuBar()->actions())
            titles.push_back(pAction->text().toStdString());
        return titles;
    }
    // The texts come in the order label stock, unit, angle, zoom, page; the expected lists in the
    // tests rely on that order.
    Texts Panes() const
    {
        Texts panes;
        for (UINT nID : {ID_INDICATOR_LABEL, ID_INDICATOR_UNIT, ID_INDICATOR_ANGLE, ID_INDICATOR_ZOOM, ID_INDICATOR_PAGE})
            panes.push_back(CMainFrame::Get()->GetPaneText(nID));
        return panes;
    }
    BOOL IsEnabled(UINT nID) const
    {
        // An idle pass brings the command states up to date; without it the action could still
        // show the state from before the last document was opened or closed.
        app->OnIdle(0);
        return CMainFrame::Get()->GetCommandAction(nID)->isEnabled();
    }
    // Runs the command directly. When it opens a modal dialog the call returns only after the
    // dialog has closed, so the dialog's handler has to be armed with WhenModal first.
    static void Trigger(UINT nID) { CMainFrame::Get()->GetCommandAction(nID)->trigger(); }

    TempIniDirectory ini; // before the application, which reads its options when it is built
    QTemporaryDir guardFolder;
    QTemporaryDir files;
    std::unique_ptr<CTavolinApp> app;
    std::vector<QString> printers = {QStringLiteral("Office")};
    // FALSE stands for a print system that gives no answer, which the program treats differently
    // from an answer with no printers: the first ends the start silently, the second with a
    // message.
    BOOL bEnumerates = TRUE;
    std::vector<MessageBoxCall> boxes;
    int answer = IDOK;

private:
    PrinterEnumerator m_previousPrinters;
    MessageBoxHandler m_previousBoxes;
};

TEST_F(StartUp, WithoutAPrinterTheMessageShowsAndTheProgramEndsBeforeAnyWindow)
{
    printers.clear();
    EXPECT_EQ(AfxWinMain(), 1) << "a start that could not run is a failure";
    ASSERT_EQ(boxes.size(), 1u);
    // No window exists yet at this point of the start, so the message has no owner.
    EXPECT_EQ(boxes[0].pOwner, nullptr);
    EXPECT_EQ(boxes[0].strCaption, "Pelmora");
    EXPECT_EQ(boxes[0].strText, "There is no printer in this computer,\r\nyou can add a printer by clicking 'Control "
                                "panel->Printers and Faxes->Add a printer'");
    EXPECT_EQ(boxes[0].nType, MB_OK | MB_ICONINFORMATION);
    EXPECT_TRUE(app->m_pMainWnd.isNull());
    EXPECT_TRUE(app->GetDocTemplates().empty());

    // A print system that cannot be asked ends the program without a word.
    printers = {QStringLiteral("Office")};
    // The printer is back in the list, so only the failed enumeration can stop this start. The
    // count of boxes stays at the one from the first half.
    bEnumerates = FALSE;
    EXPECT_FALSE(app->InitInstance());
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(app->m_pMainWnd.isNull());
}

TEST_F(StartUp, TheProgramComesUpWithItsTemplateFrameANewDocumentAndItsGuard)
{
    CMainFrame* pFrame = Start();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(app->m_pszAppName, "Pelmora");
    EXPECT_TRUE(pFrame->isVisible());
    EXPECT_TRUE(pFrame->acceptDrops());
    ASSERT_EQ(app->GetDocTemplates().size(), 1u);
    const CDocTemplate& docTemplate = *app->GetDocTemplates().front();
    // The position in the list is the DocStringIndex, so the order is part of the check. Entry 4,
    // the extension, is what Save As puts on a typed name without one.
    const Texts expected = {"Pelmora", "", "Pelmora", "Pelmora Files (*.dbc)", ".qlb", "PelmoraBar.Document",
                            "PelmoraBar.Document"};
    for (size_t i = 0; i < expected.size(); ++i) {
        std::string strField;
        EXPECT_TRUE(docTemplate.GetDocString(strField, CDocTemplate::DocStringIndex(i)));
        EXPECT_EQ(strField, expected[i]) << i;
    }
    ASSERT_NE(app->m_pRecentFileList, nullptr);
    EXPECT_EQ(app->m_pRecentFileList->GetSize(), 8);
    ASSERT_FALSE(app->m_hMutex.isNull());
    // An object alone would not keep a later start out; it has to hold the guard as well.
    EXPECT_TRUE(app->m_hMutex->IsHeld());

    // The new document of the start, in its window, its design in the status bar.
    ASSERT_EQ(app->GetOpenDocumentCount(), 1);
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_EQ(ActiveDocument()->GetTitle(), QStringLiteral("Untitled"));
    EXPECT_EQ(pFrame->windowTitle(), QStringLiteral("Pelmora - [Untitled]"));
    EXPECT_EQ(MenuTitles(), (Texts{"&File", "&Tools", "&View", "&Window", "&Help"}));
    EXPECT_EQ(Panes(), (Texts{"Aone-Aone 28171", "Unit: cm", "0 Degree", "100%", "Page: 1/1"}));
    EXPECT_TRUE(IsEnabled(ID_FILE_SAVE_ALL));

    // Closing the last window leaves the menu without a document; Save All has nothing to save.
    QTest::keyClick(pFrame->MDIGetActive(), Qt::Key_F4, Qt::ControlModifier);
    // Lets any deletion posted by the close take place before the documents are counted.
    Settle();
    EXPECT_EQ(app->GetOpenDocumentCount(), 0);
    EXPECT_EQ(MenuTitles(), (Texts{"&File", "&View", "&Help"}));
    EXPECT_FALSE(IsEnabled(ID_FILE_SAVE_ALL));

    // Open: the file's label stock as the catalogue holds it (stock 1, 3 across and 10 down), four labels.
    CTavolinDoc written;
    // A document made directly, not through the template, so it does not count among the
    // application's open ones. Four labels on a sheet of 3 x 10 = 30 places fit on one page, hence
    // "Page: 1/1" below.
    written.m_LabelSettings.nPaperID = 1;
    written.m_LabelSettings.nQuanlity = 4;
    ASSERT_TRUE(written.OnSaveDocument(PathOf("letter.qlb")));
    ASSERT_NE(app->OpenDocumentFile(PathOf("letter.qlb")), nullptr);
    Settle();
    EXPECT_EQ(MenuTitles(), (Texts{"&File", "&Tools", "&View", "&Window", "&Help"}));
    EXPECT_EQ(Panes(), (Texts{"Letter-30 per sheet 1 x 2-5/8 in", "Unit: cm", "0 Degree", "100%", "Page: 1/1"}));
    EXPECT_EQ(pFrame->windowTitle(), QStringLiteral("Pelmora - [letter.qlb]"));
    // Entry 0 is the file used last.
    EXPECT_EQ((*app->m_pRecentFileList)[0], PathOf("letter.qlb"));
    EXPECT_TRUE(IsEnabled(ID_FILE_SAVE_ALL));
}

TEST_F(StartUp, ALaterStartBringsTheProgramsWindowsForward)
{
    CMainFrame* pFrame = Start();
    ASSERT_NE(pFrame, nullptr);
    // Maximized first and then minimized: Qt keeps the maximized state under the minimized one, so
    // the test can tell a true restore from a plain return to normal size.
    pFrame->showMaximized();
    pFrame->showMinimized();
    Settle();
    ASSERT_TRUE(pFrame->isMinimized());

    // Same name and folder as the running application's guard, so Create finds it taken and the
    // running start is asked to come forward. The request arrives through the event loop, which is
    // why the checks wait up to five seconds instead of looking at once.
    CSingleInstance later(FromAnsi(kSingleInstanceName), guardFolder.path());
    EXPECT_EQ(later.Create(), CSingleInstance::alreadyExists);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pFrame->isMinimized(); }, 5000));
    EXPECT_TRUE(pFrame->isMaximized()) << "restored to the state it had";

    // A window in front of it goes behind it at the next start.
    QWidget other;
    other.setWindowTitle(QStringLiteral("Another program"));
    other.show();
    other.activateWindow();
    // The other window must really be the active one first; otherwise the check below could pass
    // without the frame having moved.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // A new object, as each start makes its own.
    CSingleInstance next(FromAnsi(kSingleInstanceName), guardFolder.path());
    EXPECT_EQ(next.Create(), CSingleInstance::alreadyExists);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == pFrame; }, 5000));
    EXPECT_EQ(app->GetOpenDocumentCount(), 1) << "the later start's command line is not handed over";
}

TEST_F(StartUp, ALaterStartHandsOverWithExitZeroAndLeavesTheRecentFilesAlone)
{
    // The recent files of the running start, as its settings hold them.
    app->m_pszAppName = kAppTitle;
    // Name, key and list are set by hand because InitInstance has not run yet. They have to be in
    // place before a path is added, so that the entry goes into the settings under the program's
    // own key.
    app->SetRegistryKey(kRegistryKey);
    app->LoadStdProfileSettings(8);
    app->AddToRecentFileList(PathOf("running.qlb"));
    // Reads the stored entries File1 to File8 instead of the list in memory, which is null after
    // the later start.
    auto recentFiles = [this] {
        QStringList entries;
        for (int i = 1; i <= 8; ++i)
            entries << app->GetProfileString("Recent File List", "File" + std::to_string(i));
        return entries;
    };
    const QStringList recent = recentFiles();
    // Makes sure there is an entry to lose; two empty lists would compare equal below and prove
    // nothing.
    ASSERT_EQ(recent.front(), PathOf("running.qlb"));

    // Declared before the guard object whose callback refers to it, so that it outlives that
    // object.
    bool bAsked = false;
    // Here the roles are reversed: this object plays the start that is already running and takes
    // the guard, and the fixture's application becomes the later one.
    CSingleInstance running(FromAnsi(kSingleInstanceName), guardFolder.path());
    ASSERT_EQ(running.Create(), CSingleInstance::created);
    running.m_onActivate = [&] { bAsked = true; };

    EXPECT_EQ(AfxWinMain(), 0);
    // The request is delivered by the event loop, so it may come only after AfxWinMain has
    // returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bAsked; }, 5000)) << "the running start was not asked to come forward";
    // The later start made its own document and recorded nothing.
    EXPECT_EQ(app->m_pRecentFileList, nullptr);
    EXPECT_EQ(recentFiles(), recent);
    EXPECT_TRUE(boxes.empty());
}

// The match is case-sensitive and may stand anywhere in the caption, but has to be complete within
// the first 99 characters. The title has 7, so with 92 characters before it the last one is number
// 99 and it counts; with 93 it would be number 100 and it does not.
TEST(EnumWindowsActivate, AWindowIsTreatedWhenTheTitleStandsInTheFirst99CharactersOfItsCaption)
{
    struct Case {
        QString caption;
        bool bTreated;
    };
    const Case cases[] = {
        {QStringLiteral("Pelmora - [Untitled]"), true},
        {QStringLiteral("My Pelmora labels"), true},
        {QStringLiteral("pelmora"), false},
        {QString(92, u'x') + QStringLiteral("Pelmora"), true},  // ends at character 99
        {QString(93, u'x') + QStringLiteral("Pelmora"), false}, // runs past it
        {QString(), false},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.setWindowTitle(c.caption);
        window.showMinimized();
        // TRUE for every window, treated or not: by the convention of window enumeration it means
        // go on, so a match does not end the walk.
        EXPECT_TRUE(EnumWindowsActivateProc(&window, 0));
        // Each window starts minimized, so being treated shows as no longer being minimized.
        EXPECT_EQ(!window.isMinimized(), c.bTreated) << c.caption.toStdString();
    }
}

TEST_F(StartUp, SaveAllSavesEveryDocumentAndACancelledNameStopsNoOther)
{
    ASSERT_NE(Start(), nullptr);
    CTavolinDoc* pFirst = ActiveDocument();
    ASSERT_TRUE(pFirst->DoSave(PathOf("first.qlb")));
    pFirst->m_LabelSettings.strUserField1 = "first, changed";
    pFirst->SetModifiedFlag();
    app->OnFileNew();
    // The document without a file is made between the two saved ones. Whichever way the list is
    // walked, stopping at its cancelled dialog would leave one of the others unwritten.
    CTavolinDoc* pUnsaved = ActiveDocument();
    pUnsaved->SetModifiedFlag();
    app->OnFileNew();
    CTavolinDoc* pThird = ActiveDocument();
    ASSERT_TRUE(pThird->DoSave(PathOf("third.qlb")));
    // Not marked modified: Save All writes it all the same.
    pThird->m_LabelSettings.strUserField1 = "third, changed";

    QString strAsked;
    // Armed before the command, since the dialog blocks until it is closed from inside this
    // callback.
    WhenModal<QFileDialog>([&](QFileDialog* pDialog) {
        strAsked = pDialog->windowTitle();
        QTest::keyClick(pDialog, Qt::Key_Escape);
    });
    Trigger(ID_FILE_SAVE_ALL);
    Settle();

    EXPECT_EQ(strAsked, QStringLiteral("Save As"));
    EXPECT_NE(ReadFileBytes(PathOf("first.qlb")).find("first, changed"), std::string::npos);
    EXPECT_NE(ReadFileBytes(PathOf("third.qlb")).find("third, changed"), std::string::npos);
    EXPECT_FALSE(pFirst->IsModified());
    EXPECT_TRUE(pUnsaved->IsModified());
    EXPECT_TRUE(pUnsaved->GetPathName().isEmpty());
    // Two files only: the cancelled document left nothing behind, under any name.
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(StartUp, AReadOnlyDocumentFileIsNeverReplaced)
{
    CMainFrame* pFrame = Start();
    ASSERT_NE(pFrame, nullptr);
    CTavolinDoc* pDoc = ActiveDocument();
    const QString strPath = PathOf("kept.qlb");
    ASSERT_TRUE(pDoc->DoSave(strPath));
    // The bytes before the change, against which each attempt below is compared.
    const std::string strKept = ReadFileBytes(strPath);
    ASSERT_TRUE(QFile::setPermissions(strPath, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    pDoc->m_LabelSettings.strUserField1 = "changed, not to be written";
    pDoc->SetModifiedFlag();

    // Save (Ctrl+S) and Save All ask for another name; cancelled, the file stays as it was.
    const std::vector<std::function<void()>> saves = {
        [pFrame] { QTest::keyClick(pFrame, Qt::Key_S, Qt::ControlModifier); },
        [] { Trigger(ID_FILE_SAVE_ALL); },
    };
    for (const auto& save : saves) {
        QString strAsked;
        WhenModal<QFileDialog>([&](QFileDialog* pDialog) {
            strAsked = pDialog->windowTitle();
            QTest::keyClick(pDialog, Qt::Key_Escape);
        });
        // Shortcuts reach only the active window, and the dialog of the round before may have
        // taken the activation.
        pFrame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pFrame));
        save();
        Settle();
        EXPECT_EQ(strAsked, QStringLiteral("Save As"));
        EXPECT_EQ(ReadFileBytes(strPath), strKept);
        EXPECT_TRUE(pDoc->IsModified());
    }
    EXPECT_TRUE(boxes.empty());

    // The file named again in Save As (its replacement confirmed) is refused with a message.
    EXPECT_FALSE(pDoc->DoSave(strPath));
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].strText, "Access to " + strPath.toStdString() + " was denied.");
    EXPECT_EQ(ReadFileBytes(strPath), strKept);
    // Equal bytes alone are not enough: a new file put in the place of the old one would normally
    // let its owner write. The bit still being off shows that the file itself was left alone.
    EXPECT_EQ(QFileInfo(strPath).permissions() & QFile::WriteOwner, 0);
    EXPECT_TRUE(pDoc->IsModified());
}

TEST_F(StartUp, ADocumentWhosePathTheCodePageCannotHoldIsSavedAsUnderItsOwnName)
{
    CMainFrame* pFrame = Start();
    ASSERT_NE(pFrame, nullptr);
    // Cyrillic folder and file names, written as escapes so that the source does not depend on its
    // own encoding.
    const QString strFolder = files.path() + QStringLiteral("/\u0414\u043e\u043a\u0443\u043c\u0435\u043d\u0442\u044b"); // Documents
    ASSERT_TRUE(QDir().mkpath(strFolder));
    const QString strName = QStringLiteral("\u042d\u0442\u0438\u043a\u0435\u0442\u043a\u0438.qlb"); // Labels
    const QString strPath = strFolder + u'/' + strName;
    CTavolinDoc* pDoc = ActiveDocument();
    ASSERT_TRUE(pDoc->DoSave(strPath));

    // The recent file shows by its own name.
    QMenu* pFileMenu = pFrame->menuBar()->actions().value(0)->menu();
    ASSERT_NE(pFileMenu, nullptr);
    // Called directly to fill in the recent files without opening the menu. Only the end of the
    // entry is compared, which leaves open what stands before the name.
    pFrame->OnInitMenuPopup(pFileMenu);
    EXPECT_TRUE(pFrame->GetCommandAction(ID_FILE_MRU_FILE1)->text().endsWith(strName))
        << pFrame->GetCommandAction(ID_FILE_MRU_FILE1)->text().toStdString();

    // Save As offers the document's own folder and name; Enter, and Yes to replacing it, save it there.
    pDoc->m_LabelSettings.strUserField1 = "saved under its own name";
    pDoc->SetModifiedFlag();
    QString strStartFolder;
    QString strStartName;
    WhenModal<QFileDialog>([&](QFileDialog* pDialog) {
        strStartFolder = pDialog->directory().absolutePath();
        auto* pName = pDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(pName, nullptr);
        strStartName = pName->text();
        // Nested, because the question about replacing opens while Return is still being handled
        // in the file dialog; armed any later, it would never be answered. It is a Qt box of the
        // dialog's own and does not pass through the handler that fills boxes.
        WhenModal<QMessageBox>([](QMessageBox* pBox) { pBox->button(QMessageBox::Yes)->click(); });
        QTest::keyClick(pName, Qt::Key_Return);
    });
    Trigger(ID_FILE_SAVE_AS);
    Settle();
    EXPECT_EQ(strStartFolder, strFolder);
    EXPECT_EQ(strStartName, strName);
    EXPECT_NE(ReadFileBytes(strPath).find("saved under its own name"), std::string::npos);
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_EQ(pDoc->GetPathName(), strPath);
    // A single entry shows that no second file appeared under a converted form of the name.
    EXPECT_EQ(QDir(strFolder).entryList(QDir::Files), QStringList({strName}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(StartUp, SaveAsAndOpenShowThePelmoraFilterOnQlbFiles)
{
    CMainFrame* pFrame = Start();
    ASSERT_NE(pFrame, nullptr);
    struct Shown {
        QString title, name;
        QStringList types;
    };
    // Only arms the callback and returns; the dialog is opened by the caller afterwards. The name
    // is copied, as it may be a temporary, while shown is filled through a reference and must live
    // until the dialog has closed.
    const auto typeIn = [](Shown& shown, const QString& strName) {
        WhenModal<QFileDialog>([&shown, strName](QFileDialog* pDialog) {
            shown.title = pDialog->windowTitle();
            auto* pName = pDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* pTypes = pDialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_TRUE(pName && pTypes);
            shown.name = pName->text();
            for (int i = 0; i < pTypes->count(); ++i)
                shown.types.append(pTypes->itemText(i));
            // Pasted rather than typed, so that no completion list opens over the dialog.
            pName->setText(strName);
            QTest::keyClick(pName, Qt::Key_Return);
        });
    };
    const QStringList expectedTypes = {QStringLiteral("Pelmora Files (*.dbc)"), QStringLiteral("All Files (*.*)")};

    // Ctrl+S on a document without a file is Save As; the name typed gets the document's extension.
    Shown saved;
    typeIn(saved, PathOf("labels"));
    QTest::keyClick(pFrame, Qt::Key_S, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(saved.title, QStringLiteral("Save As"));
    EXPECT_EQ(saved.name, QStringLiteral("Untitled.qlb"));
    EXPECT_EQ(saved.types, expectedTypes);
    EXPECT_TRUE(QFile::exists(PathOf("labels.qlb")));
    EXPECT_EQ(ActiveDocument()->GetTitle(), QStringLiteral("labels.qlb"));

    // Ctrl+O opens the file chosen.
    CTavolinDoc other;
    other.m_LabelSettings.strUserField1 = "the other one";
    other.m_LabelSettings.nPaperID = 999999;
    ASSERT_TRUE(other.OnSaveDocument(PathOf("other.qlb")));
    Shown opened;
    typeIn(opened, PathOf("other.qlb"));
    // The main window has the keyboard again once the dialog has gone, as on a desktop.
    pFrame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pFrame));
    QTest::keyClick(pFrame, Qt::Key_O, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(opened.title, QStringLiteral("Open"));
    EXPECT_EQ(opened.types, expectedTypes);
    // The start's own document, now labels.qlb, and the file opened. The local object that wrote
    // the file is not counted.
    ASSERT_EQ(app->GetOpenDocumentCount(), 2);
    EXPECT_EQ(ActiveDocument()->m_LabelSettings.strUserField1, "the other one");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(StartUp, AfterOptionsTheUnitGridAndToolBoxFollowTheSettingsFileWithoutARebuild)
{
    // All three switches start at 0, so one click on each in the dialog turns it on.
    ini.WriteIni("[Options]\r\nUserInch=0\r\nShowToolBox=0\r\nPrintGrid=0\r\n");
    CMainFrame* pFrame = Start();
    ASSERT_NE(pFrame, nullptr);
    CTavolinDoc* pDoc = ActiveDocument();
    // Kept only to compare addresses at the end: a rebuild of the document would put a new object
    // at the front of the list.
    const CBarCode* pLabel = pDoc->m_BarCodeList.front().get();
    auto* pView = dynamic_cast<CTavolinView*>(pFrame->GetActiveViewOfChild());
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->m_sizeTotal.cx, 21005); // A4 in 0.01 mm

    // Cancel changes nothing.
    WhenModal<COptions>([](COptions* pDialog) { QTest::keyClick(pDialog, Qt::Key_Escape); });
    Trigger(ID_TOOLS_OPTIONS);
    EXPECT_EQ(pFrame->GetPaneText(ID_INDICATOR_UNIT), "Unit: cm");

    WhenModal<COptions>([](COptions* pDialog) {
        // Inches, Show ToolBox, Print the grid, each on its indicator.
        for (int nID : {1024, 1026, 1030}) {
            auto* pButton = pDialog->findChild<QAbstractButton*>(AfxControlName(nID));
            // Without a point mouseClick takes the centre of the control, which in one wider than
            // its text can lie outside the part that reacts.
            QTest::mouseClick(pButton, Qt::LeftButton, {}, QPoint(8, pButton->height() / 2));
        }
        QTest::mouseClick(pDialog->findChild<QAbstractButton*>(QStringLiteral("IDOK")), Qt::LeftButton);
    });
    Trigger(ID_TOOLS_OPTIONS);
    Settle();
    EXPECT_EQ(app->m_bUserInch, 1);
    EXPECT_EQ(app->m_bPrintGrid, 1);
    EXPECT_EQ(pFrame->GetPaneText(ID_INDICATOR_UNIT), "Unit: Inches");
    EXPECT_FALSE(pFrame->m_bRebarMode) << "the tool box in place of the dialog bars";
    // The same width as before in the other unit: 210.05 mm / 25.4 = 8.2697 inches, rounded to
    // 8.270.
    EXPECT_EQ(pView->m_sizeTotal.cx, 8270) << "the view laid out in 0.001 inch";
    EXPECT_EQ(pDoc->m_BarCodeList.front().get(), pLabel) << "the document is not rebuilt";
    EXPECT_FALSE(pDoc->IsModified());
}

TEST_F(StartUp, TheAboutBoxLinksToTheWebSiteAndTheMailAddressUnderTheHand)
{
    ASSERT_NE(Start(), nullptr);
    std::vector<std::string> opened;
    // Catches the targets so that neither a browser nor a mail program starts. The lambda refers
    // to the local vector, so the previous handler is put back before the test ends.
    const ShellOpenHandler previous = SetShellOpenHandler([&](const std::string& strTarget) {
        opened.push_back(strTarget);
        return TRUE;
    });
    std::string strCaption;
    WhenModal<CAboutDlg>([&](CAboutDlg* pDialog) {
        strCaption = pDialog->windowTitle().toStdString();
        for (int nID : {1084, 1085}) {
            auto* pLink = pDialog->findChild<CStaticLink*>(AfxControlName(nID));
            ASSERT_NE(pLink, nullptr);
            // Equal cache keys mean the same pixmap, so this compares the cursor with the
            // program's hand without looking at pixels.
            EXPECT_EQ(pLink->cursor().pixmap().cacheKey(), CWinApp::LoadCursor(IDC_HAND)->pixmap().cacheKey());
            QTest::mouseClick(pLink, Qt::LeftButton);
        }
        QTest::keyClick(pDialog, Qt::Key_Return);
    });
    Trigger(ID_APP_ABOUT);
    SetShellOpenHandler(previous);
    EXPECT_EQ(strCaption, "About");
    EXPECT_EQ(opened, (std::vector<std::string>{kAboutWebLink, kAboutMailLink}));
}

TEST_F(StartUp, UnderADecimalCommaLocaleNumbersAreWrittenWithAPoint)
{
    // The locale Qt adopts from the environment when the program starts.
    const std::string strOld = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "scripts/setup makes the locale de_DE.UTF-8";
    char szBefore[32];
    // Proves the condition of the test: with a locale that writes a point, the checks below would
    // pass without showing anything.
    std::snprintf(szBefore, sizeof szBefore, "%f", 0.5);
    EXPECT_STREQ(szBefore, "0,500000") << "the locale writes a decimal comma";

    // Started after the locale is set, as in a real run, so that the start itself has to bring the
    // decimal point back.
    CMainFrame* pFrame = Start();
    char szAfter[32];
    std::snprintf(szAfter, sizeof szAfter, "%f", 0.5);
    // The null check replaces an ASSERT, which would leave the test here and hand the German
    // locale on to the tests that follow. For the same reason the expectations stand after the
    // locale has been restored.
    const std::string strZoom = pFrame != nullptr ? pFrame->GetPaneText(ID_INDICATOR_ZOOM) : std::string();
    WhenModal<COptions>([](COptions* pDialog) {
        auto* pAdjust = pDialog->findChild<QLineEdit*>(AfxControlName(1086));
        pAdjust->selectAll();
        QTest::keyClicks(pAdjust, QStringLiteral("0.5"));
        QTest::keyClick(pAdjust, Qt::Key_Return);
    });
    Trigger(ID_TOOLS_OPTIONS);
    std::setlocale(LC_ALL, strOld.c_str());
    QLocale::setDefault(QLocale::c());

    EXPECT_STREQ(szAfter, "0.500000");
    EXPECT_EQ(strZoom, "100%");
    EXPECT_NE(ini.ReadIni().find("Adjust_x=0.500000"), std::string::npos) << ini.ReadIni();
    // Held in thousandths: 0.5 becomes 500. A C library conversion under the comma locale would
    // stop at the point and give 0.
    EXPECT_EQ(app->m_nAdjustX, 500);
}

} // namespace
