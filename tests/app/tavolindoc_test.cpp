/*
 * Builds sheets of labels through a real document and checks the resulting labels, message boxes,
 * status panes and modified flag. A test writes the design into the document's settings, calls
 * CreateBarCodes, then reads the label list back. TRUE as the argument lets a successful rebuild
 * mark the document modified, while the baseline sheets are built with FALSE. Message boxes go to
 * a recording handler, so a refusal shows up as one recorded call beside an unchanged sheet.
 * Several tests run a whole table over one document, so each pass has to set again whatever an
 * earlier pass changed.
 */
#include "barcode/code39.h"
#include "barcode/code39ext.h"
#include "barcode/pdf417.h"
#include "barcode/symboltype.h"
#include "mainfrm.h"
#include "platform/shell.h"
#include "resource.h"
#include "support/decode.h"
#include "support/labelstate.h"
#include "support/tempinidir.h"
#include "tavolindoc.h"

#include <gtest/gtest.h>
#include <climits>
#include <tuple>

namespace {

// A document with its main frame, the settings file in a temporary place and every message box answered
// and recorded. Its label stock is one the database lacks, so the document keeps the record it holds.
constexpr int kMissingStock = 999999;

// GoogleTest constructs a new fixture for each test, so the document, the frame and the recorded
// boxes start afresh between tests, but not between the passes of a loop inside one test.
class DocumentTest : public ::testing::Test {
protected:
    // Runs after the members are constructed. The impossible stock id matters to tests that fill
    // m_LabelStock by hand: with an id the database has, the next rebuild would overwrite their
    // values.
    void SetUp() override
    {
        doc.m_LabelSettings.nPaperID = kMissingStock;
        // The handler captures this, so it must not stay installed after the fixture is gone. It
        // answers IDOK, which means a question with OK and Cancel is taken as accepted and the
        // rebuild goes on.
        m_previous = SetMessageBoxHandler([this](const MessageBoxCall& call) {
            boxes.push_back(call);
            return IDOK;
        });
    }
    // Puts the former handler back while boxes still exists; the members are destroyed after
    // TearDown, and a later call into the lambda would then write to a dead vector.
    void TearDown() override { SetMessageBoxHandler(std::move(m_previous)); }

    // Copies the encoded text of each label in sheet order. Comparing the whole vector checks the
    // number of labels together with their texts, so a sheet left over from before cannot pass
    // unnoticed.
    std::vector<std::string> Values() const
    {
        std::vector<std::string> values;
        for (const auto& code : doc.m_BarCodeList)
            values.push_back(code->strMsg);
        return values;
    }
    // The counterpart of Values for user text 2, which has its own increment and can therefore
    // differ from the bar code value on the same label.
    std::vector<std::string> UserTexts2() const
    {
        std::vector<std::string> values;
        for (const auto& code : doc.m_BarCodeList)
            values.push_back(code->strUserField2);
        return values;
    }

    // Declared first on purpose of order: members are constructed from top to bottom and destroyed
    // in reverse, so the temporary settings directory is there before the frame and the document
    // and outlasts both.
    TempIniDirectory folder;
    CMainFrame frame;
    CTavolinDoc doc;
    // Calls in the order they came. Nothing empties it between rebuilds, so a test that counts
    // boxes per case has to clear it itself.
    std::vector<MessageBoxCall> boxes;

private:
    MessageBoxHandler m_previous;
};

using Strings = std::vector<std::string>;

} // namespace

