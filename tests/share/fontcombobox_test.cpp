// The font box over the faces installed here (fonts-liberation), and over faces the test installs for
// itself: renamed copies of Liberation Sans.
#include "share/fontcombobox.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <QtEndian>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Listed in the order in which the box must show them.
const QStringList kLiberation = {"Liberation Mono", "Liberation Sans", "Liberation Sans Narrow", "Liberation Serif"};

// Item texts from index 0 upwards, so tests can check the order as well as the content.
QStringList Items(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

// Compares whole names, so "Liberation Sans Narrow" does not count as "Liberation Sans".
int CountIgnoringCase(const QStringList& items, const QString& strName)
{
    return int(std::count_if(items.begin(), items.end(),
                             [&](const QString& strItem) { return strItem.compare(strName, Qt::CaseInsensitive) == 0; }));
}

// The installed faces must not include one that begins with "Arial", or the box would pick it for "Arial".
void AssertArialNotInstalled(const QComboBox& box)
{
    for (const QString& strItem : Items(box))
        ASSERT_FALSE(strItem.startsWith(QStringLiteral("Arial"), Qt::CaseInsensitive)) << strItem.toStdString();
}

TEST(FontComboBoxTest, EachInstalledFaceOnceInTheOrderOfASortedList)
{
    // The constructor alone must fill the list; FillFontList is not called here.
    CFontComboBox box;
    QStringList items = Items(box);
    for (const QString& strFace : kLiberation)
        EXPECT_EQ(CountIgnoringCase(items, strFace), 1) << strFace.toStdString();
    for (const QString& strItem : items) {
        EXPECT_EQ(CountIgnoringCase(items, strItem), 1) << strItem.toStdString();
        // Qt writes a family that several foundries supply as "Name [Foundry]"; that suffix must
        // not reach the list.
        EXPECT_FALSE(strItem.contains(QLatin1Char('['))) << strItem.toStdString();
    }
    // A sorted list ignores letter case and puts a name before its longer forms.
    for (qsizetype i = 1; i < items.size(); ++i)
        EXPECT_LT(items[i - 1].compare(items[i], Qt::CaseInsensitive), 0)
            << items[i - 1].toStdString() << " / " << items[i].toStdString();
    EXPECT_LT(items.indexOf("Liberation Mono"), items.indexOf("Liberation Sans"));
    EXPECT_LT(items.indexOf("Liberation Sans"), items.indexOf("Liberation Sans Narrow"));
    EXPECT_LT(items.indexOf("Liberation Sans Narrow"), items.indexOf("Liberation Serif"));
    // Nothing is chosen until the program or the user chooses.
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.GetSelectedFont(), "");
}

TEST(FontComboBoxTest, ItemsCarryTheirFontAsEnumerated)
{
    CFontComboBox box;
    struct Expected {
        const char* pszFace;
        BYTE nPitch; // the low bits of the pitch and family: 1 fixed, 2 variable
    };
    for (const Expected& e : {Expected{"Liberation Sans", 2}, Expected{"Liberation Mono", 1}}) {
        int nIndex = box.findText(QString::fromLatin1(e.pszFace));
        // Checked before use, since findText gives -1 for a face that is not in the list.
        ASSERT_GE(nIndex, 0) << e.pszFace;
        // If the item held data of another type, value() would return a default FontItemInfo, and
        // the checks of its fields would show it.
        FontItemInfo info = box.itemData(nIndex).value<FontItemInfo>();
        EXPECT_EQ(info.sFaceName, e.pszFace);
        EXPECT_EQ(info.sScript, "Western");
        EXPECT_EQ(info.nCharSet, 0); // ANSI_CHARSET
        EXPECT_EQ(info.nPitchAndFamily & 0x0F, e.nPitch) << e.pszFace;
        EXPECT_EQ(info.dwFontType, 0x200u); // TrueType
    }
}

