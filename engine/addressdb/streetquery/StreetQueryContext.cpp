/*
 * Answers house-number, position and crossing questions for a list of road element ids, reading
 * the map afresh on each call. The house-number methods walk the ids, fetch one record at a time
 * through ReadHouseNumbers and turn it into HouseNumberRanges; an element without a record is
 * passed over. Positions also need the element's points, and names go through Qualifier when the
 * context qualifies them. Nothing is kept between calls but the database reference and the naming
 * flag, so calls need no particular order.
 */
#include "engine/addressdb/streetquery/StreetQueryContext.h"

#include <algorithm>
#include <limits>
#include <list>
#include <map>
#include <new>
#include <set>

#include "engine/addressdb/elements/ElementNameMatch.h"
#include "engine/addressdb/elements/FilteredElementIterator.h"
#include "engine/addressdb/housenumbers/HouseNumberRanges.h"
#include "engine/addressdb/streetquery/CrossingObject.h"
#include "engine/addressdb/streetquery/PolylineSampler.h"
#include "engine/addressdb/streetquery/StreetPositionResult.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/elements/ElementShape.h"
#include "engine/mapdb/housenumbers/HouseNumberRecord.h"
#include "engine/mapdb/names/NameFile.h"
#include "engine/mapdb/overlay/IMapShape.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/geo/PlanarGeometry.h"
#include "foundation/threads/ReadWriteLock.h"

namespace {

// Candidates of the crossing search: [1000, 1091).
constexpr uint32_t kCandidateFrom = 1000;
constexpr uint32_t kCandidateTo = 1091;
// More positions than this on one element come only from damaged numbers: the element is
// then sampled at this many points and the number's place scaled to them.
constexpr uint32_t kMaxSampledNumbers = 65536;

struct PositionEntry {
    std::wstring name;
    GeoPoint position;
    int32_t kind = 0;
};

// Middle by count of points, not by length: of two points it takes the second, of five the third.
// The list must not be empty, so callers test that first.
GeoPoint MiddlePoint(const std::vector<GeoPoint>& points) { return points[points.size() / 2]; }

}  // namespace

bool StreetQueryContext::ReadHouseNumbers(int32_t id, HouseNumberRecord& out, uint32_t variant) {
    out = HouseNumberRecord();
    // The shared lock spans both the open check and the read, so a thread taking the lock
    // exclusively cannot change the store between them.
    SharedLockScope lock(database_.GetLock());
    if (!database_.GetElementStore().IsOpen()) return false;
    return database_.GetHouseNumbers(id, out, variant);
}

std::vector<GeoPoint> StreetQueryContext::ElementPoints(int32_t id) {
    std::vector<GeoPoint> points;
    const IMapShapePtr shape = database_.GetShape(id);
    if (shape == nullptr) return points;
    const int count = shape->GetPointCount();
    // A negative count would turn into a huge size_t and make reserve throw; it becomes 0 here.
    points.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) points.push_back(shape->GetPoint(i)->ToGeoPoint());
    return points;
}

// An element whose names do not fit streetName gives an empty text, whatever the match call wrote
// before it failed.
std::wstring StreetQueryContext::Qualifier(int32_t id, const std::wstring& streetName) {
    std::wstring qualifier;
    if (!MatchElementBaseName(database_, id, streetName, qualifier)) qualifier.clear();
    return qualifier;
}

// A qualifying context returns the qualifier alone, without the street name, so this text can be
// empty.
std::wstring StreetQueryContext::ResultName(int32_t id, const std::wstring& streetName) {
    return qualifyNames_ ? Qualifier(id, streetName) : streetName;
}

bool StreetQueryContext::HasHouseNumber(const std::vector<int32_t>& ids, const HouseNumber& number,
                                        uint32_t variant) {
    if (ids.empty() || number.IsEmpty()) return false;
    for (const int32_t id : ids) {
        HouseNumberRecord record;
        if (!ReadHouseNumbers(id, record, variant)) continue;
        HouseNumberPosition position;
        if (HouseNumberRanges::FromRecord(record).Match(number, position)) return true;
    }
    return false;
}

