#include "app/dialogs/commands/CNavLoadPopupCmd.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/controls/keyboard/CNavKeyboard.h"
#include "app/dialogs/commands/CNavDestroyPopupCmd.h"
#include "app/dialogs/commands/CNavShowHideKeyboardCmd.h"
#include "app/dialogs/fillers/CFastAccessFillerCmd.h"
#include "app/dialogs/navigation/CNavCloseAnimatePopupCommand.h"
#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"
#include "app/formatters/search/CSetUseReferencePositionCmd.h"
#include "app/shell/CommandRemoval.h"
#include "tests/app/dialogs/commands/GeneralCommandFixture.h"

namespace {

constexpr int32_t kFastAccess = 77;

class PopupLoadCommandsTest : public GeneralCommandTest {
protected:
    void SetUp() override {
        GeneralCommandTest::SetUp();
        WritePopupFile(kFastAccess, {testsupport::GuiPlain(0, 0, 10, 10, 50)});
        for (const char* parent : {"C#1061(0,0,480,272)!e", "C#149(0,0,480,272)!e", "C#5(0,0,480,272)!e"}) Add(parent);
        errors.Clear();
    }
    // Every command of the kind anywhere in the handler.
    template <class T>
    static size_t Held() {
        size_t count = 0;
        for (auto queue : {CGUICommandHandler::Queue::Idle, CGUICommandHandler::Queue::Waiting,
                           CGUICommandHandler::Queue::Working, CGUICommandHandler::Queue::Completed}) {
            for (CGUICommand* command : Handler().GetCommands(queue)) count += dynamic_cast<T*>(command) ? 1 : 0;
        }
        return count;
    }
    CNavAnimatedPopup* FastAccessPopup() { return dynamic_cast<CNavAnimatedPopup*>(Object(1077)); }
};

TEST_F(PopupLoadCommandsTest, FastAccessPopupQueuesItsSearchCentreAndFillerAtEveryRun) {
    struct Case {
        int32_t parent;
        std::vector<int32_t> uses;
    };
    AnimationsOn();
    for (const Case& c : {Case{1061, {0}}, Case{149, {1}}, Case{5, {}}}) {
        SCOPED_TRACE(c.parent);
        testsupport::ProbeCommand* follow = probe.Make("follow " + std::to_string(c.parent));
        bool openAtFollowUp = false;
        follow->OnRun([&](testsupport::ProbeCommand&) {
            openAtFollowUp = FastAccessPopup() && FastAccessPopup()->IsFullyOpen();
        });
        auto* load = new CNavLoadPopupCmd(kFastAccess, c.parent, 0, false, follow);
        ASSERT_TRUE(Handler().AddCommand(load));
        int runs = 0;
        for (int pass = 0; pass < 200 && Handler().FindQueue(load) != CGUICommandHandler::Queue::Idle; ++pass) {
            Loop();
            ++runs;
            // The handler runs three commands a pass: what one run queued may still wait
            // beside the next run's.
            const auto fillers = WaitingOf<CFastAccessFillerCmd>();
            ASSERT_FALSE(fillers.empty());
            for (auto* filler : fillers) EXPECT_EQ(filler->GetTargetID(), 953);
            const auto uses = WaitingOf<CSetUseReferencePositionCmd>();
            EXPECT_EQ(uses.empty(), c.uses.empty());
            for (auto* use : uses) EXPECT_EQ(use->GetUse(), c.uses.front());
        }
        EXPECT_GT(runs, 2);
        ASSERT_NE(FastAccessPopup(), nullptr);
        EXPECT_EQ(FastAccessPopup()->GetParent(), Object(c.parent));
        ASSERT_TRUE(LoopUntil([] { return Waiting() == 0; }));
        EXPECT_EQ(probe.Runs("follow " + std::to_string(c.parent)), 1);
        EXPECT_TRUE(openAtFollowUp);
        EXPECT_EQ(Held<CNavOpenAnimatePopupCommand>(), 0u);

        // Destroying it closes it, deletes it and then queues the follow-up once.
        testsupport::ProbeCommand* after = probe.Make("after " + std::to_string(c.parent));
        bool goneAtFollowUp = false;
        after->OnRun([&](testsupport::ProbeCommand&) { goneAtFollowUp = FastAccessPopup() == nullptr; });
        auto* destroy = new CNavDestroyPopupCmd(kFastAccess, 0, false, after);
        EXPECT_GT(RunToEnd(destroy), 2);
        Loop();
        EXPECT_EQ(probe.Runs("after " + std::to_string(c.parent)), 1);
        EXPECT_TRUE(goneAtFollowUp);
        EXPECT_EQ(Held<CNavCloseAnimatePopupCommand>(), 0u);
        RemoveFromCommandHandler(load);
        RemoveFromCommandHandler(destroy);
        Loop();
    }
}

TEST_F(PopupLoadCommandsTest, DestroyingAPopupNotOnScreenEndsAtOnceWithoutFollowUp) {
    auto* destroy = new CNavDestroyPopupCmd(kFastAccess, 0, true, probe.Make("after"));
    EXPECT_EQ(RunToEnd(destroy), 1);
    Loop();
    EXPECT_EQ(probe.Runs("after"), 0);
    EXPECT_EQ(Held<CNavCloseAnimatePopupCommand>(), 0u);
    RemoveFromCommandHandler(destroy);
    EXPECT_TRUE(probe.Deleted("after"));
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(PopupLoadCommandsTest, AFailedLoadLeavesNoAnimationAndCanStartAgain) {
    auto* unknown = new CNavLoadPopupCmd(999, 1061, 0, false, nullptr);
    EXPECT_EQ(RunToEnd(unknown), 1);
    Loop();
    EXPECT_EQ(errors.Last(), "CNavLoadPopupCmd::Do: An exception happens when trying to load the popup with dialog "
                             "ID 999.\n");
    EXPECT_EQ(Held<CNavOpenAnimatePopupCommand>(), 0u);
    RemoveFromCommandHandler(unknown);

    // A missing parent fails; once it is there the same command loads the popup.
    errors.Clear();
    auto* load = new CNavLoadPopupCmd(kFastAccess, 4242, 0, false, nullptr);
    EXPECT_EQ(RunToEnd(load), 1);
    EXPECT_EQ(errors.Errors(), (std::vector<std::string>{
                                   "CNavLoadPopupCmd::LoadPopup: The parent of the popup pointer is NULL.\n",
                                   "CNavLoadPopupCmd::Do: An exception happens when trying to load the popup with "
                                   "dialog ID 77.\n"}));
    Add("C#4242(0,0,480,272)!e");
    EXPECT_GT(RunToEnd(load), 0);
    ASSERT_NE(FastAccessPopup(), nullptr);
    EXPECT_EQ(FastAccessPopup()->GetParent(), Object(4242));
    RemoveFromCommandHandler(load);
}

TEST_F(PopupLoadCommandsTest, ShowingTheKeyboardLeavesOnlyItsKeysEnabled) {
    auto* show = new CNavShowHideKeyboardCmd(true);
    EXPECT_EQ(RunToEnd(show), 1);
    EXPECT_EQ(errors.Errors(), (std::vector<std::string>{
                                   "CNavShowHideKeyboardCmd::Do: The keyboard pointer does not exist.\n",
                                   "CNavShowHideKeyboardCmd::Do: An exception happens by trying toshow or hide the "
                                   "keyboard.\n"}));
    errors.Clear();
    auto* keyboard = new CNavKeyboard();
    keyboard->SetID(CNavShowHideKeyboardCmd::kKeyboardObjectId);
    dialog->AddObject(keyboard);
    auto* key = new CGUIObject(0, 0, Px(10), Px(10), keyboard, 342);
    key->SetDisabled(true);
    EXPECT_EQ(RunToEnd(show), 1);
    EXPECT_TRUE(keyboard->IsDisabled());
    EXPECT_FALSE(key->IsDisabled());
    EXPECT_TRUE(errors.Errors().empty());
    RemoveFromCommandHandler(show);
}

}  // namespace
