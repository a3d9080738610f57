// A document's life in a real multiple-document frame: the template makes it with its frame and view,
// names it, opens and saves it through the archive, asks before a modified document is lost, and closes it
// either through the window's close (OnClose) or through the framework's own close, which does not pass
// there.
#include "framework/archive.h"
#include "framework/commandlineinfo.h"
#include "framework/mdichildwnd.h"
#include "framework/mdiframewnd.h"
#include "framework/multidoctemplate.h"
#include "framework/recentfilelist.h"
#include "framework/view.h"
#include "framework/winapp.h"
#include "platform/shell.h"

#include "support/tempinidir.h"

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records calls of the child window's OnClose and of the file name prompt in their order. SetUp
// clears it, so an empty log proves that neither ran.
std::vector<std::string> g_log;
// Counts the LifeDoc objects alive. It is not reset between tests, so a document leaked by one
// test would upset the count in a later one.
int g_nDocuments = 0;

class LifeDoc : public CDocument {
public:
    LifeDoc() { ++g_nDocuments; }
    ~LifeDoc() override { --g_nDocuments; }
    static const CRuntimeClass classLifeDoc;

    // Storing and loading must keep the same order, the number and then the text, because the
    // stream holds no field names.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_nValue;
            // Fails after the number has been written, so the save breaks off with part of the
            // content already in the archive.
            if (m_bFailSave)
                throw CArchiveException(CArchiveException::genericException);
            ar << m_strText;
        } else {
            ar >> m_nValue >> m_strText;
        }
    }
    // Puts the content back to that of a new document; m_bFailSave is a switch of the test and
    // stays as it is.
    void DeleteContents() override
    {
        m_nValue = 0;
        m_strText.clear();
    }

    int m_nValue = 0;
    std::string m_strText;
    bool m_bFailSave = false;
};
// The template makes its documents through this entry's factory function, so it needs no knowledge
// of the LifeDoc type. The view and the child frame below are made the same way.
const CRuntimeClass LifeDoc::classLifeDoc = {"LifeDoc", 0xFFFF, &CreateObjectOf<LifeDoc>};

class LifeView : public CView {
public:
    static const CRuntimeClass classLifeView;
    // Counts the call and passes it on, so the base class still does its part of the first update.
    void OnInitialUpdate() override
    {
        ++m_nInitialUpdates;
        CView::OnInitialUpdate();
    }
    int m_nInitialUpdates = 0;
};
const CRuntimeClass LifeView::classLifeView = {"LifeView", 0xFFFF, &CreateObjectOf<LifeView>};

class LifeChild : public CMDIChildWnd {
public:
    static const CRuntimeClass classLifeChild;
    // The style has to be set before the base class sees the structure, as the window is created
    // from it afterwards.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        cs.style |= WS_MAXIMIZE;
        return CMDIChildWnd::PreCreateWindow(cs);
    }
    // The log entry tells a close that came through the window from one the framework made itself;
    // the base class then does the actual closing.
    void OnClose() override
    {
        g_log.push_back("child OnClose");
        CMDIChildWnd::OnClose();
    }
};
const CRuntimeClass LifeChild::classLifeChild = {"LifeChild", 0xFFFF, &CreateObjectOf<LifeChild>};

class LifeApp : public CWinApp {
public:
    // Stands in for the file dialog. strFileName brings the suggested name in and takes the chosen
    // one out, so it is logged before it is overwritten. An empty m_strAnswer acts as Cancel.
    BOOL DoPromptFileName(QString& strFileName, const std::string& strTitle, BOOL, CDocTemplate*) override
    {
        g_log.push_back("prompt " + strTitle + " " + strFileName.toStdString());
        if (m_strAnswer.isEmpty())
            return FALSE;
        strFileName = m_strAnswer;
        return TRUE;
    }
    QString m_strAnswer;
};

