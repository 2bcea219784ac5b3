// Seeds of the positioning entries: receiver logs from the NMEA log writer in each layout
// (with and without faults), and the positioning configuration.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/writers/GpsTmcRecordingWriter.h"
#include "tests/support/writers/NmeaLogWriter.h"

namespace {

// Recordings of the combined receiver for the stream replay: sentences of a track with
// group lines between them, noise and damaged lines, and a recording cut inside a sentence.
void StreamReplays(seeds::SeedFolder& out, const std::string& track) {
    testsupport::GpsTmcRecordingWriter mixed;
    size_t start = 0;
    for (int group = 0; start < track.size(); ++group) {
        size_t end = track.find('\n', start);
        if (end == std::string::npos) end = track.size() - 1;
        mixed.Noise(track.substr(start, end + 1 - start));
        mixed.Group({static_cast<uint16_t>(0xD318), static_cast<uint16_t>(0x8000 | group), 0x1234, 0x5678});
        start = end + 1;
    }
    out.Add("gps_stream_replay", "track-and-groups", mixed.Str());
    testsupport::GpsTmcRecordingWriter damaged;
    damaged.Sentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    damaged.Noise("$GPRMC,12\r\n0123ZZZZ\n%%%\n$GPGGA,1,2,3*XX\r\n" + std::string(300, '$'));
    damaged.Sentence("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W");
    out.Add("gps_stream_replay", "damaged", damaged.Str());
    const std::string whole = mixed.Str();
    out.Add("gps_stream_replay", "cut", whole.substr(0, whole.size() / 2 + 7));
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    const std::vector<testsupport::TrackPoint> track = testsupport::MakeTrack(6, 1);
    testsupport::NmeaLogOptions rmc;
    rmc.layout = testsupport::NmeaLayout::RmcGga;
    rmc.satelliteSentences = true;
    testsupport::NmeaLogOptions faults;
    faults.badChecksumEvery = 3;
    faults.missingDelimiterEvery = 4;
    faults.tenthsOfSeconds = true;
    faults.emptyFields = {{1, 2}};
    const std::string logs[] = {testsupport::NmeaLogWriter().Write(track), testsupport::NmeaLogWriter(rmc).Write(track),
                                testsupport::NmeaLogWriter(faults).Write(track)};
    const char* const names[] = {"gga-vtg", "rmc-gga", "faults"};
    for (size_t i = 0; i < 3; ++i) {
        // Byte 0: the format (its value modulo the formats) and the piece size.
        out.Add("nmea_parser", std::string(names[i]) + "-whole", std::string(1, '\0') + logs[i]);
        out.Add("nmea_parser", std::string(names[i]) + "-pieces", std::string(1, static_cast<char>(4 * 13 + i)) + logs[i]);
        // Bytes 0-1: the driver's buffer size.
        out.Add("gps_text_sources", names[i], std::string("\x08\x00", 2) + logs[i]);
    }
    out.Add("nmea_parser", "ifos", std::string(1, static_cast<char>(4 * 7 + 5)) +
                                       "$IFOS,123519.00,4807.038,01131.000,1,545.4,12.5,270.0*00\r\n");
    out.Add("gps_text_sources", "small-buffer", std::string("\x00\x10", 2) + logs[0]);

    // Byte 0 even: a demo file (bytes 1-2 the start position + 16, byte 3 the speed * 16).
    out.Add("gps_byte_sources", "demo-from-start", std::string("\x00\x10\x00\x10", 4) + logs[0]);
    out.Add("gps_byte_sources", "demo-midway-fast", std::string("\x00\x60\x00\xF0", 4) + logs[1]);
    out.Add("gps_byte_sources", "demo-faults-past-end", std::string("\x00\xFF\x7F\x01", 4) + logs[2]);
    // Byte 0 odd: a receiver's answer on the port (byte 1 the baud rate, bit 7 a second port).
    out.Add("gps_byte_sources", "port-nmea", std::string("\x01\x02", 2) + logs[0].substr(0, 200));
    out.Add("gps_byte_sources", "port-noise", std::string("\x01\x81", 2) + "\xFF\x56\x56$GN,1*00\r\n$G");
    out.Add("gps_byte_sources", "port-late-nmea", std::string("\x01\x04", 2) + std::string(100, '\x00') + "$GPGGA");

    const std::string config =
        "; positioning configuration\r\n[PosSys]\r\nIni=spgps.ini\r\nPositioner=Default Positioner\r\n"
        "MapMatcher=Default MapMatcher\r\nSimulation=Default Simulation\r\nSensor1=Default Sensor Gps\r\n"
        "[Default Positioner]\r\nMatchedPositionLog1=GPRMC,utctime\r\nMatchedPositionLog2=GPGGA,utctime\r\n"
        "[Default MapMatcher]\r\nIgnoreOneWay=1\r\nGpsMode=2\r\n[Default Simulation]\r\nSpeed=2.500000\r\n"
        "[Default Sensor Gps]\r\nDataType=GPS\r\nParser=Default Sensor Gps Parser\r\n"
        "Connection=Default Sensor Gps Serial\r\n[Default Sensor Gps Parser]\r\nStartDelimiter=$\r\n"
        "AutoDetectEnabled=0\r\nAutoDetectTimeout=30\r\nInput3=GPRMC,utctime\r\n[Default Sensor Gps Serial]\r\n"
        "ConnectionType=1\r\nPort=3\r\nBaudRate=9600\r\nTimeOut=2\r\nReadMode=2\r\n[Snaping]\r\nMaxDistance=40\r\n";
    out.Add("possys_config", "full", config);
    out.Add("possys_config", "can", "[PosSys]\nSensor1=Default Sensor Gps\n[Default Sensor Gps Serial]\n"
                                    "ConnectionType=2\nCanId=0x123\nPort=\n" + std::string(300, 'x') + "=1\n");
    StreamReplays(out, logs[1]);
    return out.Finish();
}
