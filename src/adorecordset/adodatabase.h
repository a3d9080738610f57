#pragma once
// The connection to the label-stock database. Every error of the database layer ends here as a FALSE
// result, so that none leaves it.

#include "platform/ado/connection.h"
#include "platform/wintypes.h"

#include <QString>
#include <memory>
#include <string>

class CAdoDatabase {
public:
    CAdoDatabase();
    virtual ~CAdoDatabase();
    CAdoDatabase(const CAdoDatabase&) = delete;
    CAdoDatabase& operator=(const CAdoDatabase&) = delete;

    // strDataSource is the database file; the other texts are Windows-1252. strPassword is the
    // database password of the installation: it goes into the connection string and nowhere else.
    BOOL Open(QString strDataSource, std::string strUserID, std::string strPassword, std::string strProvider);
    BOOL Close();
    BOOL IsOpen() const;
    BOOL Execute(std::string strSQL);
    // 0 closes the connection, 1 begins a transaction, 2 commits it, 3 rolls it back; any other code
    // does nothing.
    BOOL Action(int nAction);

    std::unique_ptr<ado::Connection> m_pConnection;
    int m_nStatus;
};
