/*
 * Runs the main window of a multiple-document program around one QMdiArea. Qt's activation signal
 * leads to OnSubWindowActivated, which tells the old and the new child frame, then refreshes menu
 * and title; OnChildRemoved ends in the same method when a window leaves. An idle pass before the
 * event loop blocks checks the menu again, because a document may reach its window late. Commands
 * try the active child frame before this one. Child frames marked destroyed may still sit in the
 * area, so lookups go through MDIGetActive and GetChildFrames, which drop them, and m_bDestroyed
 * stops callbacks that arrive late.
 */
#include "framework/mdiframewnd.h"

#include <algorithm>

#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/mdichildwnd.h"
#include "framework/menu.h"
#include "framework/view.h"
#include "framework/winapp.h"
#include "platform/codepage.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <QMenu>
#include <QMenuBar>

// QMainWindow is constructed before CFrameWnd, so the widget handed to CFrameWnd already exists as
// a window.
CMDIFrameWnd::CMDIFrameWnd(QWidget* parent) : QMainWindow(parent), CFrameWnd(this), m_pMdiArea(new QMdiArea(this))
{
    m_pMdiArea->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(m_pMdiArea);
    // The menu bar carries the maximised document window's buttons.
    menuBar();
    // The signal's own argument is ignored: Qt also sends null when the whole application loses
    // activation, while currentSubWindow still names the document window the user will come back
    // to.
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow*) {
        OnSubWindowActivated(m_pMdiArea->currentSubWindow());
    });
    // aboutToBlock comes when the event queue has run dry, so a burst of events costs one idle
    // pass. The application's main frame goes through CWinApp::OnIdle; another frame updates just
    // its own commands. Without a dispatcher on this thread no idle pass is connected.
    if (QAbstractEventDispatcher* pDispatcher = QAbstractEventDispatcher::instance()) {
        connect(pDispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            CWinApp* pApp = AfxGetApp();
            if (pApp != nullptr && pApp->m_pMainWnd == this)
                pApp->OnIdle(0);
            else
                OnIdleUpdateCmdUI();
        });
    }
    AddCommand(ID_WINDOW_CASCADE, &CMDIFrameWnd::OnWindowCascade);
    AddCommand(ID_WINDOW_TILE_HORZ, &CMDIFrameWnd::OnWindowTile);
    AddCommand(ID_WINDOW_ARRANGE, &CMDIFrameWnd::OnWindowArrange);
    AddUpdateHandler(ID_WINDOW_CASCADE, &CMDIFrameWnd::OnUpdateMDIWindowCmd);
    AddUpdateHandler(ID_WINDOW_TILE_HORZ, &CMDIFrameWnd::OnUpdateMDIWindowCmd);
    AddUpdateHandler(ID_WINDOW_ARRANGE, &CMDIFrameWnd::OnUpdateMDIWindowCmd);
}

CMDIFrameWnd::~CMDIFrameWnd()
{
    // The area is a child widget and is deleted only by the QMainWindow base, after this class's
    // members have gone. Its signals must be cut here, or the activation handler would run on a
    // half-destroyed frame.
    m_bDestroyed = true;
    disconnect(m_pMdiArea, nullptr, this, nullptr);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    // currentSubWindow, unlike activeSubWindow, keeps its answer while the application is in the
    // background. A child already marked destroyed counts as no child.
    auto* pChild = qobject_cast<CMDIChildWnd*>(m_pMdiArea->currentSubWindow());
    if (pChild != nullptr && pChild->IsDestroyed())
        pChild = nullptr;
    // The flag is written without an active child too, as FALSE, so callers may rely on it in
    // either case.
    if (pbMaximized != nullptr)
        *pbMaximized = pChild != nullptr && pChild->isMaximized();
    return pChild;
}

