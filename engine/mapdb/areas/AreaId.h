#pragma once
// Identifiers of area records: bit 0 names the tree (0 the E tree, 1 the N tree), the other
// bits the record's position in that tree's file.
#include <cstdint>

using AreaId = int32_t;

constexpr AreaId kNoArea = -1;
constexpr AreaId kAreaNotFound = -2;

inline bool IsValidAreaId(AreaId id) { return id != kNoArea && id != kAreaNotFound; }
inline bool IsNTreeId(AreaId id) { return (static_cast<uint32_t>(id) & 1u) != 0; }
inline int32_t AreaPosition(AreaId id) { return static_cast<int32_t>(static_cast<uint32_t>(id) >> 1); }
inline AreaId MakeEAreaId(int32_t position) { return static_cast<AreaId>(static_cast<uint32_t>(position) << 1); }
inline AreaId MakeNAreaId(int32_t position) { return static_cast<AreaId>((static_cast<uint32_t>(position) << 1) | 1u); }
