// The device edition's search and target input dialog containers and the fillers they
// queue when they are built.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/dialogs/CZorvatPoiSearchCityDialog.h"
#include "app/controls/dialogs/CZorvatPoiSearchDialog.h"
#include "app/controls/dialogs/CZorvatPoiSearchNearbyByNameDialog.h"
#include "app/controls/dialogs/CZorvatTargetInputDialog.h"
#include "app/formatters/input/CPoiSearchInputFormatter.h"
#include "app/formatters/input/CTargetInputDialogFormatter.h"
#include "app/formatters/input/PoiPlaceSearchFormatters.h"
#include "app/shell/CBaseFillerCmd.h"
#include "gui/framework/CGUICommandHandler.h"
#include "tests/app/controls/dialogs/RecordingFiller.h"
#include "tests/app/controls/device/DeviceControlsFixture.h"

namespace devicesearchdialogstest {

using Queue = CGUICommandHandler::Queue;
using Strings = std::vector<std::string>;

using dialogfillertest::RecordingFiller;

// Each text is what RecordingFiller builds: the maker name, the target id, the formatter class
// with its two flags, fifteen ids and the further id. The maker name shows which of the four slots
// a dialog used, so a dialog that asks the wrong slot fails even when its ids are right. A change
// to the text format in RecordingFiller must be carried over here.
const std::string kCityFiller = "City 939 CPoiInCitySearchFormatter(1,1) 0,0,52,131,122,123,124,0,0,0,0,0,0,0,0 937";
const std::string kNationFiller = "Nation 935 CPoiInCountrySearchFormatter(1,1) 0,0,52,122,124,0,0,0,0,0,0,0,0,0,0 937";
const std::string kNearbyFiller = "Nearby 967 CPoiSearchInputFormatter(0,1) 0,0,0,0,124,0,0,0,0,0,0,0,0,0,0 937";
const std::string kTargetFiller = "Target 894 CTargetInputDialogFormatter(1,1) 0,0,52,131,49,50,51,0,0,0,0,0,0,0,0 924";

// Puts a recording maker into each of the four filler slots, so that building a dialog leaves a
// command in the handler whose text can be compared. What happens to the command afterwards is
// read from the deleted list.
class DeviceSearchDialogsTest : public DeviceControlsTest {
protected:
    void SetUp() override {
        DeviceControlsTest::SetUp();
        Record(ControlCommandMaker::zorvatPoiSearchCityDialogFillerCmd, "City");
        Record(ControlCommandMaker::zorvatPoiSearchNationDialogFillerCmd, "Nation");
        Record(ControlCommandMaker::zorvatPoiSearchNearbyByNameDialogFillerCmd, "Nearby");
        Record(ControlCommandMaker::zorvatSearchDialogFillerCmd, "Target");
    }
    // The slots are static members of ControlCommandMaker and outlive the test. Their makers
    // capture this fixture, so a slot left filled would call into a destroyed object when a later
    // test builds a dialog.
    void TearDown() override {
        for (auto* slot : Slots()) slot->Clear();
        DeviceControlsTest::TearDown();
    }
    static std::vector<DeviceSearchFillerSlot*> Slots() {
        return {&ControlCommandMaker::zorvatPoiSearchCityDialogFillerCmd,
                &ControlCommandMaker::zorvatPoiSearchNationDialogFillerCmd,
                &ControlCommandMaker::zorvatPoiSearchNearbyByNameDialogFillerCmd,
                &ControlCommandMaker::zorvatSearchDialogFillerCmd};
    }
    // The lambda takes its own copy of the maker name, because the argument is a temporary that is
    // gone by the time a dialog calls the slot. The fixture is captured for its deleted list,
    // which the filler keeps by reference.
    void Record(DeviceSearchFillerSlot& slot, const std::string& maker) {
        slot.Fill([this, maker](int32_t targetId, CFormatter* formatter, const SearchDialogFillerIds& ids,
                                int32_t furtherId) -> CBaseFillerCmd* {
            return new RecordingFiller(maker, targetId, formatter, ids, furtherId, deleted);
        });
    }

    static CGUICommandHandler& Handler() { return *CGUICommandHandler::GetInstance(); }
    // Lists the waiting queue in order. A command that is not a RecordingFiller appears as "other"
    // instead of being skipped, so an unexpected extra command breaks the comparison.
    static Strings Waiting() {
        Strings names;
        for (CGUICommand* command : Handler().GetCommands(Queue::Waiting)) {
            auto* filler = dynamic_cast<RecordingFiller*>(command);
            names.push_back(filler ? filler->Text() : "other");
        }
        return names;
    }
    // The object id read is 939 for all four control ids, yet the nation, nearby and target
    // dialogs are expected to queue fillers for 935, 967 and 894. The target id thus comes from
    // the dialog class and not from the file. The one child, object 52, accounts for the child
    // count of 1.
    std::unique_ptr<CGUIObject> LoadDialog(int32_t controlId, int32_t version = 1) {
        testsupport::NavDialogDesc desc;
        desc.controlId = controlId;
        desc.version = version;
        desc.composite = testsupport::GuiComposite(0, 0, 480, 272, 939, {testsupport::GuiPlain(10, 10, 50, 20, 52)});
        return Load(desc, &testsupport::WriteNavDialogElement);
    }