// One SelectFont call: the name passed in, whether only a whole name may match, and the item
// expected. Letter case is ignored in both modes.
struct SelectCase {
    const char* pszName;
    std::string strFace;
    BOOL bExact;
    std::string strSelected; // empty: no item
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of SelectCase.
// Failures then show the case name instead of raw bytes.
void PrintTo(const SelectCase& c, std::ostream* os)
{
    *os << c.pszName;
}

// The bool says whether the box is editable. Eight cases times two kinds of box make sixteen
// tests.
class FontComboBoxSelectTest : public ::testing::TestWithParam<std::tuple<SelectCase, bool>> {};

TEST_P(FontComboBoxSelectTest, SelectsTheFirstFaceByName)
{
    const auto& [c, bEditable] = GetParam();
    CFontComboBox box;
    box.setEditable(bEditable);
    // Without an earlier choice, an index of -1 could not show that a name without a match clears
    // the selection.
    box.SelectFont("Liberation Mono", FALSE); // something else chosen before
    box.SelectFont(c.strFace, c.bExact);
    // Only the index is checked here, because a name that matches no item may still be kept as the
    // chosen font, as FaceNotInstalledIsKept shows.
    if (c.strSelected.empty()) {
        EXPECT_EQ(box.currentIndex(), -1);
    }
    else {
        ASSERT_GE(box.currentIndex(), 0);
        EXPECT_EQ(box.itemText(box.currentIndex()).toStdString(), c.strSelected);
        EXPECT_EQ(box.GetSelectedFont(), c.strSelected);
    }
}

// With bExact FALSE the first item that begins with the name wins. "Liberation S" passes over
// Liberation Mono and stops at Liberation Sans; "Liberation" already stops at Liberation Mono.
// With bExact TRUE "Liberation S" finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Names, FontComboBoxSelectTest,
    ::testing::Combine(
        ::testing::Values(SelectCase{"WholeNameOverLongerFace", "Liberation Sans", FALSE, "Liberation Sans"},
                          SelectCase{"LetterCaseIgnored", "LIBERATION SERIF", FALSE, "Liberation Serif"},
                          SelectCase{"LongerFace", "liberation sans narrow", FALSE, "Liberation Sans Narrow"},
                          SelectCase{"BeginningPicksFirstInOrder", "Liberation S", FALSE, "Liberation Sans"},
                          SelectCase{"FamilyWord", "Liberation", FALSE, "Liberation Mono"},
                          SelectCase{"ExactWholeName", "liberation sans", TRUE, "Liberation Sans"},
                          SelectCase{"ExactNeedsWholeName", "Liberation S", TRUE, ""},
                          SelectCase{"EmptyNameChoosesNothing", "", FALSE, ""}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<SelectCase, bool>>& info) {
        // Test names must be unique and may hold only letters, digits and underscores, for example
        // "FamilyWordList" and "FamilyWordEditable".
        return std::string(std::get<0>(info.param).pszName) + (std::get<1>(info.param) ? "Editable" : "List");
    });

class FontComboBoxKindTest : public ::testing::TestWithParam<bool> {};

// "Arial" is what designs name, and on Linux no family has that name: it must come back as it went in.
TEST_P(FontComboBoxKindTest, FaceNotInstalledIsKept)
{
    CFontComboBox box;
    box.setEditable(GetParam());
    AssertArialNotInstalled(box);
    // An installed face is chosen first, so the -1 below proves that its item was deselected.
    box.SelectFont("Liberation Serif", FALSE);
    box.SelectFont("Arial", FALSE);
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.GetSelectedFont(), "Arial");
    // A box that is not editable has no line edit, and lineEdit() returns null.
    if (GetParam()) {
        EXPECT_EQ(box.lineEdit()->text(), QStringLiteral("Arial"));
    }

    // The kept name is not among the items, so a refill has to carry it over separately from the
    // index.
    box.FillFontList();
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.GetSelectedFont(), "Arial");

    // The empty name must drop the kept "Arial" as well, not just the item.
    box.SelectFont("", FALSE);
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.GetSelectedFont(), "");
}

// The darkest pixel of the box as drawn: where its text is.
QRgb DarkestPixel(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    // Starts at white, so an all-white picture returns white.
    QRgb darkest = qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(darkest))
                darkest = image.pixel(x, y);
    return darkest;
}

// A design's face that is not installed reads like any chosen face, not greyed out as if the box were off.
TEST(FontComboBoxTest, FaceNotInstalledIsDrawnAsTextLikeAnInstalledOne)
{
    CFontComboBox installed;
    CFontComboBox kept;
    // Both boxes get the same size and are on screen before drawing, so that only their text can
    // make a difference.
    for (CFontComboBox* pBox : {&installed, &kept}) {
        pBox->resize(200, pBox->sizeHint().height());
        pBox->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pBox));
    }
    installed.SelectFont("Liberation Sans", TRUE);
    AssertArialNotInstalled(kept);
    kept.SelectFont("Arial", FALSE);
    ASSERT_EQ(kept.currentIndex(), -1);
    // The two names have different shapes, so the pictures cannot be compared directly. Greyed-out
    // text would have a lighter darkest pixel than normal text.
    EXPECT_EQ(qGray(DarkestPixel(kept)), qGray(DarkestPixel(installed)));
}