// Two labels are made first, so that the empty list afterwards proves the old sheet was dropped
// and not merely never filled. Zero is no error: no box appears, and the document stays unmodified
// although the rebuild was asked for with TRUE.
TEST_F(DocumentTest, QuantityZeroMakesNoLabelAndDoesNotModify)
{
    doc.m_LabelSettings.nQuanlity = 2;
    doc.CreateBarCodes(FALSE);
    ASSERT_EQ(doc.m_BarCodeList.size(), 2u);

    doc.m_LabelSettings.nQuanlity = 0;
    doc.CreateBarCodes(TRUE);
    EXPECT_TRUE(doc.m_BarCodeList.empty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(frame.GetPaneText(ID_INDICATOR_PAGE), "Page: 1/0");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DocumentTest, EveryFieldOfTheDesignReachesEachLabel)
{
    CLabelSettings& s = doc.m_LabelSettings;
    s.bShowMsg = 0;
    s.strMsgValue = "HELLO";
    s.nQuanlity = 3;
    s.strUserField1 = "first";
    s.strUserField2 = "second";
    s.nFontSize = 14;
    s.bBold = 1;
    // 0x101 is 257, and 257 cut to its low byte is 1. The label is expected to hold 1, so a wider
    // copy of the setting would fail here.
    s.bItalic = 0x101; // only the low byte reaches the object
    s.bUnderline = 1;
    s.eAlign = 0;
    s.strFaceName = "Times New Roman";
    doc.m_fAngle = 90.0f;
    doc.CreateBarCodes(TRUE);
    ASSERT_EQ(doc.m_BarCodeList.size(), 3u);
    EXPECT_TRUE(doc.IsModified());
    for (size_t i = 0; i < 3; ++i) {
        const CBarCode& code = *doc.m_BarCodeList[i];
        EXPECT_EQ(code.bShowText, 0);
        EXPECT_EQ(code.strMsg, "HELLO");
        EXPECT_EQ(code.strUserField1, "first");
        EXPECT_EQ(code.strUserField2, "second");
        EXPECT_EQ(code.nFontWeight, 14u);
        EXPECT_EQ(code.bBold, 1);
        EXPECT_EQ(code.bItalic, 1);
        EXPECT_EQ(code.bUnderline, 1);
        EXPECT_EQ(code.eHorAlign, 0);
        EXPECT_EQ(code.strFontFaceName, "Times New Roman");
        EXPECT_EQ(code.fRotation, 90.0f);
        // With several labels the index counts from 1 in list order. A sheet of one label takes
        // its index from the chosen position on the stock instead.
        EXPECT_EQ(code.nIndex, int(i) + 1);
        EXPECT_EQ(code.eSymbolType, 1); // the class decides the symbology, not the number
    }
}

// The labels take the design's font size within the sizes that fonts have, 1 to 1 638 points; the design
// keeps what it was given.
TEST_F(DocumentTest, TheFontSizeOfTheLabelsIsBounded)
{
    // The pairs sit on both sides of each limit: 1638 passes and 1639 becomes 1638, while 0
    // becomes 1. The limits must be applied while the size is still signed: -12 turned into a
    // 32-bit UINT first would be 4294967284 and end at 1638 instead of 1.
    const std::pair<int, UINT> cases[] = {{8, 8u},      {1, 1u},        {1638, 1638u}, {1639, 1638u},
                                          {10000000, 1638u}, {INT_MAX, 1638u}, {0, 1u}, {-12, 1u},
                                          {INT_MIN, 1u}};
    for (const auto& [size, expected] : cases) {
        doc.m_LabelSettings.nFontSize = size;
        doc.CreateBarCodes(FALSE);
        // The quantity is not set here, so the test also relies on a new design asking for one
        // label.
        ASSERT_EQ(doc.m_BarCodeList.size(), 1u);
        EXPECT_EQ(doc.m_BarCodeList[0]->nFontWeight, expected) << size;
        EXPECT_EQ(doc.m_LabelSettings.nFontSize, size);
    }
}

TEST_F(DocumentTest, ASingleLabelCarriesTheSingleLabelPosition)
{
    struct Case { int across, col, row, expected; };
    // Column and row count from 1, and the expected index is (row - 1) * across + column, raised
    // to at least 1. Column 2 of row 3 with three across gives 2 * 3 + 2 = 8; column 0 and row 0
    // give -3, which becomes 1, and zero across gives 0, which also becomes 1.
    const Case cases[] = {{3, 2, 3, 8}, {3, 1, 1, 1}, {3, 0, 0, 1}, {0, 0, 1, 1}};
    for (const auto& c : cases) {
        doc.m_LabelStock.nAcrossNum = c.across;
        doc.m_LabelStock.nCol = c.col;
        doc.m_LabelStock.nRow = c.row;
        // The position counts just for a single label, so the quantity is fixed at 1 before each
        // rebuild.
        doc.m_LabelSettings.nQuanlity = 1;
        doc.CreateBarCodes(FALSE);
        ASSERT_EQ(doc.m_BarCodeList.size(), 1u);
        EXPECT_EQ(doc.m_BarCodeList[0]->nIndex, c.expected) << c.col << "," << c.row;
        // The document's own query must agree with the index that the label was given, as both
        // describe the same place on the stock.
        EXPECT_EQ(doc.GetSingleLabelIndex(), c.expected);
    }
}

// The number that ends a value keeps the width of its digits from label to label, padded with zeros, and
// grows only when it must; a value without a four-digit ending gets a counter. The same rule numbers user
// text 2. Where the symbology checks the value, each label must also decode, check digit and all.
TEST_F(DocumentTest, NumberingFromLabelToLabel)
{
    struct Case {
        const char* value;
        int inc, quantity;
        int type;         // the symbology the values are encoded in (23: PDF417, which takes any value)
        Strings expected; // the labels' values; empty: the design is refused
        Strings decoded;  // EAN-13: what a reader reads off each label, check digit included
    };
    // Take 'LOT-0099' with step 1: the last four digits are split off as 99, counted to 100 and
    // 101 and written with four digits again. 'ABC' has no such ending, so label 1 stays bare and
    // the later ones append 10 and 20. 'A2147483647' counts 3647 alone, behind the fixed text
    // 'A214748'. With step 2000000000, '0001' would reach 4000000001 on label 3 and stops at
    // 2147483647.
    const Case cases[] = {
        {"A0001", 1, 3, 23, {"A0001", "A0002", "A0003"}, {}},
        {"LOT-0099", 1, 3, 23, {"LOT-0099", "LOT-0100", "LOT-0101"}, {}},
        {"0999", 1, 2, 23, {"0999", "1000"}, {}},
        {"9999", 1, 2, 23, {"9999", "10000"}, {}},
        {"ABC", 10, 3, 23, {"ABC", "ABC10", "ABC20"}, {}},
        {"HELLO-1", 1, 3, 23, {"HELLO-1", "HELLO-11", "HELLO-12"}, {}}, // no four-digit ending to keep
        {"X1", -2, 3, 23, {"X1", "X1-2", "X1-4"}, {}},                  // likewise: 'X1' gets a counter
        {"X0001", -2, 3, 23, {"X0001", "X-1", "X-3"}, {}},              // below zero: "%d", no zeros
        {"0001", -1, 3, 23, {"0001", "0000", "-1"}, {}},
        {"1234", 1, 2, 23, {"1234", "1235"}, {}},
        {"12", 5, 3, 23, {"12", "17", "22"}, {}},                        // shorter than four: all of it
        {"99", 1, 2, 23, {"99", "100"}, {}},
        {"A2147483647", 1, 3, 23, {"A2147483647", "A2147483648", "A2147483649"}, {}}, // only the last four
        // A number that would pass the end of the int range holds there.
        {"A0001", 2000000000, 3, 23, {"A0001", "A2000000001", "A2147483647"}, {}},
        {"ABC", 2000000000, 3, 23, {"ABC", "ABC2000000000", "ABC2147483647"}, {}},
        {"400638130001", 1, 3, SYM_EAN13, {"400638130001", "400638130002", "400638130003"},
         {"4006381300018", "4006381300025", "4006381300032"}},
        {"400638139998", 1, 2, SYM_EAN13, {"400638139998", "400638139999"}, {"4006381399982", "4006381399999"}},
        // Growing past four digits changes the length, which UPC-E cannot hold: refused, as before.
        {"1999998", 1, 3, SYM_UPCE, {}, {}},
    };
    for (const auto& c : cases) {
        const std::string context = std::string(c.value) + " " + std::to_string(c.inc);
        // Each case starts from a sheet with the one label 'old', in a symbology that takes any
        // value. A refusal can then be told from a rebuild, because 'old' must still be there.
        // Both increments go back to 0, so that the case before leaves no numbering behind.
        doc.m_LabelSettings.eSymbo = 23;
        doc.m_LabelSettings.strMsgValue = "old";
        doc.m_LabelSettings.nBarCodeInc = 0;
        doc.m_LabelSettings.nQuanlity = 1;
        doc.m_LabelSettings.nUserField2Inc = 0;
        doc.CreateBarCodes(FALSE);
        // Cleared after the baseline is built, so the count below belongs to the case alone.
        boxes.clear();

        doc.m_LabelSettings.eSymbo = c.type;
        doc.m_LabelSettings.strMsgValue = c.value;
        doc.m_LabelSettings.nBarCodeInc = c.inc;
        doc.m_LabelSettings.nQuanlity = c.quantity;
        doc.CreateBarCodes(FALSE);
        // '1999998' splits into '199' and 9998. Labels 1 and 2 carry 1999998 and 1999999, and
        // label 3 would carry '199' followed by 10000, which is eight digits. One label that fails
        // refuses the whole sheet, so the two good ones are not made either.
        if (c.expected.empty()) {
            ASSERT_EQ(boxes.size(), 1u) << context;
            EXPECT_EQ(boxes[0].strText, "BarCode value contains invalid character(s), which can't be encoded by "
                                        "'Upc E'. 'Upc E' can only encode 7 number character(s) and its check "
                                        "digit. Label 3 would carry '19910000'.");
            EXPECT_EQ(Values(), Strings{"old"}) << context;
            continue;
        }
        EXPECT_TRUE(boxes.empty()) << context;
        EXPECT_EQ(Values(), c.expected) << context;
        // The second bound is needed because EXPECT_EQ does not end the test: if the sheet came
        // out too short, the loop must not index past its end.
        for (size_t i = 0; i < c.decoded.size() && i < doc.m_BarCodeList.size(); ++i) {
            // Draws the label and reads the picture back, which covers the check digit that strMsg
            // does not hold. For 400638130001 the digits in odd places add up to 8 and those in
            // even places to 18; 8 + 3 * 18 = 62, so the check digit is 8 and the reader returns
            // 4006381300018.
            const Decoded read = DecodeImage(RenderLabel(*doc.m_BarCodeList[i], CSize(500, 250)),
                                             ZXing::BarcodeFormat::EAN13);
            EXPECT_TRUE(read.ok) << context << " label " << i + 1;
            EXPECT_EQ(read.bytes, c.decoded[i]) << context << " label " << i + 1;
        }
    }

    // User text 2 is numbered by the same rule, and never refused.
    for (const auto& c : cases) {
        // The bar code is held at 'v' in the symbology that takes any value, with no increment, so
        // that nothing but user text 2 changes from label to label.
        doc.m_LabelSettings.eSymbo = 23;
        doc.m_LabelSettings.strMsgValue = "v";
        doc.m_LabelSettings.nBarCodeInc = 0;
        doc.m_LabelSettings.strUserField2 = c.value;
        doc.m_LabelSettings.nUserField2Inc = c.inc;
        doc.m_LabelSettings.nQuanlity = c.quantity;
        doc.CreateBarCodes(FALSE);
        // The case refused as a bar code has no expected list, so its texts are spelled out here.
        // User text is printed and not encoded, which is why the eight-digit third text is
        // allowed.
        const Strings expected = c.expected.empty() ? Strings{"1999998", "1999999", "19910000"} : c.expected;
        EXPECT_EQ(UserTexts2(), expected) << c.value << " " << c.inc;
    }
}

TEST_F(DocumentTest, ARefusedValueKeepsTheOldSheetAndTheValue)
{
    doc.m_LabelSettings.eSymbo = 9;
    doc.m_LabelSettings.strMsgValue = "4006381333931";
    doc.m_LabelSettings.nQuanlity = 2;
    doc.CreateBarCodes(FALSE);
    ASSERT_EQ(Values(), (Strings{"4006381333931", "4006381333931"}));

    // A letter among the digits breaks the rule in the design value itself, so the message ends
    // without naming a label. The quantity changes too, from 2 to 5, which shows that the old
    // sheet keeps its count as well as its values.
    doc.m_LabelSettings.strMsgValue = "40063813339a1";
    doc.m_LabelSettings.nQuanlity = 5;
    doc.CreateBarCodes(TRUE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText, "BarCode value contains invalid character(s), which can't be encoded by 'EAN 13/JAN'. "
                                "'EAN 13/JAN' can only encode number character(s).");
    EXPECT_EQ(boxes[0].strCaption, "Pelmora");
    EXPECT_EQ(boxes[0].nType, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(Values(), (Strings{"4006381333931", "4006381333931"}));
    // Refusal holds back the sheet but not the setting: the design still has the rejected text,
    // and from here on it differs from the labels.
    EXPECT_EQ(doc.m_LabelSettings.strMsgValue, "40063813339a1");
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentTest, ImportedValuesOfWhichTheThirdIsRefused)
{
    doc.m_LabelSettings.eSymbo = 9;
    doc.m_LabelSettings.strMsgValue = "4006381333931";
    doc.m_LabelSettings.nQuanlity = 1;
    doc.CreateBarCodes(FALSE);

    doc.m_bBarCodeFromDB = TRUE;
    // The third value fails because of its hyphen. The two before it make no labels: the list is
    // accepted or refused as a whole, and a single box is shown for it.
    doc.m_lstBarCodeValues = {"96385074", "4006381333931", "12-34", "036000291452"};
    doc.CreateBarCodes(TRUE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].strText.find("'EAN 13/JAN'"), std::string::npos);
    // A refused list ends the import: the flag is cleared while the design's value reads as the
    // database marker, so the sheet and the design disagree until the next successful rebuild.
    EXPECT_FALSE(doc.m_bBarCodeFromDB);
    EXPECT_EQ(doc.m_LabelSettings.strMsgValue, kFromDataBase);
    EXPECT_EQ(Values(), (Strings{"4006381333931"}));
}

TEST_F(DocumentTest, ImportedListsOfFiveAndThree)
{
    doc.m_bBarCodeFromDB = TRUE;
    doc.m_bUserField2FromDB = TRUE;
    doc.m_lstBarCodeValues = {"a", "b", "c", "d", "e"};
    doc.m_lstUserField2Values = {"x", "y", "z"};
    doc.m_LabelSettings.nBarCodeInc = 5; // no numbering while the values are imported
    doc.CreateBarCodes(TRUE);
    // The lengths 5 and 3 differ, so the document asks before it cuts both down to the shorter
    // one. The handler's IDOK lets it go on; 'd' and 'e' get no label.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].pOwner, nullptr);
    EXPECT_EQ(boxes[0].strCaption, "Tavolin");
    EXPECT_EQ(boxes[0].strText,
              "The BarCode values number does not eques to the User Field2s number, it will get the min number.");
    EXPECT_EQ(boxes[0].nType, MB_OKCANCEL);
    EXPECT_EQ(Values(), (Strings{"a", "b", "c"}));
    EXPECT_EQ(UserTexts2(), (Strings{"x", "y", "z"}));
    // The number of imported rows replaces the quantity in the design, so the setting matches the
    // sheet afterwards.
    EXPECT_EQ(doc.m_LabelSettings.nQuanlity, 3);
    EXPECT_EQ(doc.m_LabelSettings.strMsgValue, kFromDataBase);
    EXPECT_EQ(doc.m_LabelSettings.strUserField2, kFromDataBase);

    // Lists of equal length need no word.
    doc.m_lstBarCodeValues.resize(3);
    // The boxes are not cleared before this rebuild, so a count that stays at 1 means no second
    // question was asked.
    doc.CreateBarCodes(FALSE);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(DocumentTest, AnAbsurdQuantityIsRefused)
{
    doc.m_LabelSettings.nQuanlity = 2;
    doc.CreateBarCodes(FALSE);
    // The sheet of two from the first rebuild must survive this one.
    doc.m_LabelSettings.nQuanlity = 100001;
    doc.CreateBarCodes(TRUE);
    ASSERT_EQ(boxes.size(), 1u);
    // The text searched for is the limit, not the quantity: '100001' does not contain '100000', so
    // a message that merely repeated the request would fail.
    EXPECT_NE(boxes[0].strText.find("100000"), std::string::npos);
    EXPECT_EQ(doc.m_BarCodeList.size(), 2u);
}

TEST_F(DocumentTest, StatusPanes)
{
    // Set once before the loop and still shown after four rebuilds, which works because the stock
    // id is missing from the database and the record is left alone.
    doc.m_LabelStock.strBrand = "Aone";
    doc.m_LabelStock.strLabelName = "28171";
    struct Case { float angle, zoom; const char* anglePane; const char* zoomPane; };
    // Whole turns are taken off and the sign stays: 450 becomes 90 and 360 becomes 0, while -270
    // is not turned into 90. A zoom of 0.125 is 12.5 percent and is shown as 12.
    const Case cases[] = {
        {-90.0f, 0.125f, "-90 Degree", "12%"}, {450.0f, 4.0f, "90 Degree", "400%"},
        {360.0f, 1.0f, "0 Degree", "100%"},    {-270.0f, 0.25f, "-270 Degree", "25%"},
    };
    for (const auto& c : cases) {
        doc.m_fAngle = c.angle;
        doc.m_fZoomFactor = c.zoom;
        doc.CreateBarCodes(FALSE);
        EXPECT_EQ(frame.GetPaneText(ID_INDICATOR_ANGLE), c.anglePane);
        EXPECT_EQ(frame.GetPaneText(ID_INDICATOR_ZOOM), c.zoomPane);
    }
    EXPECT_EQ(frame.GetPaneText(ID_INDICATOR_LABEL), "Aone-28171");
    EXPECT_EQ(frame.GetPaneText(ID_INDICATOR_UNIT), "Unit: cm"); // no options installed
}

// The character sets of the symbologies: one value each side of every rule, with the mended rules (no '*'
// inside Code 39, A-D only as Codabar's start and stop, UPC-E number systems 0 and 1, full ASCII below 128,
// Code 16K within 77 printable characters).
TEST_F(DocumentTest, ValidationTable)
{
    // The value is a std::string and not a C string, because one case contains a zero character in
    // its text. The caption is compared for refused values alone, so it is left empty where a
    // value is valid.
    struct Case { int type; std::string value; bool valid; const char* caption; };
    // The pairs isolate one rule at a time. For type 6, 'A123B' has a letter at both ends and
    // passes, 'A123' has just the first one and '12A3' has one in the middle. For type 24, 77
    // characters pass and 78 do not. Unlisted numbers such as 99 and 0 accept any text, and an
    // empty value passes in both types where it is tried.
    const Case cases[] = {
        {1, "CODE-39 $/+%.", true, "Pelmora"},   {1, "A*B", false, "Pelmora"},   {1, "abc", false, "Pelmora"},
        {2, "ABC 123", true, "Printer"},          {2, "A,B", false, "Printer"},   {2, "abc", false, "Printer"},
        {3, "03600029145", true, "Pelmora"},      {3, "0360002914a", false, "Pelmora"},
        {4, "any thing, at all", true, ""},
        {5, "123", true, ""},                     {5, "12.3", false, "Pelmora"},
        {6, "A123B", true, ""},                   {6, "123-$:/.+", true, ""},     {6, "12A3", false, "Pelmora"},
        {6, "A123", false, "Pelmora"},            {6, "12E", false, "Pelmora"},
        {7, "~~~", true, ""},
        {8, "0425261", true, ""},                 {8, "1425261", true, ""},       {8, "2425261", false, "Pelmora"},
        {9, "400638133393", true, ""},            {10, "9638507", true, ""},      {10, "963850 7", false, "Pelmora"},
        {11, "Full ascii ~!", true, ""},          {11, "caf\xE9", false, "Pelmora"},
        {11, std::string("NUL\0", 4), true, ""},  {11, std::string(1, '\0'), true, ""}, // %U in the table
        {12, "1234567", true, ""},                {13, "12", true, ""},           {14, "x", false, "Pelmora"},
        {15, "1234", true, ""},                   {16, "12345", true, ""},        {16, "1234-", false, "Pelmora"},
        {17, "123-45", true, ""},                 {17, "12.3", false, "Pelmora"},
        {18, "Code 128 b~", true, ""},            {18, "a`b", false, "Pelmora"},  {18, "a,b", false, "Pelmora"},
        {19, "1234", true, ""},                   {19, "12a", false, "Pelmora"},
        {20, "UCC A", true, ""},                  {20, "ucc", false, "Printer"},
        {21, "ucc b", true, ""},                  {22, "0012", true, ""},         {22, "00 12", false, "Pelmora"},
        {23, "\x01\xFF", true, ""},               {99, "anything", true, ""},     {0, "anything", true, ""},
        {24, std::string(77, 'x'), true, ""},     {24, std::string(78, 'x'), false, "Pelmora"},
        {24, "tab\t", false, "Pelmora"},          {24, "", true, ""},             {1, "", true, ""},
    };
    for (const auto& c : cases) {
        boxes.clear();
        // Calls the check directly, without building a sheet, so the boxes counted below come from
        // the check and not from a rebuild.
        EXPECT_EQ(doc.IsValidValue(c.value, c.type), c.valid ? TRUE : FALSE) << c.type << " '" << c.value << "'";
        ASSERT_EQ(boxes.size(), c.valid ? 0u : 1u) << c.type << " '" << c.value << "'";
        if (!c.valid) {
            EXPECT_EQ(boxes[0].strCaption, c.caption) << c.type;
            // rfind with start position 0 can match at the very beginning or not at all, so this
            // tests for a prefix.
            EXPECT_EQ(boxes[0].strText.rfind("BarCode value contains invalid character(s), which can't be encoded by '",
                                             0),
                      0u);
        }
    }
}

TEST_F(DocumentTest, MessagesOfTheMendedRules)
{
    const std::pair<int, std::string> cases[] = {
        {1, "BarCode value contains invalid character(s), which can't be encoded by 'Code 39'. 'Code 39' can only "
            "encode character(s) in [1-9], [A-Z] or '-. $/+%'."},
        {17, "BarCode value contains invalid character(s), which can't be encoded by 'Code 11'. 'Code 11' can only "
             "encode number character(s) or '-'."},
    };
    for (const auto& [type, message] : cases) {
        boxes.clear();
        EXPECT_FALSE(doc.IsValidValue("*", type));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].strText, message);
    }
    // Each tuple has a type, a value and the end of the message after the common start. Type 6
    // shows which rule speaks first: '1A23' uses allowed characters in a wrong place and gets the
    // longer text about first and last, while 'A1eA' is framed correctly but contains 'e', so the
    // character set is reported instead.
    const std::tuple<int, std::string, std::string> refusals[] = {
        {24, std::string(78, '1'), "'Code16K'. 'Code16K' can only encode 77 character(s)."},
        {24, "tab\t", "'Code16K'. 'Code16K' can only encode character(s) with codes 32 to 126."},
        {11, "caf\xE9", "'Code 39 Full ASCII'. 'Code 39 Full ASCII' can only encode ASCII character(s)."},
        {8, "2425261", "'Upc E'. 'Upc E' can only encode number system 0 or 1."},
        {6, "1A23", "'Codabar/NW-7/USD-4'. 'Codabar/NW-7/USD-4' can only encode character(s) in [0-9], [A-D] or "
                    "'-$:/.+', and [A-D] only as the first and the last character together."},
        // A character outside the set gets the table's message word for word, framed or not.
        {6, "12E", "'Codabar/NW-7/USD-4'. 'Codabar/NW-7/USD-4' can only encode character(s) in [0-9], [A-D] or "
                   "'-$:/.+'."},
        {6, "A1eA", "'Codabar/NW-7/USD-4'. 'Codabar/NW-7/USD-4' can only encode character(s) in [0-9], [A-D] or "
                    "'-$:/.+'."},
    };
    for (const auto& [type, value, tail] : refusals) {
        boxes.clear();
        EXPECT_FALSE(doc.IsValidValue(value, type));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].strText, "BarCode value contains invalid character(s), which can't be encoded by " + tail);
    }
}

