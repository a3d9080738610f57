#pragma once
// The label stocks of the table "MailingLabelDetails" in Paper.dll beside the program (or the user's copy of
// it, store/programfiles.h). Every operation
// opens its own connection and recordset and closes both again; a failure of the database leaves
// lists empty and records untouched, and is reported to no one.

#include "framework/object.h"
#include "platform/wintypes.h"

#include <QString>
#include <map>
#include <string>
#include <vector>

class CLabelStock;

class CPaperDatabase : public CObject {
public:
    CPaperDatabase();
    ~CPaperDatabase() override = default;

    // Points every CPaperDatabase made afterwards at the database file strPath instead of Paper.dll
    // beside the program, so that tests can read a catalogue of their own; an empty text goes back.
    static void SetDataSourceOverride(const QString& strPath);

    // Brand "-" LabelNumber under each ID; strBrand empty for any brand, nPageSize -1 for any page.
    void LoadLabelNames(std::map<int, std::string>& mapLabels, std::string strBrand, int nPageSize);
    // Each brand once.
    void LoadBrands(std::vector<std::string>& lstBrands);
    // TRUE when the row was there; without it the record is not touched.
    BOOL GetLabel(CLabelStock* pLabel, int nID);
    // The same for a sheet to be laid out: a row that is not acceptable (CLabelStock::IsAcceptable), as a
    // damaged or hand-edited one may be, gives the built-in stock, with one message a session. The
    // label-stock dialogs read rows as they are, so that such a row can be seen and mended.
    BOOL GetSheetLabel(CLabelStock* pLabel, int nID);
    BOOL AddLabel(CLabelStock* pLabel);
    BOOL UpdateLabel(CLabelStock* pLabel, int nID);
    BOOL DeleteLabel(int nID);
    BOOL SetLabelPosition(int nRow, int nCol, int nID);

    QString m_strDataSource;
    std::string m_strProvider;
    std::string m_strUserID;
    // The database password of the installation, read from Paper.pwd beside the program. SQLite, which
    // holds the shipped database, has no password; a provider that takes one receives it.
    std::string m_strPassword;
};
