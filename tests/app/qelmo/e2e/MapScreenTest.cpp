// The map screen on the demo data, as `make run` shows it: the main menu's map button opens
// the demo map drawn in its day style around the parked car, with the position arrow, the
// status bar, the options menu with the fast-access popup and the 3-D view.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/qelmo/e2e/DemoProgramRun.h"
#include "tests/support/DialogGeometry.h"
#include "tests/support/writers/NmeaLogWriter.h"

namespace {

using testsupport::DialogGeometry;
using testsupport::DialogRect;

// The script's times (ms of program time). The disclaimer lies over the main menu until its
// OK is pressed, so that comes first.
constexpr uint32_t kDisclaimerTap = 3000;
constexpr uint32_t kMapTap = 3600;
// The replay's first fix comes within seconds of the start; the map has followed it by the
// flat view's snap.
constexpr uint32_t kFlatSnap = 9000;
constexpr uint32_t kMenuTap = 9400;
constexpr uint32_t kNearbyTap = 10900;
constexpr uint32_t kPopupSnap = 12900;
constexpr uint32_t kPopupCloseTap = 13400;
constexpr uint32_t kMenuCloseTap = 14900;
constexpr uint32_t kClosedSnap = 16400;
constexpr uint32_t kViewTap = 16900;
constexpr uint32_t kPerspectiveSnap = 19400;
constexpr uint32_t kDayNightTap = 19900;
constexpr uint32_t kNightSnap = 22400;
constexpr uint32_t kQuit = 22900;

// The demo styles' colours (data/map/styles/palette.txt).
constexpr uint32_t kLandDay = 0xF2EFE9;
constexpr uint32_t kMinorDay = 0xFFFFFF;
constexpr uint32_t kMajorDay = 0xF7C95C;

// The position arrow of the flat view stands at these fractions of the 480 x 272 map
// (data/settings: PositionArrow/Offset/Screen@Res='480x272'/Os2D).
constexpr double kArrowX = 0.5 * 480;
constexpr double kArrowY = 0.6 * 272;

std::string MapJoined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Pixels of the colour inside the rectangle.
int MapCount(const kit::LoadedImage& frame, const DialogRect& rect, uint32_t colour) {
    return e2e::PixelsNear(frame, rect, colour, 6);
}

int MapDiffering(const kit::LoadedImage& a, const kit::LoadedImage& b, const DialogRect& rect) {
    int count = 0;
    for (int y = static_cast<int>(rect.top); y < static_cast<int>(rect.bottom); ++y) {
        for (int x = static_cast<int>(rect.left); x < static_cast<int>(rect.right); ++x) {
            if (e2e::PixelAt(a, x, y) != e2e::PixelAt(b, x, y)) ++count;
        }
    }
    return count;
}

// The arrow's orange (#ff9a1a to #d24a00): the centre of its pixels near the expected point.
bool MapArrowCentre(const kit::LoadedImage& frame, double& x, double& y) {
    double sumX = 0, sumY = 0;
    int count = 0;
    for (int py = static_cast<int>(kArrowY) - 24; py <= static_cast<int>(kArrowY) + 24; ++py) {
        for (int px = static_cast<int>(kArrowX) - 24; px <= static_cast<int>(kArrowX) + 24; ++px) {
            const uint32_t c = e2e::PixelAt(frame, px, py);
            const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
            if (r >= 0xC8 && g >= 0x40 && g <= 0xA8 && b <= 0x40) {
                sumX += px;
                sumY += py;
                ++count;
            }
        }
    }
    if (count < 20) return false;
    x = sumX / count;
    y = sumY / count;
    return true;
}

// The blue of the sky gradient above the horizon: more blue than red.
int MapSkyRows(const kit::LoadedImage& frame, const DialogRect& map) {
    int rows = 0;
    for (int y = static_cast<int>(map.top); y < static_cast<int>(map.bottom); ++y) {
        const uint32_t c = e2e::PixelAt(frame, static_cast<int>(map.left + map.right) / 2, y);
        if ((c & 0xFF) > ((c >> 16) & 0xFF) + 20) ++rows;
    }
    return rows;
}

// One run of the script, shared by the checks of its frames: the map button (after
// the disclaimer's OK), the fast-access popup opened from the options menu and closed, the
// 3-D view, the day/night button.
class E2eMap : public ::testing::Test {
protected:
    // An entry of the options menu 214 once it is open: the menu rolls upwards from its place,
    // so its content then stands the content's height higher than in the source.
    static std::string OpenedMenuTap(const DialogGeometry& map, uint32_t timeMs, int32_t entry) {
        const DialogRect rect = map.RectOf(entry);
        const DialogRect content = map.RectOf(23010);
        const double rise = content.bottom - content.top;
        return DialogGeometry::TapLineAt(timeMs, rect.CentreX(), rect.CentreY() - rise);
    }

