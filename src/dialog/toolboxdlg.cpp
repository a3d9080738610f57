/*
 * Edits a whole label design in one window and holds it in m_LabelSettings. SetDesignInfo copies a
 * design in and shows it; a user's change normally ends in ApplyToDocument, which reads all
 * controls back, replaces the document's settings and has its barcodes made again. Choices in the
 * value and user text 2 boxes first pass through CFromDataBase, which tells whether they are to be
 * applied. Two flags for imported values, together with m_bEnabled, govern the increment and
 * quantity boxes. As the complete settings are written each time, a design has to be pushed in
 * before the first edit, or the defaults held here would replace the document's own.
 */
#include "dialog/toolboxdlg.h"

#include "dialog/barexchange.h"
#include "dialog/fromdatabase.h"
#include "framework/dataexchange.h"
#include "framework/editkeys.h"
#include "globals.h"
#include "mainfrm.h"
#include "platform/codepage.h"
#include "resource.h"
#include "share/encombobox.h"
#include "share/fontcombobox.h"
#include "store/inifile.h"
#include "tavolindoc.h"
#include "ui_toolboxdlg.h"

#include <QCloseEvent>
#include <QLayout>
#include <QLineEdit>

#include <map>
#include <vector>

const CRuntimeClass CToolBoxDlg::classCToolBoxDlg = {"CToolBoxDlg", 0xFFFF, nullptr};

CToolBoxDlg::CToolBoxDlg(QWidget* pParent) : CDialog(IDD_TOOLBOX, pParent), m_pUi(std::make_unique<Ui::CToolBoxDlg>())
{
    m_pUi->setupUi(this);
    // A caption with a close box and nothing else; the window keeps the size of its controls.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    AfxSetUpComboEdits(this);
    AfxIgnoreEnterAndEscape(this);

    // Qt emits activated for a choice from the list and textEdited for typing, and neither when
    // the program sets an index or a text. Boxes that handle both need two connections, and a push
    // through UpdateData(FALSE) starts no handler.
    connect(m_pUi->IDC_1017, &QComboBox::activated, this, [this] { OnSelchangePageType(); });
    connect(m_pUi->IDC_1007, &QComboBox::activated, this, [this] { OnSelchangeSymbology(); });
    connect(m_pUi->IDC_1001, &QComboBox::activated, this, [this] { OnSelchangeValue(); });
    connect(m_pUi->IDC_1001->lineEdit(), &QLineEdit::textEdited, this, [this] { OnEditupdateValue(); });
    connect(m_pUi->IDC_1002, &QComboBox::activated, this, [this] { OnSelchangeInc(); });
    connect(m_pUi->IDC_1002->lineEdit(), &QLineEdit::textEdited, this, [this] { OnEditupdateInc(); });
    connect(m_pUi->IDC_1003, &QComboBox::activated, this, [this] { OnSelchangeQuantity(); });
    connect(m_pUi->IDC_1003->lineEdit(), &QLineEdit::textEdited, this, [this] { OnEditupdateQuantity(); });
    connect(m_pUi->IDC_1004, &QComboBox::activated, this, [this] { OnSelchangeUserField1(); });
    connect(m_pUi->IDC_1004->lineEdit(), &QLineEdit::textEdited, this, [this] { OnEditupdateUserField1(); });
    connect(m_pUi->IDC_1005, &QComboBox::activated, this, [this] { OnSelchangeUserField2(); });
    connect(m_pUi->IDC_1005->lineEdit(), &QLineEdit::textEdited, this, [this] { OnEditupdateUserField2(); });
    connect(m_pUi->IDC_1006, &QComboBox::activated, this, [this] { OnSelchangeUserField2Inc(); });
    connect(m_pUi->IDC_1006->lineEdit(), &QLineEdit::textEdited, this, [this] { OnEditupdateUserField2Inc(); });
    connect(m_pUi->IDC_1018, &QComboBox::activated, this, [this] { OnSelchangeFontFace(); });
    connect(m_pUi->IDC_1011, &QComboBox::activated, this, [this] { OnSelchangeFontSize(); });
    // clicked is used rather than toggled, which would also fire when an exchange checks or
    // unchecks the button.
    connect(m_pUi->IDC_1012, &QAbstractButton::clicked, this, [this] { OnBold(); });
    connect(m_pUi->IDC_1013, &QAbstractButton::clicked, this, [this] { OnItalic(); });
    connect(m_pUi->IDC_1014, &QAbstractButton::clicked, this, [this] { OnUnderline(); });
    connect(m_pUi->IDC_1015, &QAbstractButton::clicked, this, [this] { OnAlignLeft(); });
    connect(m_pUi->IDC_1016, &QAbstractButton::clicked, this, [this] { OnAlignCenter(); });
}

