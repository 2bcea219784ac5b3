/*
 * Turns frames into text or digests and answers differences as messages. The golden path hashes
 * the pixels, looks the name up in the manifest, and then either rewrites the entry or saves a PNG
 * of the mismatch. The coarse path sums the colours of each cell, picks the nearest legend glyph
 * and counts the cells that differ from the expected rows. The manifest is read anew for each
 * golden check, so no state is held in memory between calls.
 */
#include "tests/support/FrameCheck.h"

#include <openssl/sha.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "platform/display/HeadlessDisplay.h"
#include "platform/gfx/PixelFormat.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/SurfaceArt.h"

namespace testsupport {

namespace {

struct GoldenEntry {
    std::string size;
    std::string digest;
};

// A manifest that cannot be opened gives an empty list, so each name then counts as a mismatch.
// Fields are split at whitespace, so a name must not contain any; reading stops at the first
// incomplete entry, and the last of several entries with one name wins.
std::map<std::string, GoldenEntry> ReadManifest(const std::string& path) {
    std::map<std::string, GoldenEntry> list;
    std::ifstream in(path);
    std::string name, size, digest;
    while (in >> name >> size >> digest) list[name] = GoldenEntry{size, digest};
    return list;
}

bool WriteManifest(const std::string& path, const std::map<std::string, GoldenEntry>& list) {
    const std::string temporary = path + ".new";
    {
        // The inner block ends the stream's life before the rename, so the buffered text is
        // flushed and the file closed by then. The map writes the names in sorted order.
        std::ofstream out(temporary);
        for (const auto& [name, entry] : list) out << name << ' ' << entry.size << ' ' << entry.digest << '\n';
        if (!out) return false;
    }
    std::error_code error;
    // Renaming replaces the old manifest in one step, so it keeps its old content until the new
    // text has been written beside it.
    std::filesystem::rename(temporary, path, error);
    return !error;
}

bool UpdateRequested() {
    const char* value = std::getenv("QELMO_UPDATE_GOLDENS");
    // Exactly "1" turns updating on; "0", "true" or an empty value leave the comparison in force.
    return value != nullptr && std::string(value) == "1";
}

std::string Join(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) text += row + '\n';
    return text;
}

}  // namespace

std::string GoldenManifestPath() { return std::string(SourceFolder()) + "/tests/golden/frames.txt"; }
std::string FrameArtifactFolder() { return std::string(BuildFolder()) + "/artifacts"; }

std::vector<std::string> FrameArt(const gfx::Surface& frame, const std::vector<FrameLegend>& legend) {
    return SurfaceArt(frame, [&legend](uint32_t value) {
        // The first entry with the pixel's value wins, so a colour listed twice shows the earlier
        // glyph.
        for (const FrameLegend& entry : legend)
            if (entry.native == value) return entry.glyph;
        return '?';
    });
}

uint32_t NativeColour(const gfx::Surface& frame, uint32_t bgr) {
    // Red is the low byte: 0x00FF8000 gives red 0, green 128 and blue 255. Alpha is set to 255.
    return gfx::PackColour(frame.Format(), gfx::Rgba{static_cast<uint8_t>(bgr), static_cast<uint8_t>(bgr >> 8),
                                                     static_cast<uint8_t>(bgr >> 16), 255});
}

std::string FrameDigest(const gfx::Surface& frame) {
    const size_t rowBytes = static_cast<size_t>(frame.Width()) * frame.BytesPerPixel();
    std::vector<unsigned char> pixels;
    pixels.reserve(rowBytes * static_cast<size_t>(frame.Height()));
    // Each row is taken through Row(y) and cut to width times pixel size, so bytes between rows do
    // not reach the digest.
    for (int32_t y = 0; y < frame.Height(); ++y) pixels.insert(pixels.end(), frame.Row(y), frame.Row(y) + rowBytes);
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(pixels.data(), pixels.size(), digest);
    std::ostringstream hex;
    // The two halves of a byte are printed as one digit each, which keeps leading zeros: 10
    // becomes "0a", not "a".
    for (unsigned char c : digest) hex << std::hex << (c >> 4) << (c & 15);
    return hex.str();
}

std::string CheckGoldenFrame(const std::string& name, const gfx::Surface& frame) {
    // The size is compared beside the digest because the digest covers pixel bytes alone: a 2x8
    // and a 4x4 frame with the same bytes hash alike.
    const std::string size = std::to_string(frame.Width()) + "x" + std::to_string(frame.Height());
    return CheckGoldenDigest(GoldenManifestPath(), name, size, FrameDigest(frame),
                             [&frame](const std::string& path) { return platform::display::WritePngFile(frame, path); });
}

