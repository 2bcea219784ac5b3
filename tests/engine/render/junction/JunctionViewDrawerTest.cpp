// The junction view drawer: opening the map's picture set, taking the junction of each
// advice list, composing on request (night, resize, failures) and its notifications.
#include "engine/render/junction/JunctionViewDrawerImpl.h"

#include "tests/engine/render/junction/JunctionFixture.h"
#include "tests/engine/render/schematic/GuidanceViewFakes.h"

namespace {

using namespace junctiontest;
using guidanceviewtest::CoreLinkFixture;
using guidanceviewtest::FakeAdvice;
using guidanceviewtest::ValueRecorder;

// The drawer under test is real while the core behind it is a fake: advices are raised through
// fixture_, and the flags the drawer notifies collect in recorder_.
class JunctionViewDrawerTest : public JunctionFixture {
protected:
    // Archive and map path have to be in place before a test makes its drawer, because the drawer
    // looks for the pictures through the map's path.
    JunctionViewDrawerTest() {
        WriteArchive();
        fixture_.core->mapPath = kMapPath;
    }
    ~JunctionViewDrawerTest() override { recorder_.connections.DisconnectAll(); }

    // The recorder is attached after construction and sees only what is notified from then on.
    std::unique_ptr<JunctionViewDrawerImpl> MakeDrawer() {
        auto drawer = std::make_unique<JunctionViewDrawerImpl>(fixture_.link);
        EXPECT_TRUE(drawer->GetPictureListeners().Add(recorder_, &ValueRecorder::OnValue));
        return drawer;
    }
    // Raises a list with one new advice object per call, so a drawer that recognises the same
    // junction must do so by the record's contents.
    void Advise(const JunctionViewRecord& record) {
        auto advice = std::make_shared<FakeAdvice>();
        advice->junctionView = record;
        fixture_.RaiseAdvices({advice});
    }

    CoreLinkFixture fixture_;
    ValueRecorder recorder_;
};

TEST_F(JunctionViewDrawerTest, ComposesTheCurrentJunctionOnRequest) {
    auto drawer = MakeDrawer();
    EXPECT_FALSE(drawer->GetPicture());
    ASSERT_TRUE(drawer->SetPictureSize(Pictures::kWidth, Pictures::kHeight));
    EXPECT_FALSE(drawer->GetPicture()) << "no junction yet";
    Advise(Record());
    // One value in all: making the drawer, sizing it and asking for a picture without a junction
    // notify nobody.
    EXPECT_EQ(recorder_.values, (std::vector<int>{kJunctionHasView}));
    const IBitmapContextFPtr picture = drawer->GetPicture();
    ASSERT_TRUE(picture);
    // (60, 45) lies on the road picture and (2, 100) beside it, where the striped background
    // shows. Stripe's first argument is 0 for the day background and 1 for the night one.
    EXPECT_EQ(At(picture, 60, 45), Native(Pictures::kRoad));
    EXPECT_EQ(At(picture, 2, 100), Native(Pictures::Stripe(0, 2)));

    // The same junction and third picture: no notification, no new composition.
    picture->GetKitBitmap()->Pixels().SetPixel(0, 0, kUntouched);
    JunctionViewRecord same = Record();
    // The two records differ in this field, so it takes no part in deciding whether the junction
    // has changed.
    same.entryValueB = -1;
    Advise(same);
    EXPECT_EQ(recorder_.values.size(), 1u);
    // A new composition would paint over the marker pixel set above; finding it again proves that
    // the finished bitmap was handed out once more.
    EXPECT_EQ(At(drawer->GetPicture(), 0, 0), kUntouched);

    // Another junction with an extra picture.
    JunctionViewRecord next = Record(78);
    next.entryValueD = pictures_.Extra();
    Advise(next);
    EXPECT_EQ(recorder_.values.back(), kJunctionHasView | kJunctionHasExtraPicture);
    EXPECT_EQ(At(drawer->GetPicture(), 10, 10), Native(Pictures::kExtra));
    // The junction ends.
    Advise(JunctionViewRecord{});
    EXPECT_EQ(recorder_.values.back(), 0);
    EXPECT_FALSE(drawer->GetPicture());
}

TEST_F(JunctionViewDrawerTest, TheMapControlsNightModeSelectsTheNightBackground) {
    auto drawer = MakeDrawer();
    ASSERT_TRUE(drawer->SetPictureSize(Pictures::kWidth, Pictures::kHeight));
    Advise(Record());
    EXPECT_EQ(At(drawer->GetPicture(), 2, 100), Native(Pictures::Stripe(0, 2)));
    // No advice is raised after the switch, so GetPicture itself has to ask the map control and
    // compose again when the mode differs.
    fixture_.core->map.night = true;
    EXPECT_EQ(At(drawer->GetPicture(), 2, 100), Native(Pictures::Stripe(1, 2)));
    fixture_.core->map.night = false;
    EXPECT_EQ(At(drawer->GetPicture(), 2, 100), Native(Pictures::Stripe(0, 2)));
    // Without a map control the last mode stays.
    fixture_.core->map.night = true;
    // The control's mode is already night here but can no longer be asked for, so the day mode of
    // the previous call is used again.
    fixture_.core->withMapControl = false;
    EXPECT_EQ(At(drawer->GetPicture(), 2, 100), Native(Pictures::Stripe(0, 2)));
}

TEST_F(JunctionViewDrawerTest, AFailedCompositionGivesNoPictureUntilOneSucceeds) {
    auto drawer = MakeDrawer();
    ASSERT_TRUE(drawer->SetPictureSize(Pictures::kWidth, Pictures::kHeight));
    JunctionViewRecord broken = Record();
    // 0 makes the composition fail, whereas -1 further down succeeds and leaves the background
    // visible at (310, 210).
    broken.entryValueB = 0;
    Advise(broken);
    EXPECT_FALSE(drawer->GetPicture());
    EXPECT_FALSE(drawer->GetPicture()) << "the half-composed bitmap is not handed out later";
    JunctionViewRecord fine = Record(78);
    fine.entryValueB = -1;
    Advise(fine);
    const IBitmapContextFPtr picture = drawer->GetPicture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(At(picture, 310, 210), Native(Pictures::Stripe(0, 310)));
}

TEST_F(JunctionViewDrawerTest, ANewSizeIsComposedAtOnce) {
    auto drawer = MakeDrawer();
    ASSERT_TRUE(drawer->SetPictureSize(Pictures::kWidth, Pictures::kHeight));
    Advise(Record());
    ASSERT_TRUE(drawer->GetPicture());
    // No advice follows the resize: the drawer composes the junction it already holds.
    ASSERT_TRUE(drawer->SetPictureSize(200, 100));
    const IBitmapContextFPtr picture = drawer->GetPicture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetValidRect(), (gfx::IntRect{0, 0, 200, 100}));
    EXPECT_EQ(At(picture, 60, 45), Native(Pictures::kRoad));
}