// Defined here because the header only declares the Ui class, and unique_ptr needs the complete
// type to delete it.
CToolBoxDlg::~CToolBoxDlg() = default;

const CRuntimeClass* CToolBoxDlg::GetRuntimeClass() const { return &classCToolBoxDlg; }

void CToolBoxDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1017, m_cbPageType);
    DDX_Control(pDX, 1001, m_cbValue);
    DDX_Control(pDX, 1002, m_cbInc);
    DDX_Control(pDX, 1003, m_cbQuantity);
    DDX_Control(pDX, 1004, m_cbUserField1);
    DDX_Control(pDX, 1005, m_cbUserField2);
    DDX_Control(pDX, 1006, m_cbUserField2Inc);
    DDX_Control(pDX, 1018, m_cbFontFace);
    DDX_Control(pDX, 1011, m_cbFontSize);
    DDX_Control(pDX, 1012, m_btnBold);
    DDX_Control(pDX, 1013, m_btnItalic);
    DDX_Control(pDX, 1014, m_btnUnderline);
    DDX_Control(pDX, 1015, m_btnAlignLeft);
    DDX_Control(pDX, 1016, m_btnAlignCenter);
    DDX_Control(pDX, 1007, m_cbSymbology);

    // A reference, not a copy: when saving, the exchange writes straight into m_LabelSettings. The
    // order matters, as the controls are bound above before their values are exchanged.
    CLabelSettings& s = m_LabelSettings;
    DDX_CBItemData(pDX, 1017, s.nPaperID);
    DDX_CBItemData(pDX, 1007, s.eSymbo);
    DDX_IntCombo(pDX, 1003, s.nQuanlity, m_edtQuantity);
    DDX_IntCombo(pDX, 1002, s.nBarCodeInc, m_edtInc);
    DDX_IntCombo(pDX, 1006, s.nUserField2Inc, m_edtUserField2Inc);
    DDX_Check(pDX, 1012, s.bBold);
    DDX_Check(pDX, 1013, s.bItalic);
    DDX_Check(pDX, 1014, s.bUnderline);
    DDX_Align(pDX, s.eAlign);
    DDX_ComboText(pDX, 1001, s.strMsgValue);
    DDX_ComboText(pDX, 1004, s.strUserField1);
    DDX_ComboText(pDX, 1005, s.strUserField2);
    DDX_FontFaceSize(pDX);
}

void CToolBoxDlg::DDX_CBItemData(CDataExchange* pDX, int nIDC, int& value) { DDX_ItemDataCombo(pDX, nIDC, value); }

void CToolBoxDlg::DDX_IntCombo(CDataExchange* pDX, int nIDC, int& value, CMaskEdit& rEdit)
{
    // This binds the masked edit to an ID whose combo box DoDataExchange has already bound to a
    // pointer of its own. The mask governs typing, while the number is exchanged through the box.
    DDX_Control(pDX, nIDC, rEdit);
    DDX_NumberCombo(pDX, nIDC, value);
}

// Two buttons stand for one value, so they are exchanged together and not as separate checks.
void CToolBoxDlg::DDX_Align(CDataExchange* pDX, int& value) { DDX_AlignButtons(pDX, 1015, 1016, value); }

