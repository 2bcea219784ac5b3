/*
 * Draws a fixed set of test pictures pixel by pixel and hands them, PNG-encoded, to the junction
 * picture writer. The constructor does all the drawing: each background goes in both as a picture
 * and as an index entry, each overlay as a picture with an anchor whose record number is kept. The
 * accessors in the class turn those numbers into file offsets, and Build only serialises what the
 * constructor stored.
 */
#include "tests/support/writers/JunctionViewPictures.h"

#include <functional>
#include <stdexcept>

#include "tests/support/writers/ImageWriters.h"

namespace testsupport {
namespace {

constexpr int kRgb = 2;   // PNG_COLOR_TYPE_RGB
constexpr int kRgba = 6;  // PNG_COLOR_TYPE_RGB_ALPHA

struct Sample {
    JunctionViewColour colour;
    uint8_t alpha = 255;
};

// Asks at() for each pixel, row by row from the top, and stores 3 bytes per pixel, or 4 with
// alpha. Without alpha the sample's alpha value is dropped.
std::vector<uint8_t> Png(int32_t width, int32_t height, bool alpha, const std::function<Sample(int32_t, int32_t)>& at) {
    imagetest::PngPicture picture;
    picture.width = width;
    picture.height = height;
    picture.colourType = alpha ? kRgba : kRgb;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const Sample s = at(x, y);
            picture.rows.insert(picture.rows.end(), {s.colour.r, s.colour.g, s.colour.b});
            if (alpha) picture.rows.push_back(s.alpha);
        }
    }
    return imagetest::EncodePng(picture);
}

std::vector<uint8_t> Solid(int32_t size, JunctionViewColour colour) {
    return Png(size, size, false, [colour](int32_t, int32_t) { return Sample{colour}; });
}

}  // namespace

// Entry 1 at x = 130 falls in band 2: level is 40 + 48 = 88, and night divides by 4, giving {22,
// 41, 10}. The last band, 7, reaches 208, so level fits a byte.
JunctionViewColour JunctionViewPictures::Stripe(int32_t entry, int32_t x) {
    const int32_t band = x / kStripe;
    const auto level = static_cast<uint8_t>(40 + 24 * band);
    const bool night = entry % 2 == 1;
    const auto dim = [night](uint8_t v) { return static_cast<uint8_t>(night ? v / 4 : v); };
    if (entry >= 4) return {dim(level), dim(level), dim(level)};
    return {dim(level), dim(static_cast<uint8_t>(255 - level)), dim(band % 2 ? 200 : 40)};
}

JunctionViewColour JunctionViewPictures::Narrow(int32_t entry) {
    return entry % 2 == 1 ? JunctionViewColour{0, 32, 0} : JunctionViewColour{0, 128, 0};
}

JunctionViewPictures::JunctionViewPictures() {
    for (int32_t entry = 0; entry < kEntries; ++entry) {
        std::vector<uint8_t> png;
        if (entry == 2 || entry == 3) {
            png = Png(kNarrowWidth, kNarrowHeight, false, [entry](int32_t, int32_t) { return Sample{Narrow(entry)}; });
        } else {
            png = Png(kWidth, kHeight, false, [entry](int32_t x, int32_t) { return Sample{Stripe(entry, x)}; });
        }
        // Indexed in loop order, so the index position equals the entry number. The overlays below
        // get no index entry.
        writer_.AddIndex(writer_.AddPicture(std::move(png)));
    }
    road_ = writer_.AddPicture(Png(100, 60, true,
                                   [](int32_t x, int32_t) {
                                       if (x < 50) return Sample{kRoad, 255};
                                       if (x < 90) return Sample{kRoadHalf, 128};
                                       return Sample{kRoad, 0};
                                   }),
                               kRoadAt);
    second_ = writer_.AddPicture(Solid(30, kSecond), kSecondAt);
    third_ = writer_.AddPicture(Solid(20, kThird), kThirdAt);
    extra_ = writer_.AddPicture(Solid(16, kExtra), kExtraAt);
    edge_ = writer_.AddPicture(Solid(20, kEdge), kEdgeAt);
}

std::vector<uint8_t> JunctionViewPictures::Build() const {
    std::vector<uint8_t> out;
    // A failed write becomes an exception with the writer's message, so no caller receives a
    // partial file.
    if (!writer_.Build(out)) throw std::logic_error(writer_.Error());
    return out;
}

}  // namespace testsupport
