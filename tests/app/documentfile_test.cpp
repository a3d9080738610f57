// The label document's file and life: the bytes of the file for a table of designs, every field saved and
// opened again, what is not saved, the label stock as the database has it, the default font of a new
// document, the one refused close after print preview, and files that are refused: another stamp, a file
// that ends early or claims more than it holds, a save that cannot be written.
#include "framework/mdichildwnd.h"
#include "mainfrm.h"
#include "platform/shell.h"
#include "resource.h"
#include "tavolin.h"
#include "tavolindoc.h"

#include "support/appharness.h"
#include "support/labelstockfields.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <bit>
#include <csignal>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The file's forms written by hand: little-endian words, IEEE 754 doubles, texts with their length
// prefix (one byte below 255, else 0xFF and a word below 0xFFFE, else 0xFF, 0xFFFF and a 32-bit length),
// lists as a count and their texts.
class Bytes {
public:
    // The cast to unsigned keeps the two's complement bits, so a negative value has its usual four
    // bytes: -1 becomes FF FF FF FF.
    Bytes& Int(std::int32_t v) { return Little(std::uint32_t(v), 4); }
    Bytes& Word(std::uint16_t v) { return Little(v, 2); }
    Bytes& Byte(std::uint8_t v) { return Little(v, 1); }
    Bytes& Double(double v) { return Little(std::bit_cast<std::uint64_t>(v), 8); }
    // The prefix counts bytes, not characters of an encoding. A text of 300 bytes starts with FF
    // 2C 01, one of 70000 with FF FF FF 70 11 01 00. The word form stops below 0xFFFE because that
    // value and 0xFFFF are markers, not lengths. An empty text is the single byte 00.
    Bytes& Text(const std::string& text)
    {
        if (text.size() < 255)
            Byte(std::uint8_t(text.size()));
        else if (text.size() < 0xFFFE)
            Byte(0xFF).Word(std::uint16_t(text.size()));
        else
            Byte(0xFF).Word(0xFFFF).Int(std::int32_t(text.size()));
        m_bytes += text;
        return *this;
    }
    // The count is always two bytes, so a list of more than 65535 texts would wrap and cannot be
    // described with this method.
    Bytes& List(const std::vector<std::string>& texts)
    {
        Word(std::uint16_t(texts.size()));
        for (const std::string& text : texts)
            Text(text);
        return *this;
    }
    Bytes& Raw(const std::string& bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    // The reference is good only as long as the Bytes object lives; calls on a temporary must use
    // or copy the text within the same expression.
    const std::string& Str() const { return m_bytes; }

private:
    // Puts out the lowest byte first: each turn shifts the next eight bits down and the cast to
    // char drops the rest. Every number of the file goes through here, so the result does not
    // depend on the byte order of the machine.
    Bytes& Little(std::uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            m_bytes.push_back(char(v >> (8 * i)));
        return *this;
    }
    std::string m_bytes;
};

// In hexadecimal 0x013217C5, so a file starts with C5 17 32 01.
constexpr int kStamp = 20060101;
// A label-stock number that the database lacks: the document keeps the record that its file holds.
constexpr int kMissingStock = kStockNotInCatalogue;

// The built-in label stock and design.
Bytes& DefaultStock(Bytes& b)
{
    // The order is the file's order: four texts, the page size number, six measures, then the
    // labels across and down. The single-label position, nCol and nRow, has no place in it. The
    // function appends to b and returns it, so nested calls write from the inside out: head,
    // stock, settings.
    return b.Text("Aone 28171").Text("Aone").Text("Address").Text("A4(21*29.7cm)").Int(9).Double(0.65).Double(0.79)
        .Double(1.67).Double(3.55).Double(1.67).Double(3.55).Int(2).Int(6);
}
Bytes& DefaultSettings(Bytes& b, const std::string& strValue = "123", int nQuantity = 1,
                       const std::string& strUserField1 = "Quorvane Soft, Inc.",
                       const std::string& strUserField2 = "Quorvane Soft, Inc.", int nPaperID = 381)
{
    // The fifteen values come in the same order as in SettingsFields. The parameters are the ones
    // that the tests vary; a list of imported values, if its flag is set, has to be appended by
    // the caller after this.
    return b.Int(1).Text(strValue).Int(0).Int(nQuantity).Text(strUserField1).Text(strUserField2).Int(8).Int(0)
        .Int(0).Int(0).Int(1).Text("Arial").Int(nPaperID).Int(23).Int(0);
}

auto SettingsFields(const CLabelSettings& s)
{
    // The tuple holds copies, so a result taken earlier serves as a snapshot that later changes to
    // the settings do not touch. A new field of CLabelSettings has to be added here, or no
    // comparison in these tests will notice it.
    return std::tuple(s.bShowMsg, s.strMsgValue, s.nBarCodeInc, s.nQuanlity, s.strUserField1, s.strUserField2,
                      s.nFontSize, s.bBold, s.bItalic, s.bUnderline, s.eAlign, s.strFaceName, s.nPaperID, s.eSymbo,
                      s.nUserField2Inc);
}

class DocumentFile : public ::testing::Test {
protected:
    QString PathOf(const char* pszName) const { return harness.Ini().Path() + u'/' + QLatin1String(pszName); }
    // Opens through the application, as opposed to a CTavolinDoc built on the stack. The result is
    // null for a refused file, since dynamic_cast passes null on, and so callers check it before
    // they use it.
    CTavolinDoc* Open(const QString& strPath)
    {
        auto* pDoc = dynamic_cast<CTavolinDoc*>(harness.App().OpenDocumentFile(strPath));
        harness.Settle();
        return pDoc;
    }
    CTavolinDoc* New() { return harness.NewDocument(); }
    CMainFrame* Frame() { return &harness.Frame(); }
    // Returns a fresh copy at each call, with each message cut to its first 200 characters. Text
    // that a test looks for, such as a file name after a long path, must fall within them. The
    // list grows through the whole test, so loops compare its size before and after.
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxCall& call : harness.Boxes())
            texts.push_back(call.strText.substr(0, 200));
        return texts;
    }
    int OpenDocuments() const { return harness.App().GetOpenDocumentCount(); }

    AppHarness harness;
};