void CMDIFrameWnd::MDIActivate(CMDIChildWnd* pWndActivate)
{
    if (pWndActivate != nullptr)
        m_pMdiArea->setActiveSubWindow(pWndActivate);
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildFrames() const
{
    std::vector<CMDIChildWnd*> frames;
    // Creation order stays the same when the user switches windows, which keeps the numbers in the
    // Window menu steady.
    for (QMdiSubWindow* pWindow : m_pMdiArea->subWindowList(QMdiArea::CreationOrder))
        if (auto* pChild = qobject_cast<CMDIChildWnd*>(pWindow); pChild && !pChild->IsDestroyed())
            frames.push_back(pChild);
    return frames;
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* pChild = MDIGetActive();
    // Never null: without an active child the main frame answers for itself.
    return pChild != nullptr ? static_cast<CFrameWnd*>(pChild) : this;
}

CView* CMDIFrameWnd::GetActiveViewOfChild() const
{
    CMDIChildWnd* pChild = MDIGetActive();
    return pChild != nullptr ? pChild->GetActiveView() : nullptr;
}

CDocument* CMDIFrameWnd::GetActiveDocument()
{
    CMDIChildWnd* pChild = MDIGetActive();
    return pChild != nullptr ? pChild->GetActiveDocument() : nullptr;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, CCmdUI* pCmdUI)
{
    // The main frame sees a command only when the active child frame has declined it. Update
    // requests travel the same way through pCmdUI, so the object that enables an item is the one
    // that would run it.
    if (CMDIChildWnd* pChild = MDIGetActive(); pChild != nullptr && pChild->OnCmdMsg(nID, pCmdUI))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, pCmdUI);
}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*)
{
    // The area that holds the document windows exists from construction.
    return TRUE;
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL)
{
    // While a document window is maximised its caption joins this one; the frame's own stays the base.
    BOOL bMaximized = FALSE;
    MDIGetActive(&bMaximized);
    if (!bMaximized)
        setWindowTitle(FromAnsi(m_strTitle));
}

CDocument* CMDIFrameWnd::ActiveChildDocument() const
{
    // A child frame whose views are still being made has no active view yet; its document is the one
    // its views show.
    CMDIChildWnd* pChild = MDIGetActive();
    if (pChild == nullptr)
        return nullptr;
    if (CDocument* pDoc = pChild->GetActiveDocument())
        return pDoc;
    // findChildren searches the whole widget tree below the child frame, and the first view that
    // has a document decides.
    for (CView* pView : pChild->findChildren<CView*>())
        if (CDocument* pDoc = pView->GetDocument())
            return pDoc;
    return nullptr;
}

void CMDIFrameWnd::OnUpdateFrameMenu(CMenu* pMenuAlt)
{
    // The choice falls in steps: the menu passed in, then the one of the active document's
    // template, then the frame's default.
    CMenu* pMenu = pMenuAlt;
    if (pMenu == nullptr)
        if (CDocument* pDoc = ActiveChildDocument(); pDoc != nullptr && pDoc->GetDocTemplate() != nullptr) {
            CDocTemplate* pTemplate = pDoc->GetDocTemplate();
            // A template without a menu of its own shows the menu resource of its id.
            pMenu = pTemplate->m_hMenuShared != nullptr ? pTemplate->m_hMenuShared
                                                        : GetMenuResource(pTemplate->m_nIDResource);
        }
    if (pMenu == nullptr)
        pMenu = m_hMenuDefault;
    // This runs on every idle pass, so an unchanged menu must leave here; rebuilding the bar each
    // time would disturb a menu the user has open.
    if (pMenu == m_pMenuShown)
        return;
    m_pMenuShown = pMenu;
    if (pMenu == nullptr)
        return;
    QMenuBar* pBar = menuBar();
    // Clearing takes the actions off the bar but does not delete the pop-ups, which belong to
    // their owner and can be added again when this menu returns.
    pBar->clear();
    for (QMenu* pPopup : pMenu->GetPopups()) {
        pBar->addMenu(pPopup);
        HookMenu(pPopup);
    }
}

void CMDIFrameWnd::OnSubWindowActivated(QMdiSubWindow* pWindow)
{
    if (m_bDestroyed)
        return;
    auto* pNew = qobject_cast<CMDIChildWnd*>(pWindow);
    if (pNew != nullptr && pNew->IsDestroyed())
        pNew = nullptr;
    // m_pActiveChild is a QPointer, so a window deleted since the last activation reads as null
    // here.
    auto* pOld = qobject_cast<CMDIChildWnd*>(m_pActiveChild.data());
    // Repeated reports of the same window stop here. OnChildRemoved counts on this, since the
    // area's signal may already have done the work.
    if (pNew == pOld)
        return;
    // The new child is stored before the callbacks, so an activation raised from inside them
    // compares with the current state. The old child is told before the new one.
    m_pActiveChild = pNew;
    if (pOld != nullptr && !pOld->IsDestroyed())
        pOld->OnMDIActivate(FALSE, pNew, pOld);
    if (pNew != nullptr)
        pNew->OnMDIActivate(TRUE, pNew, pOld);
    OnUpdateFrameMenu(nullptr);
    OnUpdateFrameTitle(TRUE);
}