    static void SetUpTestSuite() {
        const DialogGeometry menu = DialogGeometry::FromGuiData("mainmenu.gui");
        const DialogGeometry map = DialogGeometry::FromGuiData("map.gui");
        const DialogGeometry fastAccess = DialogGeometry::FromGuiData("fastaccess.gui");
        program_ = new e2e::DemoProgramRun();
        program_->Line(menu.TapLine(kDisclaimerTap, 1129))
            .Line(menu.TapLine(kMapTap, 121))
            .Snap(kFlatSnap)
            .Line(map.TapLine(kMenuTap, 22))
            .Line(OpenedMenuTap(map, kNearbyTap, 23008))
            .Snap(kPopupSnap)
            .Line(fastAccess.TapLine(kPopupCloseTap, 23201))
            .Line(map.TapLine(kMenuCloseTap, 41))
            .Snap(kClosedSnap)
            .Line(map.TapLine(kViewTap, 23005))
            .Snap(kPerspectiveSnap)
            .Line(map.TapLine(kDayNightTap, 23006))
            .Snap(kNightSnap)
            .Quit(kQuit);
        run_ = new e2e::ProgramResult(program_->Run());
    }
    static void TearDownTestSuite() {
        delete run_;
        delete program_;
        run_ = nullptr;
        program_ = nullptr;
    }
    static DialogRect MapArea() { return DialogGeometry::FromGuiData("map.gui").RectOf(159); }

