/*
 * Drives the traffic and POI settings pages the way the formatter does: build the rows, change a
 * selection, apply the rows, then update or save. A fake tuner and a fake page engine write their
 * calls into a list, and the tests compare that list with what the store holds afterwards. Both
 * fixtures install their fake through a global override after the base set-up and remove it before
 * the base tear-down. The call list is cleared between steps so that each comparison covers one
 * step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/settings/CPoiSettingsPage.h"
#include "app/dialogs/settings/CTmcSettingsPage.h"
#include "app/formatters/status/CoreComponents.h"
#include "foundation/pointers/RefCntPtr.h"
#include "foundation/settings/CEntryRepresentation.h"
#include "foundation/settings/CSelectEntry.h"
#include "tests/app/dialogs/settings/FakeSettingsPageEngine.h"
#include "tests/app/dialogs/settings/SettingsPagesFixture.h"

namespace settingstest {
namespace trafficpoi {
namespace {

// Puts a fake tuner behind the traffic page. A test that needs no tuner at all replaces the
// override with an empty pointer.
class TrafficPageTest : public SettingsPagesTest {
protected:
    void SetUp() override {
        SettingsPagesTest::SetUp();
        tuner = quor::RefCntPtr<FakePageTuner>(new FakePageTuner(calls));
        OverrideTmcManagerForTesting(quor::MakeIntfPtr<ITMCManager>(tuner));
    }
    void TearDown() override {
        // An empty optional removes the override. This differs from the empty interface pointer
        // used further down, which is itself an override and stands for having no manager.
        OverrideTmcManagerForTesting(std::nullopt);
        SettingsPagesTest::TearDown();
    }
    int StoredScan() {
        // Starts at -1, which is none of the modes 0 to 2 used here, so it cannot pass for a
        // stored mode by accident.
        int32_t scan = -1;
        store->GetInt(SettingsStore::kUserSettings, L"/Settings/TMC/RadioStationScan", scan);
        return scan;
    }
    // Builds the rows, chooses the scan mode's row index and rebuilds as the formatter does.
    void ChooseScan(CSettingsPage& page, int index) {
        // Works on rows that already exist, so BuildRows must have run once before this helper is
        // called.
        SetSingleIndex(CTmcSettingsPage::kScanEntry, index);
        ASSERT_TRUE(page.ApplyRows(rows));
        // The rebuild takes its rows from the page after the choice was applied, and UpdateRows
        // then runs on these new rows. By the end of both steps the tuner has its command and the
        // mode is stored.
        ASSERT_TRUE(page.BuildRows(rows));
        EXPECT_TRUE(page.UpdateRows(rows));
    }

    PageCalls calls;
    quor::RefCntPtr<FakePageTuner> tuner;
};

TEST_F(TrafficPageTest, AChosenScanModeReachesTheTunerOnceAndIsWritten) {
    LoadDocuments({.user = "<TMC><RadioStationScan>0</RadioStationScan><AutoRecalculation>1</AutoRecalculation></TMC>\n"});
    CTmcSettingsPage page;
    ASSERT_TRUE(page.BuildRows(rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(GUIStringToWString(Row(CTmcSettingsPage::kScanEntry).GetLabel()), Text(241));
    EXPECT_EQ(GUIStringToWString(Row(CTmcSettingsPage::kRecalculationEntry).GetLabel()), Text(244));
    // The stored mode 0 matches the row index 0, so the update that follows finds nothing to send.
    EXPECT_EQ(SingleIndex(CTmcSettingsPage::kScanEntry), 0);
    EXPECT_TRUE(page.UpdateRows(rows));
    EXPECT_TRUE(calls.empty());  // nothing changed

    ChooseScan(page, 1);
    // Mode 1 asks the tuner for its station first and then sends command 80 with 1015. Mode 2
    // below asks as well but sends command 1 with 0xD249, which the list shows in decimal as
    // 53833.
    EXPECT_EQ(calls, (PageCalls{"GetTunerInfo", "ControlTuner(80,1,1015)"}));
    EXPECT_EQ(StoredScan(), 1);
    calls.clear();
    EXPECT_TRUE(page.UpdateRows(rows));  // a rebuild without a change
    EXPECT_TRUE(calls.empty());

    ChooseScan(page, 2);
    EXPECT_EQ(calls, (PageCalls{"GetTunerInfo", "ControlTuner(1,0," + std::to_string(0xD249) + ")"}));
    EXPECT_EQ(StoredScan(), 2);
    calls.clear();
    ChooseScan(page, 0);
    // Mode 0 needs no station, so GetTunerInfo is missing from the list and the value sent is -1.
    EXPECT_EQ(calls, PageCalls{"ControlTuner(81,1,-1)"});
    EXPECT_EQ(StoredScan(), 0);
}

TEST_F(TrafficPageTest, WithoutAStoredModeTheFirstBuildAppliesTheRowsMode) {
    // The TMC element is there but holds no mode. The row still shows index 0, and since that
    // matches nothing stored, the first build sends the mode 0 command and writes 0. With a stored
    // 0, as in the test above, the same steps send nothing.
    LoadDocuments({.user = "<TMC></TMC>\n"});
    CTmcSettingsPage page;
    ASSERT_TRUE(page.BuildRows(rows));
    EXPECT_TRUE(page.UpdateRows(rows));
    EXPECT_EQ(calls, PageCalls{"ControlTuner(81,1,-1)"});
    EXPECT_EQ(StoredScan(), 0);
}

TEST_F(TrafficPageTest, SaveHandsTheRecalculationModeOverOnlyWhenChanged) {
    // Pairs the stored element with the call expected from Save: false becomes mode 2, and true or
    // a missing element becomes mode 1.
    struct Case {
        const char* recalculation;
        const char* expected;
    };
    const Case cases[] = {
        {"<AutoRecalculation>0</AutoRecalculation>", "SetRecalculationMode(2)"},
        {"<AutoRecalculation>1</AutoRecalculation>", "SetRecalculationMode(1)"},
        {"", "SetRecalculationMode(1)"},  // missing counts as true
    };
    for (const Case& c : cases) {
        // The scan mode is stored in each round, so the call lists hold nothing but the
        // recalculation call.
        LoadDocuments({.user = std::string("<TMC><RadioStationScan>1</RadioStationScan>") + c.recalculation + "</TMC>\n"});
        calls.clear();
        CTmcSettingsPage page;
        // Nothing has been applied to this page yet, so Save succeeds without handing the mode
        // over.
        EXPECT_TRUE(page.Save());  // unchanged: nothing
        EXPECT_TRUE(calls.empty()) << c.expected;
        ASSERT_TRUE(page.BuildRows(rows));
        // The selection is left as built. Applying the rows is enough to count as a change, and
        // the Save after it makes the call.
        ASSERT_TRUE(page.ApplyRows(rows));
        EXPECT_TRUE(page.Save());
        EXPECT_EQ(calls, PageCalls{c.expected});
        // Save does not reset the dirty state; the page still reports it afterwards.
        EXPECT_TRUE(page.IsDirty());
    }
}

TEST_F(TrafficPageTest, WithoutANavigationCoreNoTunerCallIsMadeAndTheSettingsAreWritten) {
    // An override holding an empty pointer: the page finds no manager, yet the store must be
    // written just as with one.
    OverrideTmcManagerForTesting(quor::IntfPtr<ITMCManager>());
    LoadDocuments({.user = "<TMC><RadioStationScan>0</RadioStationScan><AutoRecalculation>1</AutoRecalculation></TMC>\n"});
    CTmcSettingsPage page;
    ASSERT_TRUE(page.BuildRows(rows));
    ChooseScan(page, 2);
    EXPECT_EQ(StoredScan(), 2);
    // Index 1 of this row is the choice for no automatic recalculation, read back as false below.
    SetSingleIndex(CTmcSettingsPage::kRecalculationEntry, 1);
    ASSERT_TRUE(page.ApplyRows(rows));
    EXPECT_TRUE(page.Save());
    EXPECT_TRUE(calls.empty());
    // Starts as true, so the false expected below has to come from the store.
    bool automatic = true;
    ASSERT_TRUE(store->GetBool(SettingsStore::kUserSettings, L"/Settings/TMC/AutoRecalculation", automatic));
    EXPECT_FALSE(automatic);
    // The fixture's reference is dropped before the instance is reset, and a new store then loads
    // from the same base path. Finding mode 2 there shows that it reached the saved settings and
    // not just the old store's memory.
    store = nullptr;
    SettingsStore::ResetInstanceForTesting();
    store = SettingsStore::GetInstance();
    store->SetBasePath(L"\\Qelmo\\");
    ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
    EXPECT_EQ(StoredScan(), 2);
}

// --- POI display.

class PoiPageTest : public SettingsPagesTest {
protected:
    void SetUp() override {
        SettingsPagesTest::SetUp();
        // Has to be in place before a test constructs its page, because the page already searches
        // for categories in its constructor.
        OverrideSettingsPageEngineForTesting(&engine);
    }
    void TearDown() override {
        // The override points at a member of this fixture, so it must be gone before the fixture
        // is destroyed.
        OverrideSettingsPageEngineForTesting(std::nullopt);
        SettingsPagesTest::TearDown();
    }
    // Returns the option texts of a row in display order. A row whose representation is not a text
    // list gives an empty vector, so a wrong type shows up as a failed comparison and not as a
    // crash.
    std::vector<std::wstring> Shown(int entryId) {
        std::vector<std::wstring> names;
        const auto* list = dynamic_cast<const CTextNumberListRepresentation*>(Row(entryId).GetRepresentation().Get());
        if (list == nullptr) return names;
        for (const CGUIString& text : list->Texts()) names.push_back(GUIStringToWString(text));
        return names;
    }

    // Declared before the engine, which is constructed with it; members are initialised in order
    // of declaration.
    PageCalls calls;
    FakeSettingsPageEngine engine{calls};
};

TEST_F(PoiPageTest, NamedCategoriesAreOfferedAndOvermapType1OnesAreNoFavourites) {
    // The four categories differ in what decides their place: no overmap, no name, an overmap of
    // type 1 and an overmap of type 2.
    engine.AddCategory(L"Fuel");
    engine.AddCategory(L"");
    engine.AddCategory(L"Camera", std::make_shared<PoiOvermapEntry>(L"\\poi\\cams.ovm", 7, 1));
    engine.AddCategory(L"Hotel", std::make_shared<PoiOvermapEntry>(L"\\poi\\hotels.ovm", 8, 2));
    LoadDocuments({.user = "<POI><ShowPOI>[Hotel||][0]</ShowPOI></POI>"
                           "<FavoritePOIs><POI>[Hotel||][0]</POI><POI></POI><POI></POI></FavoritePOIs>\n"});
    CPoiSettingsPage page;
    // One search has run by now, before any row was built.
    ASSERT_EQ(engine.searches.size(), 1u);
    EXPECT_FALSE(engine.searches[0].needsArea);
    EXPECT_FALSE(engine.searches[0].countryCategories);
    ASSERT_TRUE(page.BuildRows(rows));
    ASSERT_EQ(rows.size(), 4u);
    // The unnamed category is dropped, which leaves Fuel 0, Camera 1 and Hotel 2 in the shown
    // list. The favourites also lose Camera, so there Hotel is index 1. An index from one list
    // must not be used in the other.
    EXPECT_EQ(Shown(653), (std::vector<std::wstring>{L"Fuel", L"Camera", L"Hotel"}));
    for (int entry : CPoiSettingsPage::kFavoriteEntries) {
        EXPECT_EQ(Shown(entry), (std::vector<std::wstring>{L"Fuel", L"Hotel"})) << entry;
    }
    EXPECT_EQ(GUIStringToWString(Row(653).GetLabel()), Text(380));
    EXPECT_EQ(GUIStringToWString(Row(656).GetLabel()), Text(383));
    EXPECT_EQ(SingleIndex(654), 1);  // the stored Hotel, found by what it is
    const auto* shown = dynamic_cast<const CMultiSelectEntry*>(Row(653).GetSelectEntry().Get());
    ASSERT_NE(shown, nullptr);
    // The same stored Hotel as in the favourite row, here under index 2 because Camera stands
    // before it.
    EXPECT_EQ(shown->GetIndexes(), std::vector<int>{2});
    EXPECT_TRUE(page.UpdateRows(rows));
}

TEST_F(PoiPageTest, SaveWritesTheShownListInOptionOrderAndAppliesEvenUnchanged) {
    engine.AddCategory(L"Fuel");
    engine.AddCategory(L"Parking");
    engine.AddCategory(L"Hotel");
    LoadDocuments({.user = "<POI></POI><FavoritePOIs><POI></POI><POI></POI><POI></POI></FavoritePOIs>\n"});
    {
        CPoiSettingsPage page;
        // Even a page that was never built or changed reloads the favourites and applies the
        // visibility when saved.
        EXPECT_TRUE(page.Save());
        EXPECT_EQ(calls, (PageCalls{"LoadFavoritePOIs", "ApplyPOIVisibility"}));
    }
    calls.clear();
    CPoiSettingsPage page;
    ASSERT_TRUE(page.BuildRows(rows));
    // Hotel and Fuel chosen, in the reverse order of the options.
    Row(653).SetSelectEntry(CountedPtr<CSelectEntry>(new CMultiSelectEntry({2, 0})));
    ASSERT_TRUE(page.ApplyRows(rows));
    EXPECT_TRUE(page.Save());
    XmlStringList shown;
    ASSERT_TRUE(store->GetStringList(SettingsStore::kUserSettings, L"/Settings/POI/ShowPOI", shown));
    // The selection was given as 2, 0 but is written as Fuel, Hotel: the order follows the
    // options, not the choice.
    EXPECT_EQ(shown, (XmlStringList{TargetText(L"Fuel", L"", 0), TargetText(L"Hotel", L"", 0)}));
    EXPECT_EQ(calls, (PageCalls{"LoadFavoritePOIs", "ApplyPOIVisibility"}));
}

TEST_F(PoiPageTest, WithoutResultsTheRowsAreEmptyAndFavouritesAreNotWritten) {
    // No category is added to the engine, so there are no options that the stored favourite could
    // match.
    LoadDocuments({.user = "<FavoritePOIs><POI>kept</POI><POI></POI><POI></POI></FavoritePOIs>\n"});
    CPoiSettingsPage page;
    ASSERT_TRUE(page.BuildRows(rows));
    ASSERT_EQ(rows.size(), 4u);
    // Save succeeds without results, but must leave the favourites alone; writing the empty rows
    // back would wipe the stored text.
    EXPECT_TRUE(page.Save());
    std::wstring kept;
    ASSERT_TRUE(store->GetString(SettingsStore::kUserSettings, L"/Settings/FavoritePOIs/POI[0]", kept));
    EXPECT_EQ(kept, L"kept");
}

}  // namespace
}  // namespace trafficpoi
}  // namespace settingstest
