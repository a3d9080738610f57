/*
 * Reads the JSON table once into a map keyed by the first id of each entry, then answers lookups
 * by finding the nearest entry at or below the id. Texts are converted from Unicode on loading, so
 * lookups only copy.
 */
#include "framework/stringtable.h"

#include "platform/codepage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace {

struct Range {
    UINT nLast;
    std::string strText;
};

// First id of each entry to its entry; read when the first string is asked for once the program's
// resources are registered.
const std::map<UINT, Range>& Table()
{
    static std::map<UINT, Range> table;
    static bool bLoaded = false;
    if (bLoaded)
        return table;
    QFile file(QStringLiteral(":/STRING/table"));
    // A failed open leaves the flag unset, so the next lookup tries again.
    if (!file.open(QIODevice::ReadOnly))
        return table;
    bLoaded = true;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    for (const QJsonValue& value : document.array()) {
        const QJsonObject entry = value.toObject();
        const double dFirst = entry.value(QStringLiteral("id")).toDouble(-1);
        if (!(dFirst >= 0 && dFirst <= 0xFFFF))
            continue;
        const UINT nFirst = UINT(dFirst);
        const double dLast = entry.value(QStringLiteral("last")).toDouble(dFirst);
        // A last id below the first or above 0xFFFF is dropped, and the entry then stands for its
        // first id alone.
        const UINT nLast = dLast >= dFirst && dLast <= 0xFFFF ? UINT(dLast) : nFirst;
        table[nFirst] = {nLast, ToAnsi(entry.value(QStringLiteral("text")).toString())};
    }
    return table;
}

} // namespace

BOOL AfxLoadString(UINT nID, std::string& rString)
{
    rString.clear();
    const std::map<UINT, Range>& table = Table();
    // With entries 100 to 103 and 200, id 102 finds 200 here, steps back to 100 and lies within
    // 103. Id 150 also steps back to 100 but is past 103, so it fails.
    auto it = table.upper_bound(nID);
    if (it == table.begin())
        return FALSE;
    --it;
    if (nID > it->second.nLast)
        return FALSE;
    rString = it->second.strText;
    return TRUE;
}

std::string AfxExtractSubString(const std::string& strFullString, int nIndex, char chSep)
{
    size_t nStart = 0;
    for (; nIndex > 0; --nIndex) {
        const size_t nSep = strFullString.find(chSep, nStart);
        if (nSep == std::string::npos)
            return {};
        nStart = nSep + 1;
    }
    const size_t nEnd = strFullString.find(chSep, nStart);
    return strFullString.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart);
}
