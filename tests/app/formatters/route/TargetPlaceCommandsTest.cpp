#include "app/formatters/route/TargetPlaceCommands.h"

#include <gtest/gtest.h>

#include "app/formatters/route/RouteUpdates.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/nearby/SearchDatabaseInfo.h"
#include "app/search/ISearchManagerLink.h"
#include "app/search/SearchManager.h"
#include "tests/app/formatters/route/RouteTestKit.h"
#include "tests/app/shell/controller/FakeTargets.h"

namespace {

using routetest::MakeTarget;

// An address database that offers the city search modes.
class ModeDatabaseInfo final : public SearchDatabaseInfo {
public:
    ModeDatabaseInfo() : SearchDatabaseInfo(nullptr) {}
    uint8_t GetFeatureByte5() override { return 1; }
};

class ModeLink final : public ISearchManagerLink {
public:
    SearchDatabaseInfoPtr GetDatabaseInfo() override { return SearchDatabaseInfoPtr(new ModeDatabaseInfo()); }
    IRouteStoragePtr GetStoredTargetListSource() override { return nullptr; }
    IRouteStoragePtr GetOvermapTargetListSource() override { return nullptr; }
    IRouteStoragePtr CreateRouteStorage(const wchar_t*) override { return nullptr; }
};

class TargetPlaceTest : public routetest::RouteKitTest {
protected:
    void SetUp() override {
        RouteKitTest::SetUp();
        SearchManager::GetInstance()->SetLink(&link);
    }
    void TearDown() override {
        SearchManager::GetInstance()->SetLink(nullptr);
        RouteKitTest::TearDown();
    }
    ModeLink link;
    void SetLast(const std::wstring& name, const std::wstring& chain = L"0=Germany") {
        ITargetPtr target = MakeTarget(name);
        target->SetSearchResult(MakeResultChain(chain));
        ASSERT_TRUE(controller->SetLastTarget(target));
    }
    std::wstring HomeText() {
        ITargetPtr home;
        if (!controller->GetHomeTarget(home)) return L"<none>";
        std::wstring text;
        home->ToString(&text);
        return text;
    }
    std::string SelectedName() {
        GeoResultPtr selected = SearchManager::GetInstance()->GetSelectedGeoResult();
        if (!selected) return "<none>";
        const wchar_t* name = selected->GetName();
        return std::string(name, name + std::wcslen(name));
    }
};

TEST_F(TargetPlaceTest, HeldHomeCommandSetsHomeEachRunAndItsFollowUpOnce) {
    SetLast(L"first", L"0=Germany/6=Bonn");
    auto* command = new CSetHomeFromLastTargetCmd(FollowUp());
    Run(command);
    EXPECT_EQ(HomeText(), L"@Bonn");
    EXPECT_EQ(probe.Runs("FollowUp"), 1);
    EXPECT_TRUE(IsHeld(command));
    SetLast(L"second", L"0=Germany/6=Kiel");
    Run(command);
    EXPECT_EQ(HomeText(), L"@Kiel");
    EXPECT_EQ(probe.Runs("FollowUp"), 1);
    EXPECT_TRUE(IsHeld(command));
}

TEST_F(TargetPlaceTest, HomeCommandWithoutFollowUpIsOneShotAndWithoutALastTargetChangesNothing) {
    auto* idle = new CSetHomeFromLastTargetCmd(nullptr);
    Run(idle);
    EXPECT_FALSE(IsHeld(idle));
    EXPECT_EQ(HomeText(), L"<none>");
    auto* held = new CSetHomeFromLastTargetCmd(FollowUp());
    Run(held);
    EXPECT_TRUE(IsHeld(held));
    EXPECT_EQ(probe.Runs("FollowUp"), 0);
    SetLast(L"x", L"0=Germany/6=Ulm");
    auto* once = new CSetHomeFromLastTargetCmd(nullptr);
    Run(once);
    EXPECT_FALSE(IsHeld(once));
    EXPECT_EQ(HomeText(), L"@Ulm");
}

TEST_F(TargetPlaceTest, LastTargetPlaceByCitySearchModeFallsBackToTheWiderAreas) {
    struct Case {
        int32_t mode;
        std::wstring chain;
        std::string selected;
    };
    const Case cases[] = {
        {0, L"0=Germany/2=Bavaria/5=Area/6=Town/9=Street", "Town"},
        {1, L"0=Germany/2=Bavaria/5=Area/6=Town/9=Street", "Bavaria"},
        {1, L"0=Germany/5=Area/6=Town/9=Street", "Area"},
        {1, L"0=Germany/6=Town/9=Street", "Germany"},
        {3, L"0=Germany/2=Bavaria/6=Town", "Bavaria"},
    };
    for (const Case& c : cases) {
        SetLast(L"x", c.chain);
        SearchManager::GetInstance()->SetSearchDialogMode(c.mode);
        SetSelection(4, 1);
        auto* command = new CSelectLastTargetPlaceCmd();
        Run(command);
        EXPECT_EQ(SelectedName(), c.selected);
        EXPECT_EQ(SearchManager::GetInstance()->GetSelectedResultId(), 0);
        EXPECT_FALSE(IsHeld(command));
    }
}

TEST_F(TargetPlaceTest, LastTargetPositionBecomesTheSearchCentre) {
    ITargetPtr target = MakeTarget(L"x");
    GeoResultPtr result = MakeResultChain(L"0=Germany/6=Town");
    result->GetAttributes()->SetPoint(ResultAttributes::kPosition, GeoPoint{7.5f, 50.25f});
    target->SetSearchResult(result);
    ASSERT_TRUE(controller->SetLastTarget(target));
    Run(new CSelectLastTargetPlaceCmd());
    EXPECT_EQ(SearchManager::GetInstance()->GetSearchCentre(), (GeoPoint{7.5f, 50.25f}));
}

TEST_F(TargetPlaceTest, PendingLanguageClearsTheSelection) {
    SetLast(L"x", L"0=Germany/6=Town");
    Run(new CSelectLastTargetPlaceCmd());
    EXPECT_EQ(SelectedName(), "Town");
    store->SetPendingLanguage(3);  // the stored one is 1
    Run(new CSelectLastTargetPlaceCmd());
    EXPECT_EQ(SelectedName(), "<none>");
}

TEST_F(TargetPlaceTest, UpdateCommandsQueueTheirFillerAtOnceAndOnTheirEvents) {
    testsupport::FakeFiller* planFiller = MakeFiller(67);
    testsupport::FakeFiller* positionFiller = MakeFiller(357);
    Run(new CControllerEvent11UpdateCmd(planFiller));
    Run(new CRoutePlanningListUpdateCmd(positionFiller));
    EXPECT_EQ(planFiller->Runs(), 1);
    EXPECT_EQ(positionFiller->Runs(), 1);
    controller->NotifyRouteManagerChanged();
    Pump();
    EXPECT_EQ(planFiller->Runs(), 2);
    EXPECT_EQ(positionFiller->Runs(), 1);
    controller->RaiseEvent(CNavAppController::kEventPosition);
    Pump();
    EXPECT_EQ(positionFiller->Runs(), 2);
}

}  // namespace