TEST_F(JunctionViewDrawerTest, OpeningFollowsTheMapsPathAndFlags) {
    struct Case {
        std::wstring mapPath;
        uint32_t flags;
        bool opens;
    };
    root_.WriteFile(L"\\Card\\Other\\Scenarix\\Town.jct",
                    SfsArchiveWriter().AddFile("JctPngs.bbf", pictures_.Build()).Build());
    root_.WriteFile(L"\\Card\\Broken\\JunctionView\\Town.jct",
                    SfsArchiveWriter().AddFile("JctPngs.bbf", std::string("JCBBF\nnot really")).Build());
    // 0x1FF and 0x100 open while 0x0FF does not, so bit 0x100 decides. Forward slashes in the path
    // work too; a folder without an archive, an empty path or an archive with an unreadable
    // picture entry does not open.
    for (const Case& c : {Case{kMapPath, kDataSetJunctionPictures, true}, Case{L"/Card/Maps/Demo.map", 0x1FF, true},
                          Case{kMapPath, 0x0FF, false}, Case{L"\\Card\\Other\\Town.map", 0x100, true},
                          Case{L"\\Card\\Elsewhere\\Demo.map", 0x100, false}, Case{L"", 0x100, false},
                          Case{L"\\Card\\Broken\\Town.map", 0x100, false}}) {
        SCOPED_TRACE(std::string(c.mapPath.begin(), c.mapPath.end()));
        fixture_.core->mapPath = c.mapPath;
        fixture_.core->flags = c.flags;
        JunctionViewDrawerImpl drawer(fixture_.link);
        // SetPictureSize is what opens the picture set, so its result and IsOpen agree in each
        // case.
        EXPECT_EQ(drawer.SetPictureSize(64, 64), c.opens);
        EXPECT_EQ(drawer.IsOpen(), c.opens);
        drawer.OnAdvices(guidanceviewtest::ListOf({std::make_shared<FakeAdvice>()}));
        EXPECT_FALSE(drawer.GetPicture());
    }
}

TEST_F(JunctionViewDrawerTest, CloseAndOpenAroundAMapChange) {
    auto drawer = MakeDrawer();
    EXPECT_FALSE(drawer->Open(false)) << "not before the GUI set a size";
    EXPECT_FALSE(drawer->IsOpen());
    ASSERT_TRUE(drawer->SetPictureSize(64, 64));
    Advise(Record());
    drawer->Close();
    EXPECT_FALSE(drawer->IsOpen());
    EXPECT_FALSE(drawer->GetPicture());
    Advise(Record(90));
    EXPECT_EQ(recorder_.values.size(), 1u) << "closed: advices are not taken";
    // Close keeps the size, so Open succeeds where it failed at the start, and a picture is
    // available without another advice.
    EXPECT_TRUE(drawer->Open(false));
    EXPECT_TRUE(drawer->GetPicture());
}

TEST_F(JunctionViewDrawerTest, WithoutAnOpenCoreThereIsNoPainter) {
    fixture_.core->open = false;
    JunctionViewDrawerImpl drawer(fixture_.link);
    EXPECT_FALSE(drawer.SetLayout(JunctionLayout{}));
    EXPECT_FALSE(drawer.SetPictureSize(64, 64));
    EXPECT_FALSE(drawer.Open(true));
    EXPECT_FALSE(drawer.GetPicture());
    // Opening the core afterwards does not make this drawer listen, as it registers during
    // construction.
    fixture_.core->open = true;
    EXPECT_EQ(fixture_.core->server.AdviceListeners().Count(), 0u);
}

TEST_F(JunctionViewDrawerTest, TheLayoutReachesThePainterAndTheListenerLeavesWithTheDrawer) {
    auto drawer = MakeDrawer();
    EXPECT_EQ(fixture_.core->server.AdviceListeners().Count(), 1u);
    // Given before the size, so the layout has to survive the opening that SetPictureSize
    // performs.
    ASSERT_TRUE(drawer->SetLayout(JunctionLayout{40, 30, 0, 0, 0}));
    ASSERT_TRUE(drawer->SetPictureSize(64, 64));
    Advise(Record());
    EXPECT_EQ(At(drawer->GetPicture(), 10, 10), Native(Pictures::kRoad));
    // The destructor must unregister, or the server would later call into a freed drawer.
    drawer.reset();
    EXPECT_EQ(fixture_.core->server.AdviceListeners().Count(), 0u);
}

}  // namespace
