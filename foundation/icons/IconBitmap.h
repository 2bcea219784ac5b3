#pragma once
// A loaded icon: pixels as 0xRRGGBB words, with either the transparency mask the image
// reader delivered or a transparent colour key. A small stand-in for the drawing kit's
// bitmap until the graphics kit exists.
#include <cstdint>
#include <string>
#include <vector>

struct IconImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;  // width x height, rows top down
    std::vector<uint8_t> mask;     // empty, or one 0/255 byte per pixel
};

struct IconBitmap {
    static constexpr uint32_t kDefaultColourKey = 0xCFFFF1;

    IconImage image;
    bool hasMask = false;
    uint32_t colourKey = kDefaultColourKey;  // used when there is no mask
};

// The drawing kit's image reader as the icon cache sees it; the path is in the device's
// 8-bit code page.
class IIconImageReader {
public:
    virtual ~IIconImageReader() = default;
    [[nodiscard]] virtual bool ReadImage(const std::string& path, IconImage& out) = 0;
};
