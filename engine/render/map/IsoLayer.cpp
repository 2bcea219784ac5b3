/*
 * Paints a tiled background of nested filled polygons read from a block file. Open validates the
 * header and fills the bounds, tile offsets and colour tables; Paint fills the view with colour 0,
 * finds the tiles under it and has DrawNode walk each tile's tree, unit by unit through ReadUnit.
 * All nodes share one point buffer, and Paint has to choose the active colour table before the
 * first node is drawn.
 */
#include "engine/render/map/IsoLayer.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

#include "engine/mapdb/cache/BlockCachedFile.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/cache/FsrPage.h"
#include "engine/mapdb/levels/LevelProfile.h"
#include "engine/render/canvas/DrawFlags.h"
#include "engine/render/canvas/ICanvas.h"
#include "engine/render/map/ScreenGeoRect.h"
#include "engine/render/view/IProjection.h"
#include "foundation/profile/Profile.h"
#include "foundation/util/ByteReader.h"
#include "platform/windows/Window.h"

namespace {

constexpr uint32_t kUnitsPerPage = IsoLayer::kPageSize / IsoLayer::kUnitSize;
constexpr uint32_t kOpenExistingFile = 2, kReadAccess = 0, kReadShare = 1;
// The point buffer the header may ask for: more than any page-bounded node needs.
constexpr uint32_t kMaxPointBuffer = 1u << 20;
constexpr const wchar_t* kColourFile = L"Colors.ini";
constexpr uint32_t kNoColour = 0xFFFFFFFFu;

// Halves the three low bytes separately, rounding down, and clears the top byte: a channel of 255
// loses 128 and becomes 127, one of 200 becomes 100.
uint32_t Darken(uint32_t c) {
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t channel = (c >> shift) & 0xFF;
        const uint32_t half = static_cast<uint32_t>(std::trunc(static_cast<double>(channel) * 0.5 + 0.5));
        out |= (channel - half) << shift;
    }
    return out;
}

// Index of the last cell, counted from 0: 0 to 1000 in cells of 100 gives 10, so there are 11
// cells. The subtraction is done in 64 bits because the span may exceed an int.
int32_t LastCell(int32_t low, int32_t high, int32_t size) {
    return static_cast<int32_t>(std::min<int64_t>((int64_t{high} - low) / size, INT32_MAX));
}

// Cell of a coordinate, held within 0 and last: with origin 1000 and size 500, 2600 lies in cell
// 3, or in 2 when that is the last. The upper limit is tested before the cast, so a huge quotient
// is never converted.
int32_t ColumnOf(int32_t value, int32_t origin, int32_t size, int32_t last) {
    const float column = std::trunc((static_cast<float>(value) - static_cast<float>(origin)) / static_cast<float>(size));
    if (!(column > 0.0f)) return 0;
    return column >= static_cast<float>(last) ? last : static_cast<int32_t>(column);
}

