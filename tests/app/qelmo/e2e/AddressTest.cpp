// The destination entry from the main menu on, as `make run` shows it: the enter-destination
// button opens the classic entry (the demo's address input style) with the on-screen
// keyboard's first page below its lists.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "tests/app/qelmo/e2e/DemoProgramRun.h"
#include "tests/support/DialogGeometry.h"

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

// The other input style: the wizard (dialog 67) in place of the menu. It opens on its country
// step, where the keyboard keeps its pages closed.
TEST(E2eAddress, WithTheWizardStyleTheButtonOpensTheWizard) {
    e2e::DemoProgramRun program("wizard-entry");
    const e2e::ProgramResult run = OpenEntry(program);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.Errors(), std::vector<std::string>{});
    const kit::LoadedImage menuButton = program.Picture("buttons/button_menu_standard.png");
    EXPECT_LT(e2e::MatchShare(run.Frame(kEntryShown), menuButton, 12, 32, {8, 56, 128, 5}), 0.5);
    const kit::LoadedImage key = program.Picture("buttons/button_key_standard.png");
    EXPECT_LT(e2e::MatchShare(run.Frame(kEntryShown), key, 0, kKeysTop, {4, 34, 32, 4}), 0.5);
}

// The keys "L" and "K" of the first page, tapped at their centres.
constexpr int32_t kKeyL = 34021;
constexpr int32_t kKeyK = 34020;
constexpr uint32_t kTypeLAt = 8000;
constexpr uint32_t kTypeKAt = 9000;
constexpr uint32_t kBeforeTyping = 7900;
constexpr uint32_t kAfterTyping = 8900;

constexpr uint32_t kAfterSecondLetter = 9900;

// Changed pixels between two frames in a rectangle of the screen.
int32_t ChangedPixels(const e2e::ProgramResult& run, uint32_t before, uint32_t after, int32_t left, int32_t top,
                      int32_t right, int32_t bottom) {
    int32_t changed = 0;
    for (int32_t y = top; y < bottom; ++y) {
        for (int32_t x = left; x < right; ++x) {
            if (e2e::PixelAt(run.Frame(before), x, y) != e2e::PixelAt(run.Frame(after), x, y)) ++changed;
        }
    }
    return changed;
}

// The rows below list 131's header, above the keyboard: empty before the first letter.
int32_t ChangedRowPixels(const e2e::ProgramResult& run, uint32_t after) {
    return ChangedPixels(run, kBeforeTyping, after, 0, 44, 200, 110);
}

const testsupport::DialogGeometry& FirstKeyboardPage() {
    static const testsupport::DialogGeometry page = testsupport::DialogGeometry::FromGuiData("keyboard140.gui");
    return page;
}

// Closes the disclaimer, opens the classic entry and types "L" on the first keyboard page,
// with a snap before and after the letter.
e2e::DemoProgramRun& TypeL(e2e::DemoProgramRun& program) {
    return program.Line(kCloseDisclaimer)
        .Line(kEnterDestination)
        .Snap(kBeforeTyping)
        .Line(FirstKeyboardPage().TapLine(kTypeLAt, kKeyL))
        .Snap(kAfterTyping);
}

// A tap on a key of the open page types into the focused town list, whose search fills its
// rows; a closed page over the open one took the taps before. "LK", which no town of the
// region starts with, empties the list again without an error.
TEST(E2eAddress, ATappedKeyTypesIntoTheTownListAndItsRowsFill) {
    e2e::DemoProgramRun program;
    const e2e::ProgramResult run = TypeL(program)
                                       .Line(FirstKeyboardPage().TapLine(kTypeKAt, kKeyK))
                                       .Snap(kAfterSecondLetter)
                                       .Quit(kAfterSecondLetter + 500)
                                       .Run();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.Errors(), std::vector<std::string>{});
    EXPECT_GT(ChangedRowPixels(run, kAfterTyping), 300);
    EXPECT_EQ(ChangedRowPixels(run, kAfterSecondLetter), 0);
}

// The key "I" of the first row, which the town list's fourth open row used to cover.
constexpr int32_t kKeyI = 34008;
constexpr uint32_t kTypeIAt = 9000;
constexpr uint32_t kAfterI = 9900;

