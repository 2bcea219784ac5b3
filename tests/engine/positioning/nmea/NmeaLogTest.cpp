// Whole receiver logs: generated tracks with faults, fed in chunks of random sizes, and a
// log written by gpsbabel from a GPX track.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/positioning/nmea/detect/FormatDetector.h"
#include "tests/engine/positioning/nmea/NmeaTestFixture.h"
#include "tests/support/writers/NmeaLogWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using namespace nmeatest;
using testsupport::NmeaLayout;
using testsupport::NmeaLogOptions;
using testsupport::NmeaLogWriter;
using testsupport::WrittenPoint;

// The fixes a source's reading loop delivers: feed; whenever a cycle completes, decode,
// restart and feed the rest of the piece.
std::vector<GpsFix> DeliverFixes(SentenceParser& parser, const std::vector<std::string_view>& chunks) {
    // Feed returns how many bytes it took and stops when a cycle completes, so one piece can give
    // several fixes. The offset carries over within the piece, and an unfinished cycle carries
    // over to the next piece inside the parser.
    std::vector<GpsFix> fixes;
    for (const std::string_view chunk : chunks) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(chunk.data());
        for (size_t done = 0; done < chunk.size();) {
            done += parser.Feed(bytes + done, chunk.size() - done);
            if (!parser.IsComplete()) continue;
            GpsFix fix;
            parser.ParseFix(fix);
            // Decoding comes before the reset, which clears the completed cycle. Without the reset
            // the parser would go on reporting completion and the same cycle could be delivered
            // twice.
            parser.Reset();
            fixes.push_back(fix);
        }
    }
    return fixes;
}

CountedPtr<ParserFormat> BuiltIn(NmeaLayout layout) {
    // A new detector per call gives a format with no progress or field texts from an earlier run.
    // The counted pointer keeps the format alive after the detector is gone.
    FormatDetector detector;
    detector.BuildDefaultFormats();
    return detector.GetCandidates()[layout == NmeaLayout::GgaVtg ? 0 : 1].format;
}

// One parameter set of the log test. The defaults leave the faults out, so a plain case names just
// its layout and rate.
struct LogCase {
    const char* name;
    NmeaLayout layout;
    int hz;
    int badChecksumEvery = 0;
    int missingDelimiterEvery = 0;
    bool satellites = false;
    bool stretches = false;
};

class NmeaLogTest : public NmeaTest, public ::testing::WithParamInterface<LogCase> {
protected:
    NmeaLogOptions Options() const {
        const LogCase& c = GetParam();
        NmeaLogOptions options;
        options.layout = c.layout;
        // At 10 Hz, ten points share a second, so the time field needs tenths to tell them apart.
        options.tenthsOfSeconds = c.hz > 1;
        options.badChecksumEvery = c.badChecksumEvery;
        options.missingDelimiterEvery = c.missingDelimiterEvery;
        options.satelliteSentences = c.satellites;
        if (c.stretches) {
            // The stretches are ranges of point numbers, and they fit within the 400 points of the
            // track.
            options.noFix = {{10, 19}, {200, 230}};
            options.emptyFields = {{40, 44}, {300, 301}};
        }
        return options;
    }

