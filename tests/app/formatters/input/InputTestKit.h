#pragma once
// What the search input and selection tests share: the search test kit with scripted
// input searches, a current search of a chosen type, a route plan that records its
// insertions, the address database's federal-state byte, the texts the commands show, the
// dialog table, and the message boxes, list boxes and refill commands they queue.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/formatters/input/SearchDialogData.h"
#include "app/formatters/input/SearchInputServices.h"
#include "app/shell/UpperClasses.h"
#include "app/search/ISearchRequest.h"
#include "tests/app/formatters/search/SearchTestKit.h"
#include "tests/support/NullRouteManager.h"
#include "tests/support/formatters/SearchDialogPrinter.h"

namespace inputtest {

class FakeInputSearches : public SearchInputServices {
public:
    int32_t CountCountries(unsigned limit) override {
        countedWithLimit = limit;
        return countries;
    }
    GeoResultPtr FirstCountry() override { return firstCountry; }
    bool HasPlaceEntries(const GeoResultPtr&) override { return placeEntries; }
    GeoResultPtr FirstPoiCategory(const GeoResultPtr&) override { return firstCategory; }
    int32_t CountSubcategories(const GeoResultPtr&, unsigned) override { return subcategories; }
    GeoResultPtr FirstSubcategory(const GeoResultPtr&) override { return firstSubcategory; }
    bool HasPoisAround(const GeoResultPtr& place) override {
        askedAround = place;
        return poisAround;
    }
    bool HouseNumberWithName() override { return houseNumberWithName; }

    int32_t countries = -1;
    unsigned countedWithLimit = 0;
    GeoResultPtr firstCountry;
    bool placeEntries = false;
    GeoResultPtr firstCategory;
    int32_t subcategories = 0;
    GeoResultPtr firstSubcategory;
    bool poisAround = false;
    GeoResultPtr askedAround;
    bool houseNumberWithName = false;
};

// A search request of a type with a result count; it starts and stops as asked.
class TypedRequest final : public ISearchRequest {
public:
    TypedRequest(int type, int count) : type_(type), count_(count) {}
    bool AddFiller(CBaseFillerCmd*) override { return false; }
    bool HasFiller(CBaseFillerCmd*) override { return false; }
    bool RemoveFiller(CBaseFillerCmd*) override { return false; }
    bool RemoveAllFillers() override { return true; }
    int GetRequestKind() override { return type_; }
    void Detach() override {}
    bool Start() override { return true; }
    bool Pause() override { return true; }
    bool Resume() override { return true; }
    bool Stop() override { return true; }
    bool IsRunning() override { return false; }
    int GetResultCount() override { return count_; }
    int GetId() override { return 0; }

private:
    int type_;
    int count_;
};

// Insertions as (target name, position); the current index is the test's.
class RecordingPlan final : public testsupport::NullRouteManager {
public:
    bool Insert(ITargetPtr target, int position) override;
    int GetCurrentIndex() override { return currentIndex; }
    std::vector<int> positions;
    int currentIndex = -1;
};

struct QueuedRefill {
    int32_t root;
    int32_t refillOnly;
    int32_t step;
};

// The levels below parent, each the parent of the next; returns the last.
GeoResultPtr Below(const GeoResultPtr& parent, std::initializer_list<searchtest::Level> levels);

class InputTest : public searchtest::SearchTest {
protected:
    // The dialog table gives dialog n the root object 1000 + n.
    static constexpr int32_t kRootBase = 1000;

    void SetUp() override;
    void TearDown() override;

    // The search manager's current search.
    void StartSearch(int type, int count = 1);
    void Select(const GeoResultPtr& result);
    GeoResultPtr Selected();
    void SetFederalStates(bool on) { facade->SetFeatureBytes(on ? 1 : 0, 0); }
    // The texts of the boxes queued so far.
    std::vector<std::string> BoxTexts() const;
    std::shared_ptr<RecordingPlan> UsePlan();

    FakeInputSearches searches;
    std::vector<upper::MessageBoxRequest> boxes;
    std::vector<upper::ListBoxRequest> lists;
    std::vector<std::unique_ptr<CFormatter>> listFormatters;
    std::vector<int32_t> refreshRoots;
    std::vector<QueuedRefill> refills;
    std::vector<std::array<int32_t, 9>> listSelections;
};

}  // namespace inputtest
