#pragma once
// One street record of the map data (kind 8). Its position is found on first read: the
// place of house number 0 on the record's street.
#include <memory>

#include "engine/routing/nearby/GeoPositionedResult.h"
#include "search/address/StreetRecord.h"

class GeoStreetElementResult : public GeoPositionedResult {
public:
    static constexpr int kKind = 8;
    GeoStreetElementResult() : GeoPositionedResult(kKind) {}

    // Takes the record's texts and, with an open link, its map object; the position is
    // found again on the next read.
    void SetRecord(StreetRecordPtr record);
    const StreetRecordPtr& GetRecord() const { return record_; }

    GeoPoint GetPosition() override;
    void SetPosition(float x, float y) override;
    ResultAttributes* GetAttributes() override;
    // With a record the point comes from the shape of its element: its one point, or the
    // midpoint of its first two.
    void GetKey(std::wstring& out) override;
    std::unique_ptr<IResultResolver> CreateResolver() override;
    GeoResult* Duplicate() override;

protected:
    explicit GeoStreetElementResult(int kind) : GeoPositionedResult(kind) {}

private:
    StreetRecordPtr record_;
};
