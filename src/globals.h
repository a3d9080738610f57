#pragma once
// Free functions shared by the document, the dialogs and the dialog bars.

#include "platform/wintypes.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QComboBox;
class QListWidget;
class QWidget;

// 1 when the run of nCount characters from nStart (0: to the end) is all decimal digits, 0 when it is not,
// -1 when nStart lies past the end or the text is empty.
int IsDigitRun(std::string text, int nStart, int nCount);

// Adds nInc to the number that starts at nPos and writes it back as wide as its digits were, padded with
// zeros ('AB0007' + 1 is 'AB0008'), wider only when it must be; 1, or -1 (text unchanged) when the text is
// empty or shorter than nPos.
int IncrementNumberSuffix(std::string& text, int nInc, int nPos);
// Appends n in "%d" form; a number that is not negative gets leading zeros up to nWidth digits, so that a
// serial keeps its width ('0999' + 1 is '1000'), while one below zero is written plainly ('-1').
void AppendNumber(std::string& text, long long n, size_t nWidth);

// A text that Windows-1252 cannot hold whole is refused where it is entered, rather than kept with '?':
// the message names the first character it cannot hold. TRUE, after the message (owned by pOwner), when
// strText holds such a character.
BOOL RefuseNonAnsiText(QWidget* pOwner, const QString& strText);
QString NonAnsiMessage(const QString& strCharacter);

// One of the six fixed zoom factors.
float SnapZoom(float fZoom);

// Cuts a decimal text two digits after its first '.', without rounding.
void TrimToTwoDecimals(std::string& text);

// A decimal text as the C run-time's atof reads it, whatever the locale: blanks, a sign, a decimal number
// up to the first character that belongs to none; text without a number gives 0.
float ReadDecimal(std::string_view text);
// A number in printf's "%f" form (six decimals) with a decimal point in every locale.
std::string FormatFixed(double value);

// Makes the drop-down list as wide as the widest item.
void SetComboDroppedWidth(QComboBox* pComboBox);
// Widens the box, where it must, so that each of the texts shows whole in it: in its edit field, or as its
// chosen item. The layouts were drawn in dialog units for another font; the texts a box is for are what
// its width must hold in the font it has.
void FitComboWidth(QComboBox* pComboBox, const QStringList& texts);
// The width at which the box shows each of the texts whole.
int ComboWidthFor(QComboBox* pComboBox, const QStringList& texts);
QStringList ComboItemTexts(const QComboBox* pComboBox);

using CSymbologyNameMap = std::map<int, std::string>;
// The symbologies offered for choice, by type number.
void FillSymbologyNameMap(CSymbologyNameMap& map);

// Sorted lists and combo boxes keep their items in the order of a sorted Windows list: letter case
// ignored, then by it; items that read the same keep the order they were given in. Item data goes to
// Qt::UserRole.
using CSortedItems = std::vector<std::pair<QString, QVariant>>;
bool SortsBefore(const QString& strFirst, const QString& strSecond);
// The index the item was given.
int AddSortedString(QComboBox* pComboBox, const QString& strItem, const QVariant& data = QVariant());
int AddSortedString(QListWidget* pListBox, const QString& strItem, const QVariant& data = QVariant());
// Empty the box, then put every item in its sorted place, each with its own data.
void FillSorted(QComboBox* pComboBox, CSortedItems items);
void FillSorted(QListWidget* pListBox, CSortedItems items);

// One line per label stock of mapLabels (ID to brand "-" label number, as CPaperDatabase::LoadLabelNames
// gives it), sorted, each line carrying the ID of its own row as item data (Qt::UserRole) -- also when
// two stocks read the same, so that every line can be shown, edited and deleted.
void FillLabelStockList(QComboBox* pComboBox, const std::map<int, std::string>& mapLabels);
void FillLabelStockList(QListWidget* pListBox, const std::map<int, std::string>& mapLabels);
// The label-stock ID of a line, 0 for no line.
int GetLabelStockID(const QComboBox* pComboBox, int nIndex);
int GetLabelStockID(const QListWidget* pListBox, int nIndex);
