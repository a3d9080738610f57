// EAN-13, EAN-8, UPC-A and UPC-E: check digits from GS1's published examples, module rows against zint,
// whole labels read back by zxing-cpp, and the guard-bar layout measured off the pixels.

#include "barcode/barcodefactory.h"
#include "barcode/ean.h"
#include "barcode/gtin.h"
#include "barcode/upca.h"
#include "barcode/upce.h"
#include "support/dcsurface.h"
#include "support/decode.h"
#include "support/imagedevice.h"

#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace {

enum class Kind { Ean13, Ean8, UpcA, UpcE };

struct Symbology {
    const char* name;
    int nModules;
    int nFirstRightBar; // a module that is a data bar whatever the digits
    int zint;           // zint's --barcode number
    ZXing::BarcodeFormat format;
};

Symbology Of(Kind kind)
{
    switch (kind) {
    case Kind::Ean13: return {"EAN-13", 95, 50, 13, ZXing::BarcodeFormat::EAN13};
    case Kind::Ean8: return {"EAN-8", 67, 36, 13, ZXing::BarcodeFormat::EAN8};
    case Kind::UpcA: return {"UPC-A", 95, 50, 34, ZXing::BarcodeFormat::UPCA};
    case Kind::UpcE: return {"UPC-E", 52, 9, 37, ZXing::BarcodeFormat::UPCE};
    }
    return {};
}

int TypeOf(Kind kind)
{
    switch (kind) {
    case Kind::Ean13: return SYM_EAN13;
    case Kind::Ean8: return SYM_EAN8;
    case Kind::UpcA: return SYM_UPCA;
    case Kind::UpcE: return SYM_UPCE;
    }
    return 0;
}

// Built as the document builds its labels, through the factory.
std::unique_ptr<CBarCode> Make(Kind kind, const std::string& value)
{
    auto code = CreateBarCode(TypeOf(kind));
    code->strMsg = value;
    return code;
}

int ModuleWidthOf(CBarCode& code)
{
    if (auto* p = dynamic_cast<CBarCodeEan*>(&code))
        return p->nModuleWidth;
    if (auto* p = dynamic_cast<CBarCodeUpcA*>(&code))
        return p->nModuleWidth;
    return dynamic_cast<CBarCodeUpcE&>(code).nModuleWidth;
}

bool IsWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The first row at or below y0 where column x turns white.
int EndOfBar(const QImage& image, int x, int y0)
{
    int y = y0;
    while (y < image.height() && Dark(image, x, y))
        ++y;
    return y;
}

} // namespace

