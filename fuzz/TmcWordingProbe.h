#pragma once
// Shared by the traffic table entries: every event found among the first codes is worded
// into a single-group message on a location of the first table; no text may pass its limit.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/tmc/TmcConstants.h"
#include "engine/tmc/rds/RdsTmcRecord.h"
#include "engine/tmc/service/TmcMessageBuilder.h"
#include "engine/tmc/tables/TmcEventTable.h"

namespace fuzzinput {

// location(code) picks the message's location; requireDecoded: a message that does not
// decode is a finding (the entry's tables always hold the location).
template <typename LocationOf>
void ProbeEventWording(const TmcMessageBuilder& builder, const TmcEventTable& events, uint16_t codes,
                       LocationOf location, bool requireDecoded) {
    for (uint16_t code = 1; code <= codes; ++code) {
        if (events.FindEvent(code) == nullptr) continue;
        RdsTmcRecord record;
        record.countryCode = 1;
        record.locationTableNumber = 1;
        record.singleGroup = true;
        record.durationPersistence = static_cast<uint8_t>(code % 8);
        record.extent = 1;
        record.event = code;
        record.location = location(code);
        TmcDecodedMessage message;
        if (builder.Build(record, message) != TmcDecodeResult::Decoded && requireDecoded) std::abort();
        for (const std::wstring& text : message.content.texts) {
            if (text.size() > tmc::kMaxTextLength) std::abort();
        }
    }
}

}  // namespace fuzzinput
