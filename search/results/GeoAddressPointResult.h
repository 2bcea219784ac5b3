#pragma once
// A point of an address (kind 17): where a house number lies on its street. Read back from
// a key text it finds its record again among the street's records of that number.
#include <memory>

#include "engine/addressdb/Forward.h"
#include "engine/routing/nearby/GeoPositionedResult.h"

class GeoAddressPointResult : public GeoPositionedResult {
public:
    static constexpr int kKind = 17;
    // Two records of one number are the same point within this many metres.
    static constexpr double kSamePointMetres = 1.5;

    GeoAddressPointResult() : GeoPositionedResult(kKind) {}

    void SetRecord(StreetPositionResultPtr record);
    // Looked up below a house number on first use; name, texts and position stay.
    StreetPositionResultPtr GetRecord();

    std::unique_ptr<IResultResolver> CreateResolver() override;
    GeoResult* Duplicate() override;

private:
    StreetPositionResultPtr record_;
};