// Builds a whole program for each test: a temporary settings folder, a main frame and one
// template. Message boxes are answered from a list instead of being shown.
class DocumentLife : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_log.clear();
        // The handler captures this fixture, so TearDown must put the previous one back before the
        // fixture is gone.
        m_previous = SetMessageBoxHandler([this](const MessageBoxCall& call) {
            boxes.push_back(call.strText);
            shown.push_back(call.text);
            // Answers are used up from the front, one for each box; when none is left the box is
            // answered with No, so an unexpected question cannot block the test.
            const int nAnswer = answers.empty() ? IDNO : answers.front();
            if (!answers.empty())
                answers.erase(answers.begin());
            return nAnswer;
        });
        // The program's settings (the recent files) stay in the test's folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        frame = new CMDIFrameWnd;
        frame->m_strTitle = "Labels";
        ASSERT_TRUE(frame->LoadFrame(1));
        app.m_pMainWnd = frame.data();
        // The second of the seven fields, the document name, is empty here, which is why new
        // documents are called plainly "Untitled". The fifth is the extension added to suggested
        // file names.
        app.AddDocTemplate(std::make_unique<CMultiDocTemplate>(1, "Labels\n\nLabels\nLabel files\n.lbl\nL.Doc\nL.Doc",
                                                               &LifeDoc::classLifeDoc, &LifeChild::classLifeChild,
                                                               &LifeView::classLifeView));
        frame->resize(640, 480);
        frame->show();
    }
    void TearDown() override
    {
        // A test may have closed the frame already; the pointer is then null and the delete does
        // nothing.
        delete frame.data();
        SetMessageBoxHandler(std::move(m_previous));
    }

    CDocTemplate& Template() const { return *app.GetDocTemplates().front(); }
    // A null path asks the template for a new document. The result is null if that fails or the
    // document is not a LifeDoc.
    LifeDoc* NewDocument() { return dynamic_cast<LifeDoc*>(Template().OpenDocumentFile(nullptr)); }
    int ChildFrames() const { return int(frame->GetChildFrames().size()); }
    QString PathOf(const char* pszName) const { return folder.path() + QLatin1Char('/') + QLatin1String(pszName); }
    // The widgets of destroyed frames go at the next turn of the event loop.
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Declared before the application, so it is destroyed after it and the folder exists as long
    // as the application does.
    QTemporaryDir folder;
    LifeApp app;
    // The frame is destroyed when it is closed, and a QPointer turns null then, which a test can
    // check.
    QPointer<CMDIFrameWnd> frame;
    std::vector<std::string> boxes;
    std::vector<QString> shown; // the same texts as the boxes show them
    // The replies for the coming boxes in their order; a test sets them before the action that
    // asks.
    std::vector<int> answers;


private:
    MessageBoxHandler m_previous;
};

TEST_F(DocumentLife, TheTemplatesStringsAreItsFieldsInTheFrameworksOrder)
{
    // The runtime classes can be null because no document is made; just the strings are read.
    CMultiDocTemplate named(1, "Window\nLbl\nNew\nFilter (*.lbl)\n.lbl\nType.Id\nType name", nullptr, nullptr, nullptr);
    const std::vector<std::string> expected = {"Window", "Lbl", "New", "Filter (*.lbl)", ".lbl", "Type.Id", "Type name"};
    for (int i = 0; i < int(expected.size()); ++i) {
        std::string field;
        EXPECT_TRUE(named.GetDocString(field, CDocTemplate::DocStringIndex(i)));
        EXPECT_EQ(field, expected[size_t(i)]);
    }
    CMultiDocTemplate shortOne(1, "Window", nullptr, nullptr, nullptr);
    // Starts non-empty to show that asking for a missing field clears the string as well as
    // returning FALSE.
    std::string field = "x";
    EXPECT_FALSE(shortOne.GetDocString(field, CDocTemplate::filterExt));
    EXPECT_EQ(field, "");
}

TEST_F(DocumentLife, NewDocumentsArePlainlyUntitledWithoutADocumentName)
{
    LifeDoc* pFirst = NewDocument();
    LifeDoc* pSecond = NewDocument();
    ASSERT_TRUE(pFirst && pSecond);
    EXPECT_EQ(pFirst->GetTitle(), QStringLiteral("Untitled"));
    EXPECT_EQ(pSecond->GetTitle(), QStringLiteral("Untitled"));

    CMultiDocTemplate named(1, "Window\nLbl\n", &LifeDoc::classLifeDoc, nullptr, nullptr);
    LifeDoc a, b;
    named.SetDefaultTitle(&a);
    // SetDefaultTitle uses the count without advancing it: the first call gives Lbl1, and after
    // this step the second gives Lbl2.
    named.m_nUntitledCount++;
    named.SetDefaultTitle(&b);
    EXPECT_EQ(a.GetTitle(), QStringLiteral("Lbl1"));
    EXPECT_EQ(b.GetTitle(), QStringLiteral("Lbl2"));
}