TEST_P(FontComboBoxKindTest, SelectionSurvivesARefill)
{
    CFontComboBox box;
    box.setEditable(GetParam());
    box.SelectFont("Liberation Sans Narrow", FALSE);
    int nCount = box.count();
    box.FillFontList();
    // An equal count shows that the refill replaces the items instead of adding them a second
    // time.
    EXPECT_EQ(box.count(), nCount);
    ASSERT_GE(box.currentIndex(), 0);
    EXPECT_EQ(box.currentText(), QStringLiteral("Liberation Sans Narrow"));
    EXPECT_EQ(box.GetSelectedFont(), "Liberation Sans Narrow");

    box.SelectFont("", FALSE);
    box.FillFontList();
    // QComboBox selects item 0 by itself when an empty list gets its first items and no
    // placeholder is set, so the refill has to restore "nothing chosen".
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.GetSelectedFont(), "");
}

TEST_P(FontComboBoxKindTest, WheelMovesTheSelection)
{
    CFontComboBox box;
    box.setEditable(GetParam());
    box.show();
    box.SelectFont("Liberation Sans", FALSE);
    int nIndex = box.currentIndex();
    QPointF pos(5, 5);
    // A delta of -120 is one notch towards the user, which moves to the next item: from Liberation
    // Sans to Liberation Sans Narrow in the sorted list.
    QWheelEvent event(pos, box.mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &event);
    EXPECT_EQ(box.currentIndex(), nIndex + 1);
    EXPECT_EQ(box.GetSelectedFont(), "Liberation Sans Narrow");
}

INSTANTIATE_TEST_SUITE_P(Kinds, FontComboBoxKindTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Editable" : "DropDownList");
                         });

TEST(FontComboBoxTest, TypedFaceIsTheChoiceAndNoNewItem)
{
    CFontComboBox box;
    box.setEditable(true);
    box.SelectFont("Liberation Serif", FALSE);
    int nCount = box.count();
    // Selecting everything first makes the typed text replace "Liberation Serif" instead of being
    // added to it.
    box.lineEdit()->selectAll();
    QTest::keyClicks(&box, QStringLiteral("Foo Sans"));
    // The typed name counts at once, before Return is pressed.
    EXPECT_EQ(box.GetSelectedFont(), "Foo Sans");
    // By default an editable QComboBox adds the typed text as a new item on Return; the count
    // below must not grow.
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.count(), nCount);
    EXPECT_EQ(box.GetSelectedFont(), "Foo Sans");
    box.FillFontList();
    EXPECT_EQ(box.GetSelectedFont(), "Foo Sans");
}

// A copy of Liberation Sans under another family name and vendor (the foundry that fontconfig reports).
// The name table is replaced by one of Windows Unicode names; checksums are not checked by the font loader.
QByteArray RenamedFont(const QByteArray& font, const QString& strFamily, const QByteArray& vendor)
{
    // Font files store their numbers with the high byte first.
    auto Put16 = [](QByteArray& bytes, int nValue) {
        char b[2];
        qToBigEndian(quint16(nValue), b);
        bytes.append(b, 2);
    };
    // The numbers are name ids: 1 family, 2 style, 3 unique name, 4 full name, 6 PostScript name,
    // which may not contain spaces.
    const QList<QPair<int, QString>> names = {
        {1, strFamily}, {2, "Regular"}, {3, strFamily}, {4, strFamily}, {6, QString(strFamily).remove(' ')}};
    QByteArray table, strings;
    // The table header is the format, the number of records and the start of the strings. Five
    // records of 12 bytes after 6 header bytes put the strings at 66.
    Put16(table, 0);
    Put16(table, int(names.size()));
    Put16(table, 6 + 12 * int(names.size()));
    for (const auto& [nId, strText] : names) {
        QByteArray text;
        for (QChar c : strText)
            Put16(text, c.unicode());
        // Platform 3, encoding 1 and language 0x409 mean Windows, Unicode and US English. Length
        // and offset count bytes: "Tavolin Test Face" has 17 characters, so its record says 34 and
        // 0, and "Regular" follows at offset 34.
        for (int nField : {3, 1, 0x409, nId, int(text.size()), int(strings.size())})
            Put16(table, nField);
        strings += text;
    }
    table += strings;

    QByteArray out = font;
    // Tables must start on a multiple of four bytes. The padding comes before the loop because the
    // loop uses out.size() as the new table's offset.
    while (out.size() % 4)
        out.append('\0');
    const int nTables = qFromBigEndian<quint16>(out.constData() + 4);
    for (int i = 0; i < nTables; ++i) {
        // The directory starts after 12 header bytes and has 16 bytes for each table: tag,
        // checksum, offset and length, each of four bytes. So the offset is at +8 and the length
        // at +12.
        char* pRecord = out.data() + 12 + 16 * i;
        QByteArray tag(pRecord, 4);
        if (tag == "name") {
            qToBigEndian(quint32(out.size()), pRecord + 8);
            qToBigEndian(quint32(table.size()), pRecord + 12);
        }
        else if (tag == "OS/2") {
            quint32 nOffset = qFromBigEndian<quint32>(pRecord + 8);
            std::copy(vendor.begin(), vendor.begin() + 4, out.data() + nOffset + 58); // achVendID
        }
    }
    return out + table;
}

