#include "tavolindoc.h"

#include "barcode/barcodefactory.h"
#include "barcode/symboltype.h"
#include "framework/appoptions.h"
#include "framework/archive.h"
#include "framework/mainwnd.h"
#include "framework/messagebox.h"
#include "globals.h"
#include "mainfrm.h"
#include "platform/codepage.h"
#include "platform/shell.h"
#include "resource.h"
#include "store/inifile.h"
#include "store/paperdatabase.h"

#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

const std::string kInvalid = "BarCode value contains invalid character(s), which can't be encoded by ";

const char kDigits[] = "0123456789";

// Character codes 32 to 95 without the comma (subset A), and 32 to 126 without the comma and the grave
// accent (subset B).
std::string SubsetCharset(int last, bool withoutGrave)
{
    std::string set;
    for (int c = 32; c <= last; ++c)
        if (c != ',' && !(withoutGrave && c == '`'))
            set.push_back(char(c));
    return set;
}

std::string OnlyNumbers(const char* name)
{
    return kInvalid + "'" + name + "'. '" + name + "' can only encode number character(s).";
}

const std::string kCodabarMessage =
    kInvalid + "'Codabar/NW-7/USD-4'. 'Codabar/NW-7/USD-4' can only encode character(s) in [0-9], [A-D] or '-$:/.+'.";
const std::string kCodabarFramingMessage =
    kInvalid + "'Codabar/NW-7/USD-4'. 'Codabar/NW-7/USD-4' can only encode character(s) in [0-9], [A-D] or "
               "'-$:/.+', and [A-D] only as the first and the last character together.";

bool IsCodabarStartStop(unsigned char c) { return c >= 'A' && c <= 'D'; }

// A, B, C and D are Codabar's start and stop characters: a value may begin and end with one of them (both
// or neither), and may hold them nowhere else, or the symbol would carry a stop inside it.
bool IsCodabarFramingValid(const std::string& v)
{
    const size_t n = v.size();
    bool framed = n >= 2 && IsCodabarStartStop(static_cast<unsigned char>(v.front())) &&
                  IsCodabarStartStop(static_cast<unsigned char>(v.back()));
    for (size_t i = 0; i < n; ++i) {
        if (!IsCodabarStartStop(static_cast<unsigned char>(v[i])))
            continue;
        if (!(framed && (i == 0 || i == n - 1)))
            return false;
    }
    return true;
}

// UPC-E exists for number systems 0 and 1 only; another first digit reads as a different number.
bool IsUpcENumberSystem(const std::string& v) { return v.empty() || v[0] == '0' || v[0] == '1'; }

// Code 16K holds 77 characters in its 16 rows.
bool FitsCode16K(const std::string& v) { return v.size() <= 77; }

std::string Codes(int first, int last)
{
    std::string set;
    for (int c = first; c <= last; ++c)
        set.push_back(char(c));
    return set;
}

// What a symbology can encode: its characters with the message that refuses others, and a further rule of
// some symbologies with a message of its own. The symbologies of a fixed number of digits draw only the
// first nDigits of a value, so numbering may not change the length of the value it starts from: a number
// that grows a digit would lose its last one to the symbol, or a check digit would replace it.
struct ValueRule {
    using Extra = bool (*)(const std::string&);
    ValueRule(int type, std::string charset, std::string message, const char* caption, Extra extra = nullptr,
              std::string extraMessage = {}, int digits = 0, std::string digitsMessage = {})
        : eSymbolType(type), strCharset(std::move(charset)), strMessage(std::move(message)), pszCaption(caption),
          pfnExtra(extra), strExtraMessage(std::move(extraMessage)), nDigits(digits),
          strDigitsMessage(std::move(digitsMessage))
    {
    }
    int eSymbolType;
    std::string strCharset;
    std::string strMessage;
    const char* pszCaption;
    Extra pfnExtra;
    std::string strExtraMessage;
    int nDigits;
    std::string strDigitsMessage;
};

std::string DigitsMessage(const char* name, int nDigits)
{
    return kInvalid + "'" + name + "'. '" + name + "' can only encode " + std::to_string(nDigits) +
           " number character(s) and its check digit.";
}

