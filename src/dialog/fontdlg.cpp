/*
 * Mirrors one set of label font settings between the bar's controls, the member fields and the
 * active document. SetFontInfo fills the fields and writes them to the controls without touching
 * the document. In the other direction, a click or list choice reads every control back into the
 * fields, and ApplyToDocument copies all six to the document before its rebuild. DoDataExchange is
 * the one mapping used both ways, so a new control has to be added there, in EnableControls and in
 * ApplyToDocument.
 */
#include "dialog/fontdlg.h"

#include "dialog/barexchange.h"
#include "dialog/fromdatabase.h"
#include "framework/dataexchange.h"
#include "framework/diagnostics.h"
#include "globals.h"
#include "platform/codepage.h"
#include "resource.h"
#include "share/fontcombobox.h"
#include "tavolindoc.h"
#include "ui_fontdlg.h"

#include <QAbstractButton>
#include <QIcon>

#include <cmath>

namespace {

// The widget font of a logical font made for the screen (a negative height is the em height in pixels).
QFont WidgetFont(const LOGFONT& lf)
{
    QFont font(FromAnsi(lf.lfFaceName));
    // The sign is dropped because Qt takes a plain pixel size: -13 becomes 13. A height of 0
    // becomes 1, since Qt rejects pixel sizes that are not positive.
    font.setPixelSize(std::max(1, int(std::abs(lf.lfHeight))));
    // Weights collapse to two steps: 600 shows as normal, 700 and above as bold.
    font.setWeight(lf.lfWeight >= FW_BOLD ? QFont::Bold : QFont::Normal);
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStyleHint(QFont::SansSerif, QFont::ForceOutline);
    return font;
}

} // namespace

const CRuntimeClass CFontDlg::classCFontDlg = {"CFontDlg", 0xFFFF, nullptr};

CFontDlg::CFontDlg()
    : m_pFontBold(std::make_unique<CFont>()), m_pFontItalic(std::make_unique<CFont>()),
      m_pFontUnderline(std::make_unique<CFont>()),
      m_bmpAlignLeft(QStringLiteral(":/BITMAP/%1").arg(IDB_ALIGN_LEFT)),
      m_bmpAlignCenter(QStringLiteral(":/BITMAP/%1").arg(IDB_ALIGN_CENTER)), m_pUi(std::make_unique<Ui::CFontDlg>())
{
    m_pUi->setupUi(this);
    setWindowTitle(QStringLiteral("Font"));
    // All five buttons share a handler because it rereads the whole bar. The clicked signal is not
    // sent when code sets a check state, so loading values through SetFontInfo does not write them
    // back to the document.
    for (int nID : {1019, 1020, 1021, 1022, 1023})
        connect(qobject_cast<QAbstractButton*>(GetDlgItem(nID)), &QAbstractButton::clicked, this, [this] { OnClickStyle(); });
    // Unlike currentIndexChanged, activated follows only a user's choice, so filling the boxes
    // from the fields starts no rebuild. It is also sent when the current item is chosen again.
    connect(m_pUi->IDC_1010, &QComboBox::activated, this, [this] { OnSelchangeFontSize(); });
    connect(m_pUi->IDC_1009, &QComboBox::activated, this, [this] { OnSelchangeFontFace(); });
}

CFontDlg::~CFontDlg() = default;

const CRuntimeClass* CFontDlg::GetRuntimeClass() const { return &classCFontDlg; }

void CFontDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogBar::DoDataExchange(pDX);
    // The two box pointers start null and are bound here; OnInitDialog and the selection handlers
    // use them and so depend on a first exchange having run.
    DDX_Control(pDX, 1009, m_cbFontFace);
    DDX_Control(pDX, 1010, m_cbFontSize);
    DDX_Check(pDX, 1019, m_bBold);
    DDX_Check(pDX, 1020, m_bItalic);
    DDX_Check(pDX, 1021, m_bUnderline);
    DDX_Align(pDX, m_eAlign);
    DDX_FontFaceSize(pDX);
}

void CFontDlg::DDX_Align(CDataExchange* pDX, int& value) { DDX_AlignButtons(pDX, 1022, 1023, value); }

void CFontDlg::DDX_FontFaceSize(CDataExchange* pDX)
{
    DDX_FontFace(pDX, 1009, m_strFaceName);
    DDX_NumberCombo(pDX, 1010, m_nFontSize);
}

void CFontDlg::DDX_ButtonCheck(CDataExchange* pDX, int nIDC, int& value) { DDX_Check(pDX, nIDC, value); }

