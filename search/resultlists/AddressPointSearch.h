#pragma once
// F: the address points of the parent's house number, each once per name and area. The
// points are collected once per object; a reset starts again at the first.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/addressdb/Forward.h"
#include "engine/routing/nearby/NamedSearch.h"

class AddressPointSearch final : public NamedSearch {
public:
    static constexpr int kKind = 17;
    static constexpr int kHouseNumberKind = 16;
    static constexpr int kPlaceKind = 6;
    // The street's records of one number, at most.
    static constexpr uint32_t kMaxAddressRecords = 5000;

    explicit AddressPointSearch(GeoResultPtr parent);
    // Takes over the collected points, at the first.
    AddressPointSearch(const AddressPointSearch& other) = default;

    void First(GeoResultPtr& out) override;
    void Next(GeoResultPtr& out) override;
    // The parent has a house number and a street.
    bool CanStart() override;
    void Reset() override;
    // Collects the points once.
    bool Prepare() override;
    // The number of collected points.
    unsigned Skip(unsigned count) override;
    std::unique_ptr<SearchBase> Clone() const override;

    size_t GetEntryCount() const { return entries_.size(); }

private:
    struct Entry {
        StreetPositionResultPtr record;
        int32_t areaId = -1;
    };
    bool Collect();
    int32_t AreaOf(const StreetPositionResult& record);
    bool SameArea(int32_t a, int32_t b);

    GeoResultPtr houseNumber_;
    std::vector<Entry> entries_;
    size_t position_ = 0;
    bool collected_ = false;
};
