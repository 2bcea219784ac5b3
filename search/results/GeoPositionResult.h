#pragma once
// A bare geographic position (kind 10) and a named position from a record (kind 12).
#include "engine/routing/nearby/GeoPositionedResult.h"
#include "search/address/AddressRecords.h"

class GeoPositionResult : public GeoPositionedResult {
public:
    static constexpr int kKind = 10;
    GeoPositionResult() : GeoPositionedResult(kKind) {}
    // A result without name is named after its coordinates.
    void SetPosition(float x, float y) override;
    std::unique_ptr<IResultResolver> CreateResolver() override;
};

class GeoNamedPositionResult : public GeoPositionedResult {
public:
    static constexpr int kKind = 12;
    GeoNamedPositionResult() : GeoPositionedResult(kKind) {}
    void SetRecord(PositionRecordPtr record);
    std::unique_ptr<IResultResolver> CreateResolver() override;

private:
    PositionRecordPtr record_;
};
