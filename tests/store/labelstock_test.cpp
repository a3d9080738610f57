/*
 * Checks one label stock record: its built-in values, the conversion of its inch lengths to
 * logical units, its page count, its archive form and the test of whether it can be laid out.
 * Records are compared through Fields, which turns one into a tuple, so a single comparison covers
 * texts, lengths, counts and position together. Store and Load send a record through its own
 * Serialize to bytes and back, and the archive tests cut or alter those bytes in between. The last
 * part runs IsAcceptable over a table of changes to the built-in record, then AcceptLabelStock,
 * whose messages a MessageRecorder collects.
 */
#include "store/labelstock.h"

#include "framework/archive.h"

#include "support/archivebytes.h"
#include "support/labelstockfields.h"
#include "support/messagerecorder.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <tuple>

namespace {

// The record is not const because the one Serialize both writes and reads it, depending on the
// archive it is given.
QByteArray Store(CLabelStock& stock)
{
    return StoreToBytes([&](CArchive& ar) { stock.Serialize(ar); });
}

// An exception thrown by Serialize passes out through this function; the tests with cut or altered
// bytes catch it and look at its cause.
void Load(const QByteArray& bytes, CLabelStock& stock)
{
    EXPECT_TRUE(LoadFromBytes(bytes, [&](CArchive& ar) { stock.Serialize(ar); }));
}

// A record that differs from the built-in one in every field, so that a field left out of a copy
// shows up in a comparison. The negative side margin makes it unacceptable to IsAcceptable, yet it
// must still survive the archive: Serialize does not judge what it carries.
CLabelStock OtherStock()
{
    CLabelStock stock;
    stock.strLabelName = "L7160";
    stock.strBrand = "Avery \xAE";
    stock.strType = "";
    // 300 characters cannot be counted in one byte, so the round trip also covers a longer form of
    // the length prefix.
    stock.strPageSize = std::string(300, 'p');
    stock.nPageSize = 1;
    stock.nTopMargin = 0.5;
    stock.nSideMargin = -0.25;
    stock.nVerPitch = 1.5;
    stock.nHorPitch = 2.75;
    stock.nLabelHeight = 1.49;
    stock.nLabelWidth = 2.625;
    stock.nAcrossNum = 3;
    stock.nDownNum = 7;
    stock.nCol = 2;
    stock.nRow = 5;
    return stock;
}

} // namespace

TEST(LabelStock, FreshRecordIsTheBuiltInStock)
{
    CLabelStock stock;
    // The tuple ends with the column and then the row, both 0 in a fresh record. The doubles can
    // be compared exactly because nothing has been computed from them.
    EXPECT_EQ(Fields(stock), std::tuple(std::string("Aone 28171"), std::string("Aone"), std::string("Address"),
                                        std::string("A4(21*29.7cm)"), 9, 0.65, 0.79, 1.67, 3.55, 1.67, 3.55, 2, 6,
                                        0, 0));
}

TEST(LabelStock, LengthsInLogicalUnits)
{
    CLabelStock stock;
    // TRUE asks for thousandths of an inch and FALSE for thousandths of a centimetre, 2540 to the
    // inch: 0.65 in gives 650 and 1651.
    EXPECT_EQ(stock.GetTopMargin(TRUE), 650);
    EXPECT_EQ(stock.GetTopMargin(FALSE), 1651);
    EXPECT_EQ(stock.GetHorPitch(FALSE), 9017);
    // Page sizes come from a table of floats and are cut, not rounded. 11.69 as a float lies just
    // below its decimal value, so 11689.99 becomes 11689; 8.27 x 2540 = 21005.8 becomes 21005.
    EXPECT_EQ(stock.GetPageSize(TRUE), CSize(8270, 11689));
    EXPECT_EQ(stock.GetPageSize(FALSE), CSize(21005, 29692));

    // Simple values whose products are exact.
    stock.nSideMargin = 0.5;
    stock.nVerPitch = 2;
    stock.nLabelHeight = -0.25;
    stock.nLabelWidth = 10;
    struct Case {
        int nInch;
        int nCm;
        int nGot[2];
    };
    // The getters run while this array is being filled, so nGot holds the results for the four
    // values set just above; later changes to the stock do not reach it.
    const Case cases[] = {
        {500, 1270, {stock.GetSideMargin(TRUE), stock.GetSideMargin(FALSE)}},
        {2000, 5080, {stock.GetVerPitch(TRUE), stock.GetVerPitch(FALSE)}},
        {-250, -635, {stock.GetLabelHeight(TRUE), stock.GetLabelHeight(FALSE)}},
        {10000, 25400, {stock.GetLabelWidth(TRUE), stock.GetLabelWidth(FALSE)}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.nGot[0], c.nInch);
        EXPECT_EQ(c.nGot[1], c.nCm);
    }

    // Letter is exact in inches: 8.5 x 11 in, 21.59 x 27.94 cm.
    stock.nPageSize = 1;
    EXPECT_EQ(stock.GetPageSize(TRUE), CSize(8500, 11000));
    EXPECT_EQ(stock.GetPageSize(FALSE), CSize(21590, 27940));
}