    // Texts of the destroyed fillers, in order of destruction. Fillers hold a reference to this
    // vector, so it has to outlive them.
    Strings deleted;
};

// The name serves as failure message and also as the start of the expected version error, so it
// must match the class name exactly. The filler member refers to the strings above without copying
// them.
const struct {
    int32_t controlId;
    const char* name;
    const std::string& filler;
} kDialogs[] = {
    {testsupport::kZorvatPoiSearchCityDialogControlId, "CZorvatPoiSearchCityDialog", kCityFiller},
    {testsupport::kZorvatPoiSearchDialogControlId, "CZorvatPoiSearchDialog", kNationFiller},
    {testsupport::kZorvatPoiSearchNearbyByNameDialogControlId, "CZorvatPoiSearchNearbyByNameDialog", kNearbyFiller},
    {testsupport::kZorvatTargetInputDialogControlId, "CZorvatTargetInputDialog", kTargetFiller},
};

// Runs eight rounds, four dialogs with file versions 0 and 1, and expects the same result from
// both versions.
TEST_F(DeviceSearchDialogsTest, EachDialogQueuesItsFillerAndStartsInSearchState9) {
    for (const auto& d : kDialogs) {
        for (int32_t version : {0, 1}) {
            std::unique_ptr<CGUIObject> loaded = LoadDialog(d.controlId, version);
            // The shared base class lets one loop check all four dialogs.
            auto* dialog = dynamic_cast<CZorvatSearchDialogBase*>(loaded.get());
            ASSERT_NE(dialog, nullptr) << d.name;
            EXPECT_EQ(dialog->GetNumberOfChildren(), 1);
            EXPECT_EQ(Waiting(), Strings{d.filler}) << d.name;
            ASSERT_NE(dialog->GetFillerCommand(), nullptr);
            EXPECT_EQ(static_cast<RecordingFiller*>(dialog->GetFillerCommand())->Text(), d.filler);
            EXPECT_EQ(dialog->GetSearchState(), 9);
            EXPECT_EQ(dialog->GetNextDialogID(), 0);
            // What the search commands set is kept as it is.
            dialog->SetSearchState(7);
            dialog->SetNextDialogID(501);
            EXPECT_EQ(dialog->GetSearchState(), 7);
            EXPECT_EQ(dialog->GetNextDialogID(), 501);

            // Destroyed while the filler still waits: it is only marked, and goes when the
            // handler retires it.
            deleted.clear();
            loaded.reset();
            EXPECT_EQ(deleted, Strings{});
            Handler().Process();
            EXPECT_EQ(deleted, Strings{d.filler}) << d.name;
            // The next round expects exactly one waiting filler, so this one has to end with an
            // empty queue.
            EXPECT_EQ(Waiting(), Strings{});
        }
    }
}

TEST_F(DeviceSearchDialogsTest, BuiltInCodeTheDialogsSetUpTheirFillersAsWhenRead) {
    auto* city = new CZorvatPoiSearchCityDialog(0, 0, Px(480), Px(272), root.get(), 939);
    auto* nation = new CZorvatPoiSearchDialog(0, 0, Px(480), Px(272), root.get(), 935);
    auto* nearby = new CZorvatPoiSearchNearbyByNameDialog(0, 0, Px(480), Px(272), root.get(), 967);
    auto* target = new CZorvatTargetInputDialog(0, 0, Px(480), Px(272), root.get(), 894);
    EXPECT_EQ(Waiting(), (Strings{kCityFiller, kNationFiller, kNearbyFiller, kTargetFiller}));
    EXPECT_EQ(nearby->GetParent(), root.get());
    EXPECT_EQ(target->GetID(), 894);
    // A filler that has run sits idle: taking it back deletes it at once. (A pass runs at
    // most three commands.)
    Handler().Process();
    // Four fillers wait. The first pass takes three of them and this one the fourth; without it
    // the last filler would still be waiting and its deletion would be put off.
    Handler().Process();
    delete city;
    EXPECT_EQ(deleted, Strings{kCityFiller});
    delete nation;
    delete nearby;
    delete target;
    EXPECT_EQ(deleted.size(), 4u);
}

// Unlike the dialogs in DialogContainersTest, these have already made their filler when the
// version is refused. The failed read therefore leaves a filler to clear away, and after one pass
// it is found in the deleted list.
TEST_F(DeviceSearchDialogsTest, ALaterDialogFileVersionFailsAndLeavesNothingQueued) {
    for (const auto& d : kDialogs) {
        deleted.clear();
        // The whole message is compared, so the 38 blanks between the method name and the text
        // count as well.
        const std::string expected = std::string(d.name) + "::ReadFromStream:" + std::string(38, ' ') +
                                     "Incompatible class version! Current version is 1, read version is 2.\n";
        EXPECT_EQ(LoadError(testsupport::NavDialogDesc{d.controlId, 2, testsupport::GuiComposite(0, 0, 10, 10, 1)},
                            &testsupport::WriteNavDialogElement),
                  expected);
        Handler().Process();
        EXPECT_EQ(Waiting(), Strings{});
        EXPECT_EQ(deleted, Strings{d.filler});
    }
}

// Empties one slot and leaves the other three filled. The dialog must still load and start in
// search state 9; a missing maker costs it the filler and leaves a log line that names the
// command.
TEST_F(DeviceSearchDialogsTest, WithoutAFillerMakerNothingIsQueuedAndTheFormatterGoes) {
    ControlCommandMaker::zorvatPoiSearchNearbyByNameDialogFillerCmd.Clear();
    std::unique_ptr<CGUIObject> loaded = LoadDialog(testsupport::kZorvatPoiSearchNearbyByNameDialogControlId);
    auto* dialog = dynamic_cast<CZorvatPoiSearchNearbyByNameDialog*>(loaded.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetFillerCommand(), nullptr);
    EXPECT_EQ(dialog->GetSearchState(), 9);
    EXPECT_EQ(Waiting(), Strings{});
    EXPECT_TRUE(Logged("UpperClasses: no creator for CZorvatPoiSearchNearbyByNameDialogFillerCmd.\n")) << errors.Last();
}

}  // namespace devicesearchdialogstest
