/*
 * Checks the projection that wraps a flat one and tilts its picture into perspective. A map point
 * first passes through the inner projection and the resulting screen point is then tilted about
 * the screen centre; the way back undoes the tilt first. Rows beyond a cut row have no image, so
 * segments are clipped there before tilting. The tests also cover the horizon, the detail bands,
 * the tilt limits, and the independence of clones and refilled copies.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/render/view/LinearProjection.h"
#include "engine/render/view/TiltedProjection.h"

namespace {

constexpr GeoPointMicro kViewCenter{8000000, 50000000};
// Both coordinates have this value when a point has no image, so callers can recognise it without
// a separate flag.
constexpr int32_t kNoImage = std::numeric_limits<int32_t>::max();

// 320 x 240 pixels, view distance 20000, cut offset 0.
std::unique_ptr<PerspectiveProjection> MakePerspective(int32_t tilt) {
    // The inner projection is complete before it is wrapped, and ownership then moves to the
    // perspective projection.
    auto inner = std::make_unique<LinearProjection>(GeoRectMicro{7000000, 49000000, 9000000, 51000000});
    EXPECT_TRUE(inner->SetScale(10.0));
    inner->SetCenter(kViewCenter);
    inner->SetScreenSize(320, 240);
    auto projection = std::make_unique<PerspectiveProjection>(std::move(inner));
    EXPECT_TRUE(projection->SetTilt(tilt));
    return projection;
}

}  // namespace

TEST(TiltedProjectionTest, ThirtyDegrees) {
    const auto projection = MakePerspective(30);
    EXPECT_EQ(projection->GetCutRow(), 50000);
    EXPECT_EQ(projection->GetHorizonRow(), -192);
    struct Case {
        ScreenPoint flat;
        ScreenPoint tilted;
    };
    // A row 12000 above the centre is scaled by 20000 / (20000 + 12000 * sin 30) = 0.769, so x is
    // 16000 - 16000 * 0.769 = 3692 and y is 12000 - 12000 * cos 30 * 0.769 = 4006. A row 8000
    // below the centre is enlarged by 20000 / 16000 = 1.25, which takes x from 1000 to -2750.
    const Case cases[] = {{{0, 0}, {3692, 4006}}, {{1000, 20000}, {-2750, 20660}}, {{16000, 12000}, {16000, 12000}}};
    for (const Case& c : cases) {
        EXPECT_EQ(projection->TiltPoint(c.flat), c.tilted) << c.flat.x << "," << c.flat.y;
        EXPECT_EQ(projection->UntiltPoint(c.tilted), c.flat) << c.flat.x << "," << c.flat.y;
    }
    // Map points go through the inner projection first; the view centre stays put.
    EXPECT_EQ(projection->GeoToScreen(kViewCenter), (ScreenPoint{16000, 12000}));
    EXPECT_EQ(projection->ScreenToGeo({16000, 12000}), kViewCenter);
}

TEST(TiltedProjectionTest, HorizonRowsAndTheVisibleRows) {
    struct Case {
        int32_t tilt;
        int32_t horizon;
    };
    // These rows lie at nine tenths of the distance from the centre to the true horizon. For 70
    // degrees that distance is 20000 / tan 70 = 7279 hundredths, and 12000 - 0.9 * 7279 = 5449, or
    // row 54. At tilt 0 the row is simply 0.
    for (const Case& c : {Case{0, 0}, Case{30, -192}, Case{60, 16}, Case{70, 54}}) {
        EXPECT_EQ(MakePerspective(c.tilt)->GetHorizonRow(), c.horizon) << c.tilt;
    }
    const auto steep = MakePerspective(70);
    // Rows above the horizon do not count as on screen, although they lie inside the 240 pixel
    // rows.
    EXPECT_FALSE(steep->IsOnScreen({0, 53}));
    EXPECT_FALSE(steep->IsOnScreen({100, 0}));
    EXPECT_TRUE(steep->IsOnScreen({0, 54}));
    EXPECT_TRUE(steep->IsOnScreen({319, 239}));
    EXPECT_FALSE(steep->IsOnScreen({320, 100}));
    EXPECT_FALSE(steep->IsOnScreen({100, 240}));
}

TEST(TiltedProjectionTest, DetailBandsDivideTheRowsBelowTheHorizon) {
    const auto projection = MakePerspective(70);
    projection->SetDetailBandCount(4);
    projection->SetDetailBandCount(0);  // ignored
    EXPECT_EQ(projection->GetDetailBandCount(), 4);
    // The 186 rows from 54 to 240 are split into four bands of 46.5, counted from the bottom up:
    // 240 - 46.5 = 193.5 gives 194. From band 4 on the answer stays at the horizon.
    const int32_t tops[] = {240, 194, 147, 101, 54, 54, 54};
    for (int32_t band = 0; band < 7; ++band) EXPECT_EQ(projection->GetDetailBandTop(band), tops[band]) << band;
}

TEST(TiltedProjectionTest, TiltLimits) {
    const auto projection = MakePerspective(70);
    // The range is 0 to 70 degrees in steps of 5. A step or a value outside it returns false and
    // leaves the tilt as it was.
    EXPECT_FALSE(projection->TiltUp());
    EXPECT_FALSE(projection->SetTilt(71));
    EXPECT_FALSE(projection->SetTilt(-1));
    EXPECT_EQ(projection->GetTilt(), 70);
    EXPECT_TRUE(projection->TiltDown());
    EXPECT_EQ(projection->GetTilt(), 65);

    const auto flat = MakePerspective(0);
    EXPECT_FALSE(flat->TiltDown());
    EXPECT_TRUE(flat->TiltUp());
    EXPECT_EQ(flat->GetTilt(), 5);
    EXPECT_NE(flat->TiltPoint({0, 0}), (ScreenPoint{0, 0}));
    EXPECT_TRUE(flat->TiltDown());
    // Flat again: every tilt operation is the identity.
    EXPECT_EQ(flat->GetHorizonRow(), 0);
    // A cut row of 0 on a flat view does not clip anything: the points and the segment below lie
    // far past it and come back unchanged.
    EXPECT_EQ(flat->GetCutRow(), 0);
    EXPECT_EQ(flat->TiltPoint({0, 0}), (ScreenPoint{0, 0}));
    EXPECT_EQ(flat->UntiltPoint({123, 99999}), (ScreenPoint{123, 99999}));
    ScreenPoint a, b;
    EXPECT_TRUE(flat->ClipAndTiltSegment({1, 900000}, {2, 800000}, a, b));
    EXPECT_EQ(a, (ScreenPoint{1, 900000}));
    EXPECT_EQ(b, (ScreenPoint{2, 800000}));
}

TEST(TiltedProjectionTest, SegmentsAreClippedAtTheCutRowBeforeTilting) {
    const auto projection = MakePerspective(30);  // cut row 50000
    ScreenPoint a, b;
    // Both ends are below the cut row, so no part of the segment is left to draw.
    EXPECT_FALSE(projection->ClipAndTiltSegment({0, 60000}, {100, 50001}, a, b));
    // The far end stays; the near end moves along the segment onto the cut row.
    EXPECT_TRUE(projection->ClipAndTiltSegment({0, 0}, {1000, 100000}, a, b));
    EXPECT_EQ(a, projection->TiltPoint({0, 0}));
    // The segment reaches row 50000 halfway along, where x is 500.
    EXPECT_EQ(b, projection->TiltPoint({500, 50000}));
    EXPECT_TRUE(projection->ClipAndTiltSegment({1000, 100000}, {0, 0}, a, b));
    // With the ends swapped the clipped end is the first one: each output keeps the place of its
    // input.
    EXPECT_EQ(a, projection->TiltPoint({500, 50000}));
    // A single point below the cut row has no image.
    EXPECT_EQ(projection->TiltPoint({0, 50001}), (ScreenPoint{kNoImage, kNoImage}));
    // Near the cut row the picture grows twentyfold: far to the side stays on its side.
    EXPECT_EQ(projection->TiltPoint({2000000000, 50000}).x, kNoImage);
    // The offset from the centre saturates at the int32 minimum before the centre's 16000 is added
    // back. Wrapping instead would throw the point to the other side of the screen.
    EXPECT_EQ(projection->TiltPoint({-2000000000, 50000}).x, std::numeric_limits<int32_t>::min() + 16000);
}

TEST(TiltedProjectionTest, ProjectSegmentTiltsOnlyWhenAsked) {
    const auto projection = MakePerspective(30);
    const GeoPointMicro from{8001000, 50001000};
    const GeoPointMicro to{7999000, 50002000};
    ScreenPoint a, b;
    EXPECT_TRUE(projection->ProjectSegment(from, to, a, b, false));
    EXPECT_EQ(a, (ScreenPoint{16714, 10889}));  // the flat point of the linear projection
    ScreenPoint tiltedA, tiltedB;
    EXPECT_TRUE(projection->ProjectSegment(from, to, tiltedA, tiltedB, true));
    // Both ends lie well above the cut row, so nothing is clipped and tilting the flat ends one by
    // one must give the same result.
    EXPECT_EQ(tiltedA, projection->TiltPoint(a));
    EXPECT_EQ(tiltedB, projection->TiltPoint(b));
}

TEST(TiltedProjectionTest, TheTrueHorizonRowUntiltsToADefinedPoint) {
    // With view distance 0 the true horizon is the centre row itself.
    const auto projection = MakePerspective(30);
    projection->SetViewDistance(0);
    // Undoing the tilt would divide zero by zero on this row, so it must give the no-image point.
    // One pixel lower there is a result again.
    EXPECT_EQ(projection->UntiltPoint({500, 12000}), (ScreenPoint{kNoImage, kNoImage}));
    const ScreenPoint below = projection->UntiltPoint({500, 12100});
    EXPECT_NE(below.y, kNoImage);
}

TEST(TiltedProjectionTest, CloneCopiesTheTiltAndOwnsItsOwnInner) {
    const auto projection = MakePerspective(45);
    projection->SetDetailBandCount(3);
    const auto copy = projection->Clone();
    // Changes the inner projection and then the tilt of the source, so that state shared at either
    // level would show in the copy.
    projection->SetCenter({0, 0});
    ASSERT_TRUE(projection->SetTilt(10));
    EXPECT_EQ(copy->GetTilt(), 45);
    EXPECT_EQ(copy->GetDetailBandCount(), 3);
    EXPECT_EQ(copy->GetCenter(), kViewCenter);
    // The kind is that of the inner projection, so it does not tell a tilted projection from a
    // flat one.
    EXPECT_EQ(copy->GetKind(), kLinearProjectionKind);
    EXPECT_EQ(copy->TiltPoint({0, 0}), MakePerspective(45)->TiltPoint({0, 0}));
}

// A projection refilled in place answers as the clone of its source would, and a kind that
// differs (flat into tilted, tilted into flat, a tilted one around another inner kind) is
// refused with nothing changed.
TEST(TiltedProjectionTest, CopyFromRefillsInPlaceAsCloneWould) {
    const auto source = MakePerspective(45);
    source->SetDetailBandCount(3);
    source->SetViewDistance(15000);
    source->SetRotation(30.0);
    const auto target = MakePerspective(10);
    ASSERT_TRUE(target->CopyFrom(*source));
    // The clone must be taken before the source changes below, since it is the reference for what
    // the target received.
    const auto clone = source->Clone();
    source->SetCenter({0, 0});
    ASSERT_TRUE(source->SetTilt(20));
    for (const ScreenPoint p : {ScreenPoint{0, 0}, ScreenPoint{16000, 12000}, ScreenPoint{-5000, 30000}}) {
        EXPECT_EQ(target->TiltPoint(p), clone->TiltPoint(p));
        EXPECT_EQ(target->ScreenToGeo(p), clone->ScreenToGeo(p));
    }
    for (const GeoPointMicro g : {kViewCenter, GeoPointMicro{8010000, 50020000}})
        EXPECT_EQ(target->GeoToScreen(g), clone->GeoToScreen(g));
    EXPECT_EQ(target->GetTilt(), 45);
    EXPECT_EQ(target->GetHorizonRow(), clone->GetHorizonRow());
    // The cut row is read through the concrete type; if the clone had another type, the reference
    // cast would throw.
    EXPECT_EQ(target->GetCutRow(), dynamic_cast<const PerspectiveProjection&>(*clone).GetCutRow());
    EXPECT_EQ(target->GetDetailBandTop(1), clone->GetDetailBandTop(1));
    EXPECT_EQ(target->GetRotation(), 30.0);

    LinearProjection flat(GeoRectMicro{7000000, 49000000, 9000000, 51000000});
    ASSERT_TRUE(flat.SetScale(25.0));
    flat.SetCenter({8100000, 50100000});
    flat.SetScreenSize(480, 272);
    // Its bounds differ from the source's on purpose, so the comparison of world bounds proves
    // that they are copied too.
    LinearProjection flatTarget(GeoRectMicro{0, 0, 1, 1});
    ASSERT_TRUE(flatTarget.CopyFrom(flat));
    EXPECT_EQ(flatTarget.GeoToScreen({8110000, 50090000}), flat.GeoToScreen({8110000, 50090000}));
    EXPECT_EQ(flatTarget.GetWorldBounds(), flat.GetWorldBounds());

    // Both report the same kind here, so the refusal has to rest on more than GetKind.
    EXPECT_FALSE(target->CopyFrom(flat));
    EXPECT_EQ(target->GetTilt(), 45);
    EXPECT_FALSE(flatTarget.CopyFrom(*source));
    EXPECT_EQ(flatTarget.GetScale(), flat.GetScale());
    // The outer types match but the inner ones do not. The tilt staying at its initial 0, not the
    // source's 20, shows that the inner projection is checked before anything is copied.
    PerspectiveProjection aroundTilted(MakePerspective(30));
    EXPECT_FALSE(aroundTilted.CopyFrom(*source));
    EXPECT_EQ(aroundTilted.GetTilt(), 0);
    // Copying a projection onto itself is accepted.
    EXPECT_TRUE(target->CopyFrom(*target));
}
