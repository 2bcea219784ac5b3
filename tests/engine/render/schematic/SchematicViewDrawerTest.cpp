// The schematic view drawer: when it redraws and notifies, what its pictures and the
// notification value say, its bitmaps' life, and its listeners on the onboard server.
#include "engine/render/schematic/SchematicViewDrawerImpl.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/render/schematic/SchematicStyle.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/kit/KitBitmap.h"
#include "tests/engine/render/schematic/GuidanceViewFakes.h"

namespace {

using guidanceviewtest::CoreLinkFixture;
using guidanceviewtest::MakeAdvice;
using guidanceviewtest::MakePictogram;
using guidanceviewtest::ValueRecorder;

// The route status after which the drawer accepts advices. The tests use 1 for a result that
// leaves it without a route.
constexpr int kRouteOk = 8;

class SchematicViewDrawerTest : public ::testing::Test {
protected:
    // Sets up what a redraw needs: both pictures and an accepted route. The recorder is connected
    // before any advice is raised, so it sees every notification.
    SchematicViewDrawerTest() {
        EXPECT_TRUE(drawer_->CreateMainPicture({64, 64}));
        EXPECT_TRUE(drawer_->CreateSecondaryPicture({32, 32}));
        EXPECT_TRUE(drawer_->GetPictureListeners().Add(recorder_, &ValueRecorder::OnValue));
        fixture_.RaiseRoute(kRouteOk);
    }
    // recorder_ is declared after drawer_ and so destroyed before it. Its connections must end
    // here, or the drawer would be left with a listener that no longer exists.
    ~SchematicViewDrawerTest() override { recorder_.connections.DisconnectAll(); }

    bool MainValid() {
        // The lock yields an empty pointer when the picture is not valid. The unlock follows in
        // either case, to keep the calls paired.
        const bool valid = static_cast<bool>(drawer_->LockMainPicture());
        drawer_->UnlockMainPicture();
        return valid;
    }
    bool SecondaryValid() {
        const bool valid = static_cast<bool>(drawer_->LockSecondaryPicture());
        drawer_->UnlockSecondaryPicture();
        return valid;
    }

