/*
 * Steps the demo control through its slide show and the drive that can follow it, by passing time
 * on the timer and looking at what comes out. Pages change at a fixed interval with a sound. After
 * the last page the show either starts over or, when a drive is wanted, queues a mode command plus
 * an input command and counts seconds up to the drive duration. Command creation is redirected to
 * a probe, so the tests read the waiting queue by name and decide themselves when it is processed.
 * Input stays blocked between queuing and processing.
 */
#include "app/controls/device/CZorvatDemoControl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/device/CNavGfxWrap.h"
#include "app/shell/CEnableInputCmd.h"
#include "gui/framework/CGUICommandHandler.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitTarget.h"
#include "tests/app/controls/device/DeviceControlsFixture.h"
#include "tests/support/gui/framework/HeadlessGfxWrap.h"
#include "tests/support/writers/ResourceListWriter.h"

namespace demotest {

using Strings = std::vector<std::string>;

// Index into the sound list written in SetUp, where none.wav is 0 and page.wav is 1. It is also
// the first number in the expected "Play 1 18".
constexpr int32_t kPageSound = 1;
// In milliseconds, as the timer counts: five seconds for each page.
constexpr int32_t kInterval = 5000;

class DemoControlTest : public DeviceControlsTest {
protected:
    void SetUp() override {
        DeviceControlsTest::SetUp();
        testsupport::ResourceListWriter sounds(testsupport::ResourceListKind::Sounds);
        sounds.Sound("\\demo\\none.wav").Sound("\\demo\\page.wav");
        ASSERT_EQ(sounds.Error(), "");
        WriteDisk("sounds.res", sounds.Build());
        ASSERT_TRUE(Resources().RegisterSoundResourcesFromFile(CGUIString("sounds.res")));
        // Only images 90 to 92 get a size, which covers the three pages that the tests load at
        // most.
        for (int32_t id : {90, 91, 92}) gfx->SetImageSize(id, 100, 60);
        // Replaces the maker of the demo manager command with a probe named after the requested
        // mode, so a queued command can be recognised as "mode 1" or "mode 0". The second argument
        // is ignored.
        ControlCommandMaker::zorvatDemoManagerCommand.Fill(
            [this](int32_t mode, int32_t) -> CGUICommand* { return probe.Make("mode " + std::to_string(mode)); });
        errors.Clear();
    }
    void TearDown() override {
        // The maker is static and outlives the fixture, while the function put into it captures
        // this. It has to be cleared before the fixture goes, or a later call would use a dead
        // object.
        ControlCommandMaker::zorvatDemoManagerCommand.Clear();
        DeviceControlsTest::TearDown();
    }

    // Page i gets image 90 + i and its own path. Only the first page carries a text, so a test
    // that looks for texts has to draw page 0.
    static testsupport::ZorvatDemoControlDesc Desc(int32_t pages, int32_t driveDuration = 600) {
        testsupport::ZorvatDemoControlDesc desc;
        for (int32_t i = 0; i < pages; ++i) {
            testsupport::DemoPageDesc page;
            page.image = 90 + i;
            page.path = "\\demo\\page" + std::to_string(i) + ".png";
            if (i == 0) {
                page.first = testsupport::GuiTextDesc{};
                page.first->textId = -1;
                page.first->literal = "Welcome";
                page.first->singleLine = true;
                page.first->width = 100;
                page.first->height = 20;
            }
            desc.pages.push_back(page);
        }
        desc.interval = kInterval;
        desc.sound = kPageSound;
        desc.driveDuration = driveDuration;
        // The control covers the whole 480 x 272 screen, so a press anywhere on it, such as at
        // (100, 100), lands on the control.
        desc.button.object = testsupport::GuiPlain(0, 0, 480, 272, 1019);
        return desc;
    }
    CZorvatDemoControl* LoadDemo(int32_t pages, int32_t driveDuration = 600) {
        return LoadInto<CZorvatDemoControl>(Desc(pages, driveDuration), &testsupport::WriteZorvatDemoControlElement);
    }

