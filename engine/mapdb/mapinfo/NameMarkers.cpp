/*
 * Keeps the markers as four separate relaxed atomics: each read gives a whole character, but no
 * order holds between the four. Their defaults are constant-initialized, so they are in place
 * before any dynamic initialization runs.
 */
#include "engine/mapdb/mapinfo/NameMarkers.h"

#include <cstdint>

std::atomic<wchar_t> NameMarkers::routeName_{NameMarkers::kDefaultRouteName};
std::atomic<wchar_t> NameMarkers::alternateName_{NameMarkers::kDefaultAlternateName};
std::atomic<wchar_t> NameMarkers::baseName_{NameMarkers::kDefaultBaseName};
std::atomic<wchar_t> NameMarkers::end_{NameMarkers::kDefaultEnd};

namespace {
// Keeps the low 16 bits: 0x1002F becomes 0x2F, '/'.
wchar_t As16Bit(int value) { return static_cast<wchar_t>(static_cast<uint16_t>(value)); }
}  // namespace

void NameMarkers::Set(int routeName, int alternateName, int baseName, int end) {
    routeName_.store(As16Bit(routeName), std::memory_order_relaxed);
    alternateName_.store(As16Bit(alternateName), std::memory_order_relaxed);
    baseName_.store(As16Bit(baseName), std::memory_order_relaxed);
    end_.store(As16Bit(end), std::memory_order_relaxed);
}