std::string CheckGoldenDigest(const std::string& manifest, const std::string& name, const std::string& size,
                              const std::string& digest, const std::function<bool(const std::string&)>& writePng) {
    std::map<std::string, GoldenEntry> list = ReadManifest(manifest);
    // In update mode the entry is added or replaced without comparing, and no PNG is written.
    if (UpdateRequested()) {
        list[name] = GoldenEntry{size, digest};
        return WriteManifest(manifest, list) ? std::string() : "cannot rewrite " + manifest;
    }
    const auto it = list.find(name);
    if (it != list.end() && it->second.size == size && it->second.digest == digest) return {};
    const std::filesystem::path path = FrameArtifactFolder() + "/" + name + ".png";
    // The parent of the full path is created, not just the artifacts folder, so a name with a
    // slash in it gets its subfolder.
    std::filesystem::create_directories(path.parent_path());
    const bool written = writePng(path.string());
    return name + " (" + size + " " + digest + ") differs from its golden entry; " +
           (written ? "see " + path.string() : "the PNG could not be written");
}

std::vector<std::string> CoarseFrameArt(const gfx::Surface& frame, const std::vector<FrameLegend>& legend) {
    std::vector<gfx::Rgba> colours;
    // The legend is unpacked once, in legend order, so that index i means the same entry in both
    // lists below.
    for (const FrameLegend& entry : legend) colours.push_back(gfx::UnpackColour(frame.Format(), entry.native));
    std::vector<std::string> rows;
    for (int32_t cy = 0; cy < frame.Height(); cy += kCoarseCell) {
        std::string row;
        for (int32_t cx = 0; cx < frame.Width(); cx += kCoarseCell) {
            int64_t r = 0, g = 0, b = 0, n = 0;
            // Cells at the right and bottom edges are cut to the frame: at width 10 the third cell
            // covers x 8 and 9, so n is 8 instead of 16 at full cell height.
            for (int32_t y = cy; y < std::min(cy + kCoarseCell, frame.Height()); ++y)
                for (int32_t x = cx; x < std::min(cx + kCoarseCell, frame.Width()); ++x) {
                    const gfx::Rgba c = gfx::UnpackColour(frame.Format(), frame.GetPixel(x, y));
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    ++n;
                }
            char glyph = '?';
            int64_t best = std::numeric_limits<int64_t>::max();
            for (size_t i = 0; i < colours.size(); ++i) {
                // Sums are compared with n times the legend colour, which avoids rounding a mean.
                // With 16 pixels, 12 of red 255 and 4 of red 0, r is 3060; that is 1020 from full
                // red (4080) and 3060 from black, so red wins.
                const int64_t dr = r - n * colours[i].r, dg = g - n * colours[i].g, db = b - n * colours[i].b;
                const int64_t distance = dr * dr + dg * dg + db * db;
                // On a tie the earlier legend entry stays. An empty legend leaves '?'.
                if (distance < best) {
                    best = distance;
                    glyph = legend[i].glyph;
                }
            }
            row += glyph;
        }
        rows.push_back(row);
    }
    return rows;
}

std::string CheckCoarseFrame(const gfx::Surface& frame, const std::vector<FrameLegend>& legend,
                             const std::vector<std::string>& expected, int allowedCells) {
    const std::vector<std::string> actual = CoarseFrameArt(frame, legend);
    // The variable's presence is enough, whatever its value, and the rows are printed even when
    // the check passes.
    if (std::getenv("QELMO_PRINT_COARSE") != nullptr) {
        for (const std::string& row : actual) std::printf("\"%s\",\n", row.c_str());
    }
    int differing = 0;
    bool shapeDiffers = actual.size() != expected.size();
    // Row counts are compared before the loop and row lengths before the cells, so expected is not
    // indexed past its end.
    for (size_t y = 0; !shapeDiffers && y < actual.size(); ++y) {
        if (actual[y].size() != expected[y].size()) {
            shapeDiffers = true;
            break;
        }
        for (size_t x = 0; x < actual[y].size(); ++x) differing += actual[y][x] != expected[y][x];
    }
    // The allowance covers differing cells alone; a picture with other dimensions fails however
    // large it is.
    if (!shapeDiffers && differing <= allowedCells) return {};
    std::ostringstream message;
    if (shapeDiffers)
        message << "the coarse picture has another shape";
    else
        message << differing << " cells differ, " << allowedCells << " allowed";
    message << "; actual:\n" << Join(actual) << "expected:\n" << Join(expected);
    return message.str();
}

}  // namespace testsupport
