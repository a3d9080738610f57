#include "platform/profile.h"

#include "support/tempinidir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class Profile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.path() + QStringLiteral("/test.ini");

    std::string Read(const std::string& section, const std::string& key, DWORD nSize = 128)
    {
        std::string value;
        DWORD n = GetPrivateProfileString(section, key, "<default>", value, nSize, path);
        EXPECT_EQ(n, value.size());
        return value;
    }
};

} // namespace

TEST_F(Profile, ReadsSectionsAndKeysWithoutRegardToCase)
{
    WriteFileBytes(path, "orphan=0\r\n"
                         "; UserInch=9\r\n"
                         "[Options]\r\n"
                         "UserInch=1\r\n"
                         "  Font_FaceName =  Arial Narrow  \r\n"
                         "Empty=\r\n"
                         "NoEquals\r\n"
                         "Twice=first\r\n"
                         "twice=second\r\n"
                         "Sp\xE9" "cial=\xC9t\xE9\r\n"
                         "[ BarCodes ]\n"
                         "BCN_1=a=b\n"
                         "[options]\r\n"
                         "Later=1\r\n");
    struct Case { const char* section; const char* key; const char* expected; };
    const Case cases[] = {
        {"Options", "UserInch", "1"},
        {"OPTIONS", "userinch", "1"},
        {"Options", "font_facename", "Arial Narrow"}, // blanks around key and value are not part of them
        {"Options", "Empty", ""},                      // present but empty: not the default
        {"Options", "NoEquals", "<default>"},
        {"Options", "TWICE", "first"},
        {"Options", "SP\xC9" "CIAL", "\xC9t\xE9"},     // Windows-1252 letters fold too
        {"BarCodes", "BCN_1", "a=b"},                  // LF-only lines, blanks inside the brackets
        {"Options", "orphan", "<default>"},            // lines before the first section belong to none
        {"Options", "Later", "<default>"},             // only the first section of a name is read
        {" Options ", "\tUserInch ", "1"},               // nor are they part of the names asked for
        {"Options", "Missing", "<default>"},
        {"Missing", "UserInch", "<default>"},
        {"BarCodes", "UserInch", "<default>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.section, c.key), c.expected) << c.section << "/" << c.key;
}

TEST_F(Profile, MissingFileGivesTheDefault)
{
    EXPECT_EQ(Read("Options", "UserInch"), "<default>");
    EXPECT_EQ(int(GetPrivateProfileInt("Options", "UserInch", 7, path)), 7);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(Profile, ReadsAreCutToTheBuffer)
{
    const std::string long200(200, 'x');
    WriteFileBytes(path, "[S]\nK=" + long200 + "\nE=\n");
    EXPECT_EQ(Read("S", "K"), std::string(127, 'x'));
    EXPECT_EQ(Read("S", "K", 5), "xxxx");
    EXPECT_EQ(Read("S", "Missing", 4), "<de");
    std::string value = "stale";
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", value, 0, path), 0u);
    EXPECT_EQ(value, "");
}

TEST_F(Profile, IntegersReadAsWindowsReadsThem)
{
    struct Case { const char* text; int expected; };
    const Case cases[] = {
        {"12", 12},
        {" -12abc", -12},
        {"\t+7", 7},
        {"0012", 12},
        {"12 34", 12},
        {"3.9", 3},
        {"abc", 0},
        {"-", 0},
        {"0x10", 0},
        {"", 99},               // an empty value reads as the default
        {"4294967295", -1},     // wraps modulo 2^32 like the 32-bit conversion
        {"99999999999", 1215752191},
    };
    for (const auto& c : cases) {
        // Written as raw bytes so that leading blanks reach the parser unchanged by a trim.
        WriteFileBytes(path, std::string("[S]\nK=") + c.text + "\n");
        EXPECT_EQ(int(GetPrivateProfileInt("S", "K", 99, path)), c.expected) << '"' << c.text << '"';
    }
    WriteFileBytes(path, "[S]\nOther=5\n");
    EXPECT_EQ(int(GetPrivateProfileInt("S", "K", -3, path)), -3);
}

TEST_F(Profile, WritesReplaceInPlaceAppendToTheSectionOrCreateIt)
{
    struct Case {
        const char* name;
        std::string before;
        const char* section;
        const char* key;
        std::string value;
        std::string after;
    };
    const Case cases[] = {
        {"empty file", "", "S", "K", "V", "[S]\r\nK=V\r\n"},
        {"replace, other case, keeps the file's spelling",
         "[Options]\r\nUserInch=0\r\nPrintGrid=1\r\n", "OPTIONS", "userinch", "1",
         "[Options]\r\nUserInch=1\r\nPrintGrid=1\r\n"},
        {"replace a line with blanks", "[A]\n  spaced = 5  \nx=1\n", "A", "SPACED", "6", "[A]\nspaced=6\nx=1\n"},
        {"append after the section's last key, before blank lines and the next section",
         "[A]\nx=1\n\n[B]\ny=2\n", "A", "z", "3", "[A]\nx=1\nz=3\n\n[B]\ny=2\n"},
        {"append to a section without keys", "[A]\n\n[B]\n", "a", "x", "1", "[A]\nx=1\n\n[B]\n"},
        {"append to the last line without a line break", "[A]\r\nx=1", "A", "z", "3", "[A]\r\nx=1\r\nz=3"},
        {"comments and stray lines stay where they are",
         "; head\n[A]\n; note\nstray line\nx=1\n; trailing note\n\n[B]\ny=2\n", "A", "w", "0",
         "; head\n[A]\n; note\nstray line\nx=1\nw=0\n; trailing note\n\n[B]\ny=2\n"},
        {"a commented-out key is not the key", "[A]\n;x=1\n", "A", "x", "2", "[A]\nx=2\n;x=1\n"},
        {"new section at the end", "; c\n[A]\nx=1\n", "B", "y", "2", "; c\n[A]\nx=1\n[B]\ny=2\n"},
        {"new section after a last line without a break", "[A]\nx=1", "B", "y", "2", "[A]\nx=1\n[B]\ny=2\n"},
        {"empty value", "[A]\nx=1\n", "A", "x", "", "[A]\nx=\n"},
        {"a value is stored up to its first line break", "[A]\nx=1\n", "A", "x", "one\r\n[B]\r\ny=2",
         "[A]\nx=one\n"},
        {"and up to a zero byte", "[A]\n", "A", "x", std::string("ab\0cd", 5), "[A]\nx=ab\n"},
        {"append after a last line ended by a lone CR", "[S]\r\nA=1\r", "S", "K", "V", "[S]\r\nA=1\rK=V\r\n"},
        {"a file of lone CRs gets lone CRs", "[S]\rA=1\r", "S", "B", "2", "[S]\rA=1\rB=2\r"},
        {"replace in a file of lone CRs", "[S]\rA=1\rB=2\r", "S", "a", "9", "[S]\rA=9\rB=2\r"},
        {"new section after a lone CR", "[A]\rx=1\r", "B", "y", "2", "[A]\rx=1\r[B]\ry=2\r"},
        {"names are written without their blanks", "[A]\nx=1\n", " B ", " y\t", "2", "[A]\nx=1\n[B]\ny=2\n"},
        {"and found without them", "[A]\nx=1\n", "\tA", "x ", "3", "[A]\nx=3\n"},
    };
    for (const auto& c : cases) {
        WriteFileBytes(path, c.before);
        EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, path)) << c.name;
        EXPECT_EQ(ReadFileBytes(path), c.after) << c.name;
    }
}

TEST_F(Profile, EveryFormOfLineBreakEndsALine)
{
    WriteFileBytes(path, "[S]\rA=1\rB=2\n[T]\r\nC=3\rD=4");
    EXPECT_EQ(Read("S", "A"), "1");
    EXPECT_EQ(Read("S", "B"), "2");
    EXPECT_EQ(Read("T", "C"), "3");
    EXPECT_EQ(Read("T", "D"), "4");

    // The key written after a last line that ends in a lone CR stands on a line of its own.
    WriteFileBytes(path, "[S]\r\nA=1\r");
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "V", path));
    EXPECT_EQ(Read("S", "A"), "1");
    EXPECT_EQ(Read("S", "K"), "V");
}

