// Start-up on the demo data, as `make run` does it: the start-up animation, then the main
// menu with its status panels and the disclaimer; the Bluetooth profile, the first start
// and a tree without its map.
#include <gtest/gtest.h>

#include <regex>

#include "tests/app/qelmo/e2e/DemoProgramRun.h"
#include "tests/support/BuildPaths.h"

namespace {

using e2e::PictureRect;

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Every end-to-end run: exit code 0, no error and no class still to come in the log.
void ExpectCleanRun(const e2e::ProgramResult& run) {
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Errors().empty()) << Joined(run.Errors());
    EXPECT_TRUE(run.LinesWith("no creator").empty()) << Joined(run.LinesWith("no creator"));
}

// Where the main menu's buttons stand (dialog 8) and the part of their frames that neither
// icon nor label covers: the bottom rows.
struct Place {
    int32_t x, y;
};
constexpr Place kEnterDestination{12, 32}, kHome{168, 32}, kFavourites{12, 100};
constexpr Place kPhoneRow{35, 168}, kPhone{245, 168}, kDisclaimerOk{384, 116};
constexpr PictureRect kMenuFrameBottom{8, 56, 128, 5};
constexpr PictureRect kWideFrameBottom{8, 56, 394, 5};
constexpr PictureRect kNarrowedWideFrameBottom{8, 56, 184, 5};
constexpr PictureRect kSmallFrameBottom{6, 26, 60, 3};
// The phone icon's middle, where the phone button has it.
constexpr Place kPhoneIcon{kPhone.x + 6, kPhone.y + 8};
constexpr PictureRect kPhoneIconMiddle{16, 10, 16, 24};
constexpr double kShown = 0.9;

// The startup's timings on the program's clock: the disclaimer presses its OK button after
// 15000 ms; by then its popup has closed again.
constexpr uint32_t kMenuShown = 3000;
constexpr uint32_t kDisclaimerGone = 16500;

// One run for the demo profile's menu, shared by the checks of its two frames.
class E2eStartupMenu : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        program_ = new e2e::DemoProgramRun();
        run_ = new e2e::ProgramResult(program_->Snap(kMenuShown).Snap(kDisclaimerGone).Quit(kDisclaimerGone + 500).Run());
    }
    static void TearDownTestSuite() {
        delete run_;
        delete program_;
        run_ = nullptr;
        program_ = nullptr;
    }
    static double Shows(uint32_t time, const std::string& picture, Place at, const PictureRect& part) {
        return e2e::MatchShare(run_->Frame(time), program_->Picture(picture), at.x, at.y, part);
    }
    static e2e::DemoProgramRun* program_;
    static e2e::ProgramResult* run_;
};
e2e::DemoProgramRun* E2eStartupMenu::program_ = nullptr;
e2e::ProgramResult* E2eStartupMenu::run_ = nullptr;

TEST_F(E2eStartupMenu, TheMainMenuIsEnabledAtThreeSecondsWithItsPanelsAndTheDisclaimer) {
    ExpectCleanRun(*run_);
    const kit::LoadedImage& frame = run_->Frame(kMenuShown);
    EXPECT_EQ(frame.image->Pixels().Width(), 480);
    EXPECT_EQ(frame.image->Pixels().Height(), 272);
    // The map is open, so the check-map filler has released the dialog: standard frames.
    EXPECT_GE(Shows(kMenuShown, "buttons/button_menu_standard.png", kEnterDestination, kMenuFrameBottom), kShown);
    EXPECT_GE(Shows(kMenuShown, "buttons/button_menu_standard.png", kHome, kMenuFrameBottom), kShown);
    // The status bar's battery icon and the clock-and-volume bar's volume strip.
    EXPECT_GE(Shows(kMenuShown, "status/battery_4.png", {4, 2}, {2, 6, 18, 12}), kShown);
    EXPECT_GE(Shows(kMenuShown, "status/volumebar_strip.png", {262, 6}, {1, 2, 2, 12}), kShown);
    // The disclaimer, opened by the start-up checks, with its OK button.
    EXPECT_GE(Shows(kMenuShown, "buttons/button_small_standard.png", kDisclaimerOk, kSmallFrameBottom), kShown);
}

// The demo device has no Bluetooth: button 512 takes the phone button's row (410 wide, the
// wide pictures) and the phone button is hidden.
TEST_F(E2eStartupMenu, WithoutBluetoothTheWideButtonTakesThePhoneRow) {
    EXPECT_GE(Shows(kMenuShown, "buttons/button_wide_standard.png", kPhoneRow, kWideFrameBottom), kShown);
    EXPECT_LT(Shows(kMenuShown, "menu/icon_menu_phone.png", kPhoneIcon, kPhoneIconMiddle), 0.5);
}

