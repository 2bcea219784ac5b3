/*
 * Builds the index and geometry files of an element store in memory. Build writes the geometry
 * first, because each leaf record needs its element's data offset, then the leaves, then levels of
 * internal pages until one root is left. Boxes carry the bounds and page number of each page up to
 * the level above. The header is filled in last, when the root and last leaf are known.
 */
#include "tests/support/writers/ElementStoreWriter.h"

#include <algorithm>
#include <cstdlib>

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

namespace {

constexpr uint32_t kDataPage = 32768;
// A full leaf takes 8 + 127 * 16 = 2040 bytes, which fits the default page of 2048. Unlike
// perInternal, this does not follow pageSize.
constexpr uint32_t kLeafEntries = 127;

// Writes the low 24 bits, lowest byte first; negative values stay in two's complement, so -2
// becomes FE FF FF.
void Put24(ByteWriter& w, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    w.U8(u & 0xFF).U8((u >> 8) & 0xFF).U8((u >> 16) & 0xFF);
}

void PutWidth(ByteWriter& w, uint32_t v, uint8_t width) {
    for (uint8_t i = 0; i < width; ++i) w.U8(static_cast<uint8_t>(v >> (8 * i)));
}

struct Box {
    int32_t x0, y0, x1, y1;
    uint32_t child;
};

// The first point seeds the box, so the origin is not pulled into it. An element without points,
// such as one with only raw geometry, gets an all-zero box.
Box BoundsOf(const ElementDef& e) {
    Box b{0, 0, 0, 0, 0};
    bool first = true;
    for (auto [x, y] : e.points) {
        if (first) {
            b = {x, y, x, y, 0};
            first = false;
        }
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
    }
    return b;
}

// Covers from up to but not including to, and needs at least one box. The child is copied from the
// first box, so callers set it afterwards.
Box Union(const std::vector<Box>& boxes, size_t from, size_t to) {
    Box u = boxes[from];
    for (size_t i = from + 1; i < to; ++i) {
        u.x0 = std::min(u.x0, boxes[i].x0);
        u.y0 = std::min(u.y0, boxes[i].y0);
        u.x1 = std::max(u.x1, boxes[i].x1);
        u.y1 = std::max(u.y1, boxes[i].y1);
    }
    return u;
}

}  // namespace

std::vector<uint8_t> ElementStoreWriter::Geometry(const ElementDef& e) {
    if (!e.rawGeometry.empty()) return e.rawGeometry;
    ByteWriter w;
    // A point is just two 24-bit coordinates, with no count word.
    if (e.letter == 't') {
        Put24(w, e.points.at(0).first);
        Put24(w, e.points.at(0).second);
        return w.Data();
    }
    // The count sits above two bits of delta width: 5 points of width 1 give 5 << 2 | 1 = 21.
    w.U16(static_cast<uint16_t>((e.points.size() << 2) | e.deltaWidth));
    Put24(w, e.points.at(0).first);
    Put24(w, e.points.at(0).second);
    for (size_t i = 1; i < e.points.size(); ++i) {
        // Each step is taken from the previous point, with the sign in the lowest bit: 3 becomes 6
        // and -3 becomes 7.
        PutWidth(w, EncodeDelta(e.points[i].first - e.points[i - 1].first), e.deltaWidth);
        PutWidth(w, EncodeDelta(e.points[i].second - e.points[i - 1].second), e.deltaWidth);
    }
    return w.Data();
}

