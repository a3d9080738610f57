#pragma once
// Records, for its life, the message boxes the code under test shows (answering each with nAnswer, OK
// unless the test says otherwise) and the warnings it writes through Qt, where diagnostic builds report
// their failed assertions.

#include "platform/shell.h"

#include <QString>
#include <QStringList>
#include <vector>

// The message that refuses a text holding a character Windows-1252 cannot keep, naming that character.
inline QString NonAnsiRefusal(const QString& strCharacter)
{
    return QStringLiteral("The character \u201C") + strCharacter +
           QStringLiteral("\u201D can't be kept: a text can only hold the characters of Windows-1252.");
}

// A Cyrillic, a Greek and a CJK character, and one outside the basic plane (a surrogate pair), none of
// which Windows-1252 holds; and characters that it does hold although they lie outside ASCII.
inline const QStringList kNonAnsiCharacters = {QStringLiteral("\u0416"), QStringLiteral("\u03A9"),
                                               QStringLiteral("\u6F22"), QStringLiteral("\U0002000B")};
inline const QString kAnsiOutsideAscii = QStringLiteral("\u00FC\u20AC\u201C\u201D");

class MessageRecorder {
public:
    explicit MessageRecorder(int nAnswer = IDOK);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const std::vector<MessageBoxCall>& Boxes() const { return m_boxes; }
    // The warnings that name strSourceFile.
    int WarningsNaming(const QString& strSourceFile) const;
    // Whether any message written through Qt, of any kind, holds strText.
    bool AnyMessageHolds(const QString& strText) const;

private:
    std::vector<MessageBoxCall> m_boxes;
    std::vector<QString> m_warnings;
    std::vector<QString> m_messages;
    MessageBoxHandler m_previousBoxes;
    void (*m_previousWarnings)(QtMsgType, const QMessageLogContext&, const QString&);
};
