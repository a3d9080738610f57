#pragma once
// The data exchanges that the design bars and the tool box share: boxes whose items are numbers, boxes
// whose items carry a number as their data, the font face, the alignment buttons, and the decimal
// conversion their texts go through.
//
// A value that is not among a box's items is kept as it stands: a number shows as the box's text with no
// item selected, a face as the face box's text, and an item-data box with no item selected leaves its
// member unchanged when it is read. So a design in a symbology or on a label stock that the lists lack is
// not changed by a change made in another control of the same bar.

#include "platform/wintypes.h"

#include <string>

class CDataExchange;
class CFontComboBox;
class QComboBox;

// What the C library's decimal conversion reads: blanks, an optional sign and the digits that follow;
// the rest is ignored and a text without digits gives 0. A number past the range of int is held at its
// end.
int DecimalValue(const std::string& strText);

// Items that are numbers ("+1", "10"): loading selects the item whose whole text is the number in "%d"
// form (letter case aside), else shows that text with no item selected; saving reads the text the box
// shows, which after a choice is the chosen item's.
void DDX_NumberCombo(CDataExchange* pDX, int nIDC, int& value);
// Items with a number as their data: loading selects the item of that data, else selects none; saving
// gives the selected item's data, or leaves value as it is with none selected. In an editable box the
// item is the one whose whole text (letter case aside) the box shows, so a typed text that names no item
// leaves value as it is too.
void DDX_ItemDataCombo(CDataExchange* pDX, int nIDC, int& value);
// The face box: saving, the selected face or the face the box keeps as its text; loading, the face of
// that whole name, else the name kept as the box's text.
void DDX_FontFace(CDataExchange* pDX, int nIDC, std::string& strFace);
// Two alignment buttons: 0 (left, nIDLeft checked), 1 (centred, nIDCenter checked); any other value
// loads as left.
void DDX_AlignButtons(CDataExchange* pDX, int nIDLeft, int nIDCenter, int& value);
// The text of an editable box is the value: loading shows it from its beginning with no item selected,
// saving reads it.
void DDX_ComboText(CDataExchange* pDX, int nIDC, std::string& value);

// What the user just typed or pasted into an editable box holds a character that Windows-1252 cannot
// keep: after the message naming it, the box shows strKept again with the cursor where the edit began.
// FALSE when the box's text can be kept.
BOOL RefuseTypedText(QComboBox* pBox, const std::string& strKept);

// The edit part shows the chosen item's text.
void ReselectItem(QComboBox* pBox);
// Puts a text back into a box: the first item of that whole text (letter case aside) is selected, else
// the text is appended as an item and selected.
void RestoreComboText(QComboBox* pBox, const std::string& strText);
