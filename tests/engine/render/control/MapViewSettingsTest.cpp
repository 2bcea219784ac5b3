/*
 * Checks the map view settings record and the holder that shares it between threads. Defaults are
 * compared value by value, while the copy and threading tests build their records with a helper
 * that derives several fields from one seed. A reader that knows the seed can rebuild the expected
 * fields and so notice a mixture of two records. The writer thread stores whole records, and the
 * test thread reads them through snapshots held by shared pointer.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/render/control/SharedMapViewSettings.h"

namespace {

TEST(MapViewSettingsTest, Defaults) {
    const MapViewSettings s;
    EXPECT_EQ(s.highlightElementColour, 0x0080FFu);
    EXPECT_EQ(s.highlightLineColour, 0x0080FFu);
    EXPECT_EQ(s.highlightSecondColour, 0x252525u);
    EXPECT_EQ(s.highlightElementWidth, 10);
    EXPECT_EQ(s.highlightLineWidth, 10);
    EXPECT_EQ(s.highlightSecondWidth, 5);
    EXPECT_EQ(s.trafficLineColour, 255u);
    EXPECT_EQ(s.trafficFillColour, 0u);
    EXPECT_EQ(s.trafficLineWidth, 1);
    EXPECT_EQ(s.spareColour, 0xC8FF00u);
    EXPECT_EQ(s.routeElementColour, 255u);
    EXPECT_EQ(s.spareWidth, 10);
    EXPECT_EQ(s.routeElementWidth, 16);
    EXPECT_EQ(s.highlightMaxScale, 180.0);
    EXPECT_EQ(s.markerOffset2DX, 0.5f);
    EXPECT_EQ(s.markerOffset2DY, 0.5f);
    EXPECT_EQ(s.markerOffset3DX, 0.5f);
    EXPECT_EQ(s.markerOffset3DY, 0.8f);
    EXPECT_FALSE(s.dayLabelFont.useFont);
    EXPECT_FALSE(s.dayLabelFont.apply);
    EXPECT_FALSE(s.nightLabelFont.apply);
    EXPECT_TRUE(s.landmarkFile.empty());
}

// Seed 7 gives a font height of -7, a night value2 of 8 and a landmark file ending in
// Landmarks7.sfs. Fields not set here keep their defaults.
MapViewSettings Edited(uint32_t seed) {
    MapViewSettings s;
    s.highlightElementColour = seed;
    s.routeElementWidth = static_cast<int16_t>(seed);
    s.markerOffset3DY = static_cast<float>(seed);
    s.dayLabelFont.font.lfHeight = -static_cast<int32_t>(seed);
    s.dayLabelFont.font.lfFaceName[0] = u'D';
    s.dayLabelFont.useFont = s.dayLabelFont.apply = true;
    s.dayLabelFont.value1 = seed;
    s.nightLabelFont.font.lfFaceName[0] = u'N';
    s.nightLabelFont.value2 = seed + 1;
    s.landmarkFile = L"\\Card\\Maps\\Landmarks" + std::to_wstring(seed) + L".sfs";
    return s;
}

TEST(MapViewSettingsTest, ACopyCopiesBothFontsAndTheLandmarkFile) {
    const MapViewSettings original = Edited(7);
    MapViewSettings copy;
    // Assignment and the copy construction further down are separate operations in C++, so each
    // gets its own check.
    copy = original;
    EXPECT_EQ(copy.dayLabelFont.font.lfHeight, -7);
    EXPECT_EQ(copy.dayLabelFont.font.lfFaceName[0], u'D');
    EXPECT_TRUE(copy.dayLabelFont.useFont);
    EXPECT_TRUE(copy.dayLabelFont.apply);
    EXPECT_EQ(copy.dayLabelFont.value1, 7u);
    EXPECT_EQ(copy.nightLabelFont.font.lfFaceName[0], u'N');
    EXPECT_EQ(copy.nightLabelFont.value2, 8u);
    EXPECT_EQ(copy.landmarkFile, L"\\Card\\Maps\\Landmarks7.sfs");
    EXPECT_EQ(copy.routeElementWidth, 7);
    const MapViewSettings constructed(original);
    EXPECT_EQ(constructed.landmarkFile, original.landmarkFile);
}

TEST(MapViewSettingsTest, AReaderNeverSeesAHalfWrittenRecord) {
    SharedMapViewSettings shared;
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        for (uint32_t i = 1; i <= 2000; ++i) shared.Store(Edited(i));
        stop = true;
    });
    int reads = 0;
    // Goes on until the writer is done and at least one stored record was compared, so a writer
    // that finishes first cannot leave the test without a check.
    while (!stop || reads == 0) {
        const std::shared_ptr<const MapViewSettings> s = shared.Snapshot();
        // The colour identifies the record: seeds run from 1 to 2000, so none can equal the
        // default 0x0080FF, which is 33023.
        const uint32_t seed = s->highlightElementColour;
        if (seed == 0x0080FF) continue;  // the defaults before the first store
        ASSERT_EQ(s->landmarkFile, Edited(seed).landmarkFile);
        ASSERT_EQ(s->dayLabelFont.value1, seed);
        ASSERT_EQ(s->nightLabelFont.value2, seed + 1);
        ++reads;
    }
    writer.join();
    EXPECT_EQ(shared.Snapshot()->highlightElementColour, 2000u);
}

}  // namespace
