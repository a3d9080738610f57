#include "framework/filedialog.h"

#include "platform/codepage.h"
#include "platform/shell.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QPointer>
#include <QTreeView>

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const QString& strFileName, DWORD dwFlags,
                         const char* lpszFilter, QWidget* pParentWnd)
    : m_dwFlags(dwFlags), m_bOpenFileDialog(bOpenFileDialog), m_strDefExt(FromAnsi(lpszDefExt ? lpszDefExt : "")),
      m_strFileName(strFileName), m_pParentWnd(pParentWnd)
{
    const QStringList parts = FromAnsi(lpszFilter ? lpszFilter : "").split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& strPattern : patterns) {
            strPattern = strPattern.trimmed();
            if (strPattern == u"*.*")
                strPattern = QStringLiteral("*");
        }
        // The description as written, and the patterns after it, which the dialog filters by but does not show.
        m_nameFilters << parts[i] + QStringLiteral(" (") + patterns.join(u' ') + u')';
        m_descriptions << parts[i];
        const QString strFirst = patterns.value(0);
        m_extensions << (strFirst.startsWith(QStringLiteral("*.")) && !strFirst.mid(2).contains(u'*')
                             ? strFirst.mid(2)
                             : QString());
    }
}

CFileDialog::~CFileDialog() = default;

QString CFileDialog::GetFileName() const { return QFileInfo(m_strPathName).fileName(); }

QString CFileDialog::GetFileExt() const { return QFileInfo(m_strPathName).suffix(); }

int CFileDialog::DoModal()
{
    QFileDialog dialog(m_pParentWnd);
    // Qt's own dialog, as the program's other file dialogs, showing the filters' descriptions as written.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // Qt gives the size, type and date columns room for short samples only, which cuts a folder's real
    // sizes, types and dates short; they take what their texts need, the names the rest.
    // Qt keeps the header's state, its resize modes among them, in settings that every Qt program's file
    // dialog shares; what it had before goes back before the dialog writes them, so no other program's
    // columns are fixed by ours.
    struct HeaderStateKeeper {
        QPointer<QHeaderView> pHeader;
        QByteArray state;
        ~HeaderStateKeeper()
        {
            if (pHeader != nullptr)
                pHeader->restoreState(state);
        }
    } keeper;
    if (auto* pView = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* pHeader = pView->header();
        keeper.pHeader = pHeader;
        keeper.state = pHeader->saveState();
        pHeader->setStretchLastSection(false);
        pHeader->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int nColumn = 1; nColumn < pHeader->count(); ++nColumn)
            pHeader->setSectionResizeMode(nColumn, QHeaderView::ResizeToContents);
    }
    dialog.setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_bOpenFileDialog && (m_dwFlags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                                            : QFileDialog::AnyFile);
    dialog.setWindowTitle(!m_strTitle.empty() ? FromAnsi(m_strTitle)
                                              : (m_bOpenFileDialog ? QStringLiteral("Open") : QStringLiteral("Save As")));
    if (!(m_dwFlags & OFN_OVERWRITEPROMPT))
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!m_nameFilters.isEmpty())
        dialog.setNameFilters(m_nameFilters);
    auto suffixFor = [this](const QString& strFilter) {
        qsizetype nIndex = m_nameFilters.indexOf(strFilter);
        if (nIndex < 0)
            nIndex = m_descriptions.indexOf(strFilter);
        const QString strExt = m_extensions.value(nIndex);
        return strExt.isEmpty() ? m_strDefExt : strExt;
    };
    dialog.setDefaultSuffix(suffixFor(m_nameFilters.value(0)));
    // The dialog names the filter as it shows it, by its description.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixFor](const QString& strFilter) { dialog.setDefaultSuffix(suffixFor(strFilter)); });
    if (!m_strFileName.isEmpty())
        dialog.selectFile(m_strFileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return IDCANCEL;
    m_strPathName = dialog.selectedFiles().front();
    return IDOK;
}
