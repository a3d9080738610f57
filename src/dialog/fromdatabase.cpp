/*
 * Turns a choice in a value box into either an imported list or the end of one. OnChoice passes
 * the chosen text to Import, which runs the wizard for the special item and otherwise calls
 * EndImport; both finish by telling the main frame which entries to enable. The list and its flag
 * live in the active document, looked up afresh on each call, so nothing is remembered here
 * between choices.
 */
#include "dialog/fromdatabase.h"

#include "dialog/barexchange.h"
#include "dialog/getdbwizardsheet.h"
#include "mainfrm.h"
#include "resource.h"
#include "tavolindoc.h"

#include <vector>

CTavolinDoc* CFromDataBase::GetActiveDocument()
{
    CMainFrame* pFrame = CMainFrame::Get();
    if (pFrame == nullptr)
        return nullptr;
    CFrameWnd* pActive = pFrame->GetActiveFrame();
    // The cast also gives null when the active document is of another type, so callers need just
    // one null test.
    return pActive != nullptr ? dynamic_cast<CTavolinDoc*>(pActive->GetActiveDocument()) : nullptr;
}

CFromDataBase::Outcome CFromDataBase::OnChoice(Target target, QComboBox* pBox, std::string& strField,
                                               const std::string& strPrevious)
{
    const Outcome outcome = Import(target, strField);
    if (outcome == Restore) {
        strField = strPrevious;
        RestoreComboText(pBox, strPrevious);
    }
    return outcome;
}

CFromDataBase::Outcome CFromDataBase::Import(Target target, const std::string& strChosen)
{
    if (strChosen != kFromDataBase) {
        EndImport(target);
        return Apply;
    }
    CTavolinDoc* pDoc = GetActiveDocument();
    if (pDoc == nullptr)
        return Restore;

    // The values arrive in a list of their own: the document's list and flag change only once there is
    // something to import.
    std::vector<std::string> lstValues;
    CGetDBWizardSheet sheet(IDS_GET_DB_VALUES, nullptr, 0);
    sheet.m_pValueList = &lstValues;
    // The dialog runs its own event loop, so the active document can change meanwhile; the pointer
    // is therefore compared again below. Both 0 and IDCANCEL fail the test for Finish.
    const int nResult = sheet.DoModal();
    // The document must still be the one to take the values.
    if (nResult != ID_WIZFINISH || lstValues.empty() || GetActiveDocument() != pDoc)
        return Restore;

    if (target == BarCodeValues) {
        pDoc->m_lstBarCodeValues = std::move(lstValues);
        pDoc->m_bBarCodeFromDB = TRUE;
    } else {
        pDoc->m_lstUserField2Values = std::move(lstValues);
        pDoc->m_bUserField2FromDB = TRUE;
    }
    TellEntries(target, TRUE);
    return Apply;
}

void CFromDataBase::EndImport(Target target)
{
    // The conditional yields the flag itself, not a copy, so the assignment clears it in the
    // document. The entries are enabled even when there is no document.
    if (CTavolinDoc* pDoc = GetActiveDocument())
        (target == BarCodeValues ? pDoc->m_bBarCodeFromDB : pDoc->m_bUserField2FromDB) = FALSE;
    TellEntries(target, FALSE);
}

void CFromDataBase::TellEntries(Target target, BOOL bFromDB)
{
    CMainFrame* pFrame = CMainFrame::Get();
    if (pFrame == nullptr)
        return;
    if (target == BarCodeValues)
        pFrame->EnableBarcodeIncQuantity(!bFromDB);
    else
        pFrame->EnableUserField2IncQuantity(!bFromDB);
}
