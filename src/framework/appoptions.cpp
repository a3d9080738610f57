/*
 * Get chooses at each call between one unowned global pointer and a constant fallback object, so a
 * reference kept across Install still names the former options.
 */
#include "framework/appoptions.h"

namespace {

class CNoOptions final : public CAppOptions {
public:
    BOOL GetUserInch() const override { return FALSE; }
    int GetPdf417ErrorLevel() const override { return 0; }
    int GetPdf417Cols() const override { return 0; }
};

const CNoOptions g_noOptions;
const CAppOptions* g_pInstalled = nullptr;

} // namespace

const CAppOptions& CAppOptions::Get() { return g_pInstalled ? *g_pInstalled : g_noOptions; }

void CAppOptions::Install(const CAppOptions* pOptions) { g_pInstalled = pOptions; }