// Key codes that abort: Escape, Add, Subtract and the four arrows.
bool IsAbortKey(uintptr_t key) {
    switch (key) {
        case 0x1B:
        case 0x6B:
        case 0x6D:
        case 0x25:
        case 0x26:
        case 0x27:
        case 0x28:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool IsDrawAbortRequested() {
    constexpr uint32_t kKeyDown = 0x100, kLeftButtonDown = 0x201;
    thread_local int8_t counter = 0;
    if (++counter < 10) return false;
    counter = 0;
    platform::Message message;
    // The message stays in the queue, so the window's own loop still receives it and later polls
    // keep seeing it until then.
    if (platform::PeekMessage(&message, nullptr, kLeftButtonDown, kLeftButtonDown, platform::kPmNoRemove)) return true;
    // Only the first pending key-down counts, as a peek shows one message.
    return platform::PeekMessage(&message, nullptr, kKeyDown, kKeyDown, platform::kPmNoRemove) &&
           IsAbortKey(message.wParam);
}

IsoLayer::IsoLayer(const FileCachePtr& cache) : cache_(cache) {}

IsoLayer::~IsoLayer() { Release(); }

// The block pointer is only a view of the cached file and is cleared with it. Without a file Paint
// draws nothing, whatever the tables still hold.
void IsoLayer::Release() {
    if (file_ && cache_) (void)cache_->CloseFile(file_);
    file_ = nullptr;
    blocks_ = nullptr;
    size_ = 0;
}

bool IsoLayer::Open(const std::wstring& file, bool /*fromArchive*/) {
    Release();
    if (!cache_) return false;
    // The block file reads archive entries and plain files alike.
    file_ = cache_->OpenBlockFile(file, kOpenExistingFile, kReadAccess, kReadShare, kPageSize);
    blocks_ = file_ ? dynamic_cast<BlockCachedFile*>(file_.Get()) : nullptr;
    if (blocks_ == nullptr) {
        Release();
        return false;
    }
    size_ = blocks_->GetSize();
    // Rounded up, so a partly filled last page counts: 8193 bytes make 2 blocks.
    blocks_->SetBlockCount(static_cast<uint32_t>((size_ + kPageSize - 1) / kPageSize));
    if (!ReadHeader()) {
        Release();
        return false;
    }
    ReadColourFile(file);
    return true;
}

bool IsoLayer::ReadHeader() {
    // Ten 32-bit words are the least a header takes: magic, six for bounds and tile size, point
    // buffer, tile count and colour count.
    if (size_ < 40) return false;
    const FsrPagePtr page = blocks_->GetBlock(0);
    if (!page) return false;
    const uint32_t valid = static_cast<uint32_t>(std::min<uint64_t>(size_, kPageSize));
    ByteReader r(page->Data(), valid);
    uint32_t magic = 0, pointBuffer = 0, tileCount = 0, colourCount = 0;
    uint32_t w[6] = {};
    if (!r.ReadU32LE(magic) || magic != kMagic) return false;
    for (uint32_t& v : w)
        if (!r.ReadU32LE(v)) return false;
    if (!r.ReadU32LE(pointBuffer) || !r.ReadU32LE(tileCount)) return false;
    bounds_ = GeoRectMicro{static_cast<int32_t>(w[0]), static_cast<int32_t>(w[1]), static_cast<int32_t>(w[2]),
                           static_cast<int32_t>(w[3])};
    tileWidth_ = static_cast<int32_t>(w[4]);
    tileHeight_ = static_cast<int32_t>(w[5]);
    if (tileWidth_ <= 0 || tileHeight_ <= 0 || bounds_.x1 < bounds_.x0 || bounds_.y1 < bounds_.y0) return false;
    // A point takes one unit, so no node can hold more points than the file has units.
    if (pointBuffer > kMaxPointBuffer || pointBuffer > size_ / kUnitSize) return false;
    // Tile offsets and colours have to fit in the first page beside the ten fixed words, which
    // also bounds both allocations.
    if (tileCount > kHeaderWords - 10) return false;
    tiles_.resize(tileCount);
    // Offsets are in bytes and must fall in a whole unit: a 100-byte file has 12 units, so 95
    // passes and 96 is refused.
    for (uint32_t& offset : tiles_)
        if (!r.ReadU32LE(offset) || offset / kUnitSize >= size_ / kUnitSize) return false;
    if (!r.ReadU32LE(colourCount) || colourCount > kHeaderWords - 10 - tileCount) return false;
    dayColours_.resize(colourCount);
    for (uint32_t& c : dayColours_)
        if (!r.ReadU32LE(c)) return false;
    nightColours_.resize(colourCount);
    std::transform(dayColours_.begin(), dayColours_.end(), nightColours_.begin(), Darken);
    points_.assign(pointBuffer, GeoPointMicro{});
    return true;
}

// Keys count up from 0 and the first missing one ends a section; later entries keep their header
// values. The tables never grow, and a stored -1 reads as missing.
void IsoLayer::ReadColourFile(const std::wstring& file) {
    const std::wstring colours = LevelProfile::FolderOf(file) + kColourFile;
    auto read = [&](const wchar_t* section, std::vector<uint32_t>& table) {
        size_t i = 0;
        for (; i < table.size(); ++i) {
            const uint32_t c = static_cast<uint32_t>(
                ProfileGetIntEx(section, std::to_wstring(i), colours, static_cast<int32_t>(kNoColour), true));
            if (c == kNoColour) break;
            table[i] = c;
        }
        return i;
    };
    // Night is read only when Day gave at least one colour. Night entries not listed stay darkened
    // from the header's colours, not from the replaced ones.
    if (read(L"Day", dayColours_) > 0) (void)read(L"Night", nightColours_);
}

bool IsoLayer::ReadUnit(uint32_t unit, uint8_t out[kUnitSize], FsrPagePtr& page) {
    // Widened to 64 bits so that a large unit number cannot wrap round and pass the size test.
    if ((uint64_t{unit} + 1) * kUnitSize > size_) return false;
    const uint32_t block = unit / kUnitsPerPage;
    if (!page || page->BlockIndex() != block) {
        page = blocks_->GetBlock(block);
        if (!page) return false;
    }
    // Unit 1500, for example, is in block 1 at byte 476 * 8 = 3808.
    std::copy_n(page->Data() + (unit % kUnitsPerPage) * kUnitSize, kUnitSize, out);
    return true;
}

// Draws a node, then its children on top of it. On success `unit` has moved past the whole
// subtree, which is how the next sibling is found, since nodes store no offsets to each other.
bool IsoLayer::DrawNode(ICanvas& canvas, uint32_t& unit, uint32_t depth) {
    if (depth > kMaxDepth) return false;
    // A node's units lie in a row: its page serves them until they leave it.
    FsrPagePtr page;
    uint8_t head[kUnitSize];
    if (!ReadUnit(unit, head, page)) return false;
    ++unit;
    auto s16 = [&](int i) { return static_cast<int16_t>(head[2 * i] | (head[2 * i + 1] << 8)); };
    const int16_t count = s16(0), colour = s16(1), children = s16(3);
    // The count is checked against the shared buffer before any point is written to it.
    if (count < 0 || static_cast<size_t>(count) > points_.size() || children < 0) return false;
    if (count > 1) {
        for (int16_t i = 0; i < count; ++i) {
            uint8_t p[kUnitSize];
            if (!ReadUnit(unit++, p, page)) return false;
            ByteReader r(p, kUnitSize);
            uint32_t x = 0, y = 0;
            (void)(r.ReadU32LE(x) && r.ReadU32LE(y));
            points_[static_cast<size_t>(i)] = GeoPointMicro{static_cast<int32_t>(x), static_cast<int32_t>(y)};
        }
        // The false passes up through every level and ends the whole tile.
        if (IsDrawAbortRequested()) return false;
        // A colour index outside the table leaves this polygon out, but its children are still
        // drawn.
        if (colour >= 0 && static_cast<size_t>(colour) < active_->size()) {
            (void)canvas.SetFillColor((*active_)[static_cast<size_t>(colour)]);
            canvas.DrawPolygon(points_.data(), static_cast<size_t>(count), 0);
        }
    } else if (count == 1) {
        // A lone point makes no polygon, yet its unit must be stepped over to reach the first
        // child.
        ++unit;
    }
    // Not held down the nested levels: a deep tree would pin a page a level.
    page = nullptr;
    for (int16_t k = 0; k < children; ++k)
        if (!DrawNode(canvas, unit, depth + 1)) return false;
    return true;
}

void IsoLayer::Paint(ICanvas& canvas, const ScreenRect& view, const IProjection& projection, bool night) {
    ScreenRect rect = view;
    // In a 3D view nothing is filled above the horizon.
    if (canvas.Is3D() && rect.top < canvas.GetHorizon()) rect.top = canvas.GetHorizon();
    if (!file_) return;
    active_ = night && !nightColours_.empty() ? &nightColours_ : &dayColours_;
    // Colour 0 covers the whole view first, so places without tiles are not left bare. Corners are
    // in hundredths of a pixel: 320 becomes 32000.
    if (!active_->empty()) {
        (void)canvas.SetFillColor((*active_)[0]);
        const ViewPoint corners[4] = {{rect.left * 100, rect.top * 100},
                                      {rect.right * 100, rect.top * 100},
                                      {rect.right * 100, rect.bottom * 100},
                                      {rect.left * 100, rect.bottom * 100}};
        canvas.DrawPolygon(corners, 4, DrawFlagScreen | DrawFlagNoClip);
    }
    const GeoRectMicro geo = SampleGeoRect(projection, rect);
    if (geo.x1 < bounds_.x0 || geo.x0 > bounds_.x1 || geo.y1 < bounds_.y0 || geo.y0 > bounds_.y1) return;
    // Bounds over the whole coordinate range in tiles of one unit give more columns than an
    // int holds; held at its end, the grid cannot wrap into negative tiles.
    const int32_t lastColumn = LastCell(bounds_.x0, bounds_.x1, tileWidth_);
    const int32_t lastRow = LastCell(bounds_.y0, bounds_.y1, tileHeight_);
    const int32_t c0 = ColumnOf(geo.x0, bounds_.x0, tileWidth_, lastColumn);
    const int32_t c1 = ColumnOf(geo.x1, bounds_.x0, tileWidth_, lastColumn);
    const int32_t r0 = ColumnOf(geo.y0, bounds_.y0, tileHeight_, lastRow);
    const int32_t r1 = ColumnOf(geo.y1, bounds_.y0, tileHeight_, lastRow);
    const int64_t columns = int64_t{lastColumn} + 1;
    // Tiles beyond the file's list end the row (and the rows), so a grid far wider than the
    // list costs no more than the list.
    const int64_t tileCount = static_cast<int64_t>(tiles_.size());
    for (int64_t r = r0; r <= r1 && r * columns < tileCount; ++r) {
        for (int64_t c = c0; c <= c1; ++c) {
            // Tiles are listed row by row: with 11 columns, column 3 of row 2 is tile 25.
            const int64_t tile = c + r * columns;
            if (tile >= tileCount) break;
            // DrawNode advances this copy, not the stored offset. A tile that fails or is aborted
            // ends alone; the loop goes on with the next.
            uint32_t unit = tiles_[static_cast<size_t>(tile)] / kUnitSize;
            (void)DrawNode(canvas, unit, 0);
        }
    }
}
