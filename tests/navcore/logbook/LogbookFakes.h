#pragma once
// Stand-ins around the logbook: a position object of a chosen fix, place and speed, and
// the core's routing, units and configuration file.
#include <memory>
#include <string>

#include "engine/routing/position/GPSPositionData.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/routing/position/PositionStreetInfo.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/pointers/RefCntPtr.h"
#include "navcore/logbook/ILogbookCore.h"

namespace logbooktest {

class FakePosition final : public IGPSPosition {
public:
    FakePosition(int fix, float lon, float lat, int32_t speed, std::wstring street, std::wstring secondRoad,
                 std::wstring city)
        : fix_(fix) {
        data_.longitude = lon;
        data_.latitude = lat;
        data_.speed = speed;
        street_.name = std::move(street);
        street_.numberText = std::move(secondRoad);
        street_.areaText = std::move(city);
    }
    int GetFixKind() const override { return fix_; }
    const GPSPositionData* GetData() override { return &data_; }
    const PositionStreetInfo* GetStreetInfo() override { return &street_; }

private:
    int fix_;
    GPSPositionData data_;
    PositionStreetInfo street_;
};

inline quor::IntfPtr<IGPSPosition> Position(int fix, float lon = 13.4f, float lat = 52.5f, int32_t speed = 50,
                                            const wchar_t* street = L"Hauptstra\u00dfe", const wchar_t* second = L"B 96",
                                            const wchar_t* city = L"Berlin") {
    return quor::MakeIntfPtr<IGPSPosition>(
        quor::RefCntPtr<FakePosition>(new FakePosition(fix, lon, lat, speed, street, second, city)));
}

struct CoreState {
    bool hasRouting = true;
    bool routeActive = false;
    bool miles = false;
    std::wstring iniPath = L"\\RariDid.ini";
};

class FakeLogbookCore final : public ILogbookCore {
public:
    explicit FakeLogbookCore(std::shared_ptr<CoreState> state) : state_(std::move(state)) {}
    bool HasRouting() override { return state_->hasRouting; }
    bool IsRouteActive() override { return state_->routeActive; }
    bool UsesImperialUnits() override { return state_->miles; }
    std::wstring GetIniPath() override { return state_->iniPath; }

private:
    std::shared_ptr<CoreState> state_;
};

}  // namespace logbooktest