    static CGUICommandHandler& Handler() { return *CGUICommandHandler::GetInstance(); }
    // The commands waiting to run, each checked to run once: the probe's names and "enable".
    Strings Queued() {
        Strings queued;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            EXPECT_TRUE(command->IsMarkedForDeletion());
            if (dynamic_cast<CEnableInputCmd*>(command)) {
                queued.push_back("enable");
            } else if (auto* probed = dynamic_cast<testsupport::ProbeCommand*>(command)) {
                queued.push_back(probed->Name());
            }
        }
        return queued;
    }
    // The plays since the last call.
    Strings Plays() {
        Strings plays;
        for (size_t i = playsSeen_; i < snd->Calls().size(); ++i) {
            if (snd->Calls()[i].rfind("Play ", 0) == 0) plays.push_back(snd->Calls()[i]);
        }
        playsSeen_ = snd->Calls().size();
        return plays;
    }
    // The pages shown by the next steps, each with what it played.
    Strings PagesOverSteps(CZorvatDemoControl& demo, int steps) {
        Strings shown;
        for (int i = 0; i < steps; ++i) {
            Pass(kInterval);
            const Strings plays = Plays();
            shown.push_back(std::to_string(demo.GetCurrentPage()) + (plays.empty() ? "" : " " + plays.front()));
        }
        return shown;
    }
    static bool InputBlocked() { return Events().IsInputBlocked(); }

    size_t playsSeen_ = 0;
};

TEST_F(DemoControlTest, ReadsPagesWithTheirImageFilesTextsAndSound) {
    CZorvatDemoControl* demo = LoadDemo(3);
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->GetPageCount(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(std::string(Resources().GetImagePath(90 + i).GetUtf8()), "\\demo\\page" + std::to_string(i) + ".png");
        // Loading the control takes one use of each page image, and the deletion further down must
        // give each of them back.
        EXPECT_EQ(Resources().GetImageUseCount(90 + i), 1);
    }
    EXPECT_EQ(Resources().GetSoundUseCount(kPageSound), 1);
    EXPECT_EQ(Resources().GetSoundUseCount(0), 0);
    gfx->ClearCalls();
    EXPECT_TRUE(demo->DoDraw());
    EXPECT_EQ(Blits(), (std::vector<int32_t>{90}));
    gfx->ClearCalls();
    demo->DoDraw();
    const Strings texts = gfx->CallsStartingWith("Text ");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("\"Welcome\""), std::string::npos);

    delete demo;
    for (int32_t id : {90, 91, 92}) EXPECT_EQ(Resources().GetImageUseCount(id), 0) << id;
    EXPECT_EQ(Resources().GetSoundUseCount(kPageSound), 0);
    EXPECT_EQ(Registrations(), 0);
}

TEST_F(DemoControlTest, WithoutDriveTheShowStartsOverAfterTheLastPage) {
    CZorvatDemoControl* demo = LoadDemo(3);
    ASSERT_NE(demo, nullptr);
    demo->StartSlideShow();
    EXPECT_EQ(demo->GetCurrentPage(), 0);
    EXPECT_EQ(Plays(), (Strings{"Play 1 18"}));
    EXPECT_EQ(Registrations(), 1);
    // One millisecond short of the interval must leave the first page up; the last one turns it.
    Pass(kInterval - 1);
    EXPECT_EQ(demo->GetCurrentPage(), 0);
    Pass(1);
    EXPECT_EQ(Plays(), (Strings{"Play 1 18"}));
    // The show is on page 1 here, so five steps give 2, 0, 1, 2, 0, passing the wrap from the last
    // page to the first twice.
    EXPECT_EQ(PagesOverSteps(*demo, 5),
              (Strings{"2 Play 1 18", "0 Play 1 18", "1 Play 1 18", "2 Play 1 18", "0 Play 1 18"}));
    EXPECT_TRUE(Queued().empty());
    EXPECT_FALSE(InputBlocked());
}

