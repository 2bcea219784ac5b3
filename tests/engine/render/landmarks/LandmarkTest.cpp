#include <gtest/gtest.h>

#include "engine/render/landmarks/Landmark.h"
#include "engine/render/landmarks/LandmarkObject.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/kit/KitTarget.h"
#include "tests/engine/render/landmarks/LandmarkTestSupport.h"
#include "tests/engine/render/landmarks/LandmarkViewFixture.h"
#include "tests/support/writers/SfsArchiveWriter.h"

namespace {

using landmarktest::kOne;
using landmarktest::kViewCentre;
using landmarktest::PlainPng;

class LandmarkTest : public landmarktest::LandmarkViewFixture {
protected:
    LandmarkTest() {
        // 25 m on each side: 12.5 pixels at 2 m per pixel.
        Write(L"cube.lmk", testsupport::WriteLmk(testsupport::UnitCubeModel(25.0f)));
        Write(L"icon.png", PlainPng(16, 16, 0xC00000));
    }
    LandmarkPtr Make(bool fromArchive = false) {
        LandmarkPtr landmark(new Landmark(fromArchive));
        landmark->objectFile = landmarktest::kLandmarkFolder + L"cube.lmk";
        landmark->iconFile = landmarktest::kLandmarkFolder + L"icon.png";
        landmark->position = kViewCentre;
        return landmark;
    }
    static size_t Count(const std::vector<std::wstring>& calls, const std::wstring& start) {
        size_t n = 0;
        for (const std::wstring& c : calls) n += c.rfind(start, 0) == 0 ? 1 : 0;
        return n;
    }
};

TEST(HundredthsToFixTest, WholePartAndRemainder) {
    EXPECT_EQ(HundredthsToFix(250), (2 << 16) | 50);
    EXPECT_EQ(static_cast<uint32_t>(HundredthsToFix(-150)), 0xFFFF0032u);
    EXPECT_EQ(HundredthsToFix(0), 0);
}

TEST_F(LandmarkTest, IconsLoadFromPlainFilesAndFromArchivesOnlyWhenAllowed) {
    const LandmarkPtr plain = Make();
    EXPECT_TRUE(plain->LoadIcon());
    EXPECT_EQ(plain->Icon()->GetWidth(), 16);
    EXPECT_NE(plain->Icon()->GetMask(), nullptr);

    const LandmarkPtr noName = Make();
    noName->iconFile.clear();
    EXPECT_FALSE(noName->LoadIcon());
    EXPECT_EQ(noName->Icon()->GetKitBitmap(), nullptr);

    SfsArchiveWriter archive;
    archive.AddFile("packed.png", PlainPng(8, 8, 0x00C000));
    Write(L"Icons.sfs", archive.Build());
    SfsArchiveMount mount(L"\\Card\\Maps\\Icons.sfs");
    ASSERT_TRUE(mount.IsMounted(L""));
    for (bool fromArchive : {false, true}) {
        const LandmarkPtr packed = Make(fromArchive);
        packed->iconFile = landmarktest::kLandmarkFolder + L"packed.png";
        EXPECT_EQ(packed->LoadIcon(), fromArchive);
    }
    const LandmarkPtr broken = Make();
    broken->iconFile = Write(L"broken.png", std::string("no picture"));
    EXPECT_FALSE(broken->LoadIcon());
}

TEST_F(LandmarkTest, ModelIsBuiltOncePerScaleAndReleasedOnRequest) {
    const LandmarkPtr landmark = Make();
    auto tilted = landmarktest::TiltedView(320, 240, 2.0, 45);
    IDrawingContext* view = Begin(*tilted);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(landmark->LoadObject(*view, 0));
    const LandmarkObject* first = landmark->Object();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->HasTree());
    EXPECT_EQ(landmark->BuildScale(), 2.0f);
    ASSERT_TRUE(landmark->LoadObject(*view, 0));
    EXPECT_EQ(landmark->Object(), first);
    // Any change of scale builds anew.
    ASSERT_TRUE(tilted->SetScale(2.0001));
    view = Begin(*tilted);
    ASSERT_TRUE(landmark->LoadObject(*view, 0));
    EXPECT_NE(landmark->Object(), first);
    EXPECT_TRUE(landmark->UnloadObject());
    EXPECT_EQ(landmark->Object(), nullptr);
    EXPECT_FALSE(landmark->UnloadObject());
}

