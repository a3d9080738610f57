/*
 * Builds a tool bar from a JSON description and dresses its buttons from two picture lists, normal
 * and disabled, matched to the buttons by position with separators skipped. Loading replaces the
 * actions, then sets the sizes, then cuts the strip; that order matters, since the cut uses the
 * current picture size and icons go to the actions present. A colour strip set later repeats the
 * last two steps and derives the disabled list from the normal one. Button styles are kept on the
 * actions, carried to the widgets by UpdateDropDownButtons, and the event filter turns a press on
 * an arrow into the DropDown signal.
 */
#include "share/entoolbar.h"

#include "framework/framewnd.h"
#include "platform/codepage.h"
#include "platform/shell.h"
#include "share/enbitmapex.h"
#include "share/imageprocessors.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>

#include <cmath>
#include <vector>

namespace {

constexpr COLORREF White = RGB(255, 255, 255);
// The framework's buttons are 7 pixels wider and taller than their pictures.
constexpr int ButtonMargin = 7;

// A 16 x 16 picture gives a 23 x 23 button.
CSize ButtonSizeOf(CSize sizeImage)
{
    return CSize(sizeImage.cx + ButtonMargin, sizeImage.cy + ButtonMargin);
}

// What an image list makes of a strip: as many pictures of that size as fit across it.
QList<QImage> CutStrip(const QImage& strip, CSize sizeImage)
{
    QList<QImage> pictures;
    if (strip.isNull() || sizeImage.cx <= 0 || sizeImage.cy <= 0)
        return pictures;
    QImage bitmap = strip.convertToFormat(QImage::Format_RGB32);
    // The division drops a remainder: a strip 50 pixels wide cut at 16 gives 3 pictures, and its
    // last 2 columns are not used.
    int nCount = bitmap.width() / sizeImage.cx;
    for (int i = 0; i < nCount; i++)
        pictures.append(bitmap.copy(i * sizeImage.cx, 0, sizeImage.cx, sizeImage.cy));
    return pictures;
}

// A command id or a picture dimension of a description: a whole number from 0 to 0xFFFF, as the
// resource's 16-bit words hold them; -1 for anything else.
int WordOf(const QJsonValue& value)
{
    if (!value.isDouble())
        return -1;
    double d = value.toDouble();
    // The range test is negated so that a NaN would fail it too. 16.0 passes, while 16.5, -1 and
    // 65536 do not.
    if (!(d >= 0 && d <= 0xFFFF) || d != std::floor(d))
        return -1;
    return int(d);
}

} // namespace

CEnToolBar::CEnToolBar(QWidget* parent) : QToolBar(parent)
{
}

CEnToolBar::~CEnToolBar() = default;

BOOL CEnToolBar::LoadToolBar(UINT nIDResource, UINT nIDBitmap)
{
    if (!LoadToolBarResource(QString::number(nIDResource)))
        return FALSE;
    // No disabled pictures of an earlier load remain in either case, as LoadToolBarResource has
    // emptied that list. If the image cannot be loaded or is too narrow, the description's own
    // pictures stay.
    if (nIDBitmap)
        SetImage(nIDBitmap);
    else
        RemoveDisabledImageList();
    return TRUE;
}

BOOL CEnToolBar::LoadToolBar(LPCTSTR lpszResourceName, LPCTSTR szImagePath)
{
    if (!lpszResourceName || !LoadToolBarResource(FromAnsi(lpszResourceName)))
        return FALSE;
    // The file is checked first, so that a missing file or a directory takes the same branch as an
    // empty path.
    if (szImagePath && *szImagePath && QFileInfo(FromAnsi(szImagePath)).isFile())
        SetImage(std::string(szImagePath));
    else
        RemoveDisabledImageList();
    return TRUE;
}

BOOL CEnToolBar::LoadToolBar(UINT nIDResource, LPCTSTR szImagePath)
{
    // The id becomes its decimal name, 128 giving "128", which is the name the numeric overload
    // looks up as well. The temporary string lives until the call returns.
    return LoadToolBar(std::to_string(nIDResource).c_str(), szImagePath);
}

BOOL CEnToolBar::SetImage(UINT nIDBitmap)
{
    CEnBitmapEx bitmap(White);
    if (!bitmap.LoadImage(nIDBitmap, "BITMAP"))
        return FALSE;
    return SetImage(&bitmap);
}

BOOL CEnToolBar::SetImage(const std::string& szImagePath)
{
    CEnBitmapEx bitmap(White);
    if (!bitmap.LoadImage(szImagePath, White))
        return FALSE;
    return SetImage(&bitmap);
}

