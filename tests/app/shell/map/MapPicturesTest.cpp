// Map pictures: the picture cache and its dynamic images, the position arrow with the lane
// pictures below it, and the flags on the route plan's targets.
#include <atomic>
#include <set>
#include <thread>

#include "app/shell/DynamicImages.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/map/CPositionArrowOverlay.h"
#include "app/shell/map/CTargetFlagOverlay.h"
#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/files/File.h"
#include "platform/kit/KitBitmap.h"
#include "tests/app/shell/map/MapManagerFixture.h"
#include "tests/engine/render/overlays/RecordingContext.h"
#include "tests/support/writers/SfsArchiveWriter.h"

namespace maptest {
namespace {

// A picture drawn: where, on which kind of point, and its width (the test pictures differ
// in width).
struct Drawn {
    // True for a picture placed on a GeoPoint, with x and y cut to whole degrees; false for one
    // placed on a ViewPoint, with x and y in view units.
    bool geographic;
    int32_t x;
    int32_t y;
    int32_t width;
    // Compares the four fields, which lets the tests check whole lists of drawings, order
    // included, with one EXPECT_EQ.
    bool operator==(const Drawn&) const = default;
};

// Geographic points project to (x * 100, y * 100); points with x < 0 lie outside the view.
class PictureCanvas : public overlaytest::RecordingContext {
public:
    std::vector<Drawn> drawn;
    // The opaque pixels of each drawn picture's mask (-1 without a mask).
    std::vector<int> maskCoverage;
    // Answer of Is3D; a test switches it between drawings.
    bool tilted = false;

    bool DrawBitmap(GeoPoint point, const IBitmapContextFPtr& image) override {
        drawn.push_back({true, static_cast<int32_t>(point.x), static_cast<int32_t>(point.y), WidthOf(image)});
        // Filled for geographic drawings alone, so its entries line up with those and not with
        // drawn as a whole.
        maskCoverage.push_back(CoverageOf(image));
        return true;
    }
    bool DrawBitmap(ViewPoint point, const IBitmapContextFPtr& image, float) override {
        drawn.push_back({false, point.x, point.y, WidthOf(image)});
        return true;
    }
    bool ProjectPoint(GeoPoint point, ViewPoint& out, int32_t) override {
        // The point (10, 20) becomes (1000, 2000). Points outside the view are projected too; it
        // is IsVisible that turns them down.
        out = ViewPoint{static_cast<int32_t>(point.x * 100), static_cast<int32_t>(point.y * 100)};
        return true;
    }
    bool Is3D() const override { return tilted; }
    bool IsVisible(GeoPoint point) override { return point.x >= 0.0f; }

private:
    static int CoverageOf(const IBitmapContextFPtr& image) {
        const kit::KitBitmap* mask = image ? image->GetMask() : nullptr;
        if (mask == nullptr) return -1;
        int opaque = 0;
        for (int32_t y = 0; y < mask->Height(); ++y) {
            // Any mask pixel other than 0 counts as opaque.
            for (int32_t x = 0; x < mask->Width(); ++x) opaque += mask->Pixels().GetPixel(x, y) != 0 ? 1 : 0;
        }
        return opaque;
    }
    static int32_t WidthOf(const IBitmapContextFPtr& image) {
        // The width -1 stands for a missing image or one without a bitmap, so such a drawing is
        // still listed and fails the comparison.
        return image && image->GetKitBitmap() != nullptr ? image->GetKitBitmap()->Width() : -1;
    }
};


class MapPicturesTest : public MapManagerTest {
protected:
    // Dereferences the manager, so MakeManager has to come first.
    CPositionArrowOverlay& Arrow() { return *manager->GetPositionOverlay(); }