const std::vector<ValueRule>& ValueRules()
{
    static const std::vector<ValueRule> rules = {
        // '*' is Code 39's start and stop character: inside a value it would end the symbol.
        {SYM_CODE39, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%",
         kInvalid + "'Code 39'. 'Code 39' can only encode character(s) in [1-9], [A-Z] or '-. $/+%'.", kAppTitle},
        {SYM_CODE128A, SubsetCharset(95, false), kInvalid + "'Code 128 A'.", "Printer"},
        {SYM_UPCA, kDigits, OnlyNumbers("Upc A"), kAppTitle, nullptr, {}, 11, DigitsMessage("Upc A", 11)},
        {SYM_INDUSTRIAL25, kDigits, OnlyNumbers("Industrial/Standard 2 OF 5"), kAppTitle},
        {SYM_CODABAR, "0123456789ABCD-$:/.+", kCodabarMessage, kAppTitle, IsCodabarFramingValid,
         kCodabarFramingMessage},
        {SYM_UPCE, kDigits, OnlyNumbers("Upc E"), kAppTitle, IsUpcENumberSystem,
         kInvalid + "'Upc E'. 'Upc E' can only encode number system 0 or 1.", 7, DigitsMessage("Upc E", 7)},
        {SYM_EAN13, kDigits, OnlyNumbers("EAN 13/JAN"), kAppTitle, nullptr, {}, 12, DigitsMessage("EAN 13/JAN", 12)},
        {SYM_EAN8, kDigits, OnlyNumbers("EAN 8"), kAppTitle, nullptr, {}, 7, DigitsMessage("EAN 8", 7)},
        // Full ASCII reaches codes 0 to 127 only; code 0 is "%U" in its table.
        {SYM_CODE39EXT, Codes(0, 127),
         kInvalid + "'Code 39 Full ASCII'. 'Code 39 Full ASCII' can only encode ASCII character(s).", kAppTitle},
        {SYM_INTERLEAVED25, kDigits, OnlyNumbers("Interleved 2 OF 5"), kAppTitle},
        {SYM_IATA25, kDigits, OnlyNumbers("IATA 2 OF 5"), kAppTitle},
        {SYM_MATRIX25, kDigits, OnlyNumbers("IMatrix 2 OF 5"), kAppTitle},
        {SYM_MSI, kDigits, OnlyNumbers("MSI/Modified Plessey Code"), kAppTitle},
        {SYM_POSTNET, kDigits, OnlyNumbers("Post Net"), kAppTitle},
        {SYM_CODE11, "0123456789-", kInvalid + "'Code 11'. 'Code 11' can only encode number character(s) or '-'.",
         kAppTitle},
        {SYM_CODE128B, SubsetCharset(126, true), kInvalid + "'Code 128 B'.", kAppTitle},
        {SYM_CODE128C, kDigits, OnlyNumbers("Code 128 C"), kAppTitle},
        {SYM_UCCEAN128A, SubsetCharset(95, false), kInvalid + "'UCC/EAN 128 A'.", "Printer"},
        {SYM_UCCEAN128B, SubsetCharset(126, true), kInvalid + "'UCC/EAN 128 B'.", kAppTitle},
        {SYM_UCCEAN128C, kDigits, OnlyNumbers("UCC/EAN 128 C"), kAppTitle},
        {SYM_CODE16K, Codes(32, 126),
         kInvalid + "'Code16K'. 'Code16K' can only encode character(s) with codes 32 to 126.", kAppTitle,
         FitsCode16K, kInvalid + "'Code16K'. 'Code16K' can only encode 77 character(s)."},
    };
    return rules;
}

const ValueRule* FindValueRule(int eSymbolType)
{
    for (const ValueRule& rule : ValueRules())
        if (rule.eSymbolType == eSymbolType)
            return &rule;
    return nullptr;
}

bool InCharset(const std::string& strValue, const std::string& strCharset)
{
    return std::all_of(strValue.begin(), strValue.end(),
                       [&](char c) { return strCharset.find(c) != std::string::npos; });
}

// The message of the first rule that the value breaks; null when it meets them all.
const std::string* RefusalOf(const ValueRule& rule, const std::string& strValue)
{
    if (!InCharset(strValue, rule.strCharset))
        return &rule.strMessage;
    if (rule.pfnExtra && !rule.pfnExtra(strValue))
        return &rule.strExtraMessage;
    return nullptr;
}

