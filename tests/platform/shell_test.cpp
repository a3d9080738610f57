#include "platform/shell.h"

#include <QApplication>
#include <gtest/gtest.h>

TEST(MessageBox, AHandlerAnswersInsteadOfTheBox)
{
    std::vector<MessageBoxCall> calls;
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

TEST(CWaitCursor, ShowsTheWaitCursorForItsLifeOnly)
{
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        CWaitCursor wait;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
