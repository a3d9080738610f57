// The framework's print job and print preview, printing through the tests' own CUPS server to a PDF file
// that is read back with pdftoppm. The queue is the Generic PDF Printer on Letter at 300 dpi, whose
// printable area starts 18 pt (75 px) from the left and 36 pt (150 px) from the top of the sheet and is
// 8 x 10 inches.
//
// The test view marks page n with n squares of half an inch, an inch apart, an inch below the top of the
// printable area, in thousandths of an inch, so every page can be told from every other.

#include "framework/mdichildwnd.h"
#include "framework/mdiframewnd.h"
#include "framework/multidoctemplate.h"
#include "framework/previewview.h"
#include "framework/printinfo.h"
#include "framework/printsetupform.h"
#include "framework/scrollview.h"
#include "framework/winapp.h"
#include "platform/shell.h"

#include "support/cupsserver.h"
#include "support/inkregions.h"
#include "support/whenmodal.h"

#include <QAction>
#include <QComboBox>
#include <QRadioButton>
#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Rasterised pages, preview images and expected squares share this resolution, so they compare
// without scaling. 1000 logical units, an inch, are 300 pixels.
constexpr int kDpi = 300;
const QPoint kPrintableOrigin(75, 150);

// Adds nothing to CDocument but the runtime class through which the document template creates it;
// PageFrame below does the same for the child frame.
class PageDoc : public CDocument {
public:
    static const CRuntimeClass classPageDoc;
};
const CRuntimeClass PageDoc::classPageDoc = {"PageDoc", 0xFFFF, &CreateObjectOf<PageDoc>};

// Records what the framework asks of a view while it prints or previews. Preview repaints and
// print jobs append to the same vectors, so a test that does both clears pages in between.
class PageView : public CScrollView {
public:
    static const CRuntimeClass classPageView;
    PageView()
    {
        // The range sends both the print with a dialog and the direct print to one handler.
        AddCommandRange(ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, &CView::OnFilePrint);
        AddCommand(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview);
    }
    void OnInitialUpdate() override
    {
        // A Letter sheet in thousandths of an inch. MM_HIENGLISH has y pointing up, which is why
        // OnPrint draws at negative y. The sizes come before the base call so that the mapping
        // mode is set when the scroll view does its own initial update.
        SetScrollSizes(MM_HIENGLISH, CSize(8500, 11000));
        CScrollView::OnInitialUpdate();
    }
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        // The last page must be known before DoPreparePrinting. The progress text "Page 2 of 6"
        // and the preview's disabled Next button both depend on it. m_nPages is read anew for
        // every job, so a test may change it right up to the command.
        pInfo->SetMaxPage(m_nPages);
        return DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC*, CPrintInfo* pInfo) override { log.push_back(pInfo->m_bPreview ? "begin preview" : "begin"); }
    void OnEndPrinting(CDC*, CPrintInfo*) override { log.push_back("end"); }
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, CPoint point, CView* pView) override
    {
        // Logged before the base class takes over; the tests expect this entry ahead of "end".
        log.push_back("end preview");
        CScrollView::OnEndPrintPreview(pDC, pInfo, point, pView);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        // Called for printing and for preview alike. Page 3 gets squares from x = 0, 1000 and
        // 2000, each 500 wide and reaching from y = -1000 down to -1500. rectDraw and bPrinting
        // keep the values of the last page drawn.
        pages.push_back(pInfo->m_nCurPage);
        rectDraw = pInfo->m_rectDraw;
        bPrinting = pDC->IsPrinting();
        CBrush black(RGB(0, 0, 0));
        for (UINT k = 0; k < pInfo->m_nCurPage; ++k)
            pDC->FillRect(CRect(int(k) * 1000, -1000, int(k) * 1000 + 500, -1500), &black);
        // Runs after the drawing but still inside the page, so a test can act while the job is
        // under way. An empty function is skipped.
        if (afterPage)
            afterPage(pInfo->m_nCurPage);
    }

    UINT m_nPages = 3;
    std::vector<std::string> log;
    std::vector<UINT> pages;
    CRect rectDraw;
    BOOL bPrinting = FALSE;
    std::function<void(UINT)> afterPage;
};
const CRuntimeClass PageView::classPageView = {"PageView", 0xFFFF, &CreateObjectOf<PageView>};