// Numbering can carry a value out of the rules that the design value meets: out of the character set,
// the start/stop and length rules, or to another count of digits, which a symbology of a fixed number of
// digits cannot hold. The design is refused with the rule's message and the first label that breaks it,
// and the old sheet stays.
TEST_F(DocumentTest, NumberedValuesMeetTheRulesOfTheDesignValue)
{
    const std::string kPrefix = "BarCode value contains invalid character(s), which can't be encoded by ";
    // An empty message means the design is accepted and expected lists its labels. With a message,
    // expected is unused, as the sheet must still be 'old'.
    struct Case { int type; std::string value; int inc, quantity; std::string message; Strings expected; };
    // Each refused value passes on label 1 and fails through counting. 999999999999 splits into
    // 99999999 and 9999, and the next number, 10000, makes thirteen digits out of twelve.
    // 590123410000 with step -1 turns 0000 into -1, and the minus sign is outside the digits.
    // 'A123A' has no number at its end, so it gets a counter, and 'A123A1' no longer ends in a
    // letter.
    const Case cases[] = {
        {8, "1999999", 1, 3, "'Upc E'. 'Upc E' can only encode 7 number character(s) and its check digit. Label 2 "
                             "would carry '19910000'.", {}},
        {9, "999999999999", 1, 2, "'EAN 13/JAN'. 'EAN 13/JAN' can only encode 12 number character(s) and its "
                                  "check digit. Label 2 would carry '9999999910000'.", {}},
        {9, "999999999998", 1, 3, "'EAN 13/JAN'. 'EAN 13/JAN' can only encode 12 number character(s) and its "
                                  "check digit. Label 3 would carry '9999999910000'.", {}},
        {10, "9639999", 1, 2, "'EAN 8'. 'EAN 8' can only encode 7 number character(s) and its check digit. Label 2 "
                              "would carry '96310000'.", {}},
        {3, "03600029999", 1, 2, "'Upc A'. 'Upc A' can only encode 11 number character(s) and its check digit. "
                                 "Label 2 would carry '036000210000'.", {}},
        {9, "590123410000", -1, 2, "'EAN 13/JAN'. 'EAN 13/JAN' can only encode number character(s). Label 2 would "
                                   "carry '59012341-1'.", {}},
        {6, "A123A", 1, 2, "'Codabar/NW-7/USD-4'. 'Codabar/NW-7/USD-4' can only encode character(s) in [0-9], [A-D] "
                           "or '-$:/.+', and [A-D] only as the first and the last character together. Label 2 would "
                           "carry 'A123A1'.", {}},
        {24, std::string(77, 'x'), 1, 2, "'Code16K'. 'Code16K' can only encode 77 character(s). Label 2 would carry '" +
                                              std::string(77, 'x') + "1'.", {}},
        // Values that stay within the rules.
        {9, "590123412345", 1, 3, "", {"590123412345", "590123412346", "590123412347"}},
        {9, "590123410001", 1, 2, "", {"590123410001", "590123410002"}}, // the zeros stay
        {8, "0123456", 2, 2, "", {"0123456", "0123458"}},
        {3, "03600029145", 5, 2, "", {"03600029145", "03600029150"}},
        {1, "ABC", 1, 2, "", {"ABC", "ABC1"}},
    };
    for (const auto& c : cases) {
        doc.m_LabelSettings.eSymbo = 23;
        doc.m_LabelSettings.strMsgValue = "old";
        doc.m_LabelSettings.nBarCodeInc = 0;
        doc.m_LabelSettings.nQuanlity = 1;
        doc.CreateBarCodes(FALSE);
        // Makes sure of the baseline first; without it, finding 'old' after a refusal would prove
        // nothing.
        ASSERT_EQ(Values(), Strings{"old"});

        boxes.clear();
        doc.m_LabelSettings.eSymbo = c.type;
        doc.m_LabelSettings.strMsgValue = c.value;
        doc.m_LabelSettings.nBarCodeInc = c.inc;
        doc.m_LabelSettings.nQuanlity = c.quantity;
        // Asked for with TRUE, so that an unmodified document after a refusal means something.
        doc.CreateBarCodes(TRUE);
        if (c.message.empty()) {
            EXPECT_TRUE(boxes.empty()) << c.value;
            EXPECT_EQ(Values(), c.expected) << c.value;
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u) << c.value;
        EXPECT_EQ(boxes[0].strText, kPrefix + c.message);
        EXPECT_EQ(boxes[0].strCaption, "Pelmora");
        EXPECT_EQ(Values(), Strings{"old"}) << c.value;
        EXPECT_EQ(doc.m_LabelSettings.strMsgValue, c.value);
        // Depends on the order of the table: an accepted rebuild with TRUE marks the document
        // modified, and the loop has no step of its own that clears the mark. New refused cases
        // belong before the accepted ones.
        EXPECT_FALSE(doc.IsModified());
    }
}

