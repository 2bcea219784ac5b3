// Decoding fixes, writing sentences and the raw-input log of a sentence parser.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/routing/position/PositionInfo.h"
#include "tests/engine/positioning/nmea/NmeaTestFixture.h"
#include "tests/support/writers/NmeaLogWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using namespace nmeatest;
using testsupport::FrameNmea;

// Turns complete cycles into fixes, writes fixes back as sentences and logs raw input to a file.
// For reading, sentences are fed until the parser reports a complete cycle; ParseFix then converts
// the field texts and Reset makes room for the next cycle. Unreadable fields give special values
// in the fix, not an error, so callers have to look at the state members. Writing runs the same
// templates and scaling backwards, which a round trip through two parsers confirms. The raw log is
// independent of both.
const std::string kParserGga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
const std::string kParserVtg = FrameNmea("GPVTG,054.7,T,034.4,M,005.5,N,010.2,K");

class SentenceParserTest : public NmeaTest {
protected:
    CountedPtr<SentenceParser> parser_ = MakeParser({kGgaTemplate, kVtgTemplate});

    // Feeds one GPGGA with the given fields and a fixed GPVTG to complete the cycle, then returns
    // the fix. The reset at the end allows several calls in one test. Field texts outlive it, so a
    // field the sentence does not reach would still show the value of an earlier call.
    GpsFix ParseGga(const std::string& fields) {
        Feed(*parser_, FrameNmea("GPGGA," + fields) + kParserVtg);
        EXPECT_TRUE(parser_->IsComplete()) << fields;
        GpsFix fix;
        parser_->ParseFix(fix);
        parser_->Reset();
        return fix;
    }
};

TEST_F(SentenceParserTest, GgaAndVtgGiveTheWholeFix) {
    // Moves the clock on before the sentences arrive, so that the tick count stored in the fix is
    // compared with an advanced clock.
    clock_.Advance(1234);
    Feed(*parser_, kParserGga);
    EXPECT_FALSE(parser_->IsComplete());
    Feed(*parser_, kParserVtg);
    ASSERT_TRUE(parser_->IsComplete());
    GpsFix fix;
    fix.distance = 7.0f;  // not a field of the sentences: kept
    parser_->ParseFix(fix);
    EXPECT_NEAR(fix.longitude, 11.516666, 1e-5);
    EXPECT_NEAR(fix.latitude, 48.117302, 1e-5);
    EXPECT_EQ(fix.positionState, 0);
    EXPECT_FLOAT_EQ(fix.altitude, 545.4f);
    EXPECT_EQ(fix.satellites, 8);
    EXPECT_FLOAT_EQ(fix.hdop, 0.9f);
    EXPECT_EQ(fix.fixQuality, 1);
    EXPECT_EQ(fix.utcHour, 12);
    EXPECT_EQ(fix.utcMinute, 35);
    EXPECT_EQ(fix.utcSecond, 19);
    EXPECT_EQ(fix.utcTime, 1219754119u);  // 2008-08-26 12:35:19 UTC
    EXPECT_EQ(fix.utcDay, 0);             // no date field in this format
    // Course and speed are whole numbers: 054.7 and 010.2 lose their fractions and are not
    // rounded.
    EXPECT_EQ(fix.course, 54);
    EXPECT_EQ(fix.courseState, 0);
    EXPECT_EQ(fix.speed, 10);
    EXPECT_EQ(fix.speedState, 0);
    EXPECT_EQ(fix.fixReserved16, -1);
    EXPECT_EQ(fix.tickCount, platform::GetTickCount());
    EXPECT_FLOAT_EQ(fix.distance, 7.0f);

    parser_->Reset();
    EXPECT_FALSE(parser_->IsComplete());
}

