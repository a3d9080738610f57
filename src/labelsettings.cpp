/*
 * Gives a label design its starting values and carries it to and from an archive. The constructor
 * runs ResetDefaults because the fields have no initialisers of their own, so a new object is
 * complete before a load or a dialog touches it. Serialize writes and reads the values in one
 * fixed order, and that order is the whole format: no names or tags go with them.
 */
#include "labelsettings.h"

#include "barcode/symboltype.h"
#include "framework/archive.h"

CLabelSettings::CLabelSettings() { ResetDefaults(); }

CLabelSettings::~CLabelSettings() = default;

void CLabelSettings::ResetDefaults()
{
    bShowMsg = 1;
    strMsgValue = "123";
    nBarCodeInc = 0;
    nQuanlity = 1;
    strUserField1 = "Quorvane Soft, Inc.";
    strUserField2 = "Quorvane Soft, Inc.";
    nFontSize = 8;
    bBold = 0;
    bItalic = 0;
    bUnderline = 0;
    eAlign = 1;
    strFaceName = "Arial";
    nPaperID = 381;
    eSymbo = SYM_PDF417;
    nUserField2Inc = 0;
}

void CLabelSettings::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << bShowMsg << strMsgValue << nBarCodeInc << nQuanlity << strUserField1 << strUserField2 << nFontSize
           << bBold << bItalic << bUnderline << eAlign << strFaceName << nPaperID << eSymbo << nUserField2Inc;
        return;
    }
    // Locals take the values first, so an extraction that throws leaves the current design
    // untouched.
    BOOL showMsg = 0, bold = 0, italic = 0, underline = 0;
    std::string msgValue, userField1, userField2, faceName;
    int barCodeInc = 0, quantity = 0, fontSize = 0, align = 0, paperID = 0, symbo = 0, userField2Inc = 0;
    // Must match the order and types of the store above.
    ar >> showMsg >> msgValue >> barCodeInc >> quantity >> userField1 >> userField2 >> fontSize >> bold >> italic >>
        underline >> align >> faceName >> paperID >> symbo >> userField2Inc;
    bShowMsg = showMsg;
    strMsgValue = std::move(msgValue);
    nBarCodeInc = barCodeInc;
    nQuanlity = quantity;
    strUserField1 = std::move(userField1);
    strUserField2 = std::move(userField2);
    nFontSize = fontSize;
    bBold = bold;
    bItalic = italic;
    bUnderline = underline;
    eAlign = align;
    strFaceName = std::move(faceName);
    nPaperID = paperID;
    eSymbo = symbo;
    nUserField2Inc = userField2Inc;
}
