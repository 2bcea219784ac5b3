#pragma once
// A position object with what the position listener and the GPS status read: fix kind and
// quality, the record (place, reception, UTC date), the country code of the street, the
// search result of the target at the position, and the zone text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/mapdb/timezone/TimeZoneInfoPtr.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/routing/position/PositionStreetInfo.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/Target.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/pointers/RefCntPtr.h"

namespace shelldevicetest {

class FakeGpsPosition final : public IGPSPosition {
public:
    explicit FakeGpsPosition(int kind) : kind_(kind) {}

    int GetFixKind() const override { return kind_; }
    const GPSPositionData* GetData() override { return &data; }
    const PositionStreetInfo* GetStreetInfo() override { return &street; }
    void GetTarget(ITargetPtr& out) override {
        out = nullptr;
        if (!country.empty()) {
            out = Target::Create({});
            GeoResultPtr land(new GeoResult(GeoResult::kCountry));
            land->SetName(country.c_str());
            GeoResultPtr road(new GeoResult(GeoResult::kStreet));
            road->SetName(L"Road");
            road->SetParent(land);
            out->SetSearchResult(road);
        }
    }
    [[nodiscard]] bool GetTimeZone(TimeZoneInfoPtr& out) override {
        if (!zone) return false;
        std::vector<uint8_t> record = {1, 0, 0, 0, 0, 0};
        record.insert(record.end(), zone->begin(), zone->end());
        record.push_back(0);
        return out.AssignFromRecord(record.data(), record.size());
    }
    int16_t GetFixQuality() const override { return quality; }

    // Year in the century, month, day, hour, minute, second.
    void SetUtc(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second) {
        const int16_t block[6] = {year, month, day, hour, minute, second};
        for (int i = 0; i < 6; ++i) data.timeBlock[i] = block[i];
    }

    GPSPositionData data;
    PositionStreetInfo street;  // value: the country code
    std::wstring country;       // the country of the target's search result; none when empty
    std::optional<std::string> zone;
    int16_t quality = 1;

private:
    int kind_;
};

using FakeGpsPositionPtr = quor::RefCntPtr<FakeGpsPosition>;

inline FakeGpsPositionPtr MakeFix(float longitude, float latitude, int32_t countryCode = 0, int kind = 2) {
    FakeGpsPositionPtr position(new FakeGpsPosition(kind));
    position->data.longitude = longitude;
    position->data.latitude = latitude;
    position->data.count = 6;
    position->street.value = countryCode;
    position->SetUtc(24, 7, 1, 12, 0, 0);
    return position;
}

inline quor::IntfPtr<IGPSPosition> AsPosition(const FakeGpsPositionPtr& position) {
    return quor::MakeIntfPtr<IGPSPosition>(position);
}

}  // namespace shelldevicetest
