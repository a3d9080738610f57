#pragma once
// One label stock: a page of a paper size carrying a grid of equal labels. Lengths are held in inches
// and handed out in logical units: 0.001 inch, or 0.01 mm when the caller works in centimetres.

#include "framework/object.h"
#include "platform/wintypes.h"

#include <string>

class CLabelStock : public CObject {
public:
    CLabelStock();
    ~CLabelStock() override = default;

    // The page of nPageSize; 0 x 0 for a paper number without a size.
    CSize GetPageSize(BOOL bInch) const;
    int GetTopMargin(BOOL bInch) const;
    int GetSideMargin(BOOL bInch) const;
    int GetHorPitch(BOOL bInch) const;
    int GetVerPitch(BOOL bInch) const;
    int GetLabelHeight(BOOL bInch) const;
    int GetLabelWidth(BOOL bInch) const;
    int GetPageCount(int nLabels) const;

    // nCol and nRow belong to the label-stock table, not to the archive.
    void Serialize(CArchive& ar) override;

    std::string strLabelName;
    std::string strBrand;
    std::string strType;
    std::string strPageSize;
    int nPageSize;
    double nTopMargin;
    double nSideMargin;
    double nVerPitch;
    double nHorPitch;
    double nLabelHeight;
    double nLabelWidth;
    int nAcrossNum;
    int nDownNum;
    int nCol;
    int nRow;
};
