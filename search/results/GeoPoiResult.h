#pragma once
// A point of interest (kind 15): a street element with its POI code, origin, distance and
// route side, its contact text, and the street at its position found on first read.
#include <cstdint>
#include <memory>

#include "engine/mapdb/functionality/PoiResultInfo.h"
#include "search/address/AddressRecords.h"
#include "search/results/GeoStreetElementResult.h"

class GeoPoiResult : public GeoStreetElementResult, public PoiResultInfo {
public:
    static constexpr int kKind = 15;
    // The origins a key text may carry.
    static constexpr int32_t kLastOrigin = 2;
    // A POI code with this bit comes from an additional POI data set, whose identifier the
    // code holds from bit 12 on.
    static constexpr int32_t kDataSetFlag = 0x800;
    static constexpr int kDataSetShift = 12;

    struct Distance {
        int32_t value;
    };

    // Origin 1 for the factory, 2 for the searches along the route.
    explicit GeoPoiResult(int32_t origin = 1);
    // Made by the POI warner: origin 2 and the distance it gives.
    explicit GeoPoiResult(Distance distance);

    // Takes the POI's texts and map object, its code, its contact text and its position.
    void SetPoi(PoiRecordPtr record);
    void SetDistance(int32_t distance);
    void SetSide(bool nonZeroSide);
    void SetOrigin(int32_t origin);
    const PoiRecordPtr& GetPoi() const { return poi_; }

    int GetKind() const override { return GeoResult::GetKind(); }
    uint32_t GetCategoryOvermapKey() const override { return 0; }
    // The data key of the POI's data set; 0 for a POI of the map itself.
    uint32_t GetOvermapDataKey() const override;

    int32_t GetPoiTypeCode() override { return poiCode_; }
    // A POI's position is its element's point.
    GeoPoint GetPosition() override;
    // Adds the contact text (attribute 7); the position is not looked up here.
    ResultAttributes* GetAttributes() override;
    // Finds the street at the position for attribute 10, once.
    void PrepareAttribute(int32_t key) override;
    // "|code,data key|origin" after the street element's key.
    void GetKey(std::wstring& out) override;
    const wchar_t* ParseKey(const wchar_t* text) override;
    std::unique_ptr<IResultResolver> CreateResolver() override;
    GeoResult* Duplicate() override { return nullptr; }

private:
    void FillContactText();
    uint32_t DataKey();

    PoiRecordPtr poi_;
    int32_t poiCode_ = -1;
};

// A shared handle of the result's POI view for the map functionality; null for a null
// result or one that is neither POI nor category. It keeps the result alive.
PoiResultInfoPtr AsPoiResultInfo(const GeoResultPtr& result);
