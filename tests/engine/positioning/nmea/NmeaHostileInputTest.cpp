// Hostile receiver bytes: dropped without a fix and never read past a buffer (run under
// ASan); and the fuzz entry's corpus, replayed the way the fuzzer reads it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/positioning/nmea/NmeaTestFixture.h"
#include "tests/support/writers/NmeaLogWriter.h"

extern "C" int nmea_parser_fuzz_entry(const uint8_t* data, size_t size);

namespace {

using namespace nmeatest;
using testsupport::FrameNmea;

std::string AllBytes() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    return bytes;
}

std::vector<std::string> HostileInputs() {
    const std::string gga = FrameNmea("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    std::string noStar = gga;
    noStar.erase(noStar.find('*'), 1);
    return {
        AllBytes(),
        AllBytes() + AllBytes() + "\r\n",
        "$" + std::string(5000, '\xFF'),
        std::string(3000, '$'),
        "$*\r\n$,*\r\n$,,,*00\r\n$GPGGA*00\r\n$GPGGA,*\r\n*\r\n$\r\n",
        "$GPGGA,1*4G\r\n$GPGGA,1*\r\n$GPGGA,1*FFFFFFFFFFFFFFFFFFFFFF\r\n$GPGGA,1* 4\r\n",
        noStar + noStar + noStar,
        gga.substr(0, gga.size() - 4) + "48\r\n",  // wrong checksum
        "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",  // no end yet
        FrameNmea("GPXXX,1,2,3") + FrameNmea("GPVTG") + FrameNmea(""),
        "\r\n\r\n$\r\n*\r\n" + std::string(300, ','),
        std::string("$GP\0GA,1*00\r\n", 13),
    };
}

// Dropped without a fix, whole or byte by byte, in every format.
TEST_F(NmeaTest, HostileBytesGiveNoCycle) {
    for (const std::string& input : HostileInputs()) {
        for (const bool byByte : {false, true}) {
            CountedPtr<SentenceParser> parser = MakeParser({kGgaTemplate, kVtgTemplate});
            if (byByte) {
                for (const char c : input) Feed(*parser, std::string(1, c));
            } else {
                Feed(*parser, input);
            }
            EXPECT_FALSE(parser->IsComplete());
            EXPECT_EQ(parser->GetFormat()->GetProgress(), 0) << input.substr(0, 40);
            EXPECT_LE(parser->GetFormat()->GetReceiveBuffer().size(), ParserFormat::kMaxPendingChars);
            GpsFix fix;
            parser->ParseFix(fix);  // texts left by nothing: no position came
            EXPECT_EQ(fix.positionState, -1);
        }
    }
}

// Numbers with junk after the digits make their getters fail; the fix takes the unknown values.
TEST_F(NmeaTest, JunkInNumbersGivesUnknownValues) {
    CountedPtr<SentenceParser> parser = MakeParser({kGgaTemplate, kVtgTemplate});
    Feed(*parser, FrameNmea("GPGGA,1235l9,48O7.038,N,01131.000,E,1!,8 8,0.9e,545.4x,M,,M,,") +
                      FrameNmea("GPVTG,54.7.1,T,,M,,N,10K,K"));
    ASSERT_TRUE(parser->IsComplete());
    GpsFix fix;
    parser->ParseFix(fix);
    EXPECT_EQ(fix.utcTime, 0u);
    EXPECT_EQ(fix.positionState, -1);  // the longitude converts, the latitude does not
    EXPECT_EQ(fix.satellites, -1);
    EXPECT_FLOAT_EQ(fix.hdop, GpsFix::kHdopUnknown);
    EXPECT_FLOAT_EQ(fix.altitude, GpsFix::kUnknownAltitude);
    EXPECT_EQ(fix.courseState, -1);
    EXPECT_EQ(fix.speedState, -1);
}

TEST(NmeaFuzzCorpusTest, EntryTakesTheCorpus) {
    const std::string log = testsupport::NmeaLogWriter().Write(testsupport::MakeTrack(5, 1));
    std::vector<std::string> corpus;
    // The first byte picks the format (its value modulo 4) and the piece size (a quarter of it).
    for (const std::string& input : HostileInputs()) {
        for (const char selector : {'\x00', '\x05', '\x0A', '\x0F', '\x80'}) corpus.push_back(selector + input);
    }
    for (const char selector : {'\x00', '\x01', '\x02', '\x03', '\x0D', '\xFE'}) corpus.push_back(selector + log);
    corpus.push_back("\x03<<A;;1;;2**00\r\n>");
    corpus.push_back("\x02$IFOS,12:3,1,2,0*00\r\n");
    corpus.push_back(std::string(1, '\x07'));
    for (const std::string& input : corpus) {
        EXPECT_EQ(nmea_parser_fuzz_entry(reinterpret_cast<const uint8_t*>(input.data()), input.size()), 0);
    }
}

}  // namespace
