#pragma once
// The POIs of the current country by name, in the parent's category; each below the full
// chain of its areas and a copy of the category.
#include <cstdint>
#include <memory>

#include "app/dialogs/search/PoiQuerySearch.h"

class AddressRecordLink;

class PoiCountrySearch final : public PoiQuerySearch {
public:
    PoiCountrySearch(GeoResultPtr parent, const wchar_t* text, int type);
    PoiCountrySearch(const PoiCountrySearch& other) = default;

    void Reset() override;
    std::unique_ptr<SearchBase> Clone() const override;
    bool RunQuery() override;
    void MakeResult(GeoResultPtr& out) override;

private:
    GeoResultPtr MakeChain(AddressRecordLink& link, const PoiEntryRecord& poi);

    GeoResultPtr country_;
    int32_t countryCode_ = 0;
};

// For a category of another POI data set (the third word of its icon set) the framework's
// search of a category's POIs. Null when memory is short.
SearchBasePtr MakePoiCountrySearch(GeoResultPtr parent, const wchar_t* text, int type);
