/*
 * Swaps in two process-wide hooks for the life of one object, the message box handler and Qt's
 * message handler, and puts the earlier ones back at the end. Qt's handler is a plain function
 * with no context argument, so it reaches the live recorder's lists through two file-level
 * pointers. Those pointers serve one recorder at a time: recorders must not overlap.
 */
#include "support/messagerecorder.h"

#include <QtGlobal>

namespace {

std::vector<QString>* s_pWarnings = nullptr;
std::vector<QString>* s_pMessages = nullptr;

void RecordWarning(QtMsgType type, const QMessageLogContext&, const QString& strMessage)
{
    if (s_pWarnings && type == QtWarningMsg)
        s_pWarnings->push_back(strMessage);
    // A warning lands in both lists, since this one takes messages of every type.
    if (s_pMessages)
        s_pMessages->push_back(strMessage);
}

} // namespace

MessageRecorder::MessageRecorder(int nAnswer)
{
    m_previousBoxes = SetMessageBoxHandler([this, nAnswer](const MessageBoxCall& call) {
        m_boxes.push_back(call);
        return nAnswer;
    });
    s_pWarnings = &m_warnings;
    s_pMessages = &m_messages;
    m_previousWarnings = qInstallMessageHandler(RecordWarning);
}

MessageRecorder::~MessageRecorder()
{
    qInstallMessageHandler(m_previousWarnings);
    s_pWarnings = nullptr;
    s_pMessages = nullptr;
    SetMessageBoxHandler(std::move(m_previousBoxes));
}

int MessageRecorder::WarningsNaming(const QString& strSourceFile) const
{
    int nCount = 0;
    for (const QString& strWarning : m_warnings)
        nCount += strWarning.contains(strSourceFile) ? 1 : 0;
    return nCount;
}

bool MessageRecorder::AnyMessageHolds(const QString& strText) const
{
    for (const QString& strMessage : m_messages)
        if (strMessage.contains(strText))
            return true;
    return false;
}
