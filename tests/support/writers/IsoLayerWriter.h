#pragma once
// Iso layer files: a header page (magic, bounds, tile size, point-buffer size, tile
// offsets, colours) and each tile's node tree after it, depth first, in 8-byte units. A
// node is {point count, colour index, 0, child count} as 16-bit values, then its points
// (two 32-bit values each). Also the "Colors.ini" that may sit beside such a file.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct IsoNodeDef {
    int16_t colour = 0;
    std::vector<std::pair<int32_t, int32_t>> points;  // millionths of a degree
    std::vector<IsoNodeDef> children;
    int32_t statedCount = -1;     // -1: the true point count
    int32_t statedChildren = -1;  // -1: the true child count
};

struct IsoLayerDef {
    static constexpr uint32_t kMagic = 0x22112000;
    static constexpr uint32_t kPageSize = 8192;

    uint32_t magic = kMagic;
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int32_t tileWidth = 1, tileHeight = 1;
    int64_t pointBuffer = -1;  // -1: the largest point count of a node
    std::vector<IsoNodeDef> tiles;  // the root node of each tile, by column then row
    std::vector<uint32_t> colours;
    // When not empty, written instead of the true tile offsets.
    std::vector<uint32_t> offsets;
    int64_t statedTileCount = -1;  // -1: the true counts
    int64_t statedColourCount = -1;
};

// The header fills at least one page; trees start after it.
std::vector<uint8_t> WriteIsoLayer(const IsoLayerDef& layer);

// "[Day]" and "[Night]" sections with keys "0", "1", ...; a section without values is left out.
std::string IsoColourFile(const std::vector<int64_t>& day, const std::vector<int64_t>& night);

// A square tile of side `size` at (x, y) with one nested square of the colour inside.
IsoNodeDef IsoSquare(int32_t x, int32_t y, int32_t size, int16_t colour);

}  // namespace testsupport