BOOL CFontDlg::OnInitDialog()
{
    // The base class result is what gets returned at the end; a failed first exchange is only
    // traced and the set-up goes on.
    const BOOL bResult = CDialogBar::OnInitDialog();
    if (!UpdateData(FALSE))
        TRACE0("Warning: UpdateData failed during dialog init.\n");

    // 10 points on the screen: -(10 x pixels an inch / 72), rounded.
    const int nHeight = -int(std::lround(10.0 * logicalDpiY() / 72.0));
    // The lambda keeps height and typeface the same for the three fonts, so each differs in one
    // attribute only. At 96 pixels an inch the height is -13, from 13.33 rounded.
    const auto create = [nHeight](CFont& font, int nWeight, BYTE bItalic, BYTE bUnderline) {
        font.CreateFont(nHeight, 0, 0, 0, nWeight, bItalic, bUnderline, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                        CLIP_TT_ALWAYS, PROOF_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
    };
    create(*m_pFontBold, FW_BOLD, 0, 0);
    create(*m_pFontItalic, FW_NORMAL, 1, 0);
    create(*m_pFontUnderline, FW_NORMAL, 0, 1);
    m_pUi->IDC_1019->setFont(WidgetFont(m_pFontBold->GetLogFont()));
    m_pUi->IDC_1020->setFont(WidgetFont(m_pFontItalic->GetLogFont()));
    m_pUi->IDC_1021->setFont(WidgetFont(m_pFontUnderline->GetLogFont()));
    m_pUi->IDC_1022->setIcon(QIcon(m_bmpAlignLeft));
    m_pUi->IDC_1023->setIcon(QIcon(m_bmpAlignCenter));
    m_pUi->IDC_1022->setIconSize(QSize(16, 16));
    m_pUi->IDC_1023->setIconSize(QSize(16, 16));
    // A face that is not installed is the design's face all the same: it shows as any face does.
    QPalette palette = m_cbFontFace->palette();
    // Placeholder text is normally drawn fainter than a chosen item; giving it the button text
    // colour removes that difference.
    palette.setColor(QPalette::PlaceholderText, palette.color(QPalette::ButtonText));
    m_cbFontFace->setPalette(palette);
    SetComboDroppedWidth(m_cbFontFace);
    FitComboWidth(m_cbFontFace, ComboItemTexts(m_cbFontFace));
    return bResult;
}

void CFontDlg::SetFontInfo(const std::string& strFaceName, int nFontSize, BOOL bBold, BOOL bItalic, BOOL bUnderline,
                           int eAlign)
{
    // All fields are set before the single exchange, which writes every control; an earlier
    // exchange would show old values beside new ones.
    m_strFaceName = strFaceName;
    m_nFontSize = nFontSize;
    m_bBold = bBold;
    m_bItalic = bItalic;
    m_bUnderline = bUnderline;
    m_eAlign = eAlign;
    UpdateData(FALSE);
}

void CFontDlg::EnableControls(BOOL bEnable)
{
    for (int nID : {1009, 1010, 1019, 1020, 1021, 1022, 1023})
        GetDlgItem(nID)->setEnabled(bEnable);
}

void CFontDlg::ApplyToDocument()
{
    // Without an active label document the choice stays in the fields and controls, and nothing is
    // rebuilt.
    CTavolinDoc* pDoc = CFromDataBase::GetActiveDocument();
    if (pDoc == nullptr)
        return;
    CLabelSettings& s = pDoc->m_LabelSettings;
    s.nFontSize = m_nFontSize;
    s.bBold = m_bBold;
    s.bItalic = m_bItalic;
    s.bUnderline = m_bUnderline;
    s.eAlign = m_eAlign;
    s.strFaceName = m_strFaceName;
    // Called last, so that the rebuild sees all six settings together.
    pDoc->CreateBarCodes(TRUE);
}

void CFontDlg::OnClickStyle()
{
    UpdateData(TRUE);
    ApplyToDocument();
}

void CFontDlg::OnSelchangeFontSize()
{
    // Reselecting comes before the exchange, because the exchange reads whatever the box holds at
    // that moment.
    ReselectItem(m_cbFontSize);
    UpdateData(TRUE);
    ApplyToDocument();
}

void CFontDlg::OnSelchangeFontFace()
{
    ReselectItem(m_cbFontFace);
    UpdateData(TRUE);
    ApplyToDocument();
}
