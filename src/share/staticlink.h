#pragma once
// A static text that works as a hyperlink: underlined in the link colour (another once the link has been
// opened), its target as tool tip, a cursor of its own if given one, and a click that opens the target
// with the desktop's handler. A picture label opens its link too but is drawn as any label.

#include "platform/wintypes.h"

#include <QCursor>
#include <QFont>
#include <QLabel>

#include <optional>
#include <string>

class CStaticLink : public QLabel {
    Q_OBJECT
public:
    explicit CStaticLink(QWidget* parent = nullptr);
    ~CStaticLink() override;

    // The target (Windows-1252) opened on a click; empty opens the label's own text.
    void SetLink(const std::string& strLink);
    // The cursor over the label; none gives the ordinary one.
    void SetLinkCursor(std::optional<QCursor> hCursor);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // The second press of a double click: its first press has opened the link already.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // Opens the link with the wait cursor shown; a failure only beeps.
    void OnClicked();
    // Prepares the painter for a text label: the underlined font, the link colour, no background. FALSE
    // for any other label, which is drawn normally.
    BOOL CtlColor(QPainter& painter);

    COLORREF m_crUnvisited;
    COLORREF m_crVisited;
    BOOL m_bVisited;
    std::optional<QCursor> m_hCursor;
    std::string m_sLink;
    // Made at the first drawing and kept, so a later font change of the label is not followed.
    QFont m_font;
    bool m_bFontMade = false;
};