TEST_F(DocumentLife, ANewDocumentOpensInAMaximisedWindowWithItsViewUpdatedOnce)
{
    LifeDoc* pDoc = NewDocument();
    ASSERT_NE(pDoc, nullptr);
    ASSERT_EQ(ChildFrames(), 1);
    CMDIChildWnd* pChild = frame->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    EXPECT_TRUE(pChild->isMaximized());
    auto* pView = dynamic_cast<LifeView*>(pChild->GetActiveView());
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetDocument(), pDoc);
    // Both a missing initial update and a repeated one would fail here.
    EXPECT_EQ(pView->m_nInitialUpdates, 1);
    EXPECT_EQ(frame->GetActiveDocument(), pDoc);
    EXPECT_EQ(pChild->windowTitle(), QStringLiteral("Untitled"));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Labels - [Untitled]"));

    // The next window opens maximised too, and the previous one becomes active when it closes.
    LifeDoc* pSecond = NewDocument();
    EXPECT_EQ(frame->GetActiveDocument(), pSecond);
    EXPECT_TRUE(frame->MDIGetActive()->isMaximized());
    frame->GetCommandAction(ID_FILE_CLOSE)->trigger();
    // The closed child frame is deleted through a deferred event, so it has to be delivered before
    // the remaining windows are checked.
    Settle();
    EXPECT_EQ(frame->GetActiveDocument(), pDoc);
    EXPECT_TRUE(frame->MDIGetActive()->isMaximized());
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Labels - [Untitled]"));
}

TEST_F(DocumentLife, SavedAndOpenedAgainThroughTheArchive)
{
    LifeDoc* pDoc = NewDocument();
    pDoc->m_nValue = 1234;
    pDoc->m_strText = "caf\xE9";
    pDoc->SetModifiedFlag();
    const QString strPath = PathOf("first.lbl");
    ASSERT_TRUE(pDoc->DoSave(strPath));
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_EQ(pDoc->GetTitle(), QStringLiteral("first.lbl"));
    // 1234 is 0x04D2, stored as four bytes with the lowest first, then comes a length byte of 4
    // and the text, 9 bytes in all. The size is passed because the content has zero bytes in it,
    // and the literal is split so that the escape \x04 does not take in the "ca".
    EXPECT_EQ(ReadFileBytes(strPath), std::string("\xD2\x04\x00\x00\x04" "caf\xE9", 9));

    // Opening the file that is open brings its window forward.
    EXPECT_EQ(app.OpenDocumentFile(strPath), pDoc);
    // Still one document: the second open returned the existing one.
    EXPECT_EQ(app.GetOpenDocumentCount(), 1);

    frame->GetCommandAction(ID_FILE_CLOSE)->trigger();
    Settle();
    // The document must be closed first, or the next open would return it and read nothing from
    // the disk.
    ASSERT_EQ(app.GetOpenDocumentCount(), 0);
    auto* pOpened = dynamic_cast<LifeDoc*>(app.OpenDocumentFile(strPath));
    ASSERT_NE(pOpened, nullptr);
    EXPECT_EQ(pOpened->m_nValue, 1234);
    EXPECT_EQ(pOpened->m_strText, "caf\xE9");
    EXPECT_EQ(pOpened->GetPathName(), strPath);
    EXPECT_EQ(frame->MDIGetActive()->windowTitle(), QStringLiteral("first.lbl"));
}

TEST_F(DocumentLife, AFailedSaveLeavesThePreviousFileAndSaysSo)
{
    LifeDoc* pDoc = NewDocument();
    pDoc->m_nValue = 1;
    const QString strPath = PathOf("kept.lbl");
    ASSERT_TRUE(pDoc->DoSave(strPath));
    // Taken after a good save, to compare with the file once the failing save has given up
    // partway.
    const std::string before = ReadFileBytes(strPath);

    pDoc->m_nValue = 2;
    pDoc->m_bFailSave = true;
    pDoc->SetModifiedFlag();
    EXPECT_FALSE(pDoc->DoFileSave());
    EXPECT_EQ(ReadFileBytes(strPath), before);
    // The flag stays set, so the unsaved change would still be asked about on closing.
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_EQ(boxes, std::vector<std::string>{"An unexpected error occurred while writing kept.lbl."});
}

