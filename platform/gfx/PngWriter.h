#pragma once
// Frames and bitmaps as PNG files (RGB, 8 bits per channel), for the headless display and
// for looking at test output.
#include <cstdint>
#include <string>
#include <vector>

namespace gfx {

class Surface;

class PngWriter {
public:
    [[nodiscard]] static bool Encode(const Surface& surface, std::vector<uint8_t>& out);
    // By device path; the file is replaced.
    [[nodiscard]] static bool WriteFile(const Surface& surface, const std::wstring& devicePath);
};

}  // namespace gfx