// The running text of label 2, 3, ...: the number that ends the value (its last four characters are
// digits) counts up, as wide as its digits are, or else a counter is appended to the unchanged value.
// Label after label the number part is the last sum written out, so the sum itself is carried instead of
// reading that text back.
class CValueNumbering {
public:
    CValueNumbering(const std::string& strValue, int nInc)
        : m_strValue(strValue), m_nInc(nInc), m_bSuffix(IsDigitRun(strValue, int(strValue.size()) - 4, 4) != 0)
    {
        if (m_bSuffix) {
            // IncrementNumberSuffix leaves an empty value as it is.
            m_bKeep = strValue.empty();
            const size_t nPos = strValue.size() > 4 ? strValue.size() - 4 : 0;
            m_strValue.resize(nPos);
            m_nWidth = strValue.size() - nPos;
            for (size_t i = nPos; i < strValue.size(); ++i)
                m_nNumber = m_nNumber * 10 + (strValue[i] - '0');
        }
    }

    // The next label's text into strOut.
    void Next(std::string& strOut)
    {
        // The number holds at the ends of the int range instead of overflowing.
        m_nNumber = std::clamp(m_nNumber + m_nInc, (long long)INT_MIN, (long long)INT_MAX);
        strOut.assign(m_strValue);
        if (!m_bKeep)
            AppendNumber(strOut, m_nNumber, m_nWidth);
    }

private:
    std::string m_strValue; // the unchanging part of every label's text
    int m_nInc;
    bool m_bSuffix;
    bool m_bKeep = false;
    // The ending number in the suffix form with the count of its digits, else the counter (no width).
    long long m_nNumber = 0;
    size_t m_nWidth = 0;
};

} // namespace

const CRuntimeClass CTavolinDoc::classCTavolinDoc = {"CTavolinDoc", 0xFFFF, &CreateObjectOf<CTavolinDoc>};

CTavolinDoc::CTavolinDoc() { AddDocumentCommands(); }

CTavolinDoc::~CTavolinDoc() = default;

const CRuntimeClass* CTavolinDoc::GetRuntimeClass() const { return &classCTavolinDoc; }