TEST_F(DemoControlTest, WithoutPagesNothingIsDrawnAndTheShowStaysOffTheTimer) {
    CZorvatDemoControl* demo = LoadDemo(0);
    ASSERT_NE(demo, nullptr);
    demo->StartSlideShow();
    // With no page to show, starting must not register with the timer at all.
    EXPECT_EQ(Registrations(), 0);
    gfx->ClearCalls();
    EXPECT_TRUE(demo->DoDraw());
    EXPECT_TRUE(gfx->Calls().empty());
    EXPECT_TRUE(Plays().empty());
}

TEST_F(DemoControlTest, AfterTheLastPageTheDriveRunsItsDurationInSeconds) {
    CZorvatDemoControl* demo = LoadDemo(3, 600);
    ASSERT_NE(demo, nullptr);
    demo->SetDriveAfterShow(true);
    demo->StartSlideShow();
    // Two intervals lead from page 0 to page 2, the last one. The third interval then starts the
    // drive instead of wrapping to page 0.
    Pass(kInterval);
    Pass(kInterval);
    ASSERT_EQ(demo->GetCurrentPage(), 2);
    // Discards the page sounds, so that the empty check below proves the start of the drive to be
    // silent.
    Plays();
    Pass(kInterval);
    // The mode command is queued ahead of the one that enables input, so input comes back only
    // after the mode command has run.
    EXPECT_EQ(Queued(), (Strings{"mode 1", "enable"}));
    EXPECT_TRUE(InputBlocked());
    EXPECT_EQ(demo->GetDriveCounter(), 0);
    EXPECT_TRUE(Plays().empty());
    // The demo manager's mode 1 sets the running flag; the queued commands then run.
    demo->SetRunning(true);
    Handler().Process();
    EXPECT_FALSE(InputBlocked());
    EXPECT_EQ(probe.Runs("mode 1"), 1);
    EXPECT_TRUE(Queued().empty());

    gfx->ClearCalls();
    EXPECT_TRUE(demo->DoDraw());  // transparent while the drive runs
    EXPECT_TRUE(gfx->Calls().empty());

    // The control keeps its single timer entry but now steps every 1000 ms instead of every 5000,
    // as the 999 and 1 below show.
    EXPECT_EQ(Registrations(), 1);
    Pass(999);
    EXPECT_EQ(demo->GetDriveCounter(), 0);
    Pass(1);
    EXPECT_EQ(demo->GetDriveCounter(), 1);
    // 599 more seconds take the counter from 1 to 600. Reaching the duration does not end the
    // drive yet; the step after it does.
    for (int step = 2; step <= 600; ++step) Pass(1000);
    EXPECT_EQ(demo->GetDriveCounter(), 600);
    EXPECT_TRUE(Queued().empty());
    Pass(1000);  // the 601st step
    EXPECT_EQ(Queued(), (Strings{"mode 0", "enable"}));
    EXPECT_TRUE(InputBlocked());
    // The timer entry is dropped as soon as the end is queued, before the commands are processed.
    EXPECT_EQ(Registrations(), 0);
    Handler().Process();
    EXPECT_FALSE(InputBlocked());
}

TEST_F(DemoControlTest, PausedHoldsTheCounterAndStoppedFreezesEveryStep) {
    CZorvatDemoControl* demo = LoadDemo(3, 600);
    ASSERT_NE(demo, nullptr);
    demo->SetDriveAfterShow(true);
    demo->StartSlideShow();
    // Pages 1 and 2, then the start of the drive.
    for (int i = 0; i < 3; ++i) Pass(kInterval);
    demo->SetRunning(true);
    Handler().Process();
    for (int i = 0; i < 4; ++i) Pass(1000);
    ASSERT_EQ(demo->GetDriveCounter(), 4);
    demo->SetPaused(true);
    // The paused seconds are lost, not caught up: after ten of them the counter is still 4, and
    // one second after the pause it is 5.
    for (int i = 0; i < 10; ++i) Pass(1000);
    EXPECT_EQ(demo->GetDriveCounter(), 4);
    demo->SetPaused(false);
    Pass(1000);
    EXPECT_EQ(demo->GetDriveCounter(), 5);
    // The first control stays stopped while the second show runs. The 20 seconds passed below must
    // leave its counter at 5.
    demo->SetStopped(true);

    CZorvatDemoControl* show = LoadDemo(3);
    ASSERT_NE(show, nullptr);
    show->StartSlideShow();
    Pass(kInterval);
    ASSERT_EQ(show->GetCurrentPage(), 1);
    Plays();
    show->SetStopped(true);
    for (int i = 0; i < 3; ++i) Pass(kInterval);
    EXPECT_EQ(show->GetCurrentPage(), 1);
    EXPECT_EQ(demo->GetDriveCounter(), 5);
    EXPECT_TRUE(Plays().empty());
    EXPECT_TRUE(Queued().empty());
}

