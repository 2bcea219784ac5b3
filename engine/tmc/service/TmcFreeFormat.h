#pragma once
// The optional content of a multi-group message: labelled values in the free-format bits
// of its later groups. Only the labels the service uses are kept; the rest is read past.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct RdsTmcRecord;

struct TmcFreeFormat {
    // A separator starts a sub-message: an additional event with what qualifies it (its
    // quantifier, supplementary information). Sub-message 0 holds the primary event.
    // One additional event with the quantifier that followed it, if any.
    struct Event {
        uint16_t code = 0;
        std::optional<uint16_t> quantifier;  // 1..32 (5-bit label) or 1..256 (8-bit label)
        uint8_t subMessage = 0;
    };
    struct Supplementary {
        uint8_t code = 0;
        uint8_t subMessage = 0;
        bool operator==(const Supplementary&) const = default;
    };

    std::optional<uint8_t> duration;  // 0..7
    bool directionalityReversed = false;  // one direction <-> both, against the event's own
    bool diversion = false;
    uint8_t extentAdded = 0;   // 8 and 16 add up, so 0..24
    std::optional<uint16_t> primaryQuantifier;
    std::vector<Event> additionalEvents;        // at most 7
    std::vector<Supplementary> supplementary;   // at most 4
    uint8_t subMessages = 1;  // separators read + 1
    size_t labelsRead = 0;
    size_t droppedBits = 0;  // bits of a label cut short by the end of the data

    // Reads the record's free-format bits (none for a single-group message).
    static TmcFreeFormat Parse(const RdsTmcRecord& record);
    // The bits most significant first; bitCount is clamped to the buffer.
    static TmcFreeFormat Parse(const uint8_t* bits, size_t bitCount);
};
