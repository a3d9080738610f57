#include "globals.h"
#include "labelsettings.h"
#include "support/archivebytes.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>
#include <QFontMetrics>
#include <QStyle>
#include <cstring>
#include <gtest/gtest.h>

TEST(IsDigitRun, Cases)
{
    struct Case { const char* text; int start, count, expected; };
    const Case cases[] = {
        {"123", -1, 4, 1},   // clamped to the three characters
        {"A12", 0, 4, 0},
        {"", 0, 0, -1},
        {"12", 3, 1, -1},
        {"12", 2, 1, 1},     // a run of length zero at the end
        {"AB0007", 2, 0, 1}, // 0: to the end
        {"AB0007", 1, 0, 0},
        {"12\xB2", 0, 0, 0}, // superscript two is no decimal digit, whatever the sign of a char
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsDigitRun(c.text, c.start, c.count), c.expected) << c.text << " " << c.start << " " << c.count;
}

TEST(IncrementNumberSuffix, Cases)
{
    struct Case { const char* text; int inc, pos, result; const char* after; };
    const Case cases[] = {
        {"AB0007", 1, 2, 1, "AB0008"}, // as wide as its digits were
        {"AB0999", 1, 2, 1, "AB1000"},
        {"AB0001", -3, 2, 1, "AB-2"},  // below zero: "%d" form
        {"123", 5, 0, 1, "128"},
        {"AB9999", 1, 2, 1, "AB10000"},
        {"AB", 3, 2, 1, "AB3"},      // an empty number part counts as 0
        {"AB", 3, 3, -1, "AB"},
        {"X1", -2, 1, 1, "X-1"},
        {"", 1, 0, -1, ""},
        {"Q 12x", 1, 1, 1, "Q13"},   // blanks before the number, digits up to the first non-digit
        {"A2147483647", 1, 1, 1, "A2147483647"},   // the number stops growing at the end of the int range
        {"A99999999999999999999", 1, 1, 1, "A00000000002147483647"},
        {"A-2147483648", -1, 1, 1, "A-2147483648"},
        {"AB12", 1, -3, 1, "1"},     // a negative position counts as 0: "AB12" reads as no number, 0 + 1
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(IncrementNumberSuffix(text, c.inc, c.pos), c.result) << c.text;
        EXPECT_EQ(text, c.after) << c.text;
    }
}

TEST(SnapZoom, Thresholds)
{
    // 0.2f and 0.3f lie just above the double thresholds, so 20 % and 30 % snap up.
    const std::pair<float, float> cases[] = {
        {0.125f, 0.125f}, {0.2f, 0.25f}, {0.3f, 0.5f}, {0.5f, 0.5f}, {0.75f, 0.5f}, {1.0f, 1.0f},
        {1.5f, 1.0f}, {2.0f, 2.0f}, {3.0f, 2.0f}, {3.5f, 4.0f}, {4.0f, 4.0f}, {8.0f, 4.0f}, {0.0f, 0.125f},
    };
    for (auto [zoom, expected] : cases)
        EXPECT_EQ(SnapZoom(zoom), expected) << zoom;
}

TEST(TrimToTwoDecimals, Cases)
{
    const std::pair<const char*, const char*> cases[] = {
        {"12.500000", "12.50"}, {"100.000000", "100.00"}, {"12.5", "12.5"}, {"12", "12"}, {"12.", "12."},
        {"0.129", "0.12"}, {"1.2.345", "1.2."},
    };
    for (auto [in, out] : cases) {
        std::string text = in;
        TrimToTwoDecimals(text);
        EXPECT_EQ(text, out) << in;
    }
}

TEST(FillSymbologyNameMap, OffersTheTwoStackedSymbologies)
{
    CSymbologyNameMap map{{1, "stale"}};
    FillSymbologyNameMap(map);
    EXPECT_EQ(map, (CSymbologyNameMap{{23, "PDF417"}, {24, "Code16K"}}));
}

TEST(SetComboDroppedWidth, WidestItemPlusScrollBarAndEdges)
{
    QComboBox box;
    QStyle* style = box.style();
    const int extra = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &box) +
                      2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
    SetComboDroppedWidth(&box);
    EXPECT_EQ(box.view()->minimumWidth(), extra);

    box.addItem(QStringLiteral("A"));
    box.addItem(QStringLiteral("A much longer item text"));
    SetComboDroppedWidth(&box);
    QFontMetrics fm(box.font());
    EXPECT_EQ(box.view()->minimumWidth(),
              fm.horizontalAdvance(QStringLiteral("A much longer item text")) + fm.averageCharWidth() + extra);
}

