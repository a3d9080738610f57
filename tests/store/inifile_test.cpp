/*
 * Checks how settings and three histories of recent texts are read from and written to the
 * settings file. The table kHistories pairs each history's section and keys with its operations,
 * so one test body can run over all three. Load, Save, Entry and Count each build a new CIniFile,
 * so their results have passed through the file and not through an object's memory. A
 * TempIniDirectory redirects the settings path while it lives; it has to be made before the first
 * read or write, or the test would work on SetupInfo.ini beside the program.
 */
#include "store/inifile.h"

#include "support/tempinidir.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include <string>
#include <string_view>

namespace {

using StringList = std::vector<std::string>;

// One history as the tests drive it: its keys in the file and its two operations.
struct HistoryCase {
    // Printed with a failed expectation to show which history it concerns.
    const char* name;
    const char* section;
    // The stored count is one more than the number of entries, that is, the next free index: one
    // entry gives 2.
    const char* countKey;
    const char* entryPrefix;
    // Whether saving the text "*From DataBase*" stores it or is ignored.
    bool keepsFromDataBase;
    // Fills the list with the newest entry first. The tests expect -1 when there is no file and
    // otherwise the count, such as 2 for one entry.
    std::function<int(CIniFile&, StringList&)> load;
    std::function<void(CIniFile&, const std::string&)> save;
    std::function<int(const CIniFile&)> count;
};

// The order matters: some tests pick the barcode history as element 0 and user field 2 as element
// 2.
const HistoryCase kHistories[] = {
    {"barcode values", "BarCodes", "CurBCN", "BCN_", false,
     [](CIniFile& ini, StringList& l) { return ini.LoadBarCodeHistory(l); },
     [](CIniFile& ini, const std::string& s) { ini.SaveBarCodeHistory(s); },
     [](const CIniFile& ini) { return ini.m_nCurBCN; }},
    {"user field 1", "UFD1S", "CurUFD1", "UFD1_", true,
     [](CIniFile& ini, StringList& l) { return ini.LoadUserField1History(l); },
     [](CIniFile& ini, const std::string& s) { ini.SaveUserField1History(s); },
     [](const CIniFile& ini) { return ini.m_nCurUFD1; }},
    {"user field 2", "UFD2S", "CurUFD2", "UFD2_", false,
     [](CIniFile& ini, StringList& l) { return ini.LoadUserField2History(l); },
     [](CIniFile& ini, const std::string& s) { ini.SaveUserField2History(s); },
     [](const CIniFile& ini) { return ini.m_nCurUFD2; }},
};

StringList Load(const HistoryCase& h)
{
    CIniFile ini;
    // Starts with an old element so that a load which appended without clearing the list would
    // show.
    StringList lst{"stale"};
    h.load(ini, lst);
    return lst;
}

void Save(const HistoryCase& h, const std::string& s)
{
    CIniFile ini;
    h.save(ini, s);
}

std::string Entry(const HistoryCase& h, int i)
{
    CIniFile ini;
    std::string s;
    // The keys are the prefix and a number from 1, such as "BCN_17". A missing key reads as empty
    // text.
    ini.GetString(h.section, h.entryPrefix + std::to_string(i), s);
    return s;
}

// Reads the count from the file, unlike HistoryCase::count, which reads the object's member.
int Count(const HistoryCase& h)
{
    CIniFile ini;
    return ini.GetInt(h.section, h.countKey);
}

std::string Text(int i) { return "value " + std::to_string(i); }

// The application object reads its options before main, when no QCoreApplication exists yet.
const bool g_bAppBeforeMain = QCoreApplication::instance() != nullptr;
// Initialised after the flag above, as variables of one file are in order of definition, so both
// describe the time before main.
const QString g_strDirectoryBeforeMain = CIniFile::GetAppDirectory();

} // namespace

