#pragma once
// The label document: one design (label settings and label stock), the value lists imported from a
// database, the zoom and rotation of its views, and one symbology object per label, made again from the
// design by every rebuild.

#include "barcode/barcode.h"
#include "framework/document.h"
#include "labelsettings.h"
#include "store/inifile.h" // kFromDataBase
#include "store/labelstock.h"

#include <memory>
#include <string>
#include <vector>

// The most labels one rebuild makes: a hand-edited file must not exhaust memory.
inline constexpr int kMaxLabels = 100000;

// The version stamp that begins every document file.
inline constexpr int kDocumentStamp = 20060101;

class CTavolinDoc : public CDocument {
public:
    CTavolinDoc();
    ~CTavolinDoc() override;

    const CRuntimeClass* GetRuntimeClass() const override;
    static const CRuntimeClass classCTavolinDoc;

    // Validates the value, throws the old objects away, reloads the label stock and makes one object per
    // label; marks the document modified when asked. FALSE when the design was refused and the old sheet
    // stays.
    BOOL CreateBarCodes(BOOL bSetModified);
    void UpdateBarsFromDoc();
    void UpdateStatusBar();
    void SyncValueSourceControls();
    BOOL IsValidValue(const std::string& strValue, int eSymbolType);
    BOOL AreValidValues(const std::vector<std::string>& values, int nCount, int eSymbolType);
    BOOL IsInCharset(const std::string& strValue, const std::string& strCharset);
    int GetSingleLabelIndex() const;
    // TRUE while a rebuild updates the views with labels still to make after the current one: the views
    // can leave their sizes to the rebuild's last update, so that a sheet of 100 000 labels is laid out
    // once rather than once a label.
    BOOL HasLabelsToCome() const { return m_nLabelsToCome > 0 ? TRUE : FALSE; }
    void DeleteContents() override;

    // ---- the document file and the document's life
    // The stamp, the two from-database flags, the label stock, the design, then the value list of each
    // flag that is set. A file of another stamp is refused: nothing of it is taken.
    void Serialize(CArchive& ar) override;
    // A new design with the default font of the settings file, pushed into the bars and built.
    BOOL OnNewDocument() override;
    // The file, pushed into the bars and built again with the label stock as the database has it now.
    BOOL OnOpenDocument(const QString& strPathName) override;
    // Refuses the first close after print preview has started (m_bVetoClose), without a word.
    BOOL CanCloseFrame(CFrameWnd* pFrame) override;
    // Save All's save of this document: to its file, or through Save As when it has none.
    BOOL SaveForSaveAll();
    void ReportSaveLoadException(const QString& strPathName, const std::exception* e, BOOL bSaving,
                                 const std::string& strDefault) override;

    // The five status-bar texts of the design as it stands: label stock, unit, angle, zoom, page.
    std::string LabelPaneText() const;
    std::string UnitPaneText() const;
    std::string AnglePaneText() const;
    std::string ZoomPaneText() const;
    std::string PagePaneText() const;

    CLabelStock m_LabelStock;
    std::vector<std::unique_ptr<CBarCode>> m_BarCodeList;
    CLabelSettings m_LabelSettings;
    float m_fZoomFactor = 1.0f;
    float m_fAngle = 0.0f;
    BOOL m_bBarCodeFromDB = FALSE;
    BOOL m_bUserField2FromDB = FALSE;
    std::vector<std::string> m_lstBarCodeValues;
    std::vector<std::string> m_lstUserField2Values;
    BOOL m_bVetoClose = FALSE;

    // The document's commands: zoom, rotation and the import of values from a database.
    void OnToolsZoomIn();
    void OnUpdateToolsZoomIn(CCmdUI* pCmdUI);
    void OnToolsZoomOut();
    void OnUpdateToolsZoomOut(CCmdUI* pCmdUI);
    void OnZoom12_5();
    void OnUpdateZoom12_5(CCmdUI* pCmdUI);
    void OnZoom25();
    void OnUpdateZoom25(CCmdUI* pCmdUI);
    void OnZoom50();
    void OnUpdateZoom50(CCmdUI* pCmdUI);
    void OnZoom100();
    void OnUpdateZoom100(CCmdUI* pCmdUI);
    void OnZoom200();
    void OnUpdateZoom200(CCmdUI* pCmdUI);
    void OnZoom400();
    void OnUpdateZoom400(CCmdUI* pCmdUI);
    void OnZoomCustom();
    void OnUpdateZoomCustom(CCmdUI* pCmdUI);
    void OnToolsRotateLeft();
    void OnToolsRotateRight();
    void OnFileImportDb();

private:
    int m_nLabelsToCome = 0;
    // The values of labels 2, 3, ... (values[0] is the design value) against the rules of the symbology,
    // with the design value's length for the symbologies of a fixed number of digits; the first label
    // that fails is named in the refusal.
    BOOL IsValidNumbering(const std::vector<std::string>& values, int eSymbolType);
    void AddDocumentCommands();
    // After a zoom or a rotation whose rebuild refused the design: the views draw at the document's zoom,
    // not the objects', so they and the status bar follow all the same.
    void ShowRefusedRebuild();
    void SetZoom(float fZoom);
    void Rotate(float fDegrees);

    // Pushes the design into the bars, builds the sheet without marking the document and enables the bars.
    void ShowDesign();
    void ShowRefusal(const std::string& strMessage, const char* pszCaption);
};