void CMDIFrameWnd::OnChildRemoved(bool bWasMaximized)
{
    QMdiSubWindow* pNext = m_pMdiArea->currentSubWindow();
    if (pNext == nullptr) {
        // The history runs from the earliest to the latest activation, so the last entry is the
        // window used most recently.
        const QList<QMdiSubWindow*> windows = m_pMdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
        if (!windows.isEmpty()) {
            pNext = windows.last();
            m_pMdiArea->setActiveSubWindow(pNext);
        }
    }
    // The maximised state belongs to the group: closing a maximised window hands it to the next
    // one.
    if (pNext != nullptr && bWasMaximized && !pNext->isMaximized())
        pNext->showMaximized();
    // Called directly in case the area sent no signal for this change, for example when no window
    // is left.
    OnSubWindowActivated(m_pMdiArea->currentSubWindow());
}

void CMDIFrameWnd::DestroyWindow()
{
    if (m_bDestroyed)
        return;
    // GetChildFrames returns a separate list, so the loop holds while children leave the area.
    for (CMDIChildWnd* pChild : GetChildFrames())
        pChild->DestroyWindow();
    CWinApp* pApp = AfxGetApp();
    // Worked out before the base class destroys the frame; after that call only these locals are
    // used, none of the frame's members.
    const bool bMain = pApp != nullptr && pApp->m_pMainWnd == this;
    CFrameWnd::DestroyWindow();
    if (bMain) {
        pApp->m_pMainWnd = nullptr;
        // The message loop ends; the program's Run goes on to ExitInstance.
        QCoreApplication::quit();
    }
}

void CMDIFrameWnd::OnIdleUpdateCmdUI()
{
    // An update handler that runs an event loop of its own would raise aboutToBlock again; the
    // flag keeps the pass from nesting.
    if (m_bInIdle || m_bDestroyed)
        return;
    m_bInIdle = true;
    // The menu follows the active document also when the document came to its window after activation.
    OnUpdateFrameMenu(nullptr);
    CFrameWnd::OnIdleUpdateCmdUI();
    m_bInIdle = false;
}

void CMDIFrameWnd::closeEvent(QCloseEvent* event)
{
    // The frame decides and destroys itself; Qt's own close would bypass the questions.
    event->ignore();
    if (!m_bDestroyed)
        OnClose();
}

namespace {

// The local files of a drag, in its order; none when it carries anything else.
QStringList DroppedFiles(const QMimeData* pData)
{
    QStringList files;
    if (pData == nullptr || !pData->hasUrls())
        return files;
    // Addresses that are not local are skipped one by one: a drag of one file and one web link
    // yields the file alone.
    for (const QUrl& url : pData->urls())
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    return files;
}

} // namespace

