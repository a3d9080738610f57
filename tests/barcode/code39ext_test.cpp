/*
 * Renders full-ASCII Code 39 labels and checks them by reading the bars back, by comparing them
 * with plain Code 39 labels, and by looking into the inner object bcCode39. Each drawing
 * translates the outer strMsg and leaves the result in bcCode39, along with the caption and the
 * alignment. Checks on bcCode39 and on CheckSize therefore follow a RenderLabel call on the same
 * object.
 */
#include "barcode/code39ext.h"

#include "linearimage.h"

#include <gtest/gtest.h>

using namespace linearimage;

namespace {

using namespace std::string_literals;

// Values with every class of the full-ASCII table, and the Code 39 characters that the table of the
// standard gives for them (what a reader sees without its full-ASCII mode).
struct FullAsciiCase {
    std::string value;
    std::string code39;
};

// DrawsAsCode39OfTheTranslationCaptionedWithTheValue picks rows 0 and 8 by index, so a row
// inserted before them changes what it covers. A value holding NUL needs the s suffix, or the
// string would end there.
const FullAsciiCase kCases[] = {
    {"Ab-1", "A+B-1"},
    {"A\0B"s, "A%UB"},                                      // NUL
    {"\x01\x02\x19\x1a", "$A$B$Y$Z"},                        // control characters 1..26
    {"\x1b\x1c\x1d\x1e\x1f", "%A%B%C%D%E"},                  // 27..31
    {"!\"#$%&'()*+,/", "/A/B/C/D/E/F/G/H/I/J/K/L/O"},        // punctuation 33..47 but - and .
    {"0123456789-. Z", "0123456789-. Z"},                    // as themselves
    {":;<=>?@", "/Z%F%G%H%I%J%V"},
    {"[\\]^_`", "%K%L%M%N%O%W"},
    {"abcoyz", "+A+B+C+O+Y+Z"},
    {"{|}~\x7f", "%P%Q%R%S%T"},
};

} // namespace

TEST(CBarCodeCode39Ext, DecodesToTheValueInFullAsciiModeAndToTheStandardsPairsWithout)
{
    for (const auto& c : kCases)
        ForZoomsAndAlignments([&](float zoom, int align) {
            SCOPED_TRACE(testing::Message() << c.code39 << " zoom " << zoom << " align " << align);
            CBarCodeCode39Ext code;
            code.strMsg = c.value;
            code.eHorAlign = align;
            // The punctuation row is the longest: 13 pairs make 26 characters, 28 with start and
            // stop, and (1400 - 140) / 14.5 / 28 still gives a narrow element of 3.
            QImage image = RenderLabel(code, CSize(1400, 200), 40, zoom);
            Decoded full = DecodeImage(image, ZXing::BarcodeFormat::Code39, true);
            ASSERT_TRUE(full.ok);
            EXPECT_EQ(full.bytes, c.value);
            Decoded plain = DecodeImage(image, ZXing::BarcodeFormat::Code39);
            ASSERT_TRUE(plain.ok);
            EXPECT_EQ(plain.bytes, c.code39);
        });
}

TEST(CBarCodeCode39Ext, DrawsAsCode39OfTheTranslationCaptionedWithTheValue)
{
    // The outer object's fields reach the drawing: alignment, font, user texts.
    for (const auto& c : {kCases[0], kCases[8]})
        for (int align : {0, 1}) {
            SCOPED_TRACE(c.code39);
            CBarCodeCode39Ext ext;
            ext.strMsg = c.value;
            ext.eHorAlign = align;
            ext.bBold = 1;
            ext.nFontWeight = 14;
            ext.strUserField1 = "above";
            CBarCodeCode39 plain;
            plain.strMsg = c.code39;
            // Set beforehand because plain would otherwise be captioned with its own strMsg, A+B-1
            // instead of Ab-1, and the images would differ.
            plain.strCaption = c.value;
            plain.eHorAlign = align;
            plain.bBold = 1;
            plain.nFontWeight = 14;
            plain.strUserField1 = "above";
            EXPECT_EQ(RenderLabel(ext, CSize(1000, 300)), RenderLabel(plain, CSize(1000, 300)));
            EXPECT_EQ(ext.bcCode39.strCaption, c.value);
            EXPECT_EQ(ext.bcCode39.strMsg, c.code39);
        }
}

TEST(CBarCodeCode39Ext, ChangesOfTheOuterObjectTakeEffectAtTheNextDrawing)
{
    CBarCodeCode39Ext code;
    code.strMsg = "ab";
    QImage left = RenderLabel(code, CSize(1000, 200));
    code.eHorAlign = 1;
    QImage centred = RenderLabel(code, CSize(1000, 200));
    // Six characters at narrow 10 take 870 units, so the bars start at 40 + 25 on the left and at
    // 40 + 65 when centred.
    EXPECT_LT(FirstDark(left, BarRow(left)), FirstDark(centred, BarRow(centred)));
    code.strMsg = "AB";
    // Drawn for its side effect: it replaces the translation +A+B left by the earlier drawings.
    RenderLabel(code, CSize(1000, 200));
    EXPECT_EQ(code.bcCode39.strMsg, "AB");
    EXPECT_EQ(code.bcCode39.eHorAlign, 1);
}

TEST(CBarCodeCode39Ext, CodesAbove127HaveNoPlaceInTheBars)
{
    CBarCodeCode39Ext only;
    only.strMsg = "\xE9\xFC\x80\xFF";
    EXPECT_TRUE(IsBlank(RenderLabel(only, CSize(1000, 200)))); // not even the user texts

    CBarCodeCode39Ext mixed;
    // The literal is split because b is a hex digit and would otherwise be taken into the escape.
    mixed.strMsg = "A\xE9" "b";
    Decoded d = DecodeImage(RenderLabel(mixed, CSize(1000, 200)), ZXing::BarcodeFormat::Code39, true);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.bytes, "Ab");
}

TEST(CBarCodeCode39Ext, CheckSizeMeasuresTheTranslationOfTheLastDrawing)
{
    // ab draws *+A+B*, six characters of 275 at the smallest narrow element: 1650.
    CBarCodeCode39Ext code;
    code.strMsg = "ab";
    RenderLabel(code, CSize(1000, 200));
    // 19/20 of 1737 is 1650.15 and holds the symbol; 19/20 of 1736 is 1649.2 and does not.
    EXPECT_EQ(code.CheckSize(1737, 10), 2);
    EXPECT_EQ(code.CheckSize(1736, 10), 1);
    EXPECT_FALSE(code.GetClassFlag());
}
