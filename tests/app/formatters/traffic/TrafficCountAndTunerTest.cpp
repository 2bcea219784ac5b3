/*
 * Checks two formatters that turn the TMC manager's state into display data: one counts the
 * messages behind each list mode, the other gives the tuner's signal level, frequency text and
 * station or state text. A case sets fields or entries of the fixture's fake manager, calls
 * GetData and compares the filled structure. Without a manager both return false.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/traffic/CTMCMessageCountFormatter.h"
#include "app/formatters/traffic/CTunerInfoFormatter.h"
#include "foundation/settings/CSettingsListEntry.h"
#include "foundation/settings/CSettingsPage.h"
#include "foundation/settings/SettingsStoreHost.h"
#include "tests/app/formatters/traffic/TrafficFixture.h"

namespace traffictest {
namespace {

class TrafficCountTest : public TrafficTest {};

TEST_F(TrafficCountTest, EachListModeCountsWhatItsFilterLists) {
    // The group sizes differ (two, one, three, four), so a swapped mask shows in the counts. Mode
    // 1 asks with mask 6, which covers groups 2 and 4: 1 + 3 = 4 messages.
    const int groups[] = {1, 1, 2, 4, 4, 4, 8, 8, 8, 8};
    int32_t key = 1;
    for (const int group : groups) tmc->Add(key++).group = group;
    controller->SetTMCListMode(3);
    TMCMessageCounts counts;
    ASSERT_TRUE(CTMCMessageCountFormatter().GetData(counts));
    EXPECT_EQ(counts.listMode, 3);
    EXPECT_EQ(counts.counts, (std::map<int32_t, int32_t>{{0, 2}, {1, 4}, {2, 1}, {3, 3}, {4, 4}}));
    // One list is requested per mode, in the order 0 to 4, whatever mode is current.
    EXPECT_EQ(tmc->masks, (std::vector<int>{1, 6, 2, 4, 8}));

    // A missing list counts as 0 and is no failure: all five modes stay in the map.
    tmc->noList = true;
    ASSERT_TRUE(CTMCMessageCountFormatter().GetData(counts));
    EXPECT_EQ(counts.counts, (std::map<int32_t, int32_t>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));

    for (const int32_t mode : {5, -1}) {
        controller->SetTMCListMode(mode);
        EXPECT_FALSE(CTMCMessageCountFormatter().GetData(counts)) << mode;
    }
    // Back to a valid mode, so that the failure below comes from the missing manager alone.
    controller->SetTMCListMode(0);
    OverrideTmcManagerForTesting(quor::IntfPtr<ITMCManager>());
    EXPECT_FALSE(CTMCMessageCountFormatter().GetData(counts));
}

// A page without rows whose immediate changes are those of page type 4.
class TunerPage : public CSettingsPage {
public:
    bool UpdateRows(SettingsRowList&) override { return true; }
    int GetPageType() const override { return 4; }
};

class TunerInfoTest : public TrafficTest {
protected:
    void SetUp() override {
        TrafficTest::SetUp();
        // The type has to match the 4 given to the formatter in Read, which fills the page part
        // from this page.
        settingsHost->SetPageCreator(4, [] { return CountedPtr<CSettingsPage>(new TunerPage()); });
    }
    TunerInfoData Read(int32_t state, int32_t frequency, int32_t quality) {
        tmc->status = {state, 0};
        tmc->frequency = frequency;
        tmc->quality = quality;
        TunerInfoData data;
        // Marker values: a field that still holds them was not written by GetData, as the row for
        // state 3 expects of all three.
        data.signalLevel = -1;
        data.frequencyText = CGUIString("before");
        data.stateText = CGUIString("before");
        EXPECT_TRUE(CTunerInfoFormatter(4).GetData(data));
        return data;
    }
};

TEST_F(TunerInfoTest, TheStateGivesLevelFrequencyAndText) {
    tmc->station = L"Radio Eins";
    // Just state 2 yields a level and the station name; states 0 and 1 give numbered texts
    // instead. A frequency of 0 is an empty text in state 1 but still formatted in state 2.
    const struct {
        int32_t state, frequency, quality;
        int32_t level;
        const char* frequencyText;
        const char* stateText;
    } cases[] = {
        {0, 1015, 9, 0, "", "T970"},
        {1, 875, 9, 0, "87,5 Mhz", "T971"},
        {1, 0, 9, 0, "", "T971"},
        {2, 1015, 11, 0, "101,5 Mhz", "Radio Eins"},
        {2, 1015, 0, 0, "101,5 Mhz", "Radio Eins"},
        {2, 0, 5, 3, ",0 Mhz", "Radio Eins"},  // the comma goes before the last digit
        {3, 1015, 9, -1, "before", "before"},
    };
    for (const auto& c : cases) {
        const TunerInfoData data = Read(c.state, c.frequency, c.quality);
        EXPECT_EQ(data.signalLevel, c.level) << c.state << "," << c.frequency;
        EXPECT_EQ(std::string(data.frequencyText.GetUtf8()), c.frequencyText) << c.state << "," << c.frequency;
        EXPECT_EQ(std::string(data.stateText.GetUtf8()), c.stateText) << c.state;
    }
    // From 1 to 10 the level is (quality + 1) / 2 in whole numbers: 4 gives 2, 5 gives 3, 10 gives
    // 5. Outside that range it is 0.
    const int32_t levels[] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 0, 0};
    for (int32_t quality = 0; quality <= 12; ++quality) {
        EXPECT_EQ(Read(2, 1015, quality).signalLevel, levels[quality]) << quality;
    }
    EXPECT_EQ(Read(2, 1015, -1).signalLevel, 0);
}

TEST_F(TunerInfoTest, ThePagePartIsFilledWithoutTakingThePageChangedFlag) {
    SettingsStore::RequestPageRefresh();
    const TunerInfoData data = Read(0, 0, 0);
    EXPECT_TRUE(data.immediate);
    EXPECT_FALSE(data.parentRefilled);
    EXPECT_FALSE(data.pageChanged);
    EXPECT_EQ(store->GetSettingsPage()->GetPageType(), 4);
    // Taking the request succeeds here because GetData left it pending.
    EXPECT_TRUE(SettingsStore::TakePageRefresh());

    OverrideTmcManagerForTesting(quor::IntfPtr<ITMCManager>());
    TunerInfoData none;
    EXPECT_FALSE(CTunerInfoFormatter(4).GetData(none));
}

}  // namespace
}  // namespace traffictest
