#pragma once
// 16.16 fixed-point arithmetic shared by the kit, the renderer and the GUI framework.
#include <cstdint>

namespace gfx {

constexpr int32_t kFixedOne = 0x10000;

// The full signed 64-bit product shifted right by 16; the low 32 bits are the result.
constexpr int32_t Mul16(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>((static_cast<int64_t>(a) * b) >> 16)));
}

// (a << 16) / b with truncating 64-bit division; the low 32 bits are the result. b != 0.
constexpr int32_t Div16(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>((static_cast<int64_t>(a) * 65536) / b)));
}

constexpr int32_t ToFixed(int32_t whole) { return static_cast<int32_t>(static_cast<uint32_t>(whole) << 16); }
// Floor to whole pixels.
constexpr int32_t FixedFloor(int32_t v) { return v >> 16; }
constexpr double FixedToDouble(int32_t v) { return v / 65536.0; }

}  // namespace gfx
