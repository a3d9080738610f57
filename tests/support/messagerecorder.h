#pragma once
// Records, for its life, the message boxes the code under test shows (answering each with nAnswer, OK
// unless the test says otherwise) and the warnings it writes through Qt, where diagnostic builds report
// their failed assertions.

#include "platform/shell.h"

#include <QString>
#include <vector>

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
