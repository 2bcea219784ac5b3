/*
 * Encodes TMC messages into RDS groups of four 16-bit blocks and collects groups as hexadecimal
 * text lines. The static encoders only return blocks; Group and Groups turn them into lines, which
 * all pass through Text into the byte buffer. Fields wider than their slot are masked, while
 * free-format content that does not fit throws.
 */
#include "tests/support/writers/RdsGroupWriter.h"

#include <cstdio>
#include <stdexcept>

namespace testsupport {

namespace {

constexpr uint16_t kGroup3A = 0x3010;  // type 3, version A, announcing group 8A
constexpr uint16_t kGroup8A = 0x8000;
constexpr unsigned kChunkBits = 28;

}  // namespace

RdsBlocks RdsGroupWriter::ServiceInfoLocationTable(uint16_t pi, uint8_t locationTableNumber) {
    // The top two bits hold the variant and the number starts at bit 6, so table 1 gives 0x0040.
    return {pi, kGroup3A, static_cast<uint16_t>((0u << 14) | ((locationTableNumber & 0x3Fu) << 6)),
            kTmcApplicationId};
}

RdsBlocks RdsGroupWriter::ServiceInfoServiceId(uint16_t pi, uint8_t serviceId) {
    return {pi, kGroup3A, static_cast<uint16_t>((1u << 14) | ((serviceId & 0x3Fu) << 6)), kTmcApplicationId};
}

RdsBlocks RdsGroupWriter::SingleGroup(uint16_t pi, const RdsSingleMessage& m) {
    // Bit 3 marks a single-group message; MultiGroup leaves it clear and puts the continuity index
    // in the low three bits.
    const auto b = static_cast<uint16_t>(kGroup8A | 0x0008u | (m.durationPersistence & 0x7u));
    // Diversion 1, direction 0, extent 2 and event 101 give 0x8000 + 0x1000 + 0x65 = 0x9065.
    const auto c = static_cast<uint16_t>(((m.diversion & 1u) << 15) | ((m.direction & 1u) << 14) |
                                         ((m.extent & 0x7u) << 11) | (m.event & 0x7FFu));
    return {pi, b, c, m.location};
}

std::vector<RdsBlocks> RdsGroupWriter::MultiGroup(uint16_t pi, const RdsMultiMessage& m) {
    const auto b = static_cast<uint16_t>(kGroup8A | (m.continuityIndex & 0x7u));
    std::vector<RdsBlocks> groups;
    groups.push_back({pi, b,
                      static_cast<uint16_t>(0x8000u | ((m.direction & 1u) << 14) | ((m.extent & 0x7u) << 11) |
                                            (m.event & 0x7FFu)),
                      m.location});
    std::vector<uint32_t> chunks = PackFreeFormat(m.labels);
    // Without labels a zero chunk still yields a second group.
    if (chunks.empty()) chunks.push_back(0);
    if (chunks.size() > 4) throw std::invalid_argument("free-format content longer than four groups");
    for (size_t i = 0; i < chunks.size(); ++i) {
        const unsigned second = i == 0 ? 1 : 0;
        const auto toCome = static_cast<unsigned>(chunks.size() - 1 - i);
        // The chunk's upper 12 bits go here and its lower 16 into the last block. With three
        // chunks the flag and countdown bits are 0x6000, 0x1000 and 0x0000.
        const auto c = static_cast<uint16_t>((second << 14) | (toCome << 12) | (chunks[i] >> 16));
        groups.push_back({pi, b, c, static_cast<uint16_t>(chunks[i] & 0xFFFFu)});
    }
    return groups;
}

unsigned RdsGroupWriter::LabelWidth(unsigned label) {
    static constexpr unsigned kWidths[16] = {3, 3, 5, 5, 5, 8, 8, 8, 8, 11, 16, 16, 16, 16, 0, 0};
    if (label >= 16) throw std::invalid_argument("label out of range");
    return kWidths[label];
}

std::vector<uint32_t> RdsGroupWriter::PackFreeFormat(const std::vector<std::pair<unsigned, uint32_t>>& labels) {
    std::vector<bool> bits;
    auto put = [&bits](uint32_t value, unsigned width) {
        for (unsigned i = width; i-- > 0;) bits.push_back(((value >> i) & 1u) != 0);
    };
    for (const auto& [label, value] : labels) {
        const unsigned width = LabelWidth(label);
        // Throws rather than dropping high bits. A label of width 0 accepts only the value 0.
        if (width < 32 && (value >> width) != 0) throw std::invalid_argument("value wider than its label");
        put(label, 4);
        put(value, width);
    }
    std::vector<uint32_t> chunks;
    // Pairs may straddle chunks: two 11-bit values with their labels make 30 bits, so the second
    // chunk carries 2 of them at its top and 26 zeros.
    for (size_t at = 0; at < bits.size(); at += kChunkBits) {
        uint32_t chunk = 0;
        for (size_t i = 0; i < kChunkBits; ++i) {
            const bool bit = at + i < bits.size() && bits[at + i];
            chunk = (chunk << 1) | (bit ? 1u : 0u);
        }
        chunks.push_back(chunk);
    }
    return chunks;
}

RdsGroupWriter& RdsGroupWriter::Group(const RdsBlocks& group) { return Text(Line(group)); }

RdsGroupWriter& RdsGroupWriter::Groups(const std::vector<RdsBlocks>& groups) {
    for (const RdsBlocks& group : groups) Group(group);
    return *this;
}

RdsGroupWriter& RdsGroupWriter::Text(const std::string& text) {
    bytes_.Str(text);
    return *this;
}

std::string RdsGroupWriter::Line(const RdsBlocks& g) {
    // 16 digits, the newline and the terminating zero.
    char line[18];
    std::snprintf(line, sizeof line, "%04X%04X%04X%04X\n", g.a, g.b, g.c, g.d);
    return line;
}

}  // namespace testsupport