TEST_F(DocumentFile, TheFileIsTheStampTheFlagsTheRecordsAndTheListOfEachFlagThatIsSet)
{
    const std::string strLong1(300, 'x');    // three-byte prefix
    const std::string strLong2(70000, 'y');  // seven-byte prefix
    struct Case {
        const char* name;
        std::function<void(CTavolinDoc&)> design;
        std::string bytes;
    };
    // The two words after the stamp are the flags for imported bar code values and for an imported
    // user field 2. With both at 0 the file ends after the settings, without even an empty count.
    Bytes plain;
    DefaultSettings(DefaultStock(plain.Int(kStamp).Int(0).Int(0)));
    Bytes threeValues;
    DefaultSettings(DefaultStock(threeValues.Int(kStamp).Int(1).Int(0)), kFromDataBase, 3)
        .Word(3).Text("A-1").Text("").Text("C\xE9");
    // With both flags set, the bar code values come first and those of user field 2 second.
    Bytes bothLists;
    DefaultSettings(DefaultStock(bothLists.Int(kStamp).Int(1).Int(1)), kFromDataBase, 2, "Quorvane Soft, Inc.",
                    kFromDataBase)
        .List({"1", "2"}).List({"first", "second"});
    // Only the list whose flag is set is written, so here the texts of user field 2 follow the
    // settings directly.
    Bytes userField2Only;
    DefaultSettings(DefaultStock(userField2Only.Int(kStamp).Int(0).Int(1)), "123", 1, "Quorvane Soft, Inc.",
                    kFromDataBase)
        .List({"only"});
    Bytes longTexts;
    DefaultSettings(DefaultStock(longTexts.Int(kStamp).Int(0).Int(0)), "123", 1, strLong1, strLong2);

    const Case cases[] = {
        {"no imported values", [](CTavolinDoc&) {}, plain.Str()},
        {"three imported values, none for user field 2",
         [](CTavolinDoc& doc) {
             doc.m_bBarCodeFromDB = TRUE;
             // The empty text in the middle must survive as an entry of its own, and \xE9 is one
             // byte, so the last text has length 2.
             doc.m_lstBarCodeValues = {"A-1", "", "C\xE9"};
             doc.m_LabelSettings.strMsgValue = kFromDataBase;
             doc.m_LabelSettings.nQuanlity = 3;
         },
         threeValues.Str()},
        {"both lists",
         [](CTavolinDoc& doc) {
             doc.m_bBarCodeFromDB = doc.m_bUserField2FromDB = TRUE;
             doc.m_lstBarCodeValues = {"1", "2"};
             doc.m_lstUserField2Values = {"first", "second"};
             doc.m_LabelSettings.strMsgValue = doc.m_LabelSettings.strUserField2 = kFromDataBase;
             doc.m_LabelSettings.nQuanlity = 2;
         },
         bothLists.Str()},
        {"user field 2 only",
         [](CTavolinDoc& doc) {
             doc.m_bUserField2FromDB = TRUE;
             doc.m_lstUserField2Values = {"only"};
             doc.m_LabelSettings.strUserField2 = kFromDataBase;
         },
         userField2Only.Str()},
        {"texts of 300 and 70000 characters",
         [&](CTavolinDoc& doc) {
             doc.m_LabelSettings.strUserField1 = strLong1;
             doc.m_LabelSettings.strUserField2 = strLong2;
         },
         longTexts.Str()},
    };
    // The head: the stamp 20060101 and the two flags.
    EXPECT_EQ(plain.Str().substr(0, 12), std::string("\xC5\x17\x32\x01\0\0\0\0\0\0\0\0", 12));
    // Three imported values end the file: a two-byte count of 3 and the three texts.
    const std::string strTail("\x03\x00" "\x03" "A-1" "\x00" "\x02" "C\xE9", 10);
    // The tail is 10 bytes: 2 for the count, 4 for A-1, 1 for the empty text, 3 for the last. That
    // length is given because the literal holds zero bytes, and the literal is split because
    // "\x03A" would be read as one escape.
    EXPECT_EQ(threeValues.Str().substr(threeValues.Str().size() - strTail.size()), strTail);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built directly and not by the application, so it starts from the built-in settings that
        // DefaultSettings describes.
        CTavolinDoc doc;
        c.design(doc);
        // Every case saves to the same path. After "both lists" comes a shorter file, so bytes
        // left over from the earlier one would show in the comparison.
        const QString strPath = PathOf("design.qlb");
        ASSERT_TRUE(doc.OnSaveDocument(strPath));
        EXPECT_EQ(ReadFileBytes(strPath), c.bytes);

        CTavolinDoc* pOpened = Open(strPath);
        ASSERT_NE(pOpened, nullptr);
        EXPECT_EQ(SettingsFields(pOpened->m_LabelSettings), SettingsFields(doc.m_LabelSettings));
        EXPECT_EQ(pOpened->m_bBarCodeFromDB, doc.m_bBarCodeFromDB);
        EXPECT_EQ(pOpened->m_bUserField2FromDB, doc.m_bUserField2FromDB);
        EXPECT_EQ(pOpened->m_lstBarCodeValues, doc.m_lstBarCodeValues);
        EXPECT_EQ(pOpened->m_lstUserField2Values, doc.m_lstUserField2Values);
        EXPECT_FALSE(pOpened->IsModified());
        // Closed in each round, because the next one saves and opens the same path again.
        pOpened->OnCloseDocument();
        harness.Settle();
    }
    // The streamed part is evaluated only when the check fails, and then there is a first message,
    // so front() is never called on an empty list.
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
}

