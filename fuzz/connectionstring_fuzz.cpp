// Connection strings as a data source or a user may give them: parsed, built again from their pairs
// (quoted values, "==" for a '=' in a key) and parsed again to the same pairs; a refused one is an error
// of the connection, never anything else.
//
// Input: the connection string in Windows-1252.
#include "fuzzsupport.h"

#include "platform/ado/connectionstring.h"
#include "platform/ado/error.h"
#include "platform/codepage.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString strConnect = FromAnsi(std::string(reinterpret_cast<const char*>(data), size));
    ado::ConnectionString parsed;
    try {
        parsed = ado::ConnectionString::Parse(strConnect);
    } catch (const ado::Error&) {
        return 0;
    }

    QString strBuilt;
    for (const auto& [strKey, strValue] : parsed.Items()) {
        FuzzCheck(!strKey.isEmpty() && strKey == strKey.trimmed(), "a key is neither empty nor padded");
        FuzzCheck(parsed.Contains(strKey), "every key is found");
        QString strEscaped = strKey;
        strEscaped.replace(u'=', QStringLiteral("=="));
        strBuilt += strEscaped + u'=' + ado::ConnectionString::Quote(strValue) + u';';
    }
    ado::ConnectionString again;
    try {
        again = ado::ConnectionString::Parse(strBuilt);
    } catch (const ado::Error&) {
        FuzzCheck(false, "a string built from parsed pairs parses");
    }
    FuzzCheck(again.Items() == parsed.Items(), "a string built from parsed pairs gives the same pairs");
    for (const auto& item : parsed.Items())
        FuzzCheck(again.Value(item.first) == parsed.Value(item.first), "the last value of a key wins alike");
    return 0;
}
