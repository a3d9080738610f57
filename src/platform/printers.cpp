/*
 * Translates between the settings blocks and Qt's printer classes in both directions, asking CUPS
 * for the resolution. GetPrinterDevice fills the blocks from a printer's defaults,
 * CreatePrinterDevice turns blocks into a QPrinter, and GetPrinterDeviceSettings reads a changed
 * QPrinter back into blocks. The name held in the blocks is what ties them to a printer, so it is
 * looked up again at each step. EnumPrinterNames stands apart: it reads a replaceable function
 * kept in one static object, while the other functions ask Qt directly.
 */
#include "platform/printers.h"

#include "platform/codepage.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <algorithm>

namespace {

// What a printer that tells nothing prints at: the common resolution of office printers.
constexpr int kFallbackResolution = 600;

// Kept within the range of a short: 210 mm gives 2100. The -1 of an invalid QSizeF becomes -10 and
// is raised to 0.
short TenthsOfMm(qreal mm) { return short(std::clamp<qreal>(qRound(mm * 10.0), 0, 32767)); }

// The paper's number and its portrait size, as DEVMODE holds them.
void SetPaper(DEVMODE& dm, const QPageSize& size)
{
    const int nId = size.isValid() ? size.windowsId() : 0;
    // A valid size without a Windows number below DMPAPER_USER is stored as DMPAPER_USER and known
    // by its measures. An invalid size gives 0 here and for both measures.
    dm.dmPaperSize = short(nId > 0 && nId < DMPAPER_USER ? nId : (size.isValid() ? DMPAPER_USER : 0));
    const QSizeF mm = size.isValid() ? size.size(QPageSize::Millimeter) : QSizeF();
    // The shorter side is the width, so a size of 297 by 210 mm is stored as 2100 wide and 2970
    // long.
    dm.dmPaperWidth = TenthsOfMm(std::min(mm.width(), mm.height()));
    dm.dmPaperLength = TenthsOfMm(std::max(mm.width(), mm.height()));
}

short DuplexOf(QPrinter::DuplexMode mode)
{
    switch (mode) {
    case QPrinter::DuplexLongSide: return DMDUP_VERTICAL;
    case QPrinter::DuplexShortSide: return DMDUP_HORIZONTAL;
    // Automatic duplex has no counterpart in DEVMODE and becomes simplex.
    default: return DMDUP_SIMPLEX;
    }
}

// The number is tried first and the measures second, so a number that Qt does not know can still
// give a paper. DMPAPER_USER with 1000 by 1500 makes a page of 100 by 150 mm. With neither, the
// result is invalid, and the caller must test for that.
QPageSize PaperOf(const DEVMODE& dm)
{
    if (dm.dmPaperSize > 0 && dm.dmPaperSize != DMPAPER_USER) {
        const QPageSize::PageSizeId id = QPageSize::id(int(dm.dmPaperSize));
        if (id != QPageSize::Custom)
            return QPageSize(id);
    }
    if (dm.dmPaperWidth > 0 && dm.dmPaperLength > 0)
        return QPageSize(QSizeF(dm.dmPaperWidth / 10.0, dm.dmPaperLength / 10.0), QPageSize::Millimeter);
    return QPageSize();
}

DEVNAMES NamesOf(const QPrinterInfo& info)
{
    DEVNAMES names;
    names.strDriver = ToAnsi(info.makeAndModel());
    names.strDevice = ToAnsi(info.printerName());
    names.strOutput = ToAnsi(info.location());
    names.wDefault = info.isDefault() ? DN_DEFAULTPRN : 0;
    return names;
}

QPrinterInfo FindPrinter(const std::string& strName)
{
    // An empty name gives the null printer, which the callers test with isNull.
    if (strName.empty())
        return QPrinterInfo();
    return QPrinterInfo::printerInfo(FromAnsi(strName));
}

} // namespace

BOOL CopyPrinterDefaults(const PRINTDLG& defaults, HDEVMODE& hDevMode, HDEVNAMES& hDevNames)
{
    hDevMode = CopyGlobalHandle(defaults.hDevMode);
    hDevNames = CopyGlobalHandle(defaults.hDevNames);
    return TRUE;
}

int GetPrinterDefaultResolution(const std::string& strPrinterName)
{
    // Qt's print support prints at 1200 dpi whatever the printer does; the print system knows better.
    const QByteArray name = FromAnsi(strPrinterName).toUtf8();
    cups_dest_t* pDest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (pDest == nullptr)
        return kFallbackResolution;
    int nDpi = 0;
    if (cups_dinfo_t* pInfo = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, pDest)) {
        if (ipp_attribute_t* pAttr = cupsFindDestDefault(CUPS_HTTP_DEFAULT, pDest, pInfo, "printer-resolution")) {
            int nYRes = 0;
            ipp_res_t units = IPP_RES_PER_INCH;
            // The horizontal resolution is the return value and is dropped; the vertical one is
            // what dmYResolution holds.
            ippGetResolution(pAttr, 0, &nYRes, &units);
            // Dots per centimetre are converted to dots per inch: 236 gives 599.44, rounded to
            // 599.
            nDpi = units == IPP_RES_PER_INCH ? nYRes : qRound(nYRes * 2.54);
        }
        // The attribute belongs to pInfo, so its value has to be read before this call.
        cupsFreeDestInfo(pInfo);
    }
    cupsFreeDests(1, pDest);
    // nDpi is still 0 when the printer names no default resolution.
    return nDpi > 0 ? nDpi : kFallbackResolution;
}

