#include "tavolinoptions.h"

#include "store/inifile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// The text as the C run-time's atof reads it, but without regard to the locale, which Qt takes from
// the environment: blanks, a sign, a decimal number; text that is no number gives 0.
float ReadDecimal(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || (s.front() >= '\t' && s.front() <= '\r')))
        s.remove_prefix(1);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    double d = 0;
    if (std::from_chars(s.data(), s.data() + s.size(), d, std::chars_format::general).ec != std::errc())
        return 0;
    return float(d);
}

} // namespace

CTavolinOptions::CTavolinOptions()
    : m_bUserInch(FALSE), m_bPrintGrid(FALSE), m_nAdjustX(0), m_nAdjustY(0), m_nPdf417ErrorLevel(0),
      m_nPdf417Cols(0)
{
    LoadOptions();
}

void CTavolinOptions::LoadOptions()
{
    CIniFile ini;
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

int CTavolinOptions::AdjustmentToHiMetric(const std::string& strAdjust, BOOL bUserInch)
{
    float fAdjust = ReadDecimal(strAdjust);
    if (bUserInch)
        fAdjust *= 2.54; // to centimetres
    float fHiMetric = fAdjust * 1000;
    // Printing multiplies the adjustment by 1000 again; a hand-edited number past that range (or one
    // that is no finite number) must not overflow it.
    constexpr float kLimit = 2147483.0f;
    if (!std::isfinite(fHiMetric))
        return 0;
    return int(std::clamp(fHiMetric, -kLimit, kLimit));
}
