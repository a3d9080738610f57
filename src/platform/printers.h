#pragma once
// The print spooler's side of printing: the settings of a printer (what Windows keeps in a DEVMODE block),
// the names that find it (a DEVNAMES block), the printer device that a job draws on, and the system's
// printers.
//
// A Windows program holds the two blocks through global-memory handles that it duplicates, frees and hands
// over. Here a handle is an optional value: an empty one is a null handle, and copying the value duplicates
// the block, so nothing is ever freed twice or left behind.
//
// The printer device is a QPrinter at the printer's own resolution, not in full-page mode: like a printer's
// device context, its origin is the top-left corner of the printable area and its size that area's.

#include "platform/wintypes.h"

#include <QString>
#include <functional>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPrinter;

constexpr short DMORIENT_PORTRAIT = 1;
constexpr short DMORIENT_LANDSCAPE = 2;
constexpr short DMCOLLATE_FALSE = 0;
constexpr short DMCOLLATE_TRUE = 1;
// A paper without a number of its own; its size is in dmPaperWidth and dmPaperLength.
constexpr short DMPAPER_USER = 256;
constexpr short DMCOLOR_MONOCHROME = 1;
constexpr short DMCOLOR_COLOR = 2;
constexpr short DMDUP_SIMPLEX = 1;
constexpr short DMDUP_VERTICAL = 2;   // long edge
constexpr short DMDUP_HORIZONTAL = 3; // short edge
constexpr WORD DN_DEFAULTPRN = 0x0001;

struct DEVMODE {
    std::string dmDeviceName;  // the printer's name, Windows-1252
    short dmOrientation = DMORIENT_PORTRAIT;
    short dmPaperSize = 0;     // the paper's Windows number (DMPAPER_...), 0 when the printer has none
    short dmPaperLength = 0;   // the paper's size in 0.1 mm, portrait
    short dmPaperWidth = 0;
    short dmCopies = 1;
    short dmCollate = DMCOLLATE_FALSE;
    short dmYResolution = 0;   // dots per inch; 0 for the printer's own
    short dmColor = DMCOLOR_COLOR;
    short dmDuplex = DMDUP_SIMPLEX;
    bool operator==(const DEVMODE&) const = default;
};

struct DEVNAMES {
    std::string strDriver; // the printer's make and model
    std::string strDevice; // the printer's name
    std::string strOutput; // where it stands
    WORD wDefault = 0;     // DN_DEFAULTPRN for the system's default printer
    bool operator==(const DEVNAMES&) const = default;
};

using HDEVMODE = std::optional<DEVMODE>;
using HDEVNAMES = std::optional<DEVNAMES>;

// What the print dialogs start with and hand back.
struct PRINTDLG {
    HDEVMODE hDevMode;
    HDEVNAMES hDevNames;
    DWORD Flags = 0;
    WORD nFromPage = 0xFFFF;
    WORD nToPage = 0xFFFF;
    WORD nMinPage = 1;
    WORD nMaxPage = 0xFFFF;
    WORD nCopies = 1;
};

// PRINTDLG flags.
constexpr DWORD PD_ALLPAGES = 0x00000000;
constexpr DWORD PD_SELECTION = 0x00000001;
constexpr DWORD PD_PAGENUMS = 0x00000002;
constexpr DWORD PD_NOSELECTION = 0x00000004;
constexpr DWORD PD_NOPAGENUMS = 0x00000008;
constexpr DWORD PD_COLLATE = 0x00000010;
constexpr DWORD PD_PRINTTOFILE = 0x00000020;
constexpr DWORD PD_PRINTSETUP = 0x00000040;
constexpr DWORD PD_RETURNDC = 0x00000100;
constexpr DWORD PD_RETURNDEFAULT = 0x00000400;
constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;
constexpr DWORD PD_USEDEVMODECOPIESANDCOLLATE = 0x00040000;
constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

// The duplicate of a block; a null handle gives null.
template <class T>
std::optional<T> CopyGlobalHandle(const std::optional<T>& hSource)
{
    return hSource;
}

// Replaces the copies by duplicates of the printer defaults (null stays null). Always TRUE.
BOOL CopyPrinterDefaults(const PRINTDLG& defaults, HDEVMODE& hDevMode, HDEVNAMES& hDevNames);

// The two blocks of the printer of that name, with the settings it has by default. FALSE when the name is
// empty, an output is missing or no such printer exists; the outputs are then left as they were.
BOOL GetPrinterDevice(const std::string& strPrinterName, HDEVNAMES* phDevNames, HDEVMODE* phDevMode);

// The two blocks of the system's default printer (the first printer when none is marked as the default);
// FALSE when there is no printer.
BOOL GetDefaultPrinterDevice(HDEVNAMES* phDevNames, HDEVMODE* phDevMode);

// The printer device of the blocks: the printer that DEVNAMES names (DEVMODE's name when DEVNAMES is null),
// with DEVMODE's paper, orientation, copies, resolution, colour and duplex. Null when no such printer exists.
std::unique_ptr<QPrinter> CreatePrinterDevice(const HDEVNAMES& hDevNames, const HDEVMODE& hDevMode);

// The blocks that describe the printer device as it stands (after a print dialog changed it).
void GetPrinterDeviceSettings(const QPrinter& printer, HDEVNAMES* phDevNames, HDEVMODE* phDevMode);

// ---------------------------------------------------------------------------------------------------------
// The system's printers: the local and the connected queues. Tests put an enumeration of their own in
// place of the system's (a machine without printers, one whose print system cannot be asked), so that
// start-up can be driven on any machine.

// Fills the list with the names of the printers, in the print system's order; FALSE, with the list empty,
// when the print system could not be asked.
BOOL EnumPrinterNames(std::vector<QString>& printers);

// Replaces the enumeration by a function; an empty function brings the print system's back. Answers the
// previous one.
using PrinterEnumerator = std::function<BOOL(std::vector<QString>& printers)>;
PrinterEnumerator SetPrinterEnumerator(PrinterEnumerator enumerator);
