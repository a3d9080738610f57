/*
 * Helps with serial numbers, decimal texts, zoom steps and the filling and sizing of list
 * controls. IncrementNumberSuffix splits a text, reads its number with ReadNumber and writes it
 * back through AppendNumber, which restores the width. Sorted lists rest on SortsBefore:
 * AddSortedString finds one place by binary search, while FillSorted sorts a whole set and then
 * appends. Both need that same order, so a box filled one way can be extended the other way. Label
 * stock lists store the ID as item data, and GetLabelStockID reads it back.
 */
#include "globals.h"

#include "barcode/symboltype.h"
#include "platform/codepage.h"
#include "platform/shell.h"
#include "resource.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>

int IsDigitRun(std::string text, int nStart, int nCount)
{
    if (nStart < 0)
        nStart = 0;
    const int nLength = int(text.size());
    if (text.empty() || nStart > nLength)
        return -1;
    // A count larger than what is left is cut to the end, and comparing with nLength - nStart
    // avoids overflow in nStart + nCount. For "AB123" with start 2 and count 0, nEnd is 5 and the
    // answer is 1. A start equal to the length leaves an empty run, which also gives 1.
    int nEnd = nCount == 0 || nCount > nLength - nStart ? nLength : nStart + nCount;
    for (int i = nStart; i < nEnd; ++i) {
        unsigned char c = static_cast<unsigned char>(text[size_t(i)]);
        if (c < '0' || c > '9')
            return 0;
    }
    return 1;
}

namespace {

// Reads a decimal integer as the C library's atoi reads one (blanks, a sign, digits), but holds at the
// ends of the int range instead of overflowing, so that a long run of digits keeps a defined value.
// nDigits: how many digits it read.
std::int64_t ReadNumber(const std::string& text, size_t& nDigits)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::int64_t value = 0;
    const size_t nFirstDigit = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Holds at 2147483648, one above INT_MAX, so that "-2147483648" still reads exactly; a
        // positive value is brought down to INT_MAX at the end. The loop goes on after the limit
        // is reached, so nDigits counts the full run.
        if (value > std::int64_t(INT_MAX) + 1)
            value = std::int64_t(INT_MAX) + 1;
    }
    // Blanks and the sign are left out, as this count becomes the width the number is padded to.
    nDigits = i - nFirstDigit;
    value = negative ? -value : value;
    return value > INT_MAX ? INT_MAX : value;
}

} // namespace

int IncrementNumberSuffix(std::string& text, int nInc, int nPos)
{
    if (nPos < 0)
        nPos = 0;
    if (text.empty() || int(text.size()) < nPos)
        return -1;
    std::string strStaticPart = text.substr(0, size_t(nPos));
    std::string strAddPart = text.substr(size_t(nPos));
    // A number at the end of the int range stops growing rather than wrapping round.
    size_t nDigits = 0;
    // Both operands lie in the int range, so the 64-bit sum can't overflow before it is clamped.
    // With "AB0999", position 2 and increment 1, the number is 999 with four digits, and the
    // result is "AB1000". Without digits the number counts as 0, so "AB" becomes "AB1".
    std::int64_t sum = ReadNumber(strAddPart, nDigits) + nInc;
    if (sum > INT_MAX)
        sum = INT_MAX;
    if (sum < INT_MIN)
        sum = INT_MIN;
    text = strStaticPart;
    AppendNumber(text, sum, nDigits);
    return 1;
}

void AppendNumber(std::string& text, long long n, size_t nWidth)
{
    // A 64-bit number takes at most 20 characters with its sign, so to_chars can't run out of
    // room. It writes no terminator, hence the length taken from its end pointer.
    char digits[24];
    const char* pEnd = std::to_chars(digits, digits + sizeof digits, n).ptr;
    const size_t nLength = size_t(pEnd - digits);
    if (n >= 0 && nLength < nWidth)
        text.append(nWidth - nLength, '0');
    text.append(digits, nLength);
}

QString NonAnsiMessage(const QString& strCharacter)
{
    return QStringLiteral("The character \u201C%1\u201D can't be kept: a text can only hold the characters of "
                          "Windows-1252.")
        .arg(strCharacter);
}

BOOL RefuseNonAnsiText(QWidget* pOwner, const QString& strText)
{
    const qsizetype i = FirstNonAnsi(strText);
    if (i < 0)
        return FALSE;
    MessageBoxW(pOwner, NonAnsiMessage(NonAnsiCharacterAt(strText, i)), FromAnsi(kAppTitle),
                MB_OK | MB_ICONINFORMATION);
    return TRUE;
}