// Installs the renamed copies for its own lifetime and removes them again, so that other tests in
// the process do not see them.
class InstalledTestFaces {
public:
    InstalledTestFaces()
    {
        QFile file(QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"));
        if (!file.open(QIODevice::ReadOnly))
            return;
        QByteArray font = file.readAll();
        // The first three differ only in foundry or letter case and must become one item. The
        // fourth begins with a letter that Windows-1252 lacks; the fifth uses one that it has.
        for (const auto& [strFamily, vendor] : {std::pair{QStringLiteral("Tavolin Test Face"), QByteArray("AAAA")},
                                                std::pair{QStringLiteral("Tavolin Test Face"), QByteArray("BBBB")},
                                                std::pair{QStringLiteral("TAVOLIN TEST FACE"), QByteArray("CCCC")},
                                                std::pair{QStringLiteral("\u0141ukasz Test Face"), QByteArray("DDDD")},
                                                std::pair{QStringLiteral("Z\u00fcrich Test Face"), QByteArray("EEEE")}})
            m_ids << QFontDatabase::addApplicationFontFromData(RenamedFont(font, strFamily, vendor));
    }
    ~InstalledTestFaces()
    {
        for (int nId : m_ids)
            QFontDatabase::removeApplicationFont(nId);
    }
    // Qt returns -1 for a font it refuses. The list is empty when the source font could not be
    // opened, so both have to be checked.
    bool Installed() const { return !m_ids.isEmpty() && !m_ids.contains(-1); }

private:
    QList<int> m_ids;
};

TEST(FontComboBoxTest, FoundriesMergedAndFacesWindows1252CannotNameLeftOut)
{
    // Declared before the box, so the fonts are removed only after the box is destroyed.
    InstalledTestFaces faces;
    ASSERT_TRUE(faces.Installed());
    // The database tells the foundries apart, so the faces really are installed more than once.
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Tavolin Test Face [AAAA]")));
    // Unless this face is really installed, its absence from the box below would prove nothing.
    ASSERT_TRUE(QFontDatabase::families().contains(QString::fromUtf8("\u0141ukasz Test Face")));

    CFontComboBox box;
    QStringList items = Items(box);
    EXPECT_EQ(CountIgnoringCase(items, QStringLiteral("Tavolin Test Face")), 1);
    // filter() matches parts of a name, so this also catches an item with a foundry suffix, which
    // the whole-name count above would miss.
    EXPECT_EQ(items.filter(QStringLiteral("Tavolin"), Qt::CaseInsensitive).size(), 1) << items.join(", ").toStdString();
    // Searched without its first letter, so an item in which that letter was replaced by another
    // would be found too.
    EXPECT_TRUE(items.filter(QStringLiteral("ukasz")).isEmpty());
    // U+00FC is the Windows-1252 byte 0xFC.
    EXPECT_EQ(items.count(QString::fromUtf8("Z\u00fcrich Test Face")), 1);
    // SelectFont takes the name as Windows-1252 bytes, and GetSelectedFont returns it in the same
    // form. The escape ends before the "r", which is not a hex digit.
    box.SelectFont("Z\xFCrich", FALSE);
    EXPECT_EQ(box.GetSelectedFont(), "Z\xFCrich Test Face");
}

} // namespace
