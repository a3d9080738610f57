// The program's Open and Save As dialog as a user first sees it: a folder's files listed with their size,
// type and date shown whole, not cut short.
#include "framework/filedialog.h"
#include "platform/shell.h"

#include "support/tempinidir.h"
#include "support/whenmodal.h"

#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QSettings>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

TEST(FileDialog, TheDetailsOfAFolderAreShownWholeAtTheFirstSize)
{
    // Qt's shared file-dialog settings, as a user who never opened one has them.
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog/treeViewHeader"));
    TempIniDirectory folder;
    for (const char* pszName : {"/Weekly labels.qlb", "/d1.qlb"}) {
        QFile file(folder.Path() + QString::fromLatin1(pszName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(213, 'x'));
        file.setFileTime(QDateTime(QDate(2026, 12, 19), QTime(8, 20, 24)), QFileDevice::FileModificationTime);
    }
    for (const BOOL bOpen : {TRUE, FALSE}) {
        CFileDialog dialog(bOpen, "qlb", (folder.Path() + QStringLiteral("/")).toUtf8().constData(),
                           OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Pelmora Files (*.dbc)|*.qlb|All Files (*.*)|*.*||");
        WhenModal<QFileDialog>([](QFileDialog* pDialog) {
            // The detail view of Qt's dialog, measured as an item view.
            QAbstractItemView* pView = pDialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            ASSERT_NE(pView, nullptr);
            QTRY_COMPARE(pView->model()->rowCount(pView->rootIndex()), 2);
            QCoreApplication::processEvents();
            // Size, type and date: each column as wide as the view needs for its texts.
            for (int nColumn = 1; nColumn < static_cast<QTreeView*>(pView)->header()->count(); ++nColumn)
                EXPECT_GE(static_cast<QTreeView*>(pView)->header()->sectionSize(nColumn), pView->sizeHintForColumn(nColumn)) << nColumn;
            pDialog->reject();
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
    // Qt's dialogs of every program share the header's saved state: a plain one made after ours still lets
    // its user drag every column.
    QFileDialog plain;
    plain.setOption(QFileDialog::DontUseNativeDialog);
    auto* pPlainView = plain.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(pPlainView, nullptr);
    for (int nColumn = 0; nColumn < pPlainView->header()->count(); ++nColumn)
        EXPECT_EQ(pPlainView->header()->sectionResizeMode(nColumn), QHeaderView::Interactive) << nColumn;
}

} // namespace
