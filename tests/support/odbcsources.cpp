/*
 * Points the ODBCINI variable at an empty odbc.ini in a temporary folder, appends a section to
 * that file for each source added, and puts the variable back at the end.
 */
#include "support/odbcsources.h"

#include <QFile>
#include <QSqlDatabase>

namespace {

const char* const kVariable = "ODBCINI";

} // namespace

OdbcSources::OdbcSources()
{
    // An unset variable and one set to nothing both read as empty, so this flag decides between
    // restoring and unsetting.
    m_bHadPrevious = qEnvironmentVariableIsSet(kVariable);
    m_previous = qgetenv(kVariable);
    const QString strPath = m_dir.filePath(QStringLiteral("odbc.ini"));
    QFile(strPath).open(QIODevice::WriteOnly);
    qputenv(kVariable, QFile::encodeName(strPath));
}

OdbcSources::~OdbcSources()
{
    if (m_bHadPrevious)
        qputenv(kVariable, m_previous);
    else
        qunsetenv(kVariable);
}

QString MissingOdbcDriver(const QString& strDriver)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        return QStringLiteral("no Qt ODBC driver (package libqt6sql6-odbc)");
    QFile drivers(QStringLiteral("/etc/odbcinst.ini"));
    // The brackets and line end make the match exact: "[SQLite3]" is not found in "[SQLite3 Old]".
    if (!drivers.open(QIODevice::ReadOnly) ||
        !QString::fromUtf8(drivers.readAll()).contains(u'[' + strDriver + QStringLiteral("]\n")))
        return QStringLiteral("the ODBC driver \"%1\" is not registered (packages odbc-postgresql, libsqliteodbc)")
            .arg(strDriver);
    return {};
}

void OdbcSources::Add(const QString& strName, const QString& strDriver,
                      const std::vector<std::pair<QString, QString>>& keywords)
{
    QFile file(m_dir.filePath(QStringLiteral("odbc.ini")));
    file.open(QIODevice::Append);
    // Name "a" with driver "SQLite3" gives "[a]" and "Driver = SQLite3"; the keyword lines and a
    // blank line follow.
    QString strSection = QStringLiteral("[%1]\nDriver = %2\n").arg(strName, strDriver);
    for (const auto& [strKey, strValue] : keywords)
        strSection += QStringLiteral("%1 = %2\n").arg(strKey, strValue);
    file.write((strSection + u'\n').toUtf8());
}