TEST_F(DocumentTest, AreValidValuesStopsAtTheCountAndAtTheFirstFailure)
{
    // The second argument is how many values to look at: with 2, the bad 'x' in third place is not
    // reached. In the next call two values are bad but one box appears, since the check ends at
    // the first.
    EXPECT_TRUE(doc.AreValidValues({"1", "2", "x"}, 2, 9));
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(doc.AreValidValues({"1", "x", "y"}, 3, 9));
    EXPECT_EQ(boxes.size(), 1u);
    // No character of an empty text can be outside the set, so it passes whatever the set is.
    EXPECT_TRUE(doc.IsInCharset("", "0"));
}

TEST_F(DocumentTest, TheTypeNumberPicksTheClass)
{
    // 7 and 23 as well as the unknown 99 and 0 end up as the same class, so a design with an
    // unexpected type number still yields a label object and not a null pointer.
    for (int type : {7, 99, 0, 23}) {
        doc.m_LabelSettings.eSymbo = type;
        doc.m_LabelSettings.nQuanlity = 1;
        doc.CreateBarCodes(FALSE);
        ASSERT_EQ(doc.m_BarCodeList.size(), 1u);
        EXPECT_NE(dynamic_cast<CBarCodePdf417*>(doc.m_BarCodeList[0].get()), nullptr) << type;
    }
    // Capital letters, because the plain Code 39 rule refuses small ones, and a refusal would
    // leave the earlier PDF417 label in the list.
    doc.m_LabelSettings.strMsgValue = "ABC";
    doc.m_LabelSettings.eSymbo = 1;
    doc.CreateBarCodes(FALSE);
    EXPECT_NE(dynamic_cast<CBarCodeCode39*>(doc.m_BarCodeList[0].get()), nullptr);
    // dynamic_cast also succeeds for objects of derived classes, so the null result here is what
    // shows that type 1 makes the plain class and not the extended one.
    EXPECT_EQ(dynamic_cast<CBarCodeCode39Ext*>(doc.m_BarCodeList[0].get()), nullptr);
    doc.m_LabelSettings.eSymbo = 11;
    doc.CreateBarCodes(FALSE);
    EXPECT_NE(dynamic_cast<CBarCodeCode39Ext*>(doc.m_BarCodeList[0].get()), nullptr);
}