class PageFrame : public CMDIChildWnd {
public:
    static const CRuntimeClass classPageFrame;
};
const CRuntimeClass PageFrame::classPageFrame = {"PageFrame", 0xFFFF, &CreateObjectOf<PageFrame>};

// The squares page n should carry, in pixels of the sheet at kDpi.
std::vector<QRect> ExpectedSquares(UINT nPage)
{
    // The same layout as PageView::OnPrint, in pixels with y downward. For page 2 the second
    // square, k = 1, starts at x = 75 + 300 = 375 and y = 150 + 300 = 450 and is 150 pixels wide
    // and high.
    std::vector<QRect> squares;
    for (UINT k = 0; k < nPage; ++k)
        squares.emplace_back(kPrintableOrigin + QPoint(int(k) * kDpi, kDpi), QSize(kDpi / 2, kDpi / 2));
    return squares;
}

// Gives every test its own application, frame window, open document and print queue on the shared
// server. Tests run commands through the frame, then look at what the view recorded and at what
// reached the queue.
class PrintJob : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_CUPS(server);
        // A queue named after the test keeps its jobs and output file apart from those of the
        // other tests on the same server.
        m_strQueue = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_TRUE(server.AddQueue(m_strQueue, {QStringLiteral("PageSize=Letter"), QStringLiteral("Resolution=300dpi")}))
            << server.Failure().toStdString();
        HDEVNAMES hNames;
        HDEVMODE hMode;
        ASSERT_TRUE(GetPrinterDevice(m_strQueue.toStdString(), &hNames, &hMode));
        // Makes the new queue the application's printer, so a direct print goes there without a
        // dialog.
        app.SelectPrinter(hNames, hMode);

        // Answers at once and keeps the text, so that no message box stops the run and a test can
        // check that none, or just one, came up.
        m_previous = SetMessageBoxHandler([this](const MessageBoxCall& call) {
            boxes.push_back(call.strText);
            return IDOK;
        });
        frame = new CMDIFrameWnd;
        frame->m_strTitle = "Pages";
        ASSERT_TRUE(frame->LoadFrame(1));
        app.m_pMainWnd = frame.data();
        // The menu, status bar and toolbar give the preview something to hide, write to and
        // restore. QMainWindow creates its status bar at the first call of statusBar().
        frame->menuBar()->addMenu(QStringLiteral("&File"));
        frame->statusBar();
        toolbar = frame->addToolBar(QStringLiteral("Main"));
        toolbar->addAction(frame->GetCommandAction(ID_FILE_NEW));
        app.AddDocTemplate(std::make_unique<CMultiDocTemplate>(1, "Pages\n\nPages\n\n\n\n", &PageDoc::classPageDoc,
                                                               &PageFrame::classPageFrame, &PageView::classPageView));
        frame->resize(800, 600);
        frame->show();
        // isVisible() is true only for widgets whose window is shown, so the preview's visibility
        // checks need the frame on screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.data()));
        // A null path opens a new, empty document. The template creates its child frame and view,
        // and that view is then the active one.
        ASSERT_TRUE(app.GetDocTemplates().front()->OpenDocumentFile(nullptr));
        view = dynamic_cast<PageView*>(frame->GetActiveViewOfChild());
        ASSERT_TRUE(view);
    }
    void TearDown() override
    {
        // The frame goes while app and the message box handler, which captures this fixture, are
        // still alive. If SetUp stopped before creating it the pointer is null, and deleting null
        // does nothing.
        delete frame.data();
        SetMessageBoxHandler(std::move(m_previous));
    }

    // The pages of the queue's last job, once it is done.
    std::vector<QImage> PrintedPages()
    {
        // The server writes the PDF after the print command has returned, so reading the file
        // earlier could find it absent or incomplete.
        EXPECT_TRUE(server.WaitUntilIdle(m_strQueue));
        return RasterisePdf(server.OutputFile(m_strQueue), kDpi);
    }
    // Asks for finished jobs as well as waiting ones, so an empty list means that nothing was
    // sent, not merely that nothing is left.
    QStringList AllJobs() const { return server.Jobs(m_strQueue, QStringLiteral("all")); }
    static void Settle()
    {
        // processEvents() does not carry out deleteLater(), so the deferred deletions are sent
        // explicitly. Without that a closed preview could still be found under the frame.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Null when no preview is open, which the tests use to tell whether it has closed.
    CPreviewView* Preview() const { return frame->findChild<CPreviewView*>(); }
    QPushButton* PreviewButton(UINT nID) const
    {
        return frame->findChild<QPushButton*>(QStringLiteral("IDC_") + QString::number(nID));
    }

    CupsServer& server = CupsServer::Shared();
    QString m_strQueue;
    CWinApp app;
    // Becomes null if the frame is deleted, so a test can tell a closed preview from a destroyed
    // frame.
    QPointer<CMDIFrameWnd> frame;
    QToolBar* toolbar = nullptr;
    PageView* view = nullptr;
    std::vector<std::string> boxes;

private:
    MessageBoxHandler m_previous;
};