TEST_F(SentenceParserTest, QualityZeroMovesTheDilutionBelowMinusThree) {
    EXPECT_FLOAT_EQ(ParseGga("123519,4807.038,N,01131.000,E,0,08,1.5,545.4,M,,M,,").hdop, -4.5f);
    GpsFix fix = ParseGga("123519,4807.038,N,01131.000,E,0,08,,545.4,M,,M,,");
    EXPECT_FLOAT_EQ(fix.hdop, -3.0f);
    EXPECT_EQ(fix.fixQuality, 0);
    EXPECT_FLOAT_EQ(ParseGga("123519,4807.038,N,01131.000,E,0,08,x,545.4,M,,M,,").hdop, -3.0f);
    // Junk in the quality leaves the fix quality and the dilution as read.
    fix = ParseGga("123519,4807.038,N,01131.000,E,1x,08,1.5,545.4,M,,M,,");
    EXPECT_FLOAT_EQ(fix.hdop, 1.5f);
    EXPECT_EQ(fix.fixQuality, 0);
}

// Two cases have to be kept apart: an empty number is a valid 0, while junk gives the member's
// unknown value, such as -1 satellites. Coordinates are the exception, because an empty one read
// as 0 would be a real place.
TEST_F(SentenceParserTest, EmptyAndJunkFieldsGiveTheUnknownValues) {
    // Empty numbers convert to 0; empty coordinates, though, are no position at all.
    GpsFix fix = ParseGga("123519,,,,,1,,,,M,,M,,");
    EXPECT_EQ(fix.positionState, -1);
    EXPECT_EQ(fix.longitude, 0.0f);
    EXPECT_EQ(fix.latitude, 0.0f);
    EXPECT_EQ(fix.satellites, 0);
    EXPECT_FLOAT_EQ(fix.altitude, 0.0f);

    // The longitude contains a "z" and fails. The latitude is well formed, but it is reported as 0
    // as well, so that a fix never carries half a position.
    fix = ParseGga("12x519,4807.038,N,01131.0z0,E,1,8a,0.9,high,M,,M,,");
    EXPECT_EQ(fix.positionState, -1);
    EXPECT_EQ(fix.latitude, 0.0f);  // not read once the longitude failed
    EXPECT_EQ(fix.satellites, -1);
    EXPECT_FLOAT_EQ(fix.altitude, GpsFix::kUnknownAltitude);
    EXPECT_EQ(fix.utcTime, 0u);
    // The hour comes from the first two digits alone, although the "x" behind them makes the time
    // stamp as a whole unreadable.
    EXPECT_EQ(fix.utcHour, 12);  // the digit pairs read what they can

    // The position is good in this cycle; only course and speed are junk, and each has a state of
    // its own.
    Feed(*parser_, kParserGga + FrameNmea("GPVTG,east,T,,M,,N,fast,K"));
    ASSERT_TRUE(parser_->IsComplete());
    parser_->ParseFix(fix);
    EXPECT_EQ(fix.courseState, -1);
    EXPECT_EQ(fix.speedState, -1);
}

// A receiver without a fix sends its RMC void and empty; the GGA of the next second may
// already say quality 1. The cycle still carries no position, so it is no fix, not one at
// 0/0; a later cycle with coordinates is a fix again.
TEST_F(SentenceParserTest, EmptyPositionIsNoFixWhateverTheQualityAfterIt) {
    CountedPtr<SentenceParser> parser = MakeParser({kRmcTemplate, kRmcOnlyGgaTemplate});
    const std::string voidRmc = "$GPRMC,,V,,,,,,,,,,N*53\r\n";
    const std::string ggaNextSecond = "$GPGGA,123520,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*4D\r\n";
    // Compares the literal with the framed text, so that a mistyped checksum shows up here and not
    // as a cycle that never completes.
    ASSERT_EQ(ggaNextSecond, FrameNmea("GPGGA,123520,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"));
    GpsFix fix;
    fix.longitude = 9.0f;  // an earlier cycle's position must not show through
    fix.latitude = 50.0f;
    Feed(*parser, voidRmc + ggaNextSecond);
    ASSERT_TRUE(parser->IsComplete());
    parser->ParseFix(fix);
    parser->Reset();
    EXPECT_EQ(fix.positionState, -1);
    EXPECT_EQ(fix.longitude, 0.0f);
    EXPECT_EQ(fix.latitude, 0.0f);
    // The GPGGA sentence says quality 1, but without a position in the cycle the quality is
    // reported as 0 and the dilution as no fix.
    EXPECT_EQ(fix.fixQuality, 0);
    EXPECT_LE(fix.hdop, GpsFix::kHdopNoFix);
    PositionInfo position;
    // The cast assigns only the GpsFix part of the position object, from which the fix state is
    // then worked out.
    static_cast<GpsFix&>(position) = fix;
    EXPECT_EQ(position.GetFixState(), PositionInfo::kFixStateNoFix);

    // The same parser continues with good sentences, which shows that the missing position left
    // nothing behind: 48 + 7.1 / 60 = 48.118333.
    Feed(*parser, FrameNmea("GPRMC,123521,A,4807.100,N,01131.100,E,022.4,084.4,260808,003.1,W") +
                      FrameNmea("GPGGA,123521,4807.100,N,01131.100,E,1,08,0.9,545.4,M,46.9,M,,"));
    ASSERT_TRUE(parser->IsComplete());
    parser->ParseFix(fix);
    EXPECT_EQ(fix.positionState, 0);
    EXPECT_NEAR(fix.latitude, 48.118333, 1e-5);
    EXPECT_NEAR(fix.longitude, 11.518333, 1e-5);
    EXPECT_EQ(fix.fixQuality, 1);
    EXPECT_FLOAT_EQ(fix.hdop, 0.9f);
    static_cast<GpsFix&>(position) = fix;
    EXPECT_EQ(position.GetFixState(), PositionInfo::kFixStateFix);
}