    // Whether the fix is what the log says of point i: the fields of the first sentence come
    // from the point that sentence was last read for.
    static bool Matches(const GpsFix& fix, const std::vector<WrittenPoint>& points, size_t i, NmeaLayout layout) {
        // If firstFrom of point 7 is 6, time and position are compared with point 6 and the fields
        // of the second sentence with point 7. Without faults both are normally the same point.
        const WrittenPoint& first = points[points[i].firstFrom];
        const WrittenPoint& second = points[i];
        const bool gga = layout == NmeaLayout::GgaVtg;
        const WrittenPoint& p = first;  // time and position
        // GGA carries quality, satellites, hdop and altitude in both layouts, but it is the first
        // sentence in one and the second in the other. Speed and course come from the remaining
        // sentence.
        const WrittenPoint& ggaPoint = gga ? first : second;
        const WrittenPoint& motion = gga ? second : first;
        // VTG gives the speed in km/h already, while RMC gives knots that need converting.
        const float speedMultiplier = gga ? 1.0f : 1.851998f;
        if (fix.utcHour != p.hour || fix.utcMinute != p.minute || fix.utcSecond != p.second) return false;
        // Empty coordinates are no position, and the cycle no fix whatever its quality says.
        if (fix.positionState != (p.emptyFields ? -1 : 0)) return false;
        // The tolerance is about 1.3 m in latitude, which leaves room for the rounding of the
        // minutes written to the log.
        const bool position = std::fabs(fix.latitude - p.latitude) < 1.2e-5 &&
                              std::fabs(fix.longitude - p.longitude) < 1.2e-5;
        // The fraction goes before the multiplication and again after it: 30.9 knots become 30,
        // then 55.56, and the fix holds 55.
        const auto speed =
            static_cast<int16_t>(static_cast<float>(static_cast<int>(motion.speedField)) * speedMultiplier);
        const bool moving = fix.speed == speed && fix.speedState == 0 &&
                            fix.course == static_cast<int16_t>(motion.courseField) && fix.courseState == 0;
        // Without a fix the hdop is stored below -3, so that its value can be recovered: 0.9
        // becomes -3.9. Empty fields give plain -3.
        float hdop = ggaPoint.emptyFields ? -3.0f
                     : ggaPoint.noFix     ? -3.0f - static_cast<float>(ggaPoint.hdop)
                                          : static_cast<float>(ggaPoint.hdop);
        // This applies when the position came from a point with empty fields but the GGA from a
        // different, good one. The condition keeps values from being converted twice, as -3.9
        // would turn back into 0.9.
        if (p.emptyFields && hdop > -3.0f) hdop = -3.0f - hdop;
        const bool quality = fix.satellites == ggaPoint.satellites && std::fabs(fix.hdop - hdop) < 1e-5 &&
                             fix.fixQuality == (ggaPoint.noFix || ggaPoint.emptyFields || p.emptyFields ? 0 : 1) &&
                             std::fabs(fix.altitude - ggaPoint.altitude) < 1e-3;
        return position && moving && quality;
    }
};

TEST_P(NmeaLogTest, EveryCompletedCycleGivesItsFixOnceAndInOrder) {
    const std::vector<testsupport::TrackPoint> track = testsupport::MakeTrack(400, GetParam().hz);
    NmeaLogWriter writer(Options());
    const std::string log = writer.Write(track);
    const std::vector<WrittenPoint>& points = writer.Points();
    const NmeaLayout layout = GetParam().layout;

    // Pieces of up to 32 bytes, as the serial and file sources read, up to 2048 bytes, where
    // one piece completes several cycles and starts the next, and the whole log at once.
    const struct {
        size_t maxPiece;  // 0: the whole log in one piece
        std::vector<uint32_t> seeds;
    } runs[] = {{32, {1, 2, 3}}, {2048, {4, 5, 6, 7, 8, 9}}, {0, {0}}};
    for (const auto& run : runs) {
        for (const uint32_t seed : run.seeds) {
            const std::vector<std::string_view> chunks =
                run.maxPiece == 0 ? std::vector<std::string_view>{log} : testsupport::RandomChunks(log, seed, run.maxPiece);
            // Parser and format are new for each seed, so an unfinished cycle at the end of one
            // run can't leak into the next.
            CountedPtr<SentenceParser> parser = CreateSentenceParser();
            parser->SetFormat(BuiltIn(layout));
            const std::vector<GpsFix> fixes = DeliverFixes(*parser, chunks);
            // Counts the fixes consumed so far. Points that don't deliver are skipped without
            // consuming one, so a missing, doubled or swapped fix shifts the comparison and shows
            // up.
            size_t next = 0;
            for (size_t i = 0; i < points.size(); ++i) {
                if (!points[i].delivers) continue;
                // A shortage of fixes ends the test here, before the index is used.
                ASSERT_LT(next, fixes.size()) << "pieces " << run.maxPiece << ", seed " << seed << ": no fix for point " << i;
                EXPECT_TRUE(Matches(fixes[next], points, i, layout))
                    << "pieces " << run.maxPiece << ", seed " << seed << ", point " << i;
                ++next;
            }
            // Catches surplus fixes left over after the last delivering point.
            EXPECT_EQ(next, fixes.size()) << "pieces " << run.maxPiece << ", seed " << seed;
        }
    }
}

// The numbers after the layout are the rate, the bad checksum interval and the missing delimiter
// interval. The intervals of a fault case differ, so the two faults mostly hit different points.
INSTANTIATE_TEST_SUITE_P(
    Logs, NmeaLogTest,
    ::testing::Values(LogCase{"GgaVtg1Hz", NmeaLayout::GgaVtg, 1}, LogCase{"GgaVtg10Hz", NmeaLayout::GgaVtg, 10},
                      LogCase{"RmcGga1Hz", NmeaLayout::RmcGga, 1}, LogCase{"RmcGga10Hz", NmeaLayout::RmcGga, 10},
                      LogCase{"GgaVtgFaults", NmeaLayout::GgaVtg, 10, 13, 17, true, true},
                      LogCase{"RmcGgaFaults", NmeaLayout::RmcGga, 1, 11, 19, true, true}),
    [](const ::testing::TestParamInfo<LogCase>& info) { return std::string(info.param.name); });

