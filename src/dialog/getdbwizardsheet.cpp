/*
 * Runs the import from connecting to delivering one column of text. DoModal connects first, then
 * starts the pages, whose activation calls ListTables and ListFields, and Finish leads to
 * FetchValues. The names collected by the two listings double as the permitted names for later
 * statements, so the steps depend on that order. Failures travel as ado::Error to the catch block
 * of the running step, which shows them and returns FALSE.
 */
#include "dialog/getdbwizardsheet.h"

#include "dialog/getdbwizarddlg1.h"
#include "dialog/getdbwizarddlg2.h"
#include "framework/messagebox.h"
#include "globals.h"
#include "platform/ado/recordset.h"
#include "platform/ado/varianttext.h"
#include "platform/codepage.h"
#include "platform/datalink.h"
#include "platform/shell.h"
#include "resource.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <optional>

namespace {

const QString kConnectionSource = QStringLiteral("ADODB.Connection");

QString CaptionOf(UINT nIDCaption)
{
    // The one string this sheet is made with.
    return nIDCaption == IDS_GET_DB_VALUES ? QStringLiteral("\"Get DB Values") : QString();
}

QString OrNone(const QString& strText)
{
    return strText.isEmpty() ? QStringLiteral("(none)") : strText;
}

// A text of several lines as the value of a tabbed field: every line in the column of the values.
QString InValueColumn(const QString& strText)
{
    // For example "a\nb" becomes "a\n\tb", which lines b up under a.
    return QString(strText).replace(u'\n', QStringLiteral("\n\t"));
}

QString Hex(ado::HRESULT hr)
{
    // The unsigned conversion keeps failure codes free of a minus sign: -2147467259 prints as
    // 80004005.
    return QString::number(quint32(hr), 16);
}

} // namespace

CGetDBWizardSheet::CGetDBWizardSheet(UINT nIDCaption, QWidget* pParentWnd, UINT iSelectPage) : QWizard(pParentWnd)
{
    setWindowTitle(CaptionOf(nIDCaption));
    setWizardStyle(QWizard::ClassicStyle);
    m_pgTable = new CGetDBWizardDlg1(this);
    m_pgField = new CGetDBWizardDlg2(this);
    // The order of these calls fixes the page ids, 0 for tables and 1 for fields, which the start
    // id and the activation handler rely on.
    addPage(m_pgTable);
    addPage(m_pgField);
    setStartId(iSelectPage == 1 ? 1 : 0);
    // A page becomes active going forward and coming back alike.
    connect(this, &QWizard::currentIdChanged, this, [this](int nId) {
        // The wizard also reports -1 when it resets; that matches neither page and lists nothing.
        if (nId == 0)
            m_pgTable->OnSetActive();
        else if (nId == 1)
            m_pgField->OnSetActive();
    });
}

CGetDBWizardSheet::~CGetDBWizardSheet() = default;

int CGetDBWizardSheet::DoModal()
{
    if (!ConnectDataSource())
        return 0;
    // Restarting enters the start page and so triggers its listing before the window is shown; the
    // connection must already be open by then.
    restart();
    return exec() == QDialog::Accepted ? ID_WIZFINISH : IDCANCEL;
}

void CGetDBWizardSheet::done(int nResult)
{
    // Finish closes the window only when the page accepts it.
    QWizard::done(nResult);
    // The base class validates the page on Finish and returns with the window still open if that
    // fails. The connection has to survive then, for another attempt, and it must not be closed
    // before the base call, because the fetch happens inside it.
    if (!isVisible())
        CloseConnection();
}

BOOL CGetDBWizardSheet::ConnectDataSource()
{
    // An open connection is reused without asking the user again.
    if (m_bConnected)
        return TRUE;
    std::optional<QString> strConnect = CDataLink::PromptNew(parentWidget());
    if (!strConnect)
        return FALSE;
    try {
        CWaitCursor wait;
        m_pConnection = std::make_unique<ado::Connection>();
        m_pConnection->Open(*strConnect, QString(), QString(), ado::adConnectUnspecified);
        // Set only once Open has returned, since RequireConnection takes the flag as proof of a
        // usable connection.
        m_bConnected = TRUE;
        return TRUE;
    } catch (const ado::Error& e) {
        // The errors are shown before the reset because the provider's part of them is read from
        // the connection object.
        ShowErrors(e);
        m_pConnection.reset();
        m_bConnected = FALSE;
        return FALSE;
    }
}

