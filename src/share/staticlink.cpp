/*
 * Paints a text label as an underlined link and opens its target on a left press. A successful
 * opening sets m_bVisited and asks for a repaint, in which CtlColor picks the other colour. Labels
 * with a picture or a movie take the same clicks but are left to QLabel's own painting.
 */
#include "share/staticlink.h"

#include "platform/codepage.h"
#include "platform/shell.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QStyle>
#include <QtDebug>

namespace {

QColor ToColor(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

} // namespace

CStaticLink::CStaticLink(QWidget* parent)
    : QLabel(parent), m_crUnvisited(RGB(0, 0, 255)), m_crVisited(RGB(128, 0, 128)), m_bVisited(FALSE)
{
    // The texts of a static are shown as they are, never as rich text.
    setTextFormat(Qt::PlainText);
    setToolTip(FromAnsi(m_sLink));
}

CStaticLink::~CStaticLink() = default;

void CStaticLink::SetLink(const std::string& strLink)
{
    m_sLink = strLink;
    setToolTip(FromAnsi(m_sLink));
}

void CStaticLink::SetLinkCursor(std::optional<QCursor> hCursor)
{
    m_hCursor = std::move(hCursor);
    if (m_hCursor)
        setCursor(*m_hCursor);
    else
        unsetCursor();
}

void CStaticLink::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        OnClicked();
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void CStaticLink::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt's default handler passes a double click on to mousePressEvent, which would open the link
    // a second time.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QLabel::mouseDoubleClickEvent(event);
}

void CStaticLink::OnClicked()
{
    CWaitCursor wait;
    // Without a target the label's text becomes the target at the first click and stays so, even
    // if the text changes later.
    if (m_sLink.empty())
        m_sLink = ToAnsi(text());
    if (ShellOpen(m_sLink)) {
        m_bVisited = TRUE;
        update();
    }
    else {
        MessageBeep();
        qDebug("*** WARNING: CStaticLink: unable to execute file %s", m_sLink.c_str());
    }
}

BOOL CStaticLink::CtlColor(QPainter& painter)
{
    // Only a label that shows text is a text static; a picture or a movie is drawn as it is.
    if (!pixmap().isNull() || !picture().isNull() || movie())
        return FALSE;
    if (!m_bFontMade) {
        m_font = font();
        m_font.setUnderline(true);
        m_bFontMade = true;
    }
    painter.setFont(m_font);
    painter.setPen(ToColor(m_bVisited ? m_crVisited : m_crUnvisited));
    painter.setBackgroundMode(Qt::TransparentMode);
    return TRUE;
}

void CStaticLink::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!CtlColor(painter)) {
        // Qt allows one active painter on a widget, so this one must end before QLabel starts its
        // own.
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    drawFrame(&painter);
    // A margin of 2 turns a 100 x 20 contents rectangle into 96 x 16.
    QRect rect = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // Swaps left and right alignment in a right-to-left layout, as drawText is given plain flags.
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    painter.drawText(rect, flags, text());
}