// The label stock is read again at every rebuild: the shipped catalogue's row 381 is the built-in
// default stock, and a row the database lacks leaves the record as it was.
TEST_F(DocumentTest, TheLabelStockIsReadAgainByItsId)
{
    doc.m_LabelStock.strBrand = "From a file";
    doc.m_LabelSettings.nPaperID = kMissingStock;
    doc.CreateBarCodes(FALSE);
    EXPECT_EQ(doc.m_LabelStock.strBrand, "From a file");

    // The brand is still 'From a file' at this point, so finding the default brand after the
    // rebuild shows that the record was really replaced.
    doc.m_LabelSettings.nPaperID = 381;
    doc.CreateBarCodes(FALSE);
    CLabelStock defaults;
    EXPECT_EQ(doc.m_LabelStock.strBrand, defaults.strBrand);
    EXPECT_EQ(doc.m_LabelStock.strLabelName, defaults.strLabelName);
    EXPECT_EQ(doc.m_LabelStock.nAcrossNum, defaults.nAcrossNum);
    EXPECT_EQ(frame.GetPaneText(ID_INDICATOR_LABEL), defaults.strBrand + "-" + defaults.strLabelName);
    // The page total is worked out from the stock that was just read and the number of labels, so
    // this pane would be wrong if it were written before the stock is loaded.
    EXPECT_EQ(frame.GetPaneText(ID_INDICATOR_PAGE),
              "Page: 1/" + std::to_string(defaults.GetPageCount(int(doc.m_BarCodeList.size()))));
}

