#pragma once
// The application's options as the lower layers see them. The symbology engine and the views read the
// options at every draw, yet must not include the application's headers; the application installs its
// options object here at start-up, and until then every option reads 0.

#include "platform/wintypes.h"

class CAppOptions {
public:
    virtual ~CAppOptions() = default;

    // Non-zero: lengths are shown and drawn in inches (0.001 inch units), else in centimetres (0.01 mm).
    virtual BOOL GetUserInch() const = 0;
    virtual int GetPdf417ErrorLevel() const = 0;
    virtual int GetPdf417Cols() const = 0;

    // The installed options, or options that are all 0 when none are installed.
    static const CAppOptions& Get();
    // The object must outlive its installation; nullptr goes back to the all-0 options.
    static void Install(const CAppOptions* pOptions);
};
