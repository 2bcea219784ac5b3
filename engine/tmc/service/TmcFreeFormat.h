#pragma once
// The optional content of a multi-group message: labelled values in the free-format bits
// of its later groups. Only the labels the service uses are kept; the rest is read past.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct RdsTmcRecord;

struct TmcFreeFormat {
    // One event of the message with the quantifier that followed it, if any.
    struct Event {
        uint16_t code = 0;
        std::optional<uint16_t> quantifier;  // 1..32 (5-bit label) or 1..256 (8-bit label)
    };

    std::optional<uint8_t> duration;  // 0..7
    bool bothDirections = false;
    bool diversion = false;
    uint8_t extentAdded = 0;   // 8 and 16 add up, so 0..24
    std::optional<uint16_t> primaryQuantifier;
    std::vector<Event> additionalEvents;   // at most 7
    std::vector<uint8_t> supplementary;    // at most 4
    size_t labelsRead = 0;
    size_t droppedBits = 0;  // bits of a label cut short by the end of the data

    // Reads the record's free-format bits (none for a single-group message).
    static TmcFreeFormat Parse(const RdsTmcRecord& record);
    // The bits most significant first; bitCount is clamped to the buffer.
    static TmcFreeFormat Parse(const uint8_t* bits, size_t bitCount);
};