// A rebuild over labels that were drawn (and so hold what their drawing computed) makes the labels that a
// new document makes of the same design: the same classes, texts, indexes and pixels, as the sheet grows,
// shrinks or changes its symbology.
TEST_F(DocumentTest, ARebuildOverDrawnLabelsMakesWhatANewDocumentMakes)
{
    struct Case { int typeBefore, quantityBefore, typeAfter, quantityAfter; };
    // In order: a sheet that shrinks, one that grows, one that changes its class at the same
    // length, one that changes neither, and one that shrinks and changes its class together.
    const Case cases[] = {{23, 5, 23, 3}, {23, 2, 23, 4}, {23, 3, 1, 3}, {24, 3, 24, 3}, {1, 4, 24, 2}};
    for (const auto& c : cases) {
        doc.m_LabelSettings.eSymbo = c.typeBefore;
        doc.m_LabelSettings.strMsgValue = "OLD0001";
        doc.m_LabelSettings.nBarCodeInc = 1;
        doc.m_LabelSettings.nQuanlity = c.quantityBefore;
        doc.CreateBarCodes(FALSE);
        // Drawing leaves computed values in the label objects. Without this step, the rebuild
        // would start from untouched labels and leftovers could not show.
        for (auto& code : doc.m_BarCodeList)
            DrawnLabel(*code);

        // A new document in each pass, as the reference. SetUp prepared just doc, so the loop
        // below has to give this one the missing stock id too; otherwise the two could work with
        // different stocks.
        CTavolinDoc fresh;
        for (CTavolinDoc* d : {&doc, &fresh}) {
            d->m_LabelSettings.nPaperID = kMissingStock;
            d->m_LabelSettings.eSymbo = c.typeAfter;
            // Starts two short of 10000, so sheets of three or four labels also cross from four
            // digits to five. The user text has no number at its end and gets '-1', '-2' and so on
            // appended.
            d->m_LabelSettings.strMsgValue = "NEW9998";
            d->m_LabelSettings.nBarCodeInc = 1;
            d->m_LabelSettings.nQuanlity = c.quantityAfter;
            d->m_LabelSettings.strUserField2 = "user text 2 longer than its default";
            d->m_LabelSettings.nUserField2Inc = -1;
            d->CreateBarCodes(FALSE);
        }
        ASSERT_EQ(doc.m_BarCodeList.size(), size_t(c.quantityAfter));
        ASSERT_EQ(fresh.m_BarCodeList.size(), size_t(c.quantityAfter));
        for (size_t i = 0; i < fresh.m_BarCodeList.size(); ++i) {
            CBarCode& reused = *doc.m_BarCodeList[i];
            CBarCode& made = *fresh.m_BarCodeList[i];
            const std::string context = std::to_string(c.typeBefore) + " -> " + std::to_string(c.typeAfter) +
                                        " label " + std::to_string(i);
            // Compared before either label is drawn, because drawing changes what the labels hold;
            // the next line then draws both and compares the pictures.
            ExpectSameLabelState(reused, made, context);
            EXPECT_EQ(DrawnLabel(reused), DrawnLabel(made)) << context;
        }
        // The fixed text 'NEW' is followed by the plain number: with four labels, 9998 + 3 gives
        // 'NEW10001'. It guards against both documents being wrong in the same way.
        EXPECT_EQ(Values().back(), "NEW" + std::to_string(9998 + c.quantityAfter - 1));
    }
}