TEST_F(DocumentFile, EveryStoredFieldComesBackAndTheSingleLabelPositionStaysTheReadersOwn)
{
    CTavolinDoc doc;
    CLabelStock& k = doc.m_LabelStock;
    k.strLabelName = "L-7";
    k.strBrand = "Brand \xC6";
    k.strType = "Shipping";
    k.strPageSize = "Letter(8.5*11in)";
    k.nPageSize = 1;
    // The six measures all differ from one another, as do the two counts below, so a value read
    // into the wrong field shows.
    k.nTopMargin = 0.5;
    k.nSideMargin = 0.1875;
    k.nVerPitch = 1.25;
    k.nHorPitch = 2.75;
    k.nLabelHeight = 1;
    k.nLabelWidth = 2.625;
    k.nAcrossNum = 3;
    k.nDownNum = 8;
    k.nCol = 2;
    k.nRow = 3;
    CLabelSettings& s = doc.m_LabelSettings;
    // Each setting from here on, the stock number aside, differs from the built-in one, so a field
    // that was not stored would come back as its default and fail.
    s.bShowMsg = 0;
    s.strMsgValue = "HELLO-0001";
    s.nBarCodeInc = -3;
    s.nQuanlity = 7;
    s.strUserField1 = "first \xE9";
    s.strUserField2 = "second";
    s.nFontSize = 14;
    s.bBold = 1;
    s.bItalic = 1;
    s.bUnderline = 1;
    s.eAlign = 0;
    s.strFaceName = "Times New Roman";
    // A number that the database holds would make opening replace the record above with the
    // database's own, and the comparison of the stock would then say nothing about the file.
    s.nPaperID = kMissingStock;
    s.eSymbo = 1; // Code 39
    s.nUserField2Inc = 5;
    const QString strPath = PathOf("every field.qlb");
    ASSERT_TRUE(doc.OnSaveDocument(strPath));

    CTavolinDoc* pOpened = Open(strPath);
    ASSERT_NE(pOpened, nullptr);
    EXPECT_EQ(SettingsFields(pOpened->m_LabelSettings), SettingsFields(s));
    CLabelStock expected = k;
    // The position on the sheet was set to column 2, row 3 above, but it is not in the file, so
    // the opened document has 0 for both.
    expected.nCol = expected.nRow = 0;
    EXPECT_EQ(Fields(pOpened->m_LabelStock), Fields(expected));
    // One bar code for each label of the quantity, 7, made on opening although the file holds no
    // list.
    EXPECT_EQ(pOpened->m_BarCodeList.size(), 7u);
    EXPECT_EQ(pOpened->GetPathName(), strPath);
    EXPECT_EQ(pOpened->GetTitle(), QStringLiteral("every field.qlb"));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(DocumentFile, ZoomAndRotationAreNotSaved)
{
    CTavolinDoc plain;
    CTavolinDoc turned;
    turned.m_fZoomFactor = 2.0f;
    turned.m_fAngle = 90.0f;
    ASSERT_TRUE(plain.OnSaveDocument(PathOf("plain.qlb")));
    ASSERT_TRUE(turned.OnSaveDocument(PathOf("turned.qlb")));
    // Equal bytes show that neither value leaves a trace in the file; the checks below show that
    // the opened view starts at its defaults.
    EXPECT_EQ(ReadFileBytes(PathOf("turned.qlb")), ReadFileBytes(PathOf("plain.qlb")));

    CTavolinDoc* pOpened = Open(PathOf("turned.qlb"));
    ASSERT_NE(pOpened, nullptr);
    EXPECT_EQ(pOpened->m_fZoomFactor, 1.0f);
    EXPECT_EQ(pOpened->m_fAngle, 0.0f);
    EXPECT_EQ(Frame()->GetPaneText(ID_INDICATOR_ZOOM), "100%");
    EXPECT_EQ(Frame()->GetPaneText(ID_INDICATOR_ANGLE), "0 Degree");
}

TEST_F(DocumentFile, OpeningThenSavingWritesTheLabelStockThatTheDatabaseHolds)
{
    // Stock 1 of the catalogue (data/labelstocks.csv): "30 per sheet 1 x 2-5/8 in", Letter, 3 x 10.
    Bytes stale;
    // Every field of this record differs from stock 1. Only the number 1 in the settings below
    // links the file to the catalogue.
    stale.Int(kStamp).Int(0).Int(0).Text("old name").Text("old brand").Text("old type").Text("old size").Int(9)
        .Double(9).Double(9).Double(9).Double(9).Double(9).Double(9).Int(1).Int(1);
    DefaultSettings(stale, "123", 1, "Quorvane Soft, Inc.", "Quorvane Soft, Inc.", 1);
    WriteFileBytes(PathOf("stale.qlb"), stale.Str());

    CTavolinDoc* pOpened = Open(PathOf("stale.qlb"));
    ASSERT_NE(pOpened, nullptr);
    EXPECT_EQ(Frame()->GetPaneText(ID_INDICATOR_LABEL), "Letter-30 per sheet 1 x 2-5/8 in");
    // Saves to the path it was opened from, so the stale file itself is rewritten.
    ASSERT_TRUE(pOpened->DoFileSave());

    Bytes expected;
    expected.Int(kStamp).Int(0).Int(0).Text("30 per sheet 1 x 2-5/8 in").Text("Letter").Text("Address")
        .Text("Letter(8.5*11in)").Int(1).Double(0.5).Double(0.1875).Double(1).Double(2.75).Double(1).Double(2.625)
        .Int(3).Int(10);
    // The same settings as in the stale file: opening and saving exchanges the stock record and
    // leaves the rest alone.
    DefaultSettings(expected, "123", 1, "Quorvane Soft, Inc.", "Quorvane Soft, Inc.", 1);
    EXPECT_EQ(ReadFileBytes(PathOf("stale.qlb")), expected.Str());
}

TEST_F(DocumentFile, ANewDocumentTakesTheDefaultFontOfTheSettingsFile)
{
    struct Case {
        const char* name;
        std::string options;
        std::string strFace;
        int nSize, bBold, bItalic, bUnderline;
    };
    // In the last case an absent key gives an empty face name and size 0, not the built-in Arial
    // and 8. A missing style flag counts as 0.
    const Case cases[] = {
        {"all set", "Font_FaceName=Times New Roman\nFont_Size=12\nFont_Bold=1\nFont_Italic=1\nFont_Underline=1\n",
         "Times New Roman", 12, 1, 1, 1},
        {"some set", "Font_FaceName=Courier New\nFont_Size=10\n", "Courier New", 10, 0, 0, 0},
        {"none set: as read", "", "", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before New(), as the font is taken when the document is created.
        harness.Ini().WriteIni("[Options]\n" + c.options);
        CTavolinDoc* pDoc = New();
        ASSERT_NE(pDoc, nullptr);
        // Only the five font fields are replaced; all other settings must be equal to those of a
        // default-constructed CLabelSettings.
        CLabelSettings expected;
        expected.strFaceName = c.strFace;
        expected.nFontSize = c.nSize;
        expected.bBold = c.bBold;
        expected.bItalic = c.bItalic;
        expected.bUnderline = c.bUnderline;
        EXPECT_EQ(SettingsFields(pDoc->m_LabelSettings), SettingsFields(expected));
        EXPECT_EQ(pDoc->m_BarCodeList.size(), 1u);
        EXPECT_FALSE(pDoc->IsModified());
        EXPECT_EQ(pDoc->GetTitle(), QStringLiteral("Untitled"));
        pDoc->OnCloseDocument();
        harness.Settle();
    }
}

TEST_F(DocumentFile, AfterPrintPreviewStartedTheFirstCloseOfTheWindowDoesNothing)
{
    CTavolinDoc* pDoc = New();
    ASSERT_NE(pDoc, nullptr);
    // Without a change there would be nothing to ask about, and the silence of the first close
    // would prove nothing.
    pDoc->SetModifiedFlag();
    pDoc->m_bVetoClose = TRUE; // what starting print preview does
    // QPointer turns null when the window is destroyed, so the test can tell a refused close from
    // a real one without touching a dead object.
    QPointer<CMDIChildWnd> pChild = Frame()->MDIGetActive();
    pChild->close();
    harness.Settle();
    EXPECT_FALSE(pChild.isNull());
    // The refusal is used up by one close, so the second goes the normal way and asks.
    EXPECT_FALSE(pDoc->m_bVetoClose);
    EXPECT_TRUE(Boxes().empty());

    harness.answer = IDNO;
    pChild->close();
    harness.Settle();
    EXPECT_TRUE(pChild.isNull());
    // The list covers both closes, so this also shows that the question came once only. Answering
    // No closes the window and its document without a save.
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Save changes to Untitled?"});
    EXPECT_EQ(OpenDocuments(), 0);
}

TEST_F(DocumentFile, FilesOfAnotherStampOrDamagedOnesAreRefusedAndTheOpenDocumentStaysAsItWas)
{
    CTavolinDoc* pOpen = New();
    ASSERT_NE(pOpen, nullptr);
    pOpen->m_LabelSettings.strMsgValue = "KEEP";
    pOpen->CreateBarCodes(TRUE);
    const auto before = SettingsFields(pOpen->m_LabelSettings);

    // The bar code flag is set, so the list is required: its 8 bytes, a count of 2 and then v1 and
    // v2 with a length byte each, end the file. A file cut just before them must be refused too.
    Bytes valid;
    DefaultSettings(DefaultStock(valid.Int(kStamp).Int(1).Int(0)), kFromDataBase, 2).List({"v1", "v2"});
    const std::string& ok = valid.Str();
    const std::string strForeign = "Not a Pelmora document";
    const std::string strBadFormat = "Unexpected file format.";
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    };
    // The first four bytes decide the message: a whole but wrong stamp, even "[Opt" of a text
    // file, gives strForeign, and anything that goes wrong later gives strBadFormat. An empty file
    // has no stamp to compare and counts as the latter. The cuts added below therefore start at 4
    // bytes, where the stamp is complete.
    std::vector<Case> cases = {
        {"stamp of another version", Bytes().Int(20060102).Str() + ok.substr(4), strForeign},
        {"stamp in the other byte order", std::string("\x01\x32\x17\xC5", 4) + ok.substr(4), strForeign},
        {"a text file", "[Options]\nUserInch=1\n", strForeign},
        {"empty", "", strBadFormat},
        {"a text longer than the file", ok.substr(0, 12) + Bytes().Byte(0xFF).Word(0xFFFF).Int(0x7FFFFFFF).Str() + "Aone",
         strBadFormat},
        {"a list longer than the file", ok.substr(0, ok.size() - 8) + Bytes().Word(0xFFFF).Int(-1).Str(), strBadFormat},
        {"a wide text", ok.substr(0, 12) + Bytes().Byte(0xFF).Word(0xFFFE).Byte(4).Str() + "Aone", strBadFormat},
    };
    // Every file that ends before its last byte.
    for (size_t n = 4; n < ok.size(); ++n)
        cases.push_back({"ends early", ok.substr(0, n), strBadFormat});

    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(c.bytes.size()) + " bytes");
        const size_t nBefore = Boxes().size();
        WriteFileBytes(PathOf("damaged.qlb"), c.bytes);
        EXPECT_EQ(Open(PathOf("damaged.qlb")), nullptr);
        // Exactly one message for each refusal. It is an ASSERT because the next line takes the
        // last message.
        ASSERT_EQ(Boxes().size(), nBefore + 1);
        const std::string strShown = Boxes().back();
        // strForeign is only a mark for the case; its own words are never searched for. The text
        // expected in its place includes the file name and a line break.
        EXPECT_NE(strShown.find(c.message == strForeign ? "damaged.qlb\nThis file is not a Pelmora document"
                                                        : c.message),
                  std::string::npos)
            << strShown;
        // A refused file must leave no half-read document behind, and the one from before must
        // still be active, unchanged and marked as modified.
        ASSERT_EQ(OpenDocuments(), 1);
        EXPECT_EQ(Frame()->GetActiveDocument(), pOpen);
        EXPECT_EQ(SettingsFields(pOpen->m_LabelSettings), before);
        EXPECT_TRUE(pOpen->IsModified());
    }
    // The whole file opens.
    WriteFileBytes(PathOf("whole.qlb"), ok);
    const size_t nBefore = Boxes().size();
    // The counterpart of the cuts: with its last byte in place the same file is accepted without a
    // message.
    EXPECT_NE(Open(PathOf("whole.qlb")), nullptr);
    EXPECT_EQ(Boxes().size(), nBefore);
}

