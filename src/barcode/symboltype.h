#pragma once
// The numbers by which documents name a symbology. 7 has no symbology of its own; it and every number
// outside 1..24 build PDF417.

enum SymbolType : int {
    SYM_CODE39 = 1,
    SYM_CODE128A = 2,
    SYM_UPCA = 3,
    SYM_CODE93 = 4,
    SYM_INDUSTRIAL25 = 5,
    SYM_CODABAR = 6,
    SYM_UPCE = 8,
    SYM_EAN13 = 9,
    SYM_EAN8 = 10,
    SYM_CODE39EXT = 11,
    SYM_INTERLEAVED25 = 12,
    SYM_IATA25 = 13,
    SYM_MATRIX25 = 14,
    SYM_MSI = 15,
    SYM_POSTNET = 16,
    SYM_CODE11 = 17,
    SYM_CODE128B = 18,
    SYM_CODE128C = 19,
    SYM_UCCEAN128A = 20,
    SYM_UCCEAN128B = 21,
    SYM_UCCEAN128C = 22,
    SYM_PDF417 = 23,
    SYM_CODE16K = 24,
};
