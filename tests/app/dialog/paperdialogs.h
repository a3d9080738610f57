#pragma once
// What the tests of the label-stock dialogs share: a copy of the program's Paper.dll whose rows a test may
// replace, the unit option, and the controls of a dialog by their ids.

#include "framework/appoptions.h"
#include "framework/wnd.h"
#include "store/paperdatabase.h"

#include "support/programresources.h"
#include "support/sqlitefile.h"
#include "support/typing.h"
#include "support/whenmodal.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include <string>

// The catalogue beside the test program, copied; Exec changes the copy, Rows reads it back directly.
class PaperCopy {
public:
    PaperCopy() : m_file({}, QStringLiteral("Paper.dll"))
    {
        QFile::remove(m_file.Path());
        EXPECT_TRUE(QFile::copy(CPaperDatabase().m_strDataSource, m_file.Path()));
        QFile::setPermissions(m_file.Path(), QFile::ReadOwner | QFile::WriteOwner);
    }
    QString Path() const { return m_file.Path(); }
    void Exec(const QStringList& statements) const { m_file.Exec(statements); }
    // The table emptied, then the rows given.
    void ReplaceRows(const QStringList& inserts) const
    {
        QStringList statements = {QStringLiteral("DELETE FROM MailingLabelDetails")};
        statements += inserts;
        Exec(statements);
    }
    QList<QVariantList> Rows(const QString& strQuery) const { return m_file.Rows(strQuery); }

private:
    SqliteFile m_file;
};

// Runs a label-stock dialog over the copy: prepare sets the caller's fields, act runs inside its loop.
template <class T>
int RunOver(const PaperCopy& paper, const std::function<void(T&)>& prepare, const std::function<void(T*)>& act)
{
    T dlg;
    dlg.m_PaperDB.m_strDataSource = paper.Path();
    prepare(dlg);
    WhenModal<T>(act);
    return dlg.DoModal();
}

// A row of MailingLabelDetails: ID, label number, brand, page size number, lengths in inches, counts and
// the single-label position.
inline QString LabelRow(int nID, const QString& strName, const QString& strBrand, int nPageSize, double fTop,
                        double fSide, double fVerPitch, double fHorPitch, double fHeight, double fWidth, int nAcross,
                        int nDown, int nRow, int nCol)
{
    QString strQuotedBrand = strBrand;
    strQuotedBrand.replace(u'\'', QStringLiteral("''"));
    return QStringLiteral("INSERT INTO MailingLabelDetails VALUES (%1, '%2', '%3', 'Address', 'Page', %4, %5, %6, %7, "
                          "%8, %9, %10, %11, %12, %13, %14)")
        .arg(nID)
        .arg(strName, strQuotedBrand)
        .arg(nPageSize)
        .arg(fTop)
        .arg(fSide)
        .arg(fVerPitch)
        .arg(fHorPitch)
        .arg(fHeight)
        .arg(fWidth)
        .arg(nAcross)
        .arg(nDown)
        .arg(nRow)
        .arg(nCol);
}

// Every column of the rows after ID, in the table's order; a condition follows.
inline const QString kStockColumns = QStringLiteral(
    "SELECT LabelNumber, Brand, Type, PageSize1, PageSize, TopMargin, SideMargin, VerticalPitch, HorizontalPitch, "
    "height, width, NumberAcross, NumberDown, \"Row\", \"Col\" FROM MailingLabelDetails WHERE ");

// The unit option for the life of the object.
class UnitOption final : public CAppOptions {
public:
    explicit UnitOption(BOOL bUserInch) : m_bUserInch(bUserInch), m_pPrevious(&Get()) { Install(this); }
    ~UnitOption() override { Install(m_pPrevious); }
    BOOL GetUserInch() const override { return m_bUserInch; }
    int GetPdf417ErrorLevel() const override { return 0; }
    int GetPdf417Cols() const override { return 0; }

private:
    BOOL m_bUserInch;
    const CAppOptions* m_pPrevious;
};

template <class T>
T* Control(const CWnd* pDialog, int nID)
{
    T* pControl = qobject_cast<T*>(pDialog->GetDlgItem(nID));
    EXPECT_NE(pControl, nullptr) << "control " << nID;
    return pControl;
}

inline QStringList ItemTexts(const QComboBox* pComboBox)
{
    QStringList texts;
    for (int i = 0; i < pComboBox->count(); ++i)
        texts << pComboBox->itemText(i);
    return texts;
}

inline QStringList ItemTexts(const QListWidget* pListBox)
{
    QStringList texts;
    for (int i = 0; i < pListBox->count(); ++i)
        texts << pListBox->item(i)->text();
    return texts;
}

inline void Click(const CWnd* pDialog, int nID) { QTest::mouseClick(Control<QPushButton>(pDialog, nID), Qt::LeftButton); }

// OK that must close the dialog; one that stays open fails the test and is cancelled, so that the test
// goes on rather than waiting for it.
template <class T>
void ClickOkToClose(T* pDialog)
{
    Click(pDialog, IDOK);
    if (pDialog->isVisible()) {
        ADD_FAILURE() << "the dialog stayed open after OK";
        pDialog->reject();
    }
}

// Replaces what a line edit holds by typing, as a user does after selecting it all.
inline void TypeInto(const CWnd* pDialog, int nID, const QString& strText)
{
    QLineEdit* pEdit = Control<QLineEdit>(pDialog, nID);
    pEdit->setFocus();
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_Backspace);
    TypeText(pEdit, strText);
}

// Moves the selection of a combo box to the line of that text with the arrow keys.
inline void ChooseWithKeys(QComboBox* pComboBox, const QString& strText)
{
    const int nTarget = pComboBox->findText(strText, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(nTarget, 0) << strText.toStdString();
    pComboBox->setFocus();
    while (pComboBox->currentIndex() < nTarget)
        QTest::keyClick(pComboBox, Qt::Key_Down);
    while (pComboBox->currentIndex() > nTarget)
        QTest::keyClick(pComboBox, Qt::Key_Up);
}

// The text of an editable combo box replaced by typing.
inline void TypeIntoCombo(QComboBox* pComboBox, const QString& strText)
{
    pComboBox->setFocus();
    pComboBox->lineEdit()->selectAll();
    QTest::keyClick(pComboBox, Qt::Key_Backspace);
    TypeText(pComboBox, strText);
}


// Keys go to the focus widget of the active window.
inline void Activate(QWidget* pWindow)
{
    pWindow->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(pWindow));
}
