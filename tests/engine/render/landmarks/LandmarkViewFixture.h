/*
 * Supplies what a landmark drawing test needs: the text of an ini file listing landmarks, a flat
 * or tilted projection, and a map layer opened for one frame. The tilted view is built around a
 * flat one of the same size and scale, so both look at the same centre. A test makes the
 * projection first, because Begin reads the frame size from it before handing out the drawing
 * context.
 */
#pragma once
// Landmark files in a device folder and a map layer to draw them on: flat and tilted
// views around (8, 50) degrees.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/canvas/IDrawingContext.h"
#include "engine/render/map/MapLayer.h"
#include "engine/render/view/LinearProjection.h"
#include "engine/render/view/TiltedProjection.h"
#include "tests/engine/render/canvas/ScreenBinding.h"
#include "tests/engine/render/landmarks/LandmarkFileFixture.h"

namespace landmarktest {

const GeoPointMicro kViewCentre{8000000, 50000000};

// An entry left at its defaults stands exactly at the centre of both views.
struct LandmarkEntry {
    std::string object;
    std::string icon;
    int32_t x = kViewCentre.x;
    int32_t y = kViewCentre.y;
    std::string country = "Utopia";
};

// "Landmarks.ini" with the entries as sections 0, 1, ...; a negative count states the
// number of entries.
inline std::string LandmarksIni(const std::vector<LandmarkEntry>& entries, int32_t count = -1,
                                const std::string& threshold = "") {
    // With two entries, -1 writes OBJECT_COUNT=2, while 5 is written as it is and promises three
    // sections that are not there. Zero counts as stated too.
    std::string text = "[OBJECT_COUNT]\r\nOBJECT_COUNT=" +
                       std::to_string(count < 0 ? static_cast<int32_t>(entries.size()) : count) + "\r\n";
    if (!threshold.empty()) text += "[VISIBILITY_THRESHOLD]\r\nVISIBILITY_THRESHOLD=" + threshold + "\r\n";
    for (size_t n = 0; n < entries.size(); ++n) {
        const LandmarkEntry& e = entries[n];
        text += "[" + std::to_string(n) + "]\r\nCOUNTRY=" + e.country + "\r\nCITY=Town\r\nORIG_NAME=Tower\r\n";
        // An empty name leaves its key out altogether, which differs from writing the key with an
        // empty value.
        if (!e.object.empty()) text += "OBJECT_NAME=" + e.object + "\r\n";
        if (!e.icon.empty()) text += "ICON_NAME=" + e.icon + "\r\n";
        text += "OBJECT_POS_X=" + std::to_string(e.x) + "\r\nOBJECT_POS_Y=" + std::to_string(e.y) + "\r\n";
    }
    return text;
}

inline std::unique_ptr<IProjection> FlatView(int32_t width, int32_t height, double scale) {
    auto projection = std::make_unique<LinearProjection>(GeoRectMicro{7000000, 49000000, 9000000, 51000000});
    (void)projection->SetScale(scale);
    projection->SetCenter(kViewCentre);
    projection->SetScreenSize(width, height);
    return projection;
}

inline std::unique_ptr<PerspectiveProjection> TiltedView(int32_t width, int32_t height, double scale, int32_t tilt,
                                                         int32_t distance = 20000) {
    auto projection = std::make_unique<PerspectiveProjection>(FlatView(width, height, scale));
    projection->SetScreenSize(width, height);
    projection->SetViewDistance(distance);
    // A refused tilt marks the test as failed but does not stop it, so the projection still comes
    // back.
    EXPECT_TRUE(projection->SetTilt(tilt));
    return projection;
}

class LandmarkViewFixture : public LandmarkFileFixture {
protected:
    // The layer's drawing context for a frame of the projection; null when it failed.
    IDrawingContext* Begin(const IProjection& projection) {
        int32_t w = 0, h = 0;
        projection.GetScreenSize(w, h);
        // Only a negative result counts as failure; any other leaves the layer ready to hand out
        // its context.
        if (layer_.BeginDraw(options_, ScreenRect{0, 0, w, h}, projection, false) < 0) return nullptr;
        return layer_.GetDrawingContext();
    }

    rendertest::ScreenBinding screen_;
    MapDrawOptionsPtr options_ = CreateMapDrawOptions();
    MapLayer layer_;
};

}  // namespace landmarktest