TEST_F(DemoControlTest, StopAndResumeKeepThePageAndOneTimerEntry) {
    CZorvatDemoControl* demo = LoadDemo(3);
    ASSERT_NE(demo, nullptr);
    demo->StartSlideShow();
    Pass(kInterval);
    demo->StopTimer();
    EXPECT_EQ(Registrations(), 0);
    // Time that passes while the timer is off does not count, so the show is still on page 1 after
    // three intervals.
    Pass(kInterval * 3);
    EXPECT_EQ(demo->GetCurrentPage(), 1);
    demo->ResumeSlideShow();
    // The second call must not add another entry. With two, one interval could turn two pages and
    // end on 0 instead of 2.
    demo->ResumeSlideShow();
    EXPECT_EQ(Registrations(), 1);
    Pass(kInterval);
    EXPECT_EQ(demo->GetCurrentPage(), 2);
}

// The dialog gives the intro texts one colour; the control is focused there, and pressed
// while a finger is on it, and the texts keep that colour.
TEST_F(DemoControlTest, PageTextsKeepTheirColourWhenTheControlIsFocusedOrPressed) {
    constexpr int32_t kFont = 3;
    constexpr uint16_t kWhite565 = 0xFFFF;
    testsupport::ZorvatDemoControlDesc desc = Desc(1);
    testsupport::GuiTextDesc& text = *desc.pages[0].first;
    // Only the first colour is white and the others are black, so a text drawn in another of them
    // would lower the count of white pixels.
    text.style.colours = {0xFFFFFF, 0, 0, 0};
    text.style.fontId = kFont;
    text.x = 20;
    text.y = 20;
    text.width = 200;
    text.height = 40;
    CZorvatDemoControl* demo = LoadInto<CZorvatDemoControl>(desc, &testsupport::WriteZorvatDemoControlElement);
    ASSERT_NE(demo, nullptr);

    // The control was loaded with the fixture's wrapper, but counting pixels needs one that really
    // draws. The old instance has to go first, because creating a second wrapper keeps the first.
    CGfxWrap::DeleteInstance();
    gfx = nullptr;
    testsupport::HeadlessGfxWrap screen(480, 272, 16, true, &CNavGfxWrap::CreateInstance);
    ASSERT_TRUE(screen.Gfx().RegisterFont(kFont, "Sans", 12, 0));
    // Blackens the screen, draws the control and counts white pixels inside the text's own 200 x
    // 40 area, so each count comes from one draw only.
    auto whitePixels = [&] {
        screen.Gfx().SetForegroundColor(0u);
        screen.Gfx().FilledRect(0, 0, 480 << 16, 272 << 16);
        EXPECT_TRUE(demo->DoDraw());
        const gfx::Surface& pixels = screen.Gfx().ScreenTarget()->Bitmap().Pixels();
        int32_t white = 0;
        for (int32_t y = 20; y < 60; ++y) {
            for (int32_t x = 20; x < 220; ++x) white += pixels.GetPixel(x, y) == kWhite565 ? 1 : 0;
        }
        return white;
    };
    const int32_t plain = whitePixels();
    // Without any white pixels the later comparisons would pass as 0 equals 0.
    EXPECT_GT(plain, 0);
    Events().SetFocussedObject(demo);
    ASSERT_TRUE(demo->IsFocussed());
    EXPECT_EQ(whitePixels(), plain) << "focused";
    Send(testsupport::PressEvent(100, 100));
    ASSERT_TRUE(demo->IsPressed());
    EXPECT_EQ(whitePixels(), plain) << "pressed";
    Events().SetInputBlocked(false);
}

}  // namespace demotest
