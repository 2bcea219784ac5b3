#include <gtest/gtest.h>

#include "engine/render/landmarks/LandmarkObject.h"
#include "engine/render/map/LandmarkList.h"
#include "foundation/gfx/IBitmapContext.h"
#include "tests/engine/render/landmarks/LandmarkViewFixture.h"
#include "tests/support/writers/SfsArchiveWriter.h"

namespace {

using landmarktest::LandmarkEntry;
using landmarktest::LandmarksIni;
using landmarktest::PlainPng;

class LandmarkListTest : public landmarktest::LandmarkViewFixture {
protected:
    LandmarkListTest() {
        Write(L"cube.lmk", testsupport::WriteLmk(testsupport::UnitCubeModel(25.0f)));
        Write(L"icon.png", PlainPng(16, 16, 0xC00000));
    }
    ~LandmarkListTest() override { list_.Clear(); }

    // An archive "Europe.map" beside the plain files, holding its own list of `count`.
    void WriteArchive(size_t count) {
        SfsArchiveWriter archive;
        archive.AddFile("Landmarks.ini",
                        LandmarksIni(std::vector<LandmarkEntry>(count, LandmarkEntry{"cube.lmk", "packed.png"})));
        archive.AddFile("packed.png", PlainPng(8, 8, 0x00C000));
        Write(L"Europe.map", archive.Build());
    }

