/*
 * Gathers the samples of all routes in parallel arrays and opens the file after that, so a route
 * that fails leaves an existing file alone. CollectPoints strings the item shapes into points,
 * AddSamples spreads samples along them, and Write then builds two sentences per index. BuildGga
 * moves the clock, so it must run once per sample, in order. The last position lives in globals
 * shared by the writers and carries over into the next log.
 */
#include "engine/routing/simulation/RouteNmeaWriter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/routing/simulation/NmeaChecksum.h"
#include "foundation/geo/GeoDistance.h"
#include "platform/files/File.h"

namespace {

// Not 1 / 1.852: the simulated speed in knots has always been written with this factor.
constexpr double kKnotsPerKmh = 0.5403652869339673;
constexpr int32_t kLastSecondOfDay = 235959;
constexpr int32_t kMinStepDivisor = 10;
constexpr double kZeroDegrees = 0.00001;

// Degrees x 100 of the last written sample, for samples that fall on 0.
std::atomic<float> lastLatitude100{0.0f};
std::atomic<float> lastLongitude100{0.0f};

// ddmm.mmmm from degrees x 100, in float arithmetic as the log has always been written.
float ToNmeaMinutes(float degrees100) {
    // Needs a value that is not negative, which FieldValue provides. 48.5 degrees come in as 4850:
    // the whole part is 4800, the remaining 50 becomes 30 minutes, and the result is 4830.
    const float whole = std::floor(degrees100 * 0.01f) * 100.0f;
    return (degrees100 - whole) * 60.0f * 0.01f + whole;
}

// The value to write and whether it lies on the negative side.
float FieldValue(float degrees, const std::atomic<float>& last, bool& negative) {
    const double v = degrees;
    if (v >= -kZeroDegrees && v <= kZeroDegrees) {
        const float stored = last.load();
        negative = stored < 0.0f;
        return std::fabs(stored);
    }
    negative = degrees < 0.0f;
    return std::fabs(degrees) * 100.0f;
}

void AppendFormatted(std::string& out, const char* format, double value) {
    char text[64];
    const int n = std::snprintf(text, sizeof text, format, value);
    // snprintf returns the length the full text would need, so the copy is capped at the 63
    // characters stored; a negative return adds nothing.
    if (n > 0) out.append(text, std::min(static_cast<size_t>(n), sizeof text - 1));
}

}  // namespace

RouteNmeaWriter::RouteNmeaWriter(std::wstring fileName, std::vector<RouteResult> routes)
    : routes_(std::move(routes)), fileName_(std::move(fileName)) {}

RouteNmeaWriter::~RouteNmeaWriter() = default;

void RouteNmeaWriter::ResetLastWritten() {
    lastLatitude100.store(0.0f);
    lastLongitude100.store(0.0f);
}

int RouteNmeaWriter::Write() {
    if (routes_.empty()) return kFailed;
    for (const RouteResult& route : routes_) {
        std::vector<RoutePoint> points;
        if (!CollectPoints(route, points)) return kFailed;
        // Samples join those already there, so a second call of Write would put the routes in
        // twice.
        AddSamples(points);
    }
    const size_t count = longitudes_.size();
    if (fileName_.empty() || count == 0 || latitudes_.size() != count || itemLengths_.size() != count ||
        stepCounts_.size() != count || courses_.size() != count) {
        return kFailed;
    }
    file_ = platform::File::Open(fileName_, platform::kGenericWrite, 0, platform::Creation::CreateAlways);
    if (!file_) return kFailed;
    for (size_t i = 0; i < count; ++i) {
        BuildGga(i);
        BuildVtg(i);
        if (!WriteLine(ggaLine_) || !WriteLine(vtgLine_)) {
            file_.reset();
            return kFailed;
        }
    }
    file_.reset();
    return kWritten;
}

bool RouteNmeaWriter::WriteLine(const std::string& line) {
    uint32_t written = 0;
    return file_->Write(line.data(), static_cast<uint32_t>(line.size()), &written) && written == line.size();
}

bool RouteNmeaWriter::CollectPoints(const RouteResult& route, std::vector<RoutePoint>& points) const {
    const RouteIteratorPtr it = route.CreateIterator();
    if (!it) return false;
    bool any = false;
    GeoPoint last;
    std::vector<GeoPoint> shape;
    for (bool valid = it->IsValid(); valid; valid = it->Next()) {
        const RouteElement* item = it->Current();
        int32_t length = item->length;
        if (!it->GetShape(RouteShapeKey{item->position, item->linkId}, shape)) continue;
        for (const GeoPoint& p : shape) {
            // Adjoining shapes can share an end point; a repeat would make a stretch of zero
            // length without a direction.
            if (any && p.x == last.x && p.y == last.y) continue;
            // Length 47 gives 4 steps, while 7 counts as 10 and gives 1, so steps is at least 1.
            points.push_back({p.x, p.y, length, std::max(length, kMinStepDivisor) / kMinStepDivisor});
            // An item shorter than the step keeps its true length for its first point only.
            if (length < kMinStepDivisor) length = kMinStepDivisor;
            last = p;
            any = true;
        }
    }
    return true;
}

