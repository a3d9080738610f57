#pragma once
// ODBC data sources of the test's own: an odbc.ini in a temporary folder, which the driver manager reads
// in place of the user's while the object lives. The drivers are those that Debian's packages register
// (odbc-postgresql, libsqliteodbc).

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <utility>
#include <vector>

class OdbcSources {
public:
    OdbcSources();
    ~OdbcSources();
    OdbcSources(const OdbcSources&) = delete;
    OdbcSources& operator=(const OdbcSources&) = delete;

    static QString PostgresDriver() { return QStringLiteral("PostgreSQL Unicode"); }
    static QString SqliteDriver() { return QStringLiteral("SQLite3"); }

    // Adds the data source strName with its driver and keywords.
    void Add(const QString& strName, const QString& strDriver, const std::vector<std::pair<QString, QString>>& keywords);

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_bHadPrevious = false;
};

// The failure that skips the test, or fails it under CI, when the driver is not there; empty when it is.
QString MissingOdbcDriver(const QString& strDriver);
