#pragma once
// The points the POI warner has already warned of: in simple mode the last four, otherwise
// each for a hold time on the platform's tick count.
#include <array>
#include <cstdint>
#include <map>

class POIWarnedMemory {
public:
    static constexpr uint32_t kDefaultHoldMs = 120000;
    // Hold times up to this are not taken.
    static constexpr uint32_t kMinHoldMs = 1000;
    static constexpr int32_t kNone = -1;

    virtual ~POIWarnedMemory() = default;

    // Forgets what the current mode holds, then switches.
    void Configure(bool simple, uint32_t holdMs);
    // True for kNone.
    bool WasWarned(int32_t id) const;
    void AddWarned(int32_t id);

    uint32_t GetHoldTime() const { return holdMs_; }
    bool IsSimple() const { return simple_; }

private:
    static constexpr int kRingSize = 4;

    std::array<int32_t, kRingSize> ring_{kNone, kNone, kNone, kNone};
    int32_t ringPosition_ = -1;
    // Tick count until which each point counts as warned.
    std::map<int32_t, uint32_t> until_;
    uint32_t holdMs_ = kDefaultHoldMs;
    bool simple_ = true;
};
