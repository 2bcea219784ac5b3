// The route simulation file read back by the sentence parser with its built-in GGA+VTG
// format: one fix per sample, at the sample's position and with its speed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/positioning/nmea/detect/FormatDetector.h"
#include "engine/routing/simulation/RouteNmeaWriter.h"
#include "tests/engine/positioning/nmea/NmeaTestFixture.h"
#include "tests/support/FakeRoute.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using namespace nmeatest;

// Writes two routes to a simulation file, reads the bytes back through the parser and compares
// every fix with positions worked out separately. The writer finishes with the file before it is
// read. Feeding, parsing and resetting alternate, so each cycle is taken before the next one
// overwrites its fields.
TEST_F(NmeaTest, SimulatedRouteReplaysSampleBySample) {
    TempDeviceRoot root;
    RouteNmeaWriter::ResetLastWritten();
    // A 100 m item due north in ten steps, then a one-point route.
    const GeoPoint a{11.0f, 48.0f};
    const GeoPoint b{11.0f, 48.0009f};
    const GeoPoint c{-3.25f, -40.5f};
    {
        RouteNmeaWriter writer(L"\\SimTemp.gps", {testsupport::MakeFakeRouteResult({{1, 100, {a, b}}}),
                                                  testsupport::MakeFakeRouteResult({{2, 15, {c}}})});
        ASSERT_EQ(writer.Write(), RouteNmeaWriter::kWritten);
    }
    std::vector<GeoPoint> expected;
    const float step = 1.0f / 10.0f * (b.y - a.y);
    // The tenth step already reaches b, and b is expected once more after it. With c that makes 12
    // fixes.
    for (int j = 1; j <= 10; ++j) expected.push_back({a.x, a.y + step * static_cast<float>(j)});
    expected.push_back(b);
    expected.push_back(c);

    const std::vector<uint8_t> bytes = root.ReadFile(L"\\SimTemp.gps");
    FormatDetector detector;
    detector.BuildDefaultFormats();
    CountedPtr<SentenceParser> parser = CreateSentenceParser();
    parser->SetFormat(detector.GetCandidates()[0].format);
    std::vector<GpsFix> fixes;
    for (size_t done = 0; done < bytes.size();) {
        // Feed may stop early at a complete cycle, so the position moves on by the count it
        // returns, not by the size offered.
        done += parser->Feed(bytes.data() + done, bytes.size() - done);
        if (!parser->IsComplete()) continue;
        GpsFix fix;
        parser->ParseFix(fix);
        // Without the reset the parser would still report a complete cycle after the next feed.
        parser->Reset();
        fixes.push_back(fix);
    }
    ASSERT_EQ(fixes.size(), expected.size());
    for (size_t i = 0; i < fixes.size(); ++i) {
        EXPECT_NEAR(fixes[i].latitude, expected[i].y, 1e-5) << i;
        EXPECT_NEAR(fixes[i].longitude, expected[i].x, 1e-5) << i;
        // 100 m in ten steps are 10 m per sample, and 10 m/s are 36 km/h. The last sample stands
        // for 15 m, and 15 * 3.6 = 54.
        EXPECT_EQ(fixes[i].speed, i + 1 < fixes.size() ? 36 : 54) << i;
    }
    RouteNmeaWriter::ResetLastWritten();
}

}  // namespace
