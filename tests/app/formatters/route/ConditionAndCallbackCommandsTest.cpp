#include "app/formatters/route/CPoiAlongRouteListResultCmd.h"
#include "app/formatters/route/CZorvatBluetoothConditionCmd.h"

#include <gtest/gtest.h>

#include "app/shell/UpperClasses.h"
#include "app/search/SearchManager.h"
#include "tests/app/formatters/route/RouteTestKit.h"

namespace {

class BluetoothConditionTest : public routetest::RouteKitTest {
protected:
    // Which of the two commands the condition queues.
    std::string Outcome(int32_t condition) {
        probe.ClearRunLog();
        auto* command = new CZorvatBluetoothConditionCmd(condition, FollowUp("yes"), FollowUp("no"), true);
        Run(command);
        EXPECT_FALSE(IsHeld(command));
        return probe.RunLog().empty() ? "" : probe.RunLog().back();
    }
    void SetAddressByte(int byte, int32_t value) {
        ASSERT_TRUE(store->SetInt(SettingsStore::kUserSettings,
                                  L"/Settings/Bluetooth/LastUsedDeviceBTAddrByte" + std::to_wstring(byte), value));
    }
};

TEST_F(BluetoothConditionTest, PhoneBookOf500EntriesAndTheLinkStates) {
    bluetooth->phoneBookSize = 499;
    EXPECT_EQ(Outcome(3), "no");
    bluetooth->phoneBookSize = 500;
    EXPECT_EQ(Outcome(3), "yes");
    bluetooth->preferenceFlag = true;
    EXPECT_EQ(Outcome(4), "yes");
    EXPECT_EQ(Outcome(5), "no");
    EXPECT_EQ(Outcome(6), "no");
    bluetooth->connected = true;
    EXPECT_EQ(Outcome(5), "yes");
    EXPECT_EQ(Outcome(6), "yes");
    EXPECT_EQ(Outcome(2), "no");
}

TEST_F(BluetoothConditionTest, LastUsedDeviceCountsTheLowByteOfEachStoredAddressByte) {
    EXPECT_EQ(Outcome(7), "no");  // all six 0
    SetAddressByte(6, 0x100);
    EXPECT_EQ(Outcome(7), "no");
    SetAddressByte(6, 0x01);
    EXPECT_EQ(Outcome(7), "yes");
    LoadSettings({});  // the keys missing
    EXPECT_EQ(Outcome(7), "no");
}

class PoiAlongRouteCallbackTest : public routetest::RouteKitTest {
protected:
    void SetUp() override {
        RouteKitTest::SetUp();
        upper::poiAlongRouteStepCmd.Fill([this](int32_t step, bool committed) {
            return probe.Make("Step(" + std::to_string(step) + "," + std::to_string(committed) + ")");
        });
    }
    void TearDown() override {
        upper::poiAlongRouteStepCmd.Clear();
        RouteKitTest::TearDown();
    }
    void RunWith(int32_t step, int32_t resultId, bool chosen) {
        auto* command = new CPoiAlongRouteListResultCmd(step);
        command->SetResult(resultId, chosen);
        Run(command);
        EXPECT_FALSE(IsHeld(command));
    }
};

TEST_F(PoiAlongRouteCallbackTest, ChosenEntryIsSelectedBeforeTheStep) {
    RunWith(2, 7, true);
    EXPECT_EQ(Ran(), (std::vector<std::string>{"Step(2,1)"}));
    EXPECT_EQ(SearchManager::GetInstance()->GetSelectedResultId(), 7);
}

TEST_F(PoiAlongRouteCallbackTest, ChosenIdZeroOnlyLeavesAndNothingChosenStillStepsOn) {
    RunWith(1, 0, true);
    EXPECT_TRUE(Ran().empty());
    RunWith(1, 0, false);
    EXPECT_EQ(Ran(), (std::vector<std::string>{"Step(1,0)"}));
    EXPECT_EQ(SearchManager::GetInstance()->GetSelectedResultId(), 0);
}

TEST_F(PoiAlongRouteCallbackTest, WithoutAStepCommandNothingIsLogged) {
    upper::poiAlongRouteStepCmd.Clear();
    RunWith(1, 3, false);
    EXPECT_TRUE(Ran().empty());
    EXPECT_TRUE(errors.Errors().empty());
}

}  // namespace