// Only the first letter counts, so "South" works like "S", while lower case and an empty letter
// leave the value positive.
TEST_F(SentenceParserTest, OnlyPositiveValuesWithUpperCaseLettersChangeHemisphere) {
    const struct {
        std::string fields;
        float longitude;
        float latitude;
    } cases[] = {
        {"4807.038,S,01131.000,W", -11.516666f, -48.117302f},
        {"4807.038,s,01131.000,w", 11.516666f, 48.117302f},
        {"0000.000,S,00000.000,W", 0.0f, 0.0f},
        {"4807.038,South,01131.000,West", -11.516666f, -48.117302f},
        {"4807.038,,01131.000,", 11.516666f, 48.117302f},
    };
    for (const auto& c : cases) {
        const GpsFix fix = ParseGga("123519," + c.fields + ",1,08,0.9,545.4,M,,M,,");
        EXPECT_NEAR(fix.longitude, c.longitude, 1e-5) << c.fields;
        EXPECT_NEAR(fix.latitude, c.latitude, 1e-5) << c.fields;
        // Negating 0 would give -0, which compares equal to 0 and so passes the checks above. The
        // sign bit is what reveals it.
        EXPECT_FALSE(std::signbit(fix.longitude) && fix.longitude == 0.0f) << c.fields;
    }
}

// The clock stands 30 seconds after midnight, but the sentences are from the second before it. The
// date field fills day, month and two-digit year, and the time stamp has to fall on that same day.
TEST_F(SentenceParserTest, RmcWithKnotsAndDateAndTimeAcrossMidnight) {
    SetUtc(2008, 8, 26, 0, 0, 30);
    CountedPtr<SentenceParser> parser =
        MakeParser({kRmcTemplate, kRmcOnlyGgaTemplate}, {{L"speedMultiplier", L"1.851998"}});
    Feed(*parser, FrameNmea("GPRMC,235959,A,4807.038,N,01131.000,E,022.4,084.4,250808,003.1,W") +
                      FrameNmea("GPGGA,235959,,,,,1,08,0.9,545.4,M,46.9,M,,"));
    ASSERT_TRUE(parser->IsComplete());
    GpsFix fix;
    parser->ParseFix(fix);
    // The text 022.4 is cut to 22 before scaling: 22 * 1.851998 = 40.7, stored as 40. Scaling 22.4
    // first would have given 41.
    EXPECT_EQ(fix.speed, 40);  // 22 knots * 1.851998
    EXPECT_EQ(fix.course, 84);
    EXPECT_EQ(fix.utcDay, 25);
    EXPECT_EQ(fix.utcMonth, 8);
    EXPECT_EQ(fix.utcYear, 8);
    EXPECT_EQ(fix.utcTime, 1219708799u);  // 2008-08-25 23:59:59, not a day ahead
    EXPECT_FLOAT_EQ(fix.altitude, 545.4f);
}