void RouteNmeaWriter::AddSamples(const std::vector<RoutePoint>& points) {
    double carried = 0.0;
    double course = 0.0;
    const size_t m = points.size();
    for (size_t i = 0; i < m; ++i) {
        const RoutePoint& p = points[i];
        const bool hasNext = i + 1 < m;
        if (hasNext) course = GeoBearing(GeoPoint{p.x, p.y}, GeoPoint{points[i + 1].x, points[i + 1].y});
        // The last point has no stretch ahead and is written as it stands, with the course of the
        // stretch before it.
        if (!hasNext || p.length <= minimumSteppedLength_ || p.steps < 1) {
            AddSample(p.x, p.y, p.length, p.steps, course);
            continue;
        }
        const RoutePoint& q = points[i + 1];
        const float dx = q.x - p.x;
        const float dy = q.y - p.y;
        const double d = GeoDistance(q.x, q.y, p.x, p.y);
        const int32_t step = p.length / p.steps;
        // carried is the distance not yet turned into samples. With a step of 10 and stretches of
        // 25 and 7, t = 2.5 gives two samples, halfway and at the end, and carries 5; then (5 + 7)
        // / 10 = 1.2 gives one sample and carries 2. A stretch too short for a sample passes its
        // whole distance on.
        const double t = (carried + d) / step;
        const auto n = static_cast<int32_t>(t);
        carried = step * (t - n);
        if (n == 0) continue;
        const float inverse = 1.0f / static_cast<float>(n);
        for (int32_t j = 1; j <= n; ++j) {
            AddSample(p.x + (inverse * dx) * static_cast<float>(j), p.y + (inverse * dy) * static_cast<float>(j),
                      p.length, p.steps, course);
        }
    }
}

void RouteNmeaWriter::AddSample(float x, float y, int32_t length, int32_t steps, double course) {
    longitudes_.push_back(x);
    latitudes_.push_back(y);
    itemLengths_.push_back(length);
    stepCounts_.push_back(steps);
    courses_.push_back(course);
}

void RouteNmeaWriter::AdvanceClock() {
    // The clock holds hhmmss as decimal digits, so the end of a minute needs a jump: 59 + 41 = 100
    // reads 00:01:00, and 5959 + 4041 = 10000 reads 01:00:00. Both end marks must move along, or
    // the next jump would be missed.
    if (clock_ != nextMinuteEnd_) {
        ++clock_;
    } else if (nextMinuteEnd_ < nextHourEnd_) {
        clock_ += 41;
        nextMinuteEnd_ += 100;
    } else if (clock_ == kLastSecondOfDay) {
        clock_ = 0;
        nextMinuteEnd_ = 59;
        nextHourEnd_ = 5959;
    } else {
        clock_ += 4041;
        nextMinuteEnd_ += 4100;
        nextHourEnd_ += 10000;
    }
}

void RouteNmeaWriter::BuildGga(size_t i) {
    AdvanceClock();
    bool south = false;
    bool west = false;
    const float latitude = ToNmeaMinutes(FieldValue(latitudes_[i], lastLatitude100, south));
    const float longitude = ToNmeaMinutes(FieldValue(longitudes_[i], lastLongitude100, west));
    char time[16];
    std::snprintf(time, sizeof time, "%.6d,", static_cast<int>(clock_));
    ggaLine_ = "$GPGGA,";
    ggaLine_ += time;
    AppendFormatted(ggaLine_, "%04f", latitude);
    ggaLine_ += south ? ",S," : ",N,";
    AppendFormatted(ggaLine_, "%010.4f", longitude);
    ggaLine_ += west ? ",W,1,08,1.1,203.9,M,48.0,M,,*" : ",E,1,08,1.1,203.9,M,48.0,M,,*";
    AppendNmeaChecksumAndEnd(ggaLine_);
    // Stored after both fields are made; any earlier, a sample on zero would stand in for itself.
    lastLatitude100.store(latitudes_[i] * 100.0f);
    lastLongitude100.store(longitudes_[i] * 100.0f);
}

void RouteNmeaWriter::BuildVtg(size_t i) {
    if (stepCounts_[i] == 0) stepCounts_[i] = 1;
    // A sample lasts one second, so the step is the speed in metres per second: length 47 in 4
    // steps gives 11, written as 0039.6 km/h and 0021.4 knots.
    const int32_t step = itemLengths_[i] / stepCounts_[i];
    const double kmh = static_cast<float>(step * 3.6);
    const double knots = kmh * kKnotsPerKmh;
    std::string course;
    AppendFormatted(course, "%05.1lf", courses_[i]);
    vtgLine_ = "$GPVTG,";
    vtgLine_ += course;
    vtgLine_ += ",T,";
    // The magnetic course repeats the true one; no variation is applied.
    vtgLine_ += course;
    vtgLine_ += ",M,";
    AppendFormatted(vtgLine_, "%06.1f", knots);
    vtgLine_ += ",N,";
    AppendFormatted(vtgLine_, "%06.1f", kmh);
    vtgLine_ += ",K*";
    AppendNmeaChecksumAndEnd(vtgLine_);
}
