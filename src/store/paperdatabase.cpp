/*
 * Reads and changes the rows of the label-stock table. The constructor settles the data source and
 * the login, and each operation then opens its own connection through WithRecordset, so no
 * recordset outlives a call. The work is a lambda that moves through the recordset and reports
 * back through captured variables. ReadLabel and WriteLabel share the kColumns table, which ties
 * each column to a CLabelStock field.
 */
#include "store/paperdatabase.h"

#include "adorecordset/adorecordset.h"
#include "store/inifile.h"
#include "store/labelstock.h"
#include "store/programfiles.h"

#include <QFile>
#include <array>
#include <variant>

namespace {

// The password is the whole file, but for a line end that an editor may have left.
std::string ReadInstallationPassword(const QString& strFolder)
{
    QFile file(strFolder + QStringLiteral("/Paper.pwd"));
    // A file that cannot be opened gives an empty password.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.read(1024);
    // Strips every trailing line end, so "abc\r\n" gives "abc"; spaces stay part of the password.
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// The ID is an int, so it can stand in the statement text without a parameter.
std::string RowStatement(int nID)
{
    return "select * from mailinglabeldetails where ID = " + std::to_string(nID) + " order by ID";
}

// One operation: a connection and a recordset on the statement, the work, and both closed again
// whether or not they opened.
template <class Work>
void WithRecordset(const CPaperDatabase& paper, const std::string& strSQL, const std::vector<std::string>& lstParameters,
                   Work work)
{
    CAdoDatabase db;
    db.Open(paper.m_strDataSource, paper.m_strUserID, paper.m_strPassword, paper.m_strProvider);
    CAdoRecordset rs(&db, -1);
    rs.Open(strSQL, lstParameters);
    // The work runs whatever the two Open calls returned, so it has to judge by the record count
    // or by the result of Update.
    work(rs);
    rs.Close();
    db.Close();
}

using FieldPointer = std::variant<std::string CLabelStock::*, int CLabelStock::*, double CLabelStock::*>;

// The variant's alternative carries the field's type, so std::visit calls GetFieldValue or
// SetFieldValue with a string, an int or a double as the column needs.
struct TableColumn {
    LPCTSTR lpName;
    FieldPointer field;
};

// The columns of a row in the table's order and the record's field that each one holds.
constexpr std::array<TableColumn, 15> kColumns = {{
    // 0
    {"LabelNumber", &CLabelStock::strLabelName},
    {"Brand", &CLabelStock::strBrand},
    {"Type", &CLabelStock::strType},
    {"PageSize1", &CLabelStock::strPageSize},
    {"PageSize", &CLabelStock::nPageSize},
    // 5
    {"TopMargin", &CLabelStock::nTopMargin},
    {"SideMargin", &CLabelStock::nSideMargin},
    {"VerticalPitch", &CLabelStock::nVerPitch},
    {"HorizontalPitch", &CLabelStock::nHorPitch},
    {"height", &CLabelStock::nLabelHeight},
    // 10
    {"width", &CLabelStock::nLabelWidth},
    {"NumberAcross", &CLabelStock::nAcrossNum},
    {"NumberDown", &CLabelStock::nDownNum},
    {"Row", &CLabelStock::nRow},
    {"Col", &CLabelStock::nCol},
}};
static_assert(kColumns.size() == 15);
// Row and Col, the last two, came later than the others: a table may lack them.
constexpr size_t kPositionColumns = 2;

void ReadLabel(CAdoRecordset& rs, CLabelStock& label)
{
    // Covers the first 15 - 2 = 13 columns. Row and Col must therefore stay last in kColumns,
    // because they are read below with a fallback of 1.
    for (size_t i = 0; i < kColumns.size() - kPositionColumns; ++i)
        std::visit([&](auto pField) { rs.GetFieldValue(kColumns[i].lpName, label.*pField); }, kColumns[i].field);
    if (!rs.GetFieldValue("Row", label.nRow))
        label.nRow = 1;
    if (!rs.GetFieldValue("Col", label.nCol))
        label.nCol = 1;
}

// Fills the current record only: the caller first selects it with AddNew or a move, and calls
// Update afterwards to store it.
void WriteLabel(CAdoRecordset& rs, const CLabelStock& label)
{
    for (const TableColumn& column : kColumns)
        std::visit([&](auto pField) { rs.SetFieldValue(column.lpName, label.*pField); }, column.field);
}

QString& DataSourceOverride()
{
    static QString strPath;
    return strPath;
}

} // namespace

// The constructor copies the path, so this affects only objects made later. An empty path goes
// back to the program's own catalogue.
void CPaperDatabase::SetDataSourceOverride(const QString& strPath) { DataSourceOverride() = strPath; }

CPaperDatabase::CPaperDatabase()
{
    CIniFile ini;
    const QString strFolder = ini.GetAppDirectory();
    m_strDataSource = DataSourceOverride().isEmpty()
                          ? ProgramFilePath(strFolder, QStringLiteral("Paper.dll"), ProgramFileKind::catalogue)
                          : DataSourceOverride();
    m_strProvider = "Microsoft.Jet.OLEDB.4.0";
    m_strUserID = "Admin";
    m_strPassword = ReadInstallationPassword(strFolder);
}

void CPaperDatabase::LoadLabelNames(std::map<int, std::string>& mapLabels, std::string strBrand, int nPageSize)
{
    // The brand may be typed by the user: it reaches the statement only as a parameter.
    std::string strSQL = "select * from MailingLabelDetails";
    std::vector<std::string> lstParameters;
    // A page size of -1 and an empty brand each mean no restriction. Page size 9 with a brand
    // gives " where PageSize = 9 and Brand = ?"; the brand alone starts the where clause itself.
    if (nPageSize != -1)
        strSQL += " where PageSize = " + std::to_string(nPageSize);
    if (!strBrand.empty()) {
        strSQL += nPageSize != -1 ? " and Brand = ?" : " where Brand = ?";
        lstParameters.push_back(strBrand);
    }
    strSQL += " order by ID";

    // Cleared before the query, so the caller never keeps names from an earlier call when no row
    // comes back.
    mapLabels.clear();
    WithRecordset(*this, strSQL, lstParameters, [&](CAdoRecordset& rs) {
        // The count is taken once, and each pass must end with MoveNext to reach the next row.
        for (int n = rs.GetRecordCount(); n > 0; --n) {
            std::string strLabelBrand;
            std::string strLabelNumber;
            int nID = 0;
            rs.GetFieldValue("Brand", strLabelBrand);
            rs.GetFieldValue("LabelNumber", strLabelNumber);
            rs.GetFieldValue("ID", nID);
            mapLabels[nID] = strLabelBrand + "-" + strLabelNumber;
            rs.MoveNext();
        }
    });
}

void CPaperDatabase::LoadBrands(std::vector<std::string>& lstBrands)
{
    lstBrands.clear();
    WithRecordset(*this, "select distinct(brand) from mailinglabeldetails", {}, [&](CAdoRecordset& rs) {
        for (int n = rs.GetRecordCount(); n > 0; --n) {
            std::string strBrand;
            rs.GetFieldValue("Brand", strBrand);
            lstBrands.push_back(strBrand);
            rs.MoveNext();
        }
    });
}

BOOL CPaperDatabase::GetLabel(CLabelStock* pLabel, int nID)
{
    BOOL bFound = FALSE;
    WithRecordset(*this, RowStatement(nID), {}, [&](CAdoRecordset& rs) {
        // Without a row *pLabel is left untouched and the result stays FALSE.
        if (rs.GetRecordCount() < 1)
            return;
        ReadLabel(rs, *pLabel);
        bFound = TRUE;
    });
    return bFound;
}

BOOL CPaperDatabase::GetSheetLabel(CLabelStock* pLabel, int nID)
{
    // The row is read into a copy, so *pLabel changes only when the row exists.
    CLabelStock label = *pLabel;
    if (!GetLabel(&label, nID))
        return FALSE;
    // A row with impossible sizes is replaced by the built-in stock, and the result is still TRUE:
    // it tells that the row was found, not that its sizes were used.
    AcceptLabelStock(label, "in row " + std::to_string(nID) + " of the label-stock database Paper.dll");
    *pLabel = std::move(label);
    return TRUE;
}

BOOL CPaperDatabase::AddLabel(CLabelStock* pLabel)
{
    BOOL bStored = FALSE;
    WithRecordset(*this, "select * from mailinglabeldetails", {}, [&](CAdoRecordset& rs) {
        rs.MoveLast();
        // AddNew must come before the fields are set, or they would be written into the existing
        // record that MoveLast selected.
        rs.AddNew();
        WriteLabel(rs, *pLabel);
        bStored = rs.Update();
    });
    return bStored;
}

BOOL CPaperDatabase::UpdateLabel(CLabelStock* pLabel, int nID)
{
    BOOL bStored = FALSE;
    WithRecordset(*this, RowStatement(nID), {}, [&](CAdoRecordset& rs) {
        rs.MoveLast();
        WriteLabel(rs, *pLabel);
        bStored = rs.Update();
    });
    return bStored;
}

BOOL CPaperDatabase::DeleteLabel(int nID)
{
    BOOL bDeleted = FALSE;
    WithRecordset(*this, RowStatement(nID), {}, [&](CAdoRecordset& rs) {
        rs.MoveLast();
        // An ID without a row ends here with FALSE, before anything is deleted.
        if (rs.GetRecordCount() < 1)
            return;
        rs.Delete();
        rs.Update();
        bDeleted = TRUE;
    });
    return bDeleted;
}

BOOL CPaperDatabase::SetLabelPosition(int nRow, int nCol, int nID)
{
    BOOL bStored = FALSE;
    WithRecordset(*this, RowStatement(nID), {}, [&](CAdoRecordset& rs) {
        rs.MoveLast();
        // Just these two fields are set, so the stock's names, sizes and counts stay as stored.
        rs.SetFieldValue("Row", nRow);
        bStored = rs.SetFieldValue("Col", nCol);
        // The position is stored only when the row is; a refused update is no success.
        if (!rs.Update())
            bStored = FALSE;
    });
    return bStored;
}
