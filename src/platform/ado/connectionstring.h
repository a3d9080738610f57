#pragma once
// A connection string as OLE DB reads it: key=value pairs separated by semicolons. Keys are matched
// without regard to letter case and "==" in a key stands for '='; a value may be quoted with single or
// double quotes, in which the quote character is doubled; blanks around keys and unquoted values do not
// count. A key given twice takes its last value.

#include <QString>
#include <utility>
#include <vector>

namespace ado {

class ConnectionString {
public:
    // Throws Error when the text does not follow these rules.
    static ConnectionString Parse(const QString& strConnect);
    // strValue between single quotes, each single quote doubled.
    static QString Quote(const QString& strValue);

    bool Contains(const QString& strKey) const;
    // Empty text for a key that is not there.
    QString Value(const QString& strKey) const;
    const std::vector<std::pair<QString, QString>>& Items() const { return m_items; }

private:
    std::vector<std::pair<QString, QString>> m_items;
};

} // namespace ado
