#include "tests/support/writers/GraphWriter.h"

#include <cstring>
#include <stdexcept>

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

namespace {

constexpr uint32_t kExtraEntrySize = 12;

uint32_t FloatBits(float f) {
    uint32_t bits = 0;
    std::memcpy(&bits, &f, 4);
    return bits;
}

// Words of one path entry; the first entry of a section carries the entry count.
std::vector<uint8_t> PathEntryBytes(const GraphPathEntry& e, int countNibble) {
    const int n = static_cast<int>(e.indices.size());
    if (n < 1 || n > 15) throw std::invalid_argument("path entry needs 1 to 15 indices");
    const int words = n > 5 ? 1 + (n - 6) / 4 + 1 : 1;
    std::vector<uint8_t> bytes(4 * words, 0);
    const uint16_t first =
        static_cast<uint16_t>((countNibble & 0xF) | ((e.vehicleCode & 0xF) << 4) | (n << 8) | ((e.indices[0] & 0xF) << 12));
    bytes[0] = static_cast<uint8_t>(first);
    bytes[1] = static_cast<uint8_t>(first >> 8);
    for (int k = 1; k < n; ++k) {
        const int group = (k - 1) / 4, j = (k - 1) % 4;
        uint8_t& b = bytes[2 + 4 * group + j / 2];
        b |= static_cast<uint8_t>((e.indices[k] & 0xF) << (j % 2 ? 4 : 0));
    }
    return bytes;
}

std::vector<uint8_t> PathSection(const std::vector<GraphPathEntry>& entries) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto bytes = PathEntryBytes(entries[i], i == 0 ? static_cast<int>(entries.size()) : 0);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

std::vector<uint8_t> ConditionSection(const std::vector<uint16_t>& values) {
    ByteWriter w;
    for (uint16_t v : values) w.U16(v);
    if (values.size() % 2) w.U16(0);  // fills the word
    return w.Data();
}

}  // namespace

uint16_t GraphLinkAttributes(int direction, int roadClass, int reverseIndex, bool pathRestriction, bool extraFlag,
                             int linkType) {
    return static_cast<uint16_t>((direction & 3) | (pathRestriction ? 4 : 0) | ((reverseIndex & 0xF) << 3) |
                                 ((roadClass & 0x1F) << 7) | (extraFlag ? 0x1000 : 0) | ((linkType & 7) << 13));
}

uint16_t GraphCondition(int linkIndex, int value, int vehicleCode, int secondVehicleCode, bool condition) {
    return static_cast<uint16_t>((linkIndex & 0xF) | ((value & 3) << 4) | ((vehicleCode & 0xF) << 6) |
                                 ((secondVehicleCode & 0xF) << 10) | (condition ? 0x4000 : 0));
}

int GraphWriter::Add(GraphNode node) {
    nodes_.push_back(std::move(node));
    return static_cast<int>(nodes_.size()) - 1;
}

uint32_t GraphWriter::HeaderOf(int index, bool packedLinks) const {
    const GraphNode& n = nodes_.at(index);
    if (n.links.size() > 15) throw std::invalid_argument("at most 15 links");
    uint32_t header = (NodeNumberOf(index) & 0xFFFFFF) | (static_cast<uint32_t>(n.links.size()) << 24);
    if (packedLinks) header |= 1u << 28;
    if (n.hasTurnTable) header |= 1u << 29;
    if (n.upper) header |= 1u << 30;
    if (n.hasAttributeBlock) header |= 1u << 31;
    return header;
}

std::vector<uint8_t> GraphWriter::Tail(const GraphNode& n) {
    ByteWriter w;
    if (n.hasTurnTable) {
        const int k = static_cast<int>(n.turns.size());
        std::vector<uint8_t> table(4 * ((k - 1) / 3 + 1), 0);
        table[0] = static_cast<uint8_t>(k);
        for (int j = 0; j < k; ++j) table.at(1 + j % 3 + 4 * (j / 3)) = n.turns[j];
        w.Bytes(table);
    }
    if (n.hasAttributeBlock) {
        const auto a = PathSection(n.mandatoryTurns);
        const auto b = PathSection(n.manoeuvres);
        const auto c = ConditionSection(n.access);
        const auto d = ConditionSection(n.directions);
        const uint32_t aw = static_cast<uint32_t>(a.size() / 4), bw = static_cast<uint32_t>(b.size() / 4);
        const uint32_t cw = static_cast<uint32_t>(c.size() / 4), dw = static_cast<uint32_t>(d.size() / 4);
        const uint32_t m = aw + bw + cw + dw;
        if (m > 255 || aw > 15 || cw > 15 || dw > 15 || bw > 63) throw std::invalid_argument("attribute block too big");
        const uint32_t header = m | (dw << 8) | (aw << 12) | ((bw % 16) << 16) | (cw << 20) | ((bw / 16) << 28);
        w.U32(n.attributeHeader.value_or(header)).Bytes(a).Bytes(b).Bytes(c).Bytes(d);
    }
    if (n.upper) w.U16(n.upper->page).U16(n.upper->offset);
    for (const GraphLink& l : n.links) w.U32(l.id);
    return w.Data();
}