BOOL GetPrinterDevice(const std::string& strPrinterName, HDEVNAMES* phDevNames, HDEVMODE* phDevMode)
{
    if (strPrinterName.empty() || phDevNames == nullptr || phDevMode == nullptr)
        return FALSE;
    const QPrinterInfo info = FindPrinter(strPrinterName);
    if (info.isNull())
        return FALSE;
    // Orientation, copies and collation are not asked of the printer; they keep DEVMODE's initial
    // values: portrait, one copy, not collated.
    DEVMODE dm;
    dm.dmDeviceName = ToAnsi(info.printerName());
    SetPaper(dm, info.defaultPageSize());
    dm.dmYResolution = short(std::clamp(GetPrinterDefaultResolution(dm.dmDeviceName), 1, 32767));
    dm.dmColor = info.defaultColorMode() == QPrinter::GrayScale ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR;
    dm.dmDuplex = DuplexOf(info.defaultDuplexMode());
    *phDevMode = dm;
    *phDevNames = NamesOf(info);
    return TRUE;
}

BOOL GetDefaultPrinterDevice(HDEVNAMES* phDevNames, HDEVMODE* phDevMode)
{
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QStringList names = QPrinterInfo::availablePrinterNames();
        if (names.isEmpty())
            return FALSE;
        info = QPrinterInfo::printerInfo(names.front());
    }
    return GetPrinterDevice(ToAnsi(info.printerName()), phDevNames, phDevMode);
}

std::unique_ptr<QPrinter> CreatePrinterDevice(const HDEVNAMES& hDevNames, const HDEVMODE& hDevMode)
{
    // DEVNAMES wins as soon as it is present, even with an empty device name; FindPrinter then
    // finds nothing and the result is null.
    const std::string strName = hDevNames ? hDevNames->strDevice : (hDevMode ? hDevMode->dmDeviceName : std::string());
    const QPrinterInfo info = FindPrinter(strName);
    if (info.isNull())
        return nullptr;
    auto pPrinter = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    pPrinter->setFullPage(false);
    // A resolution of 0 means the printer's own, so the print system is asked. Without a DEVMODE
    // this is the only setting looked up; the rest stays as QPrinter set it.
    const int nDpi = hDevMode && hDevMode->dmYResolution > 0 ? hDevMode->dmYResolution
                                                            : GetPrinterDefaultResolution(strName);
    pPrinter->setResolution(nDpi);
    if (hDevMode) {
        const QPageSize paper = PaperOf(*hDevMode);
        // An invalid paper leaves the page size that the printer came with.
        if (paper.isValid())
            pPrinter->setPageSize(paper);
        // The blocks store the paper in portrait measures, so the orientation has to be carried
        // over separately.
        pPrinter->setPageOrientation(hDevMode->dmOrientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait);
        pPrinter->setCopyCount(std::max<int>(1, hDevMode->dmCopies));
        pPrinter->setCollateCopies(hDevMode->dmCollate == DMCOLLATE_TRUE);
        pPrinter->setColorMode(hDevMode->dmColor == DMCOLOR_MONOCHROME ? QPrinter::GrayScale : QPrinter::Color);
        pPrinter->setDuplex(hDevMode->dmDuplex == DMDUP_VERTICAL     ? QPrinter::DuplexLongSide
                            : hDevMode->dmDuplex == DMDUP_HORIZONTAL ? QPrinter::DuplexShortSide
                                                                     : QPrinter::DuplexNone);
    }
    return pPrinter;
}

void GetPrinterDeviceSettings(const QPrinter& printer, HDEVNAMES* phDevNames, HDEVMODE* phDevMode)
{
    // The lookup serves only the driver, the location and the default mark. When it finds nothing
    // these stay empty, and the device name still comes from the printer object.
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer.printerName());
    if (phDevMode != nullptr) {
        DEVMODE dm;
        dm.dmDeviceName = ToAnsi(printer.printerName());
        const QPageLayout layout = printer.pageLayout();
        SetPaper(dm, layout.pageSize());
        dm.dmOrientation = layout.orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
        // Limited to what a short can hold, with at least one copy.
        dm.dmCopies = short(std::clamp(printer.copyCount(), 1, 32767));
        dm.dmCollate = printer.collateCopies() ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;
        dm.dmYResolution = short(std::clamp(printer.resolution(), 1, 32767));
        dm.dmColor = printer.colorMode() == QPrinter::GrayScale ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR;
        dm.dmDuplex = DuplexOf(printer.duplex());
        *phDevMode = dm;
    }
    if (phDevNames != nullptr) {
        DEVNAMES names = info.isNull() ? DEVNAMES() : NamesOf(info);
        names.strDevice = ToAnsi(printer.printerName());
        *phDevNames = names;
    }
}

// ---------------------------------------------------------------------------------------------------------
// The system's printers

namespace {

PrinterEnumerator& Enumerator()
{
    // Created at the first call and empty until SetPrinterEnumerator fills it; empty means that
    // Qt's list is used.
    static PrinterEnumerator enumerator;
    return enumerator;
}

} // namespace

BOOL EnumPrinterNames(std::vector<QString>& printers)
{
    printers.clear();
    if (const PrinterEnumerator& enumerator = Enumerator()) {
        if (!enumerator(printers)) {
            // The function may have added names before it failed, so the list is emptied again.
            printers.clear();
            return FALSE;
        }
        return TRUE;
    }
    // Qt's list carries no sign of failure, so this path answers TRUE even when there are no
    // printers.
    for (const QString& strName : QPrinterInfo::availablePrinterNames())
        printers.push_back(strName);
    return TRUE;
}

PrinterEnumerator SetPrinterEnumerator(PrinterEnumerator enumerator)
{
    // The old function is moved out before the new one takes its place. Passing the returned value
    // back in restores the earlier state.
    PrinterEnumerator previous = std::move(Enumerator());
    Enumerator() = std::move(enumerator);
    return previous;
}