bool StreetQueryContext::ListHouseNumbers(const std::vector<int32_t>& ids, std::vector<std::wstring>& out,
                                          uint32_t variant) {
    for (const int32_t id : ids) {
        HouseNumberRecord record;
        if (!ReadHouseNumbers(id, record, variant)) continue;
        std::vector<std::wstring> texts;
        static_cast<void>(HouseNumberRanges::FromRecord(record).ListNumbers(texts));
        out.insert(out.end(), texts.begin(), texts.end());
    }
    // Sorting must come first because unique drops only neighbouring repeats. The order is that of
    // text, so "10" comes before "9". Texts already in out on entry are sorted in and count
    // towards the return value as well.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return !out.empty();
}

std::vector<StreetPositionResultPtr>& StreetQueryContext::LocateHouseNumber(
    std::vector<StreetPositionResultPtr>& out, const std::vector<int32_t>& ids, const HouseNumber& number,
    bool fallback, const std::wstring& streetName, uint32_t variant) {
    // Keyed by element id: this gives the output its order and leaves one entry when ids repeats
    // an element.
    std::map<int32_t, PositionEntry> found;
    if (!number.IsEmpty()) {
        for (const int32_t id : ids) {
            HouseNumberRecord record;
            if (!ReadHouseNumbers(id, record, variant)) continue;
            HouseNumberPosition at;
            if (!HouseNumberRanges::FromRecord(record).Match(number, at)) continue;
            const std::vector<GeoPoint> points = ElementPoints(id);
            // An element without geometry has nowhere to put the number.
            if (points.empty()) continue;
            GeoPoint position = MiddlePoint(points);
            if (record.wide != 0) {
                PolylineSampler sampler;
                sampler.SetPoints(points);
                std::vector<GeoPoint> sampled;
                uint32_t count = at.count;
                uint64_t index = at.index;
                if (count > kMaxSampledNumbers) {
                    // Scales the centre of the number's piece, (index + 0.5) / count, to the
                    // smaller number of pieces. Index 1000 of 131072 gives 2001 * 65536 / 262144 =
                    // 500. An index below count stays below kMaxSampledNumbers, and the 64-bit
                    // product has room for a 32-bit count and index.
                    index = (2 * index + 1) * kMaxSampledNumbers / (2 * static_cast<uint64_t>(count));
                    count = kMaxSampledNumbers;
                }
                sampler.Sample(static_cast<int>(count), sampled);
                // Rounding may leave the sampler a point short at the line's end: the last
                // point it gave stands in.
                if (!sampled.empty()) position = sampled[std::min<uint64_t>(index, sampled.size() - 1)];
            }
            found.emplace(id, PositionEntry{ResultName(id, streetName), position, at.side});
        }
    }
    // An empty number also ends up here, since it skips the search above.
    if (found.empty() && fallback && !ids.empty()) {
        int32_t chosen = ids.front();
        if (ids.size() > 1) {
            std::vector<std::vector<GeoPoint>> shapes;
            float sumX = 0.0f;
            float sumY = 0.0f;
            size_t total = 0;
            // The reference point is the plain average of all points, so an element with many
            // points pulls it harder than a long one with few. Points at x 0, 2, 2 and 4 average
            // to 2.
            for (const int32_t id : ids) {
                shapes.push_back(ElementPoints(id));
                for (const GeoPoint& p : shapes.back()) {
                    sumX += p.x;
                    sumY += p.y;
                }
                total += shapes.back().size();
            }
            if (total > 0) {
                const GeoPoint centroid{sumX / static_cast<float>(total), sumY / static_cast<float>(total)};
                double best = std::numeric_limits<double>::max();
                for (size_t i = 0; i < ids.size(); ++i) {
                    const double d = DistanceToPolyline(centroid, shapes[i]);
                    // An element without points has the largest double as its distance and so is
                    // not chosen here; on a tie the earlier id stays.
                    if (d < best) {
                        best = d;
                        chosen = ids[i];
                    }
                }
            }
        }
        // The result is a vertex of the chosen element rather than the average itself, which may
        // lie off the road. If the element has no points, out gains nothing.
        const std::vector<GeoPoint> points = ElementPoints(chosen);
        if (!points.empty()) {
            found.emplace(chosen, PositionEntry{ResultName(chosen, streetName), MiddlePoint(points),
                                                StreetPositionResult::kStreetCentre});
        }
    }
    for (auto& [id, entry] : found) {
        out.push_back(StreetPositionResultPtr(
            new (std::nothrow) StreetPositionResult(std::move(entry.name), entry.position, id, entry.kind)));
    }
    return out;
}