// The numbering of texts that are long, empty or all digits, label after label.
TEST_F(DocumentTest, NumberingOfLongEmptyAndDigitValues)
{
    struct Case { const char* value; int inc, quantity; Strings expected; };
    // '0' is all digits, so the whole value is counted even though it is shorter than four: 0, -1,
    // -2. '12ab' has its digits in front and not at the end, so it gets a counter. The empty value
    // stays empty despite the step of 3, where 'ABC' would have become 'ABC3'.
    const Case cases[] = {
        {"", 3, 3, {"", "", ""}}, // an empty value has no number to count
        {"A long value of labels 0099", 1, 3,
         {"A long value of labels 0099", "A long value of labels 0100", "A long value of labels 0101"}},
        {"9999", 1, 2, {"9999", "10000"}},
        {"0", -1, 3, {"0", "-1", "-2"}},
        {"12ab", 1, 2, {"12ab", "12ab1"}},
    };
    for (const auto& c : cases) {
        // The symbology stays at the design's default, which has to accept small letters and
        // spaces for these cases to produce new sheets.
        doc.m_LabelSettings.strMsgValue = c.value;
        doc.m_LabelSettings.nBarCodeInc = c.inc;
        doc.m_LabelSettings.nQuanlity = c.quantity;
        doc.CreateBarCodes(FALSE);
        EXPECT_EQ(Values(), c.expected) << "'" << c.value << "'";
    }
}
