/*
 * Lets framework windows act on Qt widgets: CWnd methods work on m_pWidget or on a child of it
 * found by object name. AfxControlName turns a control id into that name and AfxControlId turns it
 * back, so the two must stay in step. Texts pass through AfxGetWindowText and AfxSetWindowText,
 * which choose the property by widget type and use QString, while the CWnd methods convert to and
 * from ANSI. The class table, the brush cache and the cursor target are function-local statics
 * shared by all windows.
 */
#include "framework/wnd.h"

#include "framework/dataexchange.h"
#include "framework/framewnd.h"
#include "platform/codepage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <deque>
#include <map>
#include <memory>
#include <tuple>

namespace {

struct RegisteredClass {
    std::string strName;
    WNDCLASS wc;
};

// Names stay valid for the life of the program: a deque never moves what it holds.
std::deque<RegisteredClass>& ClassTable()
{
    static std::deque<RegisteredClass> classes;
    return classes;
}

} // namespace

HBRUSH GetSysColorBrush(int nIndex)
{
    // One brush per colour as it is first asked for; a later change of the scheme is not followed, as the
    // brushes of a registered class keep their colour.
    static std::map<int, std::unique_ptr<CBrush>> brushes;
    // operator[] makes an empty slot for a new index, and the reference lets the brush be stored
    // in that slot. Later calls answer the same pointer, which lets AfxRegisterWndClass recognise
    // values it has already registered.
    std::unique_ptr<CBrush>& brush = brushes[nIndex];
    if (!brush)
        brush = std::make_unique<CBrush>(GetSysColor(nIndex));
    return brush.get();
}

namespace {
QPointer<QWidget>& CursorTarget()
{
    static QPointer<QWidget> target;
    return target;
}
} // namespace

namespace afxdetail {
// The widget whose cursor SetCursor sets while a window answers OnSetCursor.
void SetCursorTarget(QWidget* pWidget) { CursorTarget() = pWidget; }
} // namespace afxdetail

HCURSOR SetCursor(HCURSOR hCursor)
{
    // A target set through SetCursorTarget wins over the widget under the mouse. QPointer turns
    // null once its widget is destroyed, so a target that is gone leads to the lookup by position,
    // not to a dangling pointer.
    QWidget* pTarget = CursorTarget().data();
    if (pTarget == nullptr)
        pTarget = QApplication::widgetAt(QCursor::pos());
    if (pTarget == nullptr || hCursor == nullptr)
        return nullptr;
    pTarget->setCursor(*hCursor);
    return hCursor;
}

const char* AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground)
{
    auto& classes = ClassTable();
    // Cursors and brushes are matched by address: two equal brushes at different addresses make
    // two classes.
    for (const RegisteredClass& c : classes)
        if (c.wc.style == nClassStyle && c.wc.hCursor == hCursor && c.wc.hbrBackground == hbrBackground)
            return c.strName.c_str();
    RegisteredClass c;
    // The table size keeps names apart even when styles agree: with two classes registered, a
    // third of style 3 becomes "Afx:2:3". This relies on entries never being removed.
    c.strName = "Afx:" + std::to_string(classes.size()) + ":" + std::to_string(nClassStyle);
    c.wc = {nClassStyle, hCursor, hbrBackground};
    classes.push_back(std::move(c));
    // The name must come from the stored element, since c is local and has been moved from.
    return classes.back().strName.c_str();
}

const WNDCLASS* AfxFindWndClass(const char* lpszClassName)
{
    if (lpszClassName == nullptr)
        return nullptr;
    for (const RegisteredClass& c : ClassTable())
        if (c.strName == lpszClassName)
            return &c.wc;
    return nullptr;
}

QString AfxControlName(int nID)
{
    switch (nID) {
    case 1: return QStringLiteral("IDOK");
    case 2: return QStringLiteral("IDCANCEL");
    default: return QStringLiteral("IDC_") + QString::number(nID);
    }
}

int AfxControlId(const QWidget* pWidget)
{
    if (pWidget == nullptr)
        return 0;
    const QString name = pWidget->objectName();
    if (name == QLatin1String("IDOK"))
        return 1;
    if (name == QLatin1String("IDCANCEL"))
        return 2;
    if (!name.startsWith(QLatin1String("IDC_")))
        return 0;
    bool ok = false;
    // toInt fails on trailing letters: "IDC_1038" gives 1038, while "IDC_10a" gives 0, the same
    // answer as for a widget without an id.
    const int nID = name.mid(4).toInt(&ok);
    return ok ? nID : 0;
}

QString AfxGetWindowText(const QWidget* pWidget)
{
    if (pWidget == nullptr)
        return {};
    if (auto* pEdit = qobject_cast<const QLineEdit*>(pWidget))
        return pEdit->text();
    if (auto* pCombo = qobject_cast<const QComboBox*>(pWidget))
        return pCombo->currentText();
    if (auto* pLabel = qobject_cast<const QLabel*>(pWidget))
        return pLabel->text();
    if (auto* pButton = qobject_cast<const QAbstractButton*>(pWidget))
        return pButton->text();
    if (auto* pGroup = qobject_cast<const QGroupBox*>(pWidget))
        return pGroup->title();
    if (auto* pPlain = qobject_cast<const QPlainTextEdit*>(pWidget))
        return pPlain->toPlainText();
    if (auto* pText = qobject_cast<const QTextEdit*>(pWidget))
        return pText->toPlainText();
    return pWidget->windowTitle();
}