TEST_F(DocumentFile, ASaveThatCannotBeWrittenLeavesThePreviousFileAndSaysSo)
{
    CTavolinDoc* pDoc = New();
    ASSERT_NE(pDoc, nullptr);
    const QString strPath = PathOf("kept.qlb");
    // Gives the document its path, so that DoFileSave below writes to the same file.
    ASSERT_TRUE(pDoc->DoSave(strPath));
    const std::string before = ReadFileBytes(strPath);
    ASSERT_FALSE(before.empty());

    // A disk that takes no more than 64 bytes per file, as a full one would.
    pDoc->m_LabelSettings.strUserField1 = std::string(5000, 'z');
    pDoc->SetModifiedFlag();
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that the save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard one stays as it was, so the process may raise the
    // soft limit again afterwards.
    rlimit small = old;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit holds for every file that the process writes, so the result is only kept here and
    // checked after the limit is lifted.
    const BOOL bSaved = pDoc->DoFileSave();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(bSaved);
    // The earlier content must survive byte for byte, so a failed save may not have cut or
    // overwritten the file.
    EXPECT_EQ(ReadFileBytes(strPath), before);
    // The change is still unsaved, and the document has to go on saying so.
    EXPECT_TRUE(pDoc->IsModified());
    ASSERT_EQ(Boxes().size(), 1u);
    // Either message will do; the test does not fix which of the two a failed write brings up.
    EXPECT_TRUE(Boxes()[0] == "An unexpected error occurred while writing kept.qlb." ||
                Boxes()[0] == "Failed to save document.")
        << Boxes()[0];
}

} // namespace
