#pragma once
// Receiver logs for the positioning tests: framed NMEA sentences, and a writer that drives a
// track out as GGA+VTG or RMC+GGA cycles with switchable faults (bad checksums, lost
// checksum delimiters, satellite sentences in between, stretches without a fix or with
// empty fields). It records, per track point, what it wrote, so tests know which fixes a
// parser must deliver and with which values.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// XOR of the bytes of a sentence body (between "$" and "*").
uint8_t NmeaChecksum(std::string_view body);
// "$" + body + "*HH" + CR LF.
std::string FrameNmea(std::string_view body);

struct TrackPoint {
    double secondsOfDay = 0.0;  // UTC; hundredths are written at rates above 1 Hz
    double latitude = 0.0;      // degrees, north positive
    double longitude = 0.0;     // degrees, east positive
    double speedKmh = 0.0;
    double course = 0.0;  // degrees
    double altitude = 500.0;
    int satellites = 8;
    double hdop = 0.9;
};

// A smooth drive from a start point: hz points per second for the given number of points,
// speed and course changing from point to point.
std::vector<TrackPoint> MakeTrack(size_t count, int hz, double latitude = 48.1173, double longitude = 11.5167,
                                  double startSecondsOfDay = 12 * 3600 + 35 * 60 + 19.0);

enum class NmeaLayout {
    GgaVtg,  // time, position, quality from GGA; course and km/h from VTG
    RmcGga,  // time, position, knots, course, date from RMC; quality from GGA
};

struct NmeaLogOptions {
    NmeaLayout layout = NmeaLayout::GgaVtg;
    bool tenthsOfSeconds = false;  // "hhmmss.ss" times (10 Hz logs)
    // About one sentence in `faultEvery` gets the fault (0: none).
    int badChecksumEvery = 0;
    int missingDelimiterEvery = 0;
    bool satelliteSentences = false;  // GSA and GSV after every cycle's first sentence
    // Stretches of points (first, last inclusive, by index) written with quality 0, or with
    // empty position, speed, course, satellite and dilution fields (and quality 0).
    std::vector<std::pair<size_t, size_t>> noFix;
    std::vector<std::pair<size_t, size_t>> emptyFields;
    uint32_t seed = 1;
    std::string date = "260808";  // ddmmyy for RMC
};

// What the log says of one track point.
struct WrittenPoint {
    // A reader completes a cycle with this point's last sentence: a fix comes out here. It
    // carries the fields of the first sentence of point `firstFrom`, which is this point
    // unless that sentence was lost and an earlier one is still the last readable.
    bool delivers = false;
    size_t firstFrom = 0;
    bool noFix = false;
    bool emptyFields = false;
    // The values as written (rounded like the texts).
    double latitude = 0.0;
    double longitude = 0.0;
    double speedField = 0.0;  // the number in the speed field: km/h (VTG) or knots (RMC)
    double courseField = 0.0;
    double altitude = 0.0;
    double hdop = 0.0;
    int satellites = 0;
    int hour = 0, minute = 0, second = 0;
};

class NmeaLogWriter {
public:
    explicit NmeaLogWriter(NmeaLogOptions options = {}) : options_(std::move(options)) {}

    // The whole log; Points() then describes each track point.
    std::string Write(const std::vector<TrackPoint>& track);
    const std::vector<WrittenPoint>& Points() const { return points_; }

    // The cycle sentences of one point, framed, without faults.
    static std::string Gga(const TrackPoint& p, bool tenths, int quality = 1);
    static std::string Vtg(const TrackPoint& p);
    static std::string Rmc(const TrackPoint& p, bool tenths, const std::string& date);

private:
    NmeaLogOptions options_;
    std::vector<WrittenPoint> points_;
};

// "ddmm.mmmm" (or "dddmm.mmmm") of the magnitude, and the value it stands for in degrees.
std::string NmeaMinutes(double degrees, int degreeDigits, double* written = nullptr);

// Cuts text into pieces of random sizes from 1 to maxChunk bytes (deterministic per seed).
std::vector<std::string_view> RandomChunks(std::string_view text, uint32_t seed, size_t maxChunk = 2048);

}  // namespace testsupport
