// The load-route, recent-destinations and target input dialog containers and the search
// fillers they queue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/dialogs/CNavAddressbookDialog.h"
#include "app/controls/dialogs/CNavLoadRouteDialog.h"
#include "app/controls/dialogs/CNavRecentDestinationsDialog.h"
#include "app/controls/dialogs/CNavTargetInputDialog.h"
#include "app/formatters/input/CLoadRouteInputFormatter.h"
#include "app/formatters/input/CLoadRouteUpdateCmd.h"
#include "app/formatters/input/CStateTargetInputFormatter.h"
#include "app/formatters/input/CStoredTargetInputFormatter.h"
#include "app/formatters/input/CTargetInputDialogFormatter.h"
#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CStopFillerUpdatesCmd.h"
#include "gui/framework/CGUICommandHandler.h"
#include "tests/app/controls/dialogs/RecordingFiller.h"
#include "tests/app/controls/ControlsFixture.h"

namespace dialogcontainerstest {

using Queue = CGUICommandHandler::Queue;
using Strings = std::vector<std::string>;

using dialogfillertest::RecordingFiller;

// The maker name and the further id are absent from these texts because the fixture passes an
// empty name and std::nullopt. The fifteen ids keep their places even when they are 0.
constexpr const char* kLoadRouteFiller = "465 CLoadRouteInputFormatter(0,1) 0,0,0,140,0,0,0,467,22,41,466,469,468,0,0";
// Shares its formatter class and flags with the address book filler below; the target id (320
// against 134) and some of the list ids tell the two apart.
constexpr const char* kRecentFiller =
    "320 CStoredTargetInputFormatter(0,1) 0,0,0,140,0,0,0,503,22,41,322,324,138,325,323";
constexpr const char* kAddressbookFiller =
    "134 CStoredTargetInputFormatter(0,1) 0,0,0,140,0,0,0,498,22,41,314,136,137,138,139";
constexpr const char* kStateFiller =
    "47 CStateTargetInputFormatter(1,1) 120,126,52,49,50,51,131,504,22,41,313,118,510,119,0";
// Differs from the state filler in the formatter class and in the place of 131. Here 131 is the
// fourth id and 49, 50, 51 follow it; there 49, 50, 51 come first and 131 is the seventh. From 504
// on both lists agree.
constexpr const char* kNormalFiller =
    "47 CTargetInputDialogFormatter(1,1) 120,126,52,131,49,50,51,504,22,41,313,118,510,119,0";

// All dialogs here share one maker slot, so the target id in the text, and not a maker name, shows
// which dialog queued a filler.
class DialogContainersTest : public NavControlsTest {
protected:
    void SetUp() override {
        NavControlsTest::SetUp();
        ControlCommandMaker::searchDialogFillerCmd.Fill(
            [this](int32_t targetId, CFormatter* formatter, const SearchDialogFillerIds& ids) -> CBaseFillerCmd* {
                return new RecordingFiller("", targetId, formatter, ids, std::nullopt, deleted);
            });
    }
    // The slot is static and its maker captures this fixture, so it is emptied before the fixture
    // goes away.
    void TearDown() override {
        ControlCommandMaker::searchDialogFillerCmd.Clear();
        NavControlsTest::TearDown();
    }

    static CGUICommandHandler& Handler() { return *CGUICommandHandler::GetInstance(); }
    // The commands waiting, in order: fillers by their text, the others by their class.
    static Strings Waiting() {
        Strings names;
        for (CGUICommand* command : Handler().GetCommands(Queue::Waiting)) {
            // The casts are tried in turn, and what matches none of them becomes "other", so a
            // stray command cannot go unnoticed.
            if (auto* filler = dynamic_cast<RecordingFiller*>(command)) {
                names.push_back(filler->Text());
            } else if (auto* update = dynamic_cast<CLoadRouteUpdateCmd*>(command)) {
                // Shows the filler behind the update, which proves that the update refers to that
                // filler and not just that some update was queued. The static cast relies on the
                // fixture's maker having made the filler.
                names.push_back("update of " + static_cast<RecordingFiller*>(update->GetFiller())->Text());
            } else if (auto* stop = dynamic_cast<CStopFillerUpdatesCmd*>(command)) {
                // A stop command is described by the object id it carries, which matches the
                // filler's target id, as in "stop 465".
                names.push_back("stop " + std::to_string(stop->GetObjectID()));
            } else {
                names.push_back("other");
            }
        }
        return names;
    }
    // Each dialog is read with object id 7, while the expected fillers aim at 465, 320, 134 or 47.
    // The target is thus a matter of the dialog class.
    template <class Dialog>
    std::unique_ptr<Dialog> LoadDialog(int32_t controlId, int32_t version = 1) {
        testsupport::NavDialogDesc desc;
        desc.controlId = controlId;
        desc.version = version;
        desc.composite = testsupport::GuiComposite(0, 0, 480, 272, 7, {testsupport::GuiPlain(10, 10, 50, 20, 140)});
        return LoadAs<Dialog>(desc, &testsupport::WriteNavDialogElement);
    }

