#pragma once
// A crossing on a street (kind 11): from a crossing record, or from the name record of the
// crossing search, whose crossing record the address view finds when there is exactly one.
#include <memory>
#include <utility>

#include "engine/addressdb/Forward.h"
#include "engine/routing/nearby/GeoPositionedResult.h"

class GeoCrossingResult : public GeoPositionedResult {
public:
    static constexpr int kKind = 11;
    GeoCrossingResult() : GeoPositionedResult(kKind) {}

    void SetCrossingRecord(CrossingObjectPtr record);
    void SetNameRecord(AddressEntryPtr record);
    const AddressEntryPtr& GetNameRecord() const { return nameRecord_; }
    CrossingObjectPtr GetCrossingRecord();
    std::pair<int32_t, int32_t> GetNamePosition() const;

    GeoPoint GetPosition() override;
    void SetPosition(float x, float y) override;
    // Adds attribute 12: 1 when the crossing record is known.
    ResultAttributes* GetAttributes() override;
    std::unique_ptr<IResultResolver> CreateResolver() override;
    GeoResult* Duplicate() override;

private:
    void Reset();

    CrossingObjectPtr crossingRecord_;
    AddressEntryPtr nameRecord_;
};
