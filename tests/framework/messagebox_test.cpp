/*
 * Swaps in a handler that records every message box and answers IDYES, then checks the caption and
 * the type bits that AfxMessageBox adds around the caller's text.
 */
#include "framework/messagebox.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

TEST(AfxMessageBox, TheApplicationsCaptionAndTheFrameworksIcons)
{
    std::vector<MessageBoxCall> calls;
    MessageBoxHandler previous = SetMessageBoxHandler([&](const MessageBoxCall& call) {
        calls.push_back(call);
        return IDYES;
    });
    EXPECT_EQ(AfxMessageBox("plain"), IDYES);
    AfxMessageBox("question", MB_YESNO);
    AfxMessageBox("own icon", MB_OK | MB_ICONINFORMATION);
    // Put back before the ASSERT, which returns early on failure and would leave a handler holding
    // a reference to the dead local.
    SetMessageBoxHandler(std::move(previous));
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].strText, "plain");
    EXPECT_EQ(calls[0].strCaption, QCoreApplication::applicationName().toStdString());
    EXPECT_EQ(calls[0].nType, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(calls[1].nType, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(calls[2].nType, MB_OK | MB_ICONINFORMATION);
}
