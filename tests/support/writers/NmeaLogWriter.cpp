/*
 * Generates synthetic NMEA logs together with the values a reader should get from them. MakeTrack
 * computes a smooth drive, and Write turns each point into a cycle of two sentences, damages some
 * of them on request, and records in points_ what was written and whether a reader would complete
 * a cycle there. The expected numbers are taken after rounding to the written digits, so they can
 * be compared closely with parsed ones. RandomChunks then cuts a log into pieces, as a stream
 * might arrive. Randomness comes from seeded generators, so runs are repeatable.
 */
#include "tests/support/writers/NmeaLogWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>

namespace testsupport {

namespace {

// A negative result from snprintf signals an error and gives an empty string.
std::string Format(const char* format, auto... values) {
    char text[256];
    const int n = std::snprintf(text, sizeof text, format, values...);
    return std::string(text, n > 0 ? static_cast<size_t>(n) : 0);
}

// Time of day as written, and its whole hour, minute and second.
std::string TimeText(double secondsOfDay, bool tenths, int* hms = nullptr) {
    // Rounds before splitting, so carries reach the minute and hour: 59.996 s becomes 6000
    // hundredths and is written as 000100.00. The modulo wraps at midnight, so a track may run
    // past 86400 s. Without the fraction the hundredths are cut off, not rounded: 12.70 s gives
    // second 12.
    const long hundredths = std::lround(secondsOfDay * 100.0) % (86400L * 100);
    const long whole = hundredths / 100;
    if (hms) {
        hms[0] = static_cast<int>(whole / 3600);
        hms[1] = static_cast<int>(whole / 60 % 60);
        hms[2] = static_cast<int>(whole % 60);
    }
    std::string text = Format("%02ld%02ld%02ld", whole / 3600, whole / 60 % 60, whole % 60);
    if (tenths) text += Format(".%02ld", hundredths % 100);
    return text;
}

double Knots(double kmh) { return kmh / 1.852; }

bool In(const std::vector<std::pair<size_t, size_t>>& stretches, size_t i) {
    // Both ends of a stretch are included: {3, 5} covers points 3, 4 and 5. An empty list matches
    // nothing.
    for (const auto& [first, last] : stretches) {
        if (i >= first && i <= last) return true;
    }
    return false;
}

// Bodies without "$" and checksum; FrameNmea adds both.
const char* kGsa = "GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1";
const char* kGsv = "GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45";

}  // namespace

// XOR over the body, without the "$" and "*" that frame it. "AB" gives 0x41 ^ 0x42 = 0x03, an
// empty body 0.
uint8_t NmeaChecksum(std::string_view body) {
    uint8_t sum = 0;
    for (const char c : body) sum ^= static_cast<uint8_t>(c);
    return sum;
}

std::string FrameNmea(std::string_view body) {
    return "$" + std::string(body) + Format("*%02X\r\n", NmeaChecksum(body));
}

std::string NmeaMinutes(double degrees, int degreeDigits, double* written) {
    // Ten-thousandths of a minute, so that 59.99995 minutes carry into the degree.
    const long long units = std::llround(std::fabs(degrees) * 60.0 * 10000.0);
    // One degree is 60 * 10000 = 600000 units. 48.5 degrees are 29100000 units: 48 whole and
    // 300000 left, written as 4830.0000. The sign is dropped, so callers add the hemisphere
    // letter, and the value stored in written is also unsigned.
    const long long whole = units / 600000;
    const long long rest = units % 600000;
    if (written) *written = static_cast<double>(units) / 600000.0;
    return Format(degreeDigits == 2 ? "%02lld%02lld.%04lld" : "%03lld%02lld.%04lld", whole, rest / 10000, rest % 10000);
}

std::vector<TrackPoint> MakeTrack(size_t count, int hz, double latitude, double longitude,
                                  double startSecondsOfDay) {
    std::vector<TrackPoint> track;
    track.reserve(count);
    const double step = 1.0 / hz;
    for (size_t i = 0; i < count; ++i) {
        TrackPoint p;
        const double t = static_cast<double>(i) * step;
        p.secondsOfDay = startSecondsOfDay + t;
        p.speedKmh = 50.0 + 30.0 * std::sin(t / 40.0);
        p.course = std::fmod(84.0 + t * 3.0, 360.0);
        // Distance covered in one step, from km/h to metres per second: at 50 km/h and 10 Hz about
        // 1.39 m.
        const double metres = p.speedKmh / 3.6 * step;
        if (i > 0) {
            const TrackPoint& q = track.back();
            const double rad = q.course * std::numbers::pi / 180.0;
            // Moves on from the previous point along that point's course. A degree of latitude is
            // taken as 111320 m; a degree of longitude shrinks with the cosine of the latitude.
            // The first point stays at the given start.
            latitude += metres * std::cos(rad) / 111320.0;
            longitude += metres * std::sin(rad) / (111320.0 * std::cos(latitude * std::numbers::pi / 180.0));
        }
        p.latitude = latitude;
        p.longitude = longitude;
        p.altitude = 545.4 + std::fmod(t, 10.0);
        p.satellites = 5 + static_cast<int>(i % 7);
        p.hdop = 0.8 + 0.1 * static_cast<double>(i % 9);
        track.push_back(p);
    }
    return track;
}

std::string NmeaLogWriter::Gga(const TrackPoint& p, bool tenths, int quality) {
    // Hemisphere letters come from the sign that NmeaMinutes drops; exactly 0 counts as N and E.
    return FrameNmea("GPGGA," + TimeText(p.secondsOfDay, tenths) + "," + NmeaMinutes(p.latitude, 2) + "," +
                     (p.latitude < 0 ? "S" : "N") + "," + NmeaMinutes(p.longitude, 3) + "," +
                     (p.longitude < 0 ? "W" : "E") + Format(",%d,%02d,%.1f,%.1f,M,46.9,M,,", quality, p.satellites,
                                                            p.hdop, p.altitude));
}

std::string NmeaLogWriter::Vtg(const TrackPoint& p) {
    return FrameNmea(Format("GPVTG,%05.1f,T,,M,%05.1f,N,%05.1f,K", p.course, Knots(p.speedKmh), p.speedKmh));
}

std::string NmeaLogWriter::Rmc(const TrackPoint& p, bool tenths, const std::string& date) {
    return FrameNmea("GPRMC," + TimeText(p.secondsOfDay, tenths) + ",A," + NmeaMinutes(p.latitude, 2) + "," +
                     (p.latitude < 0 ? "S" : "N") + "," + NmeaMinutes(p.longitude, 3) + "," +
                     (p.longitude < 0 ? "W" : "E") +
                     Format(",%05.1f,%05.1f,", Knots(p.speedKmh), p.course) + date + ",,,A");
}

std::string NmeaLogWriter::Write(const std::vector<TrackPoint>& track) {
    std::mt19937 random(options_.seed);
    // A rate of 0 or less turns the damage off without drawing a number; a rate of 1 hits every
    // time. Adding or reordering draws changes which sentences are damaged for a given seed.
    const auto hit = [&](int every) { return every > 0 && random() % static_cast<uint32_t>(every) == 0; };
    points_.clear();
    std::string log;
    // The reader's run over the readable cycle sentences (inputs 1 and 2).
    int progress = 0;
    size_t lastFirst = 0;
    const bool tenths = options_.tenthsOfSeconds;
    for (size_t i = 0; i < track.size(); ++i) {
        const TrackPoint& p = track[i];
        WrittenPoint w;
        w.noFix = In(options_.noFix, i);
        w.emptyFields = In(options_.emptyFields, i);
        int hms[3];
        const std::string time = TimeText(p.secondsOfDay, tenths, hms);
        w.hour = hms[0];
        w.minute = hms[1];
        w.second = hms[2];

        std::vector<std::string> cycle;
        if (w.emptyFields) {
            cycle = {FrameNmea("GPGGA," + time + ",,,,,0,,,,M,,M,,"),
                     options_.layout == NmeaLayout::GgaVtg ? FrameNmea("GPVTG,,T,,M,,N,,K")
                                                           : FrameNmea("GPRMC," + time + ",V,,,,,,," + options_.date + ",,,N")};
            // The pair was built with GGA first; this layout needs RMC first, since the position
            // in the cycle decides the input number below.
            if (options_.layout == NmeaLayout::RmcGga) std::swap(cycle[0], cycle[1]);
        } else {
            const std::string gga = Gga(p, tenths, w.noFix ? 0 : 1);
            if (options_.layout == NmeaLayout::GgaVtg) {
                cycle = {gga, Vtg(p)};
            } else {
                cycle = {Rmc(p, tenths, options_.date), gga};
            }
            // Stores the position as rounded in the text, then restores the sign.
            NmeaMinutes(p.latitude, 2, &w.latitude);
            NmeaMinutes(p.longitude, 3, &w.longitude);
            if (p.latitude < 0) w.latitude = -w.latitude;
            if (p.longitude < 0) w.longitude = -w.longitude;
            // The expected speed is in the unit of the sentence that carries it: km/h for VTG,
            // knots for RMC. Formatting to one decimal and parsing back gives the same rounding as
            // the text.
            const double speed = options_.layout == NmeaLayout::GgaVtg ? p.speedKmh : Knots(p.speedKmh);
            w.speedField = std::stod(Format("%.1f", speed));
            w.courseField = std::stod(Format("%.1f", p.course));
            w.altitude = std::stod(Format("%.1f", p.altitude));
            w.hdop = std::stod(Format("%.1f", p.hdop));
            w.satellites = p.satellites;
        }
        for (size_t k = 0; k < cycle.size(); ++k) {
            std::string sentence = cycle[k];
            bool readable = true;
            if (hit(options_.badChecksumEvery)) {
                // One more than the right checksum, still two digits.
                const size_t star = sentence.rfind('*');
                // Wraps from FF to 00, so the result always differs from the right checksum and
                // still fits two digits.
                const int sum = (std::stoi(sentence.substr(star + 1, 2), nullptr, 16) + 1) & 0xFF;
                sentence.replace(star + 1, 2, Format("%02X", sum));
                readable = false;
            } else if (hit(options_.missingDelimiterEvery)) {
                sentence.erase(sentence.rfind('*'), 1);
                readable = false;
            }
            if (readable) {
                const int n = static_cast<int>(k) + 1;
                // A damaged sentence leaves progress untouched. If point 3 loses its second
                // sentence and point 4 its first, point 4's second completes the cycle, with
                // firstFrom 3. A readable first sentence always restarts at 1; a second one
                // without a first resets to 0.
                progress = progress == n - 1 ? n : (n == 1 ? 1 : 0);
                if (n == 1) lastFirst = i;
                if (progress == 2) {
                    w.delivers = true;
                    w.firstFrom = lastFirst;
                    progress = 0;
                }
            }
            log += sentence;
            // Inserted between the two cycle sentences, never damaged and not counted in progress.
            if (k == 0 && options_.satelliteSentences) log += FrameNmea(kGsa) + FrameNmea(kGsv);
        }
        points_.push_back(w);
    }
    return log;
}

std::vector<std::string_view> RandomChunks(std::string_view text, uint32_t seed, size_t maxChunk) {
    // The raw generator output is used, without a distribution, so a seed gives the same cuts with
    // any standard library.
    std::mt19937 random(seed);
    std::vector<std::string_view> chunks;
    size_t pos = 0;
    while (pos < text.size()) {
        // Sizes run from 1 to maxChunk, which must not be 0, and the last piece is cut to what is
        // left. The pieces are views into text, so its storage must outlive them.
        const size_t size = std::min(text.size() - pos, 1 + random() % maxChunk);
        chunks.push_back(text.substr(pos, size));
        pos += size;
    }
    return chunks;
}

}  // namespace testsupport
