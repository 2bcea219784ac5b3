// libFuzzer entry for the free-format content of multi-group traffic messages. The input
// starts with the rest of the message as the decoder delivers it: a flags byte (bits 0-2
// extent, bit 3 direction, bit 4 diversion, bit 5 single group), the duration and
// persistence, the event and the location (16 bits each, low byte first); then the bit
// count and the bits, copied to an exactly sized buffer so that the sanitizer sees any read
// past them. The content is worded as the message service words it, against a small table
// set whose events, supplementary texts and phrases the labels can name: the bits in that
// message, and as the later groups of each primary event of the tables on a road point and
// the area. A message of the input that decodes is then kept as the service keeps it: stored,
// repeated, changed, found and listed, and expired when its lifetime ends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/tmc/TmcConstants.h"
#include "engine/tmc/rds/RdsTmcRecord.h"
#include "engine/tmc/service/TmcFreeFormat.h"
#include "engine/tmc/service/TmcMessageBuilder.h"
#include "engine/tmc/service/TmcMessageStore.h"
#include "engine/tmc/tables/TmcEventTable.h"
#include "engine/tmc/tables/TmcLocationTable.h"
#include "fuzz/TmcWordingProbe.h"
#include "tests/support/writers/TmcTableWriter.h"

namespace {

// Country 1, table 1: a road of four points in a row and an area point; the wording events
// and 500 (both directions, blocking); supplementary 5 and 7.
testsupport::TmcTableWriter FreeFormatTables() {
    testsupport::TmcTableWriter t;
    t.Table(1, 1, 17, "D", "test").Road(1, 1, 1, 0, "A1", "West", "East");
    t.AddPoint({1, 1, 1, 1, "a", "area", 2, 0, 1000000, 2000000, {{1, 1}}, {}});
    t.AddPoint({1, 1, 2, 1, "b", "area", 3, 1, 1100000, 2100000, {{2, 1}}, {{2, 2}}});
    t.AddPoint({1, 1, 3, 1, "c", "area", 4, 2, 1200000, 2200000, {{3, 1}}, {{3, 2}}});
    t.AddPoint({1, 1, 4, 1, "d", "area", 0, 3, 1300000, 2300000, {}, {{4, 2}}});
    t.AddPoint({1, 1, 9, 0, "e", "town", 0, 0, 1400000, 2400000, {}, {}});
    testsupport::TmcTableWriter::Event closed;
    closed.code = 500;
    closed.category = 'I';
    closed.avoid = true;
    closed.directions = 2;
    closed.text = "closed";
    fuzzinput::AddWordingEvents(t).AddEvent(closed);
    t.Phrase("between", "between %1 and %2").Phrase("direction", "towards %1").Phrase("divert", "follow diversion");
    for (int d = 0; d < 8; ++d) t.Phrase("dur" + std::to_string(d), "for " + std::to_string(d));
    t.Supplementary(5, "take care").Supplementary(7, "heavy rain");
    return t;
}

struct FreeFormatWording {
    TmcLocationTables locations;
    TmcEventTable events;
    FreeFormatWording() {
        const testsupport::TmcTableWriter t = FreeFormatTables();
        locations.ParseTables(t.EntryText("Tables.txt"));
        locations.ParseRoads(t.EntryText("Roads.txt"));
        locations.ParsePoints(t.EntryText("Points.txt"));
        events.ParseEvents(t.EntryText("Events.txt"));
        events.ParsePhrases(t.EntryText("Phrases.txt"));
        events.ParseSupplementary(t.EntryText("Supplementary.txt"));
    }
};

constexpr size_t kFreeFormatHeader = 6;

void CheckTexts(const TmcDecodedMessage& message) {
    for (const std::wstring& text : message.content.texts) {
        if (text.size() > tmc::kMaxTextLength) std::abort();
    }
}

void KeepMessage(const TmcDecodedMessage& message) {
    TmcMessageStore store;
    std::vector<TmcStoreChange> changes;
    (void)store.Apply(message, 0, changes);
    (void)store.Apply(message, 1000, changes);
    TmcDecodedMessage changed = message;
    changed.content.blocking = !changed.content.blocking;
    (void)store.Apply(changed, 1000, changes);
    for (const TmcMessagePtr& kept : store.Snapshot()) {
        if (!store.Find(kept->GetId())) std::abort();
    }
    store.Expire(1000 + TmcMessageStore::LifetimeMs(message.persistence) + 1, changes);
    if (store.Size() != 0) std::abort();
}

// The bits in the input's message, then as a multi-group message of each primary event on
// a road point and the area.
void WordFreeFormat(const uint8_t* header, const std::vector<uint8_t>& bits, size_t count) {
    static const FreeFormatWording tables;
    const TmcMessageBuilder builder(tables.locations, tables.events);
    RdsTmcRecord record;
    record.countryCode = 1;
    record.locationTableNumber = 1;
    record.freeFormatBitCount = static_cast<uint8_t>(std::min(count, tmc::kMaxFreeFormatBits));
    // As the decoder keeps them: the bits past the count are zero.
    for (size_t i = 0; i < record.freeFormatBitCount; ++i) {
        if ((bits[i / 8] >> (7 - i % 8)) & 1) record.freeFormatBits[i / 8] |= static_cast<uint8_t>(0x80u >> (i % 8));
    }
    record.extent = header[0] & 7;
    record.direction = (header[0] >> 3) & 1;
    record.diversion = (header[0] >> 4) & 1;
    record.singleGroup = (header[0] >> 5) & 1;
    record.durationPersistence = header[1];
    record.event = static_cast<uint16_t>(header[2] | header[3] << 8);
    record.location = static_cast<uint16_t>(header[4] | header[5] << 8);
    TmcDecodedMessage own;
    if (builder.Build(record, own) == TmcDecodeResult::Decoded) {
        CheckTexts(own);
        KeepMessage(own);
    }

    record.singleGroup = false;
    record.extent = 1;
    record.diversion = 0;
    for (const uint16_t event : {101, 500}) {
        for (const uint16_t location : {2, 9}) {
            record.event = event;
            record.location = location;
            record.direction = location == 9;
            TmcDecodedMessage message;
            if (builder.Build(record, message) != TmcDecodeResult::Decoded) std::abort();
            CheckTexts(message);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size <= kFreeFormatHeader) return 0;
    const uint8_t* header = data;
    data += kFreeFormatHeader;
    size -= kFreeFormatHeader;
    const std::vector<uint8_t> bits(data + 1, data + size);
    const size_t count = data[0] < bits.size() * 8 ? data[0] : bits.size() * 8;
    const TmcFreeFormat f = TmcFreeFormat::Parse(bits.empty() ? nullptr : bits.data(), count);
    const bool fits = f.additionalEvents.size() <= tmc::kMaxAdditionalEvents &&
                      f.supplementary.size() <= tmc::kMaxSupplementary && f.extentAdded <= 24 &&
                      (!f.duration || *f.duration <= 7) && f.droppedBits <= count;
    if (!fits) std::abort();
    for (const TmcFreeFormat::Event& e : f.additionalEvents) {
        if (e.code > 2047 || (e.quantifier && (*e.quantifier == 0 || *e.quantifier > 256))) std::abort();
        if (e.subMessage >= f.subMessages) std::abort();
    }
    for (const TmcFreeFormat::Supplementary& s : f.supplementary) {
        if (s.subMessage >= f.subMessages) std::abort();
    }
    WordFreeFormat(header, bits, count);
    return 0;
}
