#pragma once
// Command and indicator ids of the program.

#include "platform/wintypes.h"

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
