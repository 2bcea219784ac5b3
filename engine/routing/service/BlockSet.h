#pragma once
// Blocked links as the router service keeps them: the caller's codes, the records built
// from them, and one entry of the service's list.
#include <cstdint>
#include <memory>
#include <vector>

// Top four bits select the end of the link (top two) and are not part of the id.
struct BlockCode {
    int32_t code = 0;
    int32_t values[3] = {};
};

struct BlockRecord {
    int32_t linkId = 0;
    float x = 0.0f;
    float y = 0.0f;
    int32_t values[3] = {};

    // Same link and point; the further values do not count.
    bool SameAs(const BlockRecord& other) const { return linkId == other.linkId && x == other.x && y == other.y; }
};

struct BlockSet {
    std::vector<BlockRecord> records;
    // Bit 7 permanent, bits 0-6 the value halved. Shared with the road graph's marks, so that
    // a second add of the same codes changes the block in place.
    std::shared_ptr<uint8_t> flags;
    int32_t mixedEnds = 0;

    bool SameAs(const std::vector<BlockRecord>& otherRecords, int32_t otherMixedEnds) const {
        if (mixedEnds != otherMixedEnds || records.size() != otherRecords.size()) return false;
        for (size_t i = 0; i < records.size(); ++i) {
            if (!records[i].SameAs(otherRecords[i])) return false;
        }
        return true;
    }
};
