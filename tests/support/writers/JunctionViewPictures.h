#pragma once
// A junction picture set to compose junction views from, written through the picture file
// writer with PNGs made here: 480 x 272 backgrounds in vertical stripes of known colours
// (urban and tunnel, each with its night variant), a narrow 120 x 80 background ("other"),
// and overlays with opaque, half-transparent and clear pixels at known anchors.
#include <cstdint>
#include <vector>

#include "tests/support/writers/JunctionPictureWriter.h"

namespace testsupport {

struct JunctionViewColour {
    uint8_t r = 0, g = 0, b = 0;
};

class JunctionViewPictures {
public:
    static constexpr int32_t kWidth = 480;
    static constexpr int32_t kHeight = 272;
    static constexpr int32_t kStripe = 60;  // stripe width of the big backgrounds
    static constexpr int32_t kNarrowWidth = 120;
    static constexpr int32_t kNarrowHeight = 80;
    // Background entries: 0 urban, 2 other (narrow), 4 tunnel; + 1 at night.
    static constexpr int32_t kEntries = 6;

    JunctionViewPictures();

    // The stripe colour of a big background entry at column x.
    static JunctionViewColour Stripe(int32_t entry, int32_t x);
    static JunctionViewColour Narrow(int32_t entry);

    // Road overlay, 100 x 60 at (50, 40): columns 0-49 opaque magenta, 50-89 yellow with alpha
    // 128, 90-99 clear.
    static constexpr JunctionPictureAnchor kRoadAt{50, 40};
    static constexpr JunctionViewColour kRoad{255, 0, 255};
    static constexpr JunctionViewColour kRoadHalf{255, 255, 0};
    // Second overlay, 30 x 30 opaque cyan at (300, 200).
    static constexpr JunctionPictureAnchor kSecondAt{300, 200};
    static constexpr JunctionViewColour kSecond{0, 255, 255};
    // Third overlay, 20 x 20 opaque white at (10, 10).
    static constexpr JunctionPictureAnchor kThirdAt{10, 10};
    static constexpr JunctionViewColour kThird{255, 255, 255};
    // Extra overlay, 16 x 16 opaque black at (5, 5).
    static constexpr JunctionPictureAnchor kExtraAt{5, 5};
    static constexpr JunctionViewColour kExtra{0, 0, 0};
    // 20 x 20 opaque green at (470, 262): only its top-left quarter lies in a 480 x 272 view.
    static constexpr JunctionPictureAnchor kEdgeAt{470, 262};
    static constexpr JunctionViewColour kEdge{0, 255, 0};

    // File positions of the overlays, as a junction view record holds them.
    int32_t Road() const { return Offset(road_); }
    int32_t Second() const { return Offset(second_); }
    int32_t Third() const { return Offset(third_); }
    int32_t Extra() const { return Offset(extra_); }
    int32_t Edge() const { return Offset(edge_); }

    // The picture file "JctPngs.bbf".
    std::vector<uint8_t> Build() const;

private:
    int32_t Offset(size_t record) const { return static_cast<int32_t>(writer_.OffsetOf(record)); }

    JunctionPictureWriter writer_;
    size_t road_ = 0, second_ = 0, third_ = 0, extra_ = 0, edge_ = 0;
};

}  // namespace testsupport
