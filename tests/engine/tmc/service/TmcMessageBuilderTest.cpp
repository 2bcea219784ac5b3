/*
 * Decodes records through TmcMessageBuilder and compares the whole result: links, bounding
 * rectangle, events, texts, message key and flags. The fixture holds a location table and an event
 * table, and Build runs a record against them into a shared output message. Tests that need
 * another point, event or phrase replace a table first. Free-format labels are added with
 * SetFreeFormat and have to change the message in step with the record's own fields.
 */
#include "engine/tmc/service/TmcMessageBuilder.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/tmc/TmcConstants.h"
#include "engine/tmc/service/TmcFreeFormat.h"
#include "tests/engine/tmc/TmcTestFixture.h"

namespace {

using namespace tmctest;

class TmcMessageBuilderTest : public ::testing::Test {
protected:
    // A new builder is made for each call, so a table replaced by the test takes effect at the
    // next Build. The result goes to the member out, which a later Build writes again.
    TmcDecodeResult Build(const RdsTmcRecord& record) { return TmcMessageBuilder(locations, events).Build(record, out); }

    // (link id, direction) of the message's entries, in order.
    std::vector<std::pair<uint32_t, uint32_t>> Links() const {
        std::vector<std::pair<uint32_t, uint32_t>> links;
        for (const RouteBlockEntry& e : out.content.locations) {
            // These checks run for each entry whenever a test asks for the links, so the two
            // unused values are covered without a test of their own.
            EXPECT_EQ(e.values[0], -1);
            EXPECT_EQ(e.values[2], -1);
            links.emplace_back(e.LinkId(), e.Direction());
        }
        return links;
    }

