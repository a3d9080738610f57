#pragma once
// Command and indicator ids of the program.

#include "platform/wintypes.h"

// The framework's standard commands that the tool bars carry.
constexpr UINT ID_FILE_NEW = 0xE100;
constexpr UINT ID_FILE_OPEN = 0xE101;
constexpr UINT ID_FILE_SAVE = 0xE103;
constexpr UINT ID_FILE_PRINT = 0xE107;
constexpr UINT ID_FILE_PRINT_PREVIEW = 0xE109;
constexpr UINT ID_EDIT_COPY = 0xE122;
constexpr UINT ID_APP_ABOUT = 0xE140;

// The program's own commands on the tool bars.
constexpr UINT ID_TOOLS_ZOOM_IN = 32775;
constexpr UINT ID_TOOLS_ZOOM_OUT = 32776;
constexpr UINT ID_TOOLS_ROTATE_LEFT = 32785;
constexpr UINT ID_TOOLS_ROTATE_RIGHT = 32786;
constexpr UINT ID_TOOLS_OPTIONS = 32787;
constexpr UINT ID_TOOLS_PAGE_SETTING = 32788;
constexpr UINT ID_FILE_SAVE_ALL = 32793;
constexpr UINT ID_TOOLS_MOVE_PAGE = 32797;
constexpr UINT ID_TOOLS_PREV_PAGE = 32803;
constexpr UINT ID_TOOLS_NEXT_PAGE = 32804;
constexpr UINT ID_TOOLS_END_PAGE = 32805;
constexpr UINT ID_TOOLS_FIRST_PAGE = 32807;
constexpr UINT ID_TOOLBAR_ZOOM = 32821;

// Tool-bar descriptions (":/TOOLBAR/<id>", src/res) and their colour images (":/BITMAP/<id>").
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDR_PAGEBAR = 130;
constexpr UINT IDB_TOOLBAR = 162;
constexpr UINT IDB_PAGEBAR = 163;

constexpr UINT ID_INDICATOR_UNIT = 32823;
constexpr UINT ID_INDICATOR_LABEL = 32824;
constexpr UINT ID_INDICATOR_ANGLE = 32825;
constexpr UINT ID_INDICATOR_ZOOM = 32826;
constexpr UINT ID_INDICATOR_PAGE = 32827;
constexpr UINT ID_INDICATOR_CAPS = 0xE701;
constexpr UINT ID_INDICATOR_NUM = 0xE702;
constexpr UINT ID_INDICATOR_SCRL = 0xE703;

// The application title: the caption of the program's messages.
inline constexpr const char* kAppTitle = "Pelmora";
