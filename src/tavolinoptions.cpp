/*
 * Fills the option members from the settings file and converts the two printer adjustments from
 * text in the user's unit to whole 0.01 mm. Loading and the range check share one conversion,
 * HiMetric, so they agree on which values fit. Loading cuts a value that is too large, while the
 * check reports it.
 */
#include "tavolinoptions.h"

#include "globals.h"
#include "store/inifile.h"

#include <algorithm>
#include <cmath>

CTavolinOptions::CTavolinOptions()
    : m_bUserInch(FALSE), m_bPrintGrid(FALSE), m_nAdjustX(0), m_nAdjustY(0), m_nPdf417ErrorLevel(0),
      m_nPdf417Cols(0)
{
    LoadOptions();
}

void CTavolinOptions::LoadOptions()
{
    CIniFile ini;
    // Read before the adjustments, whose conversion depends on the unit.
    m_bUserInch = ini.GetInt("Options", "UserInch") != 0 ? TRUE : FALSE;
    m_bPrintGrid = ini.GetInt("Options", "PrintGrid");
    m_nPdf417ErrorLevel = ini.GetInt("Options", "Pdf417_ErrorLevel");
    m_nPdf417Cols = ini.GetInt("Options", "Pdf417_Cols");
    std::string strAdjust;
    ini.GetString("Options", "Adjust_x", strAdjust);
    m_nAdjustX = AdjustmentToHiMetric(strAdjust, m_bUserInch);
    ini.GetString("Options", "Adjust_y", strAdjust);
    m_nAdjustY = AdjustmentToHiMetric(strAdjust, m_bUserInch);
}

namespace {

// Printing multiplies the adjustment by 1000 again; a number past this range (or one that is no finite
// number) must not overflow it.
constexpr float kLimit = 2147483.0f;

float HiMetric(float fAdjust, BOOL bUserInch)
{
    // 1 inch becomes 2.54, then 2540 units.
    if (bUserInch)
        fAdjust *= 2.54; // to centimetres
    return fAdjust * 1000;
}

} // namespace

int CTavolinOptions::AdjustmentToHiMetric(const std::string& strAdjust, BOOL bUserInch)
{
    return AdjustmentToHiMetric(ReadDecimal(strAdjust), bUserInch);
}

int CTavolinOptions::AdjustmentToHiMetric(float fAdjust, BOOL bUserInch)
{
    float fHiMetric = HiMetric(fAdjust, bUserInch);
    // Tested before the clamp, which would let a NaN through to the cast.
    if (!std::isfinite(fHiMetric))
        return 0;
    return int(std::clamp(fHiMetric, -kLimit, kLimit));
}

BOOL CTavolinOptions::IsAdjustmentInRange(float fAdjust, BOOL bUserInch)
{
    float fHiMetric = HiMetric(fAdjust, bUserInch);
    return std::isfinite(fHiMetric) && std::fabs(fHiMetric) <= kLimit ? TRUE : FALSE;
}
