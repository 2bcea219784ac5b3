/*
 * Runs the program as a child process on a private copy of a demo tree and measures what it drew.
 * Line, Snap and Quit gather script lines, and Run writes them to a file, starts the program
 * through the shell, waits for it to end and then reads back its output, log and snapped frames.
 * Snap and Run share the frame names, so each has to build them the same way. The free functions
 * at the end compare decoded frames with colours or with pictures that Picture decodes in the same
 * pixel format.
 */
#include "tests/app/qelmo/e2e/DemoProgramRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/gfx/PixelFormat.h"
#include "platform/gfx/Surface.h"
#include "platform/kit/KitBitmap.h"
#include "tests/support/BuildPaths.h"

namespace e2e {
namespace {

// A file that cannot be opened reads as an empty string, so callers see no difference between
// missing and empty.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Accepts both line ends: "a\r\nb\n" gives "a" and "b". Blank lines in between are kept as empty
// strings, and a final line end adds no extra entry.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Snap puts this name into the script and Run looks for it afterwards, so 1500 must give
// "snap-1500.png" in both places.
std::string SnapName(uint32_t timeMs) { return "snap-" + std::to_string(timeMs) + ".png"; }

constexpr const char* kFrameFolder = "e2e-frames";
constexpr const char* kPictureFolder = "e2e-pictures";

// Signed, so that the difference of two channels can go below zero instead of wrapping round.
int32_t Channel(uint32_t pixel, int shift) { return static_cast<int32_t>((pixel >> shift) & 0xFFu); }

}  // namespace

// The key is looked for from the section's first occurrence to the end of the text, not just up to
// the next section. With key "volume=" and value "5", "volume=3\r\n" becomes "volume=5\r\n": the
// terminator stays. A value with no terminator behind it counts as not found, and then the file is
// left untouched.
bool DemoProgramRun::ReplaceInFile(const std::string& file, const std::string& section, const std::string& key,
                                   const std::string& value, const char* end) const {
    const std::string path = LinuxPath(file);
    std::string text = ReadAll(path);
    const size_t at = text.find(section);
    // A failed search hands its npos on through the next steps, so the single test below covers a
    // missing section, key or terminator.
    const size_t from = at == std::string::npos ? at : text.find(key, at);
    const size_t to = from == std::string::npos ? from : text.find_first_of(end, from + key.size());
    if (to == std::string::npos) return false;
    text.replace(from, to - from, key + value);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return true;
}

// "demo" gives build/demo-root, while "first-start" gives build/demo-root-first-start.
std::string DemoTreeFolder(const std::string& profile) {
    const std::string build = testsupport::BuildFolder();
    return profile == "demo" ? build + "/demo-root" : build + "/demo-root-" + profile;
}

std::vector<std::string> ProgramResult::Errors() const { return LinesWith("ERROR: "); }

std::vector<std::string> ProgramResult::LinesWith(const std::string& text) const {
    std::vector<std::string> out;
    for (const std::string& line : log) {
        if (line.find(text) != std::string::npos) out.push_back(line);
    }
    return out;
}

// Run leaves out snaps that did not load, so they end up here as missing. The reference points
// into this result's map and is valid only as long as the result lives.
const kit::LoadedImage& ProgramResult::Frame(uint32_t timeMs) const {
    const auto it = frames.find(timeMs);
    if (it == frames.end() || !it->second.image) {
        throw std::runtime_error("no frame snapped at " + std::to_string(timeMs) + " ms");
    }
    return it->second;
}

DemoProgramRun::DemoProgramRun(const std::string& profile) {
    const std::string tree = DemoTreeFolder(profile);
    // The manifest lies beside the tree, not in it, so it serves as the sign of a built tree and
    // is not copied along.
    if (!std::filesystem::exists(tree + ".manifest")) {
        throw std::runtime_error("the demo tree " + tree + " is not built (no manifest)");
    }
    std::filesystem::copy(tree, root_.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::filesystem::create_directories(root_.LinuxPath(kFrameFolder));
}

// Lines reach the script in the order of the calls; nothing sorts them by time. Returning the
// object lets calls be chained.
DemoProgramRun& DemoProgramRun::Line(const std::string& line) {
    script_.push_back(line);
    return *this;
}

// Notes the time twice: in the script for the program, and in snaps_ so that Run knows which files
// to decode. Snapping the same time twice names the same file and yields one entry in the frames.
DemoProgramRun& DemoProgramRun::Snap(uint32_t timeMs) {
    snaps_.push_back(timeMs);
    return Line(std::to_string(timeMs) + " snap " + root_.LinuxPath(std::string(kFrameFolder) + "/" + SnapName(timeMs)));
}

// Run adds no quit of its own, so a script without one leaves the end to the program or to the
// time bound.
DemoProgramRun& DemoProgramRun::Quit(uint32_t timeMs) { return Line(std::to_string(timeMs) + " quit"); }

// The loader takes paths below the device root, so the picture is first copied there. Only the
// file name is kept: pictures of the same name from different folders replace each other's copy.
kit::LoadedImage DemoProgramRun::Picture(const std::string& relative) {
    const std::filesystem::path source = std::filesystem::path(testsupport::BuildFolder()) / "icons" / relative;
    const std::string copy = std::string(kPictureFolder) + "/" + source.filename().string();
    std::filesystem::create_directories(root_.LinuxPath(kPictureFolder));
    std::filesystem::copy_file(source, root_.LinuxPath(copy), std::filesystem::copy_options::overwrite_existing);
    kit::LoadedImage picture;
    if (!kit::KitImageLoader::LoadFile("\\" + std::string(kPictureFolder) + "\\" + source.filename().string(),
                                       gfx::PixelFormat::XRGB8888, nullptr, picture)) {
        throw std::runtime_error("the picture " + source.string() + " does not load");
    }
    return picture;
}

ProgramResult DemoProgramRun::Run(const std::string& options, int boundSeconds) {
    std::string script;
    for (const std::string& line : script_) script += line + "\n";
    root_.WriteLinuxFile("e2e-script.txt", script);
    const std::string out = root_.LinuxPath("e2e-output.txt");
    // The shell splits this string, so `options` may hold several switches separated by spaces.
    // Both output streams go to one file, which is read after the program has ended.
    const std::string command = "timeout " + std::to_string(boundSeconds) + " " + testsupport::QelmoProgram() +
                                " --root " + root_.Path() + " --display headless --input " +
                                root_.LinuxPath("e2e-script.txt") + " " + options + " > " + out + " 2>&1";
    const int status = std::system(command.c_str());

    ProgramResult result;
    // std::system returns a wait status, not the exit code itself, hence the macros.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.output = ReadAll(out);
    result.log = SplitLines(ReadAll(root_.LinuxPath("TavoZorvat.log")));
    for (uint32_t timeMs : snaps_) {
        kit::LoadedImage frame;
        const std::string path = std::string("\\") + kFrameFolder + "\\" + SnapName(timeMs);
        if (kit::KitImageLoader::LoadFile(path, gfx::PixelFormat::XRGB8888, nullptr, frame)) {
            result.frames.emplace(timeMs, std::move(frame));
        }
    }
    return result;
}

// The mask drops the unused top byte of XRGB8888, so results compare directly with 0xRRGGBB
// values. The coordinates are not checked here.
uint32_t PixelAt(const kit::LoadedImage& frame, int32_t x, int32_t y) {
    return frame.image->Pixels().GetPixel(x, y) & 0xFFFFFFu;
}

// The tolerance is inclusive: with 5, 0x102030 is near 0x152030 but not near 0x162030.
bool NearColour(uint32_t a, uint32_t b, int32_t tolerance) {
    for (int shift : {0, 8, 16}) {
        const int32_t d = static_cast<int32_t>((a >> shift) & 0xFF) - static_cast<int32_t>((b >> shift) & 0xFF);
        if (d > tolerance || -d > tolerance) return false;
    }
    return true;
}

// Right and bottom are exclusive: left 10 and right 12 cover columns 10 and 11. The rectangle is
// not clipped to the frame, and an empty one counts 0.
int32_t PixelsNear(const kit::LoadedImage& frame, const testsupport::DialogRect& rect, uint32_t colour,
                   int32_t tolerance) {
    int32_t count = 0;
    for (int32_t y = static_cast<int32_t>(rect.top); y < static_cast<int32_t>(rect.bottom); ++y) {
        for (int32_t x = static_cast<int32_t>(rect.left); x < static_cast<int32_t>(rect.right); ++x) {
            if (NearColour(PixelAt(frame, x, y), colour, tolerance)) ++count;
        }
    }
    return count;
}

// `part` is in picture coordinates, and (left, top) is where the picture's own origin lies on the
// screen, not the corner of `part`. With left 100 and part.x 5, the first column compared is
// screen column 105.
double MatchShare(const kit::LoadedImage& frame, const kit::LoadedImage& picture, int32_t left, int32_t top,
                  const PictureRect& part, int32_t tolerance) {
    const gfx::Surface& screen = frame.image->Pixels();
    const gfx::Surface& pixels = picture.image->Pixels();
    int64_t matched = 0, total = 0;
    for (int32_t y = part.y; y < part.y + part.height; ++y) {
        for (int32_t x = part.x; x < part.x + part.width; ++x) {
            // Counted before the bounds checks, so pixels outside the picture or the screen lower
            // the share: a 10 by 10 part with one column off the screen reaches 0.9 at best.
            ++total;
            const int32_t sx = left + x, sy = top + y;
            if (x < 0 || y < 0 || x >= pixels.Width() || y >= pixels.Height()) continue;
            if (sx < 0 || sy < 0 || sx >= screen.Width() || sy >= screen.Height()) continue;
            const uint32_t want = pixels.GetPixel(x, y);
            const uint32_t got = screen.GetPixel(sx, sy);
            bool same = true;
            // With the default tolerance of 12, a channel of 255 that the screen shows as 248
            // still matches.
            for (int shift : {0, 8, 16}) same = same && std::abs(Channel(want, shift) - Channel(got, shift)) <= tolerance;
            matched += same ? 1 : 0;
        }
    }
    // An empty part gives 0, which also avoids dividing by zero.
    return total > 0 ? static_cast<double>(matched) / static_cast<double>(total) : 0.0;
}

}  // namespace e2e