TEST(NmeaLogWriterTest, FramesWithTheXorChecksum) {
    // The two hex digits are the XOR of the characters between the dollar sign and the star.
    EXPECT_EQ(testsupport::FrameNmea("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"),
              "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n");
    NmeaLogOptions options;
    // An interval of 1 spoils the checksum at each point, so no point may be marked as delivering.
    options.badChecksumEvery = 1;
    NmeaLogWriter writer(options);
    const std::string log = writer.Write(testsupport::MakeTrack(3, 1));
    EXPECT_EQ(log.find("*47"), std::string::npos);
    for (const WrittenPoint& p : writer.Points()) EXPECT_FALSE(p.delivers);
}

// ---- gpsbabel ----

bool HaveGpsbabel() { return std::system("command -v gpsbabel >/dev/null 2>&1") == 0; }

TEST_F(NmeaTest, GpsbabelLogGivesEveryTrackPoint) {
    if (!HaveGpsbabel()) GTEST_SKIP() << "gpsbabel is not installed";
    TempDeviceRoot root;
    // Points on a grid of thousandths of a minute, which the converter's three decimals hold
    // exactly; both hemispheres.
    struct Point {
        double latitude, longitude;
    };
    std::vector<Point> points;
    std::string gpx =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><trkseg>\n";
    // Longitude turns west from point 20 on, and latitude is south at points 6, 13, 20, 27 and 34.
    // Point 6 has 2887.860 minutes, which makes -48.131 degrees.
    for (int i = 0; i < 40; ++i) {
        const double latMinutes = 48 * 60 + 7.038 + 0.137 * i;
        const double lonMinutes = (i < 20 ? 1 : -1) * (11 * 60 + 31.0 - 0.091 * i);
        const Point p{latMinutes / 60.0 * (i % 7 == 6 ? -1 : 1), lonMinutes / 60.0};
        points.push_back(p);
        char line[256];
        // Seconds run from 19 to 58, so the minute stays at 35 for the 40 points.
        std::snprintf(line, sizeof line,
                      "<trkpt lat=\"%.9f\" lon=\"%.9f\"><ele>%d.5</ele><time>2008-08-26T12:%02d:%02dZ</time></trkpt>\n",
                      p.latitude, p.longitude, 500 + i, 35 + (19 + i) / 60, (19 + i) % 60);
        gpx += line;
    }
    gpx += "</trkseg></trk></gpx>\n";
    // The file is written under its device path, while the shell command needs the Linux path of
    // the same file.
    root.WriteFile(L"\\track.gpx", gpx);
    const std::string command = "gpsbabel -i gpx -f '" + root.LinuxPath("track.gpx") + "' -o nmea -F '" +
                                root.LinuxPath("track.nmea") + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::vector<uint8_t> raw = root.ReadFile(L"\\track.nmea");
    std::string log;
    // Line ends become CR LF whichever way the converter wrote them: a carriage return is dropped,
    // and a line feed brings its own.
    for (const uint8_t b : raw) {
        if (b == '\r') continue;
        if (b == '\n') log += '\r';
        log += static_cast<char>(b);
    }

    // The converter writes RMC then GGA: the detector's second format.
    FormatDetector detector;
    detector.BuildDefaultFormats();
    CountedPtr<SentenceParser> parser = CreateSentenceParser();
    parser->SetFormat(detector.GetCandidates()[1].format);
    const std::vector<GpsFix> fixes = DeliverFixes(*parser, testsupport::RandomChunks(log, 7, 50));
    // The counts must agree before the loop reads both lists with one index.
    ASSERT_EQ(fixes.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // One thousandth of a minute is about 1.7e-5 degrees, so the tolerance is smaller than one
        // step of the grid.
        EXPECT_NEAR(fixes[i].latitude, points[i].latitude, 1e-5) << i;
        EXPECT_NEAR(fixes[i].longitude, points[i].longitude, 1e-5) << i;
        EXPECT_FLOAT_EQ(fixes[i].altitude, 500.5f + static_cast<float>(i)) << i;
        EXPECT_EQ(fixes[i].utcSecond, static_cast<int16_t>((19 + i) % 60)) << i;
        // The track's date and the fixture's virtual clock are both on the 26th.
        EXPECT_EQ(fixes[i].utcDay, 26);
    }
}

}  // namespace
