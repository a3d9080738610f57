// Writes the seed corpora of the fuzz targets into the folder given (fuzz/corpus): real records made by
// the program's own store code, real label stocks of the catalogue, real settings files and connection
// strings, each in the input form its target reads. Run by `scripts/fuzz --corpus`.
#include "fuzzsupport.h"

#include "barcode/barcodefactory.h"
#include "labelsettings.h"
#include "store/labelstock.h"
#include "store/paperdatabase.h"
#include "tavolindoc.h"

#include <QDir>
#include <QFile>

#include <bit>
#include <limits>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Set by main before the first seed function runs; Write puts each target's folder below it.
QString g_strRoot;

// Creates the target's folder when it is missing and replaces a file of the same name. Files under
// other names stay, so a renamed seed leaves its old file behind. A failed write ends the program
// with status 1.
void Write(const char* pszTarget, const std::string& strName, const QByteArray& bytes)
{
    const QString strFolder = g_strRoot + u'/' + QString::fromLatin1(pszTarget);
    QDir().mkpath(strFolder);
    QFile file(strFolder + u'/' + QString::fromStdString(strName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "makecorpus: cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

// Where the program draws: the export picture, the sheet view in both units, the printer, print preview.
std::vector<std::pair<std::string, DrawRequest>> Requests()
{
    std::vector<std::pair<std::string, DrawRequest>> requests;
    // One request is changed step by step, so a field that is not set again keeps its value from
    // the entry before.
    DrawRequest r;
    r.nKind = FuzzSurface::Bitmap;
    r.size = CSize(340, 160);
    requests.emplace_back("export", r);
    r.nKind = FuzzSurface::ScreenInches;
    // The y is negative because the mapping modes with physical units grow upward. The cell is
    // 3.55 by 1.67 inches, the same as the 340 by 160 pixels of the export at 96 dpi.
    r.pt = CPoint(790, -650);
    r.size = CSize(3550, 1670);
    requests.emplace_back("screen-inches", r);
    r.nKind = FuzzSurface::ScreenMetric;
    // The same cell in 0.01 mm: 3.55 inches * 2540 = 9017. Its top, 0.65 inch down, is -1651, and
    // with the window origin at -29692 that makes -31343, so the cell appears at the same place in
    // the scrolled window.
    r.ptWindowOrg = CPoint(0, -29692);
    r.pt = CPoint(2006, -31343);
    r.size = CSize(9017, 4241);
    r.fZoom = 4.0f;
    r.fRotation = 90.0f;
    requests.emplace_back("screen-metric-zoom4-turned", r);
    // Back to the defaults, so that the zoom of 4, the quarter turn and the window origin do not
    // carry over to the printer.
    r = DrawRequest();
    r.nKind = FuzzSurface::Printer;
    r.pt = CPoint(187, -500);
    r.size = CSize(2750, 1000);
    r.bShowText = 0;
    requests.emplace_back("printer", r);
    // The cell is still the printer's, since preview shows the same page; the caption, switched
    // off above, is switched on again below.
    r.nKind = FuzzSurface::Preview;
    r.fZoom = 0.125f;
    r.fRotation = 270.0f;
    r.bShowText = 1;
    requests.emplace_back("preview-zoom-eighth", r);
    return requests;
}

// Makes one seed for each row of the table, varying the drawing request and the text attributes by
// simple arithmetic instead of writing every combination.
void BarCodes()
{
    struct Seed { int type; const char* name; std::string value; };
    // The type numbers go to CreateBarCode unchanged and also into the seed's first byte, so they
    // must fit in a BYTE. The result is used without a null check, so 99 too relies on getting an
    // object back.
    const Seed seeds[] = {
        {1, "code39", "CODE-39 $/+%"},      {2, "code128a", "ABC 123"},       {3, "upca", "03600029145"},
        {4, "code93", "Code 93!"},          {5, "industrial25", "12345"},     {6, "codabar", "A40156B"},
        {8, "upce", "0425261"},             {9, "ean13", "590123412345"},     {10, "ean8", "9638507"},
        {11, "code39ext", "Ab-1\t~"},       {12, "interleaved25", "1234567"}, {13, "iata25", "12345"},
        {14, "matrix25", "12345"},          {15, "msi", "1234"},              {16, "postnet", "55555"},
        {17, "code11", "123-45"},           {18, "code128b", "Code 128 b"},   {19, "code128c", "123456"},
        {20, "uccean128a", "UCC A"},        {21, "uccean128b", "ucc b"},      {22, "uccean128c", "0012"},
        {23, "pdf417", "PDF417 label 12345"}, {24, "code16k", "Code 16K 0123456789"}, {99, "unnamed-type", "any"},
        {23, "pdf417-long", std::string(300, 'p')}, {1, "code39-empty", ""},
    };
    const auto requests = Requests();
    size_t i = 0;
    for (const Seed& seed : seeds) {
        // Deals out the five requests in turn: rows 0, 5 and 10 get the export, row 1 the sheet in
        // inches. The request's name is part of the file name, so a row inserted in the middle
        // changes the pairing and the file names of the rows after it.
        const auto& [strRequest, request] = requests[i++ % requests.size()];
        std::unique_ptr<CBarCode> code = CreateBarCode(seed.type);
        code->strMsg = seed.value;
        code->strUserField1 = "Quorvane Soft, Inc.";
        // The type number also picks the attributes. Type 24 gets no second line, alignment 0 and
        // bold; type 9 gets a second line, alignment 0 and no bold.
        code->strUserField2 = seed.type % 2 ? "Second line of the label" : "";
        code->nFontWeight = 8;
        code->eHorAlign = seed.type % 3 == 0 ? 0 : 1;
        code->bBold = seed.type % 4 == 0;
        // Serialize both loads and stores and so is not const; the table's entry is const and has
        // to be copied first.
        DrawRequest r = request;
        Write("barcode", std::string(seed.name) + "-" + strRequest, StoreTo([&](CArchive& ar) {
                  // The order is that of the barcode target's reads: type number, request, then
                  // the object's own form.
                  ar << BYTE(seed.type);
                  r.Serialize(ar);
                  code->Serialize(ar);
              }));
    }
}

// Covers stocks as the program makes them, five rows of the catalogue, a long text and lengths at
// or beyond the limits.
void LabelStocks()
{
    Write("labelstock", "default", StoreTo([](CArchive& ar) { CLabelStock().Serialize(ar); }));
    CPaperDatabase paper;
    const std::pair<int, const char*> rows[] = {
        {1, "letter-30"}, {9, "letter-80"}, {24, "a4-30-full-bleed"}, {37, "a4-1-full-page"}, {40, "a4-65"}};
    for (const auto& [nID, pszName] : rows) {
        CLabelStock stock;
        // A missing row stops the run, as a seed holding just the default fields would look like a
        // catalogue stock without being one.
        if (!paper.GetLabel(&stock, nID)) {
            std::fprintf(stderr, "makecorpus: no catalogue row %d beside the program\n", nID);
            std::exit(1);
        }
        Write("labelstock", pszName, StoreTo([&](CArchive& ar) { stock.Serialize(ar); }));
    }
    CLabelStock named;
    // A text of 255 bytes or more no longer fits the one-byte length. 300 is 0x012C, so its prefix
    // is FF 2C 01.
    named.strLabelName = std::string(300, 'n');
    named.nAcrossNum = 1;
    named.nDownNum = 1;
    Write("labelstock", "long-name-3-byte-prefix", StoreTo([&](CArchive& ar) { named.Serialize(ar); }));
    // Lengths and counts beyond any sheet, as a damaged row or file holds them, and the edges of the taken.
    const std::pair<const char*, void (*)(CLabelStock&)> edges[] = {
        {"hostile-lengths", [](CLabelStock& s) {
             s.nTopMargin = 1e300;
             s.nHorPitch = std::numeric_limits<double>::infinity();
             s.nSideMargin = -std::numeric_limits<double>::infinity();
             s.nLabelHeight = std::numeric_limits<double>::quiet_NaN();
             // 2200000 inches are 2.2e9 thousandths of an inch, a little over the largest int,
             // 2147483647; the values above are far out of range or not finite.
             s.nVerPitch = 2200000;
         }},
        {"hostile-100000-by-100000", [](CLabelStock& s) { s.nAcrossNum = s.nDownNum = 100000; }},
        {"largest-1000-by-1000", [](CLabelStock& s) {
             // 1000 labels and 100 inches are the upper limits the document target accepts, both
             // inclusive.
             s.nAcrossNum = s.nDownNum = 1000;
             s.nTopMargin = s.nSideMargin = s.nVerPitch = s.nHorPitch = s.nLabelHeight = s.nLabelWidth = 100;
         }},
        {"smallest", [](CLabelStock& s) {
             // The lower limits: margins may be 0, while pitches and label sizes start at 0.01
             // inch.
             s.nTopMargin = s.nSideMargin = 0;
             s.nVerPitch = s.nHorPitch = s.nLabelHeight = s.nLabelWidth = 0.01;
         }},
    };
    for (const auto& [pszName, change] : edges) {
        CLabelStock stock;
        change(stock);
        Write("labelstock", pszName, StoreTo([&](CArchive& ar) { stock.Serialize(ar); }));
    }
}

// Writes a design followed by the rotation, zoom and imported values that the labelsettings target
// reads after it.
void LabelSettings()
{
    struct Seed {
        const char* name;
        void (*change)(CLabelSettings&);
        float fAngle;
        float fZoom;
        std::vector<std::string> lstValues;
    };
    // Each row changes a default design. The imported list mixes values of 8 and 13 digits under
    // one type number, so that the rebuild meets values of different lengths.
    const Seed seeds[] = {
        {"default", [](CLabelSettings&) {}, 0.0f, 1.0f, {}},
        {"ean13-numbered", [](CLabelSettings& s) { s.eSymbo = 9; s.strMsgValue = "590123412345"; s.nBarCodeInc = 1;
                                                   s.nQuanlity = 3; }, 0.0f, 1.0f, {}},
        {"upce-numbered-turned", [](CLabelSettings& s) { s.eSymbo = 8; s.strMsgValue = "0425261"; s.nBarCodeInc = 2;
                                                         s.nQuanlity = 2; }, 90.0f, 2.0f, {}},
        {"codabar-left-bold", [](CLabelSettings& s) { s.eSymbo = 6; s.strMsgValue = "A123B"; s.eAlign = 0;
                                                      s.bBold = 1; s.bItalic = 1; }, 0.0f, 0.5f, {}},
        {"code39-field2-numbered", [](CLabelSettings& s) { s.eSymbo = 1; s.strMsgValue = "A0001"; s.nBarCodeInc = 1;
                                                           s.nUserField2Inc = 5; s.strUserField2 = "Box 0010";
                                                           s.nQuanlity = 4; }, 180.0f, 1.0f, {}},
        {"imported-ean8", [](CLabelSettings& s) { s.eSymbo = 10; s.strMsgValue = "*From DataBase*"; },
         0.0f, 1.0f, {"96385074", "4006381333931", "12345670"}},
        {"largest-font-a4-stock", [](CLabelSettings& s) { s.nFontSize = 1638; s.nPaperID = 24; s.eSymbo = 24;
                                                          s.strMsgValue = "Code 16K"; }, 0.0f, 4.0f, {}},
        {"long-texts", [](CLabelSettings& s) { s.strUserField1 = std::string(300, 'u'); s.eSymbo = 18;
                                               s.strMsgValue = "Code 128 B"; s.nFontSize = 6; }, 270.0f, 0.125f, {}},
    };
    for (const Seed& seed : seeds) {
        CLabelSettings settings;
        seed.change(settings);
        std::vector<std::string> lstValues = seed.lstValues;
        Write("labelsettings", seed.name, StoreTo([&](CArchive& ar) {
                  settings.Serialize(ar);
                  // Same order as the target's reads, with the floats as their bits: 90.0f is
                  // stored as 0x42B40000. An empty list still writes its count, so the target
                  // reads to the end without running out; it then treats the values as not
                  // imported.
                  ar << std::bit_cast<UINT>(seed.fAngle) << std::bit_cast<UINT>(seed.fZoom) << lstValues;
              }));
    }
    // Holds no rotation, zoom or list, so the target's inner read runs out of data and its catch
    // lets the run go on with the design alone.
    CLabelSettings alone;
    Write("labelsettings", "record-alone", StoreTo([&](CArchive& ar) { alone.Serialize(ar); }));
}

// Stores whole documents through the document's own Serialize, without the framework's save step,
// giving the bytes of a document file.
void Documents()
{
    struct Seed {
        const char* name;
        void (*change)(CTavolinDoc&);
    };
    const Seed seeds[] = {
        {"new-document", [](CTavolinDoc&) {}},
        {"three-imported-values", [](CTavolinDoc& doc) {
             // The flag must be set along with the list: in the file's layout a list is present
             // just when its flag is not zero.
             doc.m_bBarCodeFromDB = TRUE;
             // An empty value between two others and a byte above 0x7F, which must come back as
             // the same single byte.
             doc.m_lstBarCodeValues = {"A-1", "", "C\xE9"};
             doc.m_LabelSettings.strMsgValue = "*From DataBase*";
             doc.m_LabelSettings.nQuanlity = 3;
         }},
        {"both-lists", [](CTavolinDoc& doc) {
             // With both flags set the bar code list comes first in the file and the second
             // field's list follows.
             doc.m_bBarCodeFromDB = doc.m_bUserField2FromDB = TRUE;
             doc.m_lstBarCodeValues = {"96385074", "12345670"};
             doc.m_lstUserField2Values = {"first", "second"};
             doc.m_LabelSettings.eSymbo = 10;
             doc.m_LabelSettings.strMsgValue = doc.m_LabelSettings.strUserField2 = "*From DataBase*";
             doc.m_LabelSettings.nQuanlity = 2;
         }},
        {"user-field2-list", [](CTavolinDoc& doc) {
             doc.m_bUserField2FromDB = TRUE;
             doc.m_lstUserField2Values = {"only"};
             doc.m_LabelSettings.strUserField2 = "*From DataBase*";
         }},
        {"code39-numbered-letter-stock", [](CTavolinDoc& doc) {
             // The result is not checked here. LabelStocks runs earlier in main and has already
             // ended the program if row 1 cannot be read, so the order of the calls there matters.
             CPaperDatabase().GetLabel(&doc.m_LabelStock, 1);
             CLabelSettings& s = doc.m_LabelSettings;
             s.nPaperID = 1;
             s.eSymbo = 1;
             s.strMsgValue = "A0001";
             s.nBarCodeInc = 1;
             s.nQuanlity = 4;
             s.eAlign = 0;
             s.bBold = 1;
         }},
        {"long-texts", [](CTavolinDoc& doc) {
             doc.m_LabelSettings.strUserField1 = std::string(300, 'u');
             // 1000 is 0x03E8, stored behind the prefix FF E8 03.
             doc.m_LabelSettings.strUserField2 = std::string(1000, 'w');
         }},
        // Stocks of no catalogue row that no sheet can have, and the largest grid that one can.
        {"stock-margin-1e300", [](CTavolinDoc& doc) {
             // Above the limit of 100 inches, so the document target expects the built-in stock
             // after opening, while the design, with its paper number, is expected as stored.
             doc.m_LabelStock.nTopMargin = 1e300;
             doc.m_LabelSettings.nPaperID = 999999;
         }},
        {"stock-pitch-nan", [](CTavolinDoc& doc) {
             // Neither value is finite. A NaN makes every ordered comparison false, which is why
             // the target tests for finiteness before it compares with the limits.
             doc.m_LabelStock.nHorPitch = std::numeric_limits<double>::quiet_NaN();
             doc.m_LabelStock.nSideMargin = -std::numeric_limits<double>::infinity();
             doc.m_LabelSettings.nPaperID = 999999;
         }},
        {"stock-100000-by-100000", [](CTavolinDoc& doc) {
             // Multiplied, these counts give 1e10 labels on a page, more than an int holds; each
             // one alone is already beyond the limit of 1000.
             doc.m_LabelStock.nAcrossNum = doc.m_LabelStock.nDownNum = 100000;
             doc.m_LabelStock.nVerPitch = 2200000;
             doc.m_LabelSettings.nPaperID = 999999;
         }},
        {"stock-1000-by-1000", [](CTavolinDoc& doc) {
             // Exactly at the limits, so this stock is expected to come back as stored and not to
             // be replaced. A page then has 1000 * 1000 = 1000000 labels, which an int holds.
             doc.m_LabelStock.nAcrossNum = doc.m_LabelStock.nDownNum = 1000;
             doc.m_LabelStock.nVerPitch = doc.m_LabelStock.nHorPitch = 100;
             doc.m_LabelSettings.nPaperID = 999999;
         }},
    };
    for (const Seed& seed : seeds) {
        CTavolinDoc doc;
        seed.change(doc);
        Write("document", seed.name, StoreTo([&](CArchive& ar) { doc.Serialize(ar); }));
    }
}

// Writes streams in which a byte before each value tells its kind, so that one input can mix kinds
// in any order.
void ArchiveTexts()
{
    // The position of a name is the byte written: Text is 0, List 1, Point 7. Moving or inserting
    // a name changes the meaning of seeds already made.
    enum Op : BYTE { Text, List, Byte, Word, Int, Uint, Double, Point };
    // The lengths 3, 0 and 300 cover the one-byte prefix, the empty text and the three-byte
    // prefix; the last text holds a byte above 0x7F.
    Write("archivetext", "texts", StoreTo([](CArchive& ar) {
              ar << BYTE(Text) << std::string("abc") << BYTE(Text) << std::string() << BYTE(Text)
                 << std::string(300, 'x') << BYTE(Text) << std::string("caf\xE9");
          }));
    // An empty text inside a list and a list without items are different cases: the first stores a
    // length of 0, the second a count of 0.
    Write("archivetext", "lists", StoreTo([](CArchive& ar) {
              ar << BYTE(List) << std::vector<std::string>{"a", "", "bc"} << BYTE(List) << std::vector<std::string>();
          }));
    // Values at the edges of their types: the largest WORD, UINT and int, negative numbers, and
    // 0.1, which has no exact binary form and so shows whether a double keeps its bits.
    Write("archivetext", "numbers", StoreTo([](CArchive& ar) {
              ar << BYTE(Byte) << BYTE(200) << BYTE(Word) << WORD(0xFFFF) << BYTE(Int) << -5 << BYTE(Uint)
                 << UINT(0xFFFFFFFF) << BYTE(Double) << 0.1 << BYTE(Point) << CPoint(-1, 2147483647);
          }));
}

// Joins four short texts and the contents of a settings file into one input.
void SettingsFiles()
{
    struct Seed { const char* name; std::string section, key, value, other, file; };
    // The files differ in their line ends (CR LF, LF, lone CR) and in whether the last line has
    // one. Other rows bring a comment line, a current index of 17 beside entries up to 16, a key
    // with '=' in it, a value with spaces around it and a file without a byte.
    const Seed seeds[] = {
        {"options-crlf", "Options", "UserInch", "1", "PrintGrid",
         "[Options]\r\nUserInch=0\r\nPrintGrid=1\r\nAdjust_x=0.500000\r\nFont_FaceName=Arial\r\n"
         "[BarCodes]\r\nCurBCN=3\r\nBCN_1=123\r\nBCN_2=ABC\r\n[UFD1S]\r\nCurUFD1=2\r\nUFD1_1=Quorvane Soft, Inc.\r\n"},
        {"histories-lf", "BarCodes", "BCN_3", "A0001", "CurBCN",
         "; edited by hand\n[BarCodes]\nCurBCN=17\nBCN_1=1\nBCN_16=16\n\n[UFD2S]\nCurUFD2=1\n"},
        {"lone-cr", "S", "K", "V", "A", "[S]\r\nA=1\r"},
        {"new-section", "Options", "Font_Size", "12", "Font_Bold", "[BarCodes]\r\nCurBCN=1"},
        {"refused-key", "Options", "Key=Injected", "1", "UserInch", "[Options]\r\nUserInch=1\r\n"},
        {"empty-file", "Options", "ShowToolBox", " 1 ", "ToolBox_x", ""},
    };
    for (const Seed& seed : seeds) {
        std::string bytes;
        // Four size bytes come first, in the order section, key, value, other; for the first row
        // they are 7, 8, 1 and 9. A size has one byte, so a text must stay below 256 characters.
        for (const std::string* part : {&seed.section, &seed.key, &seed.value, &seed.other})
            bytes.push_back(char(part->size()));
        // The file comes last and has no size of its own: it is whatever remains after the four
        // texts, possibly nothing.
        bytes += seed.section + seed.key + seed.value + seed.other + seed.file;
        Write("profile", seed.name, QByteArray::fromStdString(bytes));
    }
}

// Writes the strings as plain bytes without an archive form, since the target takes its whole
// input as the string.
void ConnectionStrings()
{
    // Between them the rows hold both kinds of quotes, a quote doubled inside a quoted value, a
    // ';' inside quotes, a doubled '=' in a key, empty items, empty values and spaces around keys
    // and values.
    const std::pair<const char*, const char*> seeds[] = {
        {"label-stock-database", "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/opt/tavolin/Paper.dll;User ID='Admin';"
                                 "Password=;Jet OLEDB:Database Password='s3cr''et'"},
        {"quoted-path", "Provider=Microsoft.Jet.OLEDB.4.0;Data Source='/home/a b/my;file.mdb';User ID='';Password="},
        {"odbc", "Provider=MSDASQL;Driver={SQL Server};Server=\"db;1\";Database=Sales; Trusted_Connection = yes ;"},
        {"escaped-key", "weird==key=1;;  ; a = \"x\"\"y\" ;last=;"},
    };
    for (const auto& [pszName, pszString] : seeds)
        Write("connectionstring", pszName, QByteArray(pszString));
}

} // namespace

// Returns 2 for a wrong call, while a seed that cannot be made ends the program with 1 from inside
// the functions below; seeds written before that stay in the folder.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makecorpus FOLDER\n");
        return 2;
    }
    // Comes before any document or catalogue object is made, so that they find the application
    // running and the settings directed to the scratch folder.
    FuzzInit();
    g_strRoot = QString::fromLocal8Bit(argv[1]);
    BarCodes();
    LabelStocks();
    LabelSettings();
    Documents();
    ArchiveTexts();
    SettingsFiles();
    ConnectionStrings();
    return 0;
}
