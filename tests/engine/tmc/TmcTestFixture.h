/*
 * Two writers produce the location and event texts, which a test can either parse straight into
 * table objects or have packed into archives under a temporary device root. Records are made apart
 * from the tables and meet them only through the shared country, table, event and location codes,
 * so a changed code has to change on both sides. A record starts as a single-group one, and
 * SetFreeFormat then turns it into a multi-group one in place.
 */
#pragma once
// The traffic tables every message test uses, and helpers that make received records.
// Country code 13, table 1, road "A8" (code 8): points 12345 -> 12346 -> 12347 -> 12348
// by positive offsets. Links: 12345 towards 12346: 1001/1, 1002/1, 1009/1; 12346 back:
// 1001/3, 1002/3; 12346 on: 1003/1; 12347 back: 1003/3; 12347 on: 1004/1, 1005/1;
// 12348 back: 1004/3, 1005/3. Events: 101 stationary traffic, 108 queuing traffic (both
// update class 1), 401 cancels, 1500 closes the road (avoid).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/tmc/rds/RdsTmcRecord.h"
#include "engine/tmc/tables/TmcEventTable.h"
#include "engine/tmc/tables/TmcLocationTable.h"
#include "tests/support/writers/RdsGroupWriter.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/writers/TmcTableWriter.h"

