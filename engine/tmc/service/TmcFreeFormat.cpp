/*
 * Turns the free-format bits of a multi-group message into a structured result. Each step reads a
 * 4-bit label and then a value whose width the label selects, until the bits run out, only zeroes
 * remain, or a reserved label or a cut-off value ends the parse. Meaning depends on order: a
 * quantifier attaches to the latest additional event, and later entries carry the index set by the
 * last separator.
 */
#include "engine/tmc/service/TmcFreeFormat.h"

#include "engine/tmc/TmcConstants.h"
#include "engine/tmc/rds/RdsTmcRecord.h"
#include "foundation/util/BitCursor.h"

namespace {

constexpr int kLabelBits = 4;
constexpr uint16_t kQuantifier5Range = 32;
constexpr uint16_t kQuantifier8Range = 256;

// 0 stands for the top of the range.
uint16_t QuantifierValue(uint32_t raw, uint16_t range) {
    // Raw 0 becomes 32 or 256, and 256 is why the result needs 16 bits; raw 7 stays 7.
    return raw == 0 ? range : static_cast<uint16_t>(raw);
}

void ApplyControl(TmcFreeFormat& out, uint32_t code) {
    switch (code) {
        // A toggle: a second such code cancels the first, whereas diversion stays set.
        case tmc::kControlDirectionality: out.directionalityReversed = !out.directionalityReversed; break;
        case tmc::kControlDiversion: out.diversion = true; break;
        case tmc::kControlExtentPlus8: out.extentAdded = static_cast<uint8_t>(out.extentAdded + 8); break;
        case tmc::kControlExtentPlus16: out.extentAdded = static_cast<uint8_t>(out.extentAdded + 16); break;
        default: break;
    }
}

void ApplyQuantifier(TmcFreeFormat& out, uint16_t value) {
    // Before any additional event the quantifier belongs to the primary event. A later one for the
    // same event replaces the earlier.
    if (!out.additionalEvents.empty()) {
        out.additionalEvents.back().quantifier = value;
    } else {
        out.primaryQuantifier = value;
    }
}

}  // namespace

TmcFreeFormat TmcFreeFormat::Parse(const RdsTmcRecord& record) {
    if (record.singleGroup) return TmcFreeFormat{};
    return Parse(record.freeFormatBits, record.freeFormatBitCount);
}

TmcFreeFormat TmcFreeFormat::Parse(const uint8_t* bits, size_t bitCount) {
    TmcFreeFormat out;
    if (bits == nullptr) return out;
    // The record's array is sized for this many bits, so a larger count in a record cannot carry
    // the cursor past its end.
    if (bitCount > tmc::kMaxFreeFormatBits) bitCount = tmc::kMaxFreeFormatBits;
    BitCursor cursor(bits, bitCount);
    // The control codes that widen the extent count once each.
    bool plus8 = false;
    bool plus16 = false;
    uint8_t subMessage = 0;
    // Unused bits at the end are zero; without the second test they would be read as labels with
    // value 0.
    while (cursor.Remaining() >= kLabelBits && !cursor.RestIsZero()) {
        uint32_t label = 0;
        (void)cursor.Read(kLabelBits, label);
        if (label == tmc::kLabelReserved) break;
        const int width = tmc::kFreeFormatLabelBits[label];
        uint32_t value = 0;
        if (!cursor.Read(width, value)) {
            out.droppedBits = cursor.Remaining();
            break;
        }
        ++out.labelsRead;
        switch (label) {
            case tmc::kLabelDuration:
                if (!out.duration) out.duration = static_cast<uint8_t>(value);
                break;
            case tmc::kLabelControl:
                // A repeated code is skipped, so the extent grows by at most 8 + 16 = 24. The
                // break leaves only the switch, and parsing goes on.
                if ((value == tmc::kControlExtentPlus8 && plus8) || (value == tmc::kControlExtentPlus16 && plus16)) break;
                plus8 = plus8 || value == tmc::kControlExtentPlus8;
                plus16 = plus16 || value == tmc::kControlExtentPlus16;
                ApplyControl(out, value);
                break;
            case tmc::kLabelQuantifier5: ApplyQuantifier(out, QuantifierValue(value, kQuantifier5Range)); break;
            case tmc::kLabelQuantifier8: ApplyQuantifier(out, QuantifierValue(value, kQuantifier8Range)); break;
            case tmc::kLabelSupplementary:
                if (out.supplementary.size() < tmc::kMaxSupplementary) {
                    out.supplementary.push_back(Supplementary{static_cast<uint8_t>(value), subMessage});
                }
                break;
            case tmc::kLabelAdditionalEvent:
                if (out.additionalEvents.size() < tmc::kMaxAdditionalEvents) {
                    out.additionalEvents.push_back(Event{static_cast<uint16_t>(value), std::nullopt, subMessage});
                }
                break;
            case tmc::kLabelSeparator:
                // The count before the increment becomes the index of the entries that follow;
                // those ahead of the first separator have 0.
                subMessage = out.subMessages++;
                break;
            default: break;
        }
    }
    return out;
}
