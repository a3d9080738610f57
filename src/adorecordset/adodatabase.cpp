/*
 * Keeps one ADO connection, made in the constructor, and turns the exceptions of its calls into a
 * BOOL and a status. Opening, executing and the transaction calls reach it through ConnectionOf,
 * so a connection that was never made fails in the same catch block as an error of the provider.
 * The status starts at 1 and drops to 0 on a failure; a later success of these calls does not
 * raise it again.
 */
#include "adorecordset/adodatabase.h"

#include "framework/diagnostics.h"
#include "framework/messagebox.h"
#include "platform/ado/connectionstring.h"
#include "platform/codepage.h"

using ado::ConnectionString;

namespace {

ado::Connection& ConnectionOf(const std::unique_ptr<ado::Connection>& pConnection)
{
    if (!pConnection)
        throw ado::Error(ado::E_POINTER, QStringLiteral("CAdoDatabase"), QStringLiteral("No connection object."));
    return *pConnection;
}

// A path is written as it is, unless it would end the value early or change its meaning.
QString DataSourceValue(const QString& strDataSource)
{
    // A semicolon in a folder name such as C:\a;b would otherwise cut the path at C:\a, and a
    // leading quote would be read as the start of a quoted value.
    if (strDataSource.contains(u';') || strDataSource.startsWith(u'\'') || strDataSource.startsWith(u'"') ||
        strDataSource.trimmed() != strDataSource)
        return ConnectionString::Quote(strDataSource);
    return strDataSource;
}

} // namespace

CAdoDatabase::CAdoDatabase() : m_nStatus(1)
{
    try {
        m_pConnection = std::make_unique<ado::Connection>();
    } catch (const ado::Error& e) {
        // The object lives on with an empty pointer: IsOpen then answers FALSE and Open fails.
        m_nStatus = 0;
        AfxMessageBox(ToAnsi(e.ErrorMessage()));
    } catch (...) {
        m_nStatus = 0;
        AfxMessageBox("Unable to open database connection.");
    }
}

CAdoDatabase::~CAdoDatabase()
{
    // An exception leaving a destructor would end the program, so one from the state query stops
    // here too.
    try {
        if (IsOpen())
            m_nStatus = Close();
    } catch (...) {
    }
}

BOOL CAdoDatabase::Open(QString strDataSource, std::string strUserID, std::string strPassword, std::string strProvider)
{
    // strPassword fills the Jet database password, a property separate from the user's Password,
    // which stays empty.
    const QString strConnect = QStringLiteral("Provider=") + FromAnsi(strProvider) + QStringLiteral(";Data Source=") +
                               DataSourceValue(strDataSource) + QStringLiteral(";User ID=") +
                               ConnectionString::Quote(FromAnsi(strUserID)) +
                               QStringLiteral(";Password=;Jet OLEDB:Database Password=") +
                               ConnectionString::Quote(FromAnsi(strPassword));
    try {
        ConnectionOf(m_pConnection).Open(strConnect, QString(), QString(), ado::adConnectUnspecified);
        return TRUE;
    } catch (...) {
        ASSERT(FALSE);
        m_nStatus = 0;
        return FALSE;
    }
}

BOOL CAdoDatabase::Close()
{
    return Action(0);
}

BOOL CAdoDatabase::IsOpen() const
{
    // ADO states are bit flags that can be combined, hence the comparison with closed instead of
    // open.
    return m_pConnection && m_pConnection->State() != ado::adStateClosed;
}

BOOL CAdoDatabase::Execute(std::string strSQL)
{
    try {
        ConnectionOf(m_pConnection).Execute(FromAnsi(strSQL), ado::adCmdText);
        return TRUE;
    } catch (...) {
        // A failed statement does not assert, unlike a failed Open or Action.
        m_nStatus = 0;
        return FALSE;
    }
}

BOOL CAdoDatabase::Action(int nAction)
{
    try {
        switch (nAction) {
        case 0:
            ConnectionOf(m_pConnection).Close();
            break;
        case 1:
            ConnectionOf(m_pConnection).BeginTrans();
            break;
        case 2:
            ConnectionOf(m_pConnection).CommitTrans();
            break;
        case 3:
            ConnectionOf(m_pConnection).RollbackTrans();
            break;
        default:
            break;
        }
        return TRUE;
    } catch (...) {
        ASSERT(FALSE);
        m_nStatus = 0;
        return FALSE;
    }
}
