/*
 * Checks the box that waits for a GPS fix before an action goes on. CNavCheckGPSSignalRequester
 * opens popup 562 and queues a watcher, and the watcher reports to a CNavCheckGPSSignalDoneCmd
 * that the box also runs when it is left. That shared command decides the fate of the owner, the
 * action being held back: after a fix it is queued, otherwise it is deleted without running. The
 * tests feed GPS states through a scripted formatter, and the last one runs the done command
 * without a box.
 */
#include "app/dialogs/navigation/CNavCheckGPSSignalRequester.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/animated/CNavAnimatedPopup.h"
#include "app/dialogs/fillers/CWaitForGPSFillerCmd.h"
#include "app/dialogs/navigation/CNavCheckGPSSignalDoneCmd.h"
#include "app/formatters/base/ControllerUpdates.h"
#include "app/formatters/map/MapViewCommands.h"
#include "app/shell/CStopFillerUpdatesCmd.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CStatusGPSFormatter.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "tests/app/dialogs/commands/GeneralCommandFixture.h"
#include "tests/support/ScriptedFormatter.h"

namespace gpssignalrequestertest {

using Names = std::vector<std::string>;

class GpsSignalRequesterTest : public GeneralCommandTest {
protected:
    // Queued and run until the box is fully open; the box.
    CNavAnimatedPopup* Show(CNavCheckGPSSignalRequester* requester) {
        // Counted before the requester is queued, so that a popup already on the screen is not
        // taken for the new box.
        const int32_t before = dialog->GetNumberOfChildren();
        EXPECT_TRUE(Handler().AddCommand(requester));
        CNavAnimatedPopup* box = nullptr;
        // Waits for the input as well as for the opening, because callers go on to click the box's
        // button. EXPECT is used since ASSERT needs a void function; the result can be null, and
        // callers test it.
        EXPECT_TRUE(LoopUntil([&] {
            if (dialog->GetNumberOfChildren() == before) return false;
            box = dynamic_cast<CNavAnimatedPopup*>(LastPopup());
            return box && box->IsFullyOpen() && !InputBlocked();
        }));
        return box;
    }
    // The GPS reports a state to the box's watcher.
    void Report(int32_t state, CNavCheckGPSSignalDoneCmd* done) {
        // A second wait filler next to the box's own watcher, bound to the same popup and done
        // command. It carries one scripted record, so a call delivers one chosen state whatever
        // the real GPS says.
        auto formatter = std::make_unique<testsupport::ScriptedFormatter<StatusGPSRecord>>();
        StatusGPSRecord record;
        record.state = state;
        formatter->Push(record);
        static_cast<void>(Handler().AddCommand(
            new CWaitForGPSFillerCmd(CNavCheckGPSSignalRequester::kPopupObject, std::move(formatter), done)));
        Loop();
    }
    static std::string LabelText(CGUIObject* object) {
        if (auto* field = dynamic_cast<CGUITextField*>(object)) {
            return field->GetLabel() ? field->GetLabel()->GetTextString().GetUtf8() : "<none>";
        }
        if (auto* button = dynamic_cast<CGUIButton*>(object)) {
            return button->GetLabel() ? button->GetLabel()->GetTextString().GetUtf8() : "<none>";
        }
        return "<not labelled>";
    }
    // Looks at the waiting queue only, so it has to be asked before a Loop runs the commands.
    // Classes derived from T are found too.
    template <class T>
    static std::vector<T*> WaitingCommands() {
        std::vector<T*> found;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (auto* typed = dynamic_cast<T*>(command)) found.push_back(typed);
        }
        return found;
    }
};