void CMDIFrameWnd::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag that is not accepted on entry gets neither move events nor a drop from Qt.
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMDIFrameWnd::dragMoveEvent(QDragMoveEvent* event)
{
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMDIFrameWnd::dropEvent(QDropEvent* event)
{
    // The names are copied out now because the drag's data is gone by the time the queued call
    // runs. Qt drops that call if the frame has been deleted, and the m_bDestroyed test covers a
    // frame that is destroyed but not yet deleted.
    const QStringList files = DroppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    // The drag ends before the files open: an open that shows a message must not hold the source's drag.
    QMetaObject::invokeMethod(this, [this, files] { if (!m_bDestroyed) OnDropFiles(files); }, Qt::QueuedConnection);
}

void CMDIFrameWnd::OnWindowCascade() { m_pMdiArea->cascadeSubWindows(); }

void CMDIFrameWnd::OnWindowTile() { m_pMdiArea->tileSubWindows(); }

void CMDIFrameWnd::OnWindowArrange()
{
    // Minimised windows are lined up along the bottom of the area, left to right.
    int x = 0;
    // In an area 600 high, two minimised windows of 160 by 30 land at (0, 570) and (160, 570).
    const int nBottom = m_pMdiArea->viewport()->height();
    for (QMdiSubWindow* pWindow : m_pMdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (!pWindow->isMinimized())
            continue;
        pWindow->move(x, nBottom - pWindow->height());
        x += pWindow->width();
    }
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI) { pCmdUI->Enable(MDIGetActive() != nullptr); }

void CMDIFrameWnd::OnInitMenuPopup(QMenu* pPopupMenu)
{
    CFrameWnd::OnInitMenuPopup(pPopupMenu);
    // The Window menu is recognised by holding one of these commands, not by its title or place.
    // An action without data reads as id 0 and matches none of them.
    for (QAction* pAction : pPopupMenu->actions()) {
        const UINT nID = pAction->data().toUInt();
        if (!pAction->isSeparator() && pAction->menu() == nullptr &&
            (nID == ID_WINDOW_CASCADE || nID == ID_WINDOW_TILE_HORZ || nID == ID_WINDOW_ARRANGE)) {
            // Returns straight after, so a pop-up holding several of the commands gets its list
            // written once.
            UpdateWindowList(pPopupMenu);
            return;
        }
    }
}

namespace {
// Name of the dynamic property that marks the entries made here, so the next update removes these
// and leaves the menu's own items alone.
const char* const kWindowListItem = "afxWindowListItem";
constexpr int kWindowListMax = 9;
} // namespace

void CMDIFrameWnd::UpdateWindowList(QMenu* pWindowMenu)
{
    // actions() returns a copy, so removing while looping is fine. deleteLater keeps an action
    // alive that may still be delivering its signal.
    for (QAction* pAction : pWindowMenu->actions()) {
        if (pAction->property(kWindowListItem).toBool()) {
            pWindowMenu->removeAction(pAction);
            pAction->deleteLater();
        }
    }
    const std::vector<CMDIChildWnd*> frames = GetChildFrames();
    if (frames.empty())
        return;
    const auto mark = [](QAction* pAction) {
        pAction->setProperty(kWindowListItem, true);
        return pAction;
    };
    mark(pWindowMenu->addSeparator());
    CMDIChildWnd* pActive = MDIGetActive();
    // With twelve windows and the eleventh active, the list holds windows 1 to 8 and then the
    // eleventh, shown under number 9.
    const int nShown = std::min<int>(int(frames.size()), kWindowListMax);
    std::vector<CMDIChildWnd*> shown(frames.begin(), frames.begin() + nShown);
    // The active window is always on the list: past the ninth, it takes the ninth place.
    if (pActive != nullptr && std::find(shown.begin(), shown.end(), pActive) == shown.end())
        shown.back() = pActive;
    for (int i = 0; i < nShown; ++i) {
        CMDIChildWnd* pChild = shown[size_t(i)];
        // An ampersand in a title is a character of the title, not a mnemonic.
        QString strTitle = pChild->windowTitle();
        // The third window, titled "R&D", becomes "&3 R&&D" and shows as "3 R&D". The title goes
        // in with the last arg call, so a "%1" inside it is not replaced.
        strTitle.replace(u'&', QStringLiteral("&&"));
        QAction* pAction = mark(pWindowMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(strTitle)));
        pAction->setCheckable(true);
        pAction->setChecked(pChild == pActive);
        // The menu entry can outlive its window; the QPointer then reads null and the choice does
        // nothing.
        QPointer<QMdiSubWindow> pTarget(pChild);
        connect(pAction, &QAction::triggered, this, [this, pTarget] {
            if (pTarget != nullptr && !m_bDestroyed)
                m_pMdiArea->setActiveSubWindow(pTarget);
        });
    }
    if (int(frames.size()) > kWindowListMax) {
        QAction* pMore = mark(pWindowMenu->addAction(QStringLiteral("&More Windows...")));
        connect(pMore, &QAction::triggered, this, [this] { OnMoreWindows(); });
    }
}

void CMDIFrameWnd::OnMoreWindows()
{
    const std::vector<CMDIChildWnd*> frames = GetChildFrames();
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Select Window"));
    auto* pLabel = new QLabel(QStringLiteral("&Select Window:"), &dialog);
    auto* pList = new QListWidget(&dialog);
    pLabel->setBuddy(pList);
    CMDIChildWnd* pActive = MDIGetActive();
    // Row i stands for frames[i], and the selected row is turned back into a window that way, so
    // the list must not be sorted or filtered.
    for (size_t i = 0; i < frames.size(); ++i) {
        pList->addItem(frames[i]->windowTitle());
        if (frames[i] == pActive)
            pList->setCurrentRow(int(i));
    }
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(pButtons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(pList, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    auto* pLayout = new QVBoxLayout(&dialog);
    pLayout->addWidget(pLabel);
    pLayout->addWidget(pList);
    pLayout->addWidget(pButtons);
    // exec runs its own event loop, in which the frame itself may be destroyed, so acceptance
    // alone is not enough.
    if (dialog.exec() != QDialog::Accepted || m_bDestroyed)
        return;
    const int nIndex = pList->currentRow();
    // A window may have closed while the question was open.
    const std::vector<CMDIChildWnd*> now = GetChildFrames();
    // The row is -1 when nothing is selected. The remembered pointer is only compared with the
    // present windows, and used once it has been found among them.
    if (nIndex >= 0 && size_t(nIndex) < frames.size() &&
        std::find(now.begin(), now.end(), frames[size_t(nIndex)]) != now.end())
        m_pMdiArea->setActiveSubWindow(frames[size_t(nIndex)]);
}