TEST(IniFile, ConstructionAndPaths)
{
    CIniFile ini;
    // The counts are 0 until a history is loaded or saved; loading without a file sets them to 1.
    EXPECT_EQ(ini.m_nCurBCN, 0);
    EXPECT_EQ(ini.m_nCurUFD1, 0);
    EXPECT_EQ(ini.m_nCurUFD2, 0);
    EXPECT_EQ(ini.m_strFileName, "SetupInfo.ini");
    EXPECT_EQ(CIniFile::GetAppDirectory(), QCoreApplication::applicationDirPath());
    EXPECT_FALSE(g_bAppBeforeMain);
    EXPECT_EQ(g_strDirectoryBeforeMain, QCoreApplication::applicationDirPath());
    EXPECT_EQ(ini.GetIniPath(), QCoreApplication::applicationDirPath() + "/SetupInfo.ini");

    TempIniDirectory dir;
    // The object was made before the redirection and still follows it, so the path is worked out
    // at each call. The application directory stays as it was.
    EXPECT_EQ(ini.GetIniPath(), dir.IniPath());
    EXPECT_EQ(CIniFile::GetAppDirectory(), QCoreApplication::applicationDirPath());
}

TEST(IniFile, NoFileReadsDefaultsAndEmptyHistories)
{
    TempIniDirectory dir;
    CIniFile ini;
    for (const char* key : {"UserInch", "PrintGrid", "ShowToolBox", "ToolBox_x", "ToolBox_y", "Pdf417_ErrorLevel",
                            "Pdf417_Cols", "Font_Size", "Font_Bold", "Font_Italic", "Font_Underline", "CheckDel"})
        EXPECT_EQ(ini.GetInt("Options", key), 0) << key;
    for (const char* key : {"Adjust_x", "Adjust_y", "Font_FaceName"}) {
        // A missing key must overwrite the caller's string, not leave the old text in it.
        std::string s = "stale";
        ini.GetString("Options", key, s);
        EXPECT_EQ(s, "") << key;
    }
    for (const auto& h : kHistories) {
        StringList lst{"stale"};
        EXPECT_EQ(h.load(ini, lst), -1) << h.name;
        EXPECT_TRUE(lst.empty()) << h.name;
        // No entries means that the next free index is 1.
        EXPECT_EQ(h.count(ini), 1) << h.name;
    }
    // Reading alone must not create the file.
    EXPECT_FALSE(dir.IniExists());
}

TEST(IniFile, ValuesWrittenReadBack)
{
    TempIniDirectory dir;
    CIniFile writer;
    CIniFile reader; // a second object sees the first one's writes at once
    writer.WriteInt("Options", "ToolBox_x", -40);
    writer.WriteString("Options", "Font_FaceName", "Arial");
    writer.WriteString("Options", "Adjust_x", "0.250000");
    // Sections and keys are found without regard to letter case.
    EXPECT_EQ(reader.GetInt("options", "toolbox_x"), -40);
    std::string s;
    reader.GetString("Options", "Font_FaceName", s);
    EXPECT_EQ(s, "Arial");
    reader.GetString("Options", "Adjust_x", s);
    EXPECT_EQ(s, "0.250000");
    // New keys are appended to their section in the order of the writes, and a new file gets CR LF
    // line ends.
    EXPECT_EQ(dir.ReadIni(), "[Options]\r\nToolBox_x=-40\r\nFont_FaceName=Arial\r\nAdjust_x=0.250000\r\n");
}

TEST(IniFile, FirstSaveCreatesTheFileWithCountTwo)
{
    for (const auto& h : kHistories) {
        TempIniDirectory dir;
        CIniFile ini;
        h.save(ini, "first");
        EXPECT_EQ(h.count(ini), 2) << h.name;
        // For the barcode values this is [BarCodes], BCN_1=first, CurBCN=2: the entries come
        // before the count.
        EXPECT_EQ(dir.ReadIni(), std::string("[") + h.section + "]\r\n" + h.entryPrefix + "1=first\r\n" +
                                     h.countKey + "=2\r\n")
            << h.name;
        StringList lst;
        EXPECT_EQ(h.load(ini, lst), 2) << h.name;
        EXPECT_EQ(lst, StringList{"first"}) << h.name;
    }
}

