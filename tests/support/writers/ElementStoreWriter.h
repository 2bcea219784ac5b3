#pragma once
// Writes an element store: the ".rid" index (36-byte "RIDL" header in page 0, leaf pages of
// 16-byte attribute records, internal pages of 20-byte entries, the root last) and the
// ".dat" geometry pages of 32768 bytes, byte-exact to the format.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct ElementDef {
    uint32_t flags = 0;
    uint16_t typeCode = 0;
    uint8_t roadClass = 0;  // the byte after the type code
    uint8_t letter = 'l';  // 't' writes a point
    int32_t nameRef = -1;
    uint8_t deltaWidth = 1;
    // File units (0.00001 degree); written as 24-bit values.
    std::vector<std::pair<int32_t, int32_t>> points;
    // When set, written as the geometry instead of points (damaged or odd data).
    std::vector<uint8_t> rawGeometry;
};

struct ElementStoreFiles {
    std::vector<uint8_t> rid;
    std::vector<uint8_t> dat;
    uint32_t rootPage = 0;
    uint32_t lastLeaf = 0;
    std::vector<uint32_t> internalPages;  // in page order, the root last
    std::vector<uint32_t> dataOffsets;    // per element
};

class ElementStoreWriter {
public:
    std::string magic = "RIDL";
    uint32_t version = 3;
    uint32_t pageSize = 2048;
    uint32_t coordinateMode = 0;
    uint32_t mapKind = 2;
    uint32_t storeWord = 0;
    bool storeLastLeaf = true;  // false: 0 at offset 32
    uint8_t internalKind = 'I';
    std::vector<ElementDef> elements;

    ElementStoreFiles Build() const;

    // The geometry bytes of one element.
    static std::vector<uint8_t> Geometry(const ElementDef& e);
    static uint32_t EncodeDelta(int32_t d) { return d >= 0 ? 2u * d : 2u * static_cast<uint32_t>(-d) + 1; }
};

// A polyline of the given points with 1-byte deltas (3 bytes when a step needs them).
ElementDef Polyline(const std::vector<std::pair<int32_t, int32_t>>& points, uint16_t typeCode = 1);
ElementDef PointElement(int32_t x, int32_t y, uint16_t typeCode = 1);

}  // namespace testsupport