// In this type the sign of the coordinate gives the hemisphere, and the quality field carries the
// dilution. The "S" and "W" are there to show that they do not flip a value a second time.
TEST_F(SentenceParserTest, IfosFixesTakeDegreesAndTheDilutionFromQuality) {
    CountedPtr<ParserFormat> f = MakeFormat({L"IFOS,utctime,latitude,longitude,quality,ns,ew"});
    f->SetType(ParserFormatType::Ifos);
    parser_->SetFormat(f);
    Feed(*parser_, FrameNmea("IFOS,12:35:19.4,-48.1173,11.5166667,2.5,S,W"));
    ASSERT_TRUE(parser_->IsComplete());
    GpsFix fix;
    parser_->ParseFix(fix);
    EXPECT_FLOAT_EQ(fix.latitude, -48.1173f);  // no hemisphere letters in this type
    EXPECT_FLOAT_EQ(fix.longitude, 11.5166667f);
    EXPECT_FLOAT_EQ(fix.hdop, 2.5f);
    EXPECT_EQ(fix.utcTime, 1219754119u);
    EXPECT_EQ(fix.fixQuality, 0);
    // The time is too short for its layout and becomes 0, and a quality of 0 turns into a dilution
    // of -1. No reset is needed in between, since with one template each sentence is a cycle of
    // its own.
    Feed(*parser_, FrameNmea("IFOS,12:3,1,2,0"));
    parser_->ParseFix(fix);
    EXPECT_FLOAT_EQ(fix.hdop, -1.0f);
    EXPECT_EQ(fix.utcTime, 0u);
}

TEST_F(SentenceParserTest, LoadingAndSettingAFormatRestartTheCycle) {
    // Leaves two kinds of state behind: one input received and an unfinished sentence in the
    // buffer.
    Feed(*parser_, kParserGga + "$GPVTG,1");
    CountedPtr<ParserFormat> shared = parser_->GetFormat();
    EXPECT_EQ(shared->GetProgress(), 1);
    // Setting the format the parser already holds restarts the cycle too, and it must not release
    // the object or add another reference. The two counted are the parser's and the local one.
    parser_->SetFormat(shared);
    EXPECT_EQ(shared->GetProgress(), 0);
    EXPECT_TRUE(shared->GetReceiveBuffer().empty());
    EXPECT_EQ(shared.UseCount(), 2);
    EXPECT_EQ(Text(*shared, L"utctime"), L"123519");  // texts stay
}

// ---- writing ----

class SentenceWriteTest : public NmeaTest {
protected:
    // Gives a fix with a position, speed, course and time; the remaining members keep their
    // defaults until a test sets them.
    static GpsFix MunichFix() {
        GpsFix fix;
        fix.latitude = 48.117302f;
        fix.longitude = 11.516666f;
        fix.speed = 20;
        fix.course = 84;
        fix.utcTime = 1219754119u;
        return fix;
    }
};

// Text is appended, so whatever the caller already collected stays in front. Unnamed template
// fields are written empty: the five commas after "course" stand for four empty fields, because
// the template drops its last empty item.
TEST_F(SentenceWriteTest, RmcTemplateWritesTheFramedSentence) {
    CountedPtr<SentenceParser> parser = MakeParser({L"GPRMC,utctime,,latitude,ns,longitude,ew,speed,course,,,,,"});
    std::wstring out = L"before:";
    parser->WriteSentences(MunichFix(), out);
    EXPECT_EQ(out, L"before:$GPRMC,123519,,4807.0381,N,1131.0000,E,20,84,,,,*40\r\n");
}

