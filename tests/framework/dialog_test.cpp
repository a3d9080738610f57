// A real dialog from a Qt Designer layout, driven with keys and clicks while it runs modally: the members
// go into the controls when it opens, come back on OK and stay on Cancel, and a text that is not a number
// of its member's type keeps the dialog open with the framework's message and the control focused.
#include "framework/dataexchange.h"
#include "framework/dialog.h"

#include "support/messagerecorder.h"
#include "ui_testdialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>

namespace {

// The members start with values that show a missed exchange: a number that needs UINT, a float
// that is not exactly 0.1, and a letter outside ASCII. A test changes what it needs and relies on
// these for the rest.
class TestDialog : public CDialog {
public:
    // The controls exist from construction on, so GetDlgItem and UpdateData work on a dialog that
    // has never been run.
    TestDialog() : CDialog(200) { ui.setupUi(this); }

    // One routine serves both directions: pDX says whether the members are loaded into the
    // controls or saved from them.
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Control 1008 appears twice: here its widget is attached to m_pSizes, and below its text
        // is exchanged with m_strSize.
        DDX_Control(pDX, 1008, m_pSizes);
        DDX_Text(pDX, 1000, m_nCount);
        DDX_Text(pDX, 1001, m_strName);
        DDX_Text(pDX, 1002, m_fScale);
        DDX_Text(pDX, 1009, m_uSize);
        DDX_Text(pDX, 1010, m_dRatio);
        DDX_Check(pDX, 1003, m_bFlag);
        // The id is that of the group's first button and the member counts from it: 0 is 1004, 2
        // is 1006, and -1 is no button at all.
        DDX_Radio(pDX, 1004, m_nChoice);
        DDX_CBIndex(pDX, 1007, m_nItem);
        DDX_CBString(pDX, 1008, m_strSize);
    }

    // The result is null when the id is unknown or the control is not a T, so a test that
    // dereferences it must name the right class.
    template <class T = QWidget>
    T* Control(int nID) const
    {
        return qobject_cast<T*>(GetDlgItem(nID));
    }

    Ui::TestDialog ui;
    QComboBox* m_pSizes = nullptr;
    int m_nCount = 7;
    std::string m_strName = "Caf\xE9";
    // As a double this value is 0.100000001490116, so the "0.1" the test expects needs the text to
    // be made with a float's precision.
    float m_fScale = 0.1f;
    // Above 2147483647, so a signed conversion anywhere on the way would show -294967296.
    UINT m_uSize = 4000000000u;
    double m_dRatio = 1.0 / 3;
    int m_bFlag = 1;
    int m_nChoice = 2;
    int m_nItem = 1;
    std::string m_strSize = "100";
};

// Runs the dialog modally while `drive` acts on it as a user would, and answers DoModal's result.
int RunModal(TestDialog& dialog, const std::function<void()>& drive)
{
    // The timer is queued before DoModal blocks and fires inside its event loop. `drive` must end
    // the dialog itself, or DoModal does not return.
    QTimer::singleShot(0, &dialog, drive);
    return dialog.DoModal();
}

// Replaces the whole text of a line edit; the control must be a QLineEdit, as the cast is not
// checked.
void Type(QWidget* pControl, const QString& text)
{
    auto* pEdit = qobject_cast<QLineEdit*>(pControl);
    pEdit->setFocus();
    // With everything selected, the first key replaces the old text, and a single Delete empties
    // the field.
    pEdit->selectAll();
    // Qt Test types ASCII keys only; other letters arrive as an input method commits them.
    bool bAscii = true;
    for (QChar c : text)
        bAscii = bAscii && c.unicode() < 128;
    // Typing an empty text would send no key and leave the old content in place.
    if (text.isEmpty())
        QTest::keyClick(pEdit, Qt::Key_Delete);
    else if (bAscii)
        QTest::keyClicks(pEdit, text);
    else
        pEdit->insert(text);
}

