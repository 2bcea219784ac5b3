// Framing, checking and splitting received sentences; templates; the field getters.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/engine/positioning/nmea/NmeaTestFixture.h"
#include "tests/support/writers/NmeaLogWriter.h"

namespace {

using namespace nmeatest;
using testsupport::FrameNmea;

// Feeds bytes to a format and looks at the field texts, the receive buffer and the cycle progress
// that result. A sentence is framed, checked against its checksum and matched to a template by
// name before its texts are stored in the fields. Progress counts the inputs received in order,
// and a cycle is complete when the last one has arrived. Feed stops at that point, so a caller
// takes the values, calls ResetProgress and feeds the rest. The getters then convert the stored
// texts, with scaling and with the clock's day for times.
const std::string kGga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
const std::string kVtg = FrameNmea("GPVTG,054.7,T,034.4,M,005.5,N,010.2,K");

// Each test gets a new format in which GPGGA is input 1 and GPVTG is input 2, so a cycle is one
// GPGGA followed by one GPVTG.
class ParserFormatTest : public NmeaTest {
protected:
    CountedPtr<ParserFormat> format_ = MakeFormat({kGgaTemplate, kVtgTemplate});
};

TEST_F(ParserFormatTest, AcceptedSentencesSetFieldTextsAndWrongChecksumsChangeNothing) {
    std::string wrongGga = kGga;
    // The right checksum is 47, so changing it to 48 leaves a well-framed sentence that fails on
    // the checksum alone.
    wrongGga.replace(wrongGga.find("*47"), 3, "*48");
    Feed(*format_, wrongGga);
    EXPECT_EQ(Text(*format_, L"utctime"), L"");
    EXPECT_EQ(format_->GetProgress(), 0);

    Feed(*format_, kGga);
    EXPECT_EQ(Text(*format_, L"utctime"), L"123519");
    EXPECT_EQ(Text(*format_, L"latitude"), L"4807.038");
    EXPECT_EQ(Text(*format_, L"ew"), L"E");
    EXPECT_EQ(Text(*format_, L"altitude"), L"545.4");
    EXPECT_EQ(format_->GetProgress(), 1);

    // Another sentence with a wrong checksum is dropped...
    const std::string body = "GPGGA,000001,1111.111,S,02222.222,W,0,03,9.9,1.0,M,46.9,M,,";
    const uint8_t sum = testsupport::NmeaChecksum(body);
    char wrong[8];
    // Flipping the lowest bit gives a checksum that is sure to differ from the right one, whatever
    // the body holds.
    std::snprintf(wrong, sizeof wrong, "*%02X\r\n", sum ^ 1);
    Feed(*format_, "$" + body + wrong);
    EXPECT_EQ(Text(*format_, L"utctime"), L"123519");
    EXPECT_EQ(Text(*format_, L"latitude"), L"4807.038");
    EXPECT_EQ(Text(*format_, L"quality"), L"1");
    EXPECT_EQ(format_->GetProgress(), 1);
    // ...and taken with its right checksum, in lower case.
    char right[8];
    std::snprintf(right, sizeof right, "*%02x\r\n", sum);
    Feed(*format_, "$" + body + right);
    EXPECT_EQ(Text(*format_, L"utctime"), L"000001");
}

// Input 1 starts a run, even in the middle of another, so GGA, GGA, VTG completes. VTG first sets
// the progress to 0, and the GGA after it only brings it to 1.
TEST_F(ParserFormatTest, ACycleCompletesOnlyWithTheInputsInOrder) {
    const std::string g = kGga, v = kVtg;
    const struct {
        std::string log;
        bool complete;
    } cases[] = {
        {g + v, true}, {g + g + v, true}, {v + g, false}, {v + g + v, true}, {g, false},
        {g + FrameNmea("GPGSA,A,3") + v, true},  // unknown sentences leave the run alone
    };
    for (const auto& c : cases) {
        // A new format for each row keeps the progress of one log from counting towards the next.
        CountedPtr<ParserFormat> format = MakeFormat({kGgaTemplate, kVtgTemplate});
        Feed(*format, c.log);
        EXPECT_EQ(format->IsComplete(), c.complete) << c.log;
    }
    // A sentence of input 2 without its input 1 breaks the run.
    Feed(*format_, g + v);
    ASSERT_TRUE(format_->IsComplete());
    Feed(*format_, v);
    // The progress falls from complete to 0, so an untaken cycle is lost when a sentence arrives
    // out of order.
    EXPECT_EQ(format_->GetProgress(), 0);
}

TEST_F(ParserFormatTest, ReceiveBufferKeepsOnlyAPendingSentenceUpTo220Characters) {
    // Text before a start delimiter can never become a sentence, so it is not held back for the
    // next feed.
    Feed(*format_, "no start here\r\n*00\r\n");
    EXPECT_TRUE(format_->GetReceiveBuffer().empty());

    Feed(*format_, "junk$GPGGA,1");
    EXPECT_EQ(format_->GetReceiveBuffer(), L"$GPGGA,1");
    format_->ClearReceiveBuffer();

    // The limit counts the start delimiter: "$" and 219 characters make 220, which are still kept.
    // One more and the whole pending text goes, not just the surplus.
    Feed(*format_, "$" + std::string(219, 'x'));
    EXPECT_EQ(format_->GetReceiveBuffer().size(), 220u);
    Feed(*format_, "x");  // 221 characters without an end: dropped
    EXPECT_TRUE(format_->GetReceiveBuffer().empty());

    Feed(*format_, "$" + std::string(221, 'y'));
    EXPECT_TRUE(format_->GetReceiveBuffer().empty());

    // A long line that ends is checked like any other.
    Feed(*format_, std::string(500, 'z') + kGga);
    EXPECT_EQ(Text(*format_, L"utctime"), L"123519");
    EXPECT_TRUE(format_->GetReceiveBuffer().empty());
}

TEST_F(ParserFormatTest, SentencesSplitAcrossFeedsAndBrokenFramesAreSkipped) {
    // Byte by byte.
    for (const char c : kGga + kVtg) Feed(*format_, std::string(1, c));
    EXPECT_TRUE(format_->IsComplete());
    // Without this the IsComplete check further down would already be met by the cycle just read.
    format_->ResetProgress();

    // A checksum delimiter that first appears after the end: that sentence goes, the next is read.
    std::string noStar = kGga;
    // Without its "*" the sentence still ends in CR LF, so the next "*" in the buffer belongs to
    // the sentence after it. Pairing the two would check text that runs across two sentences.
    noStar.erase(noStar.find('*'), 1);
    // The time is changed to 999999 so that the field text would show if this broken sentence were
    // taken.
    noStar.replace(noStar.find("123519"), 6, "999999");
    Feed(*format_, noStar + kGga + kVtg);
    EXPECT_EQ(Text(*format_, L"utctime"), L"123519");
    EXPECT_TRUE(format_->IsComplete());
    format_->ResetProgress();

    // No checksum delimiter in the whole buffer: the line goes and the rest waits.
    Feed(*format_, noStar + "$GPVTG,1");
    EXPECT_EQ(format_->GetReceiveBuffer(), L"$GPVTG,1");
    EXPECT_EQ(format_->GetProgress(), 0);
}

// Makes a single Feed call and passes on the number of bytes it used, so that an early stop can be
// seen.
size_t FeedOnce(ParserFormat& format, const std::string& text) {
    return format.Feed(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// The stop keeps a later sentence from overwriting fields before the fix is taken. The bytes after
// it are neither read nor buffered; the caller has to feed them again, starting at the returned
// count.
TEST_F(ParserFormatTest, FeedStopsRightAfterTheSentenceThatCompletesACycle) {
    const std::string g = kGga, v = kVtg;
    // The second cycle differs from the first in time and course, so the texts tell which of the
    // two was read.
    const std::string g2 = FrameNmea("GPGGA,123520,4807.040,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    const std::string v2 = FrameNmea("GPVTG,060.0,T,034.4,M,005.5,N,011.0,K");
    const std::string gsa = FrameNmea("GPGSA,A,3");
    const struct {
        const char* name;
        std::string held;  // fed before, consumed whole
        std::string fed;
        size_t used;  // of fed
    } cases[] = {
        {"two cycles", "", g + v + g2 + v2, (g + v).size()},
        {"next sentence started", "", g + v + g2.substr(0, 9), (g + v).size()},
        {"other sentences after", "", g + v + gsa + g2, (g + v).size()},
        {"end delimiter split", g + v.substr(0, v.size() - 1), "\n" + g2 + v2, 1},
        {"cycle ends the piece", g, v, v.size()},
        {"no cycle", "", v + g + gsa, (v + g + gsa).size()},
    };
    for (const auto& c : cases) {
        CountedPtr<ParserFormat> format = MakeFormat({kGgaTemplate, kVtgTemplate});
        // The held part never completes a cycle, so it has to be used up entirely. Its unfinished
        // end then waits in the receive buffer.
        ASSERT_EQ(FeedOnce(*format, c.held), c.held.size()) << c.name;
        // With the end delimiter split, only the line feed of the new piece belongs to the cycle.
        // The count is 1 and does not include bytes buffered by the earlier call.
        EXPECT_EQ(FeedOnce(*format, c.fed), c.used) << c.name;
        const bool cycle = c.name != std::string("no cycle");
        EXPECT_EQ(format->IsComplete(), cycle) << c.name;
        if (!cycle) continue;
        // The fields are those of the cycle, and nothing of the rest is kept.
        EXPECT_EQ(Text(*format, L"utctime"), L"123519") << c.name;
        EXPECT_EQ(Text(*format, L"course"), L"054.7") << c.name;
        EXPECT_TRUE(format->GetReceiveBuffer().empty()) << c.name;

        // The rest, fed after the fix was taken, gives the next cycle.
        format->ResetProgress();
        const std::string rest = c.fed.substr(c.used);
        Feed(*format, rest);
        // Only the rows "two cycles" and "end delimiter split" leave a whole second cycle. The
        // others leave a fragment, no complete pair or nothing at all.
        if (rest.find(v2) != std::string::npos) {
            EXPECT_TRUE(format->IsComplete()) << c.name;
            EXPECT_EQ(Text(*format, L"utctime"), L"123520") << c.name;
            EXPECT_EQ(Text(*format, L"course"), L"060.0") << c.name;
        }
    }

    // With one template every sentence of it is a cycle; other sentences do not stop the feed,
    // even while a cycle is still untaken.
    CountedPtr<ParserFormat> single = MakeFormat({kGgaTemplate});
    EXPECT_EQ(FeedOnce(*single, g + g2), g.size());
    // The cycle from the line before is still complete here. The stop depends on a sentence
    // completing a cycle in this call, not on the complete state alone; otherwise these bytes
    // would never be used up.
    EXPECT_EQ(FeedOnce(*single, gsa + v), (gsa + v).size());
    EXPECT_TRUE(single->IsComplete());
    EXPECT_EQ(Text(*single, L"utctime"), L"123519");
    EXPECT_EQ(FeedOnce(*single, g2), g2.size());
    EXPECT_EQ(Text(*single, L"utctime"), L"123520");
    // A null pointer uses no bytes, even with a length given.
    EXPECT_EQ(single->Feed(nullptr, 5), 0u);
}

// Fields beyond the end of a short sentence keep their old texts, so a text may come from an
// earlier sentence than its neighbours. An empty field that is present does overwrite.
TEST_F(ParserFormatTest, DispatchFillsTheFieldsTheSentenceReaches) {
    Feed(*format_, kGga);
    // Only the time is reached; the rest keeps the texts of the first sentence.
    Feed(*format_, FrameNmea("GPGGA,010203"));
    EXPECT_EQ(Text(*format_, L"utctime"), L"010203");
    EXPECT_EQ(Text(*format_, L"latitude"), L"4807.038");
    // Empty fields are texts too.
    Feed(*format_, FrameNmea("GPGGA,,,,,,,,"));  // up to the dilution
    EXPECT_EQ(Text(*format_, L"utctime"), L"");
    EXPECT_EQ(Text(*format_, L"hdop"), L"");
    EXPECT_EQ(Text(*format_, L"altitude"), L"545.4");
    // Content without a field delimiter, and unknown names, are ignored.
    const int32_t progress = format_->GetProgress();
    Feed(*format_, FrameNmea("GPGGA") + FrameNmea("GPXXX,1,2"));
    EXPECT_EQ(format_->GetProgress(), progress);
}

// Field names are unique over the whole format, not within a sentence, because the getters look a
// field up by name alone. The first template to use a name keeps it.
TEST_F(ParserFormatTest, TemplatesRefuseDuplicateNamesAndFieldsOutsideTheSentence) {
    CountedPtr<ParserFormat> f = MakeFormat({kRmcTemplate, kGgaTemplate, L"GPRMC,x,y"});
    EXPECT_EQ(f->GetTemplateCount(), 2u);  // the second GPRMC is ignored, fields included
    EXPECT_EQ(f->FindField(L"x"), nullptr);
    // utctime belongs to the first template that named it.
    ASSERT_NE(f->FindField(L"utctime"), nullptr);
    EXPECT_EQ(f->FindField(L"utctime")->sentenceName, L"GPRMC");
    // The first field of GPGGA would be utctime, which GPRMC already owns. Index 0 stays
    // unassigned, so the time in a GPGGA sentence is not stored.
    EXPECT_EQ(f->FindSentence(L"GPGGA")->fieldsByIndex.count(0), 0u);
    EXPECT_EQ(f->FindSentence(L"GPRMC")->fieldCount, 12);
    EXPECT_EQ(f->FindSentence(L"GPGGA")->inputNumber, 2);

    EXPECT_FALSE(f->AddSentence(L"GPRMC", 3, 3));
    EXPECT_FALSE(f->AddField(L"GPXXX", 0, L"new", 1.0f, 0.0f));
    // Indexes count from 0 after the sentence name. Here 12 is the last one accepted and 13 lies
    // just outside.
    EXPECT_FALSE(f->AddField(L"GPGGA", 13, L"new", 1.0f, 0.0f));
    EXPECT_FALSE(f->AddField(L"GPGGA", -1, L"new", 1.0f, 0.0f));
    // The index is free, as the next call shows, so the refusal comes from the name "speed" being
    // in use already.
    EXPECT_FALSE(f->AddField(L"GPGGA", 12, L"speed", 1.0f, 0.0f));
    EXPECT_TRUE(f->AddField(L"GPGGA", 12, L"new", 1.0f, 0.0f));
    // Neither the refused calls nor the field just added change the number of templates.
    EXPECT_EQ(f->GetTemplateCount(), 2u);
}

TEST_F(ParserFormatTest, NumericGettersAcceptOnlyAFractionAndWhiteSpaceAfterTheNumber) {
    CountedPtr<ParserFormat> f = MakeFormat({L"GPXXX,n"}, {{L"nMultiplier", L"2"}, {L"nOffset", L"0.5"}});
    TemplateField* n = f->FindField(L"n");
    ASSERT_NE(n, nullptr);
    const struct {
        std::wstring text;
        bool intOk;
        int32_t intValue;  // 2n + 0.5 truncated
        bool floatOk;
        float floatValue;
    } cases[] = {
        {L"", true, 0, true, 0.5f},
        {L"123519.00", true, 247038, true, 247038.5f},
        {L" 42", true, 84, true, 84.5f},
        {L"42 \t", true, 84, true, 84.5f},
        {L"-7", true, -13, true, -13.5f},
        {L"1.5", true, 2, true, 3.5f},
        {L"42x", false, 0, false, 0},
        {L"4.2.1", false, 0, true, 8.9f},  // a fraction may follow a float's own fraction
        {L"4.2x", false, 0, false, 0},
        {L"abc", false, 0, false, 0},
        {L"1,5", false, 0, false, 0},
        {L"99999999999", false, 0, true, 2e11f},  // no int holds it
        {L"1e3", false, 0, true, 2000.5f},
        {L"\xE9", false, 0, false, 0},
    };
    for (const auto& c : cases) {
        // Setting the text directly bypasses framing and checksum, so texts that no sentence could
        // deliver can be tried as well.
        n->text = c.text;
        int32_t i = 0;
        float x = 0;
        const std::string label(c.text.begin(), c.text.end());
        EXPECT_EQ(f->GetInt(L"n", i), c.intOk) << label;
        // The value is compared only after success; what a refused conversion leaves in the output
        // is not settled here.
        if (c.intOk) {
            EXPECT_EQ(i, c.intValue) << label;
        }
        EXPECT_EQ(f->GetFloat(L"n", x), c.floatOk) << label;
        if (c.floatOk) {
            EXPECT_FLOAT_EQ(x, c.floatValue) << label;
        }
    }
    int32_t i = 0;
    float x = 0;
    std::wstring text;
    EXPECT_FALSE(f->GetInt(L"missing", i));
    EXPECT_FALSE(f->GetFloat(L"missing", x));
    EXPECT_FALSE(f->GetText(L"missing", text));
    n->text.clear();
    // GetText refuses an empty text, while the numeric getters above take it as 0. A caller can
    // use it to tell an empty field from a real zero.
    EXPECT_FALSE(f->GetText(L"n", text));
}

// The type decides how the same texts are read. Nmea coordinates are degrees and minutes run
// together, so 01131.000 is 11 + 31 / 60 = 11.516667. Ifos coordinates are plain decimal degrees,
// and Ifos times contain colons.
TEST_F(ParserFormatTest, CoordinatesDigitPairsAndIfosTimes) {
    CountedPtr<ParserFormat> f = MakeFormat({L"GPXXX,c,t"});
    TemplateField* c = f->FindField(L"c");
    TemplateField* t = f->FindField(L"t");
    float degrees = 0;
    c->text = L"01131.000";
    ASSERT_TRUE(f->GetCoordinate(L"c", degrees));
    EXPECT_NEAR(degrees, 11.516666, 1e-5);
    c->text = L"4807.038";
    ASSERT_TRUE(f->GetCoordinate(L"c", degrees));
    EXPECT_NEAR(degrees, 48.117302, 1e-5);
    c->text = L"48x";
    EXPECT_FALSE(f->GetCoordinate(L"c", degrees));

    // The outputs start at 9 so that the zeros after a refused text can only have come from the
    // getter.
    int16_t a = 9, b = 9, d = 9;
    t->text = L"123519.50";
    ASSERT_TRUE(f->GetDigitPairs(L"t", a, b, d));
    EXPECT_EQ(std::vector<int>({a, b, d}), std::vector<int>({12, 35, 19}));
    t->text = L"12351";
    EXPECT_FALSE(f->GetDigitPairs(L"t", a, b, d));
    EXPECT_EQ(std::vector<int>({a, b, d}), std::vector<int>({0, 0, 0}));

    f->SetType(ParserFormatType::Ifos);
    c->text = L"11.5166667";
    ASSERT_TRUE(f->GetCoordinate(L"c", degrees));
    EXPECT_FLOAT_EQ(degrees, 11.5166667f);
    const struct {
        std::wstring text;
        bool ok;
        uint32_t seconds;
    } times[] = {
        {L"12:35:19.6", true, 1219754120},  // rounded to the nearest second
        {L"12:35:19", true, 1219754119},
        {L"12:35:", true, 1219754100},
        {L"12:35", false, 0},  // shorter than the layout
        {L"", false, 0},
        {L"1", false, 0},
    };
    // A time needs its second colon but not the digits after it: "12:35:" counts as second 0.
    // Fractions are rounded, so 19.6 becomes 20.
    for (const auto& tc : times) {
        t->text = tc.text;
        uint32_t s = 0;
        EXPECT_EQ(f->GetTimeStamp(L"t", s), tc.ok) << std::string(tc.text.begin(), tc.text.end());
        EXPECT_EQ(s, tc.seconds);
    }
}

// The text holds no date, so the day is chosen to put the time within 12 hours of the clock. At
// 00:00:30, 235959 would lie almost a day ahead on the same date and is therefore taken as
// yesterday, 31 seconds ago.
TEST_F(ParserFormatTest, TimeStampTakesTheDayNearestToTheClock) {
    SetUtc(2008, 8, 26, 0, 0, 30);
    CountedPtr<ParserFormat> f = MakeFormat({L"GPXXX,t"});
    const struct {
        std::wstring text;
        uint32_t seconds;
    } cases[] = {
        {L"235959", 1219708799},  // 2008-08-25 23:59:59
        {L"000031", 1219708831},  // 2008-08-26 00:00:31
        {L"120029", 1219752029},  // 12 hours less one second ahead: the same day
        {L"120031", 1219665631},  // 12 hours and a second ahead: the day before
    };
    for (const auto& c : cases) {
        f->FindField(L"t")->text = c.text;
        uint32_t s = 0;
        ASSERT_TRUE(f->GetTimeStamp(L"t", s));
        EXPECT_EQ(s, c.seconds) << std::string(c.text.begin(), c.text.end());
    }
    // The other direction: ten seconds before midnight, 000005 on the same date would be almost a
    // day old. It is taken as tomorrow, 15 seconds ahead.
    SetUtc(2008, 8, 25, 23, 59, 50);
    f->FindField(L"t")->text = L"000005";
    uint32_t s = 0;
    ASSERT_TRUE(f->GetTimeStamp(L"t", s));
    EXPECT_EQ(s, 1219708805u);  // the next day
}

}  // namespace