    TmcLocationTables locations = ParseLocations(LocationWriter());
    TmcEventTable events = ParseEvents(EventWriter());
    TmcDecodedMessage out;
};

TEST_F(TmcMessageBuilderTest, PositiveChainGivesLinksRectangleEventAndTexts) {
    ASSERT_EQ(Build(Record(kStationary, 12345, 3, 0, 2)), TmcDecodeResult::Decoded);
    const TmcMessageContent& c = out.content;
    // Three steps give five links, because a segment between two points can hold several.
    EXPECT_EQ(Links(), (std::vector<std::pair<uint32_t, uint32_t>>{{1001, 3}, {1002, 3}, {1003, 3}, {1004, 3}, {1005, 3}}));
    // The order is west, south, east, north: longitudes 8.4 to 8.7 and latitudes 48.85 to 49.0.
    EXPECT_EQ(c.boundingRect, (GeoRect{8.4f, 48.85f, 8.7f, 49.0f}));
    ASSERT_EQ(c.events.size(), 1u);
    EXPECT_EQ(c.events[0].GetEventInfo(), (TmcEventInfo{-1, 0, 10}));
    EXPECT_EQ(c.events[0].GetIconName(), L"jam.bmp");
    EXPECT_FALSE(c.blocking);
    EXPECT_FALSE(c.doubleArrows);
    EXPECT_EQ(c.textKind, tmc::kTextKindRoad);
    EXPECT_EQ(c.roadClass, 0);
    EXPECT_EQ(c.country, 17);
    EXPECT_EQ(c.countryCode, kCc);
    // The far end of the chain comes first and the record's own location second; the two also
    // stand alone in texts 5 and 4.
    EXPECT_EQ(c.texts[0], L"Pforzheim-West - Karlsruhe-Nord");
    EXPECT_EQ(c.texts[1], L"A8");
    EXPECT_EQ(c.texts[2], L"Baden");
    EXPECT_EQ(c.texts[3], L"direction Karlsruhe");
    EXPECT_EQ(c.texts[4], L"Karlsruhe-Nord");
    EXPECT_EQ(c.texts[5], L"Pforzheim-West");
    EXPECT_EQ(c.texts[6], L"stationary traffic, for the next hour");
    EXPECT_EQ(c.texts[7], L"A8 direction Karlsruhe, Pforzheim-West - Karlsruhe-Nord: stationary traffic, for the next hour");
    // The last value is the update class, which comes from the event: 1 here, 5 for the closure in
    // a later test.
    EXPECT_EQ(out.key, (TmcMessageKey{kCc, kLtn, 12345, 0, 1}));
    EXPECT_EQ(out.persistence, 2);
    EXPECT_FALSE(out.cancel);
}

TEST_F(TmcMessageBuilderTest, NegativeChainWalksNegativeOffsets) {
    ASSERT_EQ(Build(Record(kStationary, 12348, 3, 1)), TmcDecodeResult::Decoded);
    // Walking the other way marks the links with 1 instead of 3. Link 1009 is found only in the
    // lists for this direction.
    EXPECT_EQ(Links(), (std::vector<std::pair<uint32_t, uint32_t>>{{1004, 1}, {1005, 1}, {1003, 1}, {1001, 1}, {1002, 1}, {1009, 1}}));
    EXPECT_EQ(out.content.texts[0], L"Karlsruhe-Nord - Pforzheim-West");
    EXPECT_EQ(out.content.texts[3], L"direction M\u00FCnchen");
}

TEST_F(TmcMessageBuilderTest, BothDirectionsTakeBothListsAndMarkSharedLinks) {
    RdsTmcRecord r = Record(kStationary, 12345, 1);
    SetFreeFormat(r, {{tmc::kLabelControl, tmc::kControlDirectionality}});
    ASSERT_EQ(Build(r), TmcDecodeResult::Decoded);
    EXPECT_TRUE(out.content.doubleArrows);
    // Links 1001 and 1002 are in the lists of both directions and appear once, marked 2. 1009 is
    // in one list only and keeps its direction 1.
    EXPECT_EQ(Links(), (std::vector<std::pair<uint32_t, uint32_t>>{{1001, 2}, {1002, 2}, {1009, 1}}));
    EXPECT_EQ(out.content.texts[3], L"between Karlsruhe and M\u00FCnchen");
}

TEST_F(TmcMessageBuilderTest, ExtentZeroTakesTheFirstSegmentAndThePrimaryAlone) {
    ASSERT_EQ(Build(Record(kStationary, 12345, 0)), TmcDecodeResult::Decoded);
    // No step is taken, yet the links of the first segment are given so that there is something to
    // show. The rectangle and the texts cover the primary point alone.
    EXPECT_EQ(Links(), (std::vector<std::pair<uint32_t, uint32_t>>{{1001, 3}, {1002, 3}}));
    EXPECT_EQ(out.content.boundingRect, (GeoRect{8.4f, 48.9f, 8.4f, 48.9f}));
    EXPECT_EQ(out.content.texts[0], L"Karlsruhe-Nord");
    EXPECT_EQ(out.content.texts[5], L"");
}

TEST_F(TmcMessageBuilderTest, AreaLocationHasNoRoadTexts) {
    ASSERT_EQ(Build(Record(kStationary, 500, 2)), TmcDecodeResult::Decoded);
    const TmcMessageContent& c = out.content;
    EXPECT_EQ(c.textKind, tmc::kTextKindArea);
    EXPECT_EQ(c.texts[0], L"Nordschwarzwald");
    // Texts 1 to 5 describe a road, its direction and its end points, so they stay empty for an
    // area even though the record has an extent of 2.
    for (size_t i = 1; i < 6; ++i) EXPECT_EQ(c.texts[i], L"") << i;
    EXPECT_EQ(c.texts[7], L"Nordschwarzwald: stationary traffic, for the next hour");
    EXPECT_TRUE(c.locations.empty());
    EXPECT_EQ(c.roadClass, -1);
}

TEST_F(TmcMessageBuilderTest, FreeFormatAddsEventsQuantifiersSupplementaryDurationAndDiversion) {
    RdsTmcRecord r = Record(kStationary, 12345, 1);
    SetFreeFormat(r, {{tmc::kLabelQuantifier5, 4},
                      {tmc::kLabelAdditionalEvent, kQueuing},
                      {tmc::kLabelAdditionalEvent, 1999},  // not in the table: left out
                      {tmc::kLabelSupplementary, 7},
                      {tmc::kLabelDuration, 2},
                      {tmc::kLabelControl, tmc::kControlDiversion},
                      {tmc::kLabelControl, tmc::kControlExtentPlus8}});
    ASSERT_EQ(Build(r), TmcDecodeResult::Decoded);
    const TmcMessageContent& c = out.content;
    // The primary event and the queuing one; 1999 is skipped without making the message fail, and
    // the labels after it still count.
    ASSERT_EQ(c.events.size(), 2u);
    EXPECT_EQ(c.events[1].GetIconName(), L"queue.bmp");
    // The quantifier came before any additional event and so belongs to the stationary traffic.
    // The duration and the diversion advice close the text, whatever their place among the labels.
    EXPECT_EQ(c.texts[6],
              L"stationary traffic for 4 km, queuing traffic, use hard shoulder, for the next hour, follow diversion");
    EXPECT_EQ(out.persistence, 2);
    // Extent 1 + 8 runs past the last point: the chain ends there.
    EXPECT_EQ(c.texts[0], L"Pforzheim-West - Karlsruhe-Nord");
}

TEST_F(TmcMessageBuilderTest, SeparatorKeepsEachSubMessagesSupplementaryInformationWithItsEvent) {
    testsupport::TmcTableWriter w = EventWriter();
    w.Supplementary(2, "in the right lane");
    // The fixture's events are replaced before Build, because the second phrase, number 2, is not
    // in the standard table.
    events = ParseEvents(w);
    // Stationary traffic for 4 km, use the hard shoulder; then queuing traffic in the right lane.
    RdsTmcRecord r = Record(kStationary, 12345, 1);
    SetFreeFormat(r, {{tmc::kLabelQuantifier5, 4},
                      {tmc::kLabelSupplementary, 7},
                      {tmc::kLabelSeparator, 0},
                      {tmc::kLabelAdditionalEvent, kQueuing},
                      {tmc::kLabelSupplementary, 2},
                      {tmc::kLabelDuration, 2}});
    ASSERT_EQ(Build(r), TmcDecodeResult::Decoded);
    ASSERT_EQ(out.content.events.size(), 2u);
    // Each phrase follows the event of its own sub-message. Without the separator both would
    // belong to one sub-message and could not be told apart. The duration, sent in the second one,
    // still applies to the whole text.
    EXPECT_EQ(out.content.texts[6],
              L"stationary traffic for 4 km, use hard shoulder, queuing traffic, in the right lane, for the next hour");
    EXPECT_EQ(out.persistence, 2);
}

// Control codes as broadcasters use them: 0/1 urgency up/down, 2 directionality reversed,
// 3 duration type reversed, 4 spoken flag reversed, 5 diversion advice, 6/7 extent +8/+16.
// A stored message carries no urgency, duration type or spoken flag, so 0, 1, 3 and 4 leave
// it as it would be without them.
struct ControlCase {
    uint8_t code;
    bool doubleArrows;
    bool diversion;
    uint8_t extentAdded;
};

// The parameter gives a control code and the three effects it may have; a code without effect has
// false, false and 0.
class TmcControlCodeTest : public TmcMessageBuilderTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(TmcControlCodeTest, ChangesWhatTheCodeMeansAndNothingElse) {
    const ControlCase& c = GetParam();
    // The comparison message has an empty free format and the same fields as the record under
    // test, so a difference can come only from the control label.
    RdsTmcRecord plain = Record(kStationary, 12345, 0);
    SetFreeFormat(plain, {});
    ASSERT_EQ(Build(plain), TmcDecodeResult::Decoded);
    // A copy is needed, since the next Build writes to out again.
    const TmcDecodedMessage without = out;