    PictureCanvas canvas;
};

TEST_F(MapPicturesTest, TheCourseSelectsOneOfTheTwentyFourArrows) {
    struct Case {
        int32_t course;
        int32_t offset;
        int32_t count;
        int32_t index;
    };
    // The expected values fit steps of 15 degrees that begin 8 degrees early: 7 + 8 = 15 gives
    // arrow 1, 6 + 8 = 14 gives arrow 0, and 352 + 8 = 360 wraps to arrow 0. The offset is added
    // to the course, so 10 - 30 becomes 340 and gives 23, and -725 counts as 355. The count does
    // not change the step: 180 still means arrow 12, which a list of 12 does not have, hence -1.
    const Case cases[] = {
        {0, 0, 24, 0},   {352, 0, 24, 0}, {8, 0, 24, 1},    {6, 0, 24, 0},    {7, 0, 24, 1},
        {180, 0, 24, 12}, {10, -30, 24, 23}, {0, -1, 24, 0}, {-725, 0, 24, 0}, {180, 0, 12, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CPositionArrowOverlay::ArrowIndex(c.course, c.offset, c.count), c.index)
            << c.course << " " << c.offset;
    }
}

TEST_F(MapPicturesTest, TheArrowAndTheLanesAreDrawnBelowThePosition) {
    WriteOverlayPictures();
    MakeManager();
    manager->LoadMapSettings();
    EXPECT_EQ(Arrow().ArrowCount(), 24u);
    EXPECT_EQ(Arrow().LaneCount(), 20u);

    EXPECT_TRUE(Arrow().OnPosition(canvas, GeoPoint{10.0f, 20.0f}, 8));
    // Course 8 selects arrow 1, and the pictures are 40 + k wide, hence 41. The arrow is placed on
    // the geographic point itself.
    EXPECT_EQ(canvas.drawn, std::vector<Drawn>{(Drawn{true, 10, 20, 41})});  // no lane info shown

    manager->SetLaneInfoVisible(true);
    canvas.drawn.clear();
    EXPECT_TRUE(Arrow().OnPosition(canvas, GeoPoint{10.0f, 20.0f}, 8));
    EXPECT_EQ(canvas.drawn.size(), 1u);  // none for this manoeuvre

    core->hasLanes = true;
    // By the widths, lane {0, 0} shows picture 2 (18 + 2 = 20) and lane {3, 1} picture 14 (18 + 14
    // = 32). The last lane is drawn first, between end pictures 0 and 1, which are 10 and 12 wide.
    core->lanes.lanes = {LaneEntry{0, 0}, LaneEntry{3, 1}};
    canvas.drawn.clear();
    EXPECT_TRUE(Arrow().OnPosition(canvas, GeoPoint{10.0f, 20.0f}, 8));
    // Below the arrow by a quarter of its height, the ends around the lanes from the last.
    const std::vector<Drawn> expected{
        {true, 10, 20, 41}, {false, -1600, 2800, 10}, {false, -100, 2800, 32},
        {false, 3100, 2800, 20}, {false, 4700, 2800, 12},
    };
    EXPECT_EQ(canvas.drawn, expected);

    // Lane {9, 0} has no picture. As the last lane it is met first, so drawing stops after the
    // opening end picture, lane {0, 0} is not reached and the result is false.
    core->lanes.lanes = {LaneEntry{0, 0}, LaneEntry{9, 0}};
    canvas.drawn.clear();
    EXPECT_FALSE(Arrow().OnPosition(canvas, GeoPoint{10.0f, 20.0f}, 8));
    ASSERT_EQ(canvas.drawn.size(), 2u);  // the arrow and lane picture 0
    EXPECT_EQ(canvas.drawn[1].width, 10);
}

// A picture with transparent parts keeps its mask: each drawing shows it through a context of
// its own, which must not take the picture's mask away with it.
// The state the map view hands over for a frame: a heading on a map turned by a rotation.
class TurnedState final : public IVehicleSymbolState {
public:
    // Gives a heading, a rotation and a fixed position. The other values are null, which tells the
    // overlay that they are not available.
    TurnedState(int16_t heading, float rotation) : heading_(heading), rotation_(rotation) {}
    bool IsTilted() const override { return false; }
    const GeoPoint* GetPosition() const override { return &position_; }
    const int16_t* GetHeading() const override { return &heading_; }
    const ScreenPoint* GetScreenPoint() const override { return nullptr; }
    const float* GetRotation() const override { return &rotation_; }
    const float* GetTilt() const override { return nullptr; }
    const ScreenPoint* GetScreenSize() const override { return nullptr; }
    // The copy holds its own values, so the pointers it returns lead to its own members and stay
    // valid when the original is gone.
    std::unique_ptr<IVehicleSymbolState> Clone() const override { return std::make_unique<TurnedState>(*this); }

private:
    GeoPoint position_{5.0f, 6.0f};
    int16_t heading_;
    float rotation_;
};

// With the map turned to the driving direction the arrow points up the screen, not along the
// compass heading; the redraw on the frozen map keeps that turn.
TEST_F(MapPicturesTest, TheFlatArrowTurnsWithTheMap) {
    WriteOverlayPictures(false);
    MakeManager();
    manager->LoadMapSettings();
    struct Case {
        int16_t heading;
        float rotation;
        int32_t width;  // picture k is 40 + k wide
    };
    // The rotation is added to the heading before the arrow is chosen: 90 - 90 = 0 and 90 + 270 =
    // 360 both give picture 0, 0 + 45.7 gives picture 3 (43 wide), and 350 - 80 = 270 gives
    // picture 18 (58 wide).
    const Case cases[] = {{90, 0.0f, 46}, {90, -90.0f, 40}, {90, 270.0f, 40}, {0, 45.7f, 43}, {350, -80.0f, 58}};
    for (const Case& c : cases) {
        canvas.drawn.clear();
        // The state is a temporary that ends with this statement, so the Redraw after it depends
        // on what the overlay has kept for itself. That is why two equal drawings are expected.
        EXPECT_TRUE(Arrow().Draw(&canvas, TurnedState(c.heading, c.rotation)));
        EXPECT_TRUE(Arrow().Redraw(canvas));
        EXPECT_EQ(canvas.drawn, (std::vector<Drawn>{{true, 5, 6, c.width}, {true, 5, 6, c.width}}))
            << c.heading << " " << c.rotation;
    }
}

TEST_F(MapPicturesTest, AnArrowWithTransparencyKeepsItsMaskFromDrawingToDrawing) {
    WriteOverlayPictures();
    // Writes over the grey arrows under the same names, so the settings still fit. It has to
    // happen before the manager loads its pictures.
    for (int k = 0; k < 24; ++k) {
        imagetest::PngPicture picture;
        picture.width = 40 + k;
        picture.height = 16;
        picture.colourType = 6;  // RGBA: the left half opaque, the right half clear
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // Whole-number division: for the 41 wide picture, columns 0 to 19 are opaque and
                // the other 21 are clear.
                const uint8_t alpha = x < picture.width / 2 ? 0xFF : 0x00;
                picture.rows.insert(picture.rows.end(), {0xFF, 0x9A, 0x1A, alpha});
            }
        }
        root.WriteFile(std::wstring(kBase) + PictureName(L"a", k), imagetest::EncodePng(picture));
    }
    MakeManager();
    manager->LoadMapSettings();
    // Course 8 picks picture 1 in each round. A mask lost in the first drawing would show as -1 in
    // the later ones.
    for (int round = 0; round < 3; ++round) EXPECT_TRUE(Arrow().OnPosition(canvas, GeoPoint{10.0f, 20.0f}, 8)) << round;
    ASSERT_EQ(canvas.maskCoverage.size(), 3u);
    // Picture 1 is 41 wide: 20 opaque columns of 16 rows, the same each time.
    EXPECT_EQ(canvas.maskCoverage, (std::vector<int>{20 * 16, 20 * 16, 20 * 16}));
}

