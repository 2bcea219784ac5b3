#pragma once
// The tile sets of the zones and the cost matrix between zones, from "2.ars".
#include <cstdint>
#include <string>
#include <vector>

class ZoneTileSets {
public:
    // Fails on a file that cannot be opened, a header out of range, or a file shorter
    // than its header declares.
    [[nodiscard]] bool Load(const std::wstring& path);

    uint32_t BytesPerSet() const { return bytesPerSet_; }
    uint32_t ZoneCount() const { return zoneCount_; }

    void ClearActive();
    // ORs the zone's tile set into the active set; a zone out of range adds nothing.
    void Activate(uint32_t zone);
    // Tiles beyond the sets are never active.
    bool IsActive(uint32_t tile) const;
    // kNoZoneCost for zones out of range.
    uint32_t GetCost(uint32_t from, uint32_t to) const;

private:
    uint32_t bytesPerSet_ = 0;
    uint32_t zoneCount_ = 0;
    std::vector<uint32_t> costs_;
    std::vector<uint8_t> sets_;
    std::vector<uint8_t> active_;
};
