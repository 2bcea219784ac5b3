// The destination entry from the main menu on, as `make run` shows it: the enter-destination
// button opens the classic entry (the demo's address input style) with the on-screen
// keyboard's first page below its lists.
#include <gtest/gtest.h>

#include "tests/app/qelmo/e2e/DemoProgramRun.h"

namespace e2e_address {

// The disclaimer's OK button and the enter-destination button of the main menu (dialog 8).
constexpr const char* kCloseDisclaimer = "3500 tap 420 130";
constexpr const char* kEnterDestination = "4500 tap 80 60";
constexpr uint32_t kEntryShown = 6500;
// The first page's keys: 40 pixels square from (0, 112), twelve to a row.
constexpr int32_t kKeySize = 40;
constexpr int32_t kKeysTop = 112;
constexpr int32_t kKeysPerRow = 12;

// The menu's enter-destination button under the profile's address input style, then a
// snap of the entry with the keyboard's first page.
e2e::ProgramResult OpenEntry(e2e::DemoProgramRun& program) {
    return program.Line(kCloseDisclaimer).Line(kEnterDestination).Snap(kEntryShown).Quit(kEntryShown + 500).Run();
}

// The key frame's bottom rows, which no label covers, on every key of the three letter rows.
void ExpectKeyboardPage(e2e::DemoProgramRun& program, const e2e::ProgramResult& run) {
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.Errors(), std::vector<std::string>{});
    const kit::LoadedImage key = program.Picture("buttons/button_key_standard.png");
    const e2e::PictureRect bottom{4, 34, 32, 4};
    for (int32_t row = 0; row < 3; ++row) {
        for (int32_t column = 0; column < kKeysPerRow; ++column) {
            const int32_t left = column * kKeySize;
            const int32_t top = kKeysTop + row * kKeySize;
            EXPECT_GE(e2e::MatchShare(run.Frame(kEntryShown), key, left, top, bottom), 0.9)
                << "key " << row << "," << column;
        }
    }
}

TEST(E2eAddress, TheEnterDestinationButtonOpensTheClassicEntryWithTheKeyboard) {
    e2e::DemoProgramRun program;
    const e2e::ProgramResult run = OpenEntry(program);
    ExpectKeyboardPage(program, run);
}

// The other input style: the wizard (dialog 67) in place of the menu. Its filler's step
// command has no class yet, so the log names it and the keyboard keeps its pages closed.
TEST(E2eAddress, WithTheWizardStyleTheButtonOpensTheWizard) {
    e2e::DemoProgramRun program("wizard-entry");
    const e2e::ProgramResult run = OpenEntry(program);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const std::string& error : run.Errors()) {
        EXPECT_NE(error.find("no creator for CZorvatSearchStepCmd"), std::string::npos) << error;
    }
    const kit::LoadedImage menuButton = program.Picture("buttons/button_menu_standard.png");
    EXPECT_LT(e2e::MatchShare(run.Frame(kEntryShown), menuButton, 12, 32, {8, 56, 128, 5}), 0.5);
    const kit::LoadedImage key = program.Picture("buttons/button_key_standard.png");
    EXPECT_LT(e2e::MatchShare(run.Frame(kEntryShown), key, 0, kKeysTop, {4, 34, 32, 4}), 0.5);
}

}  // namespace e2e_address
