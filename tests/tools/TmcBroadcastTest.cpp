// The demo broadcast against the location table compiled from the demo map: the replay
// decodes into the scenario's records in the scenario's order, and a description the table
// cannot carry fails with its line.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "engine/tmc/rds/RdsGroupDecoder.h"
#include "tests/tools/MapcMapFixture.h"
#include "tests/support/writers/TmcBroadcastWriter.h"

namespace maptoolstest {
namespace {

std::string ShippedBroadcast() { return ReadAll(DataPath("tmc/broadcast.txt")); }

// The locations come from the manifest of the compiled demo map and are set before Parse, which
// looks up the road and point names of each message in them.
testsupport::TmcBroadcastWriter DemoWriter() {
    testsupport::TmcBroadcastWriter writer;
    writer.SetLocations(testsupport::TmcBroadcastWriter::LocationsFromManifest(Demo().map.manifest));
    return writer;
}

// Looks the code up by names, so the expected records hold no fixed location numbers. An empty
// road is matched like any other, as for Hausen. An unknown pair fails the test and gives 0.
uint16_t Code(const std::string& road, const std::string& point) {
    for (const auto& l : testsupport::TmcBroadcastWriter::LocationsFromManifest(Demo().map.manifest))
        if (l.road == road && l.point == point) return l.code;
    ADD_FAILURE() << road << " " << point;
    return 0;
}

// Feed reports how many bytes it used, which may be fewer than offered, so the offset moves by
// that amount and a finished message is fetched after each call. The record is copied before the
// decoder is fed again.
std::vector<RdsTmcRecord> Decode(const std::string& text) {
    RdsGroupDecoder decoder;
    std::vector<RdsTmcRecord> out;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    size_t at = 0;
    while (at < text.size()) {
        at += decoder.Feed(bytes + at, text.size() - at);
        if (const RdsTmcRecord* r = decoder.TakeMessage()) out.push_back(*r);
    }
    return out;
}

TEST(TmcBroadcastTest, TheDemoReplayDecodesIntoTheScenariosRecordsInItsOrder) {
    testsupport::TmcBroadcastWriter writer = DemoWriter();
    std::string error;
    ASSERT_TRUE(writer.Parse(ShippedBroadcast(), error)) << writer.ErrorLine() << ": " << error;
    const std::vector<RdsTmcRecord> records = Decode(writer.Str());
    // One row per message in the order of sending. The first is the only one that spans several
    // groups; its duration of 0 is a filler that the loop does not compare.
    const struct {
        uint16_t event, location;
        uint8_t direction, extent;
        bool single;
        uint8_t duration;
    } expected[] = {
        {101, Code("A 96", "Lindenau"), 0, 1, false, 0},      {701, Code("B 30", "Burgstraße"), 0, 2, true, 7},
        {201, Code("A 96", "Birkenfeld"), 0, 1, true, 1},     {1006, Code("", "Hausen"), 0, 0, true, 3},
        {1477, Code("Lärchensteig", "Sonnenweg"), 0, 1, true, 2}, {202, Code("A 96", "Birkenfeld"), 0, 0, true, 0},
    };
    // ASSERT, because the loop indexes expected by the number of records decoded.
    ASSERT_EQ(records.size(), std::size(expected));
    for (size_t i = 0; i < records.size(); ++i) {
        const RdsTmcRecord& r = records[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(r.event, expected[i].event);
        EXPECT_EQ(r.location, expected[i].location);
        EXPECT_EQ(r.direction, expected[i].direction);
        EXPECT_EQ(r.extent, expected[i].extent);
        EXPECT_EQ(r.singleGroup, expected[i].single);
        // A message of several groups carries its duration in the free-format bits, so this field
        // is compared for single-group messages only.
        if (r.singleGroup) {
            EXPECT_EQ(r.durationPersistence, expected[i].duration);
        }
        EXPECT_EQ(r.locationTableNumber, 1);
        EXPECT_EQ(r.piCode, 0xD249);
    }
    // The jam's duration, then its quantifier, in the free-format bits.
    EXPECT_GT(records[0].freeFormatBitCount, 0);
}

// Messages come at about their seconds at the replay's pace, service information between.
TEST(TmcBroadcastTest, MessagesArriveAtAboutTheirTimesWithServiceInformationEveryTenSeconds) {
    testsupport::TmcBroadcastWriter writer = DemoWriter();
    std::string error;
    ASSERT_TRUE(writer.Parse(ShippedBroadcast(), error)) << error;
    const auto& groups = writer.Groups();
    // lastInfo starts at 0, so the first service information is due within the same interval from
    // the start. A firstCancel of -1 means not seen yet, and if it stays so the final check fails.
    double lastInfo = 0, firstCancel = -1;
    for (size_t i = 0; i < groups.size(); ++i) {
        // Each group takes two lines of the replay, so the time follows from its index alone.
        const double t = static_cast<double>(i) * 2 * testsupport::TmcBroadcastWriter::kSecondsPerLine;
        // The top four bits of block B are the RDS group type: 3 announces the traffic service, 8
        // carries its messages.
        const unsigned type = groups[i].b >> 12;
        if (type == 3) lastInfo = t;
        EXPECT_LE(t - lastInfo, testsupport::TmcBroadcastWriter::kServiceInfoSeconds + 2) << i;
        // The low eleven bits of block C are the event code, hence the mask 0x7FF, or 2047. Event
        // 202 is the last message of the scenario; only its first group sets the time, as messages
        // may be repeated.
        if (type == 8 && firstCancel < 0 && (groups[i].c & 0x7FF) == 202) firstCancel = t;
    }
    // The time is allowed two seconds either way, because a group can go out only at its turn in
    // the stream.
    EXPECT_NEAR(firstCancel, 220, 2);
}

// Every event the replay sends is in both event tables.
TEST(TmcBroadcastTest, EveryEventOfTheScenarioIsInBothEventTables) {
    testsupport::TmcBroadcastWriter writer = DemoWriter();
    std::string error;
    ASSERT_TRUE(writer.Parse(ShippedBroadcast(), error)) << error;
    const std::vector<RdsTmcRecord> records = Decode(writer.Str());
    // With no records the loops below would check nothing and still pass.
    ASSERT_FALSE(records.empty());
    for (const char* language : {"Eng", "Ger"}) {
        std::set<uint16_t> codes;
        std::istringstream in(ReadAll(DataPath(std::string("tmc/Events_") + language + "/Events.txt")));
        // The code is the number before the first semicolon; empty lines and those starting with #
        // are passed over.
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#') codes.insert(static_cast<uint16_t>(std::stoi(line.substr(0, line.find(';')))));
        for (const RdsTmcRecord& r : records) EXPECT_EQ(codes.count(r.event), 1u) << language << " " << r.event;
    }
}

// Two separate writers parse the same text, so any state that leaked into the output, such as a
// time or an address, would show as a difference.
TEST(TmcBroadcastTest, TwoBuildsGiveTheSameReplay) {
    testsupport::TmcBroadcastWriter a = DemoWriter(), b = DemoWriter();
    std::string error;
    ASSERT_TRUE(a.Parse(ShippedBroadcast(), error));
    ASSERT_TRUE(b.Parse(ShippedBroadcast(), error));
    EXPECT_EQ(a.Str(), b.Str());
}

TEST(TmcBroadcastTest, ADescriptionTheTableCannotCarryFailsWithItsLine) {
    // Most rows change one thing in an otherwise valid message. 0 and 2048 lie just outside the
    // range of the eleven-bit event code. The two extent rows run off the same road in opposite
    // directions, from Birkenfeld with direction 0 and from Lindenau with direction 1.
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"message 5 101 \"A 99\" \"Lindenau\" 0 1 2", "unknown road \"A 99\""},
        {"message 5 101 \"A 96\" \"Hausen\" 0 1 2", "unknown point \"Hausen\" on road \"A 96\""},
        {"message 5 2048 \"A 96\" \"Lindenau\" 0 1 2", "event code \"2048\" not 1-2047"},
        {"message 5 0 \"A 96\" \"Lindenau\" 0 1 2", "event code \"0\" not 1-2047"},
        {"message 5 101 \"A 96\" \"Birkenfeld\" 0 2 2", "extent 2 runs past the end of road \"A 96\""},
        {"message 5 101 \"A 96\" \"Lindenau\" 1 2 2", "extent 2 runs past the end of road \"A 96\""},
        {"message 5 101 \"A 96\" \"Lindenau\" 0 1 2 label=10:1 label=10:2 label=10:3 label=10:4 label=10:5 label=10:6 "
         "label=10:7",
         "more than 5 groups for one message"},
    };
    for (const auto& c : cases) {
        // A fresh writer for each row, so that nothing from an earlier failure carries over.
        testsupport::TmcBroadcastWriter writer = DemoWriter();
        std::string error;
        EXPECT_FALSE(writer.Parse(std::string("station D249 1 1\n# a comment\n") + c.line + "\n", error)) << c.line;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(writer.ErrorLine(), 3u) << c.line;
    }
}

}  // namespace
}  // namespace maptoolstest