BOOL CGetDBWizardSheet::ListTables()
{
    QListWidget* pList = m_pgTable->m_lbTables;
    // Clearing and refilling would otherwise run the page's selection handler and overwrite
    // m_strTable. The blocker lasts until the return, so the selection of row 0 below is silent
    // too.
    const QSignalBlocker blocker(pList);
    pList->clear();
    m_lstTables.clear();
    try {
        CWaitCursor wait;
        ado::Connection& connection = RequireConnection();
        // Starts from an empty error collection, so that whatever is shown later belongs to this
        // step.
        connection.ClearErrors();
        std::unique_ptr<ado::Recordset> pSchema = connection.OpenSchema(ado::adSchemaTables);
        // The field is fetched once and read again for each row: its value follows the recordset's
        // current row.
        const ado::Field name = pSchema->GetFields().Item(ado::Variant(QStringLiteral("TABLE_NAME")));
        for (; !pSchema->IsEOF(); pSchema->MoveNext()) {
            const QString strName = ado::VariantText(name.Value());
            m_lstTables << strName;
            AddSortedString(pList, strName);
        }
        pSchema->Close();
    } catch (const ado::Error& e) {
        // A listing that broke off half-way is dropped whole, so no name from it can be chosen or
        // pass RequireListed. Closing comes last, as it destroys the errors being shown.
        pList->clear();
        m_lstTables.clear();
        ShowErrors(e);
        CloseConnection();
        return FALSE;
    }
    if (pList->count() > 0)
        pList->setCurrentRow(0);
    return TRUE;
}

BOOL CGetDBWizardSheet::ListFields()
{
    if (m_strTable.isEmpty())
        return FALSE;
    QListWidget* pList = m_pgField->m_lbFields;
    const QSignalBlocker blocker(pList);
    pList->clear();
    m_lstFields.clear();
    // Stays empty until the listing is complete. After a failure it matches no chosen table, and
    // FetchValues then accepts no field.
    m_strFieldsTable.clear();
    try {
        CWaitCursor wait;
        ado::Connection& connection = RequireConnection();
        connection.ClearErrors();
        // The table name is handed to the provider as a command, so it is checked first. A refusal
        // is thrown into the catch block below like any provider error.
        RequireListed(m_lstTables, m_strTable);
        // Only the names are read: no row needs to be copied.
        ado::Recordset recordset;
        recordset.Open(m_strTable, &connection, ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdTable);
        const ado::Fields fields = recordset.GetFields();
        for (LONG i = 0; i < fields.Count(); ++i) {
            const QString strName = fields.Item(ado::Variant(i)).Name();
            m_lstFields << strName;
            AddSortedString(pList, strName);
        }
        recordset.Close();
        m_strFieldsTable = m_strTable;
    } catch (const ado::Error& e) {
        pList->clear();
        m_lstFields.clear();
        ShowErrors(e);
        return FALSE;
    }
    return TRUE;
}