TEST(GtinCheckDigit, PublishedExamples)
{
    struct Case {
        const char* digits;
        std::size_t nLength;
        int check;
    } cases[] = {
        {"400638133393", 12, 1},  // 4006381333931
        {"590123412345", 12, 7},  // 5901234123457
        {"629104150021", 12, 3},  // 6291041500213
        {"5901234123450", 12, 7}, // a 13th digit is no data
        {"9638507", 7, 4},        // 96385074
        {"5512345", 7, 7},        // 55123457
        {"03600029145", 11, 2},   // 036000291452
        {"04210000526", 11, 4},   // 042100005264, the UPC-A number of UPC-E 04252614
        {"72527273070", 11, 6},   // 725272730706
        {"", 12, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GtinCheckDigit(c.digits, c.nLength), c.check) << c.digits;
}

// A value shorter than its symbol weighs each digit by its place in the full-length number and never
// looks past its end.
TEST(GtinCheckDigit, ShortValuesKeepTheirWeights)
{
    EXPECT_EQ(GtinCheckDigit("59", 12), 8);  // 5 x 1 + 9 x 3 = 32
    EXPECT_EQ(GtinCheckDigit("59", 7), 6);   // 5 x 3 + 9 x 1 = 24
    EXPECT_EQ(GtinCheckDigit(std::string_view("96385074", 3), 7), 8); // 9 x 3 + 6 + 3 x 3 = 42
    const int stray = GtinCheckDigit("A0", 12); // 'A' - '0' = 17
    EXPECT_GE(stray, 0);
    EXPECT_LE(stray, 9);
    EXPECT_EQ(GtinCheckDigit("\xff", 12), (10 - (255 - '0') % 10) % 10);
}

TEST(CBarCodeEan, ConstructorAndClassFlag)
{
    CBarCodeEan ean;
    EXPECT_EQ(ean.bEan13, 1);
    EXPECT_EQ(ean.nModuleWidth, 100);
    EXPECT_TRUE(ean.GetClassFlag());
    EXPECT_EQ(ean.CheckSize(1, 1), 2);
    EXPECT_EQ(CBarCodeUpcA().nModuleWidth, 100);
    EXPECT_TRUE(CBarCodeUpcA().GetClassFlag());
    EXPECT_EQ(CBarCodeUpcE().nModuleWidth, 100);
    EXPECT_TRUE(CBarCodeUpcE().GetClassFlag());
}

TEST(GuardBarSymbols, FactoryBuildsTheClassAndVariantOfEachNumber)
{
    auto upca = CreateBarCode(SYM_UPCA);
    EXPECT_NE(dynamic_cast<CBarCodeUpcA*>(upca.get()), nullptr);
    auto upce = CreateBarCode(SYM_UPCE);
    EXPECT_NE(dynamic_cast<CBarCodeUpcE*>(upce.get()), nullptr);
    for (auto [type, bEan13] : {std::pair{SYM_EAN13, 1}, std::pair{SYM_EAN8, 0}}) {
        auto code = CreateBarCode(type);
        auto* ean = dynamic_cast<CBarCodeEan*>(code.get());
        ASSERT_NE(ean, nullptr) << type;
        EXPECT_EQ(ean->bEan13, bEan13) << type;
        EXPECT_EQ(ean->eSymbolType, 1) << type;
    }
}

// The worked examples: the check digit the symbol carries, and for UPC-E the number sets it takes.
TEST(GuardBarSymbols, CheckDigitsAndParities)
{
    struct Case {
        Kind kind;
        const char* value;
        int check;
        const char* parity; // UPC-E only
    } cases[] = {
        {Kind::Ean13, "590123412345", 7, nullptr},
        {Kind::Ean13, "5901234123450", 7, nullptr},
        {Kind::Ean13, "400638133393", 1, nullptr},
        {Kind::Ean8, "9638507", 4, nullptr},
        {Kind::Ean8, "96385070", 4, nullptr},
        {Kind::UpcA, "03600029145", 2, nullptr},
        {Kind::UpcA, "036000291459", 2, nullptr},
        {Kind::UpcE, "0425261", 4, "EOEEOO"},
        {Kind::UpcE, "04252619", 4, "EOEEOO"},
        {Kind::UpcE, "1425261", 1, "OOEOEE"},
        {Kind::UpcE, "0123456", 5, "EOOEEO"},
    };
    for (const auto& c : cases) {
        auto code = Make(c.kind, c.value);
        if (auto* ean = dynamic_cast<CBarCodeEan*>(code.get()))
            EXPECT_EQ(ean->CalcCheckDigit(), c.check) << c.value;
        else if (auto* upca = dynamic_cast<CBarCodeUpcA*>(code.get()))
            EXPECT_EQ(upca->CalcCheckDigit(), c.check) << c.value;
        else {
            auto& upce = dynamic_cast<CBarCodeUpcE&>(*code);
            EXPECT_EQ(upce.CalcCheckDigit(), c.check) << c.value;
            EXPECT_EQ(upce.GetParityPattern(c.value[0] - '0', c.check), c.parity) << c.value;
        }
    }
}

TEST(GuardBarSymbols, LookUpsOutsideTheDigitsAreEmpty)
{
    CBarCodeEan ean;
    CBarCodeUpcA upca;
    CBarCodeUpcE upce;
    EXPECT_EQ(ean.GetParityPattern(0), "OOOOO");
    EXPECT_EQ(ean.GetParityPattern(1), "OEOEE");
    EXPECT_EQ(upce.GetParityPattern(0, 0), "EEEOOO");
    EXPECT_EQ(upce.GetParityPattern(1, 0), "OOOEEE");
    EXPECT_EQ(upce.GetParityPattern(7, 0), "OOOEEE"); // any number system but 0 takes that of 1
    for (int n : {-1, 10, 'A' - '0'}) {
        EXPECT_EQ(ean.GetParityPattern(n), "") << n;
        EXPECT_EQ(ean.GetSetAPattern(n), "") << n;
        EXPECT_EQ(ean.GetSetBPattern(n), "") << n;
        EXPECT_EQ(ean.GetSetCPattern(n), "") << n;
        EXPECT_EQ(upca.GetSetAPattern(n), "") << n;
        EXPECT_EQ(upca.GetSetCPattern(n), "") << n;
        EXPECT_EQ(upce.GetSetAPattern(n), "") << n;
        EXPECT_EQ(upce.GetSetBPattern(n), "") << n;
        EXPECT_EQ(upce.GetParityPattern(0, n), "") << n;
    }
}

// Every module of the symbol, read off the pixels, against zint's row for the same number: this covers
// the three number sets, both parity tables (EAN-13 first digits 0 to 9; UPC-E check digits 0 to 9 in
// number systems 0 and 1) and the guards, UPC-E's extra space included.
TEST(GuardBarSymbols, ModulesMatchZint)
{
    struct Case {
        Kind kind;
        std::string value;
    };
    std::vector<Case> cases;
    for (char first = '0'; first <= '9'; ++first)
        cases.push_back({Kind::Ean13, first + std::string("12345678901")});
    for (const char* v : {"590123412345", "400638133393"})
        cases.push_back({Kind::Ean13, v});
    for (const char* v : {"9638507", "5512345", "7351353"})
        cases.push_back({Kind::Ean8, v});
    for (const char* v : {"03600029145", "01234567890", "72527273070"})
        cases.push_back({Kind::UpcA, v});
    // Check digits 0 to 9 in that order, for number system 0 and then 1.
    for (const char* v : {"0305593", "0178889", "0226403", "0400621", "0194727", "0123456", "0163051", "0155132",
                          "0131375", "0210565", "1400621", "1194727", "1123456", "1163051", "1155132", "1131375",
                          "1210565", "1305593", "1178889", "1226403"})
        cases.push_back({Kind::UpcE, v});

    const CSize cell(500, 200);
    for (const auto& c : cases) {
        const Symbology sym = Of(c.kind);
        auto code = Make(c.kind, c.value);
        BarsOnly(*code);
        QImage image = RenderLabel(*code, cell);
        const int mw = (cell.cx - 2 * (cell.cx / 40)) / sym.nModules;
        ASSERT_EQ(ModuleWidthOf(*code), mw) << c.value;

        const int row = 40 + cell.cy / 2;
        const int x0 = FirstDark(image, row);
        ASSERT_EQ(x0, 40 + cell.cx / 40) << c.value;
        std::string ours = ReadModules(image, row, x0, mw, sym.nModules);

        auto rows = ZintModules(sym.zint, c.value);
        ASSERT_FALSE(rows.empty()) << c.value;
        std::string theirs = rows.front();
        theirs = theirs.substr(theirs.find('1'), theirs.rfind('1') - theirs.find('1') + 1);
        for (char& m : theirs)
            m = m == '1' ? 'b' : 's';
        // zint stops at the last bar; UPC-E's right guard ends in one more space.
        const std::string tail = c.kind == Kind::UpcE ? "s" : "";
        EXPECT_EQ(ours, theirs + tail) << sym.name << " " << c.value;
        // Nothing right of the symbol.
        EXPECT_EQ(ReadModules(image, row, x0 + sym.nModules * mw, mw, 5), "sssss") << c.value;
    }
}

// Labels drawn through the export form, read by zxing-cpp to the whole number, check digit included:
// several cell sizes, zoom 1 and 2, both alignments, with user texts and digits shown.
TEST(GuardBarSymbols, ExportedLabelsDecode)
{
    struct Case {
        Kind kind;
        const char* value;
        const char* decoded;
    } cases[] = {
        {Kind::Ean13, "400638133393", "4006381333931"},
        {Kind::Ean13, "590123412345", "5901234123457"},
        {Kind::Ean13, "5901234123450", "5901234123457"},
        {Kind::Ean13, "629104150021", "6291041500213"},
        {Kind::Ean8, "9638507", "96385074"},
        {Kind::Ean8, "5512345", "55123457"},
        {Kind::Ean8, "73513530", "73513537"},
        {Kind::UpcA, "03600029145", "036000291452"},
        {Kind::UpcA, "04210000526", "042100005264"},
        {Kind::UpcA, "725272730709", "725272730706"},
        {Kind::UpcE, "0425261", "04252614"},
        {Kind::UpcE, "1425261", "14252611"},
        {Kind::UpcE, "0123456", "01234565"},
        {Kind::UpcE, "0654320", "06543208"},
        {Kind::UpcE, "0123453", "01234531"},
        {Kind::UpcE, "1234564", "12345649"},
    };
    const CSize cells[] = {{260, 100}, {400, 160}, {620, 240}};
    for (const auto& c : cases) {
        const Symbology sym = Of(c.kind);
        for (CSize cell : cells)
            ForZoomsAndAlignments([&](float zoom, int align) {
                auto code = Make(c.kind, c.value);
                code->eHorAlign = align;
                QImage image = RenderLabel(*code, cell, 40, zoom);
                Decoded d = DecodeImage(image, sym.format);
                EXPECT_TRUE(d.ok) << sym.name << " " << c.value << " cell " << cell.cx << " zoom " << zoom
                                  << " align " << align;
                EXPECT_EQ(d.bytes, c.decoded) << sym.name << " cell " << cell.cx << " zoom " << zoom;
            });
    }
}

TEST(GuardBarSymbols, RotatedLabelsDecode)
{
    for (Kind kind : {Kind::Ean13, Kind::UpcE}) {
        auto code = Make(kind, kind == Kind::Ean13 ? "590123412345" : "0425261");
        code->fRotation = 90.0f;
        QImage image = RenderLabel(*code, CSize(400, 400));
        Decoded d = DecodeImage(image, Of(kind).format);
        EXPECT_EQ(d.bytes, kind == Kind::Ean13 ? "5901234123457" : "04252614");
    }
}

// One digit short of the symbol: nothing at all in the cell, user texts included, and the module
// width left as it was.
TEST(GuardBarSymbols, ShortValuesDrawNothing)
{
    struct Case {
        Kind kind;
        const char* value;
    } cases[] = {
        {Kind::Ean13, "59012341234"}, {Kind::Ean13, ""}, {Kind::Ean8, "963850"},
        {Kind::UpcA, "0360002914"},   {Kind::UpcE, "042526"}, {Kind::UpcE, "0"},
    };
    for (const auto& c : cases) {
        auto code = Make(c.kind, c.value);
        ASSERT_FALSE(code->strUserField1.empty());
        QImage image = RenderLabel(*code, CSize(400, 200));
        EXPECT_TRUE(IsWhite(image)) << Of(c.kind).name << " '" << c.value << "'";
        EXPECT_EQ(ModuleWidthOf(*code), 100) << c.value;
    }
}

// A character that is no digit has no pattern: its seven modules stay blank and nothing else moves.
TEST(GuardBarSymbols, CharacterWithoutPatternLeavesItsPlaceBlank)
{
    auto good = Make(Kind::UpcA, "03600029145");
    auto bad = Make(Kind::UpcA, "0360A029145");
    BarsOnly(*good);
    BarsOnly(*bad);
    const CSize cell(500, 200);
    QImage a = RenderLabel(*good, cell);
    QImage b = RenderLabel(*bad, cell);
    const int mw = ModuleWidthOf(*good);
    const int row = 40 + cell.cy / 2, x0 = FirstDark(a, row);
    std::string ma = ReadModules(a, row, x0, mw, 95);
    std::string mb = ReadModules(b, row, x0, mw, 95);
    // Digit 5 of the left half takes modules 31 to 37.
    EXPECT_EQ(mb.substr(31, 7), "sssssss");
    EXPECT_EQ(mb.substr(0, 31), ma.substr(0, 31));
    EXPECT_EQ(mb.substr(38, 12), ma.substr(38, 12)); // up to the right half, whose check digit differs
}

namespace {

struct Measured {
    int xs, mw, barTop, dataEnd, guardEnd;
};

// The symbol's start, module width, the top of the bars and the lower ends of data and guard bars.
Measured Measure(const QImage& image, const Symbology& sym, int row)
{
    Measured m;
    m.xs = FirstDark(image, row);
    int last = image.width() - 1;
    while (last > m.xs && !Dark(image, last, row))
        --last;
    // EAN and UPC-A end on a bar; UPC-E's right guard ends in one more space module.
    const int span = last + 1 - m.xs;
    m.mw = sym.nModules == 52 ? span / 51 : span / sym.nModules;
    m.barTop = 0;
    while (!Dark(image, m.xs, m.barTop))
        ++m.barTop;
    m.guardEnd = EndOfBar(image, m.xs, m.barTop);
    m.dataEnd = EndOfBar(image, m.xs + sym.nFirstRightBar * m.mw, m.barTop);
    return m;
}

// The label font's height in the export's pixels: the enlarged point size at 96 dpi, zoomed.
int FontHeight(const CBarCode& code, float zoom)
{
    return int(float(MulDiv(ScaleFontPointSize(int(code.nFontWeight)), 96, 72)) * zoom);
}

// The pixels of a text drawn alone with the label's font at (x, y), compared within the text's own box
// with the label's pixels. The label draws its digits first and its bars over them, so the boxes must
// hold no bar.
::testing::AssertionResult TextAt(const QImage& label, const CBarCode& code, float zoom, const std::string& text,
                                  int x, int y, UINT align)
{
    DcSurface ref(label.width(), label.height(), 96);
    CFont font;
    font.CreateFont(FontHeight(code, zoom), 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DRAFT_QUALITY, VARIABLE_PITCH | FF_SWISS, code.strFontFaceName);
    CFont* old = ref.dc.SelectObject(&font);
    ref.dc.SetTextAlign(align);
    ref.dc.TextOut(x, y, text);
    ref.dc.SelectObject(old);
    const QImage& pixels = ref.Pixels();
    const QRect box = InkBounds(pixels);
    if (box.isNull())
        return ::testing::AssertionFailure() << "'" << text << "' draws nothing";
    for (int j = box.top(); j <= box.bottom(); ++j)
        for (int i = box.left(); i <= box.right(); ++i)
            if (pixels.pixel(i, j) != label.pixel(i, j))
                return ::testing::AssertionFailure() << "'" << text << "' at " << x << "," << y << " differs at " << i
                                                     << "," << j;
    return ::testing::AssertionSuccess();
}

TEXTMETRIC MetricsOf(const CBarCode& code, float zoom)
{
    DcSurface surface(10, 10, 96);
    CFont font;
    font.CreateFont(FontHeight(code, zoom), 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DRAFT_QUALITY, VARIABLE_PITCH | FF_SWISS, code.strFontFaceName);
    CFont* old = surface.dc.SelectObject(&font);
    TEXTMETRIC tm;
    surface.dc.GetOutputTextMetrics(&tm);
    surface.dc.SelectObject(old);
    return tm;
}

} // namespace

// The digit texts of the worked examples, each at its place: digit groups centred under the two halves
// (or under UPC-E's six digits) with their tops where the data bars end, the single digits
// tmAveCharWidth + mx before and mx after the symbol. The data bars end half a text line above the
// guards, and the module width keeps room for one digit on each side.
TEST(GuardBarSymbols, DigitTextsStandWhereTheyBelong)
{
    struct Text {
        const char* text;
        float fModules; // centred texts
        int place;      // 0 centred, -1 before, 1 after the symbol
    };
    struct Case {
        Kind kind;
        const char* value;
        std::vector<Text> texts;
    } cases[] = {
        {Kind::Ean13, "590123412345", {{"901234", 24, 0}, {"123457", 71, 0}, {"5", 0, -1}}},
        {Kind::Ean8, "9638507", {{"9638", 17, 0}, {"5074", 50, 0}}},
        {Kind::UpcA, "03600029145", {{"36000", 27.5f, 0}, {"29145", 67.5f, 0}, {"0", 0, -1}, {"2", 0, 1}}},
        {Kind::UpcE, "0425261", {{"425261", 24, 0}, {"0", 0, -1}, {"4", 0, 1}}},
    };
    const CSize cell(600, 240);
    const int quiet = 40;
    for (const auto& c : cases)
        ForZoomsAndAlignments([&](float zoom, int align) {
            const Symbology sym = Of(c.kind);
            auto code = Make(c.kind, c.value);
            code->strUserField1.clear();
            code->strUserField2.clear();
            code->eHorAlign = align;
            QImage image = RenderLabel(*code, cell, quiet, zoom);
            const std::string what = std::string(sym.name) + " zoom " + std::to_string(zoom) + " align " +
                                     std::to_string(align);

            const TEXTMETRIC tm = MetricsOf(*code, zoom);
            const int mx = cell.cx / 40;
            const int a = int(float(tm.tmAveCharWidth) / zoom);
            const int mw = (cell.cx - 2 * mx - 2 * (a + mx)) / sym.nModules;
            ASSERT_EQ(ModuleWidthOf(*code), mw) << what;

            const Measured m = Measure(image, sym, int(float(quiet + cell.cy / 2) * zoom));
            ASSERT_EQ(m.mw, int(float(mw) * zoom)) << what;
            const int hc = int(float(tm.tmHeight + tm.tmExternalLeading) / zoom);
            EXPECT_NEAR(m.guardEnd - m.dataEnd, float(hc) * zoom / 2.0f, 1.0f) << what;

            const int W = sym.nModules * m.mw;
            for (const auto& t : c.texts) {
                int x;
                UINT textAlign = TA_LEFT | TA_TOP;
                if (t.place == 0) {
                    x = int(float(m.xs) + t.fModules * float(m.mw));
                    textAlign = TA_CENTER;
                } else if (t.place < 0)
                    x = int(float(m.xs) - (float(tm.tmAveCharWidth) + float(mx) * zoom));
                else
                    x = int(float(m.xs + W) + float(mx) * zoom);
                EXPECT_TRUE(TextAt(image, *code, zoom, t.text, x, m.dataEnd, textAlign)) << what;
            }
            if (c.kind == Kind::Ean8) {
                // No digit before the symbol, though its room is kept.
                for (int y = m.dataEnd; y < m.guardEnd + int(float(hc) * zoom); ++y)
                    EXPECT_EQ(FirstDark(image.copy(0, y, m.xs, 1), 0), -1) << what << " row " << y;
            }
        });
}

// Without the digits the module width takes the whole width between the margins, no digit is drawn,
// and the data bars still end half a line above the guards.
TEST(GuardBarSymbols, WithoutDigitsTheSymbolTakesTheWholeWidth)
{
    const std::pair<Kind, const char*> cases[] = {
        {Kind::Ean13, "590123412345"}, {Kind::Ean8, "9638507"}, {Kind::UpcA, "03600029145"}, {Kind::UpcE, "0425261"}};
    for (auto [kind, value] : cases) {
        const Symbology sym = Of(kind);
        auto code = Make(kind, value);
        BarsOnly(*code);
        const CSize cell(600, 240);
        QImage image = RenderLabel(*code, cell);
        const int mw = (cell.cx - 2 * (cell.cx / 40)) / sym.nModules;
        EXPECT_EQ(ModuleWidthOf(*code), mw) << sym.name;
        const Measured m = Measure(image, sym, 40 + cell.cy / 2);
        EXPECT_EQ(m.mw, mw) << sym.name;
        EXPECT_EQ(m.xs, 40 + cell.cx / 40) << sym.name;
        const TEXTMETRIC tm = MetricsOf(*code, 1.0f);
        EXPECT_NEAR(m.guardEnd - m.dataEnd, float(tm.tmHeight + tm.tmExternalLeading) / 2.0f, 1.0f) << sym.name;
        // Below the guards and left of the symbol: white.
        for (int y = m.dataEnd; y < image.height(); ++y) {
            const int width = y >= m.guardEnd ? image.width() : m.xs;
            EXPECT_EQ(FirstDark(image.copy(0, y, width, 1), 0), -1) << sym.name << " row " << y;
        }
    }
}

// A cell too narrow for the symbol, or a large font in a small cell, gives a module width of 0: no bar
// is painted, and the digits are still drawn.
TEST(GuardBarSymbols, ModuleWidthNeverGoesNegative)
{
    struct Case {
        Kind kind;
        const char* value;
        UINT nFontSize;
        CSize cell;
    } cases[] = {
        {Kind::Ean13, "590123412345", 9, {60, 200}},  {Kind::UpcE, "0425261", 9, {40, 200}},
        {Kind::Ean13, "590123412345", 72, {200, 300}}, {Kind::Ean8, "9638507", 72, {150, 300}},
        {Kind::UpcA, "03600029145", 72, {200, 300}},   {Kind::UpcE, "0425261", 72, {150, 300}},
        // Room for the digits wider than the cell by a module count or more.
        {Kind::UpcE, "0425261", 72, {40, 300}},        {Kind::Ean8, "9638507", 72, {20, 300}},
        {Kind::Ean13, "590123412345", 200, {100, 400}}, {Kind::UpcA, "03600029145", 200, {100, 400}},
    };
    for (const auto& c : cases) {
        auto code = Make(c.kind, c.value);
        code->nFontWeight = c.nFontSize;
        code->strUserField1.clear();
        code->strUserField2.clear();
        QImage image = RenderLabel(*code, c.cell);
        EXPECT_EQ(ModuleWidthOf(*code), 0) << Of(c.kind).name << " " << c.nFontSize;
        EXPECT_FALSE(IsWhite(image)) << "the digits are drawn";

        // The same label without digits in a cell of the same height but no room: nothing at all.
        code->bShowText = 0;
        QImage bare = RenderLabel(*code, CSize(c.cell.cx < 100 ? c.cell.cx : 40, c.cell.cy));
        EXPECT_EQ(ModuleWidthOf(*code), 0);
        EXPECT_TRUE(IsWhite(bare)) << Of(c.kind).name;
    }
}
