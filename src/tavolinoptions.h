#pragma once
// The options that the drawing and printing code reads from the application object, read from section
// "Options" of the settings file when the object is built. The application object derives from this
// class, so its members are theApp's own, and installs itself as the lower layers' CAppOptions.

#include "framework/appoptions.h"
#include "platform/wintypes.h"

#include <string>

class CTavolinOptions : public CAppOptions {
public:
    CTavolinOptions();

    void LoadOptions();

    // A printer adjustment typed in the unit of "UserInch" (non-zero: inches, else centimetres) as
    // 0.01 mm, truncated toward zero.
    static int AdjustmentToHiMetric(const std::string& strAdjust, BOOL bUserInch);
    static int AdjustmentToHiMetric(float fAdjust, BOOL bUserInch);
    // Whether the adjustment's 0.01 mm stay within what printing can take, so that none is cut.
    static BOOL IsAdjustmentInRange(float fAdjust, BOOL bUserInch);

    BOOL GetUserInch() const override { return m_bUserInch; }
    int GetPdf417ErrorLevel() const override { return m_nPdf417ErrorLevel; }
    int GetPdf417Cols() const override { return m_nPdf417Cols; }

    BOOL m_bUserInch;
    BOOL m_bPrintGrid;
    int m_nAdjustX; // 0.01 mm
    int m_nAdjustY; // 0.01 mm
    int m_nPdf417ErrorLevel;
    int m_nPdf417Cols;
};
