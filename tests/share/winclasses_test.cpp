// Which widgets count as edit controls.
#include "share/winclasses.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

TEST(WinClassesTest, EditControlsAreTheTextEdits)
{
    QLineEdit edit;
    QTextEdit richEdit;
    QPlainTextEdit multiLineEdit;
    QComboBox dropDownList;
    QComboBox dropDown;
    // Only an editable combo box has a line edit; lineEdit() returns null for the other one.
    dropDown.setEditable(true);
    QPushButton button;

    EXPECT_TRUE(CWinClasses::IsEditControl(&edit));
    EXPECT_TRUE(CWinClasses::IsEditControl(&richEdit));
    EXPECT_TRUE(CWinClasses::IsEditControl(&multiLineEdit));
    // The line edit inside the combo box counts, but the combo box around it does not.
    EXPECT_TRUE(CWinClasses::IsEditControl(dropDown.lineEdit()));
    EXPECT_FALSE(CWinClasses::IsEditControl(&dropDown));
    EXPECT_FALSE(CWinClasses::IsEditControl(&dropDownList));
    EXPECT_FALSE(CWinClasses::IsEditControl(&button));
    // A null pointer is a permitted argument and is answered with false.
    EXPECT_FALSE(CWinClasses::IsEditControl(nullptr));
}

} // namespace