// The open town list ends above the keyboard: every key of the first row shows its frame's
// top, and a tap on one types its letter (the list stays open, now narrowed to "LI") rather
// than picking the row that lay over it.
TEST(E2eAddress, TheOpenTownListLeavesTheKeysFree) {
    e2e::DemoProgramRun program;
    const e2e::ProgramResult run = TypeL(program)
                                       .Line(FirstKeyboardPage().TapLine(kTypeIAt, kKeyI))
                                       .Snap(kAfterI)
                                       .Quit(kAfterI + 500)
                                       .Run();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.Errors(), std::vector<std::string>{});
    ASSERT_GT(ChangedRowPixels(run, kAfterTyping), 300);
    const kit::LoadedImage key = program.Picture("buttons/button_key_standard.png");
    for (int32_t column = 0; column < kKeysPerRow; ++column) {
        EXPECT_GE(e2e::MatchShare(run.Frame(kAfterTyping), key, column * kKeySize, kKeysTop, {4, 2, 32, 4}), 0.9)
            << "key " << column;
    }
    EXPECT_GT(ChangedRowPixels(run, kAfterI), 300);
}

// Only the focused list's input line shows a cursor: the headers of the other lists, which
// the open town list's rows cover, do not blink. Three snaps a quarter of the blink apart
// hold both of its phases.
constexpr std::array<uint32_t, 3> kBlinkSnaps = {7000, 7250, 7500};

TEST(E2eAddress, TheUnfocusedHeadersShowNoCursor) {
    e2e::DemoProgramRun program;
    program.Line(kCloseDisclaimer).Line(kEnterDestination);
    for (uint32_t at : kBlinkSnaps) program.Snap(at);
    const e2e::ProgramResult run = program.Quit(kBlinkSnaps.back() + 500).Run();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The headers of lists 49, 50 and 51 below the town list's, where a line's cursor stands
    // before its text.
    for (uint32_t at : kBlinkSnaps) {
        EXPECT_EQ(ChangedPixels(run, kBlinkSnaps.front(), at, 0, 22, 12, 88), 0) << at;
    }
}

// The typed letter shows whole in the town list's header: its first line is as high as the
// text drawn into it.
TEST(E2eAddress, TheTypedLetterShowsWholeInTheHeader) {
    e2e::DemoProgramRun program;
    const e2e::ProgramResult run = TypeL(program)
                                       .Quit(kAfterTyping + 500)
                                       .Run();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // "L" at the line's start, left of where the cursor stands behind it.
    EXPECT_GE(ChangedPixels(run, kBeforeTyping, kAfterTyping, 4, 0, 10, 22), 10);
}

// The classic entry as `make run` takes it: "LIN" makes the first manifest town the header's
// candidate, a tap on the header takes it; "LI" makes its street the street list's candidate,
// taken the same way; the start button then opens the confirmation of that street: the
// keyboard is gone and the small map shows in its box on the left; nothing is logged as an error.
constexpr int32_t kKeyN = 34030;
constexpr uint32_t kConfirmationShown = 15500;

TEST(E2eAddress, ATownAndStreetPickedOnTheKeysReachTheConfirmation) {
    e2e::DemoProgramRun program;
    const testsupport::DialogGeometry entry = testsupport::DialogGeometry::FromGuiData("destinationentry.gui");
    // The header, the list's first row.
    auto headerTap = [&](uint32_t at, int32_t list) {
        const testsupport::DialogRect r = entry.RectOf(list);
        return testsupport::DialogGeometry::TapLineAt(at, r.CentreX(), r.top + 11);
    };
    const e2e::ProgramResult run = TypeL(program)
                                       .Line(FirstKeyboardPage().TapLine(9000, kKeyI))
                                       .Line(FirstKeyboardPage().TapLine(10000, kKeyN))
                                       .Line(headerTap(11000, 131))
                                       .Line(FirstKeyboardPage().TapLine(12000, kKeyL))
                                       .Line(FirstKeyboardPage().TapLine(13000, kKeyI))
                                       .Line(headerTap(14000, 49))
                                       .Line(entry.TapLine(14500, 504))
                                       .Snap(kConfirmationShown)
                                       .Quit(kConfirmationShown + 500)
                                       .Run();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.Errors(), std::vector<std::string>{});
    const kit::LoadedImage& frame = run.Frame(kConfirmationShown);
    const kit::LoadedImage key = program.Picture("buttons/button_key_standard.png");
    for (int32_t column = 0; column < kKeysPerRow; ++column) {
        EXPECT_LT(e2e::MatchShare(frame, key, column * kKeySize, kKeysTop, {4, 34, 32, 4}), 0.5) << "key " << column;
    }
    // The map box (4, 30, 236 x 192) shows the map: streets, areas and names, not one fill.
    std::set<uint32_t> colours;
    for (int32_t y = 40; y < 215; y += 5) {
        for (int32_t x = 10; x < 230; x += 5) colours.insert(e2e::PixelAt(frame, x, y));
    }
    EXPECT_GE(colours.size(), 8u);
}

}  // namespace e2e_address
