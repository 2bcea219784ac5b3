/*
 * Runs the POI list commands and the station scan command through the command handler and checks
 * what they queue, show or send. The popup command looks for POIs around the selected place and
 * opens either a message box or a list box; the list's callback is the result command, which
 * refills the dialog and queues the commit or the search's removal. The scan tests put a recording
 * tuner in place of the TMC manager and compare what it was sent under different settings. Both
 * fixtures build on InputTest, whose SetUp has to run before they change anything.
 */
#include "app/formatters/input/CTmcStationScanCmd.h"
#include "app/formatters/input/PoiListCommands.h"

#include <gtest/gtest.h>

#include "app/formatters/input/ResultKinds.h"
#include "app/formatters/input/SelectionSearchHooks.h"
#include "app/formatters/search/SearchResultRowFormatters.h"
#include "app/formatters/status/CoreComponents.h"
#include "tests/app/formatters/input/InputTestKit.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/formatters/FakeStatusTmc.h"

namespace {

using namespace input_kind;

class PoiListCommandTest : public inputtest::InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // State 20 has a dialog in the table with the root object 1020, which the refill checks
        // expect.
        services.dialogState = 20;
    }
    // The commands the handler waits to run besides the probe's.
    int32_t QueuedOthers() {
        // The probe's own commands wait in the same queue, so they are taken off the total. With
        // four commands waiting, one of them a refill from the probe, this gives 3.
        return Handler().GetQueueLength(CGUICommandHandler::Queue::Waiting) -
               static_cast<int32_t>(probe.In(CGUICommandHandler::Queue::Waiting).size());
    }
    // Runs the callback once and leaves what it queued waiting.
    CPoiListResultCmd* RunCallback(int32_t closeOnCancel, int32_t id, bool chosen) {
        // Process is called once instead of Pump, so that the commands queued by the callback are
        // still waiting and can be counted. After a later Pump the returned pointer serves only
        // for comparison, as the handler no longer holds the callback.
        auto* callback = new CPoiListResultCmd(closeOnCancel);
        callback->SetResult(id, chosen);
        Queue(callback);
        Handler().Process();
        return callback;
    }
};

TEST_F(PoiListCommandTest, AChosenPoiIsCommittedAndTheDialogRefilled) {
    // The id 0 means no result: although the row counts as chosen, nothing is queued, and
    // closeOnCancel has no effect.
    RunCallback(1, 0, true);
    EXPECT_EQ(QueuedOthers(), 0);
    EXPECT_TRUE(refills.empty());

    const GeoResultPtr poi = searchtest::Chain({{kCountry, L"Germany"}, {kCity, L"Ulm"}, {kPoi, L"Cafe"}});
    const int32_t id = Register(poi);
    RunCallback(0, id, true);
    // The selection id, the commit and the search's removal; the refill is the probe's.
    EXPECT_EQ(QueuedOthers(), 3);
    ASSERT_EQ(refills.size(), 1u);
    EXPECT_EQ(refills[0].root, kRootBase + 20);
    // A choice asks for a full refill with refillOnly 0, while cancelling asks with 1.
    EXPECT_EQ(refills[0].refillOnly, 0);
    EXPECT_EQ(refills[0].step, 8);
    // The commit runs only now. It selects the POI and sets the selected result id back to 0.
    Pump();
    EXPECT_EQ(Selected().Get(), poi.Get());
    EXPECT_EQ(manager->GetSelectedResultId(), 0);
}

TEST_F(PoiListCommandTest, CancellingRefillsAndClosesTheSearchOnlyWhenAsked) {
    // The loop value is both the closeOnCancel argument and the expected number of queued
    // commands: 0 queues none and 1 queues the search's removal.
    for (const int32_t close : {0, 1}) {
        SCOPED_TRACE(close);
        refills.clear();
        // Empties the queue of the round before, whose waiting removal would otherwise be counted
        // again.
        Pump();
        CPoiListResultCmd* callback = RunCallback(close, 7, false);
        ASSERT_EQ(refills.size(), 1u);
        EXPECT_EQ(refills[0].refillOnly, 1);
        EXPECT_EQ(refills[0].step, 8);
        EXPECT_EQ(QueuedOthers(), close);
        Pump();
        EXPECT_FALSE(IsHeld(callback));
    }
}

TEST_F(PoiListCommandTest, ADialogStateWithoutDialogGetsNoRefill) {
    // State 999 has no entry in the dialog table, so there is no root object to refill. The
    // removal does not depend on the dialog and is still queued.
    services.dialogState = 999;
    RunCallback(1, 7, false);
    EXPECT_TRUE(refills.empty());
    EXPECT_EQ(QueuedOthers(), 1);  // the search's removal
    Pump();
}

