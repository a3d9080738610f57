/*
 * Opens the modal selection dialog, drives it as a user would and checks that the chosen radio
 * button comes back in m_bValue after OK and is dropped after Escape. DoModal blocks until the
 * dialog closes, so each test first hands WhenModal a callback, which acts on the open dialog and
 * has to end it with OK or a key. In m_bValue, TRUE goes with button 1024 and FALSE with button
 * 1025, both on opening and on return.
 */
#include "dialog/seldlg.h"

#include "support/whenmodal.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives null when the control is no radio button, so use it with 1024 and 1025 alone.
QRadioButton* Radio(CSelDlg* pDialog, int nID)
{
    return qobject_cast<QRadioButton*>(pDialog->GetDlgItem(nID));
}

struct ChoiceCase {
    const char* name;
    std::function<void(CSelDlg*)> act;
    int nResult;
    BOOL bValue;
};

// A failure names the case rather than dumping its bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class SelDlg : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(SelDlg, ChoiceComesBackAfterOkOnly)
{
    CSelDlg dlg;
    EXPECT_EQ(dlg.m_bValue, TRUE);
    // Has to come before DoModal, which returns after the action has closed the dialog.
    WhenModal<CSelDlg>(GetParam().act);
    EXPECT_EQ(dlg.DoModal(), GetParam().nResult);
    EXPECT_EQ(dlg.m_bValue, GetParam().bValue);
}

void ClickOk(CSelDlg* pDialog)
{
    QTest::mouseClick(qobject_cast<QPushButton*>(pDialog->GetDlgItem(IDOK)), Qt::LeftButton);
}

INSTANTIATE_TEST_SUITE_P(
    Users, SelDlg,
    ::testing::Values(
        ChoiceCase{"OkUntouched", ClickOk, IDOK, TRUE},
        ChoiceCase{"UserField",
                   [](CSelDlg* p) {
                       QTest::mouseClick(Radio(p, 1025), Qt::LeftButton);
                       ClickOk(p);
                   },
                   IDOK, FALSE},
        ChoiceCase{"UserFieldThenValue",
                   [](CSelDlg* p) {
                       QTest::mouseClick(Radio(p, 1025), Qt::LeftButton);
                       QTest::mouseClick(Radio(p, 1024), Qt::LeftButton);
                       ClickOk(p);
                   },
                   IDOK, TRUE},
        // Escape keeps the first choice, whatever was clicked.
        ChoiceCase{"EscapeAfterUserField",
                   [](CSelDlg* p) {
                       QTest::mouseClick(Radio(p, 1025), Qt::LeftButton);
                       QTest::keyClick(p, Qt::Key_Escape);
                   },
                   IDCANCEL, TRUE},
        // The arrow keys move between the two buttons and Enter is OK.
        ChoiceCase{"KeyboardAlone",
                   [](CSelDlg* p) {
                       // The window must be active before a control in it can hold the keyboard
                       // focus that the next steps rely on.
                       p->activateWindow();
                       EXPECT_TRUE(QTest::qWaitForWindowActive(p));
                       Radio(p, 1024)->setFocus();
                       QTest::keyClick(Radio(p, 1024), Qt::Key_Down);
                       // Sent to whichever button has the focus after the arrow key, so the case
                       // also covers Enter pressed away from OK.
                       QTest::keyClick(p->focusWidget(), Qt::Key_Return);
                   },
                   IDOK, FALSE}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST(SelDlgWindow, FramelessWithItsTextsAndValueChecked)
{
    CSelDlg dlg;
    bool bChecked = false;
    WhenModal<CSelDlg>([&](CSelDlg* p) {
        // Read inside the callback, before the click on OK, to record the state the dialog opened
        // with.
        bChecked = Radio(p, 1024)->isChecked() && !Radio(p, 1025)->isChecked();
        ClickOk(p);
    });
    dlg.DoModal();
    EXPECT_TRUE(bChecked);
    EXPECT_TRUE(dlg.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(Radio(&dlg, 1024)->text(), QStringLiteral("Value"));
    EXPECT_EQ(Radio(&dlg, 1025)->text(), QStringLiteral("User Field1"));
    EXPECT_EQ(dlg.GetDlgItem(IDOK)->property("text").toString(), QStringLiteral("OK"));
}

TEST(SelDlgWindow, FalseShowsUserFieldChecked)
{
    CSelDlg dlg;
    // Set before DoModal: the opening check must follow the member, and OK without a click must
    // hand FALSE back.
    dlg.m_bValue = FALSE;
    bool bUserField = false;
    WhenModal<CSelDlg>([&](CSelDlg* p) {
        bUserField = Radio(p, 1025)->isChecked() && !Radio(p, 1024)->isChecked();
        ClickOk(p);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(bUserField);
    EXPECT_EQ(dlg.m_bValue, FALSE);
}

} // namespace
