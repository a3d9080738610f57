#pragma once
// Dialog 137, the tool box: a floating tool window of the main frame that edits every value of the design
// in one place, in place of the five dialog bars (the main frame shows the one or the others). Like the
// bars it writes each change at once into the active document, which is rebuilt; unlike them it keeps the
// whole design in m_LabelSettings and writes all fifteen values every time.
//
// The document pushes its design in through SetDesignInfo; only a user's actions start the handlers (a
// click, a choice from a list, an edit of a text), never the program's own pushes. The value and user
// text 2 boxes offer "*From DataBase*", which takes the values from a column of a database table with the
// bars' rules (dialog/fromdatabase.h).
//
// The window has no OK or Cancel: Enter and Escape do nothing in it, and its close box goes through the
// main frame, which shows the bars in its place.

#include "framework/dialog.h"
#include "labelsettings.h"
#include "share/maskedit.h"
#include "store/paperdatabase.h"

#include <memory>

class CEnComboBox;
class CFontComboBox;
class QAbstractButton;
class QCloseEvent;
class QComboBox;
namespace Ui {
class CToolBoxDlg;
}

class CToolBoxDlg : public CDialog {
    Q_OBJECT
public:
    explicit CToolBoxDlg(QWidget* pParent = nullptr);
    ~CToolBoxDlg() override;

    static const CRuntimeClass classCToolBoxDlg;
    const CRuntimeClass* GetRuntimeClass() const override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // Takes the whole design and shows it.
    void SetDesignInfo(const CLabelSettings& settings);
    // bEnable for every control; bAll TRUE also for those that imported values take over.
    void EnableControls(BOOL bEnable, BOOL bAll);
    // The barcode values do not come from a list (bEnable), or do.
    void EnableBarcodeIncQuantity(BOOL bEnable);
    // The user-text-2 texts do not come from a list (bEnable), or do.
    void EnableUserField2IncQuantity(BOOL bEnable);

    // The label stock and symbology boxes are editable: a text typed into one that names none of its
    // items leaves the value as it is.
    void DDX_CBItemData(CDataExchange* pDX, int nIDC, int& value);
    // The quantity and the two increments, typed through their masked edit or chosen from the list.
    void DDX_IntCombo(CDataExchange* pDX, int nIDC, int& value, CMaskEdit& rEdit);
    void DDX_Align(CDataExchange* pDX, int& value);
    void DDX_FontFaceSize(CDataExchange* pDX);

    QComboBox* m_cbPageType = nullptr;
    QComboBox* m_cbValue = nullptr;
    QComboBox* m_cbInc = nullptr;
    CEnComboBox* m_cbQuantity = nullptr;
    QComboBox* m_cbUserField1 = nullptr;
    QComboBox* m_cbUserField2 = nullptr;
    QComboBox* m_cbUserField2Inc = nullptr;
    CFontComboBox* m_cbFontFace = nullptr;
    QComboBox* m_cbFontSize = nullptr;
    QAbstractButton* m_btnBold = nullptr;
    QAbstractButton* m_btnItalic = nullptr;
    QAbstractButton* m_btnUnderline = nullptr;
    QAbstractButton* m_btnAlignLeft = nullptr;
    QAbstractButton* m_btnAlignCenter = nullptr;
    QComboBox* m_cbSymbology = nullptr;
    CMaskEdit m_edtQuantity;
    CMaskEdit m_edtInc;
    CMaskEdit m_edtUserField2Inc;
    CPaperDatabase m_PaperDB;
    // The design as the controls show it; bShowMsg, which no control shows, as the last push gave it.
    CLabelSettings m_LabelSettings;
    // Copies of the document's flags, only to decide which entries are enabled.
    BOOL m_bUserField2FromDB = FALSE;
    BOOL m_bBarCodeFromDB = FALSE;

protected:
    // The controls into m_LabelSettings and all of it into the active document, which is rebuilt; only the
    // controls without a document.
    void ApplyToDocument();

    void OnSelchangePageType();
    void OnSelchangeSymbology();
    void OnSelchangeValue();
    void OnEditupdateValue();
    void OnSelchangeInc();
    void OnEditupdateInc();
    void OnSelchangeQuantity();
    void OnEditupdateQuantity();
    void OnSelchangeUserField1();
    void OnEditupdateUserField1();
    void OnSelchangeUserField2();
    void OnEditupdateUserField2();
    void OnSelchangeUserField2Inc();
    void OnEditupdateUserField2Inc();
    void OnSelchangeFontFace();
    void OnSelchangeFontSize();
    void OnBold();
    void OnItalic();
    void OnUnderline();
    void OnAlignLeft();
    void OnAlignCenter();
    // The close box: the main frame shows the bars in the tool box's place.
    void OnClose();

    // Nothing ends the tool box but its close box.
    void OnOK() override {}
    void OnCancel() override {}
    void closeEvent(QCloseEvent* pEvent) override;

private:
    void UpdateEntries();

    std::unique_ptr<Ui::CToolBoxDlg> m_pUi;
    BOOL m_bEnabled = TRUE;
};
