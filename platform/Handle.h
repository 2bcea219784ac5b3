#pragma once
// Handles are pointers; the invalid handle has all bits set, as on the device.
#include <cstdint>

namespace platform {

using Handle = void*;
inline Handle const kInvalidHandle = reinterpret_cast<Handle>(~static_cast<uintptr_t>(0));

inline bool IsValidHandle(Handle h) { return h != nullptr && h != kInvalidHandle; }

}  // namespace platform
