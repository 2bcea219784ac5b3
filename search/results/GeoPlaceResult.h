#pragma once
// The place in which a street lies (kind 6): from a place record, or named after an area
// record; places without id are told apart by position.
#include <cstdint>

#include "engine/routing/nearby/GeoPositionedResult.h"
#include "search/address/AddressRecords.h"

class GeoPlaceResult : public GeoPositionedResult {
public:
    static constexpr int kKind = 6;
    // Positions closer than this in both coordinates are one place.
    static constexpr float kSamePlaceDegrees = 0.00009f;

    GeoPlaceResult() : GeoPositionedResult(kKind) {}

    void SetPlaceRecord(PlaceRecordPtr record);
    void SetAreaRecord(AreaRecordPtr record);
    int32_t GetPlaceId() const { return placeId_; }
    // The street-places search sets the id after the records.
    void SetPlaceId(int32_t placeId) { placeId_ = placeId; }
    const PlaceRecordPtr& GetPlaceRecord() const { return placeRecord_; }
    const AreaRecordPtr& GetAreaRecord() const { return areaRecord_; }

    bool IsEqual(ISearchResult& other) override;
    // Attaches the place record's map object on first use.
    IMapElementPtr GetMapObject() override;
    GeoResult* Duplicate() override;
    std::unique_ptr<IResultResolver> CreateResolver() override;

private:
    AreaRecordPtr areaRecord_;
    PlaceRecordPtr placeRecord_;
    int32_t placeId_ = -1;
};
