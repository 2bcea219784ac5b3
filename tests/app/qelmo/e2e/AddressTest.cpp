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

TEST(E2eAddress, TheEnterDestinationButtonOpensTheClassicEntryWithTheKeyboard) {
    e2e::DemoProgramRun program;
    const e2e::ProgramResult run =
        program.Line(kCloseDisclaimer).Line(kEnterDestination).Snap(kEntryShown).Quit(kEntryShown + 500).Run();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Errors().empty());
    const kit::LoadedImage key = program.Picture("buttons/button_key_standard.png");
    // The key frame's bottom rows, which no label covers, on every key of the three letter rows.
    const e2e::PictureRect bottom{4, 34, 32, 4};
    for (int32_t row = 0; row < 3; ++row) {
        for (int32_t column = 0; column < kKeysPerRow; ++column) {
            EXPECT_GE(e2e::MatchShare(run.Frame(kEntryShown), key, column * kKeySize, kKeysTop + row * kKeySize, bottom),
                      0.9)
                << "key " << row << "," << column;
        }
    }
}

}  // namespace e2e_address
