/*
 * Serialises trees of nested shapes into a paged binary layer, and writes the matching colour
 * text. WriteIsoLayer builds the trees in a buffer of their own first, because the header before
 * them needs their offsets and the largest point count. Stated counts and offsets replace only the
 * written fields, so a file can contradict its own content.
 */
#include "tests/support/writers/IsoLayerWriter.h"

#include <algorithm>

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

namespace {

size_t LargestIsoNode(const IsoNodeDef& node) {
    size_t largest = node.points.size();
    for (const IsoNodeDef& child : node.children) largest = std::max(largest, LargestIsoNode(child));
    return largest;
}

// Points come before the children, and a child's whole subtree is written before its next sibling.
// A node with 4 points takes 8 + 4 * 8 = 40 bytes before its children.
void WriteIsoNode(ByteWriter& w, const IsoNodeDef& node) {
    const int32_t count = node.statedCount >= 0 ? node.statedCount : static_cast<int32_t>(node.points.size());
    const int32_t children =
        node.statedChildren >= 0 ? node.statedChildren : static_cast<int32_t>(node.children.size());
    w.U16(static_cast<uint16_t>(count)).U16(static_cast<uint16_t>(node.colour)).U16(0);
    w.U16(static_cast<uint16_t>(children));
    for (const auto& [x, y] : node.points) w.I32(x).I32(y);
    for (const IsoNodeDef& child : node.children) WriteIsoNode(w, child);
}

}  // namespace

std::vector<uint8_t> WriteIsoLayer(const IsoLayerDef& layer) {
    ByteWriter trees;
    std::vector<uint32_t> offsets;
    size_t largest = 0;
    // Ten fixed 32-bit words: magic, four bounds, two tile sizes, point buffer and the two counts.
    // With 2100 tiles and colours together the header is 8440 bytes, so the trees start at the
    // next page boundary, 16384.
    const size_t headerBytes = (10 + layer.tiles.size() + layer.colours.size()) * 4;
    const size_t treeStart = std::max<size_t>(IsoLayerDef::kPageSize,
                                              (headerBytes + IsoLayerDef::kPageSize - 1) / IsoLayerDef::kPageSize *
                                                  IsoLayerDef::kPageSize);
    for (const IsoNodeDef& tile : layer.tiles) {
        offsets.push_back(static_cast<uint32_t>(treeStart + trees.Data().size()));
        WriteIsoNode(trees, tile);
        largest = std::max(largest, LargestIsoNode(tile));
    }
    // The tile count below follows the replaced list unless it is stated as well.
    if (!layer.offsets.empty()) offsets = layer.offsets;
    ByteWriter w;
    w.U32(layer.magic).I32(layer.x0).I32(layer.y0).I32(layer.x1).I32(layer.y1);
    w.I32(layer.tileWidth).I32(layer.tileHeight);
    w.U32(static_cast<uint32_t>(layer.pointBuffer >= 0 ? layer.pointBuffer : static_cast<int64_t>(largest)));
    w.U32(static_cast<uint32_t>(layer.statedTileCount >= 0 ? layer.statedTileCount
                                                            : static_cast<int64_t>(offsets.size())));
    for (uint32_t offset : offsets) w.U32(offset);
    w.U32(static_cast<uint32_t>(layer.statedColourCount >= 0 ? layer.statedColourCount
                                                              : static_cast<int64_t>(layer.colours.size())));
    for (uint32_t colour : layer.colours) w.U32(colour);
    // The offsets were computed from treeStart, so the trees must begin exactly there.
    w.PadTo(treeStart);
    w.Bytes(trees.Data());
    return w.Data();
}

std::string IsoColourFile(const std::vector<int64_t>& day, const std::vector<int64_t>& night) {
    std::string text;
    auto section = [&text](const char* name, const std::vector<int64_t>& values) {
        if (values.empty()) return;
        text += std::string("[") + name + "]\r\n";
        for (size_t i = 0; i < values.size(); ++i) text += std::to_string(i) + "=" + std::to_string(values[i]) + "\r\n";
    };
    section("Day", day);
    section("Night", night);
    return text;
}

IsoNodeDef IsoSquare(int32_t x, int32_t y, int32_t size, int16_t colour) {
    IsoNodeDef outer;
    outer.colour = 0;
    outer.points = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    IsoNodeDef inner;
    inner.colour = colour;
    // The inner square is inset by a quarter of the side: size 100 at 0 spans 25 to 75. Integer
    // division makes size 10 inset by 2.
    const int32_t q = size / 4;
    inner.points = {{x + q, y + q}, {x + size - q, y + q}, {x + size - q, y + size - q}, {x + q, y + size - q}};
    outer.children.push_back(std::move(inner));
    return outer;
}

}  // namespace testsupport
