/*
 * Operates the dialog through simulated keys and clicks, so that its own signal handling runs as
 * it would for a user. Widgets are looked up by object name. Each form function chooses the
 * provider first and then types its fields; accepting or cancelling is left to a separate call.
 */
#include "support/datalinkform.h"

#include "platform/datalink.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// EXPECT is used because ASSERT cannot appear in a function that returns a value.
template <class T>
T* Child(QWidget* pParent, const char* pszName)
{
    T* pChild = pParent->findChild<T*>(QLatin1String(pszName));
    EXPECT_NE(pChild, nullptr) << pszName;
    return pChild;
}

void Type(QWidget* pParent, const char* pszName, const QString& strText)
{
    auto* pEdit = Child<QLineEdit>(pParent, pszName);
    // The old text is deleted separately, so an empty strText leaves the field empty instead of
    // unchanged.
    pEdit->setFocus();
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_Delete);
    QTest::keyClicks(pEdit, strText);
}

void ClickBox(QDialog* pDialog, QDialogButtonBox::StandardButton button)
{
    auto* pBox = pDialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(pBox, nullptr);
    QTest::mouseClick(pBox->button(button), Qt::LeftButton);
}

} // namespace

void ChooseProvider(CDataLink* pDialog, const QString& strText)
{
    auto* pCombo = Child<QComboBox>(pDialog, "provider");
    pCombo->setFocus();
    // Starting at the first entry lets the Down key reach all later ones. The count bounds the
    // loop when the text is not in the list, and the check after it reports that.
    QTest::keyClick(pCombo, Qt::Key_Home);
    for (int i = 0; i < pCombo->count() && pCombo->currentText() != strText; ++i)
        QTest::keyClick(pCombo, Qt::Key_Down);
    EXPECT_EQ(pCombo->currentText(), strText);
}

void FillSqliteForm(CDataLink* pDialog, const QString& strPath)
{
    ChooseProvider(pDialog, QStringLiteral("SQLite database file"));
    Type(pDialog, "file", strPath);
}

void FillServerForm(CDataLink* pDialog, const QString& strProvider, const QString& strServer, int nPort,
                    const QString& strDatabase, const QString& strUserName, const QString& strPassword)
{
    ChooseProvider(pDialog, strProvider);
    Type(pDialog, "server", strServer);
    auto* pPort = Child<QSpinBox>(pDialog, "port");
    pPort->setFocus();
    // The first digit replaces the selected value. Tab then leaves the field, and the comparison
    // catches a port that the spin box did not accept.
    pPort->selectAll();
    QTest::keyClicks(pPort, QString::number(nPort));
    QTest::keyClick(pPort, Qt::Key_Tab);
    EXPECT_EQ(pPort->value(), nPort);
    Type(pDialog, "database", strDatabase);
    Type(pDialog, "userName", strUserName);
    Type(pDialog, "password", strPassword);
}

void FillOdbcForm(CDataLink* pDialog, const QString& strDataSource, const QString& strUserName,
                  const QString& strPassword)
{
    ChooseProvider(pDialog, QStringLiteral("ODBC data source"));
    Type(pDialog, "dataSourceName", strDataSource);
    Type(pDialog, "userName", strUserName);
    Type(pDialog, "password", strPassword);
}

void ClickOk(QDialog* pDialog)
{
    ClickBox(pDialog, QDialogButtonBox::Ok);
}

void ClickCancel(QDialog* pDialog)
{
    ClickBox(pDialog, QDialogButtonBox::Cancel);
}

void ClickTestConnection(CDataLink* pDialog)
{
    QTest::mouseClick(Child<QPushButton>(pDialog, "testConnection"), Qt::LeftButton);
}