void CToolBoxDlg::DDX_FontFaceSize(CDataExchange* pDX)
{
    DDX_FontFace(pDX, 1018, m_LabelSettings.strFaceName);
    DDX_NumberCombo(pDX, 1011, m_LabelSettings.nFontSize);
}

BOOL CToolBoxDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The characters of the numbers, as in the bars' boxes for the same values.
    m_edtQuantity.SetMask("0123456789", FALSE);
    // An increment may carry a sign; the quantity has digits only.
    m_edtInc.SetMask("+-0123456789", FALSE);
    m_edtUserField2Inc.SetMask("+-0123456789", FALSE);

    CIniFile ini;
    // Appends the stored texts in their given order and, where asked, the database entry after
    // them, so that entry is the last line of its box. User text 1 goes without it, as it has no
    // import.
    const auto fillHistory = [](QComboBox* pBox, const std::vector<std::string>& lstHistory, bool bFromDataBase) {
        for (const std::string& strText : lstHistory)
            pBox->addItem(FromAnsi(strText));
        if (bFromDataBase)
            pBox->addItem(FromAnsi(kFromDataBase));
    };
    std::vector<std::string> lstHistory;
    ini.LoadBarCodeHistory(lstHistory);
    fillHistory(m_cbValue, lstHistory, true);
    // One vector serves all three boxes. It is emptied between them so that the texts of one box
    // cannot turn up in the next, even if a loader appends to what it is given.
    lstHistory.clear();
    ini.LoadUserField1History(lstHistory);
    fillHistory(m_cbUserField1, lstHistory, false);
    lstHistory.clear();
    ini.LoadUserField2History(lstHistory);
    fillHistory(m_cbUserField2, lstHistory, true);

    std::map<int, std::string> mapLabels;
    m_PaperDB.LoadLabelNames(mapLabels, std::string(), -1);
    FillLabelStockList(m_cbPageType, mapLabels);

    CSymbologyNameMap mapNames;
    FillSymbologyNameMap(mapNames);
    CSortedItems items;
    for (const auto& [eSymbo, strName] : mapNames)
        items.emplace_back(FromAnsi(strName), eSymbo);
    FillSorted(m_cbSymbology, std::move(items));

    // The cast is needed because a braced list in a range-for must have a single element type, and
    // the face box is declared as CFontComboBox.
    for (QComboBox* pBox : {m_cbSymbology, m_cbPageType, m_cbUserField2, m_cbUserField1, m_cbValue,
                            static_cast<QComboBox*>(m_cbFontFace)})
        SetComboDroppedWidth(pBox);
    // Wide enough for what they are for: the largest quantity, every label stock, symbology and face, and
    // the user texts a new design has.
    FitComboWidth(m_cbQuantity, {QString::number(kMaxLabels)});
    // This has to follow the filling of the lists, because the widths are measured from the item
    // texts.
    for (QComboBox* pBox : {m_cbPageType, m_cbSymbology, static_cast<QComboBox*>(m_cbFontFace)})
        FitComboWidth(pBox, ComboItemTexts(pBox));
    // Default-built settings supply the texts of a new design, so the widths follow if those
    // defaults change.
    const CLabelSettings defaults;
    FitComboWidth(m_cbUserField1, {FromAnsi(defaults.strUserField1)});
    FitComboWidth(m_cbUserField2, {FromAnsi(defaults.strUserField2)});
    // The first item added to each box became its text: show the design again.
    UpdateData(FALSE);
    // The window takes the size of its controls now, so that the frame can place it whole on the screen.
    ensurePolished();
    // A layout otherwise waits for the event loop. The style is applied first because it affects
    // the size the controls ask for.
    layout()->activate();
    return TRUE;
}

void CToolBoxDlg::SetDesignInfo(const CLabelSettings& settings)
{
    // The whole struct is replaced, including values without a control, so that ApplyToDocument
    // later writes them back unchanged.
    m_LabelSettings = settings;
    UpdateData(FALSE);
}

