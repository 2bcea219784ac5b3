/*
 * Calculates the demo route and writes it as an NMEA log of a drive with one fix a second.
 * InstallDriveLog reads the demo source, asks DemoCore for the start and CalculateDemoRoute for
 * the route, has RoutePieces join the route's elements into directed pieces, and lets DriveAlong
 * time them. Coordinates are degrees with x as longitude and y as latitude; distances are metres,
 * and speeds are metres per second inside DriveAlong but km/h in the profile and the track.
 */
#include "tools/demodata/DemoDrive.h"

#include <algorithm>
#include <cmath>

#include "engine/mapdb/route/IRouteIterator.h"
#include "engine/mapdb/route/RouteElement.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/geo/GeoDistance.h"
#include "tools/demodata/DemoCore.h"
#include "tools/demodata/SourceText.h"

namespace demodata {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The walk's step along the shape.
constexpr double kStepMetres = 1.0;
// A change of heading above this is a turn, taken at the slowest class speed.
constexpr double kTurnDegrees = 30.0;
// Keeps the low five bits, 0 to 31: 0x45 gives 5. DriveAlong maps classes beyond the profile's
// table to its last entry.
constexpr uint8_t kClassMask = 0x1F;
// The drive starts at noon, as the parked car's log does: the day map shows.
constexpr double kDriveStartSecondsOfDay = 12 * 3600.0;
// Standing at the destination before the log ends.
constexpr double kEndStandSeconds = 5.0;

double Metres(GeoPoint a, GeoPoint b) { return GeoDistanceNear(a.x, a.y, b.x, b.y); }

// Degrees clockwise from north.
double Bearing(GeoPoint a, GeoPoint b) {
    // A degree of longitude shrinks with the cosine of the latitude, to half at 60 degrees, so the
    // east part is scaled before the angle is taken. Passing east first makes atan2 count
    // clockwise from north: due west comes out as -90 and becomes 270.
    const double lat = (a.y + b.y) * 0.5 * kPi / 180.0;
    const double east = (b.x - a.x) * std::cos(lat);
    const double north = b.y - a.y;
    double degrees = std::atan2(east, north) * 180.0 / kPi;
    if (degrees < 0.0) degrees += 360.0;
    return degrees;
}

double TurnAngle(double before, double after) {
    double d = std::fabs(after - before);
    // Headings wrap at 360: 350 and 10 differ by 340, which is really a turn of 20.
    return d > 180.0 ? 360.0 - d : d;
}

// The item's line in driving order: its first point is the one nearer to where the drive
// comes from.
void Orient(std::vector<GeoPoint>& line, GeoPoint comingFrom) {
    if (line.size() > 1 && Metres(line.back(), comingFrom) < Metres(line.front(), comingFrom)) {
        std::reverse(line.begin(), line.end());
    }
}

struct Item {
    std::vector<GeoPoint> line;
    int roadClass = 0;
    int32_t linkId = 0;
};

std::vector<Item> RouteItems(const RouteResult& route) {
    std::vector<Item> items;
    RouteIteratorPtr it = route.CreateIterator();
    for (bool more = it && it->IsValid(); more; more = it->Next()) {
        const RouteElement* e = it->Current();
        if (e == nullptr) continue;
        Item item;
        item.line = e->polyline;
        // An element without a shape still gives one point, so line is never empty and RoutePieces
        // can call front and back on it.
        if (item.line.empty()) item.line.push_back(e->position);
        item.roadClass = e->street[0] & kClassMask;
        item.linkId = e->linkId;
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

std::vector<int32_t> RouteLinks(const RouteResult& route) {
    std::vector<int32_t> links;
    for (const Item& item : RouteItems(route)) links.push_back(item.linkId);
    return links;
}

std::vector<DrivePiece> RoutePieces(const RouteResult& route) {
    std::vector<Item> items = RouteItems(route);
    if (items.empty()) return {};
    // The first item runs towards the second; every other one away from the one before.
    if (items.size() > 1) {
        // The first item has nothing before it, so its direction comes from the second: the end
        // with the smaller gap to either end of that one has to be last. If the front lies 0 m
        // from it and the back 80 m, the line is reversed.
        const std::vector<GeoPoint>& next = items[1].line;
        const GeoPoint front = items[0].line.front();
        const GeoPoint back = items[0].line.back();
        const double frontGap = std::min(Metres(front, next.front()), Metres(front, next.back()));
        const double backGap = std::min(Metres(back, next.front()), Metres(back, next.back()));
        if (frontGap < backGap) std::reverse(items[0].line.begin(), items[0].line.end());
    }
    std::vector<DrivePiece> pieces;
    GeoPoint at = items[0].line.front();
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) Orient(items[i].line, at);
        for (const GeoPoint& point : items[i].line) {
            // Points closer than a centimetre make no piece, which keeps zero-length pieces
            // without a heading out of DriveAlong. A gap between two items becomes a piece of the
            // later one, so the drive does not jump.
            if (Metres(at, point) > 0.01) pieces.push_back({at, point, items[i].roadClass, items[i].linkId});
            at = point;
        }
    }
    return pieces;
}

std::vector<testsupport::TrackPoint> DriveAlong(const std::vector<DrivePiece>& pieces, const DemoSource& profile,
                                                double startSecondsOfDay) {
    // The shape sampled every step: position, heading, the speed allowed there (m/s).
    struct Sample {
        GeoPoint point;
        double course = 0.0;
        double limit = 0.0;
        double speed = 0.0;
    };
    const double turnSpeed = *std::min_element(profile.classSpeed.begin(), profile.classSpeed.end()) / 3.6;
    std::vector<Sample> samples;
    for (size_t p = 0; p < pieces.size(); ++p) {
        const DrivePiece& piece = pieces[p];
        const size_t roadClass = std::min<size_t>(static_cast<size_t>(std::max(piece.roadClass, 0)), DemoSource::kRoadClasses - 1);
        const double limit = profile.classSpeed[roadClass] / 3.6;
        const double course = Bearing(piece.from, piece.to);
        if (p > 0 && TurnAngle(Bearing(pieces[p - 1].from, pieces[p - 1].to), course) > kTurnDegrees) {
            // The corner gets a sample of its own with the lower limit. The piece's first sample
            // follows at the same point, so the gap between them is 0 and adds no time.
            samples.push_back({piece.from, course, std::min(limit, turnSpeed), 0.0});
        }
        const double length = Metres(piece.from, piece.to);
        // Rounded up so that a step is not longer than a metre: 2.5 m gives 3 samples at 0, 1/3
        // and 2/3 of the piece. The end point is left out because the next piece starts there; the
        // last one is added after the loop.
        const auto steps = static_cast<size_t>(std::ceil(length / kStepMetres));
        for (size_t s = 0; s < steps; ++s) {
            const double f = static_cast<double>(s) / static_cast<double>(steps);
            const GeoPoint point{static_cast<float>(piece.from.x + (piece.to.x - piece.from.x) * f),
                                 static_cast<float>(piece.from.y + (piece.to.y - piece.from.y) * f)};
            samples.push_back({point, course, limit, 0.0});
        }
    }
    if (!pieces.empty()) samples.push_back({pieces.back().to, samples.empty() ? 0.0 : samples.back().course, 0.0, 0.0});
    if (samples.empty()) return {};
    // Standing at both ends; between them the fastest speed the acceleration allows.
    std::vector<double> gaps(samples.size(), 0.0);
    for (size_t i = 1; i < samples.size(); ++i) gaps[i] = Metres(samples[i - 1].point, samples[i].point);
    const double a = profile.turnAcceleration;
    samples.front().limit = 0.0;
    samples.front().speed = 0.0;
    // The forward pass limits speeding up: the new speed squared is at most the old one squared
    // plus twice acceleration times gap. With an acceleration of 1 and gaps of 1 m, a start from
    // rest gives 0, 1.41, 2 and so on up to the limit.
    for (size_t i = 1; i < samples.size(); ++i) {
        samples[i].speed = std::min(samples[i].limit, std::sqrt(samples[i - 1].speed * samples[i - 1].speed + 2.0 * a * gaps[i]));
    }
    // The backward pass does the same for braking, from the last sample's speed of 0, so the car
    // slows down ahead of a corner or the end. It must follow the forward pass, because it lowers
    // speeds already set.
    for (size_t i = samples.size() - 1; i-- > 0;) {
        samples[i].speed = std::min(samples[i].speed, std::sqrt(samples[i + 1].speed * samples[i + 1].speed + 2.0 * a * gaps[i + 1]));
    }
    // Arrival time at every sample, from the mean speed over each gap.
    std::vector<double> arrival(samples.size(), 0.0);
    for (size_t i = 1; i < samples.size(); ++i) {
        const double mean = 0.5 * (samples[i - 1].speed + samples[i].speed);
        arrival[i] = arrival[i - 1] + (gaps[i] > 0.0 && mean > 0.0 ? gaps[i] / mean : 0.0);
    }
    std::vector<testsupport::TrackPoint> track;
    auto fix = [&](double seconds, const Sample& at, GeoPoint point, double speed) {
        testsupport::TrackPoint t;
        t.secondsOfDay = startSecondsOfDay + seconds;
        t.latitude = point.y;
        t.longitude = point.x;
        t.speedKmh = speed * 3.6;
        t.course = at.course;
        track.push_back(t);
    };
    const auto standing = static_cast<size_t>(std::llround(profile.standSeconds));
    for (size_t s = 0; s < standing; ++s) fix(static_cast<double>(s), samples.front(), samples.front().point, 0.0);
    const double driveSeconds = arrival.back();
    size_t i = 0;
    // t stays below the last arrival time, so i stops before the last sample. Samples with equal
    // arrival times are passed together, so a fix at a corner takes the new heading.
    for (double t = 0.0; t < driveSeconds; t += 1.0) {
        while (i + 1 < samples.size() && arrival[i + 1] <= t) ++i;
        const Sample& a0 = samples[i];
        const Sample& a1 = samples[std::min(i + 1, samples.size() - 1)];
        const double span = arrival[std::min(i + 1, samples.size() - 1)] - arrival[i];
        const double f = span > 0.0 ? (t - arrival[i]) / span : 0.0;
        const GeoPoint point{static_cast<float>(a0.point.x + (a1.point.x - a0.point.x) * f),
                             static_cast<float>(a0.point.y + (a1.point.y - a0.point.y) * f)};
        fix(static_cast<double>(standing) + t, a0, point, a0.speed + (a1.speed - a0.speed) * f);
    }
    // The loop above made ceil(driveSeconds) fixes, so the stand goes on at the next full second:
    // a drive of 12.4 s has fixes at 0 to 12, and the end starts at 13, both counted after the
    // first stand.
    const double end = static_cast<double>(standing) + std::ceil(driveSeconds);
    for (size_t s = 0; s < static_cast<size_t>(kEndStandSeconds); ++s) {
        fix(end + static_cast<double>(s), samples.back(), samples.back().point, 0.0);
    }
    return track;
}

RouteResult CalculateDemoRoute(DemoCore& core, GeoPoint from, const DemoPlace& destination, const std::string& file) {
    const quor::IntfPtr<IRouting> routing = core.Core().GetRouting(true);
    const IRouteManagerPtr plan = core.Core().CreateRouteManager();
    const ITargetPtr start = core.Core().CreateTarget();
    if (!routing || !plan || !start || !start->SetKind(ITarget::kCurrentPosition, &from)) {
        throw SourceError(file, destination.line, "the navigation core has no routing");
    }
    const ITargetPtr to = core.MakeTarget(file, destination, ITarget::kPlace);
    if (!plan->Insert(start, IRouteManager::kAppend) || !plan->Insert(to, IRouteManager::kAppend)) {
        throw SourceError(file, destination.line, "the route plan refuses the demo drive's targets");
    }
    ITargetPtr failing;
    const int status = routing->CalculateRoutePlan(plan, failing, nullptr, false, false);
    RouteResult route;
    to->GetRouteResult(&route);
    if (status != RouteResult::kRouteAvailable || route.status != RouteResult::kRouteAvailable || RouteLinks(route).empty()) {
        throw SourceError(file, destination.line, "no route from the demo start to the destination (status " +
                                                      std::to_string(status) + ")");
    }
    return route;
}

void InstallDriveLog(const std::string& source, const std::string& root, const std::string& target,
                     const std::string& settings) {
    const DemoSource demo = ReadDemoSource(source);
    std::vector<testsupport::TrackPoint> track;
    {
        // The scope ends the core before the log is written, so Release has already restored the
        // device root; track is plain data and lives on.
        DemoCore core(root);
        core.UseProgramRoutingSettings(settings);
        const ITargetPtr start = core.MakeTarget(source, demo.start, ITarget::kPlace);
        GeoPoint from;
        if (!start->GetPosition(&from)) throw SourceError(source, demo.start.line, "the demo start has no position");
        const RouteResult route = CalculateDemoRoute(core, from, demo.destination, source);
        track = DriveAlong(RoutePieces(route), demo, kDriveStartSecondsOfDay);
    }
    // DriveAlong returns nothing for a route without pieces, even with a standing time set. The
    // check comes before the write, so an existing log is not replaced by an empty one.
    if (track.empty()) throw SourceError(source, demo.destination.line, "the demo route has no shape");
    testsupport::NmeaLogWriter writer;
    WriteAtomically(target, writer.Write(track));
}

}  // namespace demodata