BOOL CEnToolBar::SetImage(CEnBitmapEx* pBitmap)
{
    if (!pBitmap || !pBitmap->GetSafeHandle())
        return FALSE;
    // The caller's bitmap is recoloured here even when one of the checks below then returns FALSE.
    pBitmap->RemapSysColors();
    int nCount = GetButtonCount(TRUE);
    if (nCount == 0)
        return FALSE;
    // This refers to the picture inside pBitmap, so it must not be used once Detach has run.
    const QImage& bitmap = *pBitmap->GetSafeHandle();
    // The picture size follows the strip, not the description: 160 x 16 pixels for 10 buttons
    // gives 16 x 16. Separators take no picture and so are not counted.
    CSize sizeImage(bitmap.width() / nCount, bitmap.height());
    // A strip narrower than its buttons gives pictures of no width: nothing to show, so nothing changes.
    if (sizeImage.cx == 0)
        return FALSE;
    SetSizes(ButtonSizeOf(sizeImage), sizeImage);
    if (!SetBitmap(pBitmap->Detach()))
        return FALSE;
    RefreshDisabledImageList();
    return TRUE;
}

int CEnToolBar::GetButtonCount(BOOL bIgnoreSeparators) const
{
    // With separators included, the count is the upper bound of the indexes that GetButton takes.
    int nCount = 0;
    for (QAction* pAction : actions())
        if (!bIgnoreSeparators || !pAction->isSeparator())
            nCount++;
    return nCount;
}

BOOL CEnToolBar::CreateDisabledImage(CEnBitmapEx* pBitmap)
{
    if (!pBitmap)
        return FALSE;
    // The chain runs in the order of the array below. Remapping comes first, so that the strip's
    // standard button colours already follow the current scheme when later steps compare pixels
    // with the button face.
    CSysColorProcessor sysColors;
    CGrayProcessor gray(0.33, 0.33, 0.33);
    CLightenProcessor lighten(0.2);
    CContrastProcessor contrast(-50);
    CTintProcessor tint(GetSysColor(COLOR_BTNSHADOW), 10);
    // The array holds plain pointers to the locals above, which therefore have to live until the
    // call returns.
    return pBitmap->ProcessImage(CImageProcessorArray{&sysColors, &gray, &lighten, &contrast, &tint},
                                 GetSysColor(COLOR_BTNFACE));
}

void CEnToolBar::RefreshDisabledImageList()
{
    if (m_ilNormal.isEmpty())
        return;
    CEnBitmapEx bitmap(White);
    // The pictures are joined into one strip so that the chain runs once over all of them.
    if (!bitmap.CopyImage(m_ilNormal) || !CreateDisabledImage(&bitmap))
        return;
    const QImage& first = m_ilNormal.first();
    // Cutting at the size of the first picture restores the count and order of the normal list:
    // ten 16 x 16 pictures become a 160 x 16 strip and then ten pictures again.
    m_ilDisabled = CutStrip(*bitmap.GetSafeHandle(), CSize(first.width(), first.height()));
    UpdateIcons();
    update();
}

void CEnToolBar::RefreshButtonStates()
{
    CFrameWnd* pTarget = nullptr;
    // The search starts at the parent and stops at the nearest enclosing frame.
    for (QWidget* pWidget = parentWidget(); pWidget != nullptr && pTarget == nullptr; pWidget = pWidget->parentWidget())
        pTarget = dynamic_cast<CFrameWnd*>(pWidget);
    if (pTarget == nullptr)
        return;
    // The count is read afresh in each round, just before GetButton, so the action is not null
    // even if an update handler has changed the bar's buttons.
    for (int i = 0; i < GetButtonCount(); i++) {
        QAction* pAction = GetButton(i);
        if (pAction->isSeparator())
            continue;
        CActionCmdUI state(pAction, GetItemID(i));
        // The index counts separators too, so a handler can pass it to GetButton or GetItemID.
        state.m_nIndex = UINT(i);
        state.DoUpdate(pTarget, pTarget->m_bAutoMenuEnable);
    }
}

UINT CEnToolBar::GetItemID(int nIndex) const
{
    QAction* pAction = GetButton(nIndex);
    // The id is read from the action's data; an action with no number there gives 0, just as a
    // separator does.
    return pAction && !pAction->isSeparator() ? pAction->data().toUInt() : 0;
}

int CEnToolBar::CommandToIndex(UINT nIDFind) const
{
    // The first match wins when an id occurs twice. Searching for 0 finds the first separator, not
    // -1.
    for (int i = 0; i < GetButtonCount(); i++)
        if (GetItemID(i) == nIDFind)
            return i;
    return -1;
}

QAction* CEnToolBar::GetButton(int nIndex) const
{
    QList<QAction*> buttons = actions();
    return nIndex >= 0 && nIndex < buttons.size() ? buttons[nIndex] : nullptr;
}

