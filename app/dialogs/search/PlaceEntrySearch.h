#pragma once
// The entries of a chosen place (kind 6) or street (kind 5) by name, for the two
// generations of map data: PlaceEntrySearch lists POIs (kind 15) and other entries (kind
// 8), PlaceEntryRangeSearch entries that cover ranges of ids (kind 9, or the POI of a
// one-id range).
#include <cstdint>
#include <memory>

#include "app/dialogs/search/PoiQuerySearch.h"
#include "engine/routing/nearby/Forward.h"

class AddressRecordLink;

class PlaceEntryQuerySearch : public PoiQuerySearch {
public:
    // The fixed type-id range of the range flag.
    static constexpr int32_t kFirstRangeType = 1001;
    static constexpr int32_t kLastRangeType = 1091;

    PlaceEntryQuerySearch(GeoResultPtr parent, const wchar_t* text, int type, bool rangeFlag, bool newGeneration);
    PlaceEntryQuerySearch(const PlaceEntryQuerySearch& other) = default;

    // For its own generation of map data, below a place, or a street below a country with
    // an id.
    bool CanStart() override;
    void Reset() override;
    bool RunQuery() override;

    // The place or street (the root result).
    const GeoResultPtr& GetAreaResult() const { return area_; }

protected:
    GeoResultPtr area_;
    bool rangeFlag_;

private:
    virtual PoiQueryPtr QueryPlace(AddressRecordLink& link, int32_t placePoiId) = 0;
    virtual PoiQueryPtr QueryStreet(AddressRecordLink& link, int32_t streetId, int32_t countryId) = 0;

    bool newGeneration_;
};

class PlaceEntrySearch final : public PlaceEntryQuerySearch {
public:
    PlaceEntrySearch(GeoResultPtr parent, const wchar_t* text, int type, bool rangeFlag);
    std::unique_ptr<SearchBase> Clone() const override;
    void MakeResult(GeoResultPtr& out) override;

private:
    PoiQueryPtr QueryPlace(AddressRecordLink& link, int32_t placePoiId) override;
    PoiQueryPtr QueryStreet(AddressRecordLink& link, int32_t streetId, int32_t countryId) override;
};

class PlaceEntryRangeSearch final : public PlaceEntryQuerySearch {
public:
    PlaceEntryRangeSearch(GeoResultPtr parent, const wchar_t* text, int type, bool rangeFlag);
    std::unique_ptr<SearchBase> Clone() const override;
    void MakeResult(GeoResultPtr& out) override;

private:
    PoiQueryPtr QueryPlace(AddressRecordLink& link, int32_t placePoiId) override;
    PoiQueryPtr QueryStreet(AddressRecordLink& link, int32_t streetId, int32_t countryId) override;
};

// Null when memory is short.
SearchBasePtr MakePlaceEntrySearch(GeoResultPtr parent, const wchar_t* text, int type, bool rangeFlag);
// Outside a place or street the framework's search of a federal state's streets.
SearchBasePtr MakePlaceEntryRangeSearch(GeoResultPtr parent, const wchar_t* text, int type, bool rangeFlag);
// The search of the map data's generation (the map-data object's property byte 5; without
// one the first generation).
SearchBasePtr MakeEntrySearchFor(const SearchDatabaseInfoPtr& mapData, GeoResultPtr parent, const wchar_t* text,
                                 int type, bool rangeFlag);

// Whether the map data is of the second generation.
bool IsNewGenerationMapData(const SearchDatabaseInfoPtr& mapData);
