/*
 * Shows a compiled help file in a window whose lists and topic page steer each other. HtmlHelp
 * finds or builds the window for a path and has it open the file, which fills both lists and shows
 * the default topic. A chosen entry or link becomes a "chm" URL, is checked against the file and
 * goes to the browser, which fetches the bytes through loadResource. A change of page comes back
 * through OnSourceChanged, which marks the matching entry in the contents. The window and its
 * browser share one CChmFile.
 */
#include "platform/helpviewer.h"

#include "platform/codepage.h"
#include "platform/shell.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QSplitter>
#include <QShortcutEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

namespace {

const QString kScheme = QStringLiteral("chm");

// Topics, pictures and style sheets come out of the help file.
class CHelpBrowser : public QTextBrowser {
public:
    CHelpBrowser(const CChmFile& file, QWidget* parent) : QTextBrowser(parent), m_file(file) {}

    QVariant loadResource(int type, const QUrl& name) override
    {
        if (name.scheme() == kScheme)
            return m_file.Read(name.path());
        // A relative name is resolved against the page shown: in /folder/page.htm, "../a.gif" is
        // read as /a.gif.
        if (name.isRelative() && source().scheme() == kScheme)
            return m_file.Read(source().resolved(name).path());
        return QTextBrowser::loadResource(type, name);
    }

private:
    const CChmFile& m_file;
};

QUrl UrlOf(const QString& strTopic)
{
    QString strPath = strTopic;
    QString strFragment;
    // The fragment is split off because setPath would take '#' as part of the path.
    // "folder/page.htm#part" gives the path /folder/page.htm and the fragment "part".
    if (const qsizetype nHash = strPath.indexOf(QLatin1Char('#')); nHash >= 0) {
        strFragment = strPath.mid(nHash + 1);
        strPath.truncate(nHash);
    }
    QUrl url;
    url.setScheme(kScheme);
    url.setPath(strPath.startsWith(QLatin1Char('/')) ? strPath : QLatin1Char('/') + strPath);
    if (!strFragment.isEmpty())
        url.setFragment(strFragment);
    return url;
}

// The key is the path text as the caller passed it. A QPointer turns null when its window is
// deleted, so an entry may stay behind without a window.
std::map<QString, QPointer<CHelpViewer>>& OpenViewers()
{
    static std::map<QString, QPointer<CHelpViewer>> viewers;
    return viewers;
}

} // namespace

// The browser keeps a reference to m_file, so m_file must stay declared before m_pBrowser. The
// tabs and trees start without a parent; the tab widget and the splitter adopt them further down.
CHelpViewer::CHelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window), m_pTabs(new QTabWidget), m_pContents(new QTreeWidget), m_pIndex(new QTreeWidget),
      m_pBrowser(new CHelpBrowser(m_file, this))
{
    // Closing destroys the window, which empties its QPointer in OpenViewers; the next request for
    // that file then builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(820, 600);
    for (QTreeWidget* pTree : {m_pContents, m_pIndex}) {
        pTree->setHeaderHidden(true);
        // Enter activates an entry but a single click may not, depending on the desktop, so both
        // signals lead to the same slot.
        connect(pTree, &QTreeWidget::itemActivated, this, &CHelpViewer::OnItemActivated);
        connect(pTree, &QTreeWidget::itemClicked, this, &CHelpViewer::OnItemActivated);
    }
    m_pIndex->setRootIsDecorated(false);
    m_pTabs->addTab(m_pContents, tr("&Contents"));
    m_pTabs->addTab(m_pIndex, tr("&Index"));
    // A tab chosen by its mnemonic or a click hands the keys to its list, so typing there finds an entry.
    m_pTabs->tabBar()->installEventFilter(this);
    connect(m_pTabs, &QTabWidget::tabBarClicked, this, [this](int nIndex) {
        if (QWidget* pList = m_pTabs->widget(nIndex))
            pList->setFocus(Qt::MouseFocusReason);
    });

    // Otherwise the browser would follow links by itself, before OnAnchorClicked could send web
    // addresses to the desktop.
    m_pBrowser->setOpenLinks(false);
    connect(m_pBrowser, &QTextBrowser::anchorClicked, this, &CHelpViewer::OnAnchorClicked);
    connect(m_pBrowser, &QTextBrowser::sourceChanged, this, &CHelpViewer::OnSourceChanged);

    auto* pBar = new QToolBar(this);
    QAction* pBack = pBar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"), m_pBrowser,
                                     &QTextBrowser::backward);
    pBack->setShortcut(QKeySequence::Back);
    QAction* pForward = pBar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Forward"), m_pBrowser,
                                        &QTextBrowser::forward);
    pForward->setShortcut(QKeySequence::Forward);
    pBar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("Home"), m_pBrowser, &QTextBrowser::home);
    // The history starts empty; the two signals below switch the buttons from then on.
    pBack->setEnabled(false);
    pForward->setEnabled(false);
    connect(m_pBrowser, &QTextBrowser::backwardAvailable, pBack, &QAction::setEnabled);
    connect(m_pBrowser, &QTextBrowser::forwardAvailable, pForward, &QAction::setEnabled);
    auto* pClose = new QAction(this);
    pClose->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(pClose, &QAction::triggered, this, &QWidget::close);
    addAction(pClose);

    auto* pSplitter = new QSplitter(this);
    pSplitter->addWidget(m_pTabs);
    pSplitter->addWidget(m_pBrowser);
    pSplitter->setStretchFactor(1, 1);
    pSplitter->setSizes({220, 600});
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pLayout->addWidget(pBar);
    pLayout->addWidget(pSplitter);
}

