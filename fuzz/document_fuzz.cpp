// A document file opened as File Open reads it: the framework's open step through the document's loader,
// with its messages; then the sheet built from what was read. A reader of the file's layout written here
// on its own says whether the bytes are a whole document: the document opens exactly when they are, and
// then holds exactly what they say (a label stock no sheet can have being the built-in one). What opened is saved and opened again to the same document.
//
// Input: the bytes of a ".qlb" file.
#include "fuzzsupport.h"

#include "tavolindoc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <tuple>

namespace {

// The rebuild makes up to 100 000 labels; a few show every rule of numbering, and keep the runs fast.
constexpr int kMaxFuzzLabels = 6;

// The document's fields as the file gives them: the flags, the label stock's thirteen fields (doubles by
// their bits), the fifteen fields of the design and the two lists.
struct FileContent {
    int bBarCodeFromDB = 0, bUserField2FromDB = 0;
    std::vector<std::string> stockTexts;
    std::vector<std::int64_t> stockNumbers;
    std::vector<std::string> designTexts;
    std::vector<int> designNumbers;
    std::vector<std::string> lstBarCodeValues, lstUserField2Values;
    bool operator==(const FileContent&) const = default;
};

// The layout, read straight from the bytes: little-endian words, texts behind their length prefixes, lists
// behind their counts. Empty when the bytes end too soon, hold a wide text or carry another stamp.
class LayoutReader {
public:
    explicit LayoutReader(const QByteArray& bytes) : m_bytes(bytes) {}

    std::optional<FileContent> Read()
    {
        FileContent c;
        int nStamp = 0;
        if (!Int(nStamp) || nStamp != 20060101 || !Int(c.bBarCodeFromDB) || !Int(c.bUserField2FromDB))
            return std::nullopt;
        for (int i = 0; i < 4; ++i)
            if (!Text(c.stockTexts))
                return std::nullopt;
        for (int nBytes : {4, 8, 8, 8, 8, 8, 8, 4, 4}) {
            std::uint64_t v = 0;
            if (!Little(nBytes, v))
                return std::nullopt;
            c.stockNumbers.push_back(nBytes == 4 ? std::int64_t(std::int32_t(std::uint32_t(v))) : std::int64_t(v));
        }
        // The design: BOOL, text, int, int, text, text, five ints, text, three ints.
        for (char kind : std::string("ntnnttnnnnntnnn")) {
            int n = 0;
            if (kind == 't' ? !Text(c.designTexts) : !Int(n))
                return std::nullopt;
            if (kind == 'n')
                c.designNumbers.push_back(n);
        }
        if (c.bBarCodeFromDB && !List(c.lstBarCodeValues))
            return std::nullopt;
        if (c.bUserField2FromDB && !List(c.lstUserField2Values))
            return std::nullopt;
        c.bBarCodeFromDB = c.bBarCodeFromDB != 0;
        c.bUserField2FromDB = c.bUserField2FromDB != 0;
        return c;
    }

private:
    bool Little(int nBytes, std::uint64_t& v)
    {
        if (m_bytes.size() - m_pos < nBytes)
            return false;
        v = 0;
        for (int i = 0; i < nBytes; ++i)
            v |= std::uint64_t(std::uint8_t(m_bytes[m_pos + i])) << (8 * i);
        m_pos += nBytes;
        return true;
    }
    bool Int(int& n)
    {
        std::uint64_t v = 0;
        if (!Little(4, v))
            return false;
        n = int(std::uint32_t(v));
        return true;
    }
    bool Text(std::vector<std::string>& texts)
    {
        std::uint64_t n = 0;
        if (!Little(1, n))
            return false;
        if (n == 0xFF) {
            if (!Little(2, n) || n == 0xFFFE)
                return false;
            if (n == 0xFFFF && !Little(4, n))
                return false;
        }
        if (std::uint64_t(m_bytes.size() - m_pos) < n)
            return false;
        texts.emplace_back(m_bytes.constData() + m_pos, size_t(n));
        m_pos += qsizetype(n);
        return true;
    }
    bool List(std::vector<std::string>& texts)
    {
        std::uint64_t n = 0;
        if (!Little(2, n) || (n == 0xFFFF && !Little(4, n)))
            return false;
        for (std::uint64_t i = 0; i < n; ++i)
            if (!Text(texts))
                return false;
        return true;
    }

