#pragma once
// What the search row, request and command tests share: the search request kit (fresh
// search manager and result proxy, the fake facade), scripted services, the texts 588, 589, 669 and 113, a
// picture cache that knows the icons it is told, and result chains written in a line.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/formatters/search/SearchServices.h"
#include "engine/render/poipages/DynamicImageRegistry.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/routing/position/GPSPositionData.h"
#include "app/search/SearchManager.h"
#include "tests/support/formatters/SearchRequestKit.h"

namespace searchtest {

class FakeSearchServices : public ISearchServices {
public:
    bool GetFavoritePois(std::vector<GeoResultPtr>& out) override {
        if (!hasFavorites) return false;
        out = favorites;
        return !out.empty();
    }
    GeoPoint GetLastGpsPosition() override { return lastGps; }
    GeoResultPtr GetCountryContext() override { return countryContext; }
    bool GpsHasFix() override { return hasFix; }
    quor::IntfPtr<IGPSPosition> GetCurrentPosition() override;
    int32_t GetDialogStateType() override { return dialogState; }
    bool GetLastTargetRouteNames(std::vector<std::wstring>& out) override {
        out = routeNames;
        return hasLastTarget;
    }

    bool hasFavorites = true;
    std::vector<GeoResultPtr> favorites;
    GeoPoint lastGps;
    GeoResultPtr countryContext;
    bool hasFix = false;
    // A current position object with this fix kind and place; none while kind is -1.
    int fixKind = -1;
    GeoPoint fixPosition;
    int32_t dialogState = 0;
    bool hasLastTarget = false;
    std::vector<std::wstring> routeNames;
};

// The picture cache: the ID of each known path, 0 for the others.
class FakeIconImages : public DynamicImageRegistry {
public:
    int32_t GetDynamicImageID(const std::wstring& path) override {
        const auto found = ids.find(path);
        return found == ids.end() ? 0 : found->second;
    }
    bool ReleaseDynamicImage(const std::wstring&) override { return false; }
    std::map<std::wstring, int32_t> ids;
};

// One level of a chain: kind, name, postal code (info text).
struct Level {
    int kind;
    const wchar_t* name = nullptr;
    const wchar_t* code = nullptr;
};
// Root first; returns the leaf.
GeoResultPtr Chain(std::initializer_list<Level> levels);
void SetNumber(const GeoResultPtr& result, int32_t key, int32_t value);

class SearchTest : public testsupport::SearchRequestTest {
protected:
    static constexpr const char* kSearchFurther = "Search further";
    static constexpr const char* kSearchFurtherHint = "along the route";

    void SetUp() override;
    void TearDown() override;

    // Registers the result in a list of its own; the id the rows ask for.
    int32_t Register(const GeoResultPtr& result);
    // The picture of "<name><suffix>.png" of the installation's POI folder gets the ID.
    void KnowIcon(const std::wstring& name, const std::wstring& suffix, int32_t id);

    FakeSearchServices services;
    FakeIconImages images;
    SearchManagerPtr manager;

private:
    uint32_t listId_ = 0;
};

}  // namespace searchtest