TEST_F(PoiListCommandTest, WithoutPoisAroundThePlaceTheUserIsToldAndOfferedTheLists) {
    // The search is made around the place the street lies in, not around the street itself, so the
    // result asked about further down is Ulm.
    Select(searchtest::Chain({{kCountry, L"Germany"}, {kCity, L"Ulm"}, {kStreet, L"Main Street"}}));
    auto* popup = new CPoiNearbyPopupCmd();
    Queue(popup);
    Pump();
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{"No POIs"});
    EXPECT_EQ(boxes[0].mode, 0);
    EXPECT_EQ(boxes[0].button, L"OK");
    ASSERT_EQ(listSelections.size(), 1u);
    EXPECT_EQ(listSelections[0], (std::array<int32_t, 9>{939, 52, 131, 122, 123, 124, 0, 936, 0}));
    EXPECT_EQ(searches.askedAround->Name(), L"Ulm");
    EXPECT_TRUE(lists.empty());
    EXPECT_TRUE(IsHeld(popup));

    // No place at all counts as no POIs.
    Select(searchtest::Chain({{kCountry, L"Germany"}}));
    // The popup is still held after its first run, which is why the same object can be queued a
    // second time.
    Queue(popup);
    Pump();
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(PoiListCommandTest, PoisAroundThePlaceOpenTheListByName) {
    // With both a city and a place in the chain, the lower level is used: the search is around Old
    // Town, not Ulm.
    Select(searchtest::Chain({{kCountry, L"Germany"}, {kCity, L"Ulm"}, {kPlace, L"Old Town"}}));
    searches.poisAround = true;
    std::vector<std::string> requests;
    // Logs a request as text, mode and page size, so the expected "|2|100" stands for an empty
    // text, mode 2 and 100 rows. The request it returns has type 9, by which the list box check
    // below recognizes it.
    SearchSelectionHooks().poiByNameSearch = [&](const std::wstring& text, int32_t mode, uint32_t pageSize) {
        requests.push_back(std::string(text.begin(), text.end()) + "|" + std::to_string(mode) + "|" +
                           std::to_string(pageSize));
        return SearchRequestPtr(new inputtest::TypedRequest(9, 0));
    };
    auto* popup = new CPoiNearbyPopupCmd();
    Queue(popup);
    Pump();
    EXPECT_EQ(searches.askedAround->Name(), L"Old Town");
    EXPECT_EQ(requests, std::vector<std::string>{"|2|100"});
    ASSERT_EQ(lists.size(), 1u);
    const upper::ListBoxRequest& list = lists[0];
    EXPECT_EQ(list.titleTextId, 1000);
    EXPECT_EQ(list.text, L"Abort Button");
    EXPECT_EQ(list.value, 0);
    EXPECT_EQ(list.secondValue, 0);
    EXPECT_TRUE(list.flag);
    // The list reports back through the result command that the tests above run directly.
    EXPECT_NE(dynamic_cast<CPoiListResultCmd*>(list.callback), nullptr);
    EXPECT_NE(dynamic_cast<CPoiCategoryFormatter*>(list.formatter), nullptr);
    EXPECT_EQ(list.request->GetRequestKind(), 9);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(IsHeld(popup));
}

// A TMC manager that records the tuner commands.
class RecordingTuner final : public testsupport::FakeStatusTmc {
public:
    bool ControlTuner(int32_t command, int32_t parameter, int32_t value) override {
        sent.push_back({command, parameter, value});
        return false;
    }
    std::vector<std::array<int32_t, 3>> sent;
};

// Replaces the TMC manager by a recorder that also stays referenced by the fixture, so the tests
// can read what was sent at any time.
class StationScanTest : public inputtest::InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        OverrideTmcManagerForTesting(quor::MakeIntfPtr<ITMCManager>(tuner));
        // State 1 lets the scan command through; with state 0 nothing is sent.
        tuner->status.state = 1;
    }
    void TearDown() override {
        // An empty optional lifts the override. This differs from handing over a null pointer,
        // which stands for having no manager at all.
        OverrideTmcManagerForTesting(std::nullopt);
        InputTest::TearDown();
    }
    // An empty value writes an empty user document, so the setting is absent instead of present
    // without text.
    void UseScanSetting(const std::string& value) {
        WriteSettingsDocuments(
            device, L"\\Qelmo\\Settings",
            {.user = value.empty() ? "" : "<TMC><RadioStationScan>" + value + "</RadioStationScan></TMC>"});
        // The assertion leaves only this helper when loading fails; the calling test goes on.
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
    }
    std::vector<std::array<int32_t, 3>> Scan(int32_t direction) {
        // Drops the commands of earlier scans, so that the returned copy holds only those of this
        // direction.
        tuner->sent.clear();
        auto* scan = new CTmcStationScanCmd(direction);
        Queue(scan);
        Pump();
        EXPECT_TRUE(IsHeld(scan));
        return tuner->sent;
    }

    quor::RefCntPtr<RecordingTuner> tuner{new RecordingTuner()};
};

TEST_F(StationScanTest, TheScanSettingChoosesTheTunerCommand) {
    using Sent = std::vector<std::array<int32_t, 3>>;
    // An absent setting acts like 0. Setting 1 sends the same command for both directions, 2 sends
    // a different pair, and 3 and -1 send nothing.
    const struct {
        const char* setting;
        Sent up;
        Sent down;
    } cases[] = {
        {"", {{49, 1, -1}}, {{48, 1, -1}}},
        {"0", {{49, 1, -1}}, {{48, 1, -1}}},
        {"1", {{80, 1, -1}}, {{80, 1, -1}}},
        {"2", {{17, 0, -1}}, {{16, 0, -1}}},
        {"3", {}, {}},
        {"-1", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        UseScanSetting(c.setting);
        EXPECT_EQ(Scan(0), c.up);
        EXPECT_EQ(Scan(1), c.down);
        // Direction 2 is neither up nor down and sends nothing, whatever the setting.
        EXPECT_TRUE(Scan(2).empty());
    }
}

TEST_F(StationScanTest, AnIdleReceiverOrNoManagerGetsNothing) {
    // Setting 1 sends a command in both directions when the receiver is ready, so an empty result
    // here can only come from the state.
    UseScanSetting("1");
    tuner->status.state = 0;
    EXPECT_TRUE(Scan(0).empty());
    OverrideTmcManagerForTesting(quor::IntfPtr<ITMCManager>());
    auto* scan = new CTmcStationScanCmd(0);
    Queue(scan);
    Pump();
    // Without a manager there is nothing to record; the test shows that the command runs through
    // and stays held.
    EXPECT_TRUE(IsHeld(scan));
}

}  // namespace
