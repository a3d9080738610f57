#include "barcode/msi.h"
#include "linearsupport.h"
#include "support/decode.h"

#include <gtest/gtest.h>

namespace {

constexpr int ZINT_MSI_PLESSEY = 47;

TEST(CBarCodeMsi, DigitPatternsAreTheirFourBits)
{
    const char* const patterns[10] = {"bssbssbssbss", "bssbssbssbbs", "bssbssbbsbss", "bssbssbbsbbs",
                                      "bssbbsbssbss", "bssbbsbssbbs", "bssbbsbbsbss", "bssbbsbbsbbs",
                                      "bbsbssbssbss", "bbsbssbssbbs"};
    for (int d = 0; d < 10; ++d)
        EXPECT_EQ(CBarCodeMsi::GetCharPattern(d), patterns[d]);
    for (int v : {-1, 10, 207, -48})
        EXPECT_EQ(CBarCodeMsi::GetCharPattern(v), "");

    CBarCodeMsi code;
    EXPECT_EQ(code.nModuleWidth, 100);
    EXPECT_EQ(code.GetClassFlag(), TRUE);
}

// The modulo-10 check of MSI: from the rightmost digit every second digit doubled, the digits of the
// products summed with the others.
TEST(CBarCodeMsi, CheckDigitIsTheModulo10OfMsi)
{
    struct Case {
        std::string value;
        int check;
    } cases[] = {
        {"1234", 4},   // 8 + 3 + 4 + 1 = 16
        {"80523", 4},  // 6 + 2 + 1 + 0 + 7 = 16
        {"19", 0},     // 9 (of 18) + 1 = 10
        {"0", 0},      {"5", 9}, // 1 + 0 of 10
        {"9999999999", 0}, // a doubled nine gives 1 + 8: 10 x 9 = 90
        {"1\xFF" "2", 4},   // the byte that is no digit counts as 0, as in 102: 4 + 0 + 2 = 6
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        CBarCodeMsi code;
        code.strMsg = c.value;
        EXPECT_EQ(code.CalcCheckDigit(), c.check);
    }

    // Reduced as it goes: a long value cannot overflow the sum. 1,000,000 nines: 9 each, check 0.
    CBarCodeMsi code;
    code.strMsg.assign(1000000, '9');
    EXPECT_EQ(code.CalcCheckDigit(), 0);
}

// Start, digits, check digit, stop, module for module against zint with its modulo-10 check
// (12 x (n + 1) + 7 modules).
TEST(CBarCodeMsi, MatchesZintWithTheModulo10Check)
{
    for (const char* value : {"1234", "80523", "19", "0", "9999999999", "1357924680"})
        ForZoomsAndAlignments([&](float zoom, int align) {
            SCOPED_TRACE(::testing::Message() << value << " zoom " << zoom << " align " << align);
            const std::string reference = ZintPattern(ZINT_MSI_PLESSEY, value, {"--vers=1"});
            ASSERT_FALSE(reference.empty());
            CBarCodeMsi code;
            code.strMsg = value;
            const int n = int(code.strMsg.size());
            EXPECT_EQ(DrawnModules(code, code.nModuleWidth, 12 * (n + 1) + 7, zoom, align), reference);
            EXPECT_EQ(code.strMsg, value);
        });
}

TEST(CBarCodeMsi, CharacterWithoutDigitLeavesItsPlaceBlank)
{
    CBarCodeMsi code;
    code.strMsg = "1\xFF" "2";
    std::string reference = ZintPattern(ZINT_MSI_PLESSEY, "102", {"--vers=1"});
    ASSERT_EQ(reference.size(), 55u);
    reference.replace(15, 12, 12, 's');
    EXPECT_EQ(DrawnModules(code, code.nModuleWidth, 55, 1.0f, 0), reference);
}

TEST(CBarCodeMsi, EmptyValueDrawsNothing)
{
    CBarCodeMsi code;
    code.strMsg.clear();
    EXPECT_TRUE(IsBlank(RenderLabel(code, CSize(400, 200))));
}

} // namespace