// Everything is read and checked before the bar is touched: a missing file, malformed JSON, a bad
// size or id, or a missing strip returns FALSE with the old buttons and pictures still in place.
BOOL CEnToolBar::LoadToolBarResource(const QString& strName)
{
    QFile file(QStringLiteral(":/TOOLBAR/") + strName);
    if (!file.open(QIODevice::ReadOnly))
        return FALSE;
    QJsonParseError error;
    QJsonDocument description = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !description.isObject())
        return FALSE;
    QJsonObject toolBar = description.object();
    // A missing key gives -1 from WordOf, so the test below catches it together with a size of 0.
    CSize sizeImage(WordOf(toolBar.value(QStringLiteral("width"))), WordOf(toolBar.value(QStringLiteral("height"))));
    if (sizeImage.cx <= 0 || sizeImage.cy <= 0 || !toolBar.value(QStringLiteral("buttons")).isArray())
        return FALSE;
    std::vector<UINT> ids;
    for (const QJsonValue& button : toolBar.value(QStringLiteral("buttons")).toArray()) {
        // An entry that is no object, or has no id, gives -1 and refuses the whole description;
        // only an explicit 0 makes a separator.
        int nID = WordOf(button.toObject().value(QStringLiteral("id")));
        if (nID < 0)
            return FALSE;
        ids.push_back(UINT(nID));
    }

    // The own pictures follow the scheme in force, as the framework loads a tool bar's bitmap.
    CEnBitmapEx bitmap(White);
    // QImage gives a null picture when the resource is missing, and Attach refuses it.
    if (!bitmap.Attach(QImage(QStringLiteral(":/BITMAP/") + strName)))
        return FALSE;
    bitmap.RemapSysColors();

    // actions() returns a copy of the list, so removing entries does not upset the loop.
    for (QAction* pAction : actions()) {
        removeAction(pAction);
        // Separators and actions made by the bar have it as parent and are deleted here. A frame's
        // action only leaves the bar, since the frame still uses it.
        if (pAction->parent() == this)
            delete pAction;
    }
    m_ilNormal.clear();
    m_ilDisabled.clear();
    for (UINT nID : ids) {
        if (nID == 0)
            addSeparator();
        else if (QAction* pCommand = AfxGetCommandAction(this, nID))
            addAction(pCommand); // the frame's action: the menu item and the button are one command
        else
            addAction(QString())->setData(nID);
    }
    // The buttons must exist by now, because SetSizes fixes the size of the widgets it finds.
    SetSizes(ButtonSizeOf(sizeImage), sizeImage);
    return SetBitmap(bitmap.Detach());
}

void CEnToolBar::SetSizes(CSize sizeButton, CSize sizeImage)
{
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    setIconSize(QSize(sizeImage.cx, sizeImage.cy));
    for (QAction* pAction : actions())
        if (QWidget* pButton = widgetForAction(pAction); pButton && !pAction->isSeparator())
            pButton->setFixedSize(sizeButton.cx, sizeButton.cy);
    UpdateDropDownButtons();
}

BOOL CEnToolBar::SetBitmap(const QImage& bitmap)
{
    if (bitmap.isNull() || m_sizeImage.cx <= 0 || m_sizeImage.cy <= 0)
        return FALSE;
    // Only the normal list changes here; the callers clear or recompute the disabled one.
    m_ilNormal = CutStrip(bitmap, m_sizeImage);
    UpdateIcons();
    return TRUE;
}

void CEnToolBar::RemoveDisabledImageList()
{
    m_ilDisabled.clear();
    UpdateIcons();
}

void CEnToolBar::UpdateIcons()
{
    // This advances for real buttons only: in the row button, separator, button, the third action
    // takes picture 1.
    qsizetype nImage = 0;
    for (QAction* pAction : actions()) {
        if (pAction->isSeparator())
            continue;
        // Starting from an empty icon drops pictures that have left the lists. Without a disabled
        // pixmap, Qt makes its own greyed form from the normal one. The icon belongs to the
        // action, so a frame's action carries it wherever it is shown.
        QIcon icon;
        if (nImage < m_ilNormal.size())
            icon.addPixmap(QPixmap::fromImage(m_ilNormal[nImage]), QIcon::Normal);
        if (nImage < m_ilDisabled.size())
            icon.addPixmap(QPixmap::fromImage(m_ilDisabled[nImage]), QIcon::Disabled);
        pAction->setIcon(icon);
        nImage++;
    }
}

QToolButton* CEnToolBar::ButtonWidget(int nIndex) const
{
    QAction* pAction = GetButton(nIndex);
    return pAction && !pAction->isSeparator() ? qobject_cast<QToolButton*>(widgetForAction(pAction)) : nullptr;
}