    CoreLinkFixture fixture_;
    // Declared after fixture_, because it is built from the link and must be destroyed while the
    // server is still there to take its listeners back. The pointer lets a test end the drawer
    // early.
    std::unique_ptr<SchematicViewDrawerImpl> drawer_ = std::make_unique<SchematicViewDrawerImpl>(fixture_.link);
    ValueRecorder recorder_;
    PictogramList turn_ = {MakePictogram(0, 90.0f, {-90.0f})};
};

TEST_F(SchematicViewDrawerTest, TheSameAdviceAgainIsNotRedrawn) {
    fixture_.RaiseAdvices({MakeAdvice(5, 3, turn_)});
    fixture_.RaiseAdvices({MakeAdvice(5, 3, turn_)});
    // The two advices are separate objects with the same link id and manoeuvre, so content
    // decides. The value 0 means that no flag is set.
    EXPECT_EQ(recorder_.values, (std::vector<int>{0}));
    // Another key, another value, another next value: each a redraw.
    fixture_.RaiseAdvices({MakeAdvice(6, 3, turn_)});
    fixture_.RaiseAdvices({MakeAdvice(6, 4, turn_)});
    const PictogramList pair = {turn_[0], MakePictogram(11, 0.0f)};
    fixture_.RaiseAdvices({MakeAdvice(6, 4, pair, true), MakeAdvice(7, 9, turn_)});
    fixture_.RaiseAdvices({MakeAdvice(6, 4, pair, true), MakeAdvice(7, 9, turn_)});
    fixture_.RaiseAdvices({MakeAdvice(6, 4, pair, true), MakeAdvice(7, 10, turn_)});
    // Five notifications for seven advice events, because each exact repeat is dropped. The 1
    // reports a secondary picture; the straight-on pictogram of the pair stands second and so adds
    // no flag. The last event differs only in the manoeuvre of the following advice, 10 instead of
    // 9.
    EXPECT_EQ(recorder_.values, (std::vector<int>{0, 0, 0, 1, 1}));
}

TEST_F(SchematicViewDrawerTest, NoRouteNoRedrawUntilARouteIsThere) {
    // Takes back the route that the fixture's constructor announced.
    fixture_.RaiseRoute(1);
    fixture_.RaiseAdvices({MakeAdvice(5, 3, turn_)});
    EXPECT_TRUE(recorder_.values.empty());
    EXPECT_FALSE(MainValid());
    fixture_.RaiseRoute(kRouteOk);
    fixture_.RaiseAdvices({MakeAdvice(5, 3, turn_)});
    EXPECT_EQ(recorder_.values.size(), 1u);
    EXPECT_TRUE(MainValid());
    // A new route result forgets the last advice: the same one is drawn again.
    fixture_.RaiseRoute(kRouteOk);
    // The route result alone already invalidates the picture, before any new advice comes in.
    EXPECT_FALSE(MainValid());
    fixture_.RaiseAdvices({MakeAdvice(5, 3, turn_)});
    EXPECT_EQ(recorder_.values.size(), 2u);
}

TEST_F(SchematicViewDrawerTest, TheSecondaryIsValidOnlyWhenTheAdviceOffersIt) {
    fixture_.RaiseAdvices({MakeAdvice(5, 3, turn_)});
    EXPECT_TRUE(MainValid());
    EXPECT_FALSE(SecondaryValid());
    // This advice has a second pictogram, the linked flag and a follower. The follower needs no
    // pictograms of its own.
    fixture_.RaiseAdvices({MakeAdvice(6, 3, {turn_[0], MakePictogram(12, 180.0f)}, true), MakeAdvice(7, 1)});
    EXPECT_TRUE(MainValid());
    EXPECT_TRUE(SecondaryValid());
    EXPECT_EQ(recorder_.values.back(), kSchematicHasSecondary);
    // Without pictograms nothing is valid.
    fixture_.RaiseAdvices({MakeAdvice(8, 3)});
    // Both pictures were valid a moment ago, so an advice without pictograms actively invalidates
    // them.
    EXPECT_FALSE(MainValid());
    EXPECT_FALSE(SecondaryValid());
}

TEST_F(SchematicViewDrawerTest, AStraightOnFirstPictogramSetsBitEight) {
    fixture_.RaiseAdvices({MakeAdvice(5, 31, {MakePictogram(11, 0.0f)})});
    // The whole value is compared, so the flag for a secondary picture must be absent too.
    EXPECT_EQ(recorder_.values, (std::vector<int>{kSchematicFirstIsType11}));
}

TEST_F(SchematicViewDrawerTest, AdvicesWithoutAPlaceOrPicturesAreSkipped) {
    auto nowhere = MakeAdvice(5, 3, turn_);
    // Without a cursor there is no link id by which the advice could be recognised.
    nowhere->cursor = nullptr;
    fixture_.RaiseAdvices({nowhere});
    fixture_.RaiseAdvices({});
    EXPECT_TRUE(recorder_.values.empty());

    SchematicViewDrawerImpl bare(fixture_.link);
    ValueRecorder listener;
    ASSERT_TRUE(bare.GetPictureListeners().Add(listener, &ValueRecorder::OnValue));
    // The second drawer connected after the fixture's route result, so it needs one of its own.
    // Otherwise the missing route would explain the silence as well as the missing pictures.
    fixture_.RaiseRoute(kRouteOk);
    fixture_.RaiseAdvices({MakeAdvice(5, 3, turn_)});
    EXPECT_TRUE(listener.values.empty()) << "no pictures were made";
    // listener is destroyed before bare, so its connections end here while both exist.
    listener.connections.DisconnectAll();
}

TEST_F(SchematicViewDrawerTest, CreatingTwiceKeepsTheFirstBitmapAndResizingMakesANewOne) {
    fixture_.RaiseAdvices({MakeAdvice(5, 3, {turn_[0], turn_[0]}, true), MakeAdvice(6, 1)});
    // Holding the pointer after the unlock keeps the bitmap alive, so a later bitmap cannot turn
    // up at the same address and spoil the comparison.
    const IBitmapContextFPtr first = drawer_->LockMainPicture();
    drawer_->UnlockMainPicture();
    ASSERT_TRUE(first);
    // Returns true although the new size is ignored: the picture stays 64 wide, as checked below.
    EXPECT_TRUE(drawer_->CreateMainPicture({80, 80}));
    const IBitmapContextFPtr again = drawer_->LockMainPicture();
    drawer_->UnlockMainPicture();
    EXPECT_EQ(again.Get(), first.Get());
    EXPECT_EQ(again->GetValidRect().Width(), 64);

    const IBitmapContextFPtr secondary = drawer_->LockSecondaryPicture();
    drawer_->UnlockSecondaryPicture();
    ASSERT_TRUE(secondary);
    EXPECT_TRUE(drawer_->ResizeSecondaryPicture({32, 32}));
    EXPECT_TRUE(SecondaryValid()) << "the same size changes nothing";
    EXPECT_TRUE(drawer_->ResizeSecondaryPicture({48, 40}));
    EXPECT_FALSE(SecondaryValid()) << "a new bitmap holds no picture yet";
    // Draws the remembered advice into the new bitmap; no new advice event is needed.
    ASSERT_TRUE(drawer_->Redraw());
    const IBitmapContextFPtr resized = drawer_->LockSecondaryPicture();
    drawer_->UnlockSecondaryPicture();
    ASSERT_TRUE(resized);
    EXPECT_NE(resized.Get(), secondary.Get());
    EXPECT_EQ(resized->GetValidRect(), (gfx::IntRect{0, 0, 48, 40}));
}

TEST_F(SchematicViewDrawerTest, RedrawAndClearAdvice) {
    EXPECT_FALSE(drawer_->Redraw()) << "nothing to draw yet";
    EXPECT_TRUE(recorder_.values.empty());
    fixture_.RaiseAdvices({MakeAdvice(5, 3, turn_)});
    SchematicStyle wide = SchematicStyle::PrimaryDefaults();
    wide.backgroundColor = 0x000000;
    // Setting the styles does not redraw or notify by itself. The two notifications counted below
    // come from the advice and from Redraw.
    drawer_->SetStyles(wide, SchematicStyle::SecondaryDefaults());
    EXPECT_TRUE(drawer_->Redraw());
    EXPECT_EQ(recorder_.values.size(), 2u);
    const IBitmapContextFPtr main = drawer_->LockMainPicture();
    // Black stays 0 in the 16-bit pixel format, so the corner pixel shows the new background.
    EXPECT_EQ(main->GetKitBitmap()->Pixels().GetPixel(0, 0), 0u) << "drawn in the new style";
    drawer_->UnlockMainPicture();

    // With false the advice can still be redrawn, which brings the third notification. With true
    // it is forgotten, so the last Redraw adds none and the count stays at 3.
    drawer_->ClearAdvice(false);
    EXPECT_TRUE(drawer_->Redraw());
    drawer_->ClearAdvice(true);
    drawer_->Redraw();
    EXPECT_EQ(recorder_.values.size(), 3u);
}

TEST_F(SchematicViewDrawerTest, ListenersLeaveTheServerWithTheDrawer) {
    EXPECT_EQ(fixture_.core->server.AdviceListeners().Count(), 1u);
    EXPECT_EQ(fixture_.core->server.RouteResultListeners().Count(), 1u);
    drawer_.reset();
    EXPECT_EQ(fixture_.core->server.AdviceListeners().Count(), 0u);
    EXPECT_EQ(fixture_.core->server.RouteResultListeners().Count(), 0u);
    // Raised with the drawer already gone; the event must find no listener to call.
    fixture_.RaiseAdvices({MakeAdvice(5, 3, turn_)});
}

TEST_F(SchematicViewDrawerTest, WithoutACoreLinkNothingIsHeard) {
    SchematicViewDrawerImpl alone{quor::IntfPtr<IRariDidCoreLink>()};
    // Creating a picture does not depend on the link, but without a link no advice ever arrives
    // that could be drawn.
    EXPECT_TRUE(alone.CreateMainPicture({16, 16}));
    EXPECT_FALSE(alone.Redraw());
}

// The route result changes the drawing state while the advice thread draws: run under the
// thread sanitizer this shows any write outside the drawer's locks.
TEST_F(SchematicViewDrawerTest, RouteResultsAndAdvicesFromTwoThreads) {
    std::thread routes([this] {
        // Even rounds take the route away and odd rounds bring it back, so advices meet both
        // states.
        for (int i = 0; i < 50; ++i) fixture_.RaiseRoute(i % 2 ? kRouteOk : 1);
        fixture_.RaiseRoute(kRouteOk);
    });
    for (int i = 0; i < 50; ++i) {
        // Calls the drawer directly instead of raising through the server, which the other thread
        // is using. The link ids 100 to 149 are all different, so no advice is dropped as a
        // repeat. Validity is not checked inside the loop, since it depends on how the threads
        // interleave.
        drawer_->OnAdvices(guidanceviewtest::ListOf({MakeAdvice(100 + i, 3, turn_)}));
        (void)MainValid();
    }
    routes.join();
    // After the join the last route result is an accepted one, and link id 1 has not been used
    // before, so this advice must be drawn.
    fixture_.RaiseAdvices({MakeAdvice(1, 3, turn_)});
    EXPECT_TRUE(MainValid());
}

}  // namespace
