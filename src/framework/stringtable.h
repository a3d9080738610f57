#pragma once
// The program's string table: the Qt resource ":/STRING/table", a JSON array of entries
//   { "id": 57600, "name": "ID_FILE_NEW", "text": "Create a new document\nNew" }
// where an entry may stand for the ids id to "last" alike (the recent-file commands). The name is for the
// reader only. A command's string is its prompt: the status-bar help, then after a line break its tool tip.

#include "platform/wintypes.h"

#include <string>

// FALSE, and rString empty, when the table has no string of that id. Windows-1252.
BOOL AfxLoadString(UINT nID, std::string& rString);

// The part nIndex of a text whose parts are separated by chSep; empty past the last.
std::string AfxExtractSubString(const std::string& strFullString, int nIndex, char chSep = '\n');