TEST(IniFile, SeventeenAndEighteenDistinctSaves)
{
    for (const auto& h : kHistories) {
        TempIniDirectory dir;
        for (int i = 1; i <= 17; ++i)
            Save(h, Text(i));
        // Each save puts its text on top and moves the others down, and 16 are kept. After 17
        // saves the list runs from "value 17" to "value 2", and "value 1" has dropped out.
        StringList expected;
        for (int i = 17; i >= 2; --i)
            expected.push_back(Text(i));
        EXPECT_EQ(Load(h), expected) << h.name;
        // The count stops at 17, which is 16 entries plus one.
        EXPECT_EQ(Count(h), 17) << h.name;
        EXPECT_EQ(Entry(h, 17), "") << h.name; // the 17th element is never written

        Save(h, Text(18));
        expected.pop_back();
        expected.insert(expected.begin(), Text(18));
        EXPECT_EQ(Load(h), expected) << h.name;
        EXPECT_EQ(Count(h), 17) << h.name;
        // The list now runs from 18 down, so the 16th entry is 18 - 15 = 3.
        EXPECT_EQ(Entry(h, 16), Text(3)) << h.name;
    }
}

TEST(IniFile, RepeatedTextChangesNothingButOtherCaseIsNew)
{
    for (const auto& h : kHistories) {
        TempIniDirectory dir;
        Save(h, "Alpha");
        Save(h, "beta");
        const std::string before = dir.ReadIni();
        Save(h, "Alpha"); // already kept: not moved to the top
        EXPECT_EQ(dir.ReadIni(), before) << h.name;
        // Texts are compared with regard to case, although keys are not.
        Save(h, "ALPHA");
        EXPECT_EQ(Load(h), (StringList{"ALPHA", "beta", "Alpha"})) << h.name;
        EXPECT_EQ(Count(h), 4) << h.name;
    }
}

TEST(IniFile, EmptyTextIsStoredOnce)
{
    for (const auto& h : kHistories) {
        TempIniDirectory dir;
        // Empty text is an entry like any other: the first save raises the count to 2, and the
        // second finds it already there.
        Save(h, "");
        Save(h, "");
        EXPECT_EQ(Load(h), StringList{""}) << h.name;
        EXPECT_EQ(Count(h), 2) << h.name;
    }
}

TEST(IniFile, LongTextIsWrittenWholeAndReadAs127Characters)
{
    const std::string long128 = std::string(100, 'a') + std::string(28, 'z');
    for (const auto& h : kHistories) {
        TempIniDirectory dir;
        Save(h, long128);
        EXPECT_NE(dir.ReadIni().find(h.entryPrefix + std::string("1=") + long128 + "\r\n"), std::string::npos);
        // Reading stops at 127 characters, so the last z is lost although the file holds all 128.
        EXPECT_EQ(Load(h), StringList{long128.substr(0, 127)}) << h.name;
        Save(h, long128); // the shortened entry is no exact match
        EXPECT_EQ(Load(h), (StringList{long128.substr(0, 127), long128.substr(0, 127)})) << h.name;
        EXPECT_EQ(Count(h), 3) << h.name;
    }
}

TEST(IniFile, FromDataBaseIsKeptOnlyByUserField1)
{
    // The one marker of the program, which the document writes too.
    static_assert(std::string_view(kFromDataBase) == "*From DataBase*");
    for (const auto& h : kHistories) {
        TempIniDirectory dir;
        Save(h, "*From DataBase*");
        if (h.keepsFromDataBase) {
            EXPECT_EQ(Load(h), StringList{"*From DataBase*"}) << h.name;
        } else {
            // A refused text leaves nothing behind, not even a new file.
            EXPECT_FALSE(dir.IniExists()) << h.name;
            Save(h, "*from database*"); // only the exact text is refused
            EXPECT_EQ(Load(h), StringList{"*from database*"}) << h.name;
        }
    }
}

TEST(IniFile, KeysInOtherLetterCasesAreTheHistorysKeys)
{
    TempIniDirectory dir;
    dir.WriteIni("[barcodes]\r\ncurbcn=3\r\nbcn_1=one\r\nBcn_2=two\r\n");
    EXPECT_EQ(Load(kHistories[0]), (StringList{"one", "two"}));
    Save(kHistories[0], "zero");
    // Existing keys keep their spelling and place and only change value. BCN_3 had no line yet, so
    // it is added in the program's own spelling.
    EXPECT_EQ(dir.ReadIni(), "[barcodes]\r\ncurbcn=4\r\nbcn_1=zero\r\nBcn_2=one\r\nBCN_3=two\r\n");
}

