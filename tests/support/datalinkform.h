#pragma once
// Fills the data-link dialog as a user does: the provider chosen with the keyboard, the fields typed,
// OK or Cancel clicked.

#include <QString>

class CDataLink;
class QDialog;

void ChooseProvider(CDataLink* pDialog, const QString& strText);
void FillSqliteForm(CDataLink* pDialog, const QString& strPath);
void FillServerForm(CDataLink* pDialog, const QString& strProvider, const QString& strServer, int nPort,
                    const QString& strDatabase, const QString& strUserName, const QString& strPassword);
void FillOdbcForm(CDataLink* pDialog, const QString& strDataSource, const QString& strUserName,
                  const QString& strPassword);
void ClickOk(QDialog* pDialog);
void ClickCancel(QDialog* pDialog);
void ClickTestConnection(CDataLink* pDialog);
