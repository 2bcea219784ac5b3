#pragma once
// The crossings (B) and the house numbers (C) of the parent's street, each linked under
// the street: a query around the street's position in the address index.
#include <memory>

#include "search/resultlists/ResultListSearch.h"

class GeoStreetResult;

// The street ancestor of a result that has its index record; null otherwise.
GeoStreetResult* IndexedStreetOf(const GeoResultPtr& result, GeoResultPtr& keep);

class CrossingSearch final : public ResultListSearch {
public:
    static constexpr int kKind = 11;
    CrossingSearch(GeoResultPtr parent, const wchar_t* name, int level);
    bool CanStart() override { return static_cast<bool>(GetParentResult()); }
    std::unique_ptr<SearchBase> Clone() const override;
    bool RunQuery() override;
    void MakeCurrentResult(GeoResultPtr& out) override;
};

class HouseNumberSearch final : public ResultListSearch {
public:
    static constexpr int kKind = 16;
    HouseNumberSearch(GeoResultPtr parent, const wchar_t* name, int level);
    bool CanStart() override { return static_cast<bool>(GetParentResult()); }
    std::unique_ptr<SearchBase> Clone() const override;
    bool RunQuery() override;
    void MakeCurrentResult(GeoResultPtr& out) override;
};

// E: the streets of the parent's federal state by name, linked under the state.
class StateStreetSearch final : public ResultListSearch {
public:
    StateStreetSearch(GeoResultPtr parent, const wchar_t* name, int level);
    // The street lookup is offered, and the parent's chain gives a country and a state code.
    bool CanStart() override;
    std::unique_ptr<SearchBase> Clone() const override;
    bool RunQuery() override;
    void MakeCurrentResult(GeoResultPtr& out) override;
};