TEST_F(DocumentLife, AFileThatCannotBeReadOpensNoWindow)
{
    const QString strTruncated = PathOf("short.lbl");
    // Two bytes are too few for the four-byte number, so loading breaks off in the first field.
    WriteFileBytes(strTruncated, std::string("\x01\x02", 2));
    EXPECT_EQ(app.OpenDocumentFile(strTruncated), nullptr);
    EXPECT_EQ(app.OpenDocumentFile(PathOf("missing.lbl")), nullptr);
    Settle();
    EXPECT_EQ(app.GetOpenDocumentCount(), 0);
    // The documents made for the two attempts are destroyed again, not just left without a window.
    EXPECT_EQ(g_nDocuments, 0);
    EXPECT_EQ(ChildFrames(), 0);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Unexpected file format.");
    EXPECT_NE(boxes[1].find("Cannot find this file."), std::string::npos);
}

TEST_F(DocumentLife, MessagesNameAFileAsItIsNamedWhateverWindows1252CanHold)
{
    const QString strName = QStringLiteral("\u042d\u0442\u0438\u043a\u0435\u0442\u043a\u0438.lbl"); // Etiketki
    const QString strPath = folder.path() + u'/' + strName;
    LifeDoc* pDoc = NewDocument();
    ASSERT_TRUE(pDoc->DoSave(strPath));
    pDoc->SetModifiedFlag();

    // The save prompt, a failed write, a read-only file, a missing file.
    answers = {IDNO};
    // TRUE means that the caller may go on, and No is such an answer although nothing is saved.
    EXPECT_TRUE(pDoc->SaveModified());
    pDoc->m_bFailSave = true;
    EXPECT_FALSE(pDoc->OnSaveDocument(strPath));
    pDoc->m_bFailSave = false;
    // Takes away the right to write, so that the next save fails with a denied access rather than
    // a write error.
    ASSERT_TRUE(QFile::setPermissions(strPath, QFile::ReadOwner));
    EXPECT_FALSE(pDoc->OnSaveDocument(strPath));
    const QString strMissing = folder.path() + QStringLiteral("/\u041d\u0435\u0442.lbl"); // Net
    EXPECT_EQ(app.OpenDocumentFile(strMissing), nullptr);

    const std::vector<QString> expected = {
        QStringLiteral("Save changes to %1?").arg(strName),
        QStringLiteral("An unexpected error occurred while writing %1.").arg(strName),
        QStringLiteral("Access to %1 was denied.").arg(strPath),
        strMissing + QStringLiteral("\nCannot find this file.\nPlease verify that the correct path and file name are given."),
    };
    // Joined into one UTF-8 string so that a failure prints readable names.
    EXPECT_EQ(QStringList(shown.begin(), shown.end()).join(u'|').toStdString(),
              QStringList(expected.begin(), expected.end()).join(u'|').toStdString());
    // Where the text goes on as Windows-1252, the name is what that code page holds of it.
    ASSERT_EQ(boxes.size(), expected.size());
    // Each of the eight Cyrillic letters becomes one question mark, while ".lbl" stays.
    EXPECT_EQ(boxes[0], "Save changes to ????????.lbl?");
}

TEST_F(DocumentLife, FileCloseClosesWithoutTheWindowsCloseHandler)
{
    NewDocument()->SetModifiedFlag();
    answers = {IDNO};
    frame->GetCommandAction(ID_FILE_CLOSE)->trigger();
    Settle();
    EXPECT_EQ(boxes, std::vector<std::string>{"Save changes to Untitled?"});
    // The question was asked, yet no OnClose was logged: the command closes the document directly.
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(app.GetOpenDocumentCount(), 0);
    EXPECT_EQ(g_nDocuments, 0);
    EXPECT_EQ(ChildFrames(), 0);
}