uint32_t GraphWriter::RecordSize(const GraphNode& node) {
    return static_cast<uint32_t>(4 + 8 * node.links.size() + Tail(node).size());
}

GraphAddress GraphWriter::TargetOf(const GraphLink& link) const {
    return link.target >= 0 ? addresses_.at(link.target) : link.targetAddress;
}

std::vector<uint8_t> GraphWriter::Record(int index) const {
    const GraphNode& n = nodes_.at(index);
    ByteWriter w;
    w.U32(HeaderOf(index, false));
    for (const GraphLink& l : n.links) {
        const GraphAddress t = TargetOf(l);
        w.U16(t.page).U16(t.offset).U16(l.lengthField).U16(l.attributes);
    }
    w.Bytes(Tail(n));
    return w.Data();
}

void GraphWriter::Layout() {
    addresses_.assign(nodes_.size(), GraphAddress{});
    // First the sizes (targets do not change them), then the places.
    uint32_t page = 0, offset = 0;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const uint32_t size = RecordSize(nodes_[i]);
        if (size > pageSize_) throw std::invalid_argument("record larger than a page");
        const bool startPage = offset != 0 && (nodes_[i].newPage || offset + 4 >= pageSize_ || offset + size > pageSize_);
        if (startPage) {
            ++page;
            offset = 0;
        }
        addresses_[i] = GraphAddress{static_cast<uint16_t>(page), static_cast<uint16_t>(offset)};
        offset += size;
    }
    lastPage_ = static_cast<uint16_t>(page);
    lastOffset_ = static_cast<uint16_t>(offset);
}

std::vector<uint8_t> GraphWriter::Graph() {
    Layout();
    std::vector<uint8_t> out((lastPage_ + 1u) * pageSize_, 0);
    for (int i = 0; i < NodeCount(); ++i) {
        const auto record = Record(i);
        const size_t at = addresses_[i].page * pageSize_ + addresses_[i].offset;
        std::memcpy(out.data() + at, record.data(), record.size());
    }
    return out;
}

std::vector<uint8_t> GraphWriter::PackedGraph(bool packLinks) {
    Layout();
    std::vector<uint8_t> out((lastPage_ + 1u) * pageSize_, 0);
    std::vector<size_t> fill(lastPage_ + 1u, 0);
    for (int i = 0; i < NodeCount(); ++i) {
        const GraphAddress a = addresses_[i];
        const int64_t start = static_cast<int64_t>(a.page) * pageSize_ + a.offset;
        bool pack = packLinks;
        for (const GraphLink& l : nodes_[i].links) {
            const GraphAddress t = TargetOf(l);
            const int64_t d = static_cast<int64_t>(t.page) * pageSize_ + t.offset - start;
            if (d < INT16_MIN || d > INT16_MAX) pack = false;
        }
        ByteWriter w;
        const uint32_t header = HeaderOf(i, pack);
        if (a.offset == 0) w.U32(header);
        else w.U8(static_cast<uint8_t>(header >> 24));
        for (const GraphLink& l : nodes_[i].links) {
            const GraphAddress t = TargetOf(l);
            if (pack) {
                const int64_t d = static_cast<int64_t>(t.page) * pageSize_ + t.offset - start;
                w.U16(static_cast<uint16_t>(static_cast<int16_t>(d)));
            } else {
                w.U16(t.page).U16(t.offset);
            }
            w.U16(l.lengthField).U16(l.attributes);
        }
        w.Bytes(Tail(nodes_[i]));
        size_t& f = fill[a.page];
        std::memcpy(out.data() + a.page * pageSize_ + f, w.Data().data(), w.Size());
        f += w.Size();
    }
    return out;
}

std::vector<uint8_t> GraphWriter::Positions() {
    Layout();
    std::vector<uint8_t> out((lastPage_ + 1u) * pageSize_, 0);
    auto put32 = [&out](size_t at, uint32_t v) {
        if (out.size() < at + 4) out.resize(at + 4, 0);
        for (int b = 0; b < 4; ++b) out[at + b] = static_cast<uint8_t>(v >> (8 * b));
    };
    for (int i = 0; i < NodeCount(); ++i) {
        const size_t at = addresses_[i].page * pageSize_ + addresses_[i].offset;
        put32(at, FloatBits(nodes_[i].position.x));
        put32(at + 4, FloatBits(nodes_[i].position.y));
    }
    const uint32_t perPage = pageSize_ / kExtraEntrySize;
    for (int i = 0; i < NodeCount(); ++i) {
        if (!nodes_[i].extra) continue;
        const uint32_t n = NodeNumberOf(i);
        const size_t at = (n / perPage) * pageSize_ + (n % perPage) * kExtraEntrySize;
        put32(at, FloatBits(nodes_[i].position.x));
        put32(at + 4, FloatBits(nodes_[i].position.y));
        put32(at + 8, *nodes_[i].extra);
    }
    if (out.size() % pageSize_) out.resize((out.size() / pageSize_ + 1) * pageSize_, 0);
    return out;
}

std::vector<uint8_t> PageIndexFile(const std::vector<uint16_t>& values) {
    ByteWriter w;
    for (uint16_t v : values) w.U16(v);
    return w.Data();
}

}  // namespace testsupport