void CToolBoxDlg::EnableControls(BOOL bEnable, BOOL bAll)
{
    // bEnable is remembered for later calls of UpdateEntries, but bAll is not: the next change of
    // an import flag works the three number boxes out again with bAll FALSE. The controls are
    // reached through m_pUi, which is set up in the constructor, so this does not depend on an
    // exchange having run.
    m_bEnabled = bEnable;
    m_pUi->IDC_1017->setEnabled(bEnable);
    m_pUi->IDC_1001->setEnabled(bEnable);
    m_pUi->IDC_1002->setEnabled(CFromDataBase::IsIncEnabled(bEnable, bAll, m_bBarCodeFromDB));
    // The quantity depends on both import flags, while each increment depends only on the flag of
    // its own text.
    m_pUi->IDC_1003->setEnabled(CFromDataBase::IsQuantityEnabled(bEnable, bAll, m_bBarCodeFromDB, m_bUserField2FromDB));
    m_pUi->IDC_1006->setEnabled(CFromDataBase::IsIncEnabled(bEnable, bAll, m_bUserField2FromDB));
    // The element type is spelled out because the controls belong to different widget classes.
    for (QWidget* pControl : std::initializer_list<QWidget*>{m_pUi->IDC_1004, m_pUi->IDC_1005, m_pUi->IDC_1018,
                                                             m_pUi->IDC_1011, m_pUi->IDC_1012, m_pUi->IDC_1013,
                                                             m_pUi->IDC_1014, m_pUi->IDC_1015, m_pUi->IDC_1016,
                                                             m_pUi->IDC_1007})
        pControl->setEnabled(bEnable);
}

void CToolBoxDlg::EnableBarcodeIncQuantity(BOOL bEnable)
{
    // The parameter says that the entries are free and the flag says that a list supplies the
    // values, hence the negation. Only the flag and the enabled state change; the design and the
    // document are left alone.
    m_bBarCodeFromDB = !bEnable;
    UpdateEntries();
}

void CToolBoxDlg::EnableUserField2IncQuantity(BOOL bEnable)
{
    m_bUserField2FromDB = !bEnable;
    UpdateEntries();
}

// Works out the three number boxes from the stored flags. Both flag setters come through here, so
// the order in which they are called does not matter.
void CToolBoxDlg::UpdateEntries()
{
    m_pUi->IDC_1002->setEnabled(CFromDataBase::IsIncEnabled(m_bEnabled, FALSE, m_bBarCodeFromDB));
    m_pUi->IDC_1003->setEnabled(
        CFromDataBase::IsQuantityEnabled(m_bEnabled, FALSE, m_bBarCodeFromDB, m_bUserField2FromDB));
    m_pUi->IDC_1006->setEnabled(CFromDataBase::IsIncEnabled(m_bEnabled, FALSE, m_bUserField2FromDB));
}

void CToolBoxDlg::ApplyToDocument()
{
    // The controls are read even without a document, so m_LabelSettings still follows what the
    // user sees.
    UpdateData(TRUE);
    CTavolinDoc* pDoc = CFromDataBase::GetActiveDocument();
    if (pDoc == nullptr)
        return;
    // This replaces every setting of the document, not just the changed one, which is why the
    // exchange has to run first. The barcodes are then made from the new settings.
    pDoc->m_LabelSettings = m_LabelSettings;
    pDoc->CreateBarCodes(TRUE);
}

// The exchange in ApplyToDocument reads all controls, so a handler need not know what has changed;
// most of those below are the same single call.
void CToolBoxDlg::OnSelchangePageType() { ApplyToDocument(); }

void CToolBoxDlg::OnSelchangeSymbology() { ApplyToDocument(); }

void CToolBoxDlg::OnSelchangeValue()
{
    ReselectItem(m_cbValue);
    // The old text is kept before UpdateData overwrites it with the chosen line, which may be the
    // database entry and not a value. OnChoice gets both texts.
    const std::string strPrevious = m_LabelSettings.strMsgValue;
    UpdateData(TRUE);
    // With any result but Apply, this handler does not write to the document. With Apply, the
    // controls are read once more, so the text then in the box is the one that counts.
    if (CFromDataBase::OnChoice(CFromDataBase::BarCodeValues, m_cbValue, m_LabelSettings.strMsgValue, strPrevious) ==
        CFromDataBase::Apply)
        ApplyToDocument();
}