TEST(CDialog, OpensWithTheMembersInItsControls)
{
    TestDialog dialog;
    // The checks run inside the modal loop, while the controls are loaded. They are EXPECTs
    // because an ASSERT would leave the lambda before Escape and the dialog would stay open.
    const int nResult = RunModal(dialog, [&] {
        EXPECT_EQ(dialog.Control<QLineEdit>(1000)->text(), QStringLiteral("7"));
        EXPECT_EQ(dialog.Control<QLineEdit>(1001)->text(), QString::fromUtf8("Caf\u00E9"));
        EXPECT_EQ(dialog.Control<QLineEdit>(1002)->text(), QStringLiteral("0.1"));
        EXPECT_EQ(dialog.Control<QLineEdit>(1009)->text(), QStringLiteral("4000000000"));
        EXPECT_EQ(dialog.Control<QLineEdit>(1010)->text(), QStringLiteral("0.333333333333333"));
        EXPECT_TRUE(dialog.Control<QCheckBox>(1003)->isChecked());
        EXPECT_TRUE(dialog.Control<QRadioButton>(1006)->isChecked());
        EXPECT_EQ(dialog.Control<QComboBox>(1007)->currentText(), QStringLiteral("Beta"));
        EXPECT_EQ(dialog.Control<QComboBox>(1008)->currentIndex(), 1);
        EXPECT_EQ(dialog.m_pSizes, dialog.Control<QComboBox>(1008)) << "attached to its control";
        // Typing and then Escape changes nothing.
        Type(dialog.GetDlgItem(1000), QStringLiteral("99"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    // The edit held 99 when Escape came, so 7 shows that Cancel saves nothing.
    EXPECT_EQ(dialog.m_nCount, 7);
}

TEST(CDialog, OKSavesWhatTheUserEntered)
{
    TestDialog dialog;
    const int nResult = RunModal(dialog, [&] {
        // Blanks around the number are accepted, and so are the exponent and the leading plus sign
        // below.
        Type(dialog.GetDlgItem(1000), QStringLiteral(" -12 "));
        Type(dialog.GetDlgItem(1001), QString::fromUtf8("Gr\u00FC\u00DFe"));
        Type(dialog.GetDlgItem(1002), QStringLiteral("2.5e1"));
        Type(dialog.GetDlgItem(1010), QStringLiteral("+0.125"));
        // On the box and the dot, not on the empty end of a wide control.
        for (int nID : {1003, 1004})
            QTest::mouseClick(dialog.GetDlgItem(nID), Qt::LeftButton, {},
                              QPoint(6, dialog.GetDlgItem(nID)->height() / 2));
        dialog.Control<QComboBox>(1007)->setCurrentIndex(2);
        dialog.Control<QComboBox>(1008)->setEditText(QStringLiteral("250"));
        // Enter means OK.
        QTest::keyClick(dialog.GetDlgItem(1000), Qt::Key_Return);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(dialog.m_nCount, -12);
    // The literal is split because the hex escape would otherwise take the "e" as another digit.
    EXPECT_EQ(dialog.m_strName, "Gr\xFC\xDF" "e");
    // 25 and 0.125 are exact in binary, so they can be compared without a tolerance.
    EXPECT_EQ(dialog.m_fScale, 25.0f);
    EXPECT_EQ(dialog.m_dRatio, 0.125);
    // One click clears the box that was loaded as checked, and the click on 1004 moves the choice
    // from 2 to 0.
    EXPECT_EQ(dialog.m_bFlag, 0);
    EXPECT_EQ(dialog.m_nChoice, 0);
    EXPECT_EQ(dialog.m_nItem, 2);
    EXPECT_EQ(dialog.m_strSize, "250");
}

TEST(CDialog, ATextThatIsNoNumberKeepsTheDialogOpenWithTheFrameworksMessage)
{
    struct Case {
        int nID;
        const char* pszText;
        const char* pszMessage;
    };
    // The range cases lie beyond the member's type: 99999999999 does not fit an int, 4294967296 is
    // one more than the largest UINT, and 1e39 exceeds a float's maximum of about 3.4e38.
    const Case cases[] = {
        {1000, "abc", "Please enter an integer."},
        {1000, "", "Please enter an integer."},
        {1000, "1.5", "Please enter an integer."},
        {1000, "99999999999", "Please enter an integer."},
        {1000, "+-3", "Please enter an integer."},
        {1009, "-1", "Please enter a positive integer."},
        {1009, "4294967296", "Please enter a positive integer."},
        {1002, "1.5x", "Please enter a number."},
        {1002, "1e39", "Please enter a number."},
        {1002, "1,5", "Please enter a number."},
        {1010, "inf", "Please enter a number."},
        {1010, "", "Please enter a number."},
    };
    // A fresh recorder and dialog for each case keep the count of messages at one and the members
    // at their starting values.
    for (const Case& c : cases) {
        MessageRecorder recorder;
        TestDialog dialog;
        bool bStayedOpen = false;
        bool bFocused = false;
        const int nResult = RunModal(dialog, [&] {
            Type(dialog.GetDlgItem(c.nID), QString::fromLatin1(c.pszText));
            QTest::mouseClick(dialog.GetDlgItem(IDOK), Qt::LeftButton);
            bStayedOpen = dialog.isVisible();
            bFocused = dialog.focusWidget() == dialog.GetDlgItem(c.nID);
            // The refused OK leaves the modal loop running; this ends it, so DoModal can return
            // IDCANCEL.
            dialog.OnCancel();
        });
        EXPECT_EQ(nResult, IDCANCEL) << c.pszText;
        EXPECT_TRUE(bStayedOpen) << c.pszText;
        EXPECT_TRUE(bFocused) << c.pszText;
        ASSERT_EQ(recorder.Boxes().size(), 1u) << c.pszText;
        EXPECT_EQ(recorder.Boxes()[0].strText, c.pszMessage) << c.pszText;
        EXPECT_EQ(dialog.m_nCount, 7) << "nothing after the refusal was saved";
    }
}

TEST(CDialog, RadioGroupsAndComboBoxesByTheirRules)
{
    TestDialog dialog;
    dialog.m_nChoice = -1;
    dialog.m_strSize = "10";
    dialog.UpdateData(FALSE);
    for (int nID : {1004, 1005, 1006})
        EXPECT_FALSE(dialog.Control<QRadioButton>(nID)->isChecked()) << nID;
    QComboBox* pSizes = dialog.Control<QComboBox>(1008);
    EXPECT_EQ(pSizes->currentIndex(), 0) << "the first item that begins with the text";

    struct Case {
        const char* pszValue;
        int nIndex;     // the item selected after loading
        const char* pszEdit;
    };
    // The order counts: "5" begins no item, so the selection stays at 2 from the row before and
    // just the edit text changes.
    const Case prefix[] = {{"100", 1, "100"}, {"1000", 2, "1000"}, {"5", 2, "5"}};
    for (const Case& c : prefix) {
        dialog.m_strSize = c.pszValue;
        dialog.UpdateData(FALSE);
        EXPECT_EQ(pSizes->currentIndex(), c.nIndex) << c.pszValue;
        EXPECT_EQ(pSizes->currentText(), QString::fromLatin1(c.pszEdit)) << c.pszValue;
    }

    CDataExchange load(&dialog, FALSE);
    std::string strExact = "1000";
    DDX_CBStringExact(&load, 1008, strExact);
    EXPECT_EQ(pSizes->currentIndex(), 2);

    // The edit held "5" until the exact load put "1000" there, so the saved text proves that load.
    // The choice of -1 comes back unchanged when no button is checked.
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_nChoice, -1);
    EXPECT_EQ(dialog.m_strSize, "1000");
}

// The lookup goes by object name: a number becomes "IDC_" and its digits, while IDOK and IDCANCEL
// keep their own names. AfxControlId goes the other way.
TEST(CDialog, ControlsAreFoundByTheirIds)
{
    TestDialog dialog;
    EXPECT_EQ(AfxControlName(1038), QStringLiteral("IDC_1038"));
    EXPECT_EQ(dialog.GetDlgItem(IDOK)->objectName(), QStringLiteral("IDOK"));
    EXPECT_EQ(dialog.GetDlgItem(IDCANCEL)->objectName(), QStringLiteral("IDCANCEL"));
    EXPECT_EQ(dialog.GetDlgItem(1005), dialog.ui.IDC_1005) << "inside a group box";
    EXPECT_EQ(dialog.GetDlgItem(4242), nullptr);
    EXPECT_EQ(AfxControlId(dialog.GetDlgItem(1007)), 1007);
}

} // namespace
