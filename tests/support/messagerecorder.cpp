#include "support/messagerecorder.h"

#include <QtGlobal>

namespace {

std::vector<QString>* s_pWarnings = nullptr;

void RecordWarning(QtMsgType type, const QMessageLogContext&, const QString& strMessage)
{
    if (s_pWarnings && type == QtWarningMsg)
        s_pWarnings->push_back(strMessage);
}

} // namespace

MessageRecorder::MessageRecorder()
{
    m_previousBoxes = SetMessageBoxHandler([this](const MessageBoxCall& call) {
        m_boxes.push_back(call);
        return IDOK;
    });
    s_pWarnings = &m_warnings;
    m_previousWarnings = qInstallMessageHandler(RecordWarning);
}

MessageRecorder::~MessageRecorder()
{
    qInstallMessageHandler(m_previousWarnings);
    s_pWarnings = nullptr;
    SetMessageBoxHandler(std::move(m_previousBoxes));
}

int MessageRecorder::WarningsNaming(const QString& strSourceFile) const
{
    int nCount = 0;
    for (const QString& strWarning : m_warnings)
        nCount += strWarning.contains(strSourceFile) ? 1 : 0;
    return nCount;
}
