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
// The menu's disclaimer covers both buttons: its OK button is tapped at 3.5 s, as a user
// does, and the menu is snapped a second later.
constexpr const char* kCloseDisclaimer = "3500 tap 420 130";
constexpr uint32_t kMenuShown = 4500;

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
    const e2e::ProgramResult run = program.Line(kCloseDisclaimer).Snap(kMenuShown).Quit(kMenuShown + 500).Run();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Errors().empty()) << Joined(run.Errors());
    const kit::LoadedImage picture =
        program.Picture(withStorages ? "buttons/button_menu_standard.png" : "buttons/button_menu_grayed.png");
    for (const Place at : {kFavourites, kRecent}) {
        EXPECT_GE(e2e::MatchShare(run.Frame(kMenuShown), picture, at.x, at.y, kMenuFrameBottom), kShown)
            << "button at " << at.x << "," << at.y;
    }
}

TEST(E2eDemoFiles, TheMenuOffersTheStoredFavouritesAndRecentDestinations) { ExpectButtons(true); }

TEST(E2eDemoFiles, WithoutTheStoragesBothButtonsAreGrayed) { ExpectButtons(false); }

}  // namespace demo_files_e2e
