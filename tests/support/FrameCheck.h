#pragma once
// Checks of drawn frames, three ways: exact pixels as ASCII art with a colour legend; whole
// frames by the SHA-256 of their pixels against tests/golden/frames.txt ("name WxH digest"
// per line); and a coarse picture of 4 x 4-pixel cells, each the legend colour nearest its
// mean, compared allowing some cells to differ, so anti-aliasing changes in the kit do not
// break it. No GoogleTest here: the checks answer an empty string when the frame matches
// and a message otherwise.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/Surface.h"

namespace testsupport {

struct FrameLegend {
    char glyph;
    uint32_t native;  // the pixel value in the frame's own format
};

// A colour 0x00BBGGRR as the frame's native pixel value, for legends.
uint32_t NativeColour(const gfx::Surface& frame, uint32_t bgr);

// Exact pixels: a legend glyph for each pixel, '?' for a value not in the legend.
std::vector<std::string> FrameArt(const gfx::Surface& frame, const std::vector<FrameLegend>& legend);

// Hex SHA-256 of the frame's pixel bytes, row after row (no padding).
std::string FrameDigest(const gfx::Surface& frame);

// Against the manifest entry of `name`. On a mismatch the frame is written as PNG under the
// build folder's artifacts; with QELMO_UPDATE_GOLDENS=1 the entry is rewritten instead.
std::string CheckGoldenFrame(const std::string& name, const gfx::Surface& frame);
// The same for pictures that are not surfaces, against another list: the caller gives the
// size ("WxH") and digest, and on a mismatch writes the picture as PNG to the path given
// (true when written).
std::string CheckGoldenDigest(const std::string& manifest, const std::string& name, const std::string& size,
                              const std::string& digest, const std::function<bool(const std::string&)>& writePng);

constexpr int32_t kCoarseCell = 4;
// One glyph per cell (partial cells at the right and bottom edges count too).
std::vector<std::string> CoarseFrameArt(const gfx::Surface& frame, const std::vector<FrameLegend>& legend);
// At most `allowedCells` cells may differ from `expected`. With QELMO_PRINT_COARSE set the
// actual picture is printed as C++ string rows, ready to paste.
std::string CheckCoarseFrame(const gfx::Surface& frame, const std::vector<FrameLegend>& legend,
                             const std::vector<std::string>& expected, int allowedCells);

// The manifest and the artifacts folder, for suites that keep their own list of frames.
std::string GoldenManifestPath();
std::string FrameArtifactFolder();

}  // namespace testsupport
