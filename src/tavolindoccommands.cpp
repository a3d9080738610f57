// The commands that the label document handles itself: the zoom of its views, the rotation of its symbols
// and the import of values from a database.

#include "tavolindoc.h"

#include "dialog/customzoomfactor.h"
#include "dialog/getdbwizardsheet.h"
#include "dialog/seldlg.h"
#include "framework/mainwnd.h"
#include "globals.h"
#include "resource.h"

#include <algorithm>
#include <array>

namespace {

// Both ends belong to the range: the step commands stop exactly at them and a custom zoom may
// equal them. SetZoom itself checks nothing, so each caller must keep to the range.
constexpr float kMinZoom = 0.125f;
constexpr float kMaxZoom = 4.0f;

// The factors of the Zoom menu, compared exactly.
constexpr std::array<float, 6> kFixedZooms = {0.125f, 0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
static_assert(kFixedZooms.size() == 6);

} // namespace

// The constructor runs this once for each document. A zoom command is paired with an update
// handler that enables or checks its item; rotation and import have none.
void CTavolinDoc::AddDocumentCommands()
{
    AddCommand(ID_TOOLS_ZOOM_IN, &CTavolinDoc::OnToolsZoomIn);
    AddUpdateHandler(ID_TOOLS_ZOOM_IN, &CTavolinDoc::OnUpdateToolsZoomIn);
    AddCommand(ID_TOOLS_ZOOM_OUT, &CTavolinDoc::OnToolsZoomOut);
    AddUpdateHandler(ID_TOOLS_ZOOM_OUT, &CTavolinDoc::OnUpdateToolsZoomOut);
    AddCommand(ID_ZOOM_12_5, &CTavolinDoc::OnZoom12_5);
    AddUpdateHandler(ID_ZOOM_12_5, &CTavolinDoc::OnUpdateZoom12_5);
    AddCommand(ID_ZOOM_25, &CTavolinDoc::OnZoom25);
    AddUpdateHandler(ID_ZOOM_25, &CTavolinDoc::OnUpdateZoom25);
    AddCommand(ID_ZOOM_50, &CTavolinDoc::OnZoom50);
    AddUpdateHandler(ID_ZOOM_50, &CTavolinDoc::OnUpdateZoom50);
    AddCommand(ID_ZOOM_100, &CTavolinDoc::OnZoom100);
    AddUpdateHandler(ID_ZOOM_100, &CTavolinDoc::OnUpdateZoom100);
    AddCommand(ID_ZOOM_200, &CTavolinDoc::OnZoom200);
    AddUpdateHandler(ID_ZOOM_200, &CTavolinDoc::OnUpdateZoom200);
    AddCommand(ID_ZOOM_400, &CTavolinDoc::OnZoom400);
    AddUpdateHandler(ID_ZOOM_400, &CTavolinDoc::OnUpdateZoom400);
    AddCommand(ID_ZOOM_CUSTOM, &CTavolinDoc::OnZoomCustom);
    AddUpdateHandler(ID_ZOOM_CUSTOM, &CTavolinDoc::OnUpdateZoomCustom);
    AddCommand(ID_TOOLS_ROTATE_LEFT, &CTavolinDoc::OnToolsRotateLeft);
    AddCommand(ID_TOOLS_ROTATE_RIGHT, &CTavolinDoc::OnToolsRotateRight);
    AddCommand(ID_FILE_IMPORT_DB, &CTavolinDoc::OnFileImportDb);
}

// A refused CreateBarCodes returns before it reaches its own view and status bar updates, so both
// are made here.
void CTavolinDoc::ShowRefusedRebuild()
{
    UpdateAllViews(nullptr);
    UpdateStatusBar();
}

// The new factor stays even when the rebuild is refused, unlike the angle in Rotate. FALSE leaves
// the document unmodified, because Serialize does not store the zoom.
void CTavolinDoc::SetZoom(float fZoom)
{
    m_fZoomFactor = fZoom;
    if (!CreateBarCodes(FALSE))
        ShowRefusedRebuild();
}

void CTavolinDoc::OnToolsZoomIn()
{
    // Doubling starts from the snapped factor, not the current one: a snapped 1 gives 2, and a
    // snapped 4 would give 8 but is held at 4.
    if (m_fZoomFactor < kMaxZoom)
        SetZoom(std::min(SnapZoom(m_fZoomFactor) * 2, kMaxZoom));
}

void CTavolinDoc::OnUpdateToolsZoomIn(CCmdUI* pCmdUI) { pCmdUI->Enable(m_fZoomFactor < kMaxZoom); }

void CTavolinDoc::OnToolsZoomOut()
{
    // The mirror of zooming in: a snapped 0.125 would halve to 0.0625 and is raised back to 0.125.
    if (m_fZoomFactor > kMinZoom)
        SetZoom(std::max(SnapZoom(m_fZoomFactor) / 2, kMinZoom));
}

void CTavolinDoc::OnUpdateToolsZoomOut(CCmdUI* pCmdUI) { pCmdUI->Enable(m_fZoomFactor > kMinZoom); }

void CTavolinDoc::OnZoom12_5() { SetZoom(0.125f); }
// Comparing floats with == works here and in the handlers below because these factors are powers
// of two, which a float holds exactly.
void CTavolinDoc::OnUpdateZoom12_5(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_fZoomFactor == 0.125f); }
void CTavolinDoc::OnZoom25() { SetZoom(0.25f); }
void CTavolinDoc::OnUpdateZoom25(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_fZoomFactor == 0.25f); }
void CTavolinDoc::OnZoom50() { SetZoom(0.5f); }
void CTavolinDoc::OnUpdateZoom50(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_fZoomFactor == 0.5f); }
void CTavolinDoc::OnZoom100() { SetZoom(1.0f); }
void CTavolinDoc::OnUpdateZoom100(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_fZoomFactor == 1.0f); }
void CTavolinDoc::OnZoom200() { SetZoom(2.0f); }
void CTavolinDoc::OnUpdateZoom200(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_fZoomFactor == 2.0f); }
void CTavolinDoc::OnZoom400() { SetZoom(4.0f); }
void CTavolinDoc::OnUpdateZoom400(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_fZoomFactor == 4.0f); }