TEST_F(DocumentLife, TheCloseBoxGoesThroughTheWindowsCloseHandlerAndCanBeRefused)
{
    LifeDoc* pDoc = NewDocument();
    pDoc->SetModifiedFlag();
    answers = {IDCANCEL};
    // A close of the window itself, as its close box makes it, so OnClose runs before the
    // question.
    frame->MDIGetActive()->close();
    Settle();
    EXPECT_EQ(g_log, std::vector<std::string>{"child OnClose"});
    EXPECT_EQ(boxes, std::vector<std::string>{"Save changes to Untitled?"});
    EXPECT_EQ(ChildFrames(), 1);
    EXPECT_EQ(app.GetOpenDocumentCount(), 1);

    // Yes on a document without a file asks for a name, then saves there and closes.
    answers = {IDYES};
    app.m_strAnswer = PathOf("named.lbl");
    frame->MDIGetActive()->close();
    Settle();
    // The prompt comes after the handler's own entry. Its suggestion is the title with the
    // template's extension.
    EXPECT_EQ(g_log.back(), "prompt Save As Untitled.lbl");
    EXPECT_FALSE(ReadFileBytes(PathOf("named.lbl")).empty());
    EXPECT_EQ(ChildFrames(), 0);
    EXPECT_EQ(g_nDocuments, 0);
}

TEST_F(DocumentLife, LeavingTheProgramAsksAboutEveryModifiedDocumentFirst)
{
    NewDocument()->SetModifiedFlag();
    NewDocument()->SetModifiedFlag();
    // The first document may go and the second refuses, which stops the whole close.
    answers = {IDNO, IDCANCEL};
    frame->close();
    Settle();
    ASSERT_FALSE(frame.isNull()) << "Cancel keeps the program";
    EXPECT_EQ(boxes.size(), 2u);
    // The first document is still open although it was answered with No: none is closed until the
    // questions are through.
    EXPECT_EQ(app.GetOpenDocumentCount(), 2);

    boxes.clear();
    // Both are asked about again; the earlier No was not remembered.
    answers = {IDNO, IDNO};
    frame->close();
    Settle();
    EXPECT_EQ(boxes.size(), 2u);
    // The frame was deleted with its deferred event, so TearDown finds nothing left to delete.
    EXPECT_TRUE(frame.isNull());
    EXPECT_EQ(g_nDocuments, 0);
    EXPECT_TRUE(g_log.empty()) << "the document windows' close handlers are not the program's close";
}

TEST_F(DocumentLife, TheRecentFilesLiveInTheSettingsUnderTheRegistryKeyAndTheProgramsName)
{
    // The name and the key are set before the settings are loaded, since together they decide
    // which file is read.
    app.m_pszAppName = "Labels";
    app.SetRegistryKey("Local AppWizard-Generated Applications");
    app.LoadStdProfileSettings(8);
    NewDocument()->DoSave(PathOf("one.lbl"));
    NewDocument()->DoSave(PathOf("two.lbl"));

    const QString strIni = folder.path() + QStringLiteral("/Local AppWizard-Generated Applications/Labels.conf");
    const std::string ini = ReadFileBytes(strIni);
    // The newest file comes first, and the blanks in the section's name are written as %20.
    EXPECT_NE(ini.find("[Recent%20File%20List]\nFile1=" + PathOf("two.lbl").toStdString() + "\nFile2=" +
                       PathOf("one.lbl").toStdString() + "\n"),
              std::string::npos)
        << ini;

    // The next start reads them back; entries left empty by hand are skipped.
    QSettings(QStringLiteral("Local AppWizard-Generated Applications"), QStringLiteral("Labels"))
        .setValue(QStringLiteral("Recent File List/File1"), QString());
    // A second application object plays the next start, with nothing but the settings file to
    // learn the list from.
    LifeApp next;
    next.m_pszAppName = "Labels";
    next.SetRegistryKey("Local AppWizard-Generated Applications");
    next.LoadStdProfileSettings(8);
    // File1 was emptied above, so one.lbl moves up from the second place to the first.
    ASSERT_EQ(next.m_pRecentFileList->GetCount(), 1);
    EXPECT_EQ((*next.m_pRecentFileList)[0], PathOf("one.lbl"));

    // A file that cannot be opened any more leaves the list, in the settings too.
    QFile::remove(PathOf("one.lbl"));
    next.OnOpenRecentFile(ID_FILE_MRU_FILE1);
    EXPECT_EQ(next.m_pRecentFileList->GetCount(), 0);
    // The file on the disk is read again, so removing the entry must have been written out and not
    // just done in memory.
    EXPECT_EQ(ReadFileBytes(strIni).find("one.lbl"), std::string::npos);
}

