#pragma once
// The error of the database layer: a result code, the object or provider that raised it and its
// description. It is thrown by every failing operation and, for errors of a provider, also kept in the
// connection's error collection.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <exception>

namespace ado {

using HRESULT = std::int32_t;

// The result codes are those of ADO and OLE DB, so that a report reads as it did.
enum : HRESULT {
    E_POINTER = HRESULT(0x80004003),
    E_FAIL = HRESULT(0x80004005),
    E_INVALIDARG = HRESULT(0x80070057),
    DISP_E_TYPEMISMATCH = HRESULT(0x80020005),
    DISP_E_OVERFLOW = HRESULT(0x8002000A),
    DB_E_ERRORSINCOMMAND = HRESULT(0x80040E14),
    DB_E_ERRORSOCCURRED = HRESULT(0x80040E21),
    DB_E_DELETEDROW = HRESULT(0x80040E23),
    DB_E_NOTABLE = HRESULT(0x80040E37),
    DB_E_CONCURRENCYVIOLATION = HRESULT(0x80040E38),
    XACT_E_NOTRANSACTION = HRESULT(0x8004D00E),
    XACT_E_XTIONEXISTS = HRESULT(0x8004D013),
    adErrInvalidArgument = HRESULT(0x800A0BB9),
    adErrNoCurrentRecord = HRESULT(0x800A0BCD),
    adErrIllegalOperation = HRESULT(0x800A0C93),
    adErrFeatureNotAvailable = HRESULT(0x800A0CB3),
    adErrItemNotFound = HRESULT(0x800A0CC1),
    adErrObjectClosed = HRESULT(0x800A0E78),
    adErrObjectOpen = HRESULT(0x800A0E79),
    adErrProviderNotFound = HRESULT(0x800A0E7A),
    adErrInvalidConnection = HRESULT(0x800A0E7D),
};

class Error : public std::exception {
public:
    Error(HRESULT hr, QString strSource, QString strDescription);

    HRESULT Number() const { return m_hr; }
    // The system's text for the result code, as for any COM error.
    QString ErrorMessage() const;
    const QString& Source() const { return m_strSource; }
    const QString& Description() const { return m_strDescription; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    HRESULT m_hr;
    QString m_strSource;
    QString m_strDescription;
    QByteArray m_what;
};

} // namespace ado
