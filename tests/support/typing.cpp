/*
 * Walks the text one UTF-16 unit at a time and sends a press and a release for each character,
 * straight to the widget.
 */
#include "support/typing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>

void TypeText(QWidget* pWidget, const QString& strText)
{
    for (qsizetype i = 0; i < strText.size(); ++i) {
        const QChar c = strText[i];
        if (c.unicode() < 0x80) {
            QTest::keyClick(pWidget, char(c.unicode()));
            continue;
        }
        // U+2000B takes two units, so nLength is 2 and i skips the second; a high surrogate at the
        // very end goes alone.
        const qsizetype nLength = c.isHighSurrogate() && i + 1 < strText.size() ? 2 : 1;
        const QString strCharacter = strText.mid(i, nLength);
        i += nLength - 1;
        // To the widget given, as Qt Test sends its keys.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, strCharacter);
        QApplication::sendEvent(pWidget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, strCharacter);
        QApplication::sendEvent(pWidget, &release);
    }
}
