// Choosing the receiver's sentence format from its first bytes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/positioning/nmea/SentenceParser.h"
#include "engine/positioning/nmea/detect/FormatDetector.h"
#include "engine/routing/position/GpsFix.h"
#include "tests/engine/positioning/support/PosSysFixture.h"
#include "tests/support/writers/NmeaLogWriter.h"

namespace {

using testsupport::NmeaLayout;
using testsupport::NmeaLogWriter;

// Writes a log of the given layout, with the points one second apart and the writer's other
// options at their defaults.
std::string Log(NmeaLayout layout, size_t points) {
    testsupport::NmeaLogOptions options;
    options.layout = layout;
    return NmeaLogWriter(options).Write(testsupport::MakeTrack(points, 1));
}

class FormatDetectorTest : public PosSysFixture {
protected:
    // Returns true once a candidate has been selected. The text may be a fragment or several
    // cycles, because the detector keeps its progress between calls.
    bool Feed(const std::string& text) {
        return detector_.Feed(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
    FormatDetector detector_;
};

TEST_F(FormatDetectorTest, BuiltInCandidatesTellGgaVtgFromRmcGga) {
    // The section names no ParserFormat entries, so loading falls back on the two built-in
    // candidates, neither of which is preferred.
    WriteIni(kProgramIni, {"[Default Sensor Gps Parser]", "AutoDetectEnabled=1"});
    ASSERT_TRUE(detector_.LoadCandidates(L"spgps.ini"));
    ASSERT_EQ(detector_.GetCandidates().size(), 2u);
    EXPECT_FALSE(detector_.IsPreferencePending());

    const testsupport::TrackPoint p = testsupport::MakeTrack(1, 1)[0];
    // GGA alone completes neither candidate. The VTG after it closes the cycle of the first one,
    // which is selected at that moment.
    EXPECT_FALSE(Feed(NmeaLogWriter::Gga(p, false)));
    EXPECT_TRUE(Feed(NmeaLogWriter::Vtg(p)));
    EXPECT_EQ(detector_.GetSelectedIndex(), 0);
    CountedPtr<ParserFormat> format;
    ASSERT_TRUE(detector_.GetDetected(format));
    EXPECT_EQ(format, detector_.GetCandidates()[0].format);  // shared, not copied
    // The format is handed over with no progress, ready for a parser to start at its first
    // sentence.
    EXPECT_EQ(format->GetProgress(), 0);
}

TEST_F(FormatDetectorTest, RmcGgaSelectsTheSecondCandidateWithSpeedInKmh) {
    ASSERT_TRUE(detector_.LoadCandidates(L"spgps.ini"));  // no file: the built-in pair
    // The same bytes go to the source's parser once the format is known.
    std::string received;
    testsupport::NmeaLogOptions options;
    options.layout = NmeaLayout::RmcGga;
    NmeaLogWriter writer(options);
    const std::string log = writer.Write(testsupport::MakeTrack(3, 1));
    bool selected = false;
    // Pieces of 32 bytes cut sentences at arbitrary places. The loop ends with the piece that
    // brings the decision, and that piece is already part of the collected bytes.
    for (size_t pos = 0; pos < log.size() && !selected; pos += 32) {
        const std::string chunk = log.substr(pos, 32);
        received += chunk;
        selected = Feed(chunk);
    }
    ASSERT_TRUE(selected);
    EXPECT_EQ(detector_.GetSelectedIndex(), 1);
    CountedPtr<ParserFormat> format;
    ASSERT_TRUE(detector_.GetDetected(format));

    CountedPtr<SentenceParser> parser = CreateSentenceParser();
    parser->SetFormat(format);
    // The detected format has been rewound, so the parser needs the bytes from the very start.
    // Without those already spent on detection, the first cycle would be lost.
    parser->Feed(reinterpret_cast<const uint8_t*>(received.data()), received.size());
    ASSERT_TRUE(parser->IsComplete());
    GpsFix fix;
    parser->ParseFix(fix);
    // Feeding stops at the first completed cycle, so the fix belongs to the first written point.
    const testsupport::WrittenPoint& p = writer.Points()[0];
    // Whole knots (the field's fraction is dropped) times 1.851998.
    EXPECT_EQ(fix.speed, static_cast<int16_t>(static_cast<float>(static_cast<int>(p.speedField)) * 1.851998f));
    EXPECT_GT(fix.speed, 40);
    EXPECT_EQ(fix.utcDay, 26);
    EXPECT_EQ(fix.fixQuality, 1);
    EXPECT_NEAR(fix.latitude, p.latitude, 1e-5);
}

TEST_F(FormatDetectorTest, ACycleCompletedWithinThePiecesBytesCountsThoughTheNextOneStarts) {
    detector_.BuildDefaultFormats();
    const std::string log = Log(NmeaLayout::GgaVtg, 2);
    // One cycle and the start of the next, as one read of the receiver.
    const std::string piece = log.substr(0, log.find("$GPVTG", log.find("$GPGGA", 1)));
    // The piece is GGA, VTG and GGA, cut just before the second VTG. At its end the format is in
    // the middle of a cycle again, so looking at completion only after the whole piece would miss
    // the finished one.
    EXPECT_TRUE(Feed(piece));
    EXPECT_EQ(detector_.GetSelectedIndex(), 0);
}

TEST_F(FormatDetectorTest, AnUnpreferredCycleWithinThePieceDropsThePreferenceForItsNextOne) {
    WriteIni(kProgramIni, {"[Default Sensor Gps Parser]", "ParserFormat1=A", "ParserFormat2=B", "[A]", "Prefer=1",
                           "Input1=GPGGA,utctime", "Input2=GPVTG,course", "[B]",
                           "Input1=GPRMC,utctime", "Input2=GPGGA,quality"});
    ASSERT_TRUE(detector_.LoadCandidates(L"spgps.ini"));
    // B completes twice within one piece: the first drops the preference, the second is chosen.
    EXPECT_TRUE(Feed(Log(NmeaLayout::RmcGga, 2)));
    EXPECT_EQ(detector_.GetSelectedIndex(), 1);
    EXPECT_FALSE(detector_.IsPreferencePending());
}

TEST_F(FormatDetectorTest, NamedFormatsNeedASecondOne) {
    WriteIni(kProgramIni, {"[Default Sensor Gps Parser]", "ParserFormat1=A", "ParserFormat3=C", "[A]",
                           "Input1=GPGGA,utctime"});
    // Numbering must run without a gap: ParserFormat3 is not reached because ParserFormat2 is
    // missing. That leaves one format, and there is nothing to choose between.
    EXPECT_FALSE(detector_.LoadCandidates(L"spgps.ini"));
    CountedPtr<ParserFormat> format;
    EXPECT_FALSE(detector_.GetDetected(format));
    // A needs just a GGA sentence, which this log contains twice. The answer is still false, so a
    // failed load leaves nothing to be selected.
    EXPECT_FALSE(Feed(Log(NmeaLayout::GgaVtg, 2)));
}

TEST_F(FormatDetectorTest, AnUnpreferredFormatCompletingFirstOnlyDropsThePreference) {
    WriteIni(kProgramIni, {"[Default Sensor Gps Parser]", "ParserFormat1=A", "ParserFormat2=B", "ParserFormat4=D",
                           "[A]", "Prefer=1", "Input1=GPGGA,utctime,latitude,ns,longitude,ew",
                           "Input2=GPVTG,course,,,,,,speed,", "[B]", "Prefer=0",
                           "Input1=GPRMC,utctime,,latitude,ns,longitude,ew,speed,course", "Input2=GPGGA,,,,,,quality"});
    ASSERT_TRUE(detector_.LoadCandidates(L"spgps.ini"));
    ASSERT_EQ(detector_.GetCandidates().size(), 2u);  // the list stops at the gap
    EXPECT_TRUE(detector_.GetCandidates()[0].prefer);
    EXPECT_FALSE(detector_.GetCandidates()[1].prefer);
    EXPECT_TRUE(detector_.IsPreferencePending());

    const std::string rmcGga = Log(NmeaLayout::RmcGga, 2);
    // The search starts at 1 to skip the sentence at the start of the log. The result is where the
    // second cycle begins, so the first part fed is exactly one RMC and GGA pair.
    const size_t firstCycle = rmcGga.find("$GPRMC", 1);
    EXPECT_FALSE(Feed(rmcGga.substr(0, firstCycle)));  // B completes: not chosen
    EXPECT_FALSE(detector_.IsPreferencePending());
    // An index of -1 means that no format has been selected yet.
    EXPECT_EQ(detector_.GetSelectedIndex(), -1);
    EXPECT_TRUE(Feed(rmcGga.substr(firstCycle)));  // the next to complete is chosen
    EXPECT_EQ(detector_.GetSelectedIndex(), 1);
}

TEST_F(FormatDetectorTest, PreferredFormatWinsWhileThePreferenceHolds) {
    // The list order is B, then A, the reverse of the section order. Prefer=2 counts as preferred
    // just as 1 does, and B has no such key and is not.
    WriteIni(kProgramIni, {"[Default Sensor Gps Parser]", "ParserFormat1=B", "ParserFormat2=A", "[A]", "Prefer=2",
                           "Input1=GPGGA,utctime", "Input2=GPVTG,course", "[B]", "Input1=GPGGA,utctime",
                           "Input2=GPVTG,course"});
    ASSERT_TRUE(detector_.LoadCandidates(L"spgps.ini"));
    // Both complete on the same bytes: B, first in the list, only drops the preference, and
    // A, completing next, is chosen.
    EXPECT_TRUE(Feed(Log(NmeaLayout::GgaVtg, 1)));
    // Index 1 is A here, as indices follow the ParserFormat numbers and not the section names.
    EXPECT_EQ(detector_.GetSelectedIndex(), 1);
    EXPECT_EQ(detector_.GetCandidates()[1].index, 1);
}

TEST_F(FormatDetectorTest, SelectionStopsFeedingTheLaterCandidates) {
    detector_.BuildDefaultFormats();
    FormatCandidate third;
    third.format = CountedPtr<ParserFormat>(new ParserFormat());
    // A key is the input's name followed by its suffix. Both inputs use the suffix x, so Input1x
    // and Input2x are the first and second sentence.
    std::map<std::wstring, std::wstring> keys = {{L"Input1x", L"GPGGA,utctime"}, {L"Input2x", L"GPVTG,course"}};
    third.format->LoadFromKeyMap(keys, {L"x", L"x"});
    detector_.AddCandidate(third);
    ASSERT_EQ(detector_.GetCandidates()[2].index, 2);
    // The third candidate asks for the same two sentences and would complete on these bytes as
    // well. Candidate 0 is selected first, and the empty time text shows that the GGA sentence
    // left nothing in the third.
    EXPECT_TRUE(Feed(Log(NmeaLayout::GgaVtg, 1)));
    EXPECT_EQ(detector_.GetSelectedIndex(), 0);
    EXPECT_EQ(detector_.GetCandidates()[2].format->GetProgress(), 0);
    EXPECT_TRUE(detector_.GetCandidates()[2].format->FindField(L"utctime")->text.empty());
}

}  // namespace
