/*
 * Drives the controller's last, home and country or state targets through the fake core and checks
 * what ends up in the recent storage and the settings. SetUp loads the navigation data before each
 * test, and targets go in and come out as the fake's text form, so an expected result is a plain
 * string. The recent list is read straight from the fake storage's state, front entry first, while
 * the last target is asked from the controller.
 */
#include "engine/routing/nearby/GeoResult.h"
#include "tests/app/shell/controller/ControllerFixture.h"

namespace {

using Texts = std::vector<std::wstring>;

class ControllerTargetsTest : public ControllerTest {
protected:
    SettingsDocumentBodies Bodies() override {
        return {.application = "<RecentTargets><MaxNumber>" + std::to_string(maxRecent) + "</MaxNumber></RecentTargets>\n"};
    }
    void SetUp() override {
        ControllerTest::SetUp();
        controller->LoadNavigationData();
    }
    FakeStorageState& Recent() { return fake->storageFactory.StateOf(L"\\Qelmo\\Settings\\Recent.storage"); }
    std::wstring LastText() {
        ITargetPtr last;
        return controller->GetLastTarget(last) ? TextOf(last) : L"<none>";
    }
    static GeoResultPtr Result(const std::wstring& chain) { return MakeResultChain(chain); }

    int maxRecent = 30;
};

// The second A is moved, not added: the list goes A, then B A, then A B. Restoring the previous
// target then makes B the last one.
TEST_F(ControllerTargetsTest, TheSameDestinationTwiceKeepsOneRecentEntryAtTheFront) {
    ASSERT_TRUE(controller->SetLastTarget(MakeFakeTarget(L"T:0=DE/9=A")));
    ASSERT_TRUE(controller->SetLastTarget(MakeFakeTarget(L"T:0=DE/9=B")));
    ASSERT_TRUE(controller->SetLastTarget(MakeFakeTarget(L"T:0=DE/9=A")));
    EXPECT_EQ(Recent().entries, (Texts{L"T:0=DE/9=A", L"T:0=DE/9=B"}));
    // A lower bound: one save for each of the three calls, and further saves do no harm.
    EXPECT_GE(Recent().saves, 3);
    EXPECT_EQ(LastText(), L"T:0=DE/9=A");
    controller->RestorePreviousTarget();
    EXPECT_EQ(LastText(), L"T:0=DE/9=B");
}

TEST_F(ControllerTargetsTest, AFullRecentListDropsItsOldestEntry) {
    // Filled past the controller, front first: old0 to old29 make 30 entries. The new one goes to
    // the front and old29 falls off, which leaves old28 at the back.
    for (int i = 0; i < 30; ++i) Recent().entries.push_back(L"T:9=old" + std::to_wstring(i));
    ASSERT_TRUE(controller->SetLastTarget(MakeFakeTarget(L"T:9=new")));
    ASSERT_EQ(Recent().entries.size(), 30u);
    EXPECT_EQ(Recent().entries.front(), L"T:9=new");
    EXPECT_EQ(Recent().entries.back(), L"T:9=old28");
}

// For these kinds the call returns false and still changes the last target, so false here does not
// mean that nothing happened.
TEST_F(ControllerTargetsTest, AreaAndCategoryResultsBecomeTheLastTargetOnly) {
    for (int kind : {0, 2, 13, 14}) {
        // Set again in each round, so that the check below proves that this very call cleared it.
        SettingsStore::SetSearchDialogFlag(true);
        EXPECT_FALSE(controller->SetLastTargetFromResult(Result(std::to_wstring(kind) + L"=area"))) << kind;
        EXPECT_EQ(LastText(), L"T:" + std::to_wstring(kind) + L"=area") << kind;
        EXPECT_FALSE(SettingsStore::GetSearchDialogFlag()) << kind;
    }
    EXPECT_TRUE(Recent().entries.empty());
    EXPECT_TRUE(controller->SetLastTargetFromResult(Result(L"0=DE/9=Main Street")));
    EXPECT_EQ(Recent().entries, (Texts{L"T:0=DE/9=Main Street"}));
}

// The part after '#' is the target's own name and is left out of the setting, so the target read
// back has none either.
TEST_F(ControllerTargetsTest, HomeTargetIsWrittenWithoutNameAndClearedWithTheEmptyText) {
    ASSERT_TRUE(controller->SetHomeTarget(MakeFakeTarget(L"T:0=DE/9=Home#My home")));
    EXPECT_EQ(Setting(SettingsStore::kUserSettings, CNavAppController::kHomeTargetKey), L"T:0=DE/9=Home");
    ITargetPtr home;
    ASSERT_TRUE(controller->GetHomeTarget(home));
    EXPECT_EQ(TextOf(home), L"T:0=DE/9=Home");

    // Null is a valid argument that clears the home target: the call returns true, and reading it
    // fails afterwards.
    ASSERT_TRUE(controller->SetHomeTarget(nullptr));
    EXPECT_FALSE(controller->GetHomeTarget(home));
    EXPECT_EQ(Setting(SettingsStore::kUserSettings, CNavAppController::kHomeTargetKey), L"");
}

// Areas are compared by their @ values. State 3 against 3 keeps the last target although the
// streets differ, 4 against 3 replaces it, and 55 against 55 replaces it too. Each case sets its
// own last target first.
TEST_F(ControllerTargetsTest, AStateOfTheSameAreaKeepsTheLastTargetAnotherReplacesIt) {
    fake->federalStates = true;
    const struct {
        std::wstring last;
        std::wstring chosen;
        std::wstring lastAfter;
    } cases[] = {
        {L"T:0=DE@7/2=Bavaria@3/9=Main", L"0=DE@7/2=Bavaria@3/9=Other", L"T:0=DE@7/2=Bavaria@3/9=Main"},
        {L"T:0=DE@7/2=Bavaria@3/9=Main", L"0=DE@7/2=Saxony@4", L"T:0=DE@7/2=Saxony@4"},
        // The default value says nothing: another area.
        {L"T:0=DE@7/2=Bavaria@55/9=Main", L"0=DE@7/2=Bavaria@55", L"T:0=DE@7/2=Bavaria@55"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(controller->SetLastTarget(MakeFakeTarget(c.last)));
        EXPECT_TRUE(controller->SetCountryFederalState(Result(c.chosen)));
        EXPECT_EQ(LastText(), c.lastAfter) << FakeCoreAccess::Narrow(c.chosen);
    }
    GeoResultPtr context;
    ASSERT_TRUE(controller->GetCountryFederalState(context));
    EXPECT_EQ(context->GetKind(), GeoResult::kFederalState);
    EXPECT_EQ(Setting(SettingsStore::kUserData, CNavAppController::kCountryFederalStateKey), L"T:0=DE@7/2=Bavaria@55");
}

// The fake's federalStates stays false here, so Saxony matches on country value 7 and the last
// target survives; Austria's 8 differs and replaces it.
TEST_F(ControllerTargetsTest, WithoutFederalStatesTheCountryIsTheContext) {
    ASSERT_TRUE(controller->SetLastTarget(MakeFakeTarget(L"T:0=DE@7/2=Bavaria@3/9=Main")));
    EXPECT_TRUE(controller->SetCountryFederalState(Result(L"0=DE@7/2=Saxony@4")));
    EXPECT_EQ(LastText(), L"T:0=DE@7/2=Bavaria@3/9=Main");
    EXPECT_TRUE(controller->SetCountryFederalState(Result(L"0=AT@8")));
    EXPECT_EQ(LastText(), L"T:0=AT@8");
}

// A kind of -1, a null result and a chain without a country are each refused, and the setting
// stays empty.
TEST_F(ControllerTargetsTest, ANegativeKindOrNoAreaChangesNothing) {
    GeoResultPtr negative(new GeoResult(-1));
    EXPECT_FALSE(controller->SetCountryFederalState(negative));
    EXPECT_FALSE(controller->SetCountryFederalState(nullptr));
    EXPECT_FALSE(controller->SetCountryFederalState(Result(L"9=street without country")));
    EXPECT_EQ(Setting(SettingsStore::kUserData, CNavAppController::kCountryFederalStateKey), L"");
}

}  // namespace