BOOL CTavolinDoc::CreateBarCodes(BOOL bSetModified)
{
    CWaitCursor wait;
    CLabelSettings& s = m_LabelSettings;

    // A list that begins to be used here -- through the Import command, a bar's database item, an opened
    // file -- writes its marker and its length into the design: the bars and the tool box must show them.
    const int nQuantityBefore = s.nQuanlity;
    const bool bMarkersBefore = (!m_bBarCodeFromDB || s.strMsgValue == kFromDataBase) &&
                                (!m_bUserField2FromDB || s.strUserField2 == kFromDataBase);

    if (m_bBarCodeFromDB && m_bUserField2FromDB) {
        if (m_lstBarCodeValues.size() != m_lstUserField2Values.size())
            MessageBox(nullptr,
                       "The BarCode values number does not eques to the User Field2s number, it will get the min "
                       "number.",
                       "Tavolin", MB_OKCANCEL);
        s.nQuanlity = int(std::min(m_lstBarCodeValues.size(), m_lstUserField2Values.size()));
        s.strMsgValue = kFromDataBase;
        s.strUserField2 = kFromDataBase;
    } else if (m_bBarCodeFromDB) {
        s.nQuanlity = int(m_lstBarCodeValues.size());
        s.strMsgValue = kFromDataBase;
    } else if (m_bUserField2FromDB) {
        s.nQuanlity = int(m_lstUserField2Values.size());
        s.strUserField2 = kFromDataBase;
    }
    if (s.nQuanlity != nQuantityBefore || !bMarkersBefore)
        UpdateBarsFromDoc();

    if (s.nQuanlity > kMaxLabels) {
        MessageBox(AfxGetMainWnd(),
                   "The quantity of labels is too large, which can't be laid out. The quantity can only be up to " +
                       std::to_string(kMaxLabels) + ".",
                   kAppTitle, MB_OK | MB_ICONINFORMATION);
        return FALSE;
    }

    if (m_bBarCodeFromDB) {
        if (!AreValidValues(m_lstBarCodeValues, s.nQuanlity, s.eSymbo)) {
            m_bBarCodeFromDB = FALSE;
            if (CMainFrame* pFrame = CMainFrame::Get())
                pFrame->EnableBarcodeIncQuantity(TRUE);
            return FALSE;
        }
    } else if (!IsValidValue(s.strMsgValue, s.eSymbo)) {
        return FALSE;
    }

    // The barcode value of every label, numbered before anything is thrown away: numbering can carry a
    // value out of the rules that the design value meets. Only a symbology with rules needs them all.
    std::vector<std::string> values;
    if (!m_bBarCodeFromDB && s.nBarCodeInc != 0 && FindValueRule(s.eSymbo)) {
        CValueNumbering numbering(s.strMsgValue, s.nBarCodeInc);
        values.resize(size_t(std::max(s.nQuanlity, 0)));
        for (size_t i = 0; i < values.size(); ++i) {
            if (i == 0)
                values[i] = s.strMsgValue;
            else
                numbering.Next(values[i]);
        }
        if (!IsValidNumbering(values, s.eSymbo))
            return FALSE;
    }

    // The old labels are overwritten rather than deleted where they can be: each one is made to hold the
    // design exactly as a new copy of it would, and keeps the storage of its texts, so that a keystroke in
    // a sheet of 100 000 labels costs no allocation a label.
    std::vector<std::unique_ptr<CBarCode>> reusable;
    reusable.swap(m_BarCodeList);
    DeleteContents();

    CValueNumbering value(s.strMsgValue, s.nBarCodeInc);
    CValueNumbering field2(s.strUserField2, s.nUserField2Inc);

    CPaperDatabase database;
    database.GetSheetLabel(&m_LabelStock, s.nPaperID);

    // The labels differ only in their index and texts: one object is set up from the design and copied
    // for each label, so that a large sheet costs a few small allocations a label.
    std::unique_ptr<CBarCode> design = CreateBarCode(s.eSymbo);
    design->bShowText = s.bShowMsg != 0;
    design->bBold = s.bBold;
    design->bItalic = BYTE(s.bItalic & 0xFF);
    design->bUnderline = BYTE(s.bUnderline & 0xFF);
    design->eHorAlign = s.eAlign;
    design->strFontFaceName = s.strFaceName;
    // Held to the sizes that fonts have: a size from a hand-edited file or typed into a bar, ten million
    // points or a negative one, reaches no label.
    design->nFontWeight = UINT(std::clamp(s.nFontSize, kMinFontPointSize, kMaxFontPointSize));
    design->fRotation = m_fAngle;
    design->strUserField1 = s.strUserField1;
    design->strMsg = s.strMsgValue;
    design->strUserField2 = s.strUserField2;

    m_BarCodeList.reserve(size_t(std::max(s.nQuanlity, 0)));
    struct LabelsToCome {
        int& n;
        ~LabelsToCome() { n = 0; }
    } toCome{m_nLabelsToCome};
    for (int i = 1; i <= s.nQuanlity; ++i) {
        std::unique_ptr<CBarCode> code;
        if (size_t(i - 1) < reusable.size() && AssignBarCode(*reusable[size_t(i - 1)], *design)) {
            code = std::move(reusable[size_t(i - 1)]);
        } else {
            reusable.clear(); // all old labels are of one class: another symbology reuses none of them
            code = CopyBarCode(*design);
        }
        code->nIndex = s.nQuanlity == 1 ? GetSingleLabelIndex() : i;

        if (m_bBarCodeFromDB)
            code->strMsg = m_lstBarCodeValues[size_t(i - 1)];
        else if (!values.empty())
            code->strMsg = std::move(values[size_t(i - 1)]);
        else if (s.nBarCodeInc != 0 && i >= 2)
            value.Next(code->strMsg);

        if (m_bUserField2FromDB)
            code->strUserField2 = m_lstUserField2Values[size_t(i - 1)];
        else if (s.nUserField2Inc != 0 && i >= 2)
            field2.Next(code->strUserField2);

        m_BarCodeList.push_back(std::move(code));
        if (bSetModified)
            SetModifiedFlag(TRUE);
        m_nLabelsToCome = s.nQuanlity - i;
        UpdateAllViews(nullptr);
    }
    // Without a label the loop updates no view, and the sheet that was there would stay on the screen.
    if (m_BarCodeList.empty())
        UpdateAllViews(nullptr);

    UpdateStatusBar();
    return TRUE;
}

BOOL CTavolinDoc::IsInCharset(const std::string& strValue, const std::string& strCharset)
{
    return InCharset(strValue, strCharset) ? TRUE : FALSE;
}

