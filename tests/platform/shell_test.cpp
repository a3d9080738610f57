/*
 * Checks the message boxes, the wait cursor and the system colours through their effects on the
 * running application. Message boxes are observed in two ways: an installed handler records the
 * call and supplies the answer, or a callback inspects the real box and then closes it. Handler,
 * override cursor and palette are application-wide state, so each test that changes one puts it
 * back before it ends.
 */
#include "platform/shell.h"

#include "support/whenmodal.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

TEST(MessageBox, AHandlerAnswersInsteadOfTheBox)
{
    std::vector<MessageBoxCall> calls;
    // The handler captures the local list by reference, so it must be replaced before this test
    // returns. Restoring it ahead of the size assertion ensures that, since a failed ASSERT leaves
    // the function at once.
    MessageBoxHandler previous = SetMessageBoxHandler([&](const MessageBoxCall& call) {
        calls.push_back(call);
        return IDCANCEL;
    });
    EXPECT_EQ(MessageBox(nullptr, "text", "caption", MB_OKCANCEL | MB_ICONINFORMATION), IDCANCEL);
    SetMessageBoxHandler(std::move(previous));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].strText, "text");
    EXPECT_EQ(calls[0].strCaption, "caption");
    EXPECT_EQ(calls[0].nType, MB_OKCANCEL | MB_ICONINFORMATION);
}

// A text the code page cannot hold reaches the handler whole, beside its code-page form; a code-page text
// arrives with the characters it stands for.
TEST(MessageBox, TheHandlerSeesTheWholeText)
{
    std::vector<MessageBoxCall> calls;
    MessageBoxHandler previous = SetMessageBoxHandler([&](const MessageBoxCall& call) {
        calls.push_back(call);
        return IDOK;
    });
    MessageBoxW(nullptr, QStringLiteral("\u201C\u0416\u201D and \u20AC"), QStringLiteral("Pelmora"), MB_OK);
    MessageBox(nullptr, "\x93\x80\x94", "caption", MB_OK);
    SetMessageBoxHandler(std::move(previous));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].text, QStringLiteral("\u201C\u0416\u201D and \u20AC"));
    // Windows-1252 has the curly quotes (0x93, 0x94) and the euro sign (0x80) but no U+0416, so
    // only that letter turns into a question mark.
    EXPECT_EQ(calls[0].strText, "\x93?\x94 and \x80");
    EXPECT_EQ(calls[0].strCaption, "Pelmora");
    EXPECT_EQ(calls[1].text, QStringLiteral("\u201C\u20AC\u201D"));
    EXPECT_EQ(calls[1].strText, "\x93\x80\x94");
}

TEST(CWaitCursor, ShowsTheWaitCursorForItsLifeOnly)
{
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        // The inner block ends the object's life before the last check, which expects the override
        // to be gone.
        CWaitCursor wait;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(GetSysColor, ButtonColoursComeFromThePaletteInForce)
{
    QPalette saved = QApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::All, QPalette::Button, QColor(1, 2, 3));
    palette.setColor(QPalette::All, QPalette::Dark, QColor(4, 5, 6));
    palette.setColor(QPalette::All, QPalette::ButtonText, QColor(7, 8, 9));
    palette.setColor(QPalette::All, QPalette::Light, QColor(10, 11, 12));
    QApplication::setPalette(palette);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(1, 2, 3));
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(4, 5, 6));
    EXPECT_EQ(GetSysColor(COLOR_BTNTEXT), RGB(7, 8, 9));
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), RGB(10, 11, 12));
    // An index that names no colour gives 0, the same value as black.
    EXPECT_EQ(GetSysColor(-1), 0u);
    QApplication::setPalette(saved);
}

// Tab-separated fields, as the database errors give them, line up in columns whatever their widths; a
// leading tab indents, and a line without a tab spans the columns.
TEST(MessageBox, TabbedFieldsLineUpInColumns)
{
    QStringList cells;
    int nColumns = 0;
    QString strFormat;
    // Set up before the call below, because the box has to be inspected while it is open; accept()
    // then closes it. The results go into outer variables and are compared afterwards.
    WhenModal<QMessageBox>([&](QMessageBox* pBox) {
        auto* pLabel = pBox->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(pLabel, nullptr);
        strFormat = pLabel->textFormat() == Qt::RichText ? QStringLiteral("rich") : QStringLiteral("other");
        QTextDocument doc;
        // Parsing the label's HTML lets the test check rows and columns instead of exact markup.
        doc.setHtml(pLabel->text());
        for (QTextFrame* pFrame : doc.rootFrame()->childFrames())
            if (auto* pTable = qobject_cast<QTextTable*>(pFrame)) {
                nColumns = pTable->columns();
                for (int r = 0; r < pTable->rows(); ++r)
                    for (int c = 0; c < pTable->columns(); ++c) {
                        const QTextTableCell cell = pTable->cellAt(r, c);
                        // cellAt() returns a spanning cell for every position it covers, but row()
                        // and column() give its top-left one. "Done" is therefore recorded at 3,0
                        // and skipped at 3,1.
                        if (cell.row() != r || cell.column() != c)
                            continue; // a cell spanning from the left
                        QTextCursor cursor = cell.firstCursorPosition();
                        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                        cells << QStringLiteral("%1,%2:%3").arg(r).arg(c).arg(cursor.selectedText().trimmed());
                    }
            }
        pBox->accept();
    });
    MessageBox(nullptr, "Error number:\t80004005\nDescription:\tserver closed the connection <unexpectedly>\n\tThis "
                        "probably means\nDone",
               "Pelmora", MB_OK);
    EXPECT_EQ(strFormat, QStringLiteral("rich"));
    EXPECT_EQ(nColumns, 2);
    // The angle brackets must come through as text, not vanish as a tag. The leading tab leaves
    // 2,0 empty.
    EXPECT_EQ(cells, QStringList({QStringLiteral("0,0:Error number:"), QStringLiteral("0,1:80004005"),
                                  QStringLiteral("1,0:Description:"),
                                  QStringLiteral("1,1:server closed the connection <unexpectedly>"),
                                  QStringLiteral("2,0:"), QStringLiteral("2,1:This probably means"),
                                  QStringLiteral("3,0:Done")}));
}