// The hemisphere letter follows the sign, and the coordinate is written without one. Zero counts
// as E or N. Degrees and minutes are padded with blanks to nine characters, and longer values such
// as 17930.0000 simply take more room. A dilution of -3 or less is turned back, so -4.5 is written
// as 1.50, while -1 is written as it stands.
TEST_F(SentenceWriteTest, FieldTextsFollowTheirPrintRules) {
    CountedPtr<SentenceParser> parser = MakeParser({L"GPXXX,hdop,ew,longitude,ns,latitude,altitude,quality,satellites"});
    const struct {
        float hdop;
        float longitude;
        float latitude;
        std::wstring fields;
    } cases[] = {
        {-4.5f, -0.5f, 5.5f, L"1.50,W,  30.0000,N, 530.0000"},
        {-1.0f, 11.516666f, -48.117302f, L"-1.00,E,1131.0000,S,4807.0381"},
        {-3.0f, 179.5f, 0.0f, L"0.00,E,17930.0000,N,   0.0000"},
        {2.345f, 0.0f, -0.0001f, L"2.35,E,   0.0000,S,   0.0060"},
    };
    for (const auto& c : cases) {
        GpsFix fix = MunichFix();
        fix.hdop = c.hdop;
        fix.longitude = c.longitude;
        fix.latitude = c.latitude;
        fix.altitude = 545.4f;
        fix.fixQuality = 2;
        fix.satellites = 7;
        std::wstring out;
        parser->WriteSentences(fix, out);
        const std::wstring expected = L"GPXXX," + c.fields + L",545.400024,2,7";
        // The subtraction below is unsigned and would wrap round on a text shorter than the frame.
        ASSERT_GE(out.size(), 6u);
        // Cuts off the frame, one start character in front and five behind: "*", two checksum
        // digits, CR and LF.
        EXPECT_EQ(out.substr(1, out.size() - 6), expected) << c.hdop;
    }
}

// Writing takes the offset off and then divides by the multiplier. The course becomes 84 - 4 = 80,
// and the speed 20 / 1.851998 = 10.8 is cut to 10.
TEST_F(SentenceWriteTest, ScaledFieldsAreWrittenTheOtherWay) {
    CountedPtr<SentenceParser> parser =
        MakeParser({kRmcTemplate}, {{L"speedMultiplier", L"1.851998"}, {L"courseOffset", L"4"}});
    std::wstring out;
    parser->WriteSentences(MunichFix(), out);
    EXPECT_NE(out.find(L",E,10,80,"), std::wstring::npos);  // 20 km/h is 10.8 knots
}

// Writing goes through input numbers 1 up to the number of templates, not through the templates
// themselves. A gap in the numbers therefore hides the inputs at the end.
TEST_F(SentenceWriteTest, OnlyNmeaFormatsWriteAndOnlyTheCountedInputs) {
    // Inputs 1 and 3, input 2 refused as a duplicate of 1: the count of 2 reaches input 1 only.
    CountedPtr<SentenceParser> parser = MakeParser({L"GPAAA,speed", L"GPAAA,course", L"GPBBB,course"});
    ASSERT_EQ(parser->GetFormat()->GetTemplateCount(), 2u);
    std::wstring out;
    parser->WriteSentences(MunichFix(), out);
    EXPECT_EQ(out, L"$GPAAA,20*78\r\n");

    parser->GetFormat()->SetType(ParserFormatType::Ifos);
    // The earlier sentence has to go first, because writing only appends and an unchanged text
    // would not be empty.
    out.clear();
    parser->WriteSentences(MunichFix(), out);
    EXPECT_TRUE(out.empty());

    CountedPtr<SentenceParser> empty = CreateSentenceParser();
    empty->WriteSentences(MunichFix(), out);
    EXPECT_TRUE(out.empty());
}

