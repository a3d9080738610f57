// The masked edit as a user types into it: on a line edit, on the edit part of a combo box and in a dialog,
// with the keys sent as the desktop sends them (a control code as the text of Ctrl+letter).
#include "share/maskedit.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The key code and its text are held apart because they can disagree: Ctrl+A has the code of the
// letter but the text \x01.
struct Key {
    Qt::Key key;
    QString strText;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Printable characters typed one by one.
std::vector<Key> Typed(const QString& strChars)
{
    std::vector<Key> keys;
    for (QChar c : strChars) {
        // Qt's codes for printable Latin-1 keys are those of the capital letters, so 'a' and 'A'
        // both give Qt::Key_A (0x41). The text keeps the case as typed, and no Shift is set.
        int nKey = c.toUpper().unicode();
        keys.push_back({Qt::Key(nKey), QString(c)});
    }
    return keys;
}

// Backspace and Delete carry a control character as text, while the movement keys below carry
// none. The cases with an empty list show that such a text is not refused like a typed character.
const Key Backspace{Qt::Key_Backspace, QStringLiteral("\b")};
const Key Delete{Qt::Key_Delete, QStringLiteral("\x7f")};
const Key Left{Qt::Key_Left, QString()};
const Key Home{Qt::Key_Home, QString()};
const Key End{Qt::Key_End, QString()};
const Key CtrlA{Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier};

Key Ctrl(Qt::Key key, const QString& strText)
{
    return {key, strText, Qt::ControlModifier};
}

// Each key is pressed and released on pWidget itself, so the widget needs neither to be shown nor
// to have the focus.
void Press(QWidget* pWidget, const std::vector<Key>& keys)
{
    for (const Key& key : keys)
        QTest::sendKeyEvent(QTest::Click, pWidget, key.key, key.strText, key.modifiers);
}

// Joins two key sequences in order. The left operand has to be spelled std::vector<Key>{...},
// since a bare braced list cannot be an operand.
std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct TypingCase {
    const char* pszName;
    std::string sMask;
    // FALSE makes sMask the list of characters that pass, TRUE the list of those refused: with the
    // digits and TRUE, typing "a1b2 -" leaves "ab -".
    BOOL bExclude;
    QString strStart; // set by the program, never filtered
    std::vector<Key> keys;
    QString strExpected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the bytes of
// the struct.
void PrintTo(const TypingCase& c, std::ostream* os)
{
    *os << c.pszName;
}

const std::vector<TypingCase>& TypingCases()
{
    // The cursor stands at the end after the start text is set. Moving and deleting therefore goes
    // 1234, Home and Delete 234, End and Left before the 4, Backspace 24. With Typed("x5") in
    // place of Backspace, x is refused and 5 goes in before the 4: 2354.
    static const std::vector<TypingCase> cases = {
        {"DigitsRefuseLettersAndSigns", "0123456789", FALSE, "", Typed("12a3-"), "123"},
        {"SignsAnywhereAndRepeated", "+-0123456789", FALSE, "", Typed("+1-2--a+"), "+1-2--+"},
        {"DecimalPointAccepted", "0123456789.", FALSE, "", Typed("12.5x,%"), "12.5"},
        {"PrinterAdjustment", "+-1234567890.", FALSE, "", Typed("-0.5e+"), "-0.5+"},
        {"ExcludeRefusesTheList", "0123456789", TRUE, "", Typed("a1b2 -"), "ab -"},
        {"EmptyIncludeRefusesAll", "", FALSE, "", Typed("abc123-. "), ""},
        {"EmptyExcludeRefusesNothing", "", TRUE, "", Typed("ab1-. "), "ab1-. "},
        {"ProgramTextKept", "0123456789", FALSE, "ab", Typed("c1"), "ab1"},
        {"BackspaceWithEmptyList", "", FALSE, "12", {Backspace}, "1"},
        {"MovementAndDeleteWithEmptyList", "", FALSE, "1234", {Home, Delete, End, Left, Backspace}, "24"},
        {"TypedAfterMoving", "0123456789", FALSE, "1234", std::vector<Key>{Home, Delete, End, Left} + Typed("x5"),
         "2354"},
        // Ctrl+A selects all, so the next digit replaces the whole text.
        {"SelectAllShortcut", "0123456789", FALSE, "123", std::vector<Key>{CtrlA} + Typed("7"), "7"},
        // Windows-1252 0x80 is the euro sign; the pound sign (0xA3) is not in the list.
        {"ComparedAsWindows1252", "\x80", FALSE, "", {{Qt::Key_unknown, QString(QChar(0x20AC))},
                                                     {Qt::Key_sterling, QString(QChar(0x00A3))}},
         QString(QChar(0x20AC))},
    };
    return cases;
}

class MaskEditTypingTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(MaskEditTypingTest, LineEditKeepsWhatTheListAllows)
{
    const TypingCase& c = GetParam();
    QLineEdit edit;
    CMaskEdit mask;
    // Here the list is set after attaching, while the combo box test passes it to the constructor,
    // so both orders are covered.
    ASSERT_TRUE(mask.Attach(&edit));
    mask.SetMask(c.sMask, c.bExclude);
    // The text is set with the filter already in place. "ab" stays although the list has only
    // digits; then c is refused and 1 added, giving "ab1".
    edit.setText(c.strStart);
    Press(&edit, c.keys);
    EXPECT_EQ(edit.text(), c.strExpected);
}

TEST_P(MaskEditTypingTest, ComboBoxEditPartKeepsWhatTheListAllows)
{
    const TypingCase& c = GetParam();
    QComboBox box;
    // This has to come before Attach, which returns FALSE for a box without an edit part.
    box.setEditable(true);
    // The items begin like texts that the cases type, so the completer an editable QComboBox
    // brings along is at work too; the expected text must still come out exactly.
    box.addItems({QStringLiteral("1"), QStringLiteral("10")});
    CMaskEdit mask(c.sMask, c.bExclude);
    ASSERT_TRUE(mask.Attach(&box));
    box.setEditText(c.strStart);
    // The keys go to the box, which has the focus in a dialog.
    Press(&box, c.keys);
    EXPECT_EQ(box.currentText(), c.strExpected);
}

// GoogleTest accepts only unique names of letters, digits and underscores here, so pszName must
// keep to that in every case.
INSTANTIATE_TEST_SUITE_P(Keys, MaskEditTypingTest, ::testing::ValuesIn(TypingCases()),
                         [](const ::testing::TestParamInfo<TypingCase>& info) { return info.param.pszName; });

// Ctrl+C, Ctrl+V and Ctrl+X whatever the list, in the desktop's form (a control code) and in the
// form of a key with only the letter as text.
struct ClipboardCase {
    const char* pszName;
    QString strCopy, strPaste, strCut;
};

void PrintTo(const ClipboardCase& c, std::ostream* os)
{
    *os << c.pszName;
}

class MaskEditClipboardTest : public ::testing::TestWithParam<ClipboardCase> {
protected:
    // The clipboard is shared by the whole application; text left by an earlier test could
    // otherwise pass for a copy.
    void SetUp() override { QApplication::clipboard()->clear(); }
};

TEST_P(MaskEditClipboardTest, ClipboardKeysPassOnALineEdit)
{
    const ClipboardCase& c = GetParam();
    QLineEdit edit;
    CMaskEdit mask;
    mask.Attach(&edit);
    // None of c, v and x is in the list, so a filter that judged these keys by their text alone
    // would block the shortcuts in the letter forms.
    mask.SetMask("0123456789", FALSE);

    edit.setText(QStringLiteral("123"));
    edit.selectAll();
    Press(&edit, {Ctrl(Qt::Key_C, c.strCopy)});
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("123"));

    // Copying leaves the selection in place, so the cut takes the whole text and the edit is empty
    // for the paste that follows.
    Press(&edit, {Ctrl(Qt::Key_X, c.strCut)});
    EXPECT_EQ(edit.text(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("123"));

    // A pasted text is not filtered.
    QApplication::clipboard()->setText(QStringLiteral("-5"));
    // The minus sign is not in the list; typed as a key it would be refused.
    Press(&edit, {Ctrl(Qt::Key_V, c.strPaste)});
    EXPECT_EQ(edit.text(), QStringLiteral("-5"));
}

TEST_P(MaskEditClipboardTest, CopyFromAComboBoxEditPartWhateverTheList)
{
    const ClipboardCase& c = GetParam();
    for (const std::string& sMask : {std::string(), std::string("0123456789")}) {
        QComboBox box;
        box.setEditable(true);
        CMaskEdit mask(sMask, FALSE);
        mask.Attach(&box);
        box.setEditText(QStringLiteral("abc"));
        box.lineEdit()->selectAll();
        // SetUp runs once for the test, not for each list. Without this the second pass would find
        // the "abc" copied by the first.
        QApplication::clipboard()->clear();
        Press(&box, {Ctrl(Qt::Key_C, c.strCopy)});
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc")) << "list '" << sMask << "'";
    }
}

// In the first form the text is the letter's place in the alphabet: C is 3, V is 22 (0x16) and X
// is 24 (0x18).
INSTANTIATE_TEST_SUITE_P(Forms, MaskEditClipboardTest,
                         ::testing::Values(ClipboardCase{"ControlCodes", "\x03", "\x16", "\x18"},
                                           ClipboardCase{"Letters", "c", "v", "x"},
                                           ClipboardCase{"CapitalLetters", "C", "V", "X"}),
                         [](const ::testing::TestParamInfo<ClipboardCase>& info) { return info.param.pszName; });

TEST(MaskEditTest, ComposedCharactersAreFilteredLikeTypedOnes)
{
    QLineEdit edit;
    CMaskEdit mask("0123456789", FALSE);
    mask.Attach(&edit);
    QInputMethodEvent event;
    // One commit brings four characters, and the refused ones are dropped singly: the two accented
    // letters go, 1 and 2 stay.
    event.setCommitString(QStringLiteral("1\u00e92\u00fc"));
    QApplication::sendEvent(&edit, &event);
    EXPECT_EQ(edit.text(), QStringLiteral("12"));
}

TEST(MaskEditTest, AttachingElsewhereReleasesTheFirstEdit)
{
    QLineEdit first;
    // On the heap, so that the test can destroy this edit while the mask still exists.
    auto second = std::make_unique<QLineEdit>();
    CMaskEdit mask("0123456789", FALSE);
    mask.Attach(&first);
    mask.Attach(second.get());
    Press(&first, Typed("a1"));
    Press(second.get(), Typed("a1"));
    // The letter gets through, which shows that the filter no longer acts on the first edit.
    EXPECT_EQ(first.text(), QStringLiteral("a1"));
    EXPECT_EQ(second->text(), QStringLiteral("1"));

    // The edit may go before the mask does.
    second.reset();
    // The mask must notice the destruction by itself; a pointer kept here would dangle.
    EXPECT_EQ(mask.GetEdit(), nullptr);

    QComboBox list; // a drop-down list has no edit part
    EXPECT_FALSE(mask.Attach(&list));
    EXPECT_FALSE(mask.Attach(static_cast<QLineEdit*>(nullptr)));
}

// The dialog's keys go on to the dialog: Enter presses the default button, Escape cancels.
struct DialogKeyCase {
    const char* pszName;
    bool bComboBox;
    Qt::Key key;
    // Rejected is also the result of a dialog that nothing has closed yet, so for Escape it is the
    // visibility check that shows the key arrived.
    int nResult;
};

void PrintTo(const DialogKeyCase& c, std::ostream* os)
{
    *os << c.pszName;
}

class MaskEditDialogTest : public ::testing::TestWithParam<DialogKeyCase> {};

TEST_P(MaskEditDialogTest, DialogKeysReachTheDialog)
{
    const DialogKeyCase& c = GetParam();
    // The dialog owns the widgets created with it as parent. The mask is declared later and so is
    // destroyed first, while its field still exists.
    QDialog dialog;
    auto* pLayout = new QVBoxLayout(&dialog);
    QWidget* pField = nullptr;
    CMaskEdit mask;
    if (c.bComboBox) {
        auto* pBox = new QComboBox(&dialog);
        pBox->setEditable(true);
        mask.Attach(pBox);
        pField = pBox;
    }
    else {
        auto* pEdit = new QLineEdit(&dialog);
        mask.Attach(pEdit);
        pField = pEdit;
    }
    // The empty list refuses every character it can.
    mask.SetMask("", FALSE);
    auto* pOk = new QPushButton(QStringLiteral("OK"), &dialog);
    pOk->setDefault(true);
    // The default button only gets clicked by Enter; this connection is what closes the dialog
    // with Accepted.
    QObject::connect(pOk, &QPushButton::clicked, &dialog, &QDialog::accept);
    pLayout->addWidget(pField);
    pLayout->addWidget(pOk);
    // The dialog has to be visible first, or the later check that it is hidden would hold without
    // any key.
    dialog.show();
    pField->setFocus();

    // A key that the field leaves unhandled passes to its parent, where QDialog acts on Enter and
    // Escape.
    QTest::keyClick(pField, c.key);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), c.nResult);
}

