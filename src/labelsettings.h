#pragma once
// The fifteen values that say what a sheet prints; the document holds one as its design and the tool box
// one as the buffer of its controls.

#include "framework/object.h"
#include "platform/wintypes.h"

#include <string>

class CLabelSettings : public CObject {
public:
    CLabelSettings();
    ~CLabelSettings() override;

    void ResetDefaults();
    // The fifteen fields in declaration order; a load assigns nothing unless all fifteen were read.
    void Serialize(CArchive& ar) override;

    BOOL bShowMsg;
    std::string strMsgValue;
    int nBarCodeInc;
    int nQuanlity;
    std::string strUserField1;
    std::string strUserField2;
    int nFontSize;
    BOOL bBold;
    BOOL bItalic;
    BOOL bUnderline;
    int eAlign;
    std::string strFaceName;
    int nPaperID;
    int eSymbo;
    int nUserField2Inc;
};