TEST(LabelStock, PaperWithoutASizeGivesAnEmptyPage)
{
    CLabelStock stock;
    // 48 and 49 are reserved paper ids, 71 is a gap in the table, and 0 and -9 lie below its first
    // id.
    for (int nPaper : {0, 48, 49, 71, -9}) {
        stock.nPageSize = nPaper;
        EXPECT_EQ(stock.GetPageSize(TRUE), CSize(0, 0)) << nPaper;
        EXPECT_EQ(stock.GetPageSize(FALSE), CSize(0, 0)) << nPaper;
    }
}

// A length from a hand-edited table may be anything; its conversion must stay defined.
TEST(LabelStock, LengthsOutsideIntAreHeldAtTheEnds)
{
    CLabelStock stock;
    // 1e300 x 1000 is far beyond int, and C++ leaves such a conversion undefined, so the range has
    // to be checked before the cast. NaN fails every ordered comparison and needs its own answer,
    // 0.
    stock.nTopMargin = 1e300;
    EXPECT_EQ(stock.GetTopMargin(TRUE), INT_MAX);
    stock.nTopMargin = -1e300;
    EXPECT_EQ(stock.GetTopMargin(FALSE), INT_MIN);
    stock.nTopMargin = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(stock.GetTopMargin(TRUE), 0);
}

TEST(LabelStock, PageCount)
{
    // The page count is the labels divided by the labels on a page, rounded up: with 2 x 6 = 12 a
    // page, 12 labels fill one page and 13 need a second. No labels need no page.
    struct Case {
        int nAcross;
        int nDown;
        int nLabels;
        int nPages;
    };
    const Case cases[] = {
        {2, 6, 0, 0}, {2, 6, 1, 1}, {2, 6, 12, 1}, {2, 6, 13, 2}, {2, 6, 24, 2}, {2, 6, 25, 3},
        {1, 1, 7, 7},
        {0, 6, 5, 0}, {2, 0, 5, 0}, {0, 0, 0, 0}, // a damaged stock has no pages
        {-2, 6, 5, 0},
        {65536, 65536, 5, 1}, // 2^32 labels a page: a 32-bit product would wrap to 0
    };
    for (const auto& c : cases) {
        CLabelStock stock;
        stock.nAcrossNum = c.nAcross;
        stock.nDownNum = c.nDown;
        EXPECT_EQ(stock.GetPageCount(c.nLabels), c.nPages)
            << c.nAcross << " x " << c.nDown << ", " << c.nLabels << " labels";
    }
}

// Four texts, one int32, six float64 and two int32; nothing else. The doubles are the IEEE 754 encodings
// of 0.65, 0.79, 1.67 and 3.55.
TEST(LabelStock, ArchiveFormOfTheDefaultStock)
{
    CLabelStock stock;
    QByteArray expected;
    // Each text is a length byte followed by its characters, 0x0A for the ten of "Aone 28171". The
    // literals are split after each escape because a hex escape takes in every hex digit that
    // follows, and the A of "Aone" is one.
    expected += QByteArray("\x0A" "Aone 28171" "\x04" "Aone" "\x07" "Address" "\x0D" "A4(21*29.7cm)");
    expected += QByteArray::fromHex("09000000");
    expected += QByteArray::fromHex("cdcccccccccce43f"); // 0.65
    expected += QByteArray::fromHex("48e17a14ae47e93f"); // 0.79
    expected += QByteArray::fromHex("b81e85eb51b8fa3f"); // 1.67
    expected += QByteArray::fromHex("6666666666660c40"); // 3.55
    expected += QByteArray::fromHex("b81e85eb51b8fa3f"); // 1.67
    expected += QByteArray::fromHex("6666666666660c40"); // 3.55
    // The counts across and down as little-endian int32, 2 and 6. The single-label column and row
    // are not stored.
    expected += QByteArray::fromHex("0200000006000000");
    EXPECT_EQ(Store(stock).toHex(' '), expected.toHex(' '));
    // The four texts take 11 + 5 + 8 + 14 = 38 bytes with their length bytes; the whole record
    // takes 98.
    EXPECT_EQ(Store(stock).size(), 38 + 4 + 6 * 8 + 2 * 4);
}