TEST(IniFile, RewriteKeepsCommentsAndOtherSectionsByteForByte)
{
    TempIniDirectory dir;
    const std::string head = "; settings of the label designer\n"
                             "[Options]\n"
                             "UserInch=1\n"
                             "Adjust_x=0.250000\n"
                             "\n"
                             "; the last barcode value\n"
                             "[BarCodes]\n";
    const std::string tail = "; hand-written note\n"
                             "\n"
                             "[UFD1S]\n"
                             "CurUFD1=1\n"
                             "stray line without equals\n";
    dir.WriteIni(head + "BCN_1=123\nCurBCN=2\n" + tail);
    Save(kHistories[0], "456");
    // The new key goes straight after the section's last key, ahead of the note that follows, and
    // takes the LF line end used in this file.
    EXPECT_EQ(dir.ReadIni(), head + "BCN_1=456\nCurBCN=3\nBCN_2=123\n" + tail);
}

TEST(IniFile, HandEditedCountIsBounded)
{
    // The count as found in the file, the number of entries then loaded, and the count after one
    // more save.
    struct Case { const char* count; int loaded; int saved; };
    const Case cases[] = {
        {"1000000000", 16, 17}, // reads 16 keys, not a billion
        {"18", 16, 17},
        {"0", 0, 2},
        {"-5", 0, 2},
        {"", 0, 2},
        {"junk", 0, 2},
    };
    for (const auto& c : cases) {
        TempIniDirectory dir;
        dir.WriteIni(std::string("[BarCodes]\nCurBCN=") + c.count + "\nBCN_1=kept\n");
        CIniFile ini;
        StringList lst;
        ini.LoadBarCodeHistory(lst);
        // With a count that is too large, the list is "kept" followed by 15 empty texts for the
        // keys that don't exist.
        EXPECT_EQ(int(lst.size()), c.loaded) << c.count;
        if (c.loaded > 0) {
            EXPECT_EQ(lst.front(), "kept") << c.count;
        }
        ini.SaveBarCodeHistory("new");
        EXPECT_EQ(ini.m_nCurBCN, c.saved) << c.count;
        EXPECT_EQ(Count(kHistories[0]), c.saved) << c.count;
        EXPECT_EQ(Load(kHistories[0]).front(), "new") << c.count;
    }
}

TEST(IniFile, MissingEntriesReadAsEmptyText)
{
    TempIniDirectory dir;
    dir.WriteIni("[UFD2S]\nCurUFD2=4\nUFD2_2=two\n");
    // A count of 4 stands for entries 1 to 3. The missing ones hold their places as empty texts,
    // so "two" stays second.
    EXPECT_EQ(Load(kHistories[2]), (StringList{"", "two", ""}));
}

TEST(IniFile, FindInListComparesWholeTextsExactly)
{
    CIniFile ini;
    const StringList lst{"Alpha", "", "beta gamma"};
    struct Case { const char* text; BOOL found; };
    const Case cases[] = {
        {"Alpha", TRUE}, {"", TRUE}, {"beta gamma", TRUE},
        {"alpha", FALSE}, {"Alph", FALSE}, {"Alpha ", FALSE}, {"beta", FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.FindInList(lst, c.text), c.found) << '"' << c.text << '"';
    // Empty text is found only where the list really has an empty element.
    EXPECT_EQ(ini.FindInList(StringList{}, ""), FALSE);
}

TEST(IniFile, ReadOnlySettingsFileIsLeftAlone)
{
    TempIniDirectory dir;
    const std::string before = "[BarCodes]\r\nCurBCN=2\r\nBCN_1=old\r\n";
    dir.WriteIni(before);
    ASSERT_TRUE(QFile::setPermissions(dir.IniPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    CIniFile ini;
    ini.SaveBarCodeHistory("new");
    ini.WriteInt("Options", "UserInch", 1);
    // Neither the history save nor the single setting may change a byte.
    EXPECT_EQ(dir.ReadIni(), before);
    // Load uses a new object, so "old" comes from the file and not from what ini holds after its
    // save.
    EXPECT_EQ(Load(kHistories[0]), StringList{"old"});
}