float SnapZoom(float fZoom)
{
    // Compared as double, so a float of 0.2, which is slightly more than the double 0.2, falls
    // into the next step and gives 0.25. The limits 0.75, 1.5 and 3.0 are exact in both types and
    // belong to the lower step: 1.5 gives 1.
    const double z = fZoom;
    if (z <= 0.2)
        return 0.125f;
    if (z <= 0.3)
        return 0.25f;
    if (z <= 0.75)
        return 0.5f;
    if (z <= 1.5)
        return 1.0f;
    if (z <= 3.0)
        return 2.0f;
    return 4.0f;
}

void TrimToTwoDecimals(std::string& text)
{
    size_t p = text.find('.');
    // p + 3 is the length up to the second decimal: "12.3456" has its point at 2 and is cut to 5
    // characters, "12.34". A shorter text such as "12.3" is left alone, not padded.
    if (p != std::string::npos && text.size() > p + 3)
        text.resize(p + 3);
}

float ReadDecimal(std::string_view s)
{
    // from_chars skips no blanks and takes no plus sign, so both are removed by hand first.
    while (!s.empty() && (s.front() == ' ' || (s.front() >= '\t' && s.front() <= '\r')))
        s.remove_prefix(1);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    double d = 0;
    // Text after the number is no failure: "12.5mm" gives 12.5. A comma ends the number, so "1,5"
    // gives 1.
    if (std::from_chars(s.data(), s.data() + s.size(), d, std::chars_format::general).ec != std::errc())
        return 0;
    return float(d);
}

std::string FormatFixed(double value)
{
    // Qt takes the locale from the environment, where printf would write a decimal comma.
    char buffer[512];
    // The largest double has 309 digits before the point, so with sign, point and six decimals it
    // fits the buffer.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

void FitComboWidth(QComboBox* pComboBox, const QStringList& texts)
{
    // The minimum only grows, so a box already wide enough keeps its size. The maximum rises with
    // it where needed: a box fixed at 80 whose texts need 120 ends with both at 120.
    const int nWidth = std::max(pComboBox->minimumWidth(), ComboWidthFor(pComboBox, texts));
    pComboBox->setMinimumWidth(nWidth);
    pComboBox->setMaximumWidth(std::max(pComboBox->maximumWidth(), nWidth));
}

int ComboWidthFor(QComboBox* pComboBox, const QStringList& texts)
{
    // Polishing may change the font, so it must come before the font is measured.
    pComboBox->ensurePolished();
    const QFontMetrics metrics(pComboBox->font());
    int nText = 0;
    for (const QString& strText : texts)
        nText = std::max(nText, metrics.horizontalAdvance(strText));
    // What the frame and the arrow take, measured at a width of the style's own: the rest is the field.
    QStyleOptionComboBox option;
    option.initFrom(pComboBox);
    option.editable = pComboBox->isEditable();
    option.frame = pComboBox->hasFrame();
    option.rect = QRect(0, 0, 200, std::max(pComboBox->sizeHint().height(), 1));
    const QRect field = pComboBox->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, pComboBox);
    // An edit keeps two pixels each side of its text and one for the cursor after it; a list's label
    // keeps one each side.
    const int nPadding = pComboBox->isEditable() ? 5 : 2;
    // The trial width minus the field's width is what the frame and arrow take. If the field is
    // 176 of the 200, that is 24, and a text of 90 needs 116 in a list and 119 in an editable box.
    return nText + nPadding + option.rect.width() - field.width();
}

QStringList ComboItemTexts(const QComboBox* pComboBox)
{
    QStringList texts;
    for (int i = 0; i < pComboBox->count(); ++i)
        texts << pComboBox->itemText(i);
    return texts;
}

void SetComboDroppedWidth(QComboBox* pComboBox)
{
    if (!pComboBox)
        return;
    QFontMetrics metrics(pComboBox->font());
    int nAveCharWidth = metrics.averageCharWidth();
    int nWidest = 0;
    for (int i = 0; i < pComboBox->count(); ++i)
        nWidest = std::max(nWidest, metrics.horizontalAdvance(pComboBox->itemText(i)) + nAveCharWidth);
    QStyle* style = pComboBox->style() ? pComboBox->style() : QApplication::style();
    // Room for a vertical scroll bar and both frame edges, so that the longest item isn't covered
    // when the list scrolls.
    int nExtra = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, pComboBox) +
                 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, pComboBox);
    pComboBox->view()->setMinimumWidth(nWidest + nExtra);
}

