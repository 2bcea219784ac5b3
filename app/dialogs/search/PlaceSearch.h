#pragma once
// The places (kind 6) below a country or region by name, each with the chain of its
// country, areas and region.
#include <cstdint>
#include <memory>

#include "engine/addressdb/index/Forward.h"
#include "engine/addressdb/index/SearchRequestInfo.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/routing/nearby/NamedSearch.h"
#include "search/address/AddressRecords.h"

class AddressRecordLink;
class IAddressEntry;

// A search over one database query: First runs Reset, RunQuery and, when that succeeds,
// MakeResult; Next advances the query and runs MakeResult.
class PlaceQuerySearch : public NamedSearch {
public:
    using NamedSearch::NamedSearch;
    void First(GeoResultPtr& out) override;
    void Next(GeoResultPtr& out) override;
    void Reset() override;

    // Starts the query; false when nothing could be asked or it has nothing.
    virtual bool RunQuery() = 0;
    // The result of the query's current entry (skipping those that give none); null at the
    // end.
    virtual void MakeResult(GeoResultPtr& out) = 0;

    const GeoResultPtr& GetRootResult() const { return rootResult_; }

protected:
    GeoResultPtr rootResult_;
    AddressResultListPtr query_;
};

class PlaceSearch final : public PlaceQuerySearch {
public:
    static constexpr int kPlaceKind = 6;
    static constexpr const wchar_t* kPlaceModeVersion = L"6.2.12";

    // maskFlag: the query's priority pass (area mask 7).
    PlaceSearch(GeoResultPtr parent, const wchar_t* text, int type, bool maskFlag);
    PlaceSearch(const PlaceSearch& other);
    PlaceSearch& operator=(const PlaceSearch&) = delete;
    ~PlaceSearch() override;

    // Without a parent, or below a country, region or area.
    bool CanStart() override;
    void Reset() override;
    std::unique_ptr<SearchBase> Clone() const override;
    bool RunQuery() override;
    void MakeResult(GeoResultPtr& out) override;

    // The request the last query ran with.
    const SearchRequestInfo& GetRequest() const { return request_; }

private:
    // The place's area: its own, else its element's first area at level 1, 2 or 20; -1 for
    // none.
    int32_t AreaIdOf(AddressRecordLink& link, const PlaceRecord& place);
    GeoResultPtr MakeChain(AddressRecordLink& link, int32_t areaId);

    int32_t parentCountryId_ = 0;
    uint16_t parentRegionId_ = 0;
    int32_t countryCode_ = 0;
    bool maskFlag_;
    SearchRequestInfo request_;
    NextLetterSet nextChars_;
};

// The place search of a parent; below a street or anything finer (kind above 8) the
// framework's search of a street's places. Null when memory is short.
SearchBasePtr MakePlaceSearch(GeoResultPtr parent, const wchar_t* text, int type, bool maskFlag);
