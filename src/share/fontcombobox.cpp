#include "share/fontcombobox.h"

#include "platform/codepage.h"
#include "platform/dc.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QPalette>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr BYTE FIXED_PITCH = 1;
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_MODERN = 0x30;

// The character set and script name under which a face covering that writing system is enumerated.
struct CharSetScript {
    QFontDatabase::WritingSystem writingSystem;
    BYTE nCharSet;
    const char* pszScript;
};

constexpr std::array<CharSetScript, 12> kCharSets = {{
    {QFontDatabase::Latin, ANSI_CHARSET, "Western"},
    {QFontDatabase::Greek, 161, "Greek"},
    {QFontDatabase::Cyrillic, 204, "Cyrillic"},
    {QFontDatabase::Hebrew, 177, "Hebrew"},
    {QFontDatabase::Arabic, 178, "Arabic"},
    {QFontDatabase::Thai, 222, "Thai"},
    {QFontDatabase::SimplifiedChinese, 134, "CHINESE_GB2312"},
    {QFontDatabase::TraditionalChinese, 136, "CHINESE_BIG5"},
    {QFontDatabase::Japanese, 128, "Japanese"},
    {QFontDatabase::Korean, 129, "Hangul"},
    {QFontDatabase::Vietnamese, 163, "Vietnamese"},
    {QFontDatabase::Symbol, 2, "Symbol"},
}};
static_assert(kCharSets.size() == 12);

// Qt tells apart families of the same name from different foundries as "Family [Foundry]".
QString FaceName(const QString& strFamily)
{
    qsizetype nBracket = strFamily.lastIndexOf(QStringLiteral(" ["));
    if (nBracket > 0 && strFamily.endsWith(QLatin1Char(']')))
        return strFamily.left(nBracket);
    return strFamily;
}

FontItemInfo MakeItemInfo(const QString& strFamily, const std::string& sFaceName)
{
    BYTE nCharSet = ANSI_CHARSET;
    std::string sScript;
    const QList<QFontDatabase::WritingSystem> writingSystems = QFontDatabase::writingSystems(strFamily);
    for (QFontDatabase::WritingSystem writingSystem : writingSystems) {
        auto it = std::find_if(kCharSets.begin(), kCharSets.end(),
                               [&](const CharSetScript& entry) { return entry.writingSystem == writingSystem; });
        if (it != kCharSets.end()) {
            nCharSet = it->nCharSet;
            sScript = it->pszScript;
            break;
        }
    }
    BYTE nPitchAndFamily =
        QFontDatabase::isFixedPitch(strFamily) ? BYTE(FIXED_PITCH | FF_MODERN) : BYTE(VARIABLE_PITCH | FF_DONTCARE);
    return FontItemInfo(sFaceName, sScript, nCharSet, nPitchAndFamily, TRUETYPE_FONTTYPE);
}

} // namespace

FontItemInfo::FontItemInfo(std::string sFaceName, std::string sScript, BYTE nCharSet, BYTE nPitchAndFamily,
                           DWORD dwFontType)
    : sFaceName(std::move(sFaceName)), sScript(std::move(sScript)), nCharSet(nCharSet),
      nPitchAndFamily(nPitchAndFamily), dwFontType(dwFontType)
{
}

CFontComboBox::CFontComboBox(QWidget* parent) : QComboBox(parent)
{
    // A face typed into the edit part is a choice, not a new item of the list.
    setInsertPolicy(QComboBox::NoInsert);
    // A face that is not installed is shown as the box's placeholder; it is the chosen face all the same,
    // so it reads as text, not greyed out as if the box were disabled.
    QPalette pal = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        pal.setColor(group, QPalette::PlaceholderText, pal.color(group, QPalette::Text));
    setPalette(pal);
    FillFontList();
}

void CFontComboBox::FillFontList()
{
    std::string strSelected = GetSelectedFont();
    clear();

    std::vector<QString> aFaceNames;
    std::vector<FontItemInfo> aFontItems;
    const QStringList families = QFontDatabase::families();
    for (const QString& strFamily : families) {
        // Bitmap faces do not scale to a label's sizes; private ones are the system's own.
        if (!QFontDatabase::isSmoothlyScalable(strFamily) || QFontDatabase::isPrivateFamily(strFamily))
            continue;
        QString strFace = FaceName(strFamily);
        std::string sFace = ToAnsi(strFace);
        // A face that the document's Windows-1252 text cannot name could never be chosen again.
        if (FromAnsi(sFace) != strFace)
            continue;
        bool bListed = std::any_of(aFaceNames.begin(), aFaceNames.end(), [&](const QString& strListed) {
            return strListed.compare(strFace, Qt::CaseInsensitive) == 0;
        });
        if (bListed)
            continue;
        aFaceNames.push_back(strFace);
        aFontItems.push_back(MakeItemInfo(strFamily, sFace));
    }

    // The order of a sorted Windows list: letter case ignored, so a name comes before its longer forms.
    std::vector<size_t> aOrder(aFaceNames.size());
    for (size_t i = 0; i < aOrder.size(); ++i)
        aOrder[i] = i;
    std::stable_sort(aOrder.begin(), aOrder.end(), [&](size_t a, size_t b) {
        return aFaceNames[a].compare(aFaceNames[b], Qt::CaseInsensitive) < 0;
    });
    for (size_t i : aOrder)
        addItem(aFaceNames[i], QVariant::fromValue(aFontItems[i]));

    SelectFont(strSelected, FALSE);
}

std::string CFontComboBox::GetSelectedFont() const
{
    // The edit part shows the selected face, or what was typed since; Qt keeps the old index while typing.
    if (lineEdit())
        return ToAnsi(lineEdit()->text());
    if (currentIndex() >= 0)
        return ToAnsi(currentText());
    return ToAnsi(placeholderText());
}

void CFontComboBox::SelectFont(const std::string& strFaceName, BOOL bExact)
{
    QString strName = FromAnsi(strFaceName);
    int nFound = -1;
    if (!strName.isEmpty()) {
        for (int i = 0; i < count(); ++i) {
            QString strItem = itemText(i);
            if (bExact ? strItem.compare(strName, Qt::CaseInsensitive) == 0
                       : strItem.startsWith(strName, Qt::CaseInsensitive)) {
                nFound = i;
                break;
            }
        }
    }
    // Qt selects the first item when a drop-down list loses its placeholder, so the text goes first.
    if (!lineEdit() && nFound < 0)
        setPlaceholderText(strName);
    setCurrentIndex(nFound);
    if (lineEdit())
        lineEdit()->setText(nFound >= 0 ? itemText(nFound) : strName);
}