TEST_F(MapPicturesTest, TheThreeDViewDrawsItsOwnArrowAndADisabledOverlayOnlyKeepsThePosition) {
    WriteOverlayPictures(false);
    MakeManager();
    manager->LoadMapSettings();
    EXPECT_FALSE(Arrow().Redraw(canvas));  // no position yet
    canvas.tilted = true;
    // The 3-D view has a single arrow, 99 wide, so course 90 does not select among the flat ones.
    EXPECT_TRUE(Arrow().OnPosition(canvas, GeoPoint{1.0f, 2.0f}, 90));
    EXPECT_EQ(canvas.drawn.back().width, 99);

    Arrow().Disable();
    canvas.drawn.clear();
    canvas.tilted = false;
    // While disabled, the overlay reports success and draws nothing, but takes over the new
    // position and course.
    EXPECT_TRUE(Arrow().OnPosition(canvas, GeoPoint{3.0f, 4.0f}, 180));
    EXPECT_TRUE(canvas.drawn.empty());
    EXPECT_TRUE(Arrow().Redraw(canvas));
    // Redraw works although the overlay is still disabled, and uses what the silent call stored:
    // point (3, 4) and course 180, which is picture 12 and 52 wide.
    EXPECT_EQ(canvas.drawn, std::vector<Drawn>{(Drawn{true, 3, 4, 52})});
    Arrow().Enable();
    EXPECT_TRUE(Arrow().IsEnabled());
}

