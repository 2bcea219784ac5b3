/*
 * Checks that each queued launch command starts the media player once and then leaves the handler,
 * whether or not the start succeeds.
 */
#include "app/formatters/device/CLaunchMediaPlayerCmd.h"

#include <gtest/gtest.h>

#include "tests/support/RecordingProcessLauncher.h"
#include "tests/support/formatters/FormatterKit.h"

namespace {

class MediaPlayerLaunchTest : public testsupport::FormatterKitTest {
protected:
    RecordingProcessLauncher launcher;
};

TEST_F(MediaPlayerLaunchTest, EachPressStartsThePlayerAndTheCommandLeavesEitherWay) {
    const RecordingProcessLauncher::Start player{L"\\Windows\\Mplayer.exe", L"voranix"};
    for (const bool succeeds : {true, false}) {
        launcher.SetSucceeds(succeeds);
        auto* first = new CLaunchMediaPlayerCmd();
        auto* second = new CLaunchMediaPlayerCmd();
        Queue(first);
        Queue(second);
        Pump();
        EXPECT_FALSE(IsHeld(first));
        EXPECT_FALSE(IsHeld(second));
    }
    // Two outcomes times two commands make four equal starts. A failed start is recorded like a
    // successful one, and it adds nothing to the error list.
    EXPECT_EQ(launcher.Starts(), (std::vector<RecordingProcessLauncher::Start>(4, player)));
    EXPECT_TRUE(errors.Errors().empty());
}

}  // namespace