BOOL CGetDBWizardSheet::FetchValues()
{
    std::vector<std::string> lstValues;
    QString strRefusal;
    try {
        CWaitCursor wait;
        ado::Connection& connection = RequireConnection();
        connection.ClearErrors();
        RequireListed(m_lstTables, m_strTable);
        // Fields listed for another table do not count: if the fields belong to A and the chosen
        // table is B, an empty list is searched and the field is refused.
        RequireListed(m_strFieldsTable == m_strTable ? m_lstFields : QStringList(), m_strField);
        // Names cannot be passed as statement parameters, hence the quoting. The two-argument form
        // of arg fills both places in one pass, so a field name containing "%2" is left intact.
        const QString strQuery = QStringLiteral("SELECT %1 FROM %2")
                                     .arg(connection.QuoteIdentifier(m_strField, ado::Connection::Identifier::Field),
                                          connection.QuoteIdentifier(m_strTable));
        ado::Recordset recordset;
        recordset.Open(strQuery, &connection, ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdText);
        const ado::Field field = recordset.GetFields().Item(ado::Variant(m_strField));
        // Rows are counted from 1 because the number appears in the refusal message.
        for (long nRow = 1; !recordset.IsEOF(); recordset.MoveNext(), ++nRow) {
            const QString strValue = ado::VariantText(field.Value());
            // A label would print '?' in its place, and a barcode encode it.
            if (const qsizetype i = FirstNonAnsi(strValue); i >= 0) {
                // Only noted here and shown after the try block, when the recordset is closed and
                // the wait cursor gone.
                strRefusal = QStringLiteral("Row %1: %2 Nothing was imported.")
                                 .arg(QString::number(nRow), NonAnsiMessage(NonAnsiCharacterAt(strValue, i)));
                break;
            }
            lstValues.push_back(ToAnsi(strValue));
        }
        recordset.Close();
    } catch (const ado::Error& e) {
        // A name refused by RequireListed leaves the provider's error collection empty, as it was
        // cleared above, so the connection stays open in that case.
        ShowErrors(e);
        // A provider that failed part-way may have lost its connection: nothing more is read through it.
        if (m_pConnection && !m_pConnection->Errors().empty())
            CloseConnection();
        return FALSE;
    }
    if (!strRefusal.isEmpty()) {
        AfxMessageBox(strRefusal, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // The list is replaced only here, after every row has passed. A column without rows also
    // succeeds and delivers an empty list, which the caller has to test for.
    if (m_pValueList)
        *m_pValueList = std::move(lstValues);
    return TRUE;
}

void CGetDBWizardSheet::CloseConnection()
{
    // Makes repeated calls harmless: done() calls this even when a failed listing or fetch has
    // closed the connection already.
    if (!m_bConnected)
        return;
    try {
        m_pConnection->Close();
        m_pConnection.reset();
        m_bConnected = FALSE;
    } catch (const ado::Error& e) {
        ShowErrors(e);
    }
}

void CGetDBWizardSheet::ShowComError(const ado::Error& e)
{
    // The code is padded to eight digits, so 57 shows as 00000057.
    const QString strMsg = QStringLiteral("Error\n\tCode = %1\n\tCode meaning = %2\n\tSource = %3\n\tDescription = %4\n")
                               .arg(Hex(e.Number()).rightJustified(8, u'0'), e.ErrorMessage(), OrNone(e.Source()),
                                    InValueColumn(OrNone(e.Description())));
    AfxMessageBox(strMsg, MB_OK);
}

void CGetDBWizardSheet::ShowProviderErrors(const ado::Connection* pConnection)
{
    if (!pConnection)
        return;
    // Each provider error gets a message box of its own, in the order of the collection.
    for (const ado::Error& error : pConnection->Errors())
        AfxMessageBox(QStringLiteral("Error number:\t%1\nDescription:\t%2")
                          .arg(Hex(error.Number()), InValueColumn(error.Description())),
                      MB_OK);
}

ado::Connection& CGetDBWizardSheet::RequireConnection() const
{
    // Throwing instead of returning null lets the listing and fetching steps treat a closed
    // connection in the same catch block as a provider failure.
    if (!m_bConnected || !m_pConnection)
        throw ado::Error(ado::E_POINTER, kConnectionSource, QStringLiteral("The connection to the data source is closed."));
    return *m_pConnection;
}

void CGetDBWizardSheet::RequireListed(const QStringList& lstNames, const QString& strName)
{
    // The comparison is exact and case-sensitive: "Orders" in the list does not admit "orders".
    if (!lstNames.contains(strName))
        throw ado::Error(ado::E_INVALIDARG, QStringLiteral("CGetDBWizardSheet"),
                         QStringLiteral("'%1' is not a name that the data source listed.").arg(strName));
}

void CGetDBWizardSheet::ShowErrors(const ado::Error& e)
{
    // The provider's details come first, then the error that was thrown. Callers must not have
    // released the connection yet, or the first part is left out.
    ShowProviderErrors(m_pConnection.get());
    ShowComError(e);
}