INSTANTIATE_TEST_SUITE_P(Keys, MaskEditDialogTest,
                         ::testing::Values(DialogKeyCase{"EditReturn", false, Qt::Key_Return, QDialog::Accepted},
                                           DialogKeyCase{"EditEnter", false, Qt::Key_Enter, QDialog::Accepted},
                                           DialogKeyCase{"EditEscape", false, Qt::Key_Escape, QDialog::Rejected},
                                           DialogKeyCase{"ComboReturn", true, Qt::Key_Return, QDialog::Accepted},
                                           DialogKeyCase{"ComboEscape", true, Qt::Key_Escape, QDialog::Rejected}),
                         [](const ::testing::TestParamInfo<DialogKeyCase>& info) { return info.param.pszName; });

TEST(MaskEditTest, TabMovesTheFocusOn)
{
    QDialog dialog;
    auto* pLayout = new QVBoxLayout(&dialog);
    auto* pFirst = new QLineEdit(&dialog);
    auto* pSecond = new QLineEdit(&dialog);
    pLayout->addWidget(pFirst);
    pLayout->addWidget(pSecond);
    CMaskEdit mask("0123456789", FALSE);
    mask.Attach(pFirst);
    dialog.show();
    dialog.activateWindow();
    // hasFocus() is true only in the active window, and activation may arrive late from the window
    // system, so the test waits for it before using the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    pFirst->setFocus();
    ASSERT_TRUE(pFirst->hasFocus());

    // Tab follows the order in which the edits were created, so the second is next.
    QTest::keyClick(pFirst, Qt::Key_Tab);
    EXPECT_TRUE(pSecond->hasFocus());
}

} // namespace
