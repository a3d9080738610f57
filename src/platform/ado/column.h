#pragma once
// One column of a row set: its name, where it comes from, and the VARIANT type its values take. SQLite
// keeps any value in any column, so the type follows the column's declaration (as Jet's types are
// named: SHORT or SMALLINT is VT_I2, BYTE VT_UI1, LONG or INTEGER VT_I4, YESNO or BOOLEAN VT_BOOL,
// SINGLE VT_R4, REAL or DOUBLE VT_R8, DECIMAL VT_DECIMAL, MONEY or CURRENCY VT_CY, DATETIME VT_DATE,
// TEXT or VARCHAR VT_BSTR), and a value that does not fit its declaration, or a column without one,
// takes the type of the value itself. Other providers report the type of the column.

#include "platform/ado/variant.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace ado {

class Column {
public:
    // VT_EMPTY for a declaration that names no known type.
    static VARTYPE TypeOfDeclaration(const QString& strDeclaration);
    static VARTYPE TypeOfMetaType(QMetaType type);
    // The value to bind for v; SQLite receives a date as the text its date functions read.
    static QVariant ToSql(const Variant& v, bool bSQLite);

    Variant ToVariant(const QVariant& value) const;

    QString strName;       // as the provider reports it
    QString strTable;      // the table the provider names for it; empty for an expression
    QString strBaseColumn; // the table's column that a write goes to; empty when it cannot be written
    VARTYPE vtDeclared = VT_EMPTY;
    bool bHidden = false;  // a key that the row set reads for its own updates, not one of its fields
};

} // namespace ado