TEST(LabelStock, ArchiveRoundTripKeepsTheSingleLabelPosition)
{
    CLabelStock written = OtherStock();
    CLabelStock read;
    // Values unlike those in the written record, so the test can tell a position left alone from
    // one that was read or reset.
    read.nCol = 4;
    read.nRow = 9;
    Load(Store(written), read);
    CLabelStock expected = written;
    expected.nCol = 4;
    expected.nRow = 9;
    EXPECT_EQ(Fields(read), Fields(expected));
}

TEST(LabelStock, TruncatedArchiveLeavesTheRecordAsItWas)
{
    CLabelStock written;
    QByteArray bytes = Store(written);
    // Every proper prefix is tried, from no bytes up to one byte short, so the cut falls inside
    // each field and between fields.
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        CLabelStock read = OtherStock();
        try {
            Load(bytes.left(n), read);
            // Reached only when Load returned normally, which for a cut record is the failure.
            ADD_FAILURE() << "a record cut at " << n << " was read";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile) << n;
        }
        // This holds only if Serialize assigns nothing to the record until its last field has been
        // read.
        EXPECT_EQ(Fields(read), Fields(OtherStock())) << "cut at " << n;
    }
}

TEST(LabelStock, WideTextInTheArchiveLeavesTheRecordAsItWas)
{
    CLabelStock written;
    // The brand's length byte is at offset 11, after the name's length byte and ten characters.
    QByteArray bytes = Store(written);
    // The brand's prefix becomes the wide-text marker 0xFF 0xFFFE.
    bytes.replace(11, 1, QByteArray::fromHex("fffeff04"));
    CLabelStock read = OtherStock();
    try {
        Load(bytes, read);
        ADD_FAILURE() << "a wide text was read";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
    }
    EXPECT_EQ(Fields(read), Fields(OtherStock()));
}

namespace {

struct StockCase {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing; each one
    // alters a fresh built-in record.
    void (*change)(CLabelStock&);
    bool bAcceptable;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StockCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const StockCase& c, std::ostream* os) { *os << c.name; }

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class LabelStockAcceptance : public ::testing::TestWithParam<StockCase> {};

} // namespace

// A sheet can be laid out when every length is finite and from 0 to 100 inches, every pitch and label at
// least 0.01 inch, and 1 to 1 000 labels go across and down.
TEST_P(LabelStockAcceptance, LengthsAndCounts)
{
    CLabelStock stock;
    GetParam().change(stock);
    // The BOOL is turned into a bool first, so any nonzero answer counts as acceptable.
    EXPECT_EQ(stock.IsAcceptable() != FALSE, GetParam().bAcceptable);
}

