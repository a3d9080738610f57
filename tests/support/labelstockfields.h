#pragma once
// All fields of a label-stock record, for comparing two records at once.

#include "store/labelstock.h"

#include <tuple>

inline auto Fields(const CLabelStock& stock)
{
    return std::tuple(stock.strLabelName, stock.strBrand, stock.strType, stock.strPageSize, stock.nPageSize,
                      stock.nTopMargin, stock.nSideMargin, stock.nVerPitch, stock.nHorPitch, stock.nLabelHeight,
                      stock.nLabelWidth, stock.nAcrossNum, stock.nDownNum, stock.nCol, stock.nRow);
}
