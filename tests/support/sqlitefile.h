#pragma once
// An SQLite database file in a temporary folder. It is made and read back through QtSql directly, so
// that a test sees what the file holds rather than what the layer under test reports.

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

class SqliteFile {
public:
    explicit SqliteFile(const QStringList& statements = {}, const QString& strName = QStringLiteral("test.db"));
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    QString Path() const { return m_strPath; }
    QString Folder() const { return m_dir.path(); }

    // Each statement must succeed.
    void Exec(const QStringList& statements) const { Create(m_strPath, statements); }
    QList<QVariantList> Rows(const QString& strQuery) const { return Rows(m_strPath, strQuery); }
    // The rows of a query on any database file.
    static QList<QVariantList> Rows(const QString& strPath, const QString& strQuery);

    // A database file at strPath, made or changed by the statements.
    static void Create(const QString& strPath, const QStringList& statements);

private:
    QTemporaryDir m_dir;
    QString m_strPath;
};