CHelpViewer::~CHelpViewer() = default;

// The lists and the page are emptied before the file is tried, so a failure leaves nothing of the
// previous file on show.
bool CHelpViewer::Open(const QString& strPath)
{
    m_strPath = strPath;
    m_pContents->clear();
    m_pIndex->clear();
    m_pBrowser->clear();
    if (!m_file.Open(strPath))
        return false;
    setWindowTitle(m_file.Title().isEmpty() ? strPath : m_file.Title());
    Fill(m_pContents, m_file.Contents());
    Fill(m_pIndex, m_file.Index());
    m_pContents->expandAll();
    // This comes after Fill, because showing the topic runs OnSourceChanged, which searches the
    // contents for its entry.
    if (!m_file.DefaultTopic().isEmpty())
        ShowTopic(m_file.DefaultTopic());
    return true;
}

bool CHelpViewer::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The tab bar would only turn to the tab and leave the keys where they were, often in the topic.
    if (pWatched == m_pTabs->tabBar() && pEvent->type() == QEvent::Shortcut) {
        const QKeySequence key = static_cast<QShortcutEvent*>(pEvent)->key();
        for (int i = 0; i < m_pTabs->count(); ++i)
            if (QKeySequence::mnemonic(m_pTabs->tabText(i)) == key) {
                m_pTabs->setCurrentIndex(i);
                m_pTabs->widget(i)->setFocus(Qt::ShortcutFocusReason);
                return true;
            }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void CHelpViewer::Fill(QTreeWidget* pTree, const std::vector<CChmFile::Entry>& entries)
{
    std::vector<QTreeWidgetItem*> parents;
    for (const CChmFile::Entry& entry : entries) {
        // The stack holds the latest item of each level above the next entry. Levels 0, 1, 2, 1
        // put the fourth entry beside the second, under the first. A level that jumps is cut to
        // the depth reached: 3 straight after 0 becomes 1.
        const size_t nLevel = std::min(size_t(entry.nLevel), parents.size());
        parents.resize(nLevel);
        auto* pItem = parents.empty() ? new QTreeWidgetItem(pTree) : new QTreeWidgetItem(parents.back());
        pItem->setText(0, entry.strName);
        pItem->setData(0, Qt::UserRole, entry.strLocal);
        parents.push_back(pItem);
    }
}

bool CHelpViewer::ShowTopic(const QString& strTopic)
{
    const QUrl url = UrlOf(strTopic);
    // The path is tested without its fragment. An unknown topic leaves the present page in place.
    if (!m_file.Contains(url.path()))
        return false;
    m_pBrowser->setSource(url);
    return true;
}

QString CHelpViewer::GetCurrentTopic() const
{
    QString strPath = m_pBrowser->source().path();
    return strPath.startsWith(QLatin1Char('/')) ? strPath.mid(1) : strPath;
}

void CHelpViewer::OnAnchorClicked(const QUrl& url)
{
    if (url.scheme() == kScheme || url.isRelative()) {
        const QUrl target = url.isRelative() ? m_pBrowser->source().resolved(url) : url;
        // A link within the page only scrolls and adds nothing to the history. A target that the
        // file lacks is ignored.
        if (target.path() == m_pBrowser->source().path() && target.hasFragment())
            m_pBrowser->scrollToAnchor(target.fragment());
        else if (m_file.Contains(target.path()))
            m_pBrowser->setSource(target);
        return;
    }
    ShellOpen(ToAnsi(url.toString()));
}

void CHelpViewer::OnItemActivated(QTreeWidgetItem* pItem)
{
    const QString strLocal = pItem != nullptr ? pItem->data(0, Qt::UserRole).toString() : QString();
    // Entries without a target, such as plain headings, do nothing when chosen.
    if (!strLocal.isEmpty())
        ShowTopic(strLocal);
}

void CHelpViewer::OnSourceChanged(const QUrl& url)
{
    // The contents follow the topic, however it was reached.
    const QString strTopic = url.path().mid(1);
    // The first entry in tree order wins, and fragments are not compared. Without a match the
    // selection stays as it was.
    for (QTreeWidgetItemIterator it(m_pContents); *it; ++it)
        if (UrlOf((*it)->data(0, Qt::UserRole).toString()).path().mid(1) == strTopic) {
            // This emits neither itemActivated nor itemClicked, so the topic is not loaded a
            // second time.
            m_pContents->setCurrentItem(*it);
            break;
        }
}

CHelpViewer* HtmlHelp(QWidget* hwndCaller, const QString& strFile, UINT uCommand, const char* dwData)
{
    if (uCommand != HH_DISPLAY_TOPIC)
        return nullptr;
    // The lookup adds a null entry for a new path. The reference stays valid when other entries
    // are added, as std::map does not move its elements.
    QPointer<CHelpViewer>& pViewer = OpenViewers()[strFile];
    if (!pViewer) {
        auto* pNew = new CHelpViewer(hwndCaller);
        // The window is stored only after a successful Open, so a failed file is tried afresh at
        // the next call.
        if (!pNew->Open(strFile)) {
            delete pNew;
            MessageBoxW(hwndCaller, QStringLiteral("Cannot open the help file \"%1\".").arg(strFile),
                        QApplication::applicationName(), MB_OK | MB_ICONEXCLAMATION);
            return nullptr;
        }
        pViewer = pNew;
    }
    // A topic that is not found is passed over: the window still comes up, with the page it
    // already shows.
    if (dwData != nullptr && *dwData != '\0')
        pViewer->ShowTopic(QString::fromUtf8(dwData));
    pViewer->show();
    pViewer->raise();
    pViewer->activateWindow();
    return pViewer;
}