    static e2e::DemoProgramRun* program_;
    static e2e::ProgramResult* run_;
};
e2e::DemoProgramRun* E2eMap::program_ = nullptr;
e2e::ProgramResult* E2eMap::run_ = nullptr;

TEST_F(E2eMap, TheMapButtonOpensTheDemoMapInItsDayStyleAtTheParkedCar) {
    EXPECT_EQ(run_->exitCode, 0) << run_->output;
    EXPECT_TRUE(run_->Errors().empty()) << MapJoined(run_->Errors());
    EXPECT_TRUE(run_->LinesWith("no creator").empty()) << MapJoined(run_->LinesWith("no creator"));
    const kit::LoadedImage& flat = run_->Frame(kFlatSnap);
    const DialogRect area = MapArea();
    // The day style's land and streets inside the map's rectangle (the town centre has no
    // water in sight at the start's scale).
    EXPECT_GT(MapCount(flat, area, kLandDay), 10000);
    EXPECT_GT(MapCount(flat, area, kMinorDay) + MapCount(flat, area, kMajorDay), 500);
    // The position arrow where the flat view's offsets put the replayed position.
    double x = 0, y = 0;
    ASSERT_TRUE(MapArrowCentre(flat, x, y));
    EXPECT_NEAR(x, kArrowX, 3.0);
    EXPECT_NEAR(y, kArrowY, 3.0);
}

TEST_F(E2eMap, TheFastAccessPopupOpensFromTheOptionsMenuAndGoesAgain) {
    const DialogRect close = DialogGeometry::FromGuiData("fastaccess.gui").RectOf(23201);
    const kit::LoadedImage& flat = run_->Frame(kFlatSnap);
    EXPECT_GT(MapDiffering(run_->Frame(kPopupSnap), flat, close), 500);
    EXPECT_EQ(MapDiffering(run_->Frame(kClosedSnap), flat, close), 0);
}

TEST_F(E2eMap, TheThreeDButtonTiltsTheMap) {
    EXPECT_GT(MapDiffering(run_->Frame(kPerspectiveSnap), run_->Frame(kFlatSnap), MapArea()), 1000);
}

// The tilted view looks from near enough that its horizon lies inside the frame: the sky
// shows above it, and the flat view has none. The last frame of the run is looked at, as the
// first tilted frame does not always come before the snap that follows the tap.
TEST_F(E2eMap, TheThreeDViewShowsTheSkyAboveItsHorizon) {
    const DialogRect area = MapArea();
    EXPECT_GT(MapSkyRows(run_->Frame(kNightSnap), area), 5);
    EXPECT_EQ(MapSkyRows(run_->Frame(kFlatSnap), area), 0);
}

// The map opened from the main menu follows the car (mode 0), whose footer names its street.
TEST_F(E2eMap, TheFooterNamesTheStreetOfTheParkedCar) {
    EXPECT_GT(MapCount(run_->Frame(kFlatSnap), DialogGeometry::FromGuiData("map.gui").RectOf(171), 0x000000), 10);
}

// Disabled: the day/night button applies the stored map style, which is automatic and so the
// day's at noon, and no shipped dialog opens the settings popup 119 where "Night" is chosen
// yet. E2eDemoInProcess.NightChosenForTheMapStyleMakesTheDayNightButtonShowTheNightStyle
// chooses it there and sees the night style.
TEST_F(E2eMap, DISABLED_TheDayNightButtonShowsTheNightStyle) {
    EXPECT_GT(MapCount(run_->Frame(kNightSnap), MapArea(), 0x1E2228), 10000);
}

// The parked car far outside the demo map: after the disclaimer the map coverage check shows
// its message box over the main menu, and the program goes on and ends cleanly.
TEST(E2eMapCoverage, AParkedCarOutsideTheMapGetsTheCoverageMessage) {
    e2e::DemoProgramRun program;
    std::vector<testsupport::TrackPoint> track(120);
    for (size_t i = 0; i < track.size(); ++i) {
        track[i].secondsOfDay = 12 * 3600.0 + static_cast<double>(i);
        track[i].latitude = 52.52;
        track[i].longitude = 13.40;
        track[i].speedKmh = 0.0;
    }
    {
        std::ofstream log(program.LinuxPath("Qelmo/GPS/Park.nmea"), std::ios::binary | std::ios::trunc);
        log << testsupport::NmeaLogWriter().Write(track);
    }
    constexpr uint32_t kMessageSnap = 10000;
    const DialogGeometry menu = DialogGeometry::FromGuiData("mainmenu.gui");
    const e2e::ProgramResult run =
        program.Line(menu.TapLine(kDisclaimerTap, 1129)).Snap(kMessageSnap).Quit(kMessageSnap + 500).Run();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Errors().empty()) << MapJoined(run.Errors());
    // The message box's right button (dialog 136 in the box of dialog 133) shows its face.
    const DialogRect box = DialogGeometry::FromGuiData("messagebox.gui").RectOf(19133);
    const DialogRect right = DialogGeometry::FromGuiData("msgbuttons2.gui").RectOf(19136);
    const DialogRect button{box.left + 264, box.top + 146 + right.top + 6, box.left + 264 + 120,
                            box.top + 146 + right.top + 48};
    EXPECT_GT(MapCount(run.Frame(kMessageSnap), button, 0xFFFFFF), 1000);
}

}  // namespace
