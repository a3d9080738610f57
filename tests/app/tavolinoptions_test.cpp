/*
 * Constructs CTavolinOptions against a temporary settings file and compares its members with the
 * expected values. The object reads the file in its constructor, so a test creates the directory
 * first, writes the file if it wants one, and only then constructs the options. The last test also
 * reads them through CAppOptions, the interface through which lower layers see the installed
 * object.
 */
#include "tavolinoptions.h"

#include "support/tempinidir.h"

#include <gtest/gtest.h>

TEST(TavolinOptions, ReadFromTheSettingsFileAtConstruction)
{
    struct Case {
        const char* name;
        std::string options; // lines of section "Options"
        // BOOL is an integer type and EXPECT_EQ compares the number itself, so UserInch=5 has to
        // arrive as exactly TRUE (1), not as 5.
        BOOL bUserInch, bPrintGrid;
        // Adjustments are whole thousandths of a centimetre whatever unit the file uses: 0.25 inch
        // is 0.635 cm, hence 635, while 0.25 without UserInch is 250.
        int nAdjustX, nAdjustY, nLevel, nCols;
    };
    const Case cases[] = {
        {"nothing set", "", FALSE, FALSE, 0, 0, 0, 0},
        {"0.25 inch", "UserInch=1\nAdjust_x=0.25\n", TRUE, FALSE, 635, 0, 0, 0},
        {"0.25 cm", "UserInch=0\nAdjust_x=0.25\n", FALSE, FALSE, 250, 0, 0, 0},
        {"0.5 inch, as written with %f", "UserInch=1\nAdjust_x=0.500000\nAdjust_y=0.500000\n", TRUE, FALSE, 1270,
         1270, 0, 0},
        {"0.5 cm", "Adjust_y=0.5\n", FALSE, FALSE, 0, 500, 0, 0},
        // 0.19685 in is 0.4999999 cm: the product just below 500 truncates.
        {"just below a whole", "UserInch=1\nAdjust_x=0.196850\n", TRUE, FALSE, 499, 0, 0, 0},
        {"negative truncates toward zero", "Adjust_x=-0.12345\nAdjust_y=+1.5\n", FALSE, FALSE, -123, 1500, 0, 0},
        {"UserInch 5 is inches", "UserInch=5\nAdjust_x=1\n", TRUE, FALSE, 2540, 0, 0, 0},
        {"PrintGrid as read", "PrintGrid=1\n", FALSE, 1, 0, 0, 0, 0},
        {"PDF417 options", "Pdf417_ErrorLevel=5\nPdf417_Cols=8\n", FALSE, FALSE, 0, 0, 5, 8},
        {"texts that are no number", "Adjust_x=abc\nAdjust_y=\n", FALSE, FALSE, 0, 0, 0, 0},
        {"number followed by text", "Adjust_x= 2.5cm\n", FALSE, FALSE, 2500, 0, 0, 0},
        // Printing multiplies by 1000 again, so the adjustment is held below 2^31 / 1000.
        {"huge and infinite", "Adjust_x=1e30\nAdjust_y=-inf\n", FALSE, FALSE, 2147483, 0, 0, 0},
        {"keys in other cases", "userinch=1\nADJUST_X=0.25\npdf417_cols=3\n", TRUE, FALSE, 635, 0, 0, 3},
    };
    for (const auto& c : cases) {
        // A new directory for every case, so no key of an earlier case is still there to be read.
        TempIniDirectory dir;
        dir.WriteIni("[Options]\n" + c.options);
        CTavolinOptions options;
        EXPECT_EQ(options.m_bUserInch, c.bUserInch) << c.name;
        EXPECT_EQ(options.m_bPrintGrid, c.bPrintGrid) << c.name;
        EXPECT_EQ(options.m_nAdjustX, c.nAdjustX) << c.name;
        EXPECT_EQ(options.m_nAdjustY, c.nAdjustY) << c.name;
        EXPECT_EQ(options.m_nPdf417ErrorLevel, c.nLevel) << c.name;
        EXPECT_EQ(options.m_nPdf417Cols, c.nCols) << c.name;
    }
}

TEST(TavolinOptions, NoSettingsFileGivesZeros)
{
    TempIniDirectory dir;
    CTavolinOptions options;
    EXPECT_EQ(options.m_bUserInch, FALSE);
    EXPECT_EQ(options.m_bPrintGrid, FALSE);
    EXPECT_EQ(options.m_nAdjustX, 0);
    EXPECT_EQ(options.m_nAdjustY, 0);
    EXPECT_EQ(options.m_nPdf417ErrorLevel, 0);
    EXPECT_EQ(options.m_nPdf417Cols, 0);
    EXPECT_FALSE(dir.IniExists()); // reading never creates the file
}

TEST(TavolinOptions, InstalledForTheLowerLayers)
{
    TempIniDirectory dir;
    dir.WriteIni("[Options]\nUserInch=1\nPdf417_ErrorLevel=2\nPdf417_Cols=6\n");
    CTavolinOptions options;
    CAppOptions::Install(&options);
    EXPECT_EQ(CAppOptions::Get().GetUserInch(), TRUE);
    EXPECT_EQ(CAppOptions::Get().GetPdf417ErrorLevel(), 2);
    EXPECT_EQ(CAppOptions::Get().GetPdf417Cols(), 6);
    // Changed after Install and seen through Get: the installed object itself is consulted, not a
    // copy taken at installation.
    options.m_nPdf417Cols = 9; // as the options dialog sets it
    EXPECT_EQ(CAppOptions::Get().GetPdf417Cols(), 9);
    // The options are a local object, so the pointer is withdrawn before they are destroyed. The
    // checks above are EXPECTs, which carry on after a failure, so this line is still reached.
    CAppOptions::Install(nullptr);
}
