#include "engine/routing/simulation/RouteNmeaWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/routing/simulation/NmeaChecksum.h"
#include "platform/files/File.h"
#include "tests/support/FakeRoute.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using testsupport::FakeRouteItem;
using testsupport::MakeFakeRouteResult;

// Fields of one written line, split at commas and at the "*".
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == ',' || c == '*') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

class RouteNmeaWriterTest : public ::testing::Test {
protected:
    RouteNmeaWriterTest() { RouteNmeaWriter::ResetLastWritten(); }
    ~RouteNmeaWriterTest() override { RouteNmeaWriter::ResetLastWritten(); }

    // The lines of the written file, each with its CR LF checked and cut.
    std::vector<std::string> WriteLines(const std::vector<RouteResult>& routes) {
        RouteNmeaWriter writer(kFile, routes);
        EXPECT_EQ(writer.Write(), RouteNmeaWriter::kWritten);
        const std::vector<uint8_t> bytes = root_.ReadFile(kFile);
        std::vector<std::string> lines;
        std::string text(bytes.begin(), bytes.end());
        for (size_t start = 0; start < text.size();) {
            const size_t end = text.find('\n', start);
            EXPECT_NE(end, std::string::npos);
            if (end == std::string::npos) break;
            EXPECT_GT(end, start);
            EXPECT_EQ(text[end - 1], '\r');
            lines.push_back(text.substr(start, end - 1 - start));
            start = end + 1;
        }
        return lines;
    }

    static constexpr const wchar_t* kFile = L"\\SimTemp.gps";
    TempDeviceRoot root_;
};

TEST_F(RouteNmeaWriterTest, ClockRunsThroughMinutesHoursAndMidnight) {
    // One straight 100 m item about 890 km long: one sample per 10 m, more than a day.
    const RouteResult route = MakeFakeRouteResult({{7, 100, {{1.0f, 48.0f}, {13.0f, 48.0f}}}});
    const std::vector<std::string> lines = WriteLines({route});
    ASSERT_GT(lines.size(), 2u * 86401u);
    auto timeOf = [&](size_t sample) { return Fields(lines[2 * sample])[1]; };
    EXPECT_EQ(timeOf(0), "000001");
    EXPECT_EQ(timeOf(58), "000059");
    EXPECT_EQ(timeOf(59), "000100");
    EXPECT_EQ(timeOf(3598), "005959");
    EXPECT_EQ(timeOf(3599), "010000");
    EXPECT_EQ(timeOf(86398), "235959");
    EXPECT_EQ(timeOf(86399), "000000");
    EXPECT_EQ(timeOf(86400), "000001");

    // Every line carries its checksum in two upper-case digits.
    for (const std::string& line : lines) {
        const size_t star = line.find('*');
        ASSERT_EQ(star + 3, line.size()) << line;
        unsigned sum = 0;
        for (size_t i = 1; i < star; ++i) sum ^= static_cast<uint8_t>(line[i]);
        char expected[4];
        std::snprintf(expected, sizeof expected, "%02X", sum);
        ASSERT_EQ(line.substr(star + 1), expected) << line;
    }

    // A second simulation starts its own clock.
    const std::vector<std::string> again = WriteLines({MakeFakeRouteResult({{7, 1, {{11.5f, 48.0f}}}})});
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(Fields(again[0])[1], "000001");
}

