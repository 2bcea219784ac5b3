#pragma once
// Writes RDS text as the tuner library logs it: one line of four 4-digit hexadecimal blocks
// per group ("%04X%04X%04X%04X\n"), with encoders for the TMC groups the decoder reads.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

struct RdsBlocks {
    uint16_t a = 0, b = 0, c = 0, d = 0;
};

// The fields of an 8A single-group message.
struct RdsSingleMessage {
    uint8_t durationPersistence = 0;
    uint8_t diversion = 0;
    uint8_t direction = 0;
    uint8_t extent = 0;
    uint16_t event = 0;
    uint16_t location = 0;
};

// The fields of a multi-group message; free-format content as (label, value) pairs.
struct RdsMultiMessage {
    uint8_t continuityIndex = 0;
    uint8_t direction = 0;
    uint8_t extent = 0;
    uint16_t event = 0;
    uint16_t location = 0;
    std::vector<std::pair<unsigned, uint32_t>> labels;
};

class RdsGroupWriter {
public:
    static constexpr uint16_t kTmcApplicationId = 0xCD46;

    // Encoders.
    static RdsBlocks ServiceInfoLocationTable(uint16_t pi, uint8_t locationTableNumber);  // 3A variant 0
    static RdsBlocks ServiceInfoServiceId(uint16_t pi, uint8_t serviceId);  // 3A variant 1
    static RdsBlocks SingleGroup(uint16_t pi, const RdsSingleMessage& message);
    // The first group followed by one group per 28-bit chunk of the free-format content
    // (at least one; a message with more than four chunks cannot be sent).
    static std::vector<RdsBlocks> MultiGroup(uint16_t pi, const RdsMultiMessage& message);

    // Bits of a free-format label's value; 0 for the separator and the reserved label.
    static unsigned LabelWidth(unsigned label);
    // Packs (label, value) pairs, 4-bit label then value, into 28-bit chunks, the last one
    // padded with zero bits.
    static std::vector<uint32_t> PackFreeFormat(const std::vector<std::pair<unsigned, uint32_t>>& labels);

    // Appends one group line (or several).
    RdsGroupWriter& Group(const RdsBlocks& group);
    RdsGroupWriter& Groups(const std::vector<RdsBlocks>& groups);
    // Appends raw text (separators, damaged lines).
    RdsGroupWriter& Text(const std::string& text);

    static std::string Line(const RdsBlocks& group);
    std::string Str() const { return std::string(bytes_.Data().begin(), bytes_.Data().end()); }
    const std::vector<uint8_t>& Bytes() const { return bytes_.Data(); }

private:
    ByteWriter bytes_;
};

}  // namespace testsupport
