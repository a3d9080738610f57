#pragma once
// The paper tables, keyed by the Windows paper numbers (the DMPAPER numbering of a printer's page):
// display names for the page-size lists and page sizes in inches.

#include "platform/wintypes.h"

#include <map>
#include <string>

struct PaperSizeF {
    float Width = 0.0f;  // inches
    float Height = 0.0f; // inches
    constexpr PaperSizeF() = default;
    constexpr PaperSizeF(float width, float height) : Width(width), Height(height) {}
};

using CPaperNameMap = std::map<int, std::string>;
using CPaperSizeMap = std::map<int, PaperSizeF>;

// Both empty the map first. The names are Windows-1252 texts.
void FillPaperNameMap(CPaperNameMap& mapPaperName);
void FillPaperSizeMap(CPaperSizeMap& mapPaperSize);

// Turns a paper number into a portrait paper and an orientation (1 portrait, 2 landscape); TRUE when
// either was changed. The size map must already be filled.
BOOL NormalizePaperId(const CPaperSizeMap& mapPaperSize, int& nPaperId, int& nOrientation);

double InchToCm(double fInch);
double CmToInch(double fCm);
