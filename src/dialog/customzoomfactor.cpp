/*
 * Shows a zoom factor as a percentage in a frameless dialog and reads the entry back as a factor.
 * The masked edit is attached during the first data exchange, and each activation of the window
 * selects the text anew.
 */
#include "dialog/customzoomfactor.h"

#include "framework/dataexchange.h"
#include "globals.h"
#include "resource.h"
#include "ui_customzoomfactor.h"

#include <QEvent>
#include <QLineEdit>

const CRuntimeClass CCustomZoomFactor::classCCustomZoomFactor = {"CCustomZoomFactor", 0xFFFF, nullptr};

CCustomZoomFactor::CCustomZoomFactor(QWidget* pParent)
    : CDialog(IDD_CUSTOM_ZOOM, pParent), m_edtZoom("0123456789."), m_pUi(std::make_unique<Ui::CCustomZoomFactor>())
{
    m_pUi->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

CCustomZoomFactor::~CCustomZoomFactor() = default;

const CRuntimeClass* CCustomZoomFactor::GetRuntimeClass() const { return &classCCustomZoomFactor; }

void CCustomZoomFactor::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The exchange runs for loading and for saving, so the mask is attached only while it has no
    // edit.
    if (!m_edtZoom.GetEdit())
        m_edtZoom.Attach(m_pUi->IDC_1074);
    DDX_ZoomPercent(pDX);
}

void CCustomZoomFactor::DDX_ZoomPercent(CDataExchange* pDX)
{
    pDX->PrepareEditCtrl(1074);
    if (pDX->m_bSaveAndValidate) {
        // The member is a factor and the edit a percentage: 150 is read as 1.5, and 1.5 is
        // multiplied back to 150 below.
        m_fZoom = ReadDecimal(GetDlgItemText(1074)) / 100;
        return;
    }
    std::string strZoom = FormatFixed(m_fZoom * 100);
    TrimToTwoDecimals(strZoom);
    SetDlgItemText(1074, strZoom);
}

void CCustomZoomFactor::OnActivate()
{
    m_pUi->IDC_1074->selectAll();
    m_pUi->IDC_1074->setFocus(Qt::ActiveWindowFocusReason);
}

bool CCustomZoomFactor::event(QEvent* pEvent)
{
    // The base class handles the activation first, so the selection and focus set afterwards are
    // the last word.
    const bool bHandled = CDialog::event(pEvent);
    if (pEvent->type() == QEvent::WindowActivate)
        OnActivate();
    return bHandled;
}