void ExpectSquares(const QImage& page, UINT nPage)
{
    const std::vector<QRect> found = InkRegions(page);
    const std::vector<QRect> expected = ExpectedSquares(nPage);
    // The loop indexes both lists in step, so their lengths must agree first. A failed ASSERT
    // leaves this helper only; the calling test goes on.
    ASSERT_EQ(found.size(), expected.size()) << "page " << nPage;
    for (size_t i = 0; i < expected.size(); ++i) {
        // Within a pixel of where the printable area and the mapping put them.
        EXPECT_LE(std::abs(found[i].left() - expected[i].left()), 1) << "page " << nPage;
        EXPECT_LE(std::abs(found[i].top() - expected[i].top()), 1) << "page " << nPage;
        EXPECT_LE(std::abs(found[i].width() - expected[i].width()), 1) << "page " << nPage;
        EXPECT_LE(std::abs(found[i].height() - expected[i].height()), 1) << "page " << nPage;
    }
}

TEST_F(PrintJob, ADirectJobPrintsEveryPageOnThePrintableArea)
{
    ASSERT_TRUE(frame->OnCommand(ID_FILE_PRINT_DIRECT));
    EXPECT_EQ(view->pages, (std::vector<UINT>{1, 2, 3}));
    EXPECT_EQ(view->log, (std::vector<std::string>{"begin", "end"}));
    EXPECT_TRUE(view->bPrinting);
    // The printable area, 8 x 10 inches, in thousandths of an inch with y upward.
    EXPECT_EQ(view->rectDraw, CRect(0, 0, 8000, -10000));

    const std::vector<QImage> pages = PrintedPages();
    ASSERT_EQ(pages.size(), 3u);
    for (UINT n = 1; n <= 3; ++n) {
        // Letter, 8.5 x 11 inches, is 2550 x 3300 pixels: the whole sheet, not just its printable
        // area.
        EXPECT_EQ(pages[n - 1].size(), QSize(8 * 300 + 150, 11 * 300)) << n;
        ExpectSquares(pages[n - 1], n);
    }
    EXPECT_EQ(server.Jobs(m_strQueue, QStringLiteral("completed")).size(), 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PrintJob, ThePrintDialogChoosesThePrinterOrCancelsTheJob)
{
    // The reaction is set up before the command, because the command does not return until the
    // modal dialog has closed.
    WhenModal<QPrintDialog>([](QPrintDialog* pDialog) { pDialog->reject(); });
    frame->OnCommand(ID_FILE_PRINT);
    EXPECT_TRUE(view->pages.empty());
    EXPECT_TRUE(AllJobs().isEmpty());

    QString strShown;
    WhenModal<QPrintDialog>([&](QPrintDialog* pDialog) {
        // Read while the dialog exists; it and its printer may be gone once the command returns.
        strShown = pDialog->printer()->printerName();
        QTest::keyClick(pDialog, Qt::Key_Return);
    });
    frame->OnCommand(ID_FILE_PRINT);
    EXPECT_EQ(strShown, m_strQueue);
    // Pages 1 to 3 once: the cancelled attempt above added nothing.
    EXPECT_EQ(view->pages, (std::vector<UINT>{1, 2, 3}));
    const std::vector<QImage> pages = PrintedPages();
    ASSERT_EQ(pages.size(), 3u);
    ExpectSquares(pages[2], 3);
}

TEST_F(PrintJob, ALongJobCancelledStopsAtTheNextPageAndSendsNothing)
{
    view->m_nPages = 6;
    QString strLabel;
    // Presses Cancel from inside page 2, while its OnPrint is still running. That page is
    // completed, page 3 never starts, and the view still gets its OnEndPrinting. The ASSERTs here
    // leave the lambda, not the test.
    view->afterPage = [&](UINT nPage) {
        if (nPage != 2)
            return;
        auto* pProgress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(pProgress);
        strLabel = pProgress->labelText();
        QPushButton* pCancel = pProgress->findChild<QPushButton*>();
        ASSERT_TRUE(pCancel);
        QTest::mouseClick(pCancel, Qt::LeftButton);
    };
    frame->OnCommand(ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(view->pages, (std::vector<UINT>{1, 2}));
    EXPECT_TRUE(strLabel.contains(QStringLiteral("Page 2 of 6"))) << strLabel.toStdString();
    EXPECT_EQ(view->log, (std::vector<std::string>{"begin", "end"}));
    EXPECT_TRUE(server.WaitUntilIdle(m_strQueue));
    EXPECT_TRUE(AllJobs().isEmpty()) << AllJobs().join(u'\n').toStdString();
    EXPECT_FALSE(QFile::exists(server.OutputFile(m_strQueue)));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PrintJob, AShortJobShowsNoProgress)
{
    bool bModal = false;
    // Sampled during the pages, since a progress dialog would be gone by the time the command
    // returns. Three pages bring none up, while the six-page job above has one by page 2.
    view->afterPage = [&](UINT) { bModal = bModal || QApplication::activeModalWidget() != nullptr; };
    frame->OnCommand(ID_FILE_PRINT_DIRECT);
    EXPECT_FALSE(bModal);
    EXPECT_EQ(view->pages.size(), 3u);
}

TEST_F(PrintJob, APrinterThatWentAwaySaysSoAndPrintsNothing)
{
    DEVNAMES names;
    names.strDevice = "Removed";
    DEVMODE mode;
    mode.dmDeviceName = "Removed";
    // Replaces the working queue chosen in SetUp with a name the server does not have. The job
    // must end before the first page, with one message naming the printer.
    app.SelectPrinter(names, mode);
    frame->OnCommand(ID_FILE_PRINT_DIRECT);
    EXPECT_TRUE(view->pages.empty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Removed"), std::string::npos) << boxes[0];
}

TEST_F(PrintJob, PreviewTakesTheFrameAndGivesItBack)
{
    frame->OnCommand(ID_FILE_PRINT_PREVIEW);
    CPreviewView* pPreview = Preview();
    ASSERT_TRUE(pPreview);
    EXPECT_TRUE(pPreview->isVisible());
    EXPECT_FALSE(toolbar->isVisible());
    EXPECT_FALSE(frame->menuBar()->isVisible());
    EXPECT_FALSE(frame->GetMDIClient()->isEnabled());
    EXPECT_EQ(view->log, (std::vector<std::string>{"begin preview"}));
    // Only the preview's commands run meanwhile.
    const int nDocuments = app.GetOpenDocumentCount();
    EXPECT_FALSE(frame->OnCommand(ID_FILE_NEW));
    EXPECT_EQ(app.GetOpenDocumentCount(), nDocuments);
    // Enabled states are refreshed in the idle update, which the test calls itself because no
    // event loop is running.
    frame->OnIdleUpdateCmdUI();
    EXPECT_FALSE(frame->GetCommandAction(ID_FILE_NEW)->isEnabled());

    // repaint() paints before it returns, so the view's record can be checked on the next line.
    pPreview->viewport()->repaint();
    EXPECT_EQ(view->pages, (std::vector<UINT>{1}));
    EXPECT_EQ(frame->statusBar()->currentMessage(), QStringLiteral("Page 1"));
    EXPECT_FALSE(PreviewButton(AFX_ID_PREVIEW_PREV)->isEnabled());
    QTest::mouseClick(PreviewButton(AFX_ID_PREVIEW_NEXT), Qt::LeftButton);
    EXPECT_EQ(frame->statusBar()->currentMessage(), QStringLiteral("Page 2"));
    // Switching to two pages keeps page 2 as the first one shown. With page 3, the last, beside
    // it, Next has nowhere to go and is disabled.
    QTest::mouseClick(PreviewButton(AFX_ID_PREVIEW_NUMPAGE), Qt::LeftButton);
    frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(frame->statusBar()->currentMessage(), QStringLiteral("Pages 2-3"));
    EXPECT_EQ(PreviewButton(AFX_ID_PREVIEW_NUMPAGE)->text(), QStringLiteral("&One Page"));
    EXPECT_FALSE(PreviewButton(AFX_ID_PREVIEW_NEXT)->isEnabled());
    view->pages.clear();
    pPreview->viewport()->repaint();
    EXPECT_EQ(view->pages, (std::vector<UINT>{2, 3}));

    QTest::keyClick(pPreview, Qt::Key_PageUp);
    EXPECT_EQ(pPreview->GetCurrentPage(), 1u);
    // Zooming in from two pages goes to a single page at the middle step; Plus then reaches the
    // closest one, where Zoom In is disabled. Two steps out lead back to the whole page.
    QTest::mouseClick(PreviewButton(AFX_ID_PREVIEW_ZOOMIN), Qt::LeftButton);
    EXPECT_EQ(pPreview->GetZoomState(), CPreviewView::ZOOM_MIDDLE);
    EXPECT_EQ(pPreview->GetPagesShown(), 1u);
    QTest::keyClick(pPreview, Qt::Key_Plus);
    EXPECT_EQ(pPreview->GetZoomState(), CPreviewView::ZOOM_IN);
    frame->OnIdleUpdateCmdUI();
    EXPECT_FALSE(PreviewButton(AFX_ID_PREVIEW_ZOOMIN)->isEnabled());
    QTest::mouseClick(PreviewButton(AFX_ID_PREVIEW_ZOOMOUT), Qt::LeftButton);
    QTest::mouseClick(PreviewButton(AFX_ID_PREVIEW_ZOOMOUT), Qt::LeftButton);
    EXPECT_EQ(pPreview->GetZoomState(), CPreviewView::ZOOM_OUT);

    // A click on the sheet zooms in where it was clicked; at the closest zoom a click zooms out again.
    // The left of the two sheets.
    const QPoint ptSheet(pPreview->viewport()->width() / 4, pPreview->viewport()->height() / 2);
    // The three clicks go once round the zoom states and end at the whole page, which the wheel
    // check below starts from.
    for (CPreviewView::ZoomState expected : {CPreviewView::ZOOM_MIDDLE, CPreviewView::ZOOM_IN, CPreviewView::ZOOM_OUT}) {
        QTest::mouseClick(pPreview->viewport(), Qt::LeftButton, Qt::NoModifier, ptSheet);
        EXPECT_EQ(pPreview->GetZoomState(), expected);
    }
    // At the whole page, the wheel turns the pages.
    QWheelEvent wheel(QPointF(ptSheet), QPointF(pPreview->viewport()->mapToGlobal(ptSheet)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // An angle delta of -120 is one notch towards the user, and turns one page forward, from 1 to
    // 2.
    QApplication::sendEvent(pPreview->viewport(), &wheel);
    EXPECT_EQ(pPreview->GetCurrentPage(), 2u);

    QTest::keyClick(pPreview, Qt::Key_Escape);
    // Lets the deferred deletion happen before the test looks for the preview.
    Settle();
    EXPECT_FALSE(Preview());
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_TRUE(frame->menuBar()->isVisible());
    EXPECT_TRUE(frame->GetMDIClient()->isEnabled());
    EXPECT_EQ(view->log, (std::vector<std::string>{"begin preview", "end preview", "end"}));
    EXPECT_TRUE(frame->OnCommand(ID_FILE_NEW));
    EXPECT_TRUE(AllJobs().isEmpty());
}

// A click on the preview's bar leaves the keys with the preview: the pages turn and Escape closes it.
TEST_F(PrintJob, AfterAClickOnThePreviewBarTheKeysStillWork)
{
    frame->activateWindow();
    // Keyboard focus exists only in an active window; without this wait focusWidget() could be
    // null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.data()));
    frame->OnCommand(ID_FILE_PRINT_PREVIEW);
    CPreviewView* pPreview = Preview();
    ASSERT_TRUE(pPreview);
    QTest::mouseClick(PreviewButton(AFX_ID_PREVIEW_NEXT), Qt::LeftButton);
    ASSERT_EQ(pPreview->GetCurrentPage(), 2u);
    ASSERT_TRUE(QApplication::focusWidget());
    // Sent to whichever widget has the focus, not to the preview directly, so a bar button that
    // kept the keys for itself would make this fail.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    EXPECT_EQ(pPreview->GetCurrentPage(), 1u);
    QTest::mouseClick(PreviewButton(AFX_ID_PREVIEW_ZOOMIN), Qt::LeftButton);
    ASSERT_EQ(pPreview->GetZoomState(), CPreviewView::ZOOM_MIDDLE);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus);
    EXPECT_EQ(pPreview->GetZoomState(), CPreviewView::ZOOM_OUT);
    QTest::mouseClick(PreviewButton(AFX_ID_PREVIEW_NUMPAGE), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(Preview());
    EXPECT_TRUE(frame->menuBar()->isVisible());
}

TEST_F(PrintJob, TheFramesCloseBoxEndsThePreviewOnly)
{
    frame->OnCommand(ID_FILE_PRINT_PREVIEW);
    ASSERT_TRUE(Preview());
    frame->close();
    Settle();
    // The frame has survived its own close(): the preview took the request, and the document stays
    // open.
    ASSERT_TRUE(frame);
    EXPECT_FALSE(Preview());
    EXPECT_EQ(app.GetOpenDocumentCount(), 1);
    EXPECT_EQ(view->log, (std::vector<std::string>{"begin preview", "end preview", "end"}));
}

TEST_F(PrintJob, PrintFromThePreviewClosesItAndPrints)
{
    frame->OnCommand(ID_FILE_PRINT_PREVIEW);
    ASSERT_TRUE(Preview());
    Preview()->viewport()->repaint();
    EXPECT_EQ(view->pages, (std::vector<UINT>{1}));
    // Drops the page the preview drew, so that what follows is the print job's alone.
    view->pages.clear();
    WhenModal<QPrintDialog>([](QPrintDialog* pDialog) { pDialog->accept(); });
    QTest::mouseClick(PreviewButton(AFX_ID_PREVIEW_PRINT), Qt::LeftButton);
    Settle();
    EXPECT_FALSE(Preview());
    EXPECT_EQ(view->pages, (std::vector<UINT>{1, 2, 3}));
    EXPECT_EQ(PrintedPages().size(), 3u);
}

TEST_F(PrintJob, APreviewPageIsThePrintedPagePixelForPixel)
{
    frame->OnCommand(ID_FILE_PRINT_DIRECT);
    const std::vector<QImage> printed = PrintedPages();
    ASSERT_EQ(printed.size(), 3u);

    frame->OnCommand(ID_FILE_PRINT_PREVIEW);
    CPreviewView* pPreview = Preview();
    ASSERT_TRUE(pPreview);
    for (UINT n = 1; n <= 3; ++n) {
        // Rendered at the resolution the PDF was rasterised at, so the images have to agree with
        // no tolerance, unlike the one pixel ExpectSquares allows.
        const QImage shown = pPreview->RenderPage(n, kDpi);
        QRect differ;
        EXPECT_EQ(CountDifferentPixels(shown, printed[n - 1], &differ), 0) << "page " << n << " differs in "
                                                                          << differ.x() << "," << differ.y() << " "
                                                                          << differ.width() << "x" << differ.height();
    }
    // Ends the preview before TearDown deletes the frame.
    pPreview->OnPreviewClose();
}

} // namespace

namespace {

TEST_F(PrintJob, PrintSetupChoosesTheApplicationsPrinterPaperAndOrientation)
{
    // A second queue to switch to; the name shared with the first keeps it unique to this test.
    const QString strOther = m_strQueue + QStringLiteral("B");
    ASSERT_TRUE(server.AddQueue(strOther, {QStringLiteral("PageSize=Letter")}));

    // Escape must leave the application's printer as it was.
    WhenModal<CPrintSetupForm>([](CPrintSetupForm* pForm) { QTest::keyClick(pForm, Qt::Key_Escape); });
    frame->OnCommand(ID_FILE_PRINT_SETUP);
    ASSERT_TRUE(app.m_hDevNames);
    EXPECT_EQ(app.m_hDevNames->strDevice, m_strQueue.toStdString());

    QString strShown;
    WhenModal<CPrintSetupForm>([&](CPrintSetupForm* pForm) {
        auto* pPrinter = pForm->findChild<QComboBox*>(QStringLiteral("IDC_1139"));
        auto* pPaper = pForm->findChild<QComboBox*>(QStringLiteral("IDC_1137"));
        ASSERT_TRUE(pPrinter && pPaper);
        // Focus and the Alt mnemonic below need the form to be the active window.
        pForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pForm));
        strShown = pPrinter->currentText();
        pPrinter->setFocus();
        // One key press moves one entry, up or down depending on where the other queue is listed,
        // so the two must be neighbours; the next line stops the callback if they are not.
        QTest::keyClick(pPrinter, pPrinter->currentIndex() < pPrinter->findText(strOther) ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(pPrinter->currentText(), strOther);
        pPaper->setFocus();
        pPaper->setCurrentIndex(pPaper->findText(QStringLiteral("A4")));
        QTest::keyClick(pForm, Qt::Key_A, Qt::AltModifier);
        // A mnemonic clicks its button as the mouse would, which takes a moment.
        auto* pLandscape = pForm->findChild<QRadioButton*>(QStringLiteral("IDC_1057"));
        EXPECT_TRUE(QTest::qWaitFor([pLandscape] { return pLandscape->isChecked(); }, 2000));
        QTest::keyClick(pForm, Qt::Key_Return);
    });
    frame->OnCommand(ID_FILE_PRINT_SETUP);
    EXPECT_EQ(strShown, m_strQueue);
    ASSERT_TRUE(app.m_hDevNames && app.m_hDevMode);
    EXPECT_EQ(app.m_hDevNames->strDevice, strOther.toStdString());
    // DMPAPER_A4
    EXPECT_EQ(app.m_hDevMode->dmPaperSize, 9);
    EXPECT_EQ(app.m_hDevMode->dmOrientation, DMORIENT_LANDSCAPE);

    // The next job goes to that printer, on that paper.
    frame->OnCommand(ID_FILE_PRINT_DIRECT);
    EXPECT_TRUE(server.WaitUntilIdle(strOther));
    // At 72 dpi a pixel is a point: the A4 sheet is 595 x 842 pixels and a half-inch square 36.
    const std::vector<QImage> pages = RasterisePdf(server.OutputFile(strOther), 72);
    ASSERT_EQ(pages.size(), 3u);
    // The job drew on a landscape page; the printer puts it on its A4 sheet (595 x 842 points) turned.
    EXPECT_GT(view->rectDraw.Width(), -view->rectDraw.Height());
    // Either orientation is accepted, since the printer may turn the page; the square on page 1
    // measures 36 x 36 both ways.
    EXPECT_TRUE(pages[0].size() == QSize(595, 842) || pages[0].size() == QSize(842, 595));
    const std::vector<QRect> squares = InkRegions(pages[0]);
    ASSERT_EQ(squares.size(), 1u);
    EXPECT_NEAR(squares[0].width(), 36, 1);
    EXPECT_NEAR(squares[0].height(), 36, 1);
}

} // namespace
