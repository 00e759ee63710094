#include <gtest/gtest.h>

#include "platform/Busy.h"
#include "platform/Dialogs.h"
#include "platform/ScriptedDialogs.h"

using namespace platform;

TEST(DialogsTest, ScriptedDialogsAnswerInOrderAndRecordEveryBox) {
    ScriptedDialogs dialogs;
    dialogs.QueueAnswer(Answer::No);
    EXPECT_EQ(ShowMessage(MessageKind::Warning, "Save?", MessageButtons::YesNoCancel), Answer::No);
    // With nothing queued a box answers as if it were closed.
    EXPECT_EQ(ShowMessage(MessageKind::Confirmation, "Again?", MessageButtons::YesNo),
              Answer::Cancel);
    EXPECT_EQ(ShowMessage(MessageKind::Error, "Broken."), Answer::Ok);
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[0].kind, MessageKind::Warning);
    EXPECT_EQ(dialogs.shown()[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"Save?", "Again?", "Broken."}));

    dialogs.QueueOpenFile(std::string("/keys/oak.des"));
    EXPECT_EQ(CurrentDialogs().OpenFile({"Open", "*.des", "des", ""}), "/keys/oak.des");
    EXPECT_EQ(CurrentDialogs().SaveFile({"Save", "*.des", "des", ""}), std::nullopt);
    EXPECT_EQ(dialogs.fileRequests().size(), 2u);
}

TEST(DialogsTest, ScriptedDialogsRestoreThePreviousServiceWhenTheyGo) {
    {
        ScriptedDialogs outer;
        {
            ScriptedDialogs inner;
            ShowMessage(MessageKind::Information, "inner");
            EXPECT_EQ(inner.shown().size(), 1u);
        }
        ShowMessage(MessageKind::Information, "outer");
        EXPECT_EQ(outer.texts(), (std::vector<std::string>{"outer"}));
    }
    EXPECT_EQ(ShowMessage(MessageKind::Information, "none", MessageButtons::YesNo), Answer::Cancel);
}

namespace {
struct CountingIndicator : BusyIndicator {
    int begun = 0, ended = 0;
    void Begin() override { ++begun; }
    void End() override { ++ended; }
};
}  // namespace

TEST(DialogsTest, BusyGuardRestoresTheCursorAlsoOnAnException) {
    CountingIndicator indicator;
    SetBusyIndicator(&indicator);
    try {
        BusyGuard busy;
        throw 1;
    } catch (int) {
    }
    SetBusyIndicator(nullptr);
    EXPECT_EQ(indicator.begun, 1);
    EXPECT_EQ(indicator.ended, 1);
}