void CToolBoxDlg::OnEditupdateValue()
{
    // A refused text stops here, before the import is ended or the document touched.
    if (RefuseTypedText(m_cbValue, m_LabelSettings.strMsgValue))
        return;
    // A typed text takes the place of imported values, so the import is ended before the barcodes
    // are made again.
    CFromDataBase::EndImport(CFromDataBase::BarCodeValues);
    ApplyToDocument();
}

void CToolBoxDlg::OnSelchangeInc() { ApplyToDocument(); }

void CToolBoxDlg::OnEditupdateInc() { ApplyToDocument(); }

void CToolBoxDlg::OnSelchangeQuantity() { ApplyToDocument(); }

// textEdited comes with each keystroke: typing 250 runs this for 2, 25 and 250, and the document
// is rebuilt three times.
void CToolBoxDlg::OnEditupdateQuantity() { ApplyToDocument(); }

void CToolBoxDlg::OnSelchangeUserField1()
{
    ReselectItem(m_cbUserField1);
    ApplyToDocument();
}

void CToolBoxDlg::OnEditupdateUserField1()
{
    // The same check as for the value box, but there is no import to end for this text.
    if (RefuseTypedText(m_cbUserField1, m_LabelSettings.strUserField1))
        return;
    ApplyToDocument();
}

void CToolBoxDlg::OnSelchangeUserField2()
{
    ReselectItem(m_cbUserField2);
    // The same steps as in OnSelchangeValue, with the user text 2 import: keep the old text, read
    // the controls, then let OnChoice decide.
    const std::string strPrevious = m_LabelSettings.strUserField2;
    UpdateData(TRUE);
    if (CFromDataBase::OnChoice(CFromDataBase::UserField2Texts, m_cbUserField2, m_LabelSettings.strUserField2,
                                strPrevious) == CFromDataBase::Apply)
        ApplyToDocument();
}

void CToolBoxDlg::OnEditupdateUserField2()
{
    if (RefuseTypedText(m_cbUserField2, m_LabelSettings.strUserField2))
        return;
    // Only the import of user text 2 is ended; one that supplies the barcode values goes on.
    CFromDataBase::EndImport(CFromDataBase::UserField2Texts);
    ApplyToDocument();
}

void CToolBoxDlg::OnSelchangeUserField2Inc() { ApplyToDocument(); }

void CToolBoxDlg::OnEditupdateUserField2Inc() { ApplyToDocument(); }

void CToolBoxDlg::OnSelchangeFontFace() { ApplyToDocument(); }

void CToolBoxDlg::OnSelchangeFontSize() { ApplyToDocument(); }

void CToolBoxDlg::OnBold() { ApplyToDocument(); }

void CToolBoxDlg::OnItalic() { ApplyToDocument(); }

void CToolBoxDlg::OnUnderline() { ApplyToDocument(); }

// Each alignment button has its own handler, but the value comes from the exchange, which looks at
// both buttons.
void CToolBoxDlg::OnAlignLeft() { ApplyToDocument(); }

void CToolBoxDlg::OnAlignCenter() { ApplyToDocument(); }

void CToolBoxDlg::OnClose()
{
    // Through the frame, so that the bars show whenever the tool box does not.
    CMainFrame* pFrame = CMainFrame::Get();
    // The frame is asked only if this window is its own tool box; any other instance is just
    // hidden.
    if (pFrame != nullptr && &pFrame->m_dlgToolBox == this)
        pFrame->ShowToolBox(FALSE);
    // Hiding a window that is already hidden does nothing in Qt, so this may follow ShowToolBox
    // whatever that has done.
    hide();
}

void CToolBoxDlg::closeEvent(QCloseEvent* pEvent)
{
    // The base handler is not called, since QDialog's own would go through reject. Accepting the
    // event lets Qt close the window, and the object lives on, to be shown again.
    OnClose();
    pEvent->accept();
}