TEST_F(Profile, NamesThatCouldNotBeReadBackAreRefused)
{
    struct Case { std::string section, key; };
    const Case cases[] = {
        {"S", "K\r\n[Injected]\r\nX"}, {"S", "K\nX"}, {"S", "K\rX"}, {"S", std::string("K\0X", 3)},
        {"S", "a=b"},  {"S", "=b"},       {"S", ";K"},   {"S", " ;K"}, {"S", "[X]"}, {"S", " [X]"},
        {"A]", "K"},   {"A]\r\n[B", "K"},  {"A\nB", "K"},  {"A\rB", "K"}, {std::string("A\0B", 3), "K"},
    };
    const std::string before = "[S]\r\nA=1\r\n";
    for (const auto& c : cases) {
        WriteFileBytes(path, before);
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, "V", path)) << c.section << "/" << c.key;
        EXPECT_EQ(ReadFileBytes(path), before) << c.section << "/" << c.key;
    }
    QFile::remove(path);
    EXPECT_FALSE(WritePrivateProfileString("S", "a=b", "V", path));
    EXPECT_FALSE(QFile::exists(path));
    // Blanks, brackets and semicolons inside the names are ordinary characters.
    ASSERT_TRUE(WritePrivateProfileString("A; [1", "x;y [z]", "V", path));
    EXPECT_EQ(Read("A; [1", "x;y [z]"), "V");
}

