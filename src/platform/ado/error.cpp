/*
 * Builds the database layer's exception and turns its result code into text.
 */
#include "platform/ado/error.h"

namespace ado {

// m_what reads the member, as the parameter has been moved from, so it must stay declared after
// m_strDescription.
Error::Error(HRESULT hr, QString strSource, QString strDescription)
    : m_hr(hr), m_strSource(std::move(strSource)), m_strDescription(std::move(strDescription)),
      m_what(m_strDescription.toUtf8())
{
}

QString Error::ErrorMessage() const
{
    switch (m_hr) {
    case E_POINTER:
        return QStringLiteral("Invalid pointer");
    case E_FAIL:
        return QStringLiteral("Unspecified error");
    case E_INVALIDARG:
        return QStringLiteral("The parameter is incorrect.");
    case DISP_E_TYPEMISMATCH:
        return QStringLiteral("Type mismatch.");
    case DISP_E_OVERFLOW:
        return QStringLiteral("Out of present range.");
    default:
        // Unsigned, since a negative code would print a minus sign: adErrObjectClosed gives
        // 0x800A0E78.
        return QStringLiteral("Unknown error 0x") +
               QString::number(quint32(m_hr), 16).toUpper().rightJustified(8, QLatin1Char('0'));
    }
}

} // namespace ado