void CEnToolBar::GetItemRect(int nIndex, CRect* lpRect) const
{
    if (!lpRect)
        return;
    *lpRect = CRect();
    if (QToolButton* pButton = ButtonWidget(nIndex)) {
        const QRect rect = pButton->geometry();
        // The right and bottom edges lie one past the last pixel, so they are computed from the
        // width and height: left 10 and width 23 give right 33, where QRect::right() would give
        // 32.
        lpRect->SetRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
    }
}

UINT CEnToolBar::GetButtonStyle(int nIndex) const
{
    QAction* pAction = GetButton(nIndex);
    if (!pAction || pAction->isSeparator())
        return TBBS_BUTTON;
    UINT nStyle = pAction->isCheckable() ? TBBS_CHECKBOX : TBBS_BUTTON;
    if (pAction->property("TBSTYLE_DROPDOWN").toBool())
        nStyle |= TBSTYLE_DROPDOWN;
    return nStyle;
}

void CEnToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    QAction* pAction = GetButton(nIndex);
    if (!pAction || pAction->isSeparator())
        return;
    // On a frame's action this also makes the command's menu item checkable, as both are the same
    // object.
    pAction->setCheckable((nStyle & TBBS_CHECKBOX) != 0);
    // QAction has no drop-down flag of its own, so a dynamic property holds it; GetButtonStyle and
    // UpdateDropDownButtons read it back under the same name.
    pAction->setProperty("TBSTYLE_DROPDOWN", (nStyle & TBSTYLE_DROPDOWN) != 0);
    UpdateDropDownButtons();
}

void CEnToolBar::SetExtendedStyle(DWORD dwExStyle)
{
    m_dwExStyle = dwExStyle;
    UpdateDropDownButtons();
}

void CEnToolBar::UpdateDropDownButtons()
{
    // An arrow needs both this bar-wide style and the button's own TBSTYLE_DROPDOWN.
    const bool bArrows = (m_dwExStyle & TBSTYLE_EX_DRAWDDARROWS) != 0;
    for (int i = 0; i < GetButtonCount(); i++) {
        QToolButton* pButton = ButtonWidget(i);
        if (!pButton)
            continue;
        const bool bDropDown = bArrows && GetButton(i)->property("TBSTYLE_DROPDOWN").toBool();
        // The popup mode doubles as the record of whether the arrow part is in place, so a
        // repeated call does not set it up twice.
        const bool bHasArrow = pButton->popupMode() == QToolButton::MenuButtonPopup;
        if (bDropDown == bHasArrow)
            continue;
        if (bDropDown) {
            // The arrow is drawn for a button with a menu; the menu stays empty, since a press on the arrow
            // is told to the bar's owner, which shows what it likes.
            if (!pButton->menu())
                pButton->setMenu(new QMenu(pButton));
            pButton->setPopupMode(QToolButton::MenuButtonPopup);
            pButton->installEventFilter(this);
            // The arrow's width comes from the style and is added to the button: 23 pixels and an
            // indicator of 12 make 35.
            const int nArrow = pButton->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, pButton);
            pButton->setFixedSize(m_sizeButton.cx + nArrow, m_sizeButton.cy);
        } else {
            pButton->removeEventFilter(this);
            pButton->setPopupMode(QToolButton::DelayedPopup);
            // The menu is the empty one made above; without it, a later switch back to an arrow
            // builds a new one.
            delete pButton->menu();
            pButton->setFixedSize(m_sizeButton.cx, m_sizeButton.cy);
        }
    }
}

bool CEnToolBar::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    auto* pButton = qobject_cast<QToolButton*>(pWatched);
    // Qt reports the second press of a quick pair as a double click. Without that case it would
    // reach the button and open the empty menu.
    if (pButton && pButton->popupMode() == QToolButton::MenuButtonPopup &&
        (pEvent->type() == QEvent::MouseButtonPress || pEvent->type() == QEvent::MouseButtonDblClick)) {
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        QStyleOptionToolButton option;
        option.initFrom(pButton);
        option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
        // The style sets an arrow part aside only when the option carries this feature, so the
        // rectangle below depends on it.
        option.features = QStyleOptionToolButton::MenuButtonPopup;
        const QRect arrow =
            pButton->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, pButton);
        if (pMouse->button() == Qt::LeftButton && arrow.contains(pMouse->position().toPoint())) {
            if (pButton->isEnabled() && pButton->defaultAction())
                emit DropDown(pButton->defaultAction()->data().toUInt());
            // The press is consumed even when the button is disabled and no signal is sent. A
            // press outside the arrow goes on to the button and triggers its command as usual.
            return true;
        }
    }
    return QToolBar::eventFilter(pWatched, pEvent);
}