TEST_F(MapPicturesTest, MissingArrowPicturesFailTheDrawing) {
    // A list with one entry whose file does not exist. This gives two different failures: course 0
    // finds the entry but no picture, and course 90 asks for arrow 6, which the list does not
    // have.
    LoadSettings({.application = "<PositionArrow><Pictures><Pic2D>pics\\none.png</Pic2D></Pictures>"
                                 "</PositionArrow>\n"});
    MakeManager();
    manager->LoadMapSettings();
    EXPECT_FALSE(Arrow().OnPosition(canvas, GeoPoint{1.0f, 1.0f}, 0));  // the picture is missing
    EXPECT_FALSE(Arrow().OnPosition(canvas, GeoPoint{1.0f, 1.0f}, 90));  // beyond the one entry
    EXPECT_TRUE(canvas.drawn.empty());
}

RouteFlagTarget Target(int32_t type, float x, bool hasPosition = true) {
    // The y of 5 is the same for each target, so the projected y is 500 and the cases differ in x
    // alone.
    return RouteFlagTarget{type, hasPosition, GeoPoint{x, 5.0f}};
}

TEST_F(MapPicturesTest, FlagsStandOnTheStartTheStopsAndTheDestination) {
    WriteOverlayPictures();
    MakeManager();
    CTargetFlagOverlay& flags = *manager->GetTargetFlagOverlay();
    // The overlay is registered once the manager exists, before any settings are loaded.
    EXPECT_TRUE(flags.IsRegistered());
    flags.Draw(canvas);
    EXPECT_TRUE(canvas.drawn.empty());  // pictures not loaded yet
    manager->LoadMapSettings();

    struct Case {
        std::vector<RouteFlagTarget> targets;
        std::vector<Drawn> expected;
    };
    // Flags stand 700 to the right of and 700 above the projected point, so x = 1 gives (800,
    // -200). A single target is both first and last and gets the start flag and the end flag. In
    // the long case the type 2 target, the one without a position and the one at x = -1 get no
    // flag. A type 2 target in first place gets no start flag either, so the last case shows the
    // end flag alone.
    const Case cases[] = {
        {{}, {}},
        {{Target(0, 1.0f)}, {{false, 800, -200, 30}, {false, 800, -200, 32}}},
        {{Target(0, 1.0f), Target(1, 2.0f), Target(2, 3.0f), Target(0, 4.0f, false), Target(0, -1.0f),
          Target(0, 6.0f)},
         {{false, 800, -200, 30}, {false, 900, -200, 31}, {false, 1300, -200, 32}}},
        {{Target(2, 1.0f), Target(0, 2.0f)}, {{false, 900, -200, 32}}},
    };
    for (const Case& c : cases) {
        core->targets = c.targets;
        canvas.drawn.clear();
        // Through the map view's listeners, as at the end of each drawing pass.
        core->listeners.Raise(&canvas);
        EXPECT_EQ(canvas.drawn, c.expected) << c.targets.size();
    }
    // The test still holds the core with its listeners. The overlay must have left them by now, or
    // the next Raise would call into a destroyed object.
    manager.reset();
    canvas.drawn.clear();
    core->listeners.Raise(&canvas);
    EXPECT_TRUE(canvas.drawn.empty());
}

TEST_F(MapPicturesTest, APictureIsRegisteredOnceAndAnUnreadableOneNotAtAll) {
    // The picture cache works without a map view, so none is created.
    MakeManager(false);
    root.WriteFile(L"\\Qelmo\\pics\\sign.png", GreyPng(5, 5));
    root.WriteFile(L"\\Qelmo\\pics\\broken.png", std::string("no picture"));
    const int32_t id = manager->GetPictureImageID(L"\\Qelmo\\pics\\sign.png");
    EXPECT_GE(id, kFirstDynamicImageID);
    EXPECT_EQ(manager->GetPictureImageID(L"\\Qelmo\\pics\\sign.png"), id);
    // The repeated request has used up no number: the next free one directly follows the first id.
    EXPECT_EQ(GetFreeDynamicImageID(), id + 1);
    EXPECT_EQ(manager->GetPictureImageID(L"\\Qelmo\\pics\\missing.png"), 0);
    EXPECT_EQ(manager->GetPictureImageID(L"\\Qelmo\\pics\\broken.png"), 0);
    // The missing and the broken file leave no entry behind, so just the readable picture counts.
    EXPECT_EQ(manager->GetPictureCache().Size(), 1u);

    EXPECT_FALSE(manager->ReleaseDynamicImage(L"\\Qelmo\\pics\\missing.png"));
    EXPECT_TRUE(manager->ReleaseDynamicImage(L"\\Qelmo\\pics\\sign.png"));
    EXPECT_EQ(CGfxWrap::GetInstance()->GetImage(id), nullptr);
    // The first release removed the entry, so a second one finds nothing and returns false.
    EXPECT_FALSE(manager->ReleaseDynamicImage(L"\\Qelmo\\pics\\sign.png"));
}