    LandmarkList list_;
};

TEST_F(LandmarkListTest, MapPathFindsTheFileBesideTheMap) {
    Write(L"Landmarks.ini", LandmarksIni({{"cube.lmk", "icon.png"}, {"cube.lmk", "icon.png", 8001000, 50001000}}));
    struct Case {
        const wchar_t* path;
        size_t count;
    } cases[] = {{L"Europe.map", 0}, {L"\\Card\\Maps\\Europe.map", 2}, {L"/card/maps/Europe.map", 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(list_.Load(c.path), c.count) << c.path;
        EXPECT_EQ(list_.Count(), c.count);
    }
    const LandmarkPtr second = list_.Landmarks().back();
    EXPECT_EQ(second->position, (GeoPointMicro{8001000, 50001000}));
    EXPECT_EQ(second->objectFile, L"/card/maps/cube.lmk");
    EXPECT_EQ(second->country, L"Utopia");
    EXPECT_EQ(second->city, L"Town");
    EXPECT_EQ(second->originalName, L"Tower");
    EXPECT_EQ(second->Icon()->GetWidth(), 16);
    EXPECT_FALSE(second->FromArchive());
    EXPECT_EQ(list_.VisibilityThreshold(), 40.0f);
    list_.Clear();
    EXPECT_TRUE(list_.IsEmpty());
}

TEST_F(LandmarkListTest, PlainFileWinsOverTheArchive) {
    WriteArchive(3);
    ASSERT_EQ(list_.Load(L"\\Card\\Maps\\Europe.map"), 3u);
    EXPECT_TRUE(list_.Landmarks().front()->FromArchive());
    // The icon inside the archive is found because the list came from there.
    EXPECT_EQ(list_.Landmarks().front()->Icon()->GetWidth(), 8);
    list_.Clear();
    Write(L"Landmarks.ini", LandmarksIni({{"cube.lmk", "icon.png"}}));
    EXPECT_EQ(list_.Load(L"\\Card\\Maps\\Europe.map"), 1u);
    EXPECT_FALSE(list_.Landmarks().front()->FromArchive());
}

TEST_F(LandmarkListTest, ArchiveMountedByTheMapStaysMountedWhenTheListClears) {
    WriteArchive(1);
    SfsArchiveMount mapMount(L"\\Card\\Maps\\Europe.map");
    ASSERT_TRUE(mapMount.IsMounted(L""));
    ASSERT_EQ(list_.Load(L"\\Card\\Maps\\Europe.map"), 1u);
    list_.Clear();
    EXPECT_TRUE(mapMount.IsMounted(L"\\Card\\Maps\\Europe.map"));
    // The list's own mount goes with the list.
    (void)mapMount.UnmountAll();
    ASSERT_EQ(list_.Load(L"\\Card\\Maps\\Europe.map"), 1u);
    list_.Clear();
    EXPECT_FALSE(mapMount.IsMounted(L"\\Card\\Maps\\Europe.map"));
}

TEST_F(LandmarkListTest, NoFileOrNoArchiveYieldsNothing) {
    EXPECT_EQ(list_.Load(L"\\Card\\Maps\\Europe.map"), 0u);
    Write(L"Europe.map", std::string("not an archive"));
    EXPECT_EQ(list_.Load(L"\\Card\\Maps\\Europe.map"), 0u);
    Write(L"Landmarks.ini", LandmarksIni({{"cube.lmk", "icon.png"}}, 0));
    EXPECT_EQ(list_.Load(L"\\Card\\Maps\\Europe.map"), 0u);
}

TEST_F(LandmarkListTest, BadEntriesAreSkippedOrCapped) {
    const std::vector<LandmarkEntry> entries = {
        {"..\\..\\secret.lmk", "icon.png"},       // leaves the folder: skipped
        {"cube.lmk", "\\Windows\\icon.png"},      // absolute: skipped
        {"cube.lmk", "missing.png"},              // kept without icon
        {"cube.lmk", ""},                          // kept without icon
    };
    Write(L"Landmarks.ini", LandmarksIni(entries, 1000000));
    ASSERT_EQ(list_.Load(L"\\Card\\Maps\\Europe.map"), 2u);
    for (const LandmarkPtr& landmark : list_.Landmarks()) EXPECT_EQ(landmark->Icon()->GetKitBitmap(), nullptr);
    EXPECT_TRUE(list_.Landmarks().back()->iconFile.empty());
}

TEST_F(LandmarkListTest, CountIsCappedAtAThousand) {
    std::vector<LandmarkEntry> entries(LandmarkList::kMaxLandmarks + 5, LandmarkEntry{"cube.lmk", ""});
    Write(L"Landmarks.ini", LandmarksIni(entries));
    EXPECT_EQ(list_.Load(L"\\Card\\Maps\\Europe.map"), static_cast<size_t>(LandmarkList::kMaxLandmarks));
}

TEST_F(LandmarkListTest, ThresholdAndViewModeDecideWhatIsBuiltAndDrawn) {
    Write(L"Landmarks.ini", LandmarksIni({{"cube.lmk", "icon.png"}, {"cube.lmk", "icon.png", 7100000, 49100000}},
                                         -1, "40.0"));
    ASSERT_EQ(list_.Load(L"\\Card\\Maps\\Europe.map"), 2u);
    const Landmark& near = *list_.Landmarks().front();
    const Landmark& far = *list_.Landmarks().back();
    // Too coarse: nothing at all.
    auto coarse = landmarktest::TiltedView(320, 240, 40.01, 45);
    EXPECT_FALSE(list_.Draw3D(Begin(*coarse)));
    EXPECT_FALSE(list_.DrawIcons(Begin(*coarse)));
    EXPECT_EQ(near.Object(), nullptr);
    // Flat: icons only, no models.
    auto flat = landmarktest::FlatView(320, 240, 40.0);
    EXPECT_FALSE(list_.Draw3D(Begin(*flat)));
    EXPECT_EQ(near.Object(), nullptr);
    EXPECT_TRUE(list_.DrawIcons(Begin(*flat)));
    // Tilted at exactly the threshold: the model of the landmark in view is built.
    auto tilted = landmarktest::TiltedView(320, 240, 40.0, 45);
    EXPECT_TRUE(list_.Draw3D(Begin(*tilted)));
    ASSERT_NE(near.Object(), nullptr);
    EXPECT_TRUE(near.Object()->HasTree());
    EXPECT_EQ(far.Object(), nullptr);
    EXPECT_TRUE(list_.DrawIcons(Begin(*tilted)));
}

TEST_F(LandmarkListTest, LandmarkLeavingTheViewLosesItsModelAndGetsItBack) {
    Write(L"Landmarks.ini", LandmarksIni({{"cube.lmk", "icon.png"}}));
    ASSERT_EQ(list_.Load(L"\\Card\\Maps\\Europe.map"), 1u);
    const Landmark& landmark = *list_.Landmarks().front();
    auto tilted = landmarktest::TiltedView(320, 240, 10.0, 45);
    EXPECT_TRUE(list_.Draw3D(Begin(*tilted)));
    EXPECT_NE(landmark.Object(), nullptr);
    // Driving on north: the landmark falls behind the camera.
    tilted->SetCenter(GeoPointMicro{8000000, 50100000});
    EXPECT_FALSE(list_.Draw3D(Begin(*tilted)));
    EXPECT_EQ(landmark.Object(), nullptr);
    tilted->SetCenter(landmarktest::kViewCentre);
    EXPECT_TRUE(list_.Draw3D(Begin(*tilted)));
    EXPECT_NE(landmark.Object(), nullptr);
}

}  // namespace
