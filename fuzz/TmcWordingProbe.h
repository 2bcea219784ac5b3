#pragma once
// Shared by the traffic table and message entries: the events they word messages with, and
// every event found among the first codes worded into a single-group message on a location
// of the first table; no text may pass its limit.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/tmc/TmcConstants.h"
#include "engine/tmc/rds/RdsTmcRecord.h"
#include "engine/tmc/service/TmcMessageBuilder.h"
#include "engine/tmc/tables/TmcEventTable.h"
#include "tests/support/writers/TmcTableWriter.h"

namespace fuzzinput {

// 101 stationary traffic (with a quantifier and an icon), 108 queuing traffic, 401 traffic
// problem cleared (cancelling).
inline testsupport::TmcTableWriter& AddWordingEvents(testsupport::TmcTableWriter& t) {
    testsupport::TmcTableWriter::Event jam;
    jam.code = 101;
    jam.text = "stationary traffic";
    jam.quantifierType = 1;
    jam.quantifiedText = "stationary traffic for (Q) km";
    jam.icon = "jam.bmp";
    testsupport::TmcTableWriter::Event queue = jam;
    queue.code = 108;
    queue.text = "queuing traffic";
    testsupport::TmcTableWriter::Event cleared;
    cleared.code = 401;
    cleared.category = 'I';
    cleared.cancel = true;
    cleared.text = "traffic problem cleared";
    return t.AddEvent(jam).AddEvent(queue).AddEvent(cleared);
}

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
