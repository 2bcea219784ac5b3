#pragma once
// A city found by the city search (kind 5): named from the server object's area of its id;
// its position (attribute 4) is looked up once through the city record's map object.
#include <cstdint>

#include "engine/routing/nearby/GeoResult.h"
#include "search/address/AddressRecords.h"

class GeoCityResult : public GeoResult {
public:
    static constexpr int kKind = 5;
    GeoCityResult() : GeoResult(kKind) {}

    void SetRecord(CityRecordPtr record);
    void SetCityId(int32_t cityId);
    int32_t GetCityId() const { return cityId_; }
    const CityRecordPtr& GetRecord() const { return record_; }

    // Without a city id on either side the info texts are compared, else the ids.
    bool IsEqual(ISearchResult& other) override;
    ResultAttributes* GetAttributes() override;
    // "|x|y" of the position, looked up first when missing.
    void GetKey(std::wstring& out) override;
    const wchar_t* ParseKey(const wchar_t* text) override;
    GeoResult* Duplicate() override;
    std::unique_ptr<IResultResolver> CreateResolver() override;

private:
    int32_t cityId_ = -1;
    CityRecordPtr record_;
};