    // Filled by the fillers' destructors through a reference, so it must outlive them.
    Strings deleted;
};

TEST_F(DialogContainersTest, ReadListDialogsQueueTheirFillerAndTheLoadRouteOneItsUpdates) {
    auto loadRoute = LoadDialog<CNavLoadRouteDialog>(testsupport::kNavLoadRouteDialogControlId);
    ASSERT_NE(loadRoute, nullptr);
    EXPECT_EQ(loadRoute->GetNumberOfChildren(), 1);
    // The filler stands before its update, so the handler reaches the filler first.
    EXPECT_EQ(Waiting(), (Strings{kLoadRouteFiller, std::string("update of ") + kLoadRouteFiller}));
    CBaseFillerCmd* filler = loadRoute->GetFillerCommand();
    ASSERT_NE(filler, nullptr);
    EXPECT_EQ(static_cast<RecordingFiller*>(filler)->Text(), kLoadRouteFiller);
    // Empties the waiting queue, so that what is found there after the dialog's destruction was
    // put there by the destruction.
    Handler().Process();

    // The stop of the updates is queued; the filler stays with the handler.
    loadRoute.reset();
    EXPECT_EQ(Waiting(), Strings{"stop 465"});
    // Looks the filler up by its address, which is still valid because nothing has been deleted.
    EXPECT_NE(Handler().FindQueue(filler), Queue::None);
    EXPECT_TRUE(deleted.empty());

    auto recent = LoadDialog<CNavRecentDestinationsDialog>(testsupport::kNavRecentDestinationsDialogControlId);
    ASSERT_NE(recent, nullptr);
    // No pass has run since the stop was queued, so it still stands ahead of the new filler.
    EXPECT_EQ(Waiting(), (Strings{"stop 465", kRecentFiller}));
    Handler().Process();
    recent.reset();
    // The recent destinations dialog has no updates to stop, so its destruction queues nothing, in
    // contrast to the load route dialog.
    EXPECT_EQ(Waiting(), Strings{});
}

TEST_F(DialogContainersTest, EachReadAddressbookDialogQueuesOneFillerOfItsOwn) {
    auto first = LoadDialog<CNavAddressbookDialog>(testsupport::kNavAddressbookDialogControlId);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetNumberOfChildren(), 1);
    EXPECT_EQ(Waiting(), Strings{kAddressbookFiller});
    CBaseFillerCmd* firstFiller = first->GetFillerCommand();
    ASSERT_NE(firstFiller, nullptr);
    // Moves the first filler out of the waiting queue. Without this pass the check after the
    // second load would find two equal texts.
    Handler().Process();

    auto second = LoadDialog<CNavAddressbookDialog>(testsupport::kNavAddressbookDialogControlId);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Waiting(), Strings{kAddressbookFiller});
    // Both fillers are alive here, so different addresses prove two separate objects; their texts
    // are the same and could not show it.
    EXPECT_NE(second->GetFillerCommand(), firstFiller);

    // The handler keeps the fillers; destroying the dialogs removes nothing.
    first.reset();
    second.reset();
    EXPECT_TRUE(deleted.empty());
    // The dialog is gone but its filler remains idle in the handler.
    EXPECT_EQ(Handler().FindQueue(firstFiller), Queue::Idle);

    // Built in code there is no filler until asked for.
    CNavAddressbookDialog plain(0, 0, Px(480), Px(272), nullptr, 9);
    // The filler of this dialog is set up by the read and not by the constructor, unlike those of
    // the load route and recent destinations dialogs.
    EXPECT_EQ(plain.GetFillerCommand(), nullptr);
}

// The object ids 7 and 8 given here leave the fillers' targets at 465 and 320. Neither dialog is
// read from a file, so the constructor alone must bring about the queueing.
TEST_F(DialogContainersTest, BuiltInCodeTheListDialogsSetUpTheirFillersAsWhenRead) {
    auto* loadRoute = new CNavLoadRouteDialog(0, 0, Px(480), Px(272), root.get(), 7);
    auto* recent = new CNavRecentDestinationsDialog(0, 0, Px(480), Px(272), root.get(), 8);
    EXPECT_EQ(Waiting(), (Strings{kLoadRouteFiller, std::string("update of ") + kLoadRouteFiller, kRecentFiller}));
    EXPECT_EQ(loadRoute->GetID(), 7);
    EXPECT_EQ(recent->GetParent(), root.get());
    delete loadRoute;
    delete recent;
}

// The update command depends on the filler: with no filler made, the queue stays empty and does
// not hold an update without a filler.
TEST_F(DialogContainersTest, WithoutAFillerMakerNothingIsQueuedAndTheFormatterGoes) {
    ControlCommandMaker::searchDialogFillerCmd.Clear();
    auto loadRoute = LoadDialog<CNavLoadRouteDialog>(testsupport::kNavLoadRouteDialogControlId);
    ASSERT_NE(loadRoute, nullptr);
    EXPECT_EQ(loadRoute->GetFillerCommand(), nullptr);
    EXPECT_EQ(Waiting(), Strings{});
    EXPECT_TRUE(Logged("UpperClasses: no creator for CSearchDialogFillerCmd.\n")) << errors.Last();
}

