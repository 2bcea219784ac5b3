#include "tools/iconpaint/IconOutput.h"

#include <png.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/text/FixedCellFontEngine.h"
#include "platform/text/TextConvert.h"
#include "platform/text/TextRun.h"
#include "tests/support/writers/BmpWriter.h"
#include "tests/support/writers/ImageWriters.h"

namespace iconpaint {

namespace {

constexpr int kPngCompressionLevel = 9;
constexpr int32_t kSheetGap = 8;
constexpr int32_t kSheetLabelHeight = 10;
constexpr int32_t kSheetWidth = 1024;
constexpr int32_t kSheetMinColumn = 120;  // room for most names
constexpr uint8_t kBmpAlphaThreshold = 128;

uint32_t Rgb(gfx::Rgba c) { return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

}  // namespace

std::vector<uint8_t> EncodePng(const IconCanvas& canvas) {
    const bool opaque = canvas.IsOpaque();
    const int channels = opaque ? 3 : 4;
    imagetest::PngPicture png;
    png.width = canvas.Width();
    png.height = canvas.Height();
    png.colourType = opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA;
    png.compressionLevel = kPngCompressionLevel;
    png.filters = PNG_FILTER_NONE;
    png.rows.reserve(static_cast<size_t>(canvas.Width()) * canvas.Height() * channels);
    for (int32_t y = 0; y < canvas.Height(); ++y) {
        for (int32_t x = 0; x < canvas.Width(); ++x) {
            const gfx::Rgba c = canvas.Get(x, y);
            png.rows.insert(png.rows.end(), {c.r, c.g, c.b});
            if (!opaque) png.rows.push_back(c.a);
        }
    }
    return imagetest::EncodePng(png);
}

std::vector<uint32_t> FlattenForBmp(const Picture& picture) {
    const IconCanvas& canvas = *picture.canvas;
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(canvas.Width()) * canvas.Height());
    for (int32_t y = 0; y < canvas.Height(); ++y) {
        for (int32_t x = 0; x < canvas.Width(); ++x) {
            const gfx::Rgba c = canvas.Get(x, y);
            pixels.push_back(c.a < kBmpAlphaThreshold ? Rgb(picture.key) : Rgb(c));
        }
    }
    return pixels;
}

std::vector<uint8_t> EncodeBmp(const Picture& picture, const std::string& file) {
    testsupport::BmpImage bmp;
    bmp.width = picture.canvas->Width();
    bmp.height = picture.canvas->Height();
    bmp.pixels = FlattenForBmp(picture);
    if (picture.format == "bmp8") {
        // The table in colour order, the key first, so equal pictures give equal tables.
        std::map<uint32_t, uint32_t> index;
        index[Rgb(picture.key)] = 0;
        for (uint32_t c : bmp.pixels) index.emplace(c, 0);
        if (index.size() > 256) {
            throw IconError(file, 0, picture.name + " has " + std::to_string(index.size()) + " colours; an 8-bit BMP holds 256");
        }
        bmp.palette.push_back(Rgb(picture.key));
        for (auto& [colour, i] : index) {
            if (colour == Rgb(picture.key)) continue;
            i = static_cast<uint32_t>(bmp.palette.size());
            bmp.palette.push_back(colour);
        }
        for (uint32_t& p : bmp.pixels) p = index[p];
        bmp.coloursUsed = static_cast<uint32_t>(bmp.palette.size());
        bmp.bits = 8;
    } else {
        bmp.bits = 24;
    }
    return testsupport::WriteBmp(bmp);
}

std::string FileNameOf(const Picture& picture) { return picture.name + (picture.format == "png" ? ".png" : ".bmp"); }

std::vector<uint8_t> Encode(const Picture& picture, const std::string& file) {
    if (picture.format != "png") return EncodeBmp(picture, file);
    std::vector<uint8_t> bytes = EncodePng(*picture.canvas);
    if (bytes.empty()) throw IconError(file, 0, picture.name + ": libpng could not write it");
    return bytes;
}

namespace {

std::unique_ptr<IconCanvas> Zoomed(const IconCanvas& c, int32_t zoom) {
    auto out = IconCanvas::Create(c.Width() * zoom, c.Height() * zoom, gfx::Rgba{0, 0, 0, 0});
    if (!out) return nullptr;
    for (int32_t y = 0; y < out->Height(); ++y) {
        for (int32_t x = 0; x < out->Width(); ++x) {
            const gfx::Rgba p = c.Get(x / zoom, y / zoom);
            out->Mask(x, y, 1, 1, std::vector<uint8_t>{p.a}, gfx::Rgba{p.r, p.g, p.b, 255});
        }
    }
    return out;
}

}  // namespace

std::unique_ptr<IconCanvas> ContactSheet(const std::vector<Picture>& originals, int32_t zoom) {
    zoom = std::clamp(zoom, 1, 16);
    std::vector<std::unique_ptr<IconCanvas>> zoomed;
    for (const Picture& p : originals) {
        zoomed.push_back(Zoomed(*p.canvas, zoom));
        if (!zoomed.back()) return nullptr;
    }
    struct Item {
        const IconCanvas* canvas;
        const std::string& name;
    };
    std::vector<Item> pictures;
    for (size_t i = 0; i < originals.size(); ++i) pictures.push_back(Item{zoomed[i].get(), originals[i].name});
    // Row layout first, to know the height.
    struct Place {
        int32_t x, y;
    };
    std::vector<Place> places;
    int32_t x = kSheetGap, y = kSheetGap, rowHeight = 0, width = kSheetGap;
    for (const Item& p : pictures) {
        const int32_t w = p.canvas->Width();
        if (x > kSheetGap && x + w + kSheetGap > kSheetWidth) {
            x = kSheetGap;
            y += rowHeight + kSheetLabelHeight + kSheetGap;
            rowHeight = 0;
        }
        places.push_back(Place{x, y});
        x += std::max(w, kSheetMinColumn) + kSheetGap;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, p.canvas->Height());
    }
    const int32_t height = std::min(y + rowHeight + kSheetLabelHeight + kSheetGap, 8192);
    auto sheet = IconCanvas::Create(std::min(width, 8192), height, gfx::Rgba{255, 255, 255, 255});
    if (!sheet) return nullptr;
    platform::text::FixedCellFontEngine font;
    platform::text::FontRequest request;
    request.height = -7;
    const auto face = font.Open(request);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const IconCanvas& c = *pictures[i].canvas;
        // A checkerboard behind each picture shows its transparent parts.
        std::vector<uint8_t> checks(static_cast<size_t>(c.Width()) * c.Height());
        for (int32_t cy = 0; cy < c.Height(); ++cy)
            for (int32_t cx = 0; cx < c.Width(); ++cx) checks[cy * c.Width() + cx] = ((cx / 4 + cy / 4) % 2) ? 255 : 0;
        sheet->Mask(places[i].x, places[i].y, c.Width(), c.Height(), checks, gfx::Rgba{204, 204, 204, 255});
        sheet->Draw(c, places[i].x, places[i].y);
        const std::u16string label = platform::WideToUtf16(platform::Utf8ToWide(pictures[i].name));
        const platform::text::TextRun run(*face, label.data(), std::min<size_t>(label.size(), 40));
        const platform::text::RunMask mask = run.Rasterize(false, false);
        sheet->Mask(places[i].x, places[i].y + c.Height() + 1, mask.width, mask.height, mask.coverage, gfx::Rgba{0, 0, 0, 255});
    }
    return sheet;
}

void WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw IconError(path, 0, "cannot be written");
    }
    fs::rename(part, target, ec);
    if (ec) throw IconError(path, 0, "cannot be renamed into place: " + ec.message());
}

}  // namespace iconpaint