namespace tmctest {

constexpr uint8_t kCc = 13;
constexpr uint8_t kLtn = 1;
constexpr uint16_t kStationary = 101;
constexpr uint16_t kQueuing = 108;
constexpr uint16_t kCleared = 401;
constexpr uint16_t kClosed = 1500;

inline testsupport::TmcTableWriter LocationWriter() {
    using testsupport::TmcTableWriter;
    TmcTableWriter w;
    w.Table(kCc, kLtn, 17, "D", "Deutschland");
    w.Road(kCc, kLtn, 8, 0, "A8", "Karlsruhe", "M\xC3\xBCnchen");
    // After the two names come the next point by positive offset and then the one by negative
    // offset, with 0 where the road ends: 12345 has 12346 ahead and nothing behind. The two link
    // lists at the end follow the same order, so the first leads towards 12346 and the second,
    // empty here, leads back.
    w.AddPoint({kCc, kLtn, 12345, 8, "Karlsruhe-Nord", "Baden", 12346, 0, 8400000, 48900000,
                {{1001, 1}, {1002, 1}, {1009, 1}}, {}});
    w.AddPoint({kCc, kLtn, 12346, 8, "Ettlingen", "Baden", 12347, 12345, 8500000, 48950000, {{1003, 1}},
                {{1001, 3}, {1002, 3}}});
    w.AddPoint({kCc, kLtn, 12347, 8, "Karlsbad", "Baden", 12348, 12346, 8600000, 48850000, {{1004, 1}, {1005, 1}},
                {{1003, 3}}});
    w.AddPoint({kCc, kLtn, 12348, 8, "Pforzheim-West", "Baden", 0, 12347, 8700000, 49000000, {},
                {{1004, 3}, {1005, 3}}});
    // An area location without road.
    w.AddPoint({kCc, kLtn, 500, 0, "Schwarzwald", "Nordschwarzwald", 0, 0, 8300000, 48600000, {}, {}});
    return w;
}

// English unless german: event texts and phrases differ, codes and icons are the same.
inline testsupport::TmcTableWriter EventWriter(bool german = false) {
    using testsupport::TmcTableWriter;
    TmcTableWriter w;
    TmcTableWriter::Event stationary;
    stationary.code = kStationary;
    stationary.block = -1;
    stationary.speedLow = 0;
    stationary.speedHigh = 10;
    stationary.icon = "jam.bmp";
    stationary.text = german ? "Stau" : "stationary traffic";
    stationary.quantifiedText = german ? "Stau auf (Q) km" : "stationary traffic for (Q) km";
    stationary.quantifierType = 1;
    w.AddEvent(stationary);
    // Starts as a copy, so the block, the low speed and the quantifier type of the stationary
    // event carry over; a change to those above changes this event too.
    TmcTableWriter::Event queuing = stationary;
    queuing.code = kQueuing;
    queuing.icon = "queue.bmp";
    queuing.text = german ? "stockender Verkehr" : "queuing traffic";
    // Cleared because the copy would otherwise keep the stationary text with its (Q). The
    // quantifier type stays 1, which gives the tests an event that takes a quantifier but has no
    // text for it.
    queuing.quantifiedText = "";
    queuing.speedHigh = 30;
    w.AddEvent(queuing);
    TmcTableWriter::Event cleared;
    cleared.code = kCleared;
    cleared.category = 'I';
    cleared.cancel = true;
    // This text, the closed event and the supplementary phrase are the same in both languages, so
    // they can't tell a test which language was loaded.
    cleared.text = "traffic problem cleared";
    w.AddEvent(cleared);
    TmcTableWriter::Event closed;
    closed.code = kClosed;
    closed.updateClass = 5;
    closed.category = 'O';
    closed.avoid = true;
    closed.block = 0;
    closed.icon = "closed.bmp";
    closed.text = "closed";
    w.AddEvent(closed);
    w.Phrase("direction", german ? "Richtung %1" : "direction %1");
    w.Phrase("between", german ? "zwischen %1 und %2" : "between %1 and %2");
    w.Phrase("divert", german ? "Umleitung" : "follow diversion");
    w.Phrase("dur2", german ? "bis auf weiteres" : "for the next hour");
    w.Supplementary(7, "use hard shoulder");
    return w;
}

// Feeds the writer's texts directly to the parser, with no archive or file in between; ParseEvents
// below does the same for the events.
inline TmcLocationTables ParseLocations(const testsupport::TmcTableWriter& w) {
    TmcLocationTables tables;
    tables.ParseTables(w.EntryText("Tables.txt"));
    tables.ParseRoads(w.EntryText("Roads.txt"));
    tables.ParsePoints(w.EntryText("Points.txt"));
    return tables;
}

inline TmcEventTable ParseEvents(const testsupport::TmcTableWriter& w) {
    TmcEventTable table;
    table.ParseEvents(w.EntryText("Events.txt"));
    table.ParsePhrases(w.EntryText("Phrases.txt"));
    table.ParseSupplementary(w.EntryText("Supplementary.txt"));
    return table;
}

// A single-group record of the fixture's table.
inline RdsTmcRecord Record(uint16_t event, uint16_t location, uint8_t extent, uint8_t direction = 0,
                           uint8_t persistence = 2, int32_t sourceTag = 1) {
    RdsTmcRecord r;
    r.sourceTag = sourceTag;
    // The top four bits of the PI code carry the country code: 13 << 12 is 0xD000, and with 0x249
    // the result is 0xD249. It has to agree with the countryCode field set next.
    r.piCode = static_cast<uint16_t>(kCc << 12 | 0x249);
    r.countryCode = kCc;
    r.locationTableNumber = kLtn;
    r.singleGroup = true;
    r.durationPersistence = persistence;
    r.direction = direction;
    r.extent = extent;
    r.event = event;
    r.location = location;
    return r;
}

// Makes the record a multi-group one with these (label, value) pairs.
inline void SetFreeFormat(RdsTmcRecord& r, const std::vector<std::pair<unsigned, uint32_t>>& labels) {
    r.singleGroup = false;
    // Multi-group messages have no duration field of their own; the duration travels as label 0
    // among the free-format pairs.
    r.durationPersistence = 0;
    // Each chunk holds 28 bits, the highest first, and the loops lay them end to end. The first
    // bit of the second chunk is bit 28, which lands in byte 3 under the mask 0x80 >> 4 = 0x08.
    const std::vector<uint32_t> chunks = testsupport::RdsGroupWriter::PackFreeFormat(labels);
    size_t bit = 0;
    for (uint32_t chunk : chunks) {
        for (int i = 27; i >= 0; --i, ++bit) {
            // Bits are only ever set, never cleared, so the record must come with an all-zero bit
            // array; a second call on the same record would mix both label lists.
            if ((chunk >> i) & 1u) r.freeFormatBits[bit / 8] |= static_cast<uint8_t>(0x80u >> (bit % 8));
        }
    }
    // Counts whole chunks, so filler behind the last label is included: two chunks give 56. Nine
    // chunks, 252 bits, are the most the 8-bit count can hold.
    r.freeFormatBitCount = static_cast<uint8_t>(bit);
}

// Writes the archives: locations into the data folder, events into the program folder.
constexpr const wchar_t* kDataFolder = L"\\Card\\TMC";
constexpr const wchar_t* kProgramFolder = L"\\Program\\TMC";

// The flags leave out one or both event archives, for tests in which a language is absent; the
// location archive is written in any case.
inline void WriteArchives(const TempDeviceRoot& root, bool english = true, bool german = true) {
    root.WriteFile(std::wstring(kDataFolder) + L"\\EUC2SFN.SFS", LocationWriter().LocationArchive());
    if (english) root.WriteFile(std::wstring(kProgramFolder) + L"\\Events_Eng.SFS", EventWriter().EventArchive());
    if (german) root.WriteFile(std::wstring(kProgramFolder) + L"\\Events_Ger.SFS", EventWriter(true).EventArchive());
}

}  // namespace tmctest
