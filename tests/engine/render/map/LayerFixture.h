#pragma once
// A map layer over real drawing options, a style sheet from an MPL file, fake names and
// fake elements, for the layer, styled drawing and element routine tests.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/map/MapLayer.h"
#include "engine/render/style/MapStyleSheet.h"
#include "engine/render/style/StyleFile.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitTarget.h"
#include "tests/engine/render/canvas/CanvasFixture.h"
#include "tests/support/MapLayerScene.h"

namespace rendertest {

inline void LoadSheet(MapStyleSheet& sheet, const testsupport::MplFile& mpl) { ASSERT_TRUE(LoadStyle(sheet, mpl)); }

// Millionths of a degree at a pixel of the flat test projection (10 m per pixel around
// (8, 50)).
inline GeoPointMicro GeoAt(const IProjection& projection, int32_t x, int32_t y) {
    return projection.ScreenToGeo(ScreenPoint{x * 100, y * 100});
}

class LayerFixture : public ::testing::Test {
protected:
    LayerFixture() {
        LoadSheet(sheet_, TestStyle());
        names_ = IMapDataAccessPtr(fakeNames_ = new FakeNames());
    }

    int Begin(const IProjection& projection, bool forceComplex = false) {
        int32_t w = 0, h = 0;
        projection.GetScreenSize(w, h);
        const int result = layer_.BeginDraw(options_, ScreenRect{0, 0, w, h}, projection, forceComplex);
        layer_.SetStyleSheet(&sheet_);
        layer_.SetNameSource(names_);
        return result;
    }
    MapDrawResources& Resources() { return *options_->GetResources(); }
    kit::KitTarget& Target() { return *layer_.GetKitTarget(); }
    const gfx::Surface& Frame() { return Target().Bitmap().Pixels(); }
    uint32_t Native(uint32_t bgr) {
        return Target().MakeColour(static_cast<uint8_t>(bgr), static_cast<uint8_t>(bgr >> 8),
                                   static_cast<uint8_t>(bgr >> 16));
    }

    ScreenBinding screen_;
    MapDrawOptionsPtr options_ = CreateMapDrawOptions();
    MapStyleSheet sheet_;
    FakeNames* fakeNames_ = nullptr;
    IMapDataAccessPtr names_;
    MapLayer layer_;
};

}  // namespace rendertest