void CTavolinDoc::OnZoomCustom()
{
    CCustomZoomFactor dlg(AfxGetMainWnd());
    // The dialog starts from the current zoom, and the value it leaves in m_fZoom decides what
    // follows.
    dlg.m_fZoom = m_fZoomFactor;
    dlg.DoModal();
    // An entry outside the menu's range is ignored without a word.
    if (dlg.m_fZoom >= kMinZoom && dlg.m_fZoom <= kMaxZoom)
        SetZoom(dlg.m_fZoom);
}

void CTavolinDoc::OnUpdateZoomCustom(CCmdUI* pCmdUI)
{
    // Checked when no fixed factor matches: 0.75 checks the custom item, 0.5 leaves it to the 50%
    // item.
    pCmdUI->SetCheck(std::find(kFixedZooms.begin(), kFixedZooms.end(), m_fZoomFactor) == kFixedZooms.end());
}

void CTavolinDoc::Rotate(float fDegrees)
{
    const float fAngle = m_fAngle;
    // Set before the rebuild, which copies the angle into every label. Turns add up without
    // wrapping: four to the left make 360, which the status bar shows as 0.
    m_fAngle += fDegrees;
    if (CreateBarCodes(FALSE))
        return;
    // The symbols that stay on a refused sheet keep the angle they were drawn at.
    m_fAngle = fAngle;
    // Must follow the restored angle, or the status bar would show the refused one.
    ShowRefusedRebuild();
}

void CTavolinDoc::OnToolsRotateLeft() { Rotate(90); }

void CTavolinDoc::OnToolsRotateRight() { Rotate(-90); }

void CTavolinDoc::OnFileImportDb()
{
    CSelDlg dlgSel(AfxGetMainWnd());
    dlgSel.DoModal();
    const BOOL bValue = dlgSel.m_bValue;

    // One choice selects the list here and the matching flag below, so the two must stay in step.
    // The wizard works on the document's own list through this reference.
    std::vector<std::string>& lstValues = bValue ? m_lstBarCodeValues : m_lstUserField2Values;
    CGetDBWizardSheet sheet(IDS_GET_DB_VALUES, AfxGetMainWnd());
    sheet.m_pValueList = &lstValues;
    // Only Finish imports: a cancelled run leaves the list as it was, and a list given up since (a value
    // typed) must not come back through it.
    if (sheet.DoModal() != ID_WIZFINISH)
        return;

    (bValue ? m_bBarCodeFromDB : m_bUserField2FromDB) = lstValues.empty() ? FALSE : TRUE;
    // Done before the rebuild, which can itself clear the barcode flag when an imported value is
    // refused.
    SyncValueSourceControls();
    // TRUE marks the document modified as labels are made, since the imported values and their
    // flags are saved with it.
    CreateBarCodes(TRUE);
}
