#pragma once
// The program as a user starts it on the demo data: a child process on a copy of a built
// demo tree (the program writes its log and settings into its root, and the built tree must
// stay as its manifest says), headless, with a scripted input. The end-to-end suites of
// each milestone share this runner.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/kit/KitImageLoader.h"
#include "tests/support/DialogGeometry.h"
#include "tests/support/TempDeviceRoot.h"

namespace e2e {

// The built demo tree of a profile of data/settings/profiles.txt ("demo", "first-start").
std::string DemoTreeFolder(const std::string& profile = "demo");

struct ProgramResult {
    int exitCode = -1;                          // -1: killed by the time bound or a signal
    std::string output;                         // stdout and stderr
    std::vector<std::string> log;               // TavoZorvat.log, line by line
    std::map<uint32_t, kit::LoadedImage> frames;  // the snaps by script time, XRGB8888

    // Log lines that start with "ERROR: "; lines holding `containing`, when given.
    std::vector<std::string> Errors() const;
    std::vector<std::string> LinesWith(const std::string& text) const;
    // The frame snapped at `timeMs`; fails the test (throws) when it is missing.
    const kit::LoadedImage& Frame(uint32_t timeMs) const;
};

class DemoProgramRun {
public:
    // Copies the profile's tree into a fresh temporary root (which is the test process's
    // device root while this object lives).
    explicit DemoProgramRun(const std::string& profile = "demo");

    TempDeviceRoot& Root() { return root_; }
    // A file of the copy by its Linux spelling below the root ("Card/Maps/x.map").
    std::string LinuxPath(const std::string& relative) const { return root_.LinuxPath(relative); }
    // Replaces the value after `key` up to the end of its line (or up to `end`) in a text
    // file of the copy, from the first `key` after `section`; false when there is none.
    bool ReplaceInFile(const std::string& file, const std::string& section, const std::string& key,
                       const std::string& value, const char* end = "\r\n") const;

    // Script lines in the program's form ("1000 tap 40 60"); Snap adds "TIME snap FILE" for
    // a frame that Run decodes, Quit the closing "TIME quit".
    DemoProgramRun& Line(const std::string& line);
    DemoProgramRun& Snap(uint32_t timeMs);
    DemoProgramRun& Quit(uint32_t timeMs);

    // A painted picture of the build (build/<type>/icons/<relative>, "buttons/button_menu_standard.png")
    // decoded as the frames are, to compare frames with; fails the test (throws) when missing.
    kit::LoadedImage Picture(const std::string& relative);

    // Runs the program with the script and `options` (host switches besides --root,
    // --display and --input), bounded by `boundSeconds` of real time.
    ProgramResult Run(const std::string& options = "", int boundSeconds = 120);

private:
    TempDeviceRoot root_;
    std::vector<std::string> script_;
    std::vector<uint32_t> snaps_;
};

// The frame's pixel at (x, y) as 0xRRGGBB.
uint32_t PixelAt(const kit::LoadedImage& frame, int32_t x, int32_t y);

// Each channel of the two 0xRRGGBB colours within `tolerance` (the screen may hold fewer bits
// per channel than the colour named).
bool NearColour(uint32_t a, uint32_t b, int32_t tolerance);

// The frame's pixels inside the rectangle whose colour is near `colour`.
int32_t PixelsNear(const kit::LoadedImage& frame, const testsupport::DialogRect& rect, uint32_t colour,
                   int32_t tolerance);

// The share (0 to 1) of the picture's pixels in the picture rectangle `part` that the frame
// shows at the picture's place (left, top), each channel within `tolerance` (the screen may
// hold fewer bits per channel than the picture).
struct PictureRect {
    int32_t x, y, width, height;
};
double MatchShare(const kit::LoadedImage& frame, const kit::LoadedImage& picture, int32_t left, int32_t top,
                  const PictureRect& part, int32_t tolerance = 12);

}  // namespace e2e
