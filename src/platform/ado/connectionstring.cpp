/*
 * Splits a connection string into key and value pairs and looks keys up in them. Parse moves one
 * index through the text, testing it against the length before each read, and appends the pairs to
 * m_items in their order. Value and Contains search that list from the front.
 */
#include "platform/ado/connectionstring.h"

#include "platform/ado/error.h"

namespace ado {

namespace {

[[noreturn]] void RaiseBadFormat()
{
    throw Error(E_FAIL, QStringLiteral("ADODB.Connection"),
                QStringLiteral("The connection string is not a list of keyword=value pairs separated by semicolons."));
}

} // namespace

ConnectionString ConnectionString::Parse(const QString& strConnect)
{
    ConnectionString result;
    const qsizetype n = strConnect.size();
    qsizetype i = 0;
    for (;;) {
        while (i < n && (strConnect[i].isSpace() || strConnect[i] == u';'))
            ++i;
        if (i == n)
            break;

        QString strKey;
        for (;;) {
            // A key must reach its '=': both "abc" and "a;b=1" fail here.
            if (i == n || strConnect[i] == u';')
                RaiseBadFormat();
            if (strConnect[i] == u'=') {
                // "a==b=1" gives the key "a=b" and the value "1".
                if (i + 1 < n && strConnect[i + 1] == u'=') {
                    strKey += u'=';
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            strKey += strConnect[i++];
        }
        strKey = strKey.trimmed();
        if (strKey.isEmpty())
            RaiseBadFormat();

        while (i < n && strConnect[i].isSpace() && strConnect[i] != u';')
            ++i;
        QString strValue;
        // Quotes count only at the start of a value. Inside them semicolons and blanks are kept:
        // 'it''s; ok' gives it's; ok.
        if (i < n && (strConnect[i] == u'\'' || strConnect[i] == u'"')) {
            const QChar quote = strConnect[i++];
            for (;;) {
                if (i == n)
                    RaiseBadFormat();
                if (strConnect[i] == quote) {
                    if (i + 1 < n && strConnect[i + 1] == quote) {
                        strValue += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                strValue += strConnect[i++];
            }
            while (i < n && strConnect[i].isSpace())
                ++i;
            // Only blanks may stand between the closing quote and the semicolon, so 'a'b is
            // refused.
            if (i < n && strConnect[i] != u';')
                RaiseBadFormat();
        } else {
            // An unquoted value may be empty or hold '=': "Data Source=DSN=x" gives "DSN=x".
            qsizetype start = i;
            while (i < n && strConnect[i] != u';')
                ++i;
            strValue = strConnect.mid(start, i - start).trimmed();
        }
        result.m_items.emplace_back(strKey, strValue);
    }
    return result;
}

QString ConnectionString::Quote(const QString& strValue)
{
    QString strQuoted = strValue;
    strQuoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + strQuoted + u'\'';
}

bool ConnectionString::Contains(const QString& strKey) const
{
    for (const auto& item : m_items)
        if (item.first.compare(strKey, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString ConnectionString::Value(const QString& strKey) const
{
    QString strValue;
    // The loop runs on after a match, which lets the last of several equal keys win.
    for (const auto& item : m_items)
        if (item.first.compare(strKey, Qt::CaseInsensitive) == 0)
            strValue = item.second;
    return strValue;
}

} // namespace ado