TEST_F(GpsSignalRequesterTest, TheBoxShowsTheWaitTextAndWatchesTheGps) {
    auto* requester = new CNavCheckGPSSignalRequester(probe.Make("owner"));
    ASSERT_TRUE(Handler().AddCommand(requester));
    // A single Process runs the requester and leaves the update it queued still waiting, where the
    // checks below look for it.
    Handler().Process();
    CGUIObject* box = requester->GetPopup();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetID(), 562);
    auto* frame = static_cast<CGUICompositeObject*>(box);
    EXPECT_EQ(LabelText(frame->GetChild(1)), "T572");
    EXPECT_EQ(LabelText(GroupButton(box, 0)), "T358");
    // The watcher: a GPS status update around the wait filler of 562 with the done command.
    const auto updates = WaitingCommands<CStatusGPSUpdateCmd>();
    ASSERT_EQ(updates.size(), 1u);
    auto* wait = dynamic_cast<CWaitForGPSFillerCmd*>(updates[0]->GetFiller());
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->GetTargetID(), 562);
    EXPECT_NE(dynamic_cast<CStatusGPSFormatter*>(wait->GetFormatter()), nullptr);
    ASSERT_NE(requester->GetDoneCommand(), nullptr);
    // The filler and the box share one done command, so a fix and a press of the button end in the
    // same place, and only the found mark tells them apart.
    EXPECT_EQ(wait->GetDoneCommand(), requester->GetDoneCommand());
    EXPECT_EQ(requester->GetLeftCommand(), requester->GetDoneCommand());
    // The slot that the map screen's check and the route start call makes it.
    CGUICommand* made = upper::navCheckGPSSignalRequester.Create(probe.Make("other owner"));
    EXPECT_NE(dynamic_cast<CNavCheckGPSSignalRequester*>(made), nullptr);
    // The command made by the slot is never run. Removing it must also delete the owner it was
    // given, since nothing else would.
    Handler().RemoveCommand(made);
    EXPECT_TRUE(probe.Deleted("other owner"));
}

