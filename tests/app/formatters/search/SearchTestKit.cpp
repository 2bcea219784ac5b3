/*
 * Provides the common ground for the search formatter tests: fake services with a settable
 * position, a builder for result chains, and a fixture. SetUp puts the fakes, units and texts in
 * place of the global ones, and TearDown takes them out again. Register and KnowIcon then supply
 * the result ids and icons that a test needs.
 */
#include "tests/app/formatters/search/SearchTestKit.h"

#include "app/formatters/target/PoiIcon.h"
#include "app/formatters/text/UnitSettings.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "search/results/GeoResultProxy.h"
#include "tests/support/formatters/SearchResultTree.h"

namespace searchtest {

namespace {

class FixedPosition final : public IGPSPosition {
public:
    // The point's x is the longitude and its y the latitude.
    FixedPosition(int kind, GeoPoint at) : kind_(kind) {
        data_.longitude = at.x;
        data_.latitude = at.y;
    }
    int GetFixKind() const override { return kind_; }
    const GPSPositionData* GetData() override { return &data_; }

private:
    int kind_;
    GPSPositionData data_;
};

}  // namespace

quor::IntfPtr<IGPSPosition> FakeSearchServices::GetCurrentPosition() {
    // A negative kind means no position at all. Otherwise each call makes a new object, so later
    // changes to the fake do not reach a position already handed out.
    if (fixKind < 0) return nullptr;
    quor::RefCntPtr<FixedPosition> position(new FixedPosition(fixKind, fixPosition));
    return quor::MakeIntfPtr<IGPSPosition>(position);
}

// Each level becomes the parent of the next, so country, place, street returns the street. An
// empty list returns null.
GeoResultPtr Chain(std::initializer_list<Level> levels) {
    GeoResultPtr leaf;
    for (const Level& level : levels) {
        leaf = testsupport::MakeResult(level.kind, level.name ? level.name : L"", leaf, level.code ? level.code : L"");
    }
    return leaf;
}

void SetNumber(const GeoResultPtr& result, int32_t key, int32_t value) { result->GetAttributes()->SetInt(key, value); }

void SearchTest::SetUp() {
    SearchRequestTest::SetUp();
    manager = SearchManager::GetInstance();
    OverrideSearchServicesForTesting(&services);
    OverrideUnitSettingsForTesting(UnitSettings{});
    DynamicImageRegistry::SetInstance(&images);
    SetResultMapPathLookup(nullptr);
    store->SetBasePath(L"\\Qelmo\\");
    // The instance has to exist before the texts can be installed in it below.
    CGUILocalisationHandler::CreateInstance();
    auto table = std::make_unique<CGUILocalisationHandler::TextTable>();
    (*table)[588] = std::make_unique<CGUIString>(kSearchFurther);
    (*table)[589] = std::make_unique<CGUIString>(kSearchFurtherHint);
    (*table)[669] = std::make_unique<CGUIString>("Nothing found");
    (*table)[113] = std::make_unique<CGUIString>("OK");
    CGUILocalisationHandler::GetInstance()->InstallTexts(std::move(table));
}

void SearchTest::TearDown() {
    CGUILocalisationHandler::GetInstance()->FreeTexts();
    // The registry points at a member of the fixture, so the pointer must be gone before the
    // fixture is destroyed.
    DynamicImageRegistry::SetInstance(nullptr);
    OverrideUnitSettingsForTesting(std::nullopt);
    OverrideSearchServicesForTesting(nullptr);
    manager = nullptr;
    SearchRequestTest::TearDown();
}

// Returns 0 on failure, which formatters read as the end marker. The list is made at the first
// call and then reused.
int32_t SearchTest::Register(const GeoResultPtr& result) {
    GeoResultProxyPtr proxy = GeoResultProxy::GetInstance();
    if (listId_ == 0 && !proxy->CreateList(listId_)) return 0;
    uint32_t id = 0;
    if (!proxy->AddResult(listId_, result, id)) return 0;
    return static_cast<int32_t>(id);
}

void SearchTest::KnowIcon(const std::wstring& name, const std::wstring& suffix, int32_t id) {
    // The key has to equal the looked-up path exactly, mixed slashes included, and starts with the
    // base path from SetUp. "fuel" with "_B" gives "\\Qelmo\\Settings/Data/POI/fuel_B.png".
    images.ids[L"\\Qelmo\\Settings/Data/POI/" + name + suffix + L".png"] = id;
}

}  // namespace searchtest