TEST_F(Profile, FirstWriteCreatesTheFileAndWhatIsWrittenReadsBack)
{
    ASSERT_TRUE(WritePrivateProfileString("Options", "Font_FaceName", "Times New Roman", path));
    ASSERT_TRUE(WritePrivateProfileString("options", "FONT_SIZE", "-12", path));
    EXPECT_EQ(ReadFileBytes(path), "[Options]\r\nFont_FaceName=Times New Roman\r\nFONT_SIZE=-12\r\n");
    EXPECT_EQ(Read("OPTIONS", "font_facename"), "Times New Roman");
    EXPECT_EQ(int(GetPrivateProfileInt("Options", "Font_Size", 0, path)), -12);
}

TEST_F(Profile, ReadOnlyFileFailsAndStaysIntact)
{
    const std::string before = "[Options]\r\nUserInch=0\r\n";
    WriteFileBytes(path, before);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    EXPECT_FALSE(WritePrivateProfileString("Options", "UserInch", "1", path));
    EXPECT_FALSE(WritePrivateProfileString("Other", "Key", "1", path));
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(Read("Options", "UserInch"), "0");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(Profile, UnwritableFolderFails)
{
    // A regular file where the folder should be: no user, root included, can create a file inside it.
    const QString notAFolder = dir.path() + QStringLiteral("/plain");
    WriteFileBytes(notAFolder, "content");
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "V", notAFolder + QStringLiteral("/test.ini")));
    EXPECT_EQ(ReadFileBytes(notAFolder), "content");

    // A folder without write permission, which only root writes into anyway.
    if (geteuid() != 0) {
        const QString sub = dir.path() + QStringLiteral("/locked");
        ASSERT_TRUE(QDir().mkdir(sub));
        ASSERT_TRUE(QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner));
        EXPECT_FALSE(WritePrivateProfileString("S", "K", "V", sub + QStringLiteral("/test.ini")));
        EXPECT_FALSE(QFile::exists(sub + QStringLiteral("/test.ini")));
        QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST_F(Profile, PathThatCannotBeReadIsNeverOverwritten)
{
    // A folder in the file's place: reading fails, so the write must not go ahead.
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "V", path));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(Profile, RewriteKeepsTheFilesPermissions)
{
    WriteFileBytes(path, "[S]\nK=1\n");
    const auto perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, perms));
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "2", path));
    EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), perms);
}

// Outside a use every read reads the file: another program's change is seen at once, even one that
// leaves the file as long as it was.
TEST_F(Profile, EveryReadOutsideAUseSeesTheFileAsItIsNow)
{
    WriteFileBytes(path, "[Options]\r\nUserInch=1\r\n");
    EXPECT_EQ(Read("Options", "UserInch"), "1");
    WriteFileBytes(path, "[Options]\r\nUserInch=0\r\n");
    EXPECT_EQ(Read("Options", "UserInch"), "0");
    QFile::remove(path);
    EXPECT_EQ(Read("Options", "UserInch"), "<default>");
}

// A use reads the file once: its reads answer from that reading and from its own writes, which reach the
// file at once and are read by a use nested in it; the next use reads the file again.
TEST_F(Profile, AUseReadsTheFileOnceAndEveryWriteAtOnce)
{
    WriteFileBytes(path, "[Options]\r\nUserInch=1\r\nPrintGrid=1\r\n");
    {
        ProfileUse use;
        EXPECT_EQ(Read("Options", "UserInch"), "1");
        // Another program's change during the use waits for the next use...
        WriteFileBytes(path, "[Options]\r\nUserInch=0\r\nPrintGrid=1\r\n");
        EXPECT_EQ(Read("Options", "UserInch"), "1");
        // ...but a write of the use's own goes over the file as it is now.
        EXPECT_TRUE(WritePrivateProfileString("Options", "PrintGrid", "0", path));
        EXPECT_EQ(ReadFileBytes(path), "[Options]\r\nUserInch=0\r\nPrintGrid=0\r\n");
        EXPECT_EQ(Read("Options", "PrintGrid"), "0");
        EXPECT_EQ(Read("Options", "UserInch"), "0");
        {
            ProfileUse nested;
            EXPECT_TRUE(WritePrivateProfileString("BarCodes", "CurBCN", "2", path));
        }
        EXPECT_EQ(Read("barcodes", "curbcn"), "2");
        WriteFileBytes(path, "[Options]\r\nUserInch=1\r\n");
    }
    EXPECT_EQ(Read("Options", "UserInch"), "1");
    EXPECT_EQ(Read("BarCodes", "CurBCN"), "<default>");
    // A file removed during a use is gone for the next one.
    {
        ProfileUse use;
        EXPECT_EQ(Read("Options", "UserInch"), "1");
        QFile::remove(path);
        EXPECT_EQ(Read("Options", "UserInch"), "1");
    }
    EXPECT_EQ(Read("Options", "UserInch"), "<default>");
}