ElementStoreFiles ElementStoreWriter::Build() const {
    ElementStoreFiles out;
    // Geometry first: it never crosses a data page end.
    ByteWriter dat;
    for (const ElementDef& e : elements) {
        const std::vector<uint8_t> g = Geometry(e);
        const size_t inPage = dat.Size() % kDataPage;
        // At 32760 in a page, 20 bytes of geometry don't fit, so 8 bytes are padded and the offset
        // becomes 32768. An exact fit is not moved.
        if (inPage + g.size() > kDataPage) dat.PadTo(dat.Size() + kDataPage - inPage);
        out.dataOffsets.push_back(static_cast<uint32_t>(dat.Size()));
        dat.Bytes(g);
    }
    out.dat = dat.Data();

    ByteWriter rid;
    rid.PadTo(pageSize);  // page 0, header written last
    std::vector<Box> level;
    for (size_t first = 0; first < elements.size(); first += kLeafEntries) {
        const size_t count = std::min<size_t>(kLeafEntries, elements.size() - first);
        const auto page = static_cast<uint32_t>(rid.Size() / pageSize);
        const size_t start = rid.Size();
        rid.U8('E').Zeros(3).U16(static_cast<uint16_t>(count)).Zeros(2);
        std::vector<Box> boxes;
        for (size_t i = first; i < first + count; ++i) {
            const ElementDef& e = elements[i];
            rid.U32(e.flags).U32(out.dataOffsets[i]).U16(e.typeCode).U8(e.roadClass).U8(e.letter).I32(e.nameRef);
            boxes.push_back(BoundsOf(e));
        }
        rid.PadTo(start + pageSize);
        Box b = Union(boxes, 0, boxes.size());
        b.child = page;
        level.push_back(b);
        out.lastLeaf = page;
    }
    // An 8-byte page head leaves room for (2048 - 8) / 20 = 102 entries by default.
    const size_t perInternal = (pageSize - 8) / 20;
    // Runs at least once, so even a single leaf gets an internal root. 300 elements give leaves on
    // pages 1 to 3 and the root on page 4. With no elements, page 1 is a root with zero entries.
    do {
        std::vector<Box> next;
        for (size_t first = 0; first < level.size() || (first == 0 && level.empty()); first += perInternal) {
            const size_t count = std::min(perInternal, level.size() - first);
            const auto page = static_cast<uint32_t>(rid.Size() / pageSize);
            const size_t start = rid.Size();
            rid.U8(internalKind).Zeros(3).U16(static_cast<uint16_t>(count)).Zeros(2);
            for (size_t i = first; i < first + count; ++i) {
                const Box& b = level[i];
                rid.I32(b.x0).I32(b.y0).I32(b.x1).I32(b.y1).U32(b.child);
            }
            rid.PadTo(start + pageSize);
            Box u = count ? Union(level, first, first + count) : Box{0, 0, 0, 0, 0};
            u.child = page;
            next.push_back(u);
            out.internalPages.push_back(page);
            if (level.empty()) break;
        }
        level = next;
    } while (level.size() > 1);
    out.rootPage = level.front().child;

    std::vector<uint8_t>& bytes = rid.Data();
    ByteWriter header;
    // Only the low 16 bits of the root page fit here, at offset 12; the upper bits go to bytes 512
    // and 513 below.
    header.Str(magic.substr(0, 4)).PadTo(4).U32(version).U32(pageSize).U16(static_cast<uint16_t>(out.rootPage)).U16(0);
    header.U32(coordinateMode).U32(mapKind).U32(0).U32(storeWord).U32(storeLastLeaf ? out.lastLeaf : 0);
    std::copy(header.Data().begin(), header.Data().end(), bytes.begin());
    bytes[512] = static_cast<uint8_t>(out.rootPage >> 16);
    bytes[513] = static_cast<uint8_t>(out.rootPage >> 24);
    out.rid = bytes;
    return out;
}

ElementDef Polyline(const std::vector<std::pair<int32_t, int32_t>>& points, uint16_t typeCode) {
    ElementDef e;
    e.typeCode = typeCode;
    e.points = points;
    e.deltaWidth = 1;
    for (size_t i = 1; i < points.size(); ++i) {
        const uint32_t dx = ElementStoreWriter::EncodeDelta(points[i].first - points[i - 1].first);
        const uint32_t dy = ElementStoreWriter::EncodeDelta(points[i].second - points[i - 1].second);
        // One byte holds steps from -127 to 127. A step of 128 encodes as 256 and switches the
        // whole element to 3 bytes.
        if (dx > 0xFF || dy > 0xFF) e.deltaWidth = 3;
    }
    return e;
}

ElementDef PointElement(int32_t x, int32_t y, uint16_t typeCode) {
    ElementDef e;
    e.typeCode = typeCode;
    e.letter = 't';
    e.points = {{x, y}};
    return e;
}

}  // namespace testsupport
