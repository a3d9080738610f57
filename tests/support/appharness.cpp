/*
 * Runs the real application inside a test: it creates the application object and its main frame,
 * opens documents, finds their views and rulers, and renders them to images. Message boxes never
 * wait for a user, as a handler records each one and returns the answer the test has set. Actions
 * that change windows end with Settle, so their posted events are done before the test looks. The
 * destructor takes everything down in the reverse order and puts the earlier handler back.
 */
#include "support/appharness.h"

#include "childfrm.h"
#include "framework/mdichildwnd.h"
#include "framework/wnd.h"
#include "labelsettings.h"
#include "mainfrm.h"
#include "rulerview.h"
#include "store/labelstock.h"
#include "support/programresources.h"
#include "tavolin.h"
#include "tavolindoc.h"
#include "tavolinview.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

AppHarness::AppHarness(QSize frameSize, const std::string& strIni) : answer(IDOK)
{
    LoadProgramResources();
    if (!strIni.empty())
        m_ini.WriteIni(strIni);
    // The handler holds a pointer to this harness, so it must be removed before the harness is
    // gone. It reads answer at the time of each call, so a test can change the reply between two
    // boxes.
    m_previousBoxes = SetMessageBoxHandler([this](const MessageBoxCall& call) {
        m_boxes.push_back(call);
        return answer;
    });
    m_pApp = std::make_unique<CTavolinApp>();
    m_pApp->AddTavolinTemplate();
    m_pFrame = m_pApp->CreateMainFrame();
    EXPECT_FALSE(m_pFrame.isNull()) << "the main frame could not be made";
    // The harness stays usable only in part: the Active functions return null without a frame,
    // while resizing and rendering the window need one.
    if (m_pFrame.isNull())
        return;
    m_pFrame->resize(frameSize);
    m_pFrame->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_pFrame.data()));
    // The drawing's arithmetic assumes 96 pixels an inch.
    EXPECT_EQ(m_pFrame->logicalDpiX(), 96);
    EXPECT_EQ(m_pFrame->logicalDpiY(), 96);
    Settle();
}

AppHarness::~AppHarness()
{
    // The frame goes while the application object still exists, and Settle finishes its deferred
    // deletions. The handler is restored last, so a box shown during the shutdown is still
    // recorded.
    delete m_pFrame.data();
    Settle();
    m_pApp.reset();
    SetMessageBoxHandler(std::move(m_previousBoxes));
}

CTavolinDoc* AppHarness::NewDocument()
{
    m_pApp->OnFileNew();
    Settle();
    return ActiveDocument();
}

CTavolinDoc* AppHarness::OpenDocument(const CLabelSettings& settings)
{
    CTavolinDoc* pDoc = NewDocument();
    if (pDoc == nullptr)
        return nullptr;
    // Set before CreateBarCodes, which is to work from the new settings.
    pDoc->m_LabelSettings = settings;
    pDoc->CreateBarCodes(FALSE);
    Settle();
    return pDoc;
}

CTavolinDoc* AppHarness::OpenDocument(CLabelSettings settings, const CLabelStock& stock)
{
    CTavolinDoc* pDoc = NewDocument();
    if (pDoc == nullptr)
        return nullptr;
    // Overwrites whatever id the caller chose; settings is passed by value, so the caller's own
    // copy keeps it.
    settings.nPaperID = kStockNotInCatalogue;
    pDoc->m_LabelSettings = settings;
    pDoc->m_LabelStock = stock;
    pDoc->CreateBarCodes(FALSE);
    Settle();
    return pDoc;
}

CTavolinDoc* AppHarness::ActiveDocument() const
{
    return m_pFrame ? dynamic_cast<CTavolinDoc*>(m_pFrame->GetActiveDocument()) : nullptr;
}

CTavolinView* AppHarness::ActiveView() const
{
    return m_pFrame ? dynamic_cast<CTavolinView*>(m_pFrame->GetActiveViewOfChild()) : nullptr;
}

CChildFrame* AppHarness::ActiveChildFrame() const
{
    return m_pFrame ? dynamic_cast<CChildFrame*>(m_pFrame->MDIGetActive()) : nullptr;
}

CRulerView* AppHarness::Ruler(int nRulerType) const
{
    CChildFrame* pChild = ActiveChildFrame();
    if (pChild == nullptr)
        return nullptr;
    // Type 1 is the pane in row 0, column 1; any other number gives the one in row 1, column 0.
    return dynamic_cast<CRulerView*>(nRulerType == 1 ? pChild->m_wndSplitter.GetPane(0, 1)
                                                     : pChild->m_wndSplitter.GetPane(1, 0));
}

void AppHarness::Settle() const
{
    // processEvents does not reliably carry out deleteLater requests, so these are sent
    // explicitly. Handling an event can post further ones, hence more than one round.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void AppHarness::ResizeFrame(QSize size) const
{
    m_pFrame->resize(size);
    Settle();
}

void AppHarness::RunIdleUpdate() const { m_pApp->OnIdle(0); }

QImage AppHarness::RenderView(QWidget* pView)
{
    auto* pScrollArea = dynamic_cast<CView*>(pView);
    // A scrolling view is drawn through its viewport, so pixel 0, 0 of the image is the client
    // area's corner. Magenta remains wherever nothing was painted.
    QWidget* pTarget = pScrollArea ? pScrollArea->viewport() : pView;
    QImage image(pTarget->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    pTarget->render(&image);
    return image;
}

QImage AppHarness::RenderView() const { return RenderView(ActiveView()); }

QImage AppHarness::RenderWindow() const
{
    QImage image(m_pFrame->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    m_pFrame->render(&image);
    return image;
}

int AppHarness::UnitsToPixels(long long nUnits, bool bInch)
{
    const long long nPerInch = bInch ? 1000 : 2540;
    // floor(units * 96 / perInch + 1/2) in integers
    const long long n = 2 * nUnits * 96 + nPerInch;
    const long long d = 2 * nPerInch;
    // Integer division cuts toward zero, so a negative value needs its magnitude rounded up to get
    // the floor. For -650 in inch units, n is -123800 and d is 2000: 125799 / 2000 gives 62, so
    // -62, where plain division would give -61.
    return int(n >= 0 ? n / d : -((-n + d - 1) / d));
}

QPoint AppHarness::ClientPixel(long long x, long long y, bool bInch) const
{
    const CTavolinView* pView = ActiveView();
    const CPoint scroll = pView->GetDeviceScrollPosition();
    // Logical y grows upward and pixels grow downward, hence the minus: y = -1000 in inch units is
    // 96 pixels down, less the scroll position.
    return {UnitsToPixels(x, bInch) - scroll.x, UnitsToPixels(-y, bInch) - scroll.y};
}

QWidget* AppHarness::FindControl(QWidget* pParent, int nID)
{
    // Searches all descendants by object name; null when there is no parent or no such control.
    return pParent ? pParent->findChild<QWidget*>(AfxControlName(nID)) : nullptr;
}
