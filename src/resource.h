#pragma once
// Command, indicator, string and resource ids of the program. The framework's standard ids that its menus,
// tool bars and print preview use come from framework/afxids.h. Control ids of a dialog live beside its
// class.

#include "framework/afxids.h"
#include "platform/wintypes.h"

// ---------------------------------------------------------------------------------------------------------
// The program's own commands.
constexpr UINT ID_FILE_EXPORT = 32774;
constexpr UINT ID_TOOLS_ZOOM_IN = 32775;
constexpr UINT ID_TOOLS_ZOOM_OUT = 32776;
constexpr UINT ID_ZOOM_12_5 = 32778;
constexpr UINT ID_ZOOM_25 = 32779;
constexpr UINT ID_ZOOM_50 = 32780;
constexpr UINT ID_ZOOM_100 = 32781;
constexpr UINT ID_ZOOM_200 = 32782;
constexpr UINT ID_ZOOM_400 = 32783;
constexpr UINT ID_ZOOM_CUSTOM = 32784;
constexpr UINT ID_TOOLS_ROTATE_LEFT = 32785;
constexpr UINT ID_TOOLS_ROTATE_RIGHT = 32786;
constexpr UINT ID_TOOLS_OPTIONS = 32787;
constexpr UINT ID_TOOLS_PAGE_SETTING = 32788;
constexpr UINT ID_VIEW_TOOLBOX = 32791;
constexpr UINT ID_VIEW_REBAR = 32792;
constexpr UINT ID_FILE_SAVE_ALL = 32793;
constexpr UINT ID_TOOLS_MOVE_PAGE = 32797;
constexpr UINT ID_TOOLS_PREV_PAGE = 32803;
constexpr UINT ID_TOOLS_NEXT_PAGE = 32804;
constexpr UINT ID_TOOLS_END_PAGE = 32805;
constexpr UINT ID_TOOLS_FIRST_PAGE = 32807;
constexpr UINT ID_TOOLBAR_ZOOM = 32821;
constexpr UINT ID_HELP_CONTENTS = 32825;
constexpr UINT ID_FILE_IMPORT_DB = 32829;

// ---------------------------------------------------------------------------------------------------------
// Status-bar panes. The label-stock and angle panes have no number of their own in the original; these
// two are free ones, apart from every command id.
constexpr UINT ID_INDICATOR_ANGLE = 32822;
constexpr UINT ID_INDICATOR_UNIT = 32823;
constexpr UINT ID_INDICATOR_LABEL = 32824;
constexpr UINT ID_INDICATOR_ZOOM = 32826;
constexpr UINT ID_INDICATOR_PAGE = 32827;

// ---------------------------------------------------------------------------------------------------------
// Strings.
constexpr UINT IDP_OLE_INIT_FAILED = 100;
constexpr UINT IDP_SOCKETS_INIT_FAILED = 104;
constexpr UINT IDS_GET_DB_VALUES = 32828; // the database wizard's caption

// ---------------------------------------------------------------------------------------------------------
// Resources: dialogs, menus, tool bars, pictures, cursors.
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDR_MAINFRAME = 128;    // menu without a document, main tool bar, accelerators, icon
constexpr UINT IDR_TAVOLTYPE = 129;    // the document template: its menu and strings
constexpr UINT IDR_PAGEBAR = 130;
constexpr UINT IDD_PAPERBAR = 132;     // dialog bars
constexpr UINT IDD_BARCODEBAR = 133;
constexpr UINT IDD_FIELD1BAR = 134;
constexpr UINT IDD_FIELD2BAR = 135;
constexpr UINT IDD_FONTBAR = 136;
constexpr UINT IDD_TOOLBOX = 137;
constexpr UINT IDR_ZOOM_POPUP = 138;
constexpr UINT IDB_ALIGN_LEFT = 141;   // the font bar's alignment pictures
constexpr UINT IDB_ALIGN_CENTER = 142;
constexpr UINT IDC_HAND = 145;         // cursor: the hand of Move Page and the links
constexpr UINT IDD_OPTIONS = 146;
constexpr UINT IDD_PAPER_SETUP = 147;  // the label-stock dialogs
constexpr UINT IDD_PAPER_ADDNEW = 148;
constexpr UINT IDD_PAPER_DETAILS = 149;
constexpr UINT IDB_LABEL_LAYOUT = 152; // the sheet-corner picture of the label-stock dialogs
constexpr UINT IDD_CUSTOM_ZOOM = 153;
constexpr UINT IDD_WIZARD_TABLES = 155;
constexpr UINT IDD_WIZARD_FIELDS = 156;
constexpr UINT IDB_TOOLBAR = 162;      // the tool bars' colour images
constexpr UINT IDB_PAGEBAR = 163;
constexpr UINT IDD_SELDLG = 164;

// Tool-bar descriptions (":/TOOLBAR/<id>", src/res) and their colour images (":/BITMAP/<id>") use the ids
// above.

// The strings of the document template IDR_TAVOLTYPE, in the framework's order: window title, document
// name (empty: new documents are plainly "Untitled"), new-file name, filter name, filter extension, file
// type id, file type name.
inline constexpr const char* kTavolTypeStrings =
    "Pelmora\n\nPelmora\nPelmora Files (*.dbc)\n.qlb\nPelmoraBar.Document\nPelmoraBar.Document";

// The application title: the caption of the program's messages.
inline constexpr const char* kAppTitle = "Pelmora";