    const QByteArray& m_bytes;
    qsizetype m_pos = 0;
};

// A sheet takes a stock whose lengths are finite numbers from 0 inches (margins) or 0.01 inch (pitches
// and labels) up to 100 inches, with 1 to 1 000 labels across and down; the document opens any other
// file's stock as the built-in one. stockNumbers: the paper, six lengths by their bits, the two counts.
bool StockIsAcceptable(const FileContent& c)
{
    for (size_t i = 1; i <= 6; ++i) {
        const double d = std::bit_cast<double>(c.stockNumbers[i]);
        const double fLeast = i <= 2 ? 0.0 : 0.01;
        if (!std::isfinite(d) || d < fLeast || d > 100.0)
            return false;
    }
    return c.stockNumbers[7] >= 1 && c.stockNumbers[7] <= 1000 && c.stockNumbers[8] >= 1 && c.stockNumbers[8] <= 1000;
}

FileContent ContentOf(const CTavolinDoc& doc)
{
    const CLabelStock& k = doc.m_LabelStock;
    const CLabelSettings& s = doc.m_LabelSettings;
    FileContent c;
    c.bBarCodeFromDB = doc.m_bBarCodeFromDB;
    c.bUserField2FromDB = doc.m_bUserField2FromDB;
    c.stockTexts = {k.strLabelName, k.strBrand, k.strType, k.strPageSize};
    c.stockNumbers = {k.nPageSize};
    for (double d : {k.nTopMargin, k.nSideMargin, k.nVerPitch, k.nHorPitch, k.nLabelHeight, k.nLabelWidth})
        c.stockNumbers.push_back(std::bit_cast<std::int64_t>(d));
    c.stockNumbers.insert(c.stockNumbers.end(), {k.nAcrossNum, k.nDownNum});
    c.designTexts = {s.strMsgValue, s.strUserField1, s.strUserField2, s.strFaceName};
    c.designNumbers = {s.bShowMsg, s.nBarCodeInc, s.nQuanlity, s.nFontSize, s.bBold, s.bItalic,
                       s.bUnderline, s.eAlign, s.nPaperID, s.eSymbo, s.nUserField2Inc};
    // A list is part of the file only while its flag is set: a rebuild that refuses the imported values
    // clears the flag and leaves the list, which the next save does not keep.
    if (doc.m_bBarCodeFromDB)
        c.lstBarCodeValues = doc.m_lstBarCodeValues;
    if (doc.m_bUserField2FromDB)
        c.lstUserField2Values = doc.m_lstUserField2Values;
    return c;
}

QString ScratchFile(const char* pszName)
{
    return QDir::temp().filePath(QStringLiteral("tavolin-document-fuzz-%1-%2.qlb")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(QLatin1String(pszName)));
}

bool WriteWhole(const QString& strPath, const QByteArray& bytes)
{
    QSaveFile file(strPath);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = InputBytes(data, size);
    const QString strInput = ScratchFile("input");
    FuzzCheck(WriteWhole(strInput, input), "the input is written to a file");

    // The framework's open step with the document's loader; the rebuild follows below on a bounded sheet.
    CTavolinDoc doc;
    const bool bOpened = doc.CDocument::OnOpenDocument(strInput);
    std::optional<FileContent> expected = LayoutReader(input).Read();
    if (expected && !StockIsAcceptable(*expected)) {
        const FileContent builtIn = ContentOf(CTavolinDoc());
        expected->stockTexts = builtIn.stockTexts;
        expected->stockNumbers = builtIn.stockNumbers;
    }
    FuzzCheck(bOpened == expected.has_value(), bOpened ? "a damaged file opened" : "a whole document was refused");
    if (!bOpened) {
        FuzzCheck(doc.m_BarCodeList.empty(), "a refused file leaves no labels");
        return 0;
    }
    FuzzCheck(ContentOf(doc) == *expected, "the document holds what the file says");
    FuzzCheck(doc.m_fZoomFactor == 1.0f && doc.m_fAngle == 0.0f, "an opened document starts at 100 % and 0 degrees");
    FuzzCheck(!doc.IsModified(), "an opened document is not modified");

    doc.m_LabelSettings.nQuanlity = std::min(doc.m_LabelSettings.nQuanlity, kMaxFuzzLabels);
    for (auto* pList : {&doc.m_lstBarCodeValues, &doc.m_lstUserField2Values})
        if (pList->size() > size_t(kMaxFuzzLabels))
            pList->resize(size_t(kMaxFuzzLabels));
    doc.CreateBarCodes(FALSE);

    // Saved and opened again, the document is the one that was saved.
    const QString strSaved = ScratchFile("saved");
    FuzzCheck(doc.OnSaveDocument(strSaved), "an opened document saves");
    CTavolinDoc again;
    FuzzCheck(again.CDocument::OnOpenDocument(strSaved), "a saved document opens");
    FuzzCheck(ContentOf(again) == ContentOf(doc), "a saved document opens as it was saved");
    QFile::remove(strSaved);
    return 0;
}