void FillSymbologyNameMap(CSymbologyNameMap& map)
{
    map.clear();
    map[SYM_PDF417] = "PDF417";
    map[SYM_CODE16K] = "Code16K";
}

bool SortsBefore(const QString& strFirst, const QString& strSecond)
{
    // Case decides only between texts that are otherwise equal: "ABC" comes before "abc".
    // Identical texts give false both ways, as stable_sort requires of a comparison.
    const int nOrder = strFirst.compare(strSecond, Qt::CaseInsensitive);
    return nOrder != 0 ? nOrder < 0 : strFirst.compare(strSecond, Qt::CaseSensitive) < 0;
}

namespace {

// The place after every item that does not sort after strItem.
template <class TextAt>
int SortedPlace(int nCount, const QString& strItem, TextAt textAt)
{
    // The items must already be in SortsBefore order. Adding "c" to "a", "c", "c" tries index 1,
    // then 2, finds neither sorting after it and answers 3, so an equal text goes behind those
    // already there.
    int nLow = 0;
    int nHigh = nCount;
    while (nLow < nHigh) {
        const int nMiddle = (nLow + nHigh) / 2;
        if (SortsBefore(strItem, textAt(nMiddle)))
            nHigh = nMiddle;
        else
            nLow = nMiddle + 1;
    }
    return nLow;
}

void SortItems(CSortedItems& items)
{
    // Stability keeps equal texts in the order given; for label stocks that is ascending ID, the
    // order of the map.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& first, const auto& second) { return SortsBefore(first.first, second.first); });
}

CSortedItems LabelStockItems(const std::map<int, std::string>& mapLabels)
{
    CSortedItems items;
    items.reserve(mapLabels.size());
    for (const auto& [nID, strLabel] : mapLabels)
        items.emplace_back(FromAnsi(strLabel), QVariant(nID));
    return items;
}

} // namespace

int AddSortedString(QComboBox* pComboBox, const QString& strItem, const QVariant& data)
{
    const int nIndex =
        SortedPlace(pComboBox->count(), strItem, [pComboBox](int i) { return pComboBox->itemText(i); });
    pComboBox->insertItem(nIndex, strItem, data);
    return nIndex;
}

int AddSortedString(QListWidget* pListBox, const QString& strItem, const QVariant& data)
{
    const int nIndex =
        SortedPlace(pListBox->count(), strItem, [pListBox](int i) { return pListBox->item(i)->text(); });
    // Made without a parent because a list passed to the constructor would append the item at the
    // end; insertItem puts it in its place and gives the list ownership.
    auto* pItem = new QListWidgetItem(strItem);
    pItem->setData(Qt::UserRole, data);
    pListBox->insertItem(nIndex, pItem);
    return nIndex;
}

void FillSorted(QComboBox* pComboBox, CSortedItems items)
{
    // Sorts this function's own copy, so the caller's items keep their order and each one below is
    // simply appended.
    SortItems(items);
    pComboBox->clear();
    for (const auto& [strItem, data] : items)
        pComboBox->addItem(strItem, data);
}

void FillSorted(QListWidget* pListBox, CSortedItems items)
{
    SortItems(items);
    pListBox->clear();
    for (const auto& [strItem, data] : items) {
        // Passing the list to the constructor appends the item and hands over ownership.
        auto* pItem = new QListWidgetItem(strItem, pListBox);
        pItem->setData(Qt::UserRole, data);
    }
}

void FillLabelStockList(QComboBox* pComboBox, const std::map<int, std::string>& mapLabels)
{
    FillSorted(pComboBox, LabelStockItems(mapLabels));
}

void FillLabelStockList(QListWidget* pListBox, const std::map<int, std::string>& mapLabels)
{
    FillSorted(pListBox, LabelStockItems(mapLabels));
}

int GetLabelStockID(const QComboBox* pComboBox, int nIndex)
{
    return nIndex >= 0 && nIndex < pComboBox->count() ? pComboBox->itemData(nIndex).toInt() : 0;
}

int GetLabelStockID(const QListWidget* pListBox, int nIndex)
{
    // The range check comes first because item() gives null outside the list; an index of -1, as
    // for no selection, therefore gives 0.
    return nIndex >= 0 && nIndex < pListBox->count() ? pListBox->item(nIndex)->data(Qt::UserRole).toInt() : 0;
}
