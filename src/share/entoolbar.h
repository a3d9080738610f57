#pragma once
// A tool bar whose pictures come from a separate full-colour strip instead of its description's own
// 16-colour one, and whose disabled buttons show pictures computed from the normal ones (grayed,
// lightened, flattened and tinted with the button shadow, the button face kept) rather than Qt's greying.
//
// A tool-bar description is the Qt resource ":/TOOLBAR/<id>", a JSON object:
//   { "width": 16, "height": 16, "buttons": [ { "id": 57600, "command": "ID_FILE_NEW" }, { "id": 0 }, ... ] }
// width and height give the size of its pictures, each button its command id (0 for a separator; the
// command name is for the reader only). Its own pictures are the strip ":/BITMAP/<id>", one picture per
// button that is not a separator, in button order.
//
// A tool bar that lies in a frame when it loads takes the frame's action of each command id for its
// button (CFrameWnd::GetCommandAction): the button and the menu item of a command are the same action, so
// the command's update handler enables, checks and greys both. A tool bar in no frame makes actions of its
// own.

#include "platform/wintypes.h"

#include <QImage>
#include <QList>
#include <QToolBar>

#include <string>

class CEnBitmapEx;
class QAction;
class QToolButton;

// Button styles: a button that stays pressed while its command is checked, and one with a drop-down arrow
// of its own (drawn when the bar has TBSTYLE_EX_DRAWDDARROWS).
constexpr UINT TBBS_BUTTON = 0x0000;
constexpr UINT TBBS_CHECKBOX = 0x0002;
constexpr UINT TBSTYLE_DROPDOWN = 0x0008;
constexpr DWORD TBSTYLE_EX_DRAWDDARROWS = 0x0001;

class CEnToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit CEnToolBar(QWidget* parent = nullptr);
    ~CEnToolBar() override;

    // Loads the description with its own pictures (FALSE when that fails), then sets the colour image
    // nIDBitmap; with 0, the own pictures stay and there is no disabled image list. TRUE whenever the
    // description loaded, whatever the image gave. (A literal 0 for nIDBitmap is ambiguous: write 0u.)
    BOOL LoadToolBar(UINT nIDResource, UINT nIDBitmap);
    // The same with an image file; a path that is empty or names no file keeps the own pictures.
    BOOL LoadToolBar(LPCTSTR lpszResourceName, LPCTSTR szImagePath);
    BOOL LoadToolBar(UINT nIDResource, LPCTSTR szImagePath);

    // The colour image from the bitmap resource ":/BITMAP/<id>" or from a file.
    BOOL SetImage(UINT nIDBitmap);
    BOOL SetImage(const std::string& szImagePath);
    // Remaps the standard button colours of the bitmap, cuts it into one picture per button and takes
    // the bitmap over; FALSE for a bar of separators only or a bitmap narrower than its buttons.
    BOOL SetImage(CEnBitmapEx* pBitmap);

    int GetButtonCount(BOOL bIgnoreSeparators = FALSE) const;

    // The disabled look over a strip of pictures: system colours, gray, lighten, contrast, tint, with the
    // current button face masked.
    static BOOL CreateDisabledImage(CEnBitmapEx* pBitmap);
    // Computes the disabled pictures from the normal ones and gives every button its disabled icon.
    void RefreshDisabledImageList();

    // Runs the framework's command-update pass over the bar's buttons, separators aside, in button order:
    // the update handlers on the route of the frame that holds the bar enable, check or relabel each
    // button's action, and a command without any handler on the route is disabled. A bar in no frame
    // has no route, and its buttons stay as they are.
    void RefreshButtonStates();

    // The command id of the button at nIndex, 0 for a separator or an index past the end.
    UINT GetItemID(int nIndex) const;
    // The index of the button with that command id, or -1.
    int CommandToIndex(UINT nIDFind) const;
    // The action of the button at nIndex, or null.
    QAction* GetButton(int nIndex) const;
    // The rectangle of the button at nIndex in the bar's coordinates; empty for a separator.
    void GetItemRect(int nIndex, CRect* lpRect) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    DWORD GetExtendedStyle() const { return m_dwExStyle; }
    void SetExtendedStyle(DWORD dwExStyle);
    CSize GetButtonSize() const { return m_sizeButton; }
    CSize GetImageSize() const { return m_sizeImage; }
    // The normal pictures, one per button that is not a separator (and any the strip has beyond).
    const QList<QImage>& GetImageList() const { return m_ilNormal; }
    const QList<QImage>& GetDisabledImageList() const { return m_ilDisabled; }

signals:
    // The arrow of the drop-down button of that command was pressed (the bar's TBN_DROPDOWN).
    void DropDown(UINT nID);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    QList<QImage> m_ilDisabled;

private:
    // The description ":/TOOLBAR/<name>" and its pictures ":/BITMAP/<name>".
    BOOL LoadToolBarResource(const QString& strName);
    void SetSizes(CSize sizeButton, CSize sizeImage);
    // The strip cut into pictures of the picture size becomes the normal image list.
    BOOL SetBitmap(const QImage& bitmap);
    void RemoveDisabledImageList();
    // Every button's icon from the two lists: the normal picture, and the disabled one where there is one.
    void UpdateIcons();

    // Each drop-down button gets the arrow part and the width for it.
    void UpdateDropDownButtons();
    QToolButton* ButtonWidget(int nIndex) const;

    CSize m_sizeButton;
    CSize m_sizeImage;
    QList<QImage> m_ilNormal;
    DWORD m_dwExStyle = 0;
};
