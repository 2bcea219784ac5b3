#pragma once
// How the program's controls read their attributes: the class version first, fixed values
// as floats scaled to the screen, images requested as soon as they are read.
#include <cstdint>

// Float times 65536, truncated toward zero, without scaling (durations, factors).
[[nodiscard]] int32_t ReadControlFixed();
// The same, then multiplied by the horizontal or the vertical screen scale factor.
[[nodiscard]] int32_t ReadControlFixedX();
[[nodiscard]] int32_t ReadControlFixedY();
[[nodiscard]] int32_t ReadControlInt();
[[nodiscard]] bool ReadControlBool();
// Reads the version; above 1 logs "<where>: Incompatible class version! ..." and throws.
void ReadControlVersion(const char* where);
// The same for classes whose message ends in ". \n" (a blank before the line feed).
void ReadControlVersionBlankEnd(const char* where);
// Whole pixels as 16.16 without scaling; the shift wraps on 32 bits as on the device.
constexpr int32_t PixelsToFixed(int64_t pixels) {
    return static_cast<int32_t>(static_cast<uint32_t>(pixels) << 16);
}
// Pixels from the graphics wrapper as fixed values, scaled like streamed lengths.
[[nodiscard]] int32_t ScaledPixelsX(int32_t pixels);
[[nodiscard]] int32_t ScaledPixelsY(int32_t pixels);
