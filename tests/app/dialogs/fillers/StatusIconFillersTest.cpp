/*
 * Runs the fillers of the status bar icons over scripted records and checks image, visibility and
 * position of each icon. A test makes a filler with Make, pushes one record per run and reads the
 * icon back with Shown and XOf. The icons exist in two variants with different pictures: dialog
 * fillers remember the last state and draw on a change, map fillers draw on each run. Hiding an
 * icon also moves its neighbours, since they share a repositioning container. The last test checks
 * that the registered slots create fillers of the right types.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/containers/CNavRepositionCompositeObject.h"
#include "app/dialogs/fillers/DeviceStatusBarFillers.h"
#include "app/dialogs/fillers/StatusIconFillers.h"
#include "app/dialogs/settings/CDeviceCompassFormatter.h"
#include "app/formatters/status/StatusBarFormatters.h"
#include "app/shell/controller/CStatusGPSFormatter.h"
#include "gui/framework/CGUIImage.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "platform/drivers/DeviceInfoSimulator.h"
#include "tests/app/dialogs/fillers/FillerFixture.h"
#include "tests/support/ScriptedFormatter.h"

namespace {

using testsupport::ScriptedFormatter;

constexpr int32_t kPanel = 143;
constexpr int32_t kIconWidth = 20;
// Stands for an invisible icon in the expected values; no image used here has a negative number.
constexpr int32_t kHidden = -1;
// A foreign image put on an icon, to see whether a run sets its image again.
constexpr int32_t kForeignImage = 999;

// Panel 143 in dialog 8: the status icons 306 to 312 side by side in a repositioning
// container, each 20 pixels wide.
class StatusIconFillersTest : public fillertest::FillerTest {
protected:
    void SetUp() override {
        FillerTest::SetUp();
        // Holds each image number that the tables below expect, plus the foreign one. A new
        // expected image belongs in this list too.
        Images({231, 232, 233, 234, 235, 236, 237, 238, 269, 270, 271, 273, 279, 280, 281, 285, 286, 287, 288, 289,
                290, 291, 292, 294, 300, 301, 302, 308, 309, 310, 311, 312, kForeignImage});
        panel = new CNavRepositionCompositeObject(0, 0, Px(200), Px(20), Dialog(8), kPanel,
                                                  CNavRepositionCompositeObject::kRight, 0);
        // The icons are all created at x 0 and get their places from RepositionElements: 306 at 0,
        // 307 at 20, 308 at 40 and so on up to 312 at 120.
        for (int32_t id = 306; id <= 312; ++id) new CGUIImage(0, 0, Px(kIconWidth), Px(20), panel, id, true);
        panel->RepositionElements();
        errors.Clear();
    }
    void TearDown() override {
        // Same order as in UseDevice: the library is released first, then the simulated device
        // under it is changed.
        FreeDLL();
        platform::DeviceInfoSimulator::Uninstall();
        FillerTest::TearDown();
    }

    // Back to the handler, which deletes it.
    static void Drop(CGUICommand* command) { Handler().RemoveCommand(command); }
    // The cast is to a reference, so an object of another type under this ID throws std::bad_cast
    // and fails the test.
    CGUIImage& Icon(int32_t id) { return dynamic_cast<CGUIImage&>(*root->GetObjectByID(id)); }
    // The icon's image, or kHidden.
    int32_t Shown(int32_t id) { return Icon(id).IsInvisible() ? kHidden : Icon(id).GetImage(); }
    // Positions are fixed-point numbers with 16 fraction bits: 20 pixels are stored as 1310720,
    // and the shift gives 20 again.
    int32_t XOf(int32_t id) { return Icon(id).GetRelativeX() >> 16; }

    // A filler kept for further runs, over a scripted formatter of the record.
    template <class Filler, class Record>
    Filler* Make(int32_t id, ScriptedFormatter<Record>*& formatter) {
        // The filler owns the formatter. The pointer handed back through the parameter is for
        // pushing records and is valid until the filler is dropped.
        auto owned = std::make_unique<ScriptedFormatter<Record>>();
        formatter = owned.get();
        auto* filler = new Filler(id, std::move(owned));
        // Without this the handler would be done with the command after one run, and the tests
        // could not run the same filler, with its remembered state, again.
        filler->SetAutoUpdate(true);
        return filler;
    }
    template <class Record>
    static void RunWith(CGUICommand* filler, ScriptedFormatter<Record>& formatter, Record record) {
        // One record goes in for one run, so it has to be pushed before the command runs.
        formatter.Push(std::move(record));
        Run(filler);
    }
    static BatteryState Battery(int32_t state) {
        BatteryState record;
        record.iconState = state;
        return record;
    }
    static StatusGPSRecord Gps(int32_t state) {
        StatusGPSRecord record;
        record.state = state;
        return record;
    }
    static TmcState Tmc(int32_t state) {
        TmcState record;
        record.iconState = state;
        return record;
    }
    static DeviceCompassData Compass(int32_t direction, bool shown) {
        DeviceCompassData record;
        record.direction = direction;
        record.shown = shown;
        return record;
    }
    static void UseDevice(uint32_t features) {
        // Releases the library so that it does not go on with what it took from the previous
        // device.
        FreeDLL();
        platform::DeviceInfoSimulator::Install(platform::DeviceProfile::Make(2, features));
    }

    CNavRepositionCompositeObject* panel = nullptr;
};

struct StateStep {
    int32_t state;
    int32_t shown;  // the image, or kHidden
};

TEST_F(StatusIconFillersTest, BatteryStatesTurnIntoImagesOfEachVariant) {
    const struct {
        const char* name;
        bool map;
        // The states are run in this order on one filler. States 0, 1 and 5 share a picture, and
        // the closing 6 and 0 check that the icon disappears and comes back with its image. Each
        // map image is 21 below the dialog image, for example 294 and 273 for state 2.
        std::vector<StateStep> steps;
    } tables[] = {
        {"dialog", false, {{0, 291}, {2, 294}, {3, 292}, {4, 290}, {5, 291}, {1, 291}, {6, kHidden}, {0, 291}}},
        {"map", true, {{0, 270}, {2, 273}, {3, 271}, {4, 269}, {5, 270}, {1, 270}, {6, kHidden}, {0, 270}}},
    };
    for (const auto& table : tables) {
        SCOPED_TRACE(table.name);
        // Both variants use icon 308, so each starts with it visible whatever the one before left.
        Icon(308).SetInvisible(false);
        ScriptedFormatter<BatteryState>* formatter = nullptr;
        // The two branches have different pointer types, and the conditional operator needs one of
        // them converted to the common base.
        CGUICommand* filler = table.map ? static_cast<CGUICommand*>(Make<CStatusBatteryFillerMapCmd>(308, formatter))
                                        : Make<CStatusBatteryFillerCmd>(308, formatter);
        for (const StateStep& step : table.steps) {
            SCOPED_TRACE(step.state);
            RunWith(filler, *formatter, Battery(step.state));
            EXPECT_EQ(Shown(308), step.shown);
        }
        // Ends this variant's filler before the next one is made for the same icon.
        Drop(filler);
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(StatusIconFillersTest, DialogIconsDrawOnAChangeMapIconsOnEveryRun) {
    ScriptedFormatter<BatteryState>* dialogFormatter = nullptr;
    auto* dialogFiller = Make<CStatusBatteryFillerCmd>(308, dialogFormatter);
    // The start value 7 lies outside the states 0 to 6 of the battery tables, so the first record
    // counts as a change and is drawn.
    EXPECT_EQ(dialogFiller->GetLastShownState(), 7);
    RunWith(dialogFiller, *dialogFormatter, Battery(2));
    Icon(308).SetImage(kForeignImage, false);
    // State 2 is already remembered from the first run, so the filler leaves the icon alone and
    // 999 stays.
    RunWith(dialogFiller, *dialogFormatter, Battery(2));
    EXPECT_EQ(Shown(308), kForeignImage) << "the same state is not drawn again";
    Drop(dialogFiller);

    ScriptedFormatter<BatteryState>* mapFormatter = nullptr;
    auto* mapFiller = Make<CStatusBatteryFillerMapCmd>(308, mapFormatter);
    // The map variant has no state remembered before its first run, nor does it skip a repeated
    // one: its second run replaces 999 with 273 again.
    EXPECT_FALSE(mapFiller->GetLastShownState());
    RunWith(mapFiller, *mapFormatter, Battery(2));
    Icon(308).SetImage(kForeignImage, false);
    RunWith(mapFiller, *mapFormatter, Battery(2));
    EXPECT_EQ(Shown(308), 273);
}

TEST_F(StatusIconFillersTest, TheBetterGpsFixNeedsThePositionSensor) {
    const struct {
        bool map;
        bool sensor;
        // All four cases use state 4. With the sensor it has a picture of its own, 302 or 281.
        // Without it the dialog icon falls back to 300, the picture of state 2, but the map icon
        // to 280, the picture of states 0 and 1.
        int32_t image;
    } cases[] = {{false, true, 302}, {false, false, 300}, {true, true, 281}, {true, false, 280}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.map ? "map" : "dialog") + (c.sensor ? " with sensor" : " without"));
        // The device is set up before the filler is made, so that neither its construction nor its
        // run sees the features of the previous case.
        UseDevice(c.sensor ? uint32_t{platform::kFeaturePositionSensor} : 0u);
        ScriptedFormatter<StatusGPSRecord>* formatter = nullptr;
        CGUICommand* filler = c.map ? static_cast<CGUICommand*>(Make<CStatusGPSFillerMapCmd>(310, formatter))
                                    : Make<CStatusGPSFillerCmd>(310, formatter);
        RunWith(filler, *formatter, Gps(4));
        EXPECT_EQ(Shown(310), c.image);
        Drop(filler);
    }
}

TEST_F(StatusIconFillersTest, GpsAndTmcTablesOfBothVariants) {
    const struct {
        const char* name;
        int32_t id;
        int kind;  // 0 GPS dialog, 1 GPS map, 2 TMC dialog, 3 TMC map
        std::vector<StateStep> steps;
    } tables[] = {
        {"GPS dialog", 310, 0, {{0, 301}, {1, 301}, {2, 300}, {3, kHidden}, {2, 300}}},
        {"GPS map", 310, 1, {{0, 280}, {1, 280}, {2, 279}, {3, kHidden}, {2, 279}}},
        {"TMC dialog", 309, 2, {{0, 311}, {1, 312}, {2, 308}, {3, 310}, {4, 309}, {5, kHidden}, {0, 311}}},
        {"TMC map", 309, 3, {{0, 288}, {1, 289}, {2, 285}, {3, 287}, {4, 286}, {5, kHidden}, {0, 288}}},
    };
    for (const auto& table : tables) {
        SCOPED_TRACE(table.name);
        // Each step makes a new filler and drops it again, in the dialog variants too. What
        // carries over from step to step is the icon itself, so the step after kHidden checks that
        // a fresh filler makes an invisible icon visible.
        for (const StateStep& step : table.steps) {
            SCOPED_TRACE(step.state);
            // A map icon each run (no cache); a dialog icon kept across the steps.
            if (table.kind < 2) {
                ScriptedFormatter<StatusGPSRecord>* formatter = nullptr;
                CGUICommand* filler = table.kind == 0
                                          ? static_cast<CGUICommand*>(Make<CStatusGPSFillerCmd>(table.id, formatter))
                                          : Make<CStatusGPSFillerMapCmd>(table.id, formatter);
                RunWith(filler, *formatter, Gps(step.state));
                Drop(filler);
            } else {
                ScriptedFormatter<TmcState>* formatter = nullptr;
                CGUICommand* filler = table.kind == 2
                                          ? static_cast<CGUICommand*>(Make<CStatusTMCFillerCmd>(table.id, formatter))
                                          : Make<CStatusTMCFillerMapCmd>(table.id, formatter);
                RunWith(filler, *formatter, Tmc(step.state));
                Drop(filler);
            }
            EXPECT_EQ(Shown(table.id), step.shown);
        }
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(StatusIconFillersTest, AHiddenIconLeavesNoGapAndComesBackInItsPlace) {
    ASSERT_EQ(XOf(310), 80);
    ASSERT_EQ(XOf(311), 100);
    ScriptedFormatter<StatusGPSRecord>* formatter = nullptr;
    auto* filler = Make<CStatusGPSFillerCmd>(310, formatter);
    // State 3 hides icon 310. The container closes the gap, and 311 moves from 100 to 80.
    RunWith(filler, *formatter, Gps(3));
    EXPECT_EQ(Shown(310), kHidden);
    EXPECT_EQ(XOf(311), 80) << "the next icon moved up";
    // The icon returns to its old place and not to the end of the row, and 311 goes back to 100.
    RunWith(filler, *formatter, Gps(2));
    EXPECT_EQ(Shown(310), 300);
    EXPECT_EQ(XOf(310), 80);
    EXPECT_EQ(XOf(311), 100);
}

TEST_F(StatusIconFillersTest, UnknownStatesAreLoggedOnceAndNotThrown) {
    struct Case {
        const char* name;
        int32_t id;
        bool gps;
        bool map;
        const char* message;
    } cases[] = {
        {"GPS dialog", 310, true, false, "CStatusGPSFillerCmd::Do: Unknown GPS status.\n"},
        {"GPS map", 310, true, true, "CStatusGPSFillerMapCmd::Do(): Unknown GPS status.\n"},
        {"TMC dialog", 309, false, false, "CStatusTMCFillerCmd::Do: Unknown TMC status.\n"},
        {"TMC map", 309, false, true, "CStatusTMCFillerMapCmd::Do: Unknown TMC status.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.Clear();
        Icon(c.id).SetImage(kForeignImage, false);
        // A hidden icon is shown first, then keeps its image.
        Icon(c.id).SetInvisible(true);
        // Only one of the two formatters is set in a case, depending on the kind of icon.
        ScriptedFormatter<StatusGPSRecord>* gps = nullptr;
        ScriptedFormatter<TmcState>* tmc = nullptr;
        CGUICommand* filler = nullptr;
        if (c.gps) {
            filler = c.map ? static_cast<CGUICommand*>(Make<CStatusGPSFillerMapCmd>(c.id, gps))
                           : Make<CStatusGPSFillerCmd>(c.id, gps);
            // A sticky record is handed out on each run, so both runs below see the same state.
            // State 7 here and 9 for TMC lie outside the states the tables cover, 0 to 4 and 0 to
            // 5.
            gps->SetSticky(Gps(7));
        } else {
            filler = c.map ? static_cast<CGUICommand*>(Make<CStatusTMCFillerMapCmd>(c.id, tmc))
                           : Make<CStatusTMCFillerCmd>(c.id, tmc);
            tmc->SetSticky(Tmc(9));
        }
        Run(filler);
        Run(filler);
        EXPECT_EQ(Shown(c.id), kForeignImage);
        // The dialog icon's cache holds the unknown state: no second message.
        EXPECT_EQ(errors.Errors(), (std::vector<std::string>(c.map ? 2 : 1, c.message)));
        Drop(filler);
    }
}

TEST_F(StatusIconFillersTest, WithoutAContainerTheRunFailsAndTheNextStartsAfresh) {
    // The GUI root has no parent.
    ScriptedFormatter<BatteryState>* formatter = nullptr;
    // The filler works on the root itself, so its search for the icon's container meets a null
    // parent.
    auto* filler = Make<CStatusBatteryFillerCmd>(root->GetID(), formatter);
    formatter->SetSticky(Battery(2));
    // The second run must fail with the same two messages. Had the first one remembered state 2,
    // the second would find no change and stay silent.
    for (int run = 0; run < 2; ++run) {
        errors.Clear();
        Run(filler);
        EXPECT_EQ(errors.Errors(), (std::vector<std::string>{
                                       "CStatusBatteryFillerCmd::Do: The parent pointer is NULL.\n",
                                       "An Exception is caught in CStatusBatteryFillerCmd::Do: Something bad happened.\n"}));
    }
    // Still the start value, so a later run would draw state 2 as new.
    EXPECT_EQ(filler->GetLastShownState(), 7);
    Drop(filler);

    // A formatter without a record leaves icon and cache.
    ScriptedFormatter<BatteryState>* empty = nullptr;
    auto* idle = Make<CStatusBatteryFillerCmd>(308, empty);
    Icon(308).SetImage(kForeignImage, false);
    Run(idle);
    EXPECT_EQ(Shown(308), kForeignImage);
    EXPECT_EQ(idle->GetLastShownState(), 7);
    // The formatter was asked once and had nothing to give, so the unchanged icon is not due to a
    // run that did not take place.
    EXPECT_EQ(empty->Calls(), 1);
}

TEST_F(StatusIconFillersTest, TheCompassHidesWithItsSettingAndKeepsItsPictureWithoutAFix) {
    ScriptedFormatter<DeviceCompassData>* formatter = nullptr;
    auto* filler = Make<CStatusDirectionFillerCmd>(312, formatter);
    // One filler goes through all the steps, so each depends on the ones before. Direction 8 has
    // no picture: after 3 the icon keeps 234, yet 8 is remembered, and the following 4 changes it
    // to 233.
    const struct {
        int32_t direction;
        bool shown;
        int32_t image;
        // The remembered direction after the run. A hidden step leaves it alone: direction 5
        // arrives while the icon is hidden, and the value stays 3.
        int32_t cache;
    } steps[] = {
        {0, true, 231, 0}, {1, true, 236, 1}, {2, true, 235, 2}, {3, true, 234, 3}, {3, false, kHidden, 3},
        // Back on in the direction it had: shown again although the direction is the cached one.
        {5, false, kHidden, 3}, {3, true, 234, 3}, {8, true, 234, 8}, {4, true, 233, 4}, {5, true, 232, 5},
        {6, true, 238, 6}, {7, true, 237, 7},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.direction) + (step.shown ? " shown" : " hidden"));
        RunWith(filler, *formatter, Compass(step.direction, step.shown));
        EXPECT_EQ(Shown(312), step.image);
        EXPECT_EQ(filler->GetLastShownState(), step.cache);
    }
}

TEST_F(StatusIconFillersTest, TheComebackOfAHiddenCompassBringsItToTheFront) {
    ScriptedFormatter<DeviceCompassData>* formatter = nullptr;
    auto* filler = Make<CStatusDirectionFillerCmd>(312, formatter);
    Icon(312).SetInvisible(true);
    // Puts the icon at the start of the drawing order, so that the last place checked below can
    // only come from the run.
    panel->MoveChild(&Icon(312), 0);
    RunWith(filler, *formatter, Compass(2, true));
    EXPECT_EQ(Shown(312), 235);
    EXPECT_EQ(panel->GetDrawingOrderIndex(&Icon(312)), panel->GetNumberOfChildren() - 1);
}

TEST_F(StatusIconFillersTest, MuteAndLogbookIconsShowAndHide) {
    ScriptedFormatter<VolumeState>* volume = nullptr;
    auto* mute = Make<CStatusMuteFillerMapCmd>(311, volume);
    // The values repeat on purpose: the second true and the second false show that an unchanged
    // state is applied again.
    for (bool muted : {true, true, false, false, true}) {
        VolumeState record;
        // The volume stays at 40 throughout, so the muted flag alone decides.
        record.volume = 40;
        record.muted = muted;
        // Sets the icon to the opposite of what is expected. With muted true it starts invisible
        // and the run has to show it; a run that did nothing would fail the check.
        Icon(311).SetInvisible(muted);
        RunWith(mute, *volume, record);
        EXPECT_EQ(Icon(311).IsInvisible(), !muted) << "on every run";
    }

    ScriptedFormatter<LogbookState>* logbook = nullptr;
    auto* recording = Make<CStatusLogbookFillerCmd>(307, logbook);
    const struct {
        // The field counts the other way round: 0 means the icon is shown, 1 that it is hidden.
        int32_t notRecording;
        bool hidden;
    } steps[] = {{0, false}, {1, true}, {0, false}};
    for (const auto& step : steps) {
        LogbookState record;
        record.notRecording = step.notRecording;
        RunWith(recording, *logbook, record);
        EXPECT_EQ(Icon(307).IsInvisible(), step.hidden);
        // Icon 307 takes the 20 pixels before 308, so hiding it moves 308 from 40 to 20, and
        // showing it moves 308 back.
        EXPECT_EQ(XOf(308), step.hidden ? 20 : 40) << "the container restacked";
    }
}

}  // namespace

namespace {

// Creates a command through the slot and tells whether it is a Filler or a class derived from it.
// The battery formatter serves for every slot, since the command is not run and just its type
// matters.
template <class Filler>
bool SlotMakes(const upper::FillerSlot& slot, int32_t id) {
    CGUICommand* made = slot.Create(id, std::make_unique<CStatusBatteryFormatter>());
    const bool right = dynamic_cast<Filler*>(made) != nullptr;
    // Removing the command deletes it, so its type has to be determined before this.
    CGUICommandHandler::GetInstance()->RemoveCommand(made);
    return right;
}

// The fixture registers the dialogs library.
TEST_F(StatusIconFillersTest, TheMapScreenStatusSlotsMakeTheFillers) {
    EXPECT_TRUE(SlotMakes<CStatusBatteryFillerMapCmd>(upper::statusBatteryFillerMapCmd, 308));
    EXPECT_TRUE(SlotMakes<CStatusGPSFillerMapCmd>(upper::statusGPSFillerMapCmd, 310));
    EXPECT_TRUE(SlotMakes<CStatusTMCFillerMapCmd>(upper::statusTMCFillerMapCmd, 309));
    EXPECT_TRUE(SlotMakes<CStatusDirectionFillerCmd>(upper::statusDirectionFillerCmd, 312));
    EXPECT_TRUE(SlotMakes<CStatusMuteFillerMapCmd>(upper::statusMuteFillerMapCmd, 311));
    EXPECT_TRUE(SlotMakes<CZorvatTimeFillerCmd>(upper::zorvatTimeFillerCmd, 640));
    EXPECT_TRUE(SlotMakes<CZorvatVolumeFillerCmd>(upper::zorvatVolumeFillerCmd, 805));
    // Checks the way back as well: unregistering empties the slots, shown here on two of them. The
    // library is registered again at the end, because the fixture's TearDown expects the state
    // that SetUp left.
    UnregisterDialogs();
    EXPECT_FALSE(upper::statusMuteFillerMapCmd.IsFilled());
    EXPECT_FALSE(upper::zorvatVolumeFillerCmd.IsFilled());
    RegisterDialogs();
}

}  // namespace
