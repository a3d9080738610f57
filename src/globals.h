#pragma once
// Free functions shared by the document, the dialogs and the dialog bars.

#include <map>
#include <string>

class QComboBox;

// 1 when the run of nCount characters from nStart (0: to the end) is all decimal digits, 0 when it is not,
// -1 when nStart lies past the end or the text is empty.
int IsDigitRun(std::string text, int nStart, int nCount);

// Adds nInc to the number that starts at nPos and writes it back without leading zeros; 1, or -1 (text
// unchanged) when the text is empty or shorter than nPos.
int IncrementNumberSuffix(std::string& text, int nInc, int nPos);

// One of the six fixed zoom factors.
float SnapZoom(float fZoom);

// Cuts a decimal text two digits after its first '.', without rounding.
void TrimToTwoDecimals(std::string& text);

// Makes the drop-down list as wide as the widest item.
void SetComboDroppedWidth(QComboBox* pComboBox);

using CSymbologyNameMap = std::map<int, std::string>;
// The symbologies offered for choice, by type number.
void FillSymbologyNameMap(CSymbologyNameMap& map);
