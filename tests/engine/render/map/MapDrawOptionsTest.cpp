/*
 * Checks the life of a draw options record and of the resources it owns: the values a new record
 * starts with, label calls that pass through it to the label placer, and the release of GDI
 * objects. Two tests count the live GDI objects before they create a record and compare the count
 * later, so whatever was made in between must have been given back. Each test sets up a screen
 * binding before it creates its first record.
 */
#include <gtest/gtest.h>

#include "engine/render/map/MapDrawOptions.h"
#include "engine/render/map/MapDrawResources.h"
#include "engine/render/map/MapLayer.h"
#include "platform/gdi/Gdi.h"
#include "tests/engine/render/canvas/ScreenBinding.h"
#include "tests/engine/render/canvas/TestProjection.h"

namespace {

TEST(MapDrawOptionsTest, ANewRecordHasItsDefaultsAndResources) {
    rendertest::ScreenBinding screen;
    const MapDrawOptionsPtr options = CreateMapDrawOptions();
    ASSERT_TRUE(options);
    EXPECT_EQ(options.UseCount(), 1);
    EXPECT_TRUE(options->haloText);
    EXPECT_TRUE(options->showLabels);
    EXPECT_TRUE(options->showStreetNames);
    EXPECT_FALSE(options->showCompass);
    EXPECT_FALSE(options->showHouseNumbers);
    for (uint32_t colour : options->markerColour) EXPECT_EQ(colour, 0u);
    EXPECT_EQ(options->widthBase, 1.0f);
    EXPECT_FALSE(options->labelPass);
    EXPECT_TRUE(options->scaleLineWidths);
    EXPECT_EQ(options->referenceScale, 4.0f);
    EXPECT_EQ(options->streetNameLimit, 30);
    EXPECT_FALSE(options->drawComplete);
    MapDrawResources* resources = options->GetResources();
    ASSERT_NE(resources, nullptr);
    EXPECT_EQ(resources->backgroundColour, 0xFFFFFFu);
    EXPECT_TRUE(resources->trackCorners);
    EXPECT_EQ(resources->drawType, 0);
    EXPECT_EQ(resources->clipRegion, nullptr);
    EXPECT_EQ(resources->previousProjection, nullptr);
    EXPECT_TRUE(resources->labelSet.Fonts().HasDC());
    EXPECT_TRUE(resources->polylineAccumulator.Points().empty());
}

TEST(MapDrawOptionsTest, LabelCallsReachThePlacerUntilTheResourcesAreReleased) {
    rendertest::ScreenBinding screen;
    const platform::gdi::GdiCounts before = platform::gdi::LiveGdiObjects();
    {
        MapDrawOptionsPtr options = CreateMapDrawOptions();
        ASSERT_TRUE(options);
        platform::gdi::LogFont font{};
        font.lfHeight = -9;
        font.lfFaceName[0] = u'S';
        options->SetLabelFont(font, 0x112233, 0x445566);
        platform::gdi::LogFont back;
        uint32_t text = 0, halo = 0;
        options->GetLabelFont(back, text, halo);
        EXPECT_EQ(back.lfHeight, -9);
        EXPECT_EQ(text, 0x112233u);
        EXPECT_EQ(halo, 0x445566u);
        // This reference points into the resources, so it is used only up to ReleaseResources,
        // after which GetResources returns null.
        LabelPlacer& placer = options->GetResources()->labelSet;
        ASSERT_TRUE(placer.AddPointLabel({5000, 5000}, {}, 0.0, L"x", 2000, nullptr, 0, 0, 0, nullptr, nullptr));
        options->ResetLabels();
        EXPECT_EQ(placer.GetLabelCount(), 0u);
        options->ReleaseResources();
        EXPECT_EQ(options->GetResources(), nullptr);
        // Without resources both label calls must still return normally; what GetLabelFont writes
        // in that state is not checked.
        options->ResetLabels();
        options->GetLabelFont(back, text, halo);
        // The record is still alive here, so the matching count shows that ReleaseResources itself
        // gave the objects back, not the record's destruction.
        EXPECT_EQ(platform::gdi::LiveGdiObjects(), before);
    }
}

// The view's clip region belongs to the resources it is kept in: a layer that draws with
// other options, or goes, leaves none behind once the options go.
TEST(MapDrawOptionsTest, TheClipRegionGoesWithItsResources) {
    rendertest::ScreenBinding screen;
    const platform::gdi::GdiCounts before = platform::gdi::LiveGdiObjects();
    {
        const auto projection = rendertest::FlatProjection(64, 48);
        MapDrawOptionsPtr kept = CreateMapDrawOptions();
        {
            MapLayer layer;
            MapDrawOptionsPtr swapped = CreateMapDrawOptions();
            (void)layer.BeginDraw(swapped, ScreenRect{0, 0, 64, 48}, *projection, false);
            // The region is stored in the record that was passed in, so the next call, with the
            // other record, has to make its own.
            EXPECT_NE(swapped->GetResources()->clipRegion, nullptr);
            (void)layer.BeginDraw(kept, ScreenRect{0, 0, 64, 48}, *projection, false);
        }
        // The layer is gone; the options it drew with last keep their region for the next one.
        EXPECT_NE(kept->GetResources()->clipRegion, nullptr);
        // The view is now 32 wide instead of 64, so the region kept from the first layer no longer
        // fits. If it were replaced without being deleted, the final count would be one too high.
        MapLayer next;
        (void)next.BeginDraw(kept, ScreenRect{0, 0, 32, 48}, *projection, false);
    }
    EXPECT_EQ(platform::gdi::LiveGdiObjects(), before);
}

}  // namespace
