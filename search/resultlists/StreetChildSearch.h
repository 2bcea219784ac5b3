#pragma once
// The crossings (B) and the house numbers (C) of the parent's street, each linked under
// the street: a query around the street's position in the address index.
#include <cstdint>
#include <memory>

#include "search/resultlists/ResultListSearch.h"

class GeoStreetResult;

// The street ancestor of a result that has its index record; null otherwise.
GeoStreetResult* IndexedStreetOf(const GeoResultPtr& result, GeoResultPtr& keep);

// B and C: a query around the street's key words; the street becomes the link parent.
class StreetChildSearch : public ResultListSearch {
public:
    StreetChildSearch(GeoResultPtr parent, const wchar_t* name, int level);
    bool CanStart() override { return static_cast<bool>(GetParentResult()); }
    // True when the query has a first record.
    bool RunQuery() override;

protected:
    virtual AddressResultListPtr StartQuery(IAddressIndex& index, const uint32_t* street) = 0;
};

class CrossingSearch final : public StreetChildSearch {
public:
    static constexpr int kKind = 11;
    using StreetChildSearch::StreetChildSearch;
    std::unique_ptr<SearchBase> Clone() const override;
    void MakeCurrentResult(GeoResultPtr& out) override;

private:
    AddressResultListPtr StartQuery(IAddressIndex& index, const uint32_t* street) override;
};

class HouseNumberSearch final : public StreetChildSearch {
public:
    static constexpr int kKind = 16;
    using StreetChildSearch::StreetChildSearch;
    std::unique_ptr<SearchBase> Clone() const override;
    void MakeCurrentResult(GeoResultPtr& out) override;

private:
    AddressResultListPtr StartQuery(IAddressIndex& index, const uint32_t* street) override;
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