TEST_F(RouteNmeaWriterTest, FieldsOfOneSample) {
    struct Case {
        GeoPoint point;
        int32_t length;
        const char* latitude;
        const char* ns;
        const char* longitude;
        const char* ew;
        const char* kmh;
        const char* knots;
    };
    const Case cases[] = {
        {{11.5f, 48.1173f}, 100, "4807.038086", "N", "01130.0000", "E", "0036.0", "0019.5"},
        {{11.5f, 5.5f}, 15, "530.000000", "N", "01130.0000", "E", "0054.0", "0029.2"},
        {{-11.5f, -33.5f}, 1, "3330.000000", "S", "01130.0000", "W", "0003.6", "0001.9"},
        // On the equator and the prime meridian: the previous sample's values stand in.
        {{0.0f, 0.0f}, 5, "3330.000000", "S", "01130.0000", "W", "0018.0", "0009.7"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = WriteLines({MakeFakeRouteResult({{3, c.length, {c.point}}})});
        ASSERT_EQ(lines.size(), 2u);
        const std::vector<std::string> gga = Fields(lines[0]);
        ASSERT_EQ(gga.size(), 16u) << lines[0];
        EXPECT_EQ(gga[0], "$GPGGA");
        EXPECT_EQ(gga[2], c.latitude);
        EXPECT_EQ(gga[3], c.ns);
        EXPECT_EQ(gga[4], c.longitude);
        EXPECT_EQ(gga[5], c.ew);
        EXPECT_EQ(lines[0].substr(lines[0].find(c.ew) + 1, 27), ",1,08,1.1,203.9,M,48.0,M,,*");
        const std::vector<std::string> vtg = Fields(lines[1]);
        ASSERT_EQ(vtg.size(), 10u) << lines[1];
        EXPECT_EQ(lines[1].substr(0, 21), "$GPVTG,000.0,T,000.0,");
        EXPECT_EQ(vtg[5], c.knots);
        EXPECT_EQ(vtg[7], c.kmh);
        EXPECT_EQ(vtg[8], "K");
    }
}

TEST_F(RouteNmeaWriterTest, SamplesAlongTheShape) {
    // 100 m items step every 10 m; a segment shorter than the step carries its length on.
    const GeoPoint a{11.0f, 48.0f};
    const GeoPoint b{11.0f, 48.000036f};  // about 4 m north
    const GeoPoint c{11.0f, 48.000108f};  // about 8 m further
    const GeoPoint e{11.000135f, 48.000108f};  // about 10 m east
    const std::vector<std::string> lines =
        WriteLines({MakeFakeRouteResult({{1, 100, {a, b, c}}, {2, 100, {c, e}}})});
    // c once (carried 4 + 8 m), e once for its segment and once as the last point.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(Fields(lines[0])[2], "4800.006348");
    EXPECT_EQ(Fields(lines[1])[1], "000.0");  // course of the segment b-c: north
    EXPECT_EQ(Fields(lines[2])[4], "01100.0082");
    EXPECT_EQ(Fields(lines[3])[1], "090.0");
    const std::vector<std::string> last = Fields(lines[4]);
    const std::vector<std::string> before = Fields(lines[2]);
    EXPECT_EQ(std::vector<std::string>(last.begin() + 2, last.begin() + 6),
              std::vector<std::string>(before.begin() + 2, before.begin() + 6));
    EXPECT_EQ(Fields(lines[5])[1], "090.0");  // the last sample keeps the last course
}

TEST(NmeaChecksumTest, TwoUpperCaseDigitsThenCrLf) {
    // The sentences the writer builds always have bit 6 in their sum (nine letters);
    // small sums need other texts.
    const struct {
        const char* sentence;
        const char* closed;
    } cases[] = {
        {"$*", "$*00\r\n"},
        {"$AB*", "$AB*03\r\n"},
        {"$GPVTG,000.0,T,000.0,M,0019.5,N,0036.0,K*", "$GPVTG,000.0,T,000.0,M,0019.5,N,0036.0,K*46\r\n"},
        {"$z*", "$z*7A\r\n"},
    };
    for (const auto& c : cases) {
        std::string s = c.sentence;
        AppendNmeaChecksumAndEnd(s);
        EXPECT_EQ(s, c.closed);
    }
}

TEST_F(RouteNmeaWriterTest, FailuresWriteNothing) {
    const RouteResult good = MakeFakeRouteResult({{1, 100, {{11.0f, 48.0f}}}});
    struct Case {
        std::wstring file;
        std::vector<RouteResult> routes;
    };
    const Case cases[] = {
        {kFile, {}},
        {kFile, {good, RouteResult(RouteResult::kNoRoute)}},
        {L"", {good}},
        {L"\\missing\\SimTemp.gps", {good}},
        {kFile, {MakeFakeRouteResult({})}},  // a route without items gives no sample
    };
    for (const Case& c : cases) {
        RouteNmeaWriter writer(c.file, c.routes);
        EXPECT_EQ(writer.Write(), RouteNmeaWriter::kFailed);
        EXPECT_FALSE(platform::FileExists(kFile));
    }
}

}  // namespace
