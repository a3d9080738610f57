#pragma once
// The item "*From DataBase*" of the value and user-text-2 boxes, which the design bars and the tool box
// share, and the rules by which they enable the entries that values from an imported list take over.
//
// Choosing the item runs the database-values wizard for the active document. Only a Finish that fetched
// at least one value imports: the document takes the values as its list, its flag is set, the entries
// the list takes over are disabled everywhere, and the caller applies its fields (the rebuild then makes
// one label a value). Anything else -- no document, no data source, Cancel on any page, a column without
// values, a fetch that failed -- leaves the document as it was, list, flag, enabling and sheet alike; the
// caller puts its previous text back and applies nothing, so the item's text never becomes a value and
// a list given up earlier never comes back.
//
// Choosing any other item, or typing into the box, ends the use of the list: the flag is cleared and the
// entries are enabled again before the caller applies.
//
// The entries that a list takes over: the value increment while the barcode values come from a list, the
// user-text-2 increment while its texts do, and the quantity while either does (the list's length is the
// quantity) -- whichever of the two was set last.

#include "platform/wintypes.h"

#include <string>

class CTavolinDoc;
class QComboBox;

class CFromDataBase {
public:
    enum Target { BarCodeValues, UserField2Texts };
    // What the caller does after a choice: apply its fields, or show its previous text again and apply
    // nothing.
    enum Outcome { Apply, Restore };

    // The main window's active document, or null.
    static CTavolinDoc* GetActiveDocument();

    // A choice made in pBox, the box of the target, after the caller's save exchange has read the box's
    // text into strField, which held strPrevious before. Restore has put strPrevious back into the field
    // and the box.
    static Outcome OnChoice(Target target, QComboBox* pBox, std::string& strField, const std::string& strPrevious);
    // The user typed into the box of the target, or chose another item: the values are the box's again.
    static void EndImport(Target target);

    // Whether an entry of a bar or the tool box is enabled: bEnable is the bar's, bAll disregards the
    // imported lists.
    static BOOL IsIncEnabled(BOOL bEnable, BOOL bAll, BOOL bFromDB) { return bEnable && (bAll || !bFromDB); }
    static BOOL IsQuantityEnabled(BOOL bEnable, BOOL bAll, BOOL bBarCodeFromDB, BOOL bUserField2FromDB)
    {
        return bEnable && (bAll || (!bBarCodeFromDB && !bUserField2FromDB));
    }

private:
    static Outcome Import(Target target, const std::string& strChosen);
    // Every bar and the tool box learn whether the target's values come from a list.
    static void TellEntries(Target target, BOOL bFromDB);
};