TEST_F(LandmarkTest, MissingModelKeepsAnEmptyObjectUntilTheScaleChanges) {
    const LandmarkPtr landmark = Make();
    landmark->objectFile = landmarktest::kLandmarkFolder + L"none.lmk";
    auto tilted = landmarktest::TiltedView(320, 240, 2.0, 45);
    IDrawingContext* view = Begin(*tilted);
    EXPECT_FALSE(landmark->LoadObject(*view, 0));
    ASSERT_NE(landmark->Object(), nullptr);
    EXPECT_FALSE(landmark->Object()->HasTree());
    EXPECT_TRUE(landmark->LoadObject(*view, 0));
}

TEST_F(LandmarkTest, CubeSeenFromTheSouthShowsItsTopAboveItsBottomAndHidesItsBackFaces) {
    const LandmarkPtr landmark = Make();
    ASSERT_TRUE(landmark->LoadIcon());
    auto tilted = landmarktest::TiltedView(320, 240, 2.0, 45);
    IDrawingContext* view = Begin(*tilted);
    ASSERT_TRUE(landmark->LoadObject(*view, 0));
    const std::vector<std::wstring> calls = rendertest::TracedKitCalls([&] { landmark->Draw(*view, 0); });
    // Top and south faces only; no icon.
    EXPECT_EQ(Count(calls, L"DrawBuffer(4 vertices"), 2u);
    EXPECT_EQ(Count(calls, L"Blit"), 0u);
    const LandmarkRenderContext& context = landmark->Object()->Context();
    const kit::KitCamera& camera = view->GetRenderTarget()->Camera();
    auto screenY = [&](const FixVec3& model) {
        const FixVec3 c = kit::KitMath::Add(kit::KitMath::Apply(context.matrix, model), context.translation);
        int32_t x = 0, y = 0;
        EXPECT_TRUE(camera.Project(c[0], c[1], c[2], x, y));
        return y;
    };
    const int32_t side = gfx::Div16(25 * kOne, 2 * kOne);
    EXPECT_LT(screenY(FixVec3{0, side, 0}), screenY(FixVec3{0, 0, 0}));
    // The base stands where the map has the landmark's position.
    ViewPoint base{0, 0};
    ASSERT_TRUE(view->ProjectPoint(kViewCentre, base, 0));
    EXPECT_NEAR(gfx::FixedToDouble(screenY(FixVec3{0, 0, 0})), base.y / 100.0, 1.0);
}

TEST_F(LandmarkTest, IconIsDrawnInFlatViewsAndInTiltedOnesWithoutAModel) {
    const LandmarkPtr landmark = Make();
    ASSERT_TRUE(landmark->LoadIcon());
    auto tilted = landmarktest::TiltedView(320, 240, 2.0, 45);
    IDrawingContext* view = Begin(*tilted);
    std::vector<std::wstring> calls = rendertest::TracedKitCalls([&] { landmark->Draw(*view, 0); });
    EXPECT_EQ(Count(calls, L"DrawBuffer"), 0u);
    EXPECT_GE(Count(calls, L"Blit"), 1u);
    ASSERT_TRUE(landmark->LoadObject(*view, 0));
    auto flat = landmarktest::FlatView(320, 240, 2.0);
    view = Begin(*flat);
    calls = rendertest::TracedKitCalls([&] { landmark->Draw(*view, 0); });
    EXPECT_EQ(Count(calls, L"DrawBuffer"), 0u);
    EXPECT_GE(Count(calls, L"Blit"), 1u);
}

}  // namespace
