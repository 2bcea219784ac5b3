/*
 * Feeds the copy dialog the messages of a copying run by hand and checks what reaches a recording
 * front end. OnInitDialog has to come first: it publishes the window in the shared state, sets up
 * title, bar and label, and starts the worker, which here is a lambda that copies nothing.
 * OnMessage then adds up progress or ends the dialog. The shared state supplies the total size and
 * the stop flag.
 */
#include "desktop/updater/CopyDlg.h"

#include <gtest/gtest.h>

#include "desktop/updater/CopyMessages.h"
#include "desktop/updater/CopyShared.h"
#include "tests/desktop/UpdaterFixture.h"

namespace {

using desktoptest::RecordingUi;

class CopyDlgTest : public ::testing::Test {
protected:
    void Start(uint64_t total = 1000) {
        ASSERT_TRUE(dialog.OnInitDialog(&windowStandIn));
        // Set after the dialog has started, so the total must be read when progress arrives and
        // not at the start.
        shared.totalBytes = total;
    }

    RecordingUi ui;
    CopyShared shared;
    int started = 0;
    // Holds on to the front end, the shared state and the counter, so those are declared ahead of
    // it.
    CopyDlg dialog{ui, shared, [this] {
                       ++started;
                       return true;
                   }};
    int windowStandIn = 0;
};

TEST_F(CopyDlgTest, StartsWithTitleBarAndWaitLabel) {
    Start();
    EXPECT_EQ(ui.Title(), L"qelmo");
    EXPECT_EQ(ui.Lower(), 0);
    EXPECT_EQ(ui.Upper(), 1000);
    EXPECT_EQ(ui.Labels(), std::vector<std::wstring>{L"Please wait until the changes have been applied."});
    EXPECT_EQ(shared.dialogWindow.load(), &windowStandIn);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(dialog.Ended());
}

TEST_F(CopyDlgTest, ProgressShowsAPercentageOnlyWhenItChanges) {
    Start(1000);
    EXPECT_TRUE(dialog.OnMessage(WM_APP_PROGRESS, 57, 570));
    EXPECT_EQ(ui.Labels().back(), L"\r\n57% copied");
    EXPECT_EQ(ui.Positions(), std::vector<int>{570});
    // The sum is now 571 of 1000, still 57 percent, so neither the label nor the bar moves. The
    // next chunk of 429 completes the 1000.
    EXPECT_TRUE(dialog.OnMessage(WM_APP_PROGRESS, 57, 1));
    EXPECT_EQ(ui.Labels().size(), 2u);
    EXPECT_EQ(ui.Positions(), std::vector<int>{570});
    EXPECT_TRUE(dialog.OnMessage(WM_APP_PROGRESS, 100, 429));
    EXPECT_EQ(ui.Labels().back(), L"\r\n100% copied");
    EXPECT_EQ(ui.Positions().back(), 1000);
}

TEST_F(CopyDlgTest, ProgressWithoutATotalOrPastItStaysBounded) {
    Start(0);
    // With a total of 0 there is nothing to divide by: the wait label stays and the bar is left
    // alone.
    EXPECT_TRUE(dialog.OnMessage(WM_APP_PROGRESS, 0, 100));
    EXPECT_EQ(ui.Labels().size(), 1u);
    EXPECT_TRUE(ui.Positions().empty());
    shared.totalBytes = 1;
    EXPECT_TRUE(dialog.OnMessage(WM_APP_PROGRESS, 0, INTPTR_MAX));
    // The percentage and the bar position both stop at 1000000000, which keeps the position within
    // an int.
    EXPECT_EQ(ui.Labels().back(), L"\r\n1000000000% copied");
    EXPECT_EQ(ui.Positions().back(), 1000000000);
}

TEST_F(CopyDlgTest, ProgressOfThreeChunksOfTheLargeFile) {
    Start(300000);
    // The first chunk gives 131072 * 1000 / 300000 = 436.9, cut to 436 and 43 percent; two chunks
    // give 873 and 87; the third completes the total. The first message parameter is 0 throughout,
    // so the figures come from the byte counts.
    for (intptr_t chunk : {131072, 131072, 37856}) ASSERT_TRUE(dialog.OnMessage(WM_APP_PROGRESS, 0, chunk));
    EXPECT_EQ(ui.Labels(), (std::vector<std::wstring>{L"Please wait until the changes have been applied.",
                                                      L"\r\n43% copied", L"\r\n87% copied", L"\r\n100% copied"}));
    EXPECT_EQ(ui.Positions(), (std::vector<int>{436, 873, 1000}));
}

TEST_F(CopyDlgTest, EndMessagesAndTheirBoxes) {
    const struct {
        uint32_t message;
        bool ends;
        bool allDone;
        const wchar_t* box;  // null: none
        BoxIcon icon;
    } cases[] = {
        {WM_APP_ALL_DONE, true, true, L"Copying finished successfully.", BoxIcon::Information},
        {WM_APP_FAILED, true, false, L"An error occurred.", BoxIcon::Error},
        {WM_APP_FINISH, true, false, nullptr, BoxIcon::Information},
        {WM_APP_STOPPED, false, false, nullptr, BoxIcon::Information},
        {WM_APP_FILE_DONE, false, false, nullptr, BoxIcon::Information},
    };
    for (const auto& c : cases) {
        RecordingUi seen;
        CopyShared state;
        CopyDlg dlg(seen, state, [] { return true; });
        ASSERT_TRUE(dlg.OnInitDialog(&windowStandIn));
        state.totalBytes = 10;
        // Raised beforehand, so the check below shows that it is lowered again, even by messages
        // that do not end the dialog.
        state.stop = true;
        // Half of the total moves the bar off 0 first; otherwise the check for its return to 0
        // would prove nothing.
        ASSERT_TRUE(dlg.OnMessage(WM_APP_PROGRESS, 50, 5));
        ASSERT_TRUE(dlg.OnMessage(c.message, 1234, 5));
        EXPECT_FALSE(state.stop.load()) << c.message;
        EXPECT_EQ(dlg.Ended(), c.ends) << c.message;
        EXPECT_EQ(dlg.AllDone(), c.allDone) << c.message;
        if (c.ends) {
            // A failed copy ends with result 0 as well; AllDone() and the box tell it from a
            // success.
            EXPECT_EQ(dlg.Result(), 0) << c.message;
            EXPECT_EQ(seen.Ends(), std::vector<int>{0}) << c.message;
        }
        const std::vector<RecordingUi::Box> boxes = seen.Boxes();
        if (c.box == nullptr) {
            EXPECT_TRUE(boxes.empty()) << c.message;
        } else {
            ASSERT_EQ(boxes.size(), 1u) << c.message;
            EXPECT_EQ(boxes[0].text, c.box);
            EXPECT_EQ(boxes[0].title, L"qelmo");
            EXPECT_EQ(boxes[0].icon, c.icon);
        }
        // The end of a single file is the one case here for which no bar reset is checked.
        if (c.message != WM_APP_FILE_DONE) {
            EXPECT_EQ(seen.Positions().back(), 0) << c.message;
        }
    }
}

TEST_F(CopyDlgTest, CloseEndsCancelledAndLaterMessagesChangeNothing) {
    Start();
    EXPECT_TRUE(dialog.OnMessage(0x0010, 0, 0));
    EXPECT_TRUE(dialog.Ended());
    EXPECT_EQ(dialog.Result(), kCopyResultCancelled);
    // Still accepted with true after the end, but it neither marks the copy as done nor opens a
    // box. A message the dialog does not know gives false even now.
    EXPECT_TRUE(dialog.OnMessage(WM_APP_ALL_DONE, 0, 0));
    EXPECT_FALSE(dialog.AllDone());
    EXPECT_TRUE(ui.Boxes().empty());
    EXPECT_FALSE(dialog.OnMessage(0x0400, 0, 0)) << "not the dialog's";
}

TEST_F(CopyDlgTest, AWorkerThatCannotStartEndsWithResultOne) {
    // The fixture's own dialog is never initialised here, so the box in `ui` can only come from
    // this one. Failing at the start gives result 1, unlike a failure while copying.
    CopyDlg failing(ui, shared, [] { return false; });
    EXPECT_FALSE(failing.OnInitDialog(&windowStandIn));
    EXPECT_TRUE(failing.Ended());
    EXPECT_EQ(failing.Result(), 1);
    const std::vector<RecordingUi::Box> boxes = ui.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"An error occurred.");
    EXPECT_EQ(boxes[0].title, L"qelmo");
    EXPECT_EQ(boxes[0].icon, BoxIcon::Error);
    EXPECT_TRUE(boxes[0].topmost);
}

}  // namespace