TEST_F(MapPicturesTest, ArchivePicturesAreReadWholeAndCached) {
    // The archive module keeps its state for the whole process; it is reset before and after, so
    // mounts do not carry over between tests.
    SfsModuleInit::ResetForTesting();
    root.WriteFile(L"\\Card\\styles.sfs", SfsArchiveWriter()
                                              .AddFile("flag.png", GreyPng(6, 3))
                                              .AddFile("empty.png", std::vector<uint8_t>{})
                                              .AddFile("junk.png", std::string("junk"))
                                              .Build());
    ASSERT_TRUE(SFS_Mount(L"\\Card\\styles.sfs", L"\\Card\\Styles", platform::kGenericRead, platform::kShareRead,
                          kSfsReadBuffered));
    MakeManager(false);
    const int32_t id = manager->GetDynamicImageID(L"\\Card\\Styles\\flag.png");
    ASSERT_GE(id, kFirstDynamicImageID);
    EXPECT_EQ(manager->GetDynamicImageID(L"\\Card\\Styles\\flag.png"), id);
    // An empty file, one that is no picture and a name not in the archive each give 0, and none of
    // them enters the cache.
    EXPECT_EQ(manager->GetDynamicImageID(L"\\Card\\Styles\\empty.png"), 0);
    EXPECT_EQ(manager->GetDynamicImageID(L"\\Card\\Styles\\junk.png"), 0);
    EXPECT_EQ(manager->GetDynamicImageID(L"\\Card\\Styles\\none.png"), 0);
    EXPECT_EQ(manager->GetPictureCache().Size(), 1u);
    // The registry the map styles and the POI pages reach.
    DynamicImageRegistry::SetInstance(manager.get());
    EXPECT_EQ(DynamicImageRegistry::GetInstance()->GetDynamicImageID(L"\\Card\\Styles\\flag.png"), id);
    // The registry was given a plain pointer, so it has to be cleared before the manager is
    // destroyed.
    DynamicImageRegistry::SetInstance(nullptr);
    manager.reset();  // frees the cached images
    EXPECT_EQ(CGfxWrap::GetInstance()->GetImage(id), nullptr);
    EXPECT_TRUE(SFS_Unmount(L"\\Card\\Styles"));
    SfsModuleInit::ResetForTesting();
}

TEST_F(MapPicturesTest, EightThreadsAskingForOneNewPathRegisterItOnce) {
    MakeManager(false);
    root.WriteFile(L"\\Qelmo\\pics\\poi.png", GreyPng(4, 4));
    constexpr int kThreads = 8;
    std::atomic<int> ready{0};
    std::vector<int32_t> ids(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The index is captured by value because the loop goes on changing it. Each thread writes
        // its own element of a vector that does not grow, so the results need no lock.
        threads.emplace_back([&, t] {
            // Each thread waits until the eight have arrived, so that the requests start close
            // together and meet while the path is still new.
            ++ready;
            while (ready.load() < kThreads) std::this_thread::yield();
            ids[static_cast<size_t>(t)] = manager->GetPictureImageID(L"\\Qelmo\\pics\\poi.png");
        });
    }
    // Joining comes before the results are read, which makes the threads' writes visible here.
    for (std::thread& thread : threads) thread.join();
    // One distinct id would also come out if the eight requests had failed with 0; the check
    // against the first dynamic id below rules that out.
    EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()).size(), 1u);
    EXPECT_GE(ids[0], kFirstDynamicImageID);
    // One number was used for the eight requests, so no thread took an id and then dropped it.
    EXPECT_EQ(GetFreeDynamicImageID(), ids[0] + 1);
}

}  // namespace
}  // namespace maptest