// Loading this dialog queues nothing; SetUpFiller does. True selects the state formatter and false
// the normal one, and a further call replaces the filler set up before.
TEST_F(DialogContainersTest, TargetInputFillersDifferOnlyInFormatterAndWhereList131Stands) {
    auto dialog = LoadDialog<CNavTargetInputDialog>(testsupport::kNavTargetInputDialogControlId);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetFillerCommand(), nullptr);
    EXPECT_EQ(Waiting(), Strings{});
    dialog->SetUpFiller(true);
    EXPECT_EQ(Waiting(), Strings{kStateFiller});
    // The filler has to be idle before it is replaced. A filler removed while idle is deleted at
    // once, which the check after the second call relies on.
    Handler().Process();
    CBaseFillerCmd* first = dialog->GetFillerCommand();
    ASSERT_EQ(Handler().FindQueue(first), Queue::Idle);

    // A second call removes the first filler from the handler.
    dialog->SetUpFiller(false);
    EXPECT_EQ(deleted, Strings{kStateFiller});
    EXPECT_EQ(Waiting(), Strings{kNormalFiller});
    CBaseFillerCmd* second = dialog->GetFillerCommand();
    Handler().Process();
    ASSERT_EQ(Handler().FindQueue(second), Queue::Idle);
    dialog.reset();
    // Destroying the dialog takes its current filler along. The first one appears once, so it was
    // not removed a second time.
    EXPECT_EQ(deleted, (Strings{kStateFiller, kNormalFiller}));
}

TEST_F(DialogContainersTest, TargetInputDialogLeavesAloneWhatItDoesNotHold) {
    // Never given a filler: the other commands stay.
    testsupport::ProbeCommand* other = probe.Make("other");
    // A dialog without a filler has nothing to take back, so its destruction must leave the
    // unrelated command in the idle queue.
    auto* plain = new CNavTargetInputDialog(0, 0, Px(480), Px(272), root.get(), 9);
    delete plain;
    EXPECT_EQ(Handler().FindQueue(other), Queue::Idle);

    // Its filler taken off the handler by another holder first: the dialog's pointer is
    // not followed (ASan would see it), and a command made since is left alone.
    auto dialog = LoadDialog<CNavTargetInputDialog>(testsupport::kNavTargetInputDialogControlId);
    ASSERT_NE(dialog, nullptr);
    dialog->SetUpFiller(false);
    Handler().Process();
    CGUICommand* filler = dialog->GetFillerCommand();
    // Deletes the idle filler while the dialog still holds its address. From here on the local
    // pointer is stale too and is not used again.
    Handler().RemoveCommand(filler);
    EXPECT_EQ(deleted, Strings{kNormalFiller});
    dialog.reset();
    // The list still has one entry, so the dialog's destructor deleted nothing further.
    EXPECT_EQ(deleted, Strings{kNormalFiller});
    EXPECT_EQ(Handler().FindQueue(other), Queue::Idle);
    EXPECT_FALSE(probe.Deleted("other"));
}

TEST_F(DialogContainersTest, NewerVersionsFailWithTheirOwnTextAndQueueNothing) {
    const struct {
        int32_t controlId;
        const char* text;
    } cases[] = {
        {testsupport::kNavLoadRouteDialogControlId, "CNavLoadRouteDialog::ReadFromStream:"},
        {testsupport::kNavRecentDestinationsDialogControlId, "CNavRecentDestinationsDialog::ReadFromStream:"},
        {testsupport::kNavTargetInputDialogControlId, "CNavTargetInputDialog::ReadFromStream:"},
        {testsupport::kNavAddressbookDialogControlId, "CNavAddressbookDialog::ReadFromStream:"},
    };
    for (const auto& c : cases) {
        testsupport::NavDialogDesc desc;
        desc.controlId = c.controlId;
        desc.version = 2;
        desc.composite = testsupport::GuiComposite(0, 0, 480, 272, 7);
        // Drops the messages of the previous case, so each one has to produce its own.
        errors.Clear();
        // Checks that the read throws with some text; the exact wording is looked up in the log
        // afterwards. The cast to void discards the loaded object, which is of no interest here.
        EXPECT_NE(ThrownText([&] { static_cast<void>(Load(desc, &testsupport::WriteNavDialogElement)); }), "");
        EXPECT_TRUE(Logged(std::string(c.text) +
                           "             Incompatible class version! Current version is 1, read version is 2.\n"))
            << errors.Last();
        // No pass is needed before this check: the version is refused before anything is queued,
        // which is not so for the device dialogs.
        EXPECT_EQ(Waiting(), Strings{}) << c.text;
    }
}

}  // namespace dialogcontainerstest
