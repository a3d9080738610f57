/*
 * Follows the options object behind CAppOptions::Get() through its life: zero defaults, an
 * installed object, and defaults again after Install(nullptr). The state is global, so a test that
 * installs an object must also remove it.
 */
#include "framework/appoptions.h"

#include <gtest/gtest.h>

namespace {

struct FixedOptions final : CAppOptions {
    BOOL bUserInch = TRUE;
    int nLevel = 4;
    int nCols = 7;
    BOOL GetUserInch() const override { return bUserInch; }
    int GetPdf417ErrorLevel() const override { return nLevel; }
    int GetPdf417Cols() const override { return nCols; }
};

} // namespace

TEST(AppOptions, AllZeroUntilInstalledAndAfterUninstall)
{
    EXPECT_EQ(CAppOptions::Get().GetUserInch(), FALSE);
    EXPECT_EQ(CAppOptions::Get().GetPdf417ErrorLevel(), 0);
    EXPECT_EQ(CAppOptions::Get().GetPdf417Cols(), 0);

    FixedOptions options;
    CAppOptions::Install(&options);
    EXPECT_EQ(CAppOptions::Get().GetUserInch(), TRUE);
    EXPECT_EQ(CAppOptions::Get().GetPdf417ErrorLevel(), 4);
    // A change after installation (the options dialog) is seen at the next read.
    options.nCols = 12;
    EXPECT_EQ(CAppOptions::Get().GetPdf417Cols(), 12);

    // Must run before options goes out of scope, since Get() reads the installed object itself and
    // not a copy.
    CAppOptions::Install(nullptr);
    EXPECT_EQ(CAppOptions::Get().GetPdf417Cols(), 0);
    EXPECT_EQ(CAppOptions::Get().GetUserInch(), FALSE);
}
