// The demo user's stored targets as the program starts with them: the main menu's
// favourites (38) and recent destinations (39) buttons are enabled on the built tree and
// grayed on a copy without the storages; the start-up loads them without an error.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/qelmo/e2e/DemoProgramRun.h"

namespace demo_files_e2e {

using e2e::PictureRect;

struct Place {
    int32_t x, y;
};
// The two buttons of the main menu (dialog 8) and their frames' bottom rows, which neither
// label nor icon covers.
constexpr Place kFavourites{12, 100}, kRecent{168, 100};
constexpr PictureRect kMenuFrameBottom{8, 56, 128, 5};
constexpr double kShown = 0.9;
// The menu's disclaimer covers both buttons until it presses itself (after 15 s); it has
// closed by 16.5 s.
constexpr uint32_t kDisclaimerGone = 16500;

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The menu's two buttons, enabled or grayed; no error on the way.
void ExpectButtons(bool withStorages) {
    e2e::DemoProgramRun program;
    if (!withStorages) {
        for (const char* file : {"Qelmo/Settings/Favorites.storage", "Qelmo/Settings/Recent.storage"}) {
            ASSERT_TRUE(std::filesystem::remove(program.LinuxPath(file))) << file;
        }
    }
    const e2e::ProgramResult run = program.Snap(kDisclaimerGone).Quit(kDisclaimerGone + 500).Run();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Errors().empty()) << Joined(run.Errors());
    const kit::LoadedImage picture =
        program.Picture(withStorages ? "buttons/button_menu_standard.png" : "buttons/button_menu_grayed.png");
    for (const Place at : {kFavourites, kRecent}) {
        EXPECT_GE(e2e::MatchShare(run.Frame(kDisclaimerGone), picture, at.x, at.y, kMenuFrameBottom), kShown)
            << "button at " << at.x << "," << at.y;
    }
}

TEST(E2eDemoFiles, TheMenuOffersTheStoredFavouritesAndRecentDestinations) { ExpectButtons(true); }

TEST(E2eDemoFiles, WithoutTheStoragesBothButtonsAreGrayed) { ExpectButtons(false); }

}  // namespace demo_files_e2e