double StreetQueryContext::DistanceToPolyline(const GeoPoint& p, const std::vector<GeoPoint>& points) {
    if (points.empty()) return std::numeric_limits<double>::max();
    double best = GeoDistance(p.x, p.y, points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) {
        const GeoPoint c = ClosestPointOnSegment(p, points[i - 1], points[i]);
        best = std::min(best, GeoDistance(p.x, p.y, c.x, c.y));
    }
    return best;
}

// Looks at both end points of each element for roads that begin or end there. A candidate must be
// outside ids, named, within the type codes and under a name not yet taken. A street met several
// times is thus reported at the first place found, in the order of ids.
std::vector<CrossingObjectPtr> StreetQueryContext::FindCrossings(const std::wstring& streetName,
                                                                 const std::vector<int32_t>& ids) {
    const std::set<int32_t> street(ids.begin(), ids.end());
    std::set<std::wstring> taken;
    std::vector<CrossingObject> crossings;
    for (const int32_t own : ids) {
        const IMapShapePtr shape = database_.GetShape(own);
        if (shape == nullptr || shape->GetPointCount() < 2) continue;
        const GeoPointMicro ends[] = {*shape->GetPoint(0), *shape->GetPoint(shape->GetPointCount() - 1)};
        bool haveQualifier = false;
        std::wstring qualifier;
        for (const GeoPointMicro& vertex : ends) {
            const GeoRectMicro spot{vertex.x, vertex.y, vertex.x, vertex.y};
            for (FilteredElementIterator it = TypeRangeIterator(database_, spot, kCandidateFrom, kCandidateTo);
                 it.IsValid(); it.Advance()) {
                const ElementShape& candidate = *it.CurrentShape();
                const int32_t other = candidate.GetId();
                if (other == own || street.count(other) != 0) continue;
                const ElementType type = candidate.GetElementType();
                std::list<NamePart> names;
                if (type.nameRef == -1 || !database_.GetNames().GetNameParts(type.nameRef, names, true, false) ||
                    names.empty()) {
                    continue;
                }
                // Any name equal to the street's marks the candidate as a continuation of it, even
                // when its id is not in ids.
                if (std::any_of(names.begin(), names.end(),
                                [&streetName](const NamePart& n) { return n.text == streetName; })) {
                    continue;
                }
                const std::wstring& crossingName = names.front().text;
                if (type.typeCode < kFirstCrossingCode || type.typeCode > kLastCrossingCode ||
                    taken.count(crossingName) != 0) {
                    continue;
                }
                const uint32_t count = candidate.GetPointCount();
                if (count == 0) continue;
                GeoPointMicro last = candidate.GetPoints()[count - 1];
                // A result set holds a limited number of points per element: take the true end.
                if (count >= ElementStore::kMaxShapePoints) {
                    const IMapShapePtr whole = database_.GetShape(other);
                    if (whole != nullptr && whole->GetPointCount() > 0) last = *whole->GetPoint(whole->GetPointCount() - 1);
                }
                // The rectangle search merely fetches candidates. A road that passes through the
                // vertex at one of its inner points does not count.
                if (!(vertex == candidate.GetPoints()[0]) && !(vertex == last)) continue;
                // Names are taken after the end-point test, so a rejected element does not block
                // another one of the same street. All names go in: after a road named A and B, one
                // whose first name is B is skipped.
                for (const NamePart& n : names) taken.insert(n.text);
                const bool known = std::any_of(crossings.begin(), crossings.end(),
                                               [other](const CrossingObject& c) { return c.SecondElement() == other; });
                if (known) continue;
                std::wstring text = crossingName;
                if (qualifyNames_) {
                    // Looked up at the first crossing of this element and reused for the rest,
                    // including those at its other end.
                    if (!haveQualifier) {
                        qualifier = Qualifier(own, streetName);
                        haveQualifier = true;
                    }
                    text = qualifier + CrossingObject::kSeparator + crossingName;
                }
                crossings.emplace_back(own, other, std::move(text), vertex.ToGeoPoint());
            }
        }
    }
    // Stable, so crossings that compare equal keep the order in which they were found.
    std::stable_sort(crossings.begin(), crossings.end(), CompareCrossingsBySecondName);
    std::vector<CrossingObjectPtr> out;
    out.reserve(crossings.size());
    for (const CrossingObject& c : crossings) out.push_back(CrossingObjectPtr(new (std::nothrow) CrossingObject(c)));
    return out;
}
