#pragma once
// The help window: a compiled help file (.chm, read with CHMLib) shown with its contents and index beside
// the topic. Topics are HTML pages of the file; their links to other topics, their pictures and their
// style sheets come from the same file, and links to web addresses open in the desktop's browser.
//
// HtmlHelp is the program's way in, as HTML Help's function was on Windows: one window per help file,
// brought to the front when it is already open.

#include "platform/chmfile.h"
#include "platform/wintypes.h"

#include <QString>
#include <QWidget>

class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

// Shows the file's default topic, or the topic named by dwData (a path inside the file) when it is not 0.
constexpr UINT HH_DISPLAY_TOPIC = 0x0000;

class CHelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit CHelpViewer(QWidget* parent = nullptr);
    ~CHelpViewer() override;

    // FALSE when the file cannot be read as a help file; the window then shows nothing.
    bool Open(const QString& strPath);
    QString GetPath() const { return m_strPath; }
    // Shows the topic at that path inside the file ("page.htm", "folder/page.htm#part").
    bool ShowTopic(const QString& strTopic);
    // The path inside the file of the topic shown, without a leading '/'.
    QString GetCurrentTopic() const;

    const CChmFile& GetFile() const { return m_file; }
    QTextBrowser* GetBrowser() const { return m_pBrowser; }
    QTreeWidget* GetContents() const { return m_pContents; }
    QTreeWidget* GetIndex() const { return m_pIndex; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    static void Fill(QTreeWidget* pTree, const std::vector<CChmFile::Entry>& entries);
    void OnAnchorClicked(const QUrl& url);
    void OnItemActivated(QTreeWidgetItem* pItem);
    void OnSourceChanged(const QUrl& url);

    CChmFile m_file;
    QString m_strPath;
    QTabWidget* m_pTabs;
    QTreeWidget* m_pContents;
    QTreeWidget* m_pIndex;
    QTextBrowser* m_pBrowser;
};

// Opens the help file strFile in its window for the command uCommand (HH_DISPLAY_TOPIC). A file that is
// missing or cannot be read is named in a message over hwndCaller. The window, or null.
CHelpViewer* HtmlHelp(QWidget* hwndCaller, const QString& strFile, UINT uCommand, const char* dwData = nullptr);
