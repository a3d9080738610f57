/*
 * Opens a short-lived SQLite connection for each call, runs the statements or the query on it and
 * closes it again. Both Create and Rows hand their work to WithDatabase as a function, so opening
 * and clean-up are in one place. Failures are reported through EXPECT_TRUE, which marks the test
 * as failed but lets the remaining statements run.
 */
#include "support/sqlitefile.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>
#include <gtest/gtest.h>

namespace {

void WithDatabase(const QString& strPath, const std::function<void(QSqlDatabase&)>& work)
{
    const QString strName = QStringLiteral("sqlitefile-") + strPath;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), strName);
        db.setDatabaseName(strPath);
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        work(db);
        db.close();
    }
    // The block has destroyed db, and the work's queries ended with the work, so nothing still
    // uses the connection here.
    QSqlDatabase::removeDatabase(strName);
}

} // namespace

// m_strPath is built from m_dir, which works because m_dir is declared first and so is constructed
// first.
SqliteFile::SqliteFile(const QStringList& statements, const QString& strName)
    : m_strPath(m_dir.path() + u'/' + strName)
{
    EXPECT_TRUE(m_dir.isValid());
    Exec(statements);
}

void SqliteFile::Create(const QString& strPath, const QStringList& statements)
{
    WithDatabase(strPath, [&](QSqlDatabase& db) {
        for (const QString& strStatement : statements) {
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(strStatement))
                << strStatement.toStdString() << ": " << query.lastError().text().toStdString();
        }
    });
}

QList<QVariantList> SqliteFile::Rows(const QString& strPath, const QString& strQuery)
{
    QList<QVariantList> rows;
    WithDatabase(strPath, [&](QSqlDatabase& db) {
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(strQuery)) << strQuery.toStdString() << ": " << query.lastError().text().toStdString();
        while (query.next()) {
            QVariantList row;
            // Values keep the order of the query's columns, so row[0] is the first column
            // selected.
            for (int i = 0; i < query.record().count(); ++i)
                row << query.value(i);
            rows << row;
        }
    });
    return rows;
}
