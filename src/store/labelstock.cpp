#include "store/labelstock.h"

#include "framework/archive.h"
#include "framework/messagebox.h"
#include "store/papersize.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <set>

namespace {

// Truncation toward zero; a length from a hand-edited table or a damaged file may be far outside int,
// where a plain conversion is undefined, so it is held at the ends of the range.
int TruncateToInt(double fValue)
{
    if (std::isnan(fValue))
        return 0;
    if (fValue >= double(INT_MAX))
        return INT_MAX;
    if (fValue <= double(INT_MIN))
        return INT_MIN;
    return int(fValue);
}

int ToLogical(double fInch, BOOL bInch)
{
    return TruncateToInt(bInch ? fInch * 1000 : InchToCm(fInch) * 1000);
}

} // namespace

CLabelStock::CLabelStock()
    : strLabelName("Aone 28171"),
      strBrand("Aone"),
      strType("Address"),
      strPageSize("A4(21*29.7cm)"),
      nPageSize(9),
      nTopMargin(0.65),
      nSideMargin(0.79),
      nVerPitch(1.67),
      nHorPitch(3.55),
      nLabelHeight(1.67),
      nLabelWidth(3.55),
      nAcrossNum(2),
      nDownNum(6),
      nCol(0),
      nRow(0)
{
}

CSize CLabelStock::GetPageSize(BOOL bInch) const
{
    CPaperSizeMap mapPaperSize;
    FillPaperSizeMap(mapPaperSize);
    auto it = mapPaperSize.find(nPageSize);
    if (it == mapPaperSize.end())
        return CSize(0, 0);
    return CSize(ToLogical(it->second.Width, bInch), ToLogical(it->second.Height, bInch));
}

int CLabelStock::GetTopMargin(BOOL bInch) const
{
    return ToLogical(nTopMargin, bInch);
}

int CLabelStock::GetSideMargin(BOOL bInch) const
{
    return ToLogical(nSideMargin, bInch);
}

int CLabelStock::GetHorPitch(BOOL bInch) const
{
    return ToLogical(nHorPitch, bInch);
}

int CLabelStock::GetVerPitch(BOOL bInch) const
{
    return ToLogical(nVerPitch, bInch);
}

int CLabelStock::GetLabelHeight(BOOL bInch) const
{
    return ToLogical(nLabelHeight, bInch);
}

int CLabelStock::GetLabelWidth(BOOL bInch) const
{
    return ToLogical(nLabelWidth, bInch);
}

int CLabelStock::GetPageCount(int nLabels) const
{
    // A stock without labels on its page (a hand-edited row, a damaged file) needs no pages; the
    // product is taken in 64 bits so that large counts cannot wrap to zero or below.
    std::int64_t nPerPage = std::int64_t(nAcrossNum) * nDownNum;
    if (nPerPage <= 0)
        return 0;
    if (nLabels % nPerPage == 0)
        return int(nLabels / nPerPage);
    return int(nLabels / nPerPage + 1);
}

BOOL CLabelStock::IsAcceptable() const
{
    // Written so that a length that is not a number fails every comparison.
    auto within = [](double fInch, double fLeast) { return fInch >= fLeast && fInch <= kMaxStockInches; };
    const bool bLengths = within(nTopMargin, 0.0) && within(nSideMargin, 0.0) && within(nVerPitch, kLeastLabelInches) &&
                          within(nHorPitch, kLeastLabelInches) && within(nLabelHeight, kLeastLabelInches) &&
                          within(nLabelWidth, kLeastLabelInches);
    const bool bCounts = nAcrossNum >= 1 && nAcrossNum <= kMaxStockLabels && nDownNum >= 1 && nDownNum <= kMaxStockLabels;
    return bLengths && bCounts ? TRUE : FALSE;
}

std::string CLabelStock::DisplayName() const { return strBrand + "-" + strLabelName; }

BOOL AcceptLabelStock(CLabelStock& stock, const std::string& strWhere)
{
    if (stock.IsAcceptable())
        return TRUE;
    const CLabelStock builtIn;
    const std::string strText = "The label stock \"" + stock.DisplayName() + "\" " + strWhere +
                                " has sizes that no label sheet can have: margins from 0 to 100 inches, pitches "
                                "and labels from 0.01 to 100 inches, and 1 to 1000 labels across and down.\n"
                                "The built-in label stock \"" + builtIn.DisplayName() + "\" is used instead.";
    const int nCol = stock.nCol;
    const int nRow = stock.nRow;
    stock = builtIn;
    stock.nCol = nCol;
    stock.nRow = nRow;
    // A stock is read again at every rebuild of the sheet: once a session is enough to know of it.
    static std::set<std::string> reported;
    if (reported.insert(strText).second)
        AfxMessageBox(strText, MB_ICONEXCLAMATION);
    return FALSE;
}

void CLabelStock::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << strLabelName << strBrand << strType << strPageSize << nPageSize;
        ar << nTopMargin << nSideMargin << nVerPitch << nHorPitch << nLabelHeight << nLabelWidth;
        ar << nAcrossNum << nDownNum;
        return;
    }

    std::string strNewLabelName;
    std::string strNewBrand;
    std::string strNewType;
    std::string strNewPageSize;
    int nNewPageSize = 0;
    double nNewTopMargin = 0;
    double nNewSideMargin = 0;
    double nNewVerPitch = 0;
    double nNewHorPitch = 0;
    double nNewLabelHeight = 0;
    double nNewLabelWidth = 0;
    int nNewAcrossNum = 0;
    int nNewDownNum = 0;
    ar >> strNewLabelName >> strNewBrand >> strNewType >> strNewPageSize >> nNewPageSize;
    ar >> nNewTopMargin >> nNewSideMargin >> nNewVerPitch >> nNewHorPitch >> nNewLabelHeight >> nNewLabelWidth;
    ar >> nNewAcrossNum >> nNewDownNum;

    strLabelName = std::move(strNewLabelName);
    strBrand = std::move(strNewBrand);
    strType = std::move(strNewType);
    strPageSize = std::move(strNewPageSize);
    nPageSize = nNewPageSize;
    nTopMargin = nNewTopMargin;
    nSideMargin = nNewSideMargin;
    nVerPitch = nNewVerPitch;
    nHorPitch = nNewHorPitch;
    nLabelHeight = nNewLabelHeight;
    nLabelWidth = nNewLabelWidth;
    nAcrossNum = nNewAcrossNum;
    nDownNum = nNewDownNum;
}