void AfxSetWindowText(QWidget* pWidget, const QString& strText)
{
    if (pWidget == nullptr)
        return;
    // An unchanged text is not set again: an edit would lose its selection and cursor position.
    if (AfxGetWindowText(pWidget) == strText)
        return;
    if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
        pEdit->setText(strText);
    else if (auto* pCombo = qobject_cast<QComboBox*>(pWidget)) {
        // A combo box that isn't editable shows its chosen item, and that choice is left as it is.
        if (pCombo->isEditable())
            pCombo->setEditText(strText);
    } else if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
        pLabel->setText(strText);
    else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
        pButton->setText(strText);
    else if (auto* pGroup = qobject_cast<QGroupBox*>(pWidget))
        pGroup->setTitle(strText);
    else if (auto* pPlain = qobject_cast<QPlainTextEdit*>(pWidget))
        pPlain->setPlainText(strText);
    else if (auto* pText = qobject_cast<QTextEdit*>(pWidget))
        pText->setPlainText(strText);
    else
        pWidget->setWindowTitle(strText);
}

// ---------------------------------------------------------------------------------------------------------
// CWnd

CWnd::CWnd(QWidget* pWidget) : m_pWidget(pWidget) {}

CWnd::~CWnd()
{
    // Bases are destroyed in reverse order, so with CWnd listed after the Qt class the widget
    // still exists here and QPointer has not yet cleared itself. Clearing the target now keeps
    // SetCursor from reaching a half-destroyed window.
    if (CursorTarget().data() == m_pWidget)
        CursorTarget() = nullptr;
}

// Casts across from the Qt base to the CWnd base of the same object, so a plain Qt widget gives
// null, as does a null pointer.
CWnd* CWnd::FromHandle(QWidget* pWidget) { return dynamic_cast<CWnd*>(pWidget); }

QWidget* CWnd::GetDlgItem(int nID) const
{
    const QString name = AfxControlName(nID);
    // A nested panel may hold a control of the same id; searching the direct children first makes
    // the window's own control win.
    if (QWidget* pChild = m_pWidget->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly))
        return pChild;
    return m_pWidget->findChild<QWidget*>(name);
}

int CWnd::GetDlgCtrlID() const { return AfxControlId(m_pWidget); }

void CWnd::SetDlgCtrlID(int nID) { m_pWidget->setObjectName(AfxControlName(nID)); }

void CWnd::SetWindowText(const std::string& strText) { AfxSetWindowText(m_pWidget, FromAnsi(strText)); }

std::string CWnd::GetWindowText() const { return ToAnsi(AfxGetWindowText(m_pWidget)); }

// For an id without a control GetDlgItem gives null, which AfxSetWindowText ignores.
void CWnd::SetDlgItemText(int nID, const std::string& strText) { AfxSetWindowText(GetDlgItem(nID), FromAnsi(strText)); }

std::string CWnd::GetDlgItemText(int nID) const { return ToAnsi(AfxGetWindowText(GetDlgItem(nID))); }

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck)
{
    auto* pButton = qobject_cast<QAbstractButton*>(GetDlgItem(nIDButton));
    if (pButton == nullptr)
        return;
    if (auto* pCheck = qobject_cast<QCheckBox*>(pButton); pCheck && nCheck == 2) {
        pCheck->setTristate(true);
        pCheck->setCheckState(Qt::PartiallyChecked);
        return;
    }
    // Any nonzero value checks the button here, so 2 counts as 1 for a radio button.
    pButton->setChecked(nCheck != 0);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
    auto* pButton = qobject_cast<QAbstractButton*>(GetDlgItem(nIDButton));
    if (pButton == nullptr)
        return 0;
    // This test must come before isChecked, which is also true for a partially checked box and
    // would report 1.
    if (auto* pCheck = qobject_cast<QCheckBox*>(pButton); pCheck && pCheck->checkState() == Qt::PartiallyChecked)
        return 2;
    return pButton->isChecked() ? 1 : 0;
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    // Read before the switch, since the calls below change it.
    const BOOL bWasVisible = m_pWidget->isVisible();
    switch (nCmdShow) {
    case SW_HIDE: m_pWidget->hide(); break;
    case SW_SHOWMINIMIZED: m_pWidget->showMinimized(); break;
    case SW_SHOWMAXIMIZED: m_pWidget->showMaximized(); break;
    case SW_SHOWNORMAL:
    case SW_RESTORE: m_pWidget->showNormal(); break;
    default: m_pWidget->show(); break;
    }
    return bWasVisible;
}

BOOL CWnd::IsWindowVisible() const { return m_pWidget->isVisible(); }

void CWnd::DragAcceptFiles(BOOL bAccept) { m_pWidget->setAcceptDrops(bAccept != FALSE); }

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    // A CUserException ends DoDataExchange where it is thrown: exchanges made before it stay done
    // and later ones are not run. Other exceptions pass on to the caller.
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

CFrameWnd* CWnd::GetParentFrame() const
{
    // Starts at the parent, so a frame never answers itself; GetTopLevelFrame depends on this to
    // climb and come to an end.
    for (QWidget* p = m_pWidget->parentWidget(); p != nullptr; p = p->parentWidget())
        if (auto* pFrame = dynamic_cast<CFrameWnd*>(p))
            return pFrame;
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    // The window itself is the first candidate, so an outermost frame answers itself. From a view
    // inside a child frame the loop meets the child frame, then the main frame, and keeps the last
    // one found.
    CFrameWnd* pFrame = dynamic_cast<CFrameWnd*>(const_cast<CWnd*>(this));
    for (CFrameWnd* p = GetParentFrame(); p != nullptr; p = p->GetParentFrame())
        pFrame = p;
    return pFrame;
}