// The label-stock lists of the setting dialog, the paper bar and the tool box: sorted as a Windows list,
// and every line with the ID of its own row, also where two lines read the same.
TEST(FillLabelStockList, EveryLineCarriesItsOwnRowId)
{
    const std::map<int, std::string> mapLabels = {
        {3, "Twin-Same"}, {5, "aone-10"}, {8, "Twin-Same"}, {9, "Aone-2"}, {12, "Aone-10"}, {20, "O'Brien-\xE9"}};
    const std::vector<std::pair<QString, int>> expected = {{"Aone-10", 12}, {"aone-10", 5}, {"Aone-2", 9},
                                                           {QString::fromUtf8("O'Brien-\u00E9"), 20},
                                                           {"Twin-Same", 3}, {"Twin-Same", 8}};
    QComboBox box;
    box.addItem(QStringLiteral("old"), 1);
    FillLabelStockList(&box, mapLabels);
    QListWidget list;
    FillLabelStockList(&list, mapLabels);
    ASSERT_EQ(box.count(), int(expected.size()));
    ASSERT_EQ(list.count(), int(expected.size()));
    for (int i = 0; i < int(expected.size()); ++i) {
        EXPECT_EQ(box.itemText(i), expected[size_t(i)].first) << i;
        EXPECT_EQ(GetLabelStockID(&box, i), expected[size_t(i)].second) << i;
        EXPECT_EQ(list.item(i)->text(), expected[size_t(i)].first) << i;
        EXPECT_EQ(GetLabelStockID(&list, i), expected[size_t(i)].second) << i;
    }
    EXPECT_EQ(GetLabelStockID(&box, -1), 0);
    EXPECT_EQ(GetLabelStockID(&list, int(expected.size())), 0);
}

TEST(CLabelSettings, DefaultArchiveFormByteForByte)
{
    CLabelSettings settings;
    QByteArray bytes = StoreToBytes([&](CArchive& ar) { settings.Serialize(ar); });
    // 1; "123"; 0; 1; "Quorvane Soft, Inc." twice; 8; 0; 0; 0; 1; "Arial"; 381; 23; 0.
    QByteArray expected;
    auto word = [&](int v) {
        for (int i = 0; i < 4; ++i)
            expected.append(char((unsigned(v) >> (8 * i)) & 0xFF));
    };
    auto text = [&](const char* t) {
        expected.append(char(std::strlen(t)));
        expected.append(t);
    };
    word(1); text("123"); word(0); word(1); text("Quorvane Soft, Inc."); text("Quorvane Soft, Inc."); word(8);
    word(0); word(0); word(0); word(1); text("Arial"); word(381); word(23); word(0);
    EXPECT_EQ(bytes, expected);

    CLabelSettings loaded;
    loaded.strMsgValue = "changed";
    loaded.eSymbo = 5;
    EXPECT_TRUE(LoadFromBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }));
    EXPECT_EQ(loaded.strMsgValue, "123");
    EXPECT_EQ(loaded.eSymbo, 23);
}

TEST(CLabelSettings, LongValuesAndATruncatedArchive)
{
    CLabelSettings settings;
    settings.strMsgValue = std::string(300, 'x');
    settings.strUserField1 = std::string(70000, 'y');
    settings.nQuanlity = 42;
    QByteArray bytes = StoreToBytes([&](CArchive& ar) { settings.Serialize(ar); });
    CLabelSettings loaded;
    EXPECT_TRUE(LoadFromBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }));
    EXPECT_EQ(loaded.strMsgValue, settings.strMsgValue);
    EXPECT_EQ(loaded.strUserField1, settings.strUserField1);
    EXPECT_EQ(loaded.nQuanlity, 42);

    // Cut after the seventh field (nFontSize): nothing of the record changes.
    CLabelSettings defaults;
    QByteArray cut = StoreToBytes([&](CArchive& ar) {
        ar << defaults.bShowMsg << defaults.strMsgValue << defaults.nBarCodeInc << 99 << defaults.strUserField1
           << defaults.strUserField2 << defaults.nFontSize;
    });
    CLabelSettings untouched;
    untouched.nQuanlity = 7;
    EXPECT_THROW(LoadFromBytes(cut, [&](CArchive& ar) { untouched.Serialize(ar); }), CArchiveException);
    EXPECT_EQ(untouched.nQuanlity, 7);
    EXPECT_EQ(untouched.strMsgValue, "123");
}