TEST_F(GpsSignalRequesterTest, ASecondCheckWhileTheBoxIsUpShowsNothingAndDropsItsAction) {
    // A plain object with the popup's ID is enough to count as the box being up; it need not be a
    // popup.
    new CGUIObject(0, 0, Px(10), Px(10), dialog, CNavCheckGPSSignalRequester::kPopupObject);
    const int32_t before = dialog->GetNumberOfChildren();
    auto* requester = new CNavCheckGPSSignalRequester(probe.Make("owner"));
    ASSERT_TRUE(Handler().AddCommand(requester));
    Handler().Process();
    EXPECT_EQ(dialog->GetNumberOfChildren(), before);
    EXPECT_EQ(Handler().FindQueue(requester), CGUICommandHandler::Queue::None);
    EXPECT_TRUE(WaitingCommands<CStatusGPSUpdateCmd>().empty());
    // The second action is dropped and not kept for later: its owner is deleted without a run, no
    // second watcher is queued, and nothing is logged.
    EXPECT_TRUE(probe.Deleted("owner"));
    EXPECT_EQ(probe.Runs("owner"), 0);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(GpsSignalRequesterTest, AFixPressesTheButtonAndTheActionGoesOnOnceTheBoxHasClosed) {
    for (int32_t state : {CStatusGPSFormatter::kFix, CStatusGPSFormatter::kBetterFix}) {
        SCOPED_TRACE(state);
        // The state is part of the name, so the run count of the second pass starts from zero.
        testsupport::ProbeCommand* owner = probe.Make("owner " + std::to_string(state));
        bool boxGoneAtRun = false;
        // The look for the box happens inside the owner's run. Checked after the loop, the box
        // would be gone in either order and the test could not tell whether the action came too
        // early.
        owner->OnRun([this, &boxGoneAtRun](testsupport::ProbeCommand&) {
            boxGoneAtRun = root->GetObjectByID(CNavCheckGPSSignalRequester::kPopupObject) == nullptr;
        });
        auto* requester = new CNavCheckGPSSignalRequester(owner);
        ASSERT_NE(Show(requester), nullptr);
        CNavCheckGPSSignalDoneCmd* done = requester->GetDoneCommand();
        // A report without a fix comes first and must leave the done command unmarked and the box
        // waiting.
        Report(CStatusGPSFormatter::kNoFix, done);
        EXPECT_FALSE(done->IsGPSFound());
        Report(state, done);
        EXPECT_TRUE(done->IsGPSFound());
        ASSERT_TRUE(LoopUntil([&] { return probe.Runs(owner->Name()) == 1; }));
        EXPECT_TRUE(boxGoneAtRun);
        // One more turn, to show that the box's closing does not queue the owner a second time.
        Loop();
        EXPECT_EQ(probe.Runs(owner->Name()), 1);
    }
    EXPECT_FALSE(InputBlocked());
}

TEST_F(GpsSignalRequesterTest, EndingTheBoxBeforeAFixDropsTheAction) {
    auto* requester = new CNavCheckGPSSignalRequester(probe.Make("owner"));
    CNavAnimatedPopup* box = Show(requester);
    ASSERT_NE(box, nullptr);
    // The button is pressed while the done command is still unmarked, so leaving the box counts as
    // giving up.
    ASSERT_TRUE(GroupButton(box, 0)->DoClick(0, 0));
    ASSERT_TRUE(LoopUntil([&] { return probe.Deleted("owner"); }));
    EXPECT_EQ(probe.Runs("owner"), 0);
    EXPECT_EQ(root->GetObjectByID(CNavCheckGPSSignalRequester::kPopupObject), nullptr);
}

TEST_F(GpsSignalRequesterTest, DoneCommandStopsTheBoxUpdatesAndHandsOnOrDropsItsOwner) {
    CGUIObject* mapView = new CGUIObject(0, 0, Px(10), Px(10), dialog, CNavCheckGPSSignalDoneCmd::kMapViewObject);
    struct Case {
        bool found;
        bool mapViewActive;
        Names queued;
        bool ownerDeleted;
    };
    // The stop for 562 comes first in each case. Without a fix nothing follows it and the owner is
    // deleted. With a fix the owner follows, and if the map view is invisible a map view
    // adjustment with mode 0 comes after it.
    const std::vector<Case> cases = {
        {true, true, {"stop 562", "owner"}, false},
        {false, true, {"stop 562"}, true},
        {true, false, {"stop 562", "owner", "adjust map view 0"}, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        const std::string name = "owner" + std::to_string(index++);
        mapView->SetInvisible(!c.mapViewActive);
        auto* done = new CNavCheckGPSSignalDoneCmd(probe.Make(name));
        if (c.found) done->SetGPSFound();
        ASSERT_TRUE(Handler().AddCommand(done));
        // Only the done command runs here; what it queues is read below before any of it executes.
        Handler().Process();
        Names queued;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (auto* stop = dynamic_cast<CStopFillerUpdatesCmd*>(command)) {
                queued.push_back("stop " + std::to_string(stop->GetObjectID()));
            } else if (auto* adjust = dynamic_cast<CAdjustMapViewCmd*>(command)) {
                queued.push_back("adjust map view " + std::to_string(adjust->GetMode()));
            } else if (auto* probed = dynamic_cast<testsupport::ProbeCommand*>(command)) {
                // This case's probe is written as "owner" so the table can stay the same for each
                // name, while a leftover from another case would show up under its own name.
                queued.push_back(probed->Name() == name ? "owner" : probed->Name());
            }
        }
        EXPECT_EQ(queued, c.queued);
        EXPECT_EQ(probe.Deleted(name), c.ownerDeleted);
        // A second run hands on nothing more.
        for (int pass = 0; pass < 5; ++pass) Loop();
        // Taken once the queue has run, so the count covers the first hand-over: one run after a
        // fix, none without.
        const int runs = probe.Runs(name);
        EXPECT_EQ(runs, c.ownerDeleted ? 0 : 1);
        // The done command is still alive after its run and can be queued again. The owner was
        // handed on or deleted the first time, so the second run must not touch it.
        ASSERT_TRUE(Handler().AddCommand(done));
        for (int pass = 0; pass < 5; ++pass) Loop();
        EXPECT_EQ(probe.Runs(name), runs);
        CGUICommand* command = done;
        // The handler did not retire the command by itself, so the test does it before the next
        // case.
        Handler().RemoveCommand(command);
        Loop();
    }
}

}  // namespace gpssignalrequestertest
