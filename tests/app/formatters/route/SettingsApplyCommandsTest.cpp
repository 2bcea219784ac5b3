#include "app/formatters/route/SettingsApplyCommands.h"

#include <gtest/gtest.h>

#include "foundation/settings/CSettingsListEntry.h"
#include "foundation/settings/CSettingsPage.h"
#include "foundation/settings/SettingsStore.h"
#include "tests/app/formatters/route/RouteTestKit.h"
#include "tests/app/shell/controller/FakeTargets.h"

namespace {

using Strings = std::vector<std::wstring>;

// Stores the flash value it was given when saved, and keeps the rows it was handed.
class FlashPage final : public CSettingsPage {
public:
    FlashPage(int type, std::wstring flash) : type_(type), flash_(std::move(flash)) {}
    int GetPageType() const override { return type_; }
    bool Save() override {
        ++saves;
        CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
        return store->SetString(SettingsStore::kUserSettings, settings_apply::kFlashKey, flash_);
    }
    bool ApplyRows(const SettingsRowList& rows) override {
        applied = rows;
        return true;
    }

    int saves = 0;
    SettingsRowList applied;

private:
    int type_;
    std::wstring flash_;
};

class SettingsApplyTest : public routetest::RouteKitTest {
protected:
    void Categories(int count) {
        engine.categories.clear();
        for (int i = 1; i <= count; ++i) engine.categories.push_back(MakeResultChain(L"13=c" + std::to_wstring(i)));
    }
    // The page of the type becomes current; its save writes the flash value.
    FlashPage& SelectPage(int type, const std::wstring& flashAfterSave) {
        page = new FlashPage(type, flashAfterSave);
        settingsHost->SetPageCreator(type, [this] { return CountedPtr<CSettingsPage>(page); });
        EXPECT_TRUE(store->SelectSettingsPage(type));
        return *page;
    }
    void LoadUser(const std::string& flash, const std::string& shown) {
        SettingsDocumentBodies bodies = DefaultSettings();
        bodies.user = "<POIWarner><Flash>" + flash + "</Flash></POIWarner><POI>" + shown + "</POI>\n";
        LoadSettings(bodies);
    }
    Strings List(const wchar_t* key) {
        XmlStringList values;
        static_cast<void>(store->GetStringList(SettingsStore::kUserSettings, key, values));
        return values;
    }
    FlashPage* page = nullptr;
};

TEST_F(SettingsApplyTest, FlashSwitchedOnPicksCategories15To17AndMovesThemToTheEndOfTheShownOnes) {
    LoadUser("0", "<ShowPOI>A0</ShowPOI><ShowPOI>@c16</ShowPOI><ShowPOI>Z9</ShowPOI>");
    Categories(17);
    FlashPage& current = SelectPage(2, L"1");
    SettingsStore::ClearSettingsChanged();
    Run(new CApplySettingsPageCmd());
    EXPECT_EQ(current.saves, 1);
    EXPECT_EQ(List(settings_apply::kPoiWarnerKey), (Strings{L"@c15", L"@c16", L"@c17"}));
    EXPECT_EQ(List(settings_apply::kShowPoiKey), (Strings{L"A0", L"Z9", L"@c15", L"@c16", L"@c17"}));
    EXPECT_TRUE(app.core->Called("SetWarnCategories"));
    EXPECT_TRUE(SettingsStore::IsSettingsChanged());
}

TEST_F(SettingsApplyTest, SixteenCategoriesLeaveAnEmptyThirdEntryInBothLists) {
    LoadUser("0", "<ShowPOI>A0</ShowPOI>");
    Categories(16);
    SelectPage(2, L"1");
    Run(new CApplySettingsPageCmd());
    EXPECT_EQ(List(settings_apply::kPoiWarnerKey), (Strings{L"@c15", L"@c16", L""}));
    EXPECT_EQ(List(settings_apply::kShowPoiKey), (Strings{L"A0", L"@c15", L"@c16", L""}));
}

TEST_F(SettingsApplyTest, OtherwiseOnlyThePageIsStoredAndTheCachesAreReset) {
    struct Case {
        int type;
        std::string before;
        std::wstring after;
    };
    const Case cases[] = {{2, "1", L"1"}, {2, "1", L"0"}, {3, "0", L"1"}};
    Categories(17);
    for (const Case& c : cases) {
        LoadUser(c.before, "<ShowPOI>A0</ShowPOI>");
        FlashPage& current = SelectPage(c.type, c.after);
        int32_t cached = 0;
        ASSERT_TRUE(store->GetCachedInt(SettingsStore::kApplicationSettings, L"/Settings/Favorites/MaxNumber", cached));
        ASSERT_TRUE(store->SetInt(SettingsStore::kApplicationSettings, L"/Settings/Favorites/MaxNumber", 7));
        SettingsStore::ClearSettingsChanged();
        Run(new CApplySettingsPageCmd());
        EXPECT_EQ(current.saves, 1);
        EXPECT_TRUE(List(settings_apply::kPoiWarnerKey).empty());
        EXPECT_EQ(List(settings_apply::kShowPoiKey), (Strings{L"A0"}));
        EXPECT_TRUE(SettingsStore::IsSettingsChanged());
        ASSERT_TRUE(store->GetCachedInt(SettingsStore::kApplicationSettings, L"/Settings/Favorites/MaxNumber", cached));
        EXPECT_EQ(cached, 7);
    }
}

TEST_F(SettingsApplyTest, WithoutAPageNothingIsStored) {
    auto* command = new CApplySettingsPageCmd();
    SettingsStore::ClearSettingsChanged();
    Run(command);
    EXPECT_FALSE(IsHeld(command));
    EXPECT_FALSE(SettingsStore::IsSettingsChanged());
}

TEST_F(SettingsApplyTest, SettingsListGoesToTheCurrentPageAsItsOwnCopyAndTheSettingsListenersRun) {
    FlashPage& current = SelectPage(5, L"0");
    ASSERT_TRUE(store->AddUpdateCommand(1, FollowUp("SettingsChanged")));
    SettingsRowList rows{CountedPtr<CSettingsListEntry>(new CSettingsListEntry(L"Scan", 4))};
    auto* command = new CApplySettingsListCmd(rows);
    rows.clear();
    Run(command);
    ASSERT_EQ(current.applied.size(), 1u);
    EXPECT_EQ(current.applied[0]->GetEntryId(), 4);
    EXPECT_EQ(probe.Runs("SettingsChanged"), 1);
    EXPECT_FALSE(IsHeld(command));
}

}  // namespace