// The final lambda makes the test names from StockCase::name, so each name must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Stocks, LabelStockAcceptance,
    ::testing::Values(
        StockCase{"BuiltIn", [](CLabelStock&) {}, true},
        StockCase{"ThousandByThousand", [](CLabelStock& s) { s.nAcrossNum = s.nDownNum = 1000; }, true},
        StockCase{"OneByOne", [](CLabelStock& s) { s.nAcrossNum = s.nDownNum = 1; }, true},
        StockCase{"Smallest", [](CLabelStock& s) {
                      s.nTopMargin = s.nSideMargin = 0;
                      // 0.01 is itself allowed; PitchUnderAHundredth takes the other side of this
                      // limit with 0.0099. Margins alone may be 0.
                      s.nVerPitch = s.nHorPitch = s.nLabelHeight = s.nLabelWidth = 0.01;
                  }, true},
        StockCase{"Largest", [](CLabelStock& s) {
                      s.nTopMargin = s.nSideMargin = s.nVerPitch = s.nHorPitch = s.nLabelHeight = s.nLabelWidth = 100;
                  }, true},
        // A label larger than its pitch, or a layout past its page, is a stock that draws.
        StockCase{"LabelWiderThanItsPitch", [](CLabelStock& s) { s.nLabelWidth = 5; }, true},
        StockCase{"HugeMargin", [](CLabelStock& s) { s.nTopMargin = 1e300; }, false},
        StockCase{"InfinitePitch", [](CLabelStock& s) { s.nHorPitch = kInf; }, false},
        StockCase{"MinusInfiniteMargin", [](CLabelStock& s) { s.nSideMargin = -kInf; }, false},
        StockCase{"NaNLabel", [](CLabelStock& s) { s.nLabelWidth = kNaN; }, false},
        StockCase{"NaNMargin", [](CLabelStock& s) { s.nTopMargin = kNaN; }, false},
        StockCase{"PitchOf2200000Inches", [](CLabelStock& s) { s.nVerPitch = 2200000; }, false},
        StockCase{"JustOver100Inches", [](CLabelStock& s) { s.nLabelHeight = 100.001; }, false},
        StockCase{"NegativeMargin", [](CLabelStock& s) { s.nSideMargin = -0.25; }, false},
        StockCase{"PitchUnderAHundredth", [](CLabelStock& s) { s.nVerPitch = 0.0099; }, false},
        StockCase{"LabelOfNoWidth", [](CLabelStock& s) { s.nLabelWidth = 0; }, false},
        StockCase{"NoneAcross", [](CLabelStock& s) { s.nAcrossNum = 0; }, false},
        StockCase{"NegativeDown", [](CLabelStock& s) { s.nDownNum = -6; }, false},
        StockCase{"ThousandAndOneDown", [](CLabelStock& s) { s.nDownNum = 1001; }, false},
        StockCase{"HundredThousandSquared", [](CLabelStock& s) { s.nAcrossNum = s.nDownNum = 100000; }, false}),
    [](const ::testing::TestParamInfo<StockCase>& info) { return std::string(info.param.name); });

// A refused stock becomes the built-in one, keeping its single-label position; the user hears of each
// stock once a session, however often it is read again.
TEST(LabelStockAcceptance, ARefusedStockIsTheBuiltInOneWithOneMessageASession)
{
    MessageRecorder messages;
    CLabelStock stock = OtherStock();
    // The -0.25 of OtherStock would be refused, so it is replaced to get an acceptable stock that
    // still differs from the built-in one.
    stock.nSideMargin = 0.25;
    ASSERT_TRUE(stock.IsAcceptable());
    EXPECT_TRUE(AcceptLabelStock(stock, "of the document \"kept.qlb\""));
    EXPECT_EQ(Fields(stock), Fields([] {
                  CLabelStock s = OtherStock();
                  s.nSideMargin = 0.25;
                  return s;
              }()));
    EXPECT_TRUE(messages.Boxes().empty());

    for (int i = 0; i < 3; ++i) {
        CLabelStock hostile = OtherStock();
        // Stocks already told of are remembered for the session, so this name has to be one that
        // no other test has refused with the same brand and place before.
        hostile.strLabelName = "Refused once";
        hostile.nHorPitch = kNaN;
        EXPECT_FALSE(AcceptLabelStock(hostile, "of the document \"hostile.qlb\""));
        CLabelStock expected;
        expected.nCol = 2;
        expected.nRow = 5;
        EXPECT_EQ(Fields(hostile), Fields(expected));
    }
    // Three refusals, one message. The check must stop the test when it fails, because the next
    // line takes the first box.
    ASSERT_EQ(messages.Boxes().size(), 1u);
    const std::string& strText = messages.Boxes()[0].strText;
    EXPECT_NE(strText.find("\"Avery \xAE-Refused once\" of the document \"hostile.qlb\""), std::string::npos) << strText;
    EXPECT_NE(strText.find("\"Aone-Aone 28171\" is used instead"), std::string::npos) << strText;

    // Another stock, or the same one from elsewhere, is told of again.
    CLabelStock other;
    // Brand and name match the stock refused above and only the place differs, so the place is
    // part of what decides whether a message is a repeat.
    other.strLabelName = "Refused once";
    other.strBrand = "Avery \xAE";
    other.nAcrossNum = 0;
    AcceptLabelStock(other, "in row 7 of the label-stock database Paper.dll");
    EXPECT_EQ(messages.Boxes().size(), 2u);
}