TEST_F(DocumentLife, FilesDroppedOnTheMainWindowAreOpenedInTheirOrder)
{
    LifeDoc* pDoc = NewDocument();
    pDoc->m_nValue = 1;
    ASSERT_TRUE(pDoc->DoSave(PathOf("a.lbl")));
    // One document saved under two names leaves two files that differ in their number, which later
    // tells which one was opened.
    pDoc->m_nValue = 2;
    ASSERT_TRUE(pDoc->DoSave(PathOf("b.lbl")));
    frame->GetCommandAction(ID_FILE_CLOSE)->trigger();
    // With the document closed and gone, the list read below holds just what the drop opened.
    Settle();
    frame->DragAcceptFiles();

    QMimeData data;
    // The web address between the two files is passed over, and b.lbl comes before a.lbl to rule
    // out sorting by name.
    data.setUrls({QUrl::fromLocalFile(PathOf("b.lbl")), QUrl(QStringLiteral("https://example.org/x.lbl")),
                  QUrl::fromLocalFile(PathOf("a.lbl"))});
    const QPoint where = frame->GetMDIClient()->geometry().center();
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &drop);
    // Runs whatever the drop has left in the event queue before the documents are looked at.
    QCoreApplication::processEvents();

    std::vector<int> opened;
    for (CDocument* pOpened : Template().GetDocuments())
        opened.push_back(dynamic_cast<LifeDoc*>(pOpened)->m_nValue);
    EXPECT_EQ(opened, (std::vector<int>{2, 1}));

    // A drag of anything but files is not taken.
    QMimeData text;
    // The text looks like a file name but carries no URL, so the frame has to refuse it.
    text.setText(QStringLiteral("b.lbl"));
    QDragEnterEvent textEnter(where, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &textEnter);
    EXPECT_FALSE(textEnter.isAccepted());
}

TEST(CommandLineInfo, WhatTheCommandLineAsksFor)
{
    using C = CCommandLineInfo;
    struct Case {
        QStringList arguments;
        C::ShellCommand command;
        const char *file, *printer, *driver;
    };
    // Switches begin with '-' and ignore case, and unknown ones are skipped. The first plain
    // argument is the file and later ones do not replace it, except that -pt takes the printer and
    // the driver after it. A lone '-' is a file name.
    const Case cases[] = {
        {{}, C::FileNew, "", "", ""},
        {{"labels.qlb"}, C::FileOpen, "labels.qlb", "", ""},
        {{"/home/a b/labels.qlb"}, C::FileOpen, "/home/a b/labels.qlb", "", ""}, // a '/' begins a path
        {{"first.qlb", "second.qlb"}, C::FileOpen, "first.qlb", "", ""},
        {{"-p", "labels.qlb"}, C::FilePrint, "labels.qlb", "", ""},
        {{"-P", "labels.qlb"}, C::FilePrint, "labels.qlb", "", ""},
        {{"-pt", "labels.qlb", "Office", "PDF"}, C::FilePrintTo, "labels.qlb", "Office", "PDF"},
        {{"-Embedding"}, C::FileNothing, "", "", ""},
        {{"-automation", "labels.qlb"}, C::FileOpen, "labels.qlb", "", ""},
        {{"-dde"}, C::FileDDE, "", "", ""},
        {{"-Unregserver"}, C::AppUnregister, "", "", ""},
        {{"-Register"}, C::AppRegister, "", "", ""},
        {{"-unknown", "labels.qlb"}, C::FileOpen, "labels.qlb", "", ""},
        {{"-"}, C::FileOpen, "-", "", ""},
    };
    for (const auto& c : cases) {
        C info;
        info.ParseArguments(c.arguments);
        const std::string name = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(info.m_nShellCommand, c.command) << name;
        EXPECT_EQ(info.m_strFileName.toStdString(), c.file) << name;
        EXPECT_EQ(info.m_strPrinterName.toStdString(), c.printer) << name;
        EXPECT_EQ(info.m_strDriverName.toStdString(), c.driver) << name;
    }
}

} // namespace
