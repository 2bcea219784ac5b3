// A route as `make run` drives it: the program as its own process on the e2e tree, a town
// typed on the keys of the classic entry, its confirmation, the route simulation from the
// confirmation's options, and guidance on the map screen with its voice in the WAV file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/app/qelmo/e2e/DemoProgramRun.h"
#include "tests/support/DialogGeometry.h"
#include "tests/support/WavRecording.h"

namespace e2e_route {

using testsupport::DialogGeometry;

// The disclaimer's OK button and the enter-destination button of the main menu (dialog 8).
constexpr const char* kCloseDisclaimer = "3500 tap 420 130";
constexpr const char* kEnterDestination = "4500 tap 80 60";
// "BIR" on the first keyboard page makes Birkenfeld the town list's candidate.
constexpr int32_t kKeyB = 34029;
constexpr int32_t kKeyI = 34008;
constexpr int32_t kKeyR = 34004;
constexpr int32_t kTownList = 131;
constexpr int32_t kEntryStart = 504;
// The confirmation's options button and its roll menu's first entry, the simulation; the
// menu opens upwards from its place.
constexpr int32_t kConfirmationOptions = 22;
constexpr int32_t kConfirmationMenu = 580;
constexpr int32_t kMenuEntryHeight = 28;
constexpr int32_t kMenuHeight = 90;
// The map screen's options button and, in the calculate-route mode, its menu's simulation
// entry (217).
constexpr int32_t kMapOptions = 22;
constexpr int32_t kMapMenu = 216;
constexpr int32_t kMapMenuHeight = 84;
constexpr int32_t kMapMenuEntryHeight = 26;

constexpr uint32_t kGuiding = 40000;
constexpr uint32_t kQuit = 42000;

// The route overlay's day colour (classes 1001 and 1002 of data/map/styles) and how many of
// its pixels make a drawn route.
constexpr uint32_t kRouteDay = 0x3050e0;
constexpr int32_t kColourTolerance = 12;
constexpr int32_t kRoutePixels = 300;
// The main schematic (174): the route's arrow in the tree's schematic route colour over its
// picture area, the distance in dark text in the row below.
constexpr int32_t kPictureHeight = 96;
constexpr uint32_t kArrowColour = 0xFF8000;
constexpr int32_t kArrowPixels = 100;
// The position arrow's orange (#ff9a1a to #d24a00) around the car's place in the flat view,
// 0.5 and 0.6 of the 480 x 272 map (data/settings: PositionArrow/Offset/Screen@Res='480x272'/Os2D).
constexpr uint32_t kCarOrange = 0xE87020;
constexpr int32_t kCarTolerance = 0x30;
constexpr int32_t kCarX = 240;
constexpr int32_t kCarY = 163;
constexpr int32_t kCarReach = 24;
constexpr int32_t kCarPixels = 40;
// Black text drawn smooth: its pixels are dark, few of them black.
constexpr int32_t kDarkChannel = 96;
constexpr int32_t kTextPixels = 20;
// Speech over two seconds stands well above this; silence is 0.
constexpr double kSpeechRms = 200.0;
constexpr double kSpeechWindowSeconds = 2.0;

// The first entry of a roll menu that opens upwards from its rectangle's top.
std::string FirstEntryTap(uint32_t at, const DialogGeometry& dialog, int32_t menu, int32_t height, int32_t entry) {
    const testsupport::DialogRect r = dialog.RectOf(menu);
    return DialogGeometry::TapLineAt(at, r.CentreX(), r.top - height + entry / 2.0);
}

int32_t PixelsNear(const kit::LoadedImage& frame, const testsupport::DialogRect& area, uint32_t colour) {
    return e2e::PixelsNear(frame, area, colour, kColourTolerance);
}

int32_t DarkPixels(const kit::LoadedImage& frame, const testsupport::DialogRect& area) {
    int32_t count = 0;
    for (int32_t y = static_cast<int32_t>(area.top); y < static_cast<int32_t>(area.bottom); ++y) {
        for (int32_t x = static_cast<int32_t>(area.left); x < static_cast<int32_t>(area.right); ++x) {
            const uint32_t pixel = e2e::PixelAt(frame, x, y);
            bool dark = true;
            for (int shift : {0, 8, 16}) dark = dark && static_cast<int32_t>((pixel >> shift) & 0xFF) < kDarkChannel;
            count += dark ? 1 : 0;
        }
    }
    return count;
}

// The loudest two seconds of what the sink wrote (it writes only what plays: a short run may
// hold less).
double LoudestWindow(const testsupport::WavRecording& wav) {
    const size_t window = std::min(wav.FramesOf(kSpeechWindowSeconds), wav.Frames());
    if (window == 0) return 0.0;
    double loudest = 0.0;
    for (size_t first = 0; first + window <= wav.Frames(); first += std::max<size_t>(window / 2, 1)) {
        loudest = std::max(loudest, wav.Rms(first, window));
    }
    return loudest;
}

// Birkenfeld typed, confirmed and driven in simulation from the park log in Lindenau: during
// guidance the map shows the route in its colour and the next manoeuvre's schematic, the
// advices are heard, and nothing is logged as an error.
TEST(E2eRoute, ATypedTownIsConfirmedSimulatedAndGuidedWithPictogramAndVoice) {
    e2e::DemoProgramRun program("e2e");
    const DialogGeometry keys = DialogGeometry::FromGuiData("keyboard140.gui");
    const DialogGeometry entry = DialogGeometry::FromGuiData("destinationentry.gui");
    const DialogGeometry confirmation = DialogGeometry::FromGuiData("confirmation.gui");
    const DialogGeometry map = DialogGeometry::FromGuiData("map.gui");
    const DialogGeometry extra = DialogGeometry::FromGuiData("mapextra.gui");
    const testsupport::DialogRect townHeader = entry.RectOf(kTownList);
    const e2e::ProgramResult run =
        program.Line(kCloseDisclaimer)
            .Line(kEnterDestination)
            .Line(keys.TapLine(7000, kKeyB))
            .Line(keys.TapLine(8000, kKeyI))
            .Line(keys.TapLine(9000, kKeyR))
            .Line(DialogGeometry::TapLineAt(10000, townHeader.CentreX(), townHeader.top + 11))
            .Line(entry.TapLine(11000, kEntryStart))
            .Line(confirmation.TapLine(12500, kConfirmationOptions))
            .Line(FirstEntryTap(13200, confirmation, kConfirmationMenu, kMenuHeight, kMenuEntryHeight))
            .Line(map.TapLine(25000, kMapOptions))
            .Line(FirstEntryTap(25800, extra, kMapMenu, kMapMenuHeight, kMapMenuEntryHeight))
            .Snap(kGuiding)
            .Quit(kQuit)
            .Run("--audio wav:" + program.LinuxPath("sound.wav"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.Errors(), std::vector<std::string>{});

    const kit::LoadedImage& frame = run.Frame(kGuiding);
    const testsupport::DialogRect schematic = map.RectOf(174);
    const testsupport::DialogRect left{0, 0, schematic.left, 272};
    EXPECT_GE(PixelsNear(frame, left, kRouteDay), kRoutePixels) << "the route's colour on the map";
    const testsupport::DialogRect car{kCarX - kCarReach, kCarY - kCarReach, kCarX + kCarReach, kCarY + kCarReach};
    EXPECT_GE(e2e::PixelsNear(frame, car, kCarOrange, kCarTolerance), kCarPixels) << "no position arrow at the car";
    // The pictogram's arrow over the map, and the distance text below it.
    const testsupport::DialogRect picture{schematic.left, schematic.top, schematic.right, schematic.top + kPictureHeight};
    const testsupport::DialogRect label{schematic.left, picture.bottom, schematic.right, schematic.bottom};
    EXPECT_GE(PixelsNear(frame, picture, kArrowColour), kArrowPixels) << "no arrow in the schematic";
    EXPECT_GE(DarkPixels(frame, label), kTextPixels) << "no distance below the arrow";

    testsupport::WavRecording wav;
    std::string error;
    ASSERT_TRUE(testsupport::ReadWavRecording(program.LinuxPath("sound.wav"), wav, error)) << error;
    EXPECT_GT(LoudestWindow(wav), kSpeechRms);
}

}  // namespace e2e_route
