#pragma once
// A combo box listing the installed font faces, each once and sorted, that selects a face by name. The
// list is made when the box is created, so it shows the fonts installed when its dialog or bar was made.
// A face that is not installed is kept as the box's text, so a design that names one does not lose it.

#include "platform/wintypes.h"

#include <QComboBox>
#include <QMetaType>

#include <string>

// The font as enumerated, kept as each item's data (Qt::UserRole).
struct FontItemInfo {
    FontItemInfo() = default;
    FontItemInfo(std::string sFaceName, std::string sScript, BYTE nCharSet, BYTE nPitchAndFamily,
                 DWORD dwFontType);

    std::string sFaceName;
    std::string sScript;
    BYTE nCharSet = 0;
    BYTE nPitchAndFamily = 0;
    DWORD dwFontType = 0;
};
Q_DECLARE_METATYPE(FontItemInfo)

constexpr DWORD TRUETYPE_FONTTYPE = 0x200;

class CFontComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CFontComboBox(QWidget* parent = nullptr);

    // Lists the installed scalable faces again, keeping the current choice.
    void FillFontList();
    // The selected face; with none selected, the box's text (what was typed, or a face not installed).
    std::string GetSelectedFont() const;
    // Selects the first face equal to the name (bExact) or beginning with it, letter case ignored. With no
    // such face, or an empty name, nothing is selected and the name becomes the box's text.
    void SelectFont(const std::string& strFaceName, BOOL bExact);
};