// The disclaimer's OK button presses itself after its 15000 ms, which closes the popup.
TEST_F(E2eStartupMenu, TheDisclaimerClosesByItselfAfterFifteenSeconds) {
    EXPECT_LT(Shows(kDisclaimerGone, "buttons/button_small_standard.png", kDisclaimerOk, kSmallFrameBottom), 0.5);
    // The demo user has favourites: their button is enabled beneath.
    EXPECT_GE(Shows(kDisclaimerGone, "buttons/button_menu_standard.png", kFavourites, kMenuFrameBottom), kShown);
}

// The profile with the Bluetooth bit: the phone button keeps its room beside 512. Only the
// phone's classes still to come may be missing.
TEST(E2eStartup, WithTheBluetoothProfileThePhoneButtonShows) {
    e2e::DemoProgramRun program;
    const e2e::ProgramResult run =
        program.Snap(kMenuShown)
            .Quit(kMenuShown + 500)
            .Run("--device " + std::string(testsupport::SourceFolder()) + "/data/device/device-bluetooth.ini");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::regex phoneClass("^ERROR: UpperClasses: no creator for CZorvat[A-Za-z]*Bluetooth[A-Za-z]*\\.$");
    for (const std::string& line : run.Errors()) EXPECT_TRUE(std::regex_match(line, phoneClass)) << line;
    const kit::LoadedImage& frame = run.Frame(kMenuShown);
    EXPECT_GE(e2e::MatchShare(frame, program.Picture("menu/icon_menu_phone.png"), kPhoneIcon.x, kPhoneIcon.y,
                              kPhoneIconMiddle),
              kShown);
    EXPECT_GE(e2e::MatchShare(frame, program.Picture("buttons/button_wide_standard.png"), kPhoneRow.x, kPhoneRow.y,
                              kNarrowedWideFrameBottom),
              kShown);
}

// The first start opens the language selection, not the menu. Its dialog is a placeholder
// still, so its switch finds none of its objects and says so; nothing else is logged.
TEST(E2eStartup, TheFirstStartTreeOpensTheLanguageSelectionInsteadOfTheMenu) {
    e2e::DemoProgramRun program("first-start");
    const e2e::ProgramResult run = program.Snap(kMenuShown).Quit(kMenuShown + 500).Run();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.LinesWith("no creator").empty()) << Joined(run.LinesWith("no creator"));
    EXPECT_EQ(run.Errors(),
              std::vector<std::string>(
                  {"ERROR: CZorvatSwitchToLanguageSelectionDialogCommand::Do: Cannot get object handle.",
                   run.Errors().size() > 1 ? run.Errors()[1] : std::string()}));
    if (run.Errors().size() > 1) {
        EXPECT_NE(run.Errors()[1].find("CGUICommandHandler::Process: An exception happened"), std::string::npos);
    }
    EXPECT_LT(e2e::MatchShare(run.Frame(kMenuShown), program.Picture("buttons/button_menu_standard.png"),
                              kEnterDestination.x, kEnterDestination.y, kMenuFrameBottom),
              0.5);
}

// Without its map the menu stays grayed and the message box's button, the only way on,
// ends the program with code 0 (the script has no quit).
TEST(E2eStartup, ATreeWithoutItsMapEndsThroughTheMessageButtonWithZero) {
    e2e::DemoProgramRun program;
    std::filesystem::remove(program.LinuxPath("Card/Maps/DemoLandTavo.map"));
    // The map folder is searched a few times over some seconds before the start-up gives up.
    constexpr uint32_t kMessageShown = 14000;
    const e2e::ProgramResult run =
        program.Snap(kMessageShown).Line(std::to_string(kMessageShown + 500) + " tap 240 209").Run("", 60);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const std::string& line : run.Errors()) {
        EXPECT_NE(line.find("map archive '\\Card\\Maps\\DemoLandTavo.map' is missing."), std::string::npos) << line;
    }
    EXPECT_FALSE(run.Errors().empty());
    const kit::LoadedImage& frame = run.Frame(kMessageShown);
    EXPECT_GE(e2e::MatchShare(frame, program.Picture("buttons/button_menu_grayed.png"), kEnterDestination.x,
                              kEnterDestination.y, kMenuFrameBottom),
              kShown);
    // The message box's button face (the framework's frame colour) where the tap goes.
    const uint32_t button = e2e::PixelAt(frame, 240, 222);
    EXPECT_GT((button >> 16) & 0xFF, 0xC0u) << std::hex << button;
    EXPECT_GT((button >> 8) & 0xFF, 0xA0u) << std::hex << button;
    EXPECT_LT(button & 0xFF, 0x80u) << std::hex << button;
}

}  // namespace