BOOL CTavolinDoc::IsValidValue(const std::string& strValue, int eSymbolType)
{
    const ValueRule* pRule = FindValueRule(eSymbolType);
    if (!pRule) // Code 93, PDF417 and the numbers without a symbology of their own take any value
        return TRUE;
    if (const std::string* pMessage = RefusalOf(*pRule, strValue)) {
        ShowRefusal(*pMessage, pRule->pszCaption);
        return FALSE;
    }
    return TRUE;
}

BOOL CTavolinDoc::IsValidNumbering(const std::vector<std::string>& values, int eSymbolType)
{
    const ValueRule* pRule = FindValueRule(eSymbolType);
    if (!pRule || values.empty())
        return TRUE;
    const size_t nDesignLength = values.front().size();
    for (size_t i = 1; i < values.size(); ++i) {
        const std::string* pMessage = RefusalOf(*pRule, values[i]);
        if (!pMessage && pRule->nDigits != 0 && values[i].size() != nDesignLength)
            pMessage = &pRule->strDigitsMessage;
        if (pMessage) {
            ShowRefusal(*pMessage + " Label " + std::to_string(i + 1) + " would carry '" + values[i] + "'.",
                        pRule->pszCaption);
            return FALSE;
        }
    }
    return TRUE;
}

void CTavolinDoc::ShowRefusal(const std::string& strMessage, const char* pszCaption)
{
    MessageBox(AfxGetMainWnd(), strMessage, pszCaption, MB_OK | MB_ICONINFORMATION);
}

BOOL CTavolinDoc::AreValidValues(const std::vector<std::string>& values, int nCount, int eSymbolType)
{
    size_t n = std::min(values.size(), size_t(std::max(nCount, 0)));
    for (size_t i = 0; i < n; ++i)
        if (!IsValidValue(values[i], eSymbolType))
            return FALSE;
    return TRUE;
}

int CTavolinDoc::GetSingleLabelIndex() const
{
    long long index = (long long)(m_LabelStock.nRow - 1) * m_LabelStock.nAcrossNum + m_LabelStock.nCol;
    return index > 0 && index <= INT_MAX ? int(index) : 1;
}

void CTavolinDoc::DeleteContents()
{
    for (std::unique_ptr<CBarCode>& code : m_BarCodeList) // from the head, one by one
        code.reset();
    m_BarCodeList.clear();
    CDocument::DeleteContents();
}

std::string CTavolinDoc::LabelPaneText() const { return m_LabelStock.DisplayName(); }

std::string CTavolinDoc::UnitPaneText() const
{
    return CAppOptions::Get().GetUserInch() == 1 ? "Unit: Inches" : "Unit: cm";
}

std::string CTavolinDoc::AnglePaneText() const
{
    // C++'s remainder keeps the sign of the rotation, as the pane shows it.
    long long nAngle = (long long)m_fAngle;
    return std::to_string(nAngle % 360) + " Degree";
}

std::string CTavolinDoc::ZoomPaneText() const
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%f", double(m_fZoomFactor * 100));
    std::string text = buffer;
    return text.substr(0, text.find('.')) + "%";
}

std::string CTavolinDoc::PagePaneText() const
{
    return "Page: 1/" + std::to_string(m_LabelStock.GetPageCount(int(m_BarCodeList.size())));
}

void CTavolinDoc::UpdateStatusBar()
{
    CMainFrame* pFrame = CMainFrame::Get();
    if (!pFrame)
        return;
    pFrame->SetPaneText(ID_INDICATOR_LABEL, LabelPaneText());
    pFrame->SetPaneText(ID_INDICATOR_UNIT, UnitPaneText());
    pFrame->SetPaneText(ID_INDICATOR_ANGLE, AnglePaneText());
    pFrame->SetPaneText(ID_INDICATOR_ZOOM, ZoomPaneText());
    pFrame->SetPaneText(ID_INDICATOR_PAGE, PagePaneText());
}

void CTavolinDoc::UpdateBarsFromDoc()
{
    if (CMainFrame* pFrame = CMainFrame::Get())
        pFrame->SetDesignInfo(m_LabelSettings);
}

void CTavolinDoc::SyncValueSourceControls()
{
    if (CMainFrame* pFrame = CMainFrame::Get())
        pFrame->EnableValueSources(!m_bBarCodeFromDB, !m_bUserField2FromDB);
}

// ---------------------------------------------------------------------------------------------------------
// The document file and the document's life

void CTavolinDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kDocumentStamp << m_bBarCodeFromDB << m_bUserField2FromDB;
        m_LabelStock.Serialize(ar);
        m_LabelSettings.Serialize(ar);
        if (m_bBarCodeFromDB)
            ar << m_lstBarCodeValues;
        if (m_bUserField2FromDB)
            ar << m_lstUserField2Values;
        return;
    }

    int nStamp = 0;
    BOOL bBarCodeFromDB = FALSE;
    BOOL bUserField2FromDB = FALSE;
    ar >> nStamp >> bBarCodeFromDB >> bUserField2FromDB;
    // Another stamp means another program's file or another layout: read on, it would open as the default
    // design under the file's name, and a save would replace a file that was never read.
    if (nStamp != kDocumentStamp)
        throw CArchiveException(CArchiveException::badSchema);
    m_bBarCodeFromDB = bBarCodeFromDB ? TRUE : FALSE;
    m_bUserField2FromDB = bUserField2FromDB ? TRUE : FALSE;
    m_LabelStock.Serialize(ar);
    m_LabelSettings.Serialize(ar);
    if (!m_LabelStock.IsAcceptable()) {
        // The rebuild takes the catalogue's row of the stock where there is one (and refuses a damaged
        // row itself); without one the file's stock would be drawn as it is.
        CLabelStock row;
        if (CPaperDatabase().GetLabel(&row, m_LabelSettings.nPaperID)) {
            m_LabelStock = CLabelStock();
        } else {
            const auto* pFile = qobject_cast<const QFileDevice*>(ar.GetFile());
            const std::string strName = pFile ? ToAnsi(QFileInfo(pFile->fileName()).fileName()) : std::string();
            AcceptLabelStock(m_LabelStock, "of the document \"" + strName + "\"");
        }
    }
    if (m_bBarCodeFromDB) {
        std::vector<std::string> values;
        ar >> values;
        m_lstBarCodeValues.insert(m_lstBarCodeValues.end(), values.begin(), values.end());
    }
    if (m_bUserField2FromDB) {
        std::vector<std::string> values;
        ar >> values;
        m_lstUserField2Values.insert(m_lstUserField2Values.end(), values.begin(), values.end());
    }
}

BOOL CTavolinDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    m_LabelSettings.ResetDefaults();
    CIniFile ini;
    ini.GetString("Options", "Font_FaceName", m_LabelSettings.strFaceName);
    m_LabelSettings.nFontSize = ini.GetInt("Options", "Font_Size");
    m_LabelSettings.bBold = ini.GetInt("Options", "Font_Bold");
    m_LabelSettings.bItalic = ini.GetInt("Options", "Font_Italic");
    m_LabelSettings.bUnderline = ini.GetInt("Options", "Font_Underline");
    ShowDesign();
    return TRUE;
}

BOOL CTavolinDoc::OnOpenDocument(const QString& strPathName)
{
    if (!CDocument::OnOpenDocument(strPathName))
        return FALSE;
    ShowDesign();
    return TRUE;
}

void CTavolinDoc::ShowDesign()
{
    UpdateBarsFromDoc();
    CreateBarCodes(FALSE);
    if (CMainFrame* pFrame = CMainFrame::Get())
        pFrame->EnableDialogBars(TRUE);
}

BOOL CTavolinDoc::CanCloseFrame(CFrameWnd* pFrame)
{
    if (m_bVetoClose) {
        m_bVetoClose = FALSE;
        return FALSE;
    }
    return CDocument::CanCloseFrame(pFrame);
}

BOOL CTavolinDoc::SaveForSaveAll() { return DoFileSave(); }

void CTavolinDoc::ReportSaveLoadException(const QString& strPathName, const std::exception* e, BOOL bSaving,
                                          const std::string& strDefault)
{
    const auto* pArchiveError = dynamic_cast<const CArchiveException*>(e);
    if (!bSaving && pArchiveError != nullptr && pArchiveError->m_cause == CArchiveException::badSchema) {
        AfxMessageBox(QFileInfo(strPathName).fileName() +
                          QStringLiteral("\nThis file is not a Pelmora document, or it was written by a version that "
                                         "this program cannot read. It has not been opened."),
                      MB_ICONEXCLAMATION);
        return;
    }
    CDocument::ReportSaveLoadException(strPathName, e, bSaving, strDefault);
}
