#pragma once
// One label stock: a page of a paper size carrying a grid of equal labels. Lengths are held in inches
// and handed out in logical units: 0.001 inch, or 0.01 mm when the caller works in centimetres.

#include "framework/object.h"
#include "platform/wintypes.h"

#include <string>

// What a sheet can be laid out and drawn with: lengths up to 100 inches, pitches and labels of at least a
// hundredth of an inch, and 1 to 1 000 labels across and down.
inline constexpr double kMaxStockInches = 100.0;
inline constexpr double kLeastLabelInches = 0.01;
inline constexpr int kMaxStockLabels = 1000;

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

    // TRUE when a sheet of this stock can be laid out and drawn: every length finite and from 0 to 100
    // inches, every pitch and label size at least 0.01 inch, and 1 to 1 000 labels across and down. Every
    // stock of the shipped catalogue is; the drawing's arithmetic holds for each such stock at every zoom.
    BOOL IsAcceptable() const;
    // "Brand-LabelNumber", as the status bar names the stock.
    std::string DisplayName() const;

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

// A stock read from outside (a catalogue row, a document file) that is not acceptable becomes the
// built-in default stock, keeping its single-label position; the first refusal of each stock in a
// session tells the user, naming the stock and strWhere ("in row 381 of the label-stock database ...").
// TRUE when the stock was acceptable and is left as it was.
BOOL AcceptLabelStock(CLabelStock& stock, const std::string& strWhere);