// Separate parsers write and read, so no field text left over from writing can make the comparison
// succeed.
TEST_F(SentenceWriteTest, WrittenFixReadsBackTheSame) {
    CountedPtr<SentenceParser> writer = MakeParser({kGgaTemplate, kVtgTemplate});
    CountedPtr<SentenceParser> reader = MakeParser({kGgaTemplate, kVtgTemplate});
    // The row with dilution -4.5 needs quality 0: it is written as 1.50, and only the zero quality
    // makes the reader turn it back into -4.5.
    const struct {
        float longitude, latitude, hdop;
        int16_t speed, course, quality;
    } cases[] = {{11.516666f, 48.117302f, 0.9f, 20, 84, 1},
                 {-122.4194f, 37.7749f, 1.25f, 120, 359, 2},
                 {151.2093f, -33.8688f, -4.5f, 0, 0, 0},
                 {-0.5f, -0.25f, 12.0f, 5, 180, 1}};
    for (const auto& c : cases) {
        GpsFix fix = SentenceWriteTest::MunichFix();
        fix.longitude = c.longitude;
        fix.latitude = c.latitude;
        fix.hdop = c.hdop;
        fix.speed = c.speed;
        fix.course = c.course;
        fix.fixQuality = c.quality;
        fix.satellites = 9;
        fix.altitude = 123.5f;
        std::wstring out;
        writer->WriteSentences(fix, out);
        Feed(*reader, std::string(out.begin(), out.end()));
        ASSERT_TRUE(reader->IsComplete()) << std::string(out.begin(), out.end());
        GpsFix back;
        reader->ParseFix(back);
        reader->Reset();
        // The tolerance covers the float itself: around 151 degrees neighbouring values lie about
        // 1.5e-5 apart. Rounding the minutes to four decimals adds less than 1e-6.
        EXPECT_NEAR(back.longitude, c.longitude, 2e-5);
        EXPECT_NEAR(back.latitude, c.latitude, 2e-5);
        EXPECT_FLOAT_EQ(back.hdop, c.hdop);
        EXPECT_EQ(back.speed, c.speed);
        EXPECT_EQ(back.course, c.course);
        EXPECT_EQ(back.fixQuality, c.quality);
        EXPECT_EQ(back.satellites, 9);
        EXPECT_FLOAT_EQ(back.altitude, 123.5f);
        EXPECT_EQ(back.utcTime, fix.utcTime);
    }
}

// A format that has not been loaded already has the usual delimiters. The characters of "GPAAA,1"
// XOR to 4B hex. Without templates there is nothing to build, so both build calls fail and leave
// the text empty.
TEST(SentenceFrameTest, FrameSentenceUsesTheFormatsDelimiters) {
    ParserFormat format;
    std::wstring text = L"GPAAA,1";
    format.FrameSentence(text);
    EXPECT_EQ(text, L"$GPAAA,1*4B\r\n");
    std::wstring none;
    EXPECT_FALSE(format.BuildInput(1, none));
    EXPECT_FALSE(format.BuildSentence(L"GPAAA", none));
    EXPECT_TRUE(none.empty());
}

// ---- raw log ----

TEST(SentenceRawLogTest, AppendsEveryWriteAndFlushes) {
    TempDeviceRoot root;
    root.WriteFile(L"\\raw.log", std::string("old;"));
    CountedPtr<SentenceParser> parser = CreateSentenceParser();
    // The zero byte and FF would be lost or altered if the log went through text handling; they
    // have to arrive unchanged.
    const uint8_t bytes[] = {'$', 0x00, 0xFF, '\r', '\n'};
    parser->WriteRawLog(bytes, sizeof bytes);  // no log open: nothing
    ASSERT_TRUE(parser->OpenRawLog(L"\\raw.log"));
    parser->WriteRawLog(bytes, sizeof bytes);
    // Flushed at once (read beside the open handle, past the device's share modes).
    EXPECT_EQ(std::filesystem::file_size(root.LinuxPath("raw.log")), 4 + sizeof bytes);
    // Opened again without closing first. The bytes written before must still be there, so the
    // file is neither cut nor written from the start.
    ASSERT_TRUE(parser->OpenRawLog(L"\\raw.log"));  // reopening appends
    parser->WriteRawLog(bytes, 2);
    parser->CloseRawLog();
    // After closing, a write is ignored just as before the first opening, so these two bytes are
    // missing from the expected content.
    parser->WriteRawLog(bytes, 2);
    const std::vector<uint8_t> expected = {'o', 'l', 'd', ';', '$', 0x00, 0xFF, '\r', '\n', '$', 0x00};
    EXPECT_EQ(root.ReadFile(L"\\raw.log"), expected);
    // A missing folder is not created; opening reports failure instead.
    EXPECT_FALSE(parser->OpenRawLog(L"\\missing\\folder\\raw.log"));
}

}  // namespace