    RdsTmcRecord followed = Record(kStationary, 12345, 0);
    // The event behind the code acts as a probe: if the code took a wrong number of bits, the
    // following label would be read from the wrong place and the event would not come out.
    SetFreeFormat(followed, {{tmc::kLabelControl, c.code}, {tmc::kLabelAdditionalEvent, kQueuing}});
    const TmcFreeFormat free = TmcFreeFormat::Parse(followed);
    EXPECT_EQ(free.directionalityReversed, c.doubleArrows);
    EXPECT_EQ(free.diversion, c.diversion);
    EXPECT_EQ(free.extentAdded, c.extentAdded);
    ASSERT_EQ(free.additionalEvents.size(), 1u);  // the code's 3 bits were read, no more

    RdsTmcRecord r = Record(kStationary, 12345, 0);
    SetFreeFormat(r, {{tmc::kLabelControl, c.code}});
    ASSERT_EQ(Build(r), TmcDecodeResult::Decoded);
    EXPECT_EQ(out.content.doubleArrows, c.doubleArrows);
    EXPECT_EQ(out.content.texts[6].find(L"follow diversion") != std::wstring::npos, c.diversion);
    // An extent of 0 names only the primary point. Adding 8 or 16 runs past the end of the road in
    // both cases, so they give the same far end.
    EXPECT_EQ(out.content.texts[0], c.extentAdded != 0 ? L"Pforzheim-West - Karlsruhe-Nord" : L"Karlsruhe-Nord");
    if (!c.doubleArrows && !c.diversion && c.extentAdded == 0) {
        // For codes 0, 1, 3 and 4 the whole content is compared, which also catches a change in a
        // field that has no check of its own above.
        EXPECT_EQ(out.content, without.content);
        EXPECT_EQ(out.key, without.key);
    }
}

INSTANTIATE_TEST_SUITE_P(AlertCTable, TmcControlCodeTest,
                         ::testing::Values(ControlCase{tmc::kControlUrgencyUp, false, false, 0},
                                           ControlCase{tmc::kControlUrgencyDown, false, false, 0},
                                           ControlCase{tmc::kControlDirectionality, true, false, 0},
                                           ControlCase{tmc::kControlDurationType, false, false, 0},
                                           ControlCase{tmc::kControlSpoken, false, false, 0},
                                           ControlCase{tmc::kControlDiversion, false, true, 0},
                                           ControlCase{tmc::kControlExtentPlus8, false, false, 8},
                                           ControlCase{tmc::kControlExtentPlus16, false, false, 16}));

TEST_F(TmcMessageBuilderTest, DirectionalityCodeTurnsTheEventsOwnRound) {
    testsupport::TmcTableWriter w = EventWriter();
    testsupport::TmcTableWriter::Event both;
    both.code = 1600;
    both.directions = 2;
    both.text = "closed in both directions";
    w.AddEvent(both);
    events = ParseEvents(w);
    struct Case {
        uint16_t event;
        int codes;  // how many times control code 2 is sent
        bool doubleArrows;
    };
    // Each code switches between one and both directions. Stationary traffic starts with one, so a
    // single code gives both; event 1600 starts with both, so a single code gives one. Two codes
    // cancel out in either case, unlike the extent codes, which count once however often they are
    // sent.
    for (const Case& c : {Case{kStationary, 0, false}, Case{kStationary, 1, true}, Case{kStationary, 2, false},
                          Case{1600, 0, true}, Case{1600, 1, false}, Case{1600, 2, true}}) {
        RdsTmcRecord r = Record(c.event, 12345, 1);
        SetFreeFormat(r, std::vector<std::pair<unsigned, uint32_t>>(c.codes, {tmc::kLabelControl, tmc::kControlDirectionality}));
        ASSERT_EQ(Build(r), TmcDecodeResult::Decoded);
        EXPECT_EQ(out.content.doubleArrows, c.doubleArrows) << c.event << " " << c.codes;
        EXPECT_EQ(out.content.texts[3], c.doubleArrows ? L"between Karlsruhe and M\u00FCnchen" : L"direction Karlsruhe")
            << c.event << " " << c.codes;
    }
}

TEST_F(TmcMessageBuilderTest, CancelAndAvoidComeFromTheEvent) {
    ASSERT_EQ(Build(Record(kCleared, 12345, 1)), TmcDecodeResult::Decoded);
    EXPECT_TRUE(out.cancel);
    ASSERT_EQ(Build(Record(kClosed, 12345, 1)), TmcDecodeResult::Decoded);
    EXPECT_TRUE(out.content.blocking);
    // A blocking event has 0 in the first value, where the stationary traffic has -1.
    EXPECT_EQ(out.content.events[0].GetEventInfo().first, 0);
    EXPECT_EQ(out.key.updateClass, 5);
}

TEST_F(TmcMessageBuilderTest, UnknownTableLocationOrEventIsNotDecoded) {
    RdsTmcRecord otherCc = Record(kStationary, 12345, 1);
    otherCc.countryCode = 4;
    EXPECT_EQ(Build(otherCc), TmcDecodeResult::UnknownTable);
    // The three failures are told apart by changing one field at a time from a record that
    // decodes: the country code, the location, then the event.
    EXPECT_EQ(Build(Record(kStationary, 999, 1)), TmcDecodeResult::UnknownLocation);
    EXPECT_EQ(Build(Record(55, 12345, 1)), TmcDecodeResult::UnknownEvent);
    // Table number 0: the country code's only table.
    RdsTmcRecord noTable = Record(kStationary, 12345, 1);
    noTable.locationTableNumber = 0;
    EXPECT_EQ(Build(noTable), TmcDecodeResult::Decoded);
    // The key holds the number of the table that was found and not the 0 from the record, so it
    // equals the key of a message that names the table.
    EXPECT_EQ(out.key.tableNumber, kLtn);
}

TEST_F(TmcMessageBuilderTest, TextsAreCutTo255Characters) {
    testsupport::TmcTableWriter w = LocationWriter();
    // The name of 300 characters is longer than the limit by itself, and the combined texts add
    // more to it.
    w.AddPoint({kCc, kLtn, 600, 8, std::string(300, 'x'), "", 0, 0, 0, 0, {}, {}});
    locations = ParseLocations(w);
    ASSERT_EQ(Build(Record(kStationary, 600, 0)), TmcDecodeResult::Decoded);
    for (const std::wstring& text : out.content.texts) EXPECT_LE(text.size(), tmc::kMaxTextLength);
    // Exactly the limit, so the text was cut and not dropped.
    EXPECT_EQ(out.content.texts[4].size(), tmc::kMaxTextLength);
}

TEST(TmcMessageBuilderPhraseTest, FillPhrase) {
    EXPECT_EQ(TmcMessageBuilder::FillPhrase(L"between %1 and %2", L"A", L"B"), L"between A and B");
    // Inserted text is not searched for placeholders again. Replacing %1 and then %2 over the
    // whole string would turn the inserted %2 into B and give "B <- B".
    EXPECT_EQ(TmcMessageBuilder::FillPhrase(L"%2 <- %1", L"%2", L"B"), L"B <- %2");
    // A percent sign with no digit after it stays as it is.
    EXPECT_EQ(TmcMessageBuilder::FillPhrase(L"100%", L"A"), L"100%");
}

}  // namespace
