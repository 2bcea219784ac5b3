#pragma once
// The tagged forms of overmap element ids (bit 27, index in bits 28-31) and of overmap
// codes (bit 11, index from bit 12).
#include <cstdint>

namespace overmap {

constexpr int kCapacity = 16;
constexpr uint32_t kIdBit = 0x8000000u;
constexpr uint32_t kLocalIdMask = 0x7FFFFFFu;
constexpr int32_t kCodeBit = 0x800;
constexpr int32_t kCodeMask = 0x7FF;
// The selector that names every overmap (a 16-bit -1).
constexpr int kAllOvermaps = 0xFFFF;
constexpr int kNoOvermapIndex = 255;
// Error component of the registry.
constexpr int kErrorComponent = 10;

inline bool IsOvermapId(int32_t id) {
    return id != -1 && (static_cast<uint32_t>(id) & kIdBit) != 0;
}
inline int32_t TagId(int32_t localId, int index) {
    return static_cast<int32_t>((static_cast<uint32_t>(localId) & kLocalIdMask) | (static_cast<uint32_t>(index) << 28) |
                                kIdBit);
}
inline int IndexOfId(int32_t id) { return IsOvermapId(id) ? static_cast<int>(static_cast<uint32_t>(id) >> 28) : kNoOvermapIndex; }
inline int32_t LocalId(int32_t id) { return static_cast<int32_t>(static_cast<uint32_t>(id) & kLocalIdMask); }
inline int32_t TagCode(int32_t code, int index) { return code | (index << 12) | kCodeBit; }
// The overmap a code names; kAllOvermaps for plain codes and -1.
inline int SelectorOfCode(int32_t code) {
    return code != -1 && (code & kCodeBit) != 0 ? (code >> 12) & 0xFF : kAllOvermaps;
}

}  // namespace overmap
