/*
 * Builds the data for a manoeuvre picture: a kind, the angle of the road taken and the angles of
 * the other arms. PictogramsOfPair asks PictogramOf for an advice and, if it is linked, for its
 * successor. PictogramOf chooses the kind from the manoeuvre code and the route items around the
 * advice's cursor, then hands over to one builder per junction shape. The builders walk on clones
 * of the cursor, so the advice stays unchanged. A builder that returns false may leave its output
 * half filled, and the caller then drops it.
 */
#include "engine/guidance/advisor/ManoeuvrePictograms.h"

#include <cmath>
#include <list>
#include <string>
#include <vector>

#include "engine/guidance/advisor/JunctionViewTests.h"
#include "engine/guidance/analyser/ManoeuvreAnalyser.h"
#include "foundation/geo/GeoOffset.h"

namespace {

constexpr double kPictogramPi = 3.14159265358979323846;
// Half side of the square searched for the ring's road elements, metres.
constexpr int32_t kRingSearch = 150;
// Tested on the attributes of map elements; route items are tested with RouteItemBits::RoundAbout
// instead.
constexpr uint32_t kElementRoundabout = 1u << 4;
// An arm's second point further than this from the ring stands for nothing useful.
constexpr double kArmReach = 66.7;
constexpr double kKmPerDegree = 116.0;
constexpr float kLowestRoundaboutExit = -165.0f;

// Reads bits 9 and 10 as a number from 0 to 3; attributes of 0x600 give 3.
uint32_t TwoBitField(uint32_t attributes) { return (attributes >> 9) & 0x3u; }
bool InRoundabout(const RouteItem& item) { return (item.attributes & RouteItemBits::RoundAbout) != 0; }
bool IsPlural(const RouteItem& item) { return RouteItemBits::IsShortConnector(item.attributes); }

// Returns false when the analyser cannot classify the turn; angle should not be used then.
bool TurnAngle(const ManoeuvreAnalyser& a, const RouteItem& in, const RouteItem& out, const RouteIteratorPtr& at,
               float& angle) {
    std::wstring word;
    return a.ClassifyTurn(in, out, at, angle, word, true) != -1;
}

void BranchesAt(const RouteIteratorPtr& at, std::list<SideRoadEntry>& first, std::list<SideRoadEntry>& second) {
    first.clear();
    second.clear();
    if (at && at->IsValid()) at->GetJunctionLinks(first, second);
}

// The route's own shape is preferred, with the map element as fallback. The result is empty when
// neither has one, and ArmPoint then falls back to the node.
std::vector<GeoPoint> ShapeOf(const RouteIteratorPtr& at, IGuidanceMap* map, GeoPoint position, int32_t link) {
    std::vector<GeoPoint> shape;
    if (at && at->GetShape(RouteShapeKey{position, link}, shape) && !shape.empty()) return shape;
    shape.clear();
    if (map != nullptr) {
        if (const GuidanceElementPtr element = map->GetElement(link)) shape = element->GetShape();
    }
    return shape;
}

double ArmDistance(GeoPoint node, GeoPoint p) {
    // A degree of longitude shrinks with latitude, hence the cosine; at 60 degrees it counts half.
    // The flat formula is enough for the short distances compared here.
    const double dx = (p.x - node.x) * kKmPerDegree * std::cos(node.y * kPictogramPi / 180.0);
    const double dy = (p.y - node.y) * kKmPerDegree;
    return std::sqrt(dx * dx + dy * dy) * 1000.0;
}

// Gives the shape point next to the node, whichever end of the shape touches it. A shape that does
// not touch the node, or whose neighbouring point is too far away, yields the node itself, so the
// caller still has a point on the ring to take a bearing to.
GeoPoint ArmPoint(const std::vector<GeoPoint>& shape, GeoPoint node) {
    if (shape.size() < 2) return node;
    GeoPoint candidate;
    if (shape.front() == node) {
        candidate = shape[1];
    } else if (shape.back() == node) {
        candidate = shape[shape.size() - 2];
    } else {
        return node;
    }
    return ArmDistance(node, candidate) < kArmReach ? candidate : node;
}

// Recognises a T-junction: the route turns about 90 degrees to one side and the only other branch
// leaves about 90 degrees to the other. Both angles are then set to exactly 90 and -90. The output
// is written only after all tests have passed.
bool DoubleTurn(const AdviceRecord& advice, const ManoeuvreAnalyser& a, Pictogram& out) {
    const RouteItem item = *advice.manoeuvre.cursor->Current();
    RouteIteratorPtr outgoing = advice.manoeuvre.cursor->Clone();
    if (!outgoing->Next() || !outgoing->IsValid()) return false;
    float angle = 0.0f;
    if (!TurnAngle(a, item, *outgoing->Current(), outgoing, angle)) return false;
    const float tolerance = static_cast<float>(a.GetTStreetAngle() / 2);
    // The limits are exclusive: with a tolerance of 15, an angle of 80 counts as 90, but 75 does
    // not.
    const auto near = [tolerance](float value, float target) {
        return value > target - tolerance && value < target + tolerance;
    };
    float first = 0.0f;
    if (near(angle, 90.0f)) {
        first = 90.0f;
    } else if (near(angle, -90.0f)) {
        first = -90.0f;
    } else {
        return false;
    }
    std::list<SideRoadEntry> branches;
    std::list<SideRoadEntry> second;
    BranchesAt(outgoing, branches, second);
    // Only the first branch list decides; entries in the second neither prevent the T nor appear
    // in it.
    if (branches.size() != 1) return false;
    float other = 0.0f;
    if (!TurnAngle(a, item, ManoeuvreAnalyser::ItemOfBranch(branches.front()), outgoing, other)) return false;
    if (!near(other, -first)) return false;
    out.angle = first;
    out.armsA.push_back(-first);
    return true;
}

// Measures each angle from the advised item to a road at the next node. An unclassifiable branch
// of the first list fails the whole picture, while one of the second list is just left out.
bool GeneralJunction(const AdviceRecord& advice, const ManoeuvreAnalyser& a, Pictogram& out) {
    const RouteItem item = *advice.manoeuvre.cursor->Current();
    RouteIteratorPtr outgoing = advice.manoeuvre.cursor->Clone();
    if (!outgoing->Next() || !outgoing->IsValid()) return false;
    if (!TurnAngle(a, item, *outgoing->Current(), outgoing, out.angle)) return false;
    std::list<SideRoadEntry> first;
    std::list<SideRoadEntry> second;
    BranchesAt(outgoing, first, second);
    for (const SideRoadEntry& branch : first) {
        float angle = 0.0f;
        if (!TurnAngle(a, item, ManoeuvreAnalyser::ItemOfBranch(branch), outgoing, angle)) return false;
        out.armsA.push_back(angle);
    }
    for (const SideRoadEntry& branch : second) {
        float angle = 0.0f;
        if (TurnAngle(a, item, ManoeuvreAnalyser::ItemOfBranch(branch), outgoing, angle)) out.armsB.push_back(angle);
    }
    return true;
}

// Walks through the short connectors behind the advised item and gathers side roads at each node,
// until the first item that is no connector. That item is the road taken. All angles are measured
// from the advised item, so the complex appears as a single junction.
bool PluralJunction(const AdviceRecord& advice, const ManoeuvreAnalyser& a, Pictogram& out) {
    const RouteItem item = *advice.manoeuvre.cursor->Current();
    RouteIteratorPtr walk = advice.manoeuvre.cursor->Clone();
    for (;;) {
        if (!walk->Next() || !walk->IsValid()) {
            // The route ends inside the complex, so the last item reached stands in for the road
            // taken.
            walk->Previous();
            return walk->IsValid() && TurnAngle(a, item, *walk->Current(), walk, out.angle);
        }
        const RouteItem reached = *walk->Current();
        if (!IsPlural(reached)) break;
        std::list<SideRoadEntry> first;
        std::list<SideRoadEntry> second;
        BranchesAt(walk, first, second);
        for (const SideRoadEntry& branch : first) {
            const uint32_t field = TwoBitField(branch.attributes);
            if (field != 1 && field != 2) continue;
            float angle = 0.0f;
            if (!TurnAngle(a, item, ManoeuvreAnalyser::ItemOfBranch(branch), walk, angle)) return false;
            out.armsA.push_back(angle);
        }
        for (const SideRoadEntry& branch : second) {
            const uint32_t field = TwoBitField(branch.attributes);
            const RouteItem other = ManoeuvreAnalyser::ItemOfBranch(branch);
            // Connectors in the second list belong to the complex itself and would show up as
            // false arms.
            if ((field != 1 && field != 2) || IsPlural(other)) continue;
            float angle = 0.0f;
            if (!TurnAngle(a, item, other, walk, angle)) return false;
            out.armsB.push_back(angle);
        }
    }
    std::wstring word;
    return a.RefineStraightOrUTurn(item, *walk->Current(), walk, out.angle, word);
}

struct RingElement {
    GeoPoint first;
    GeoPoint last;
    GeoRect box;
};

// The bounding rectangle of the ring, chained end to end from the first ring item's element.
GeoRect RingRectangle(IGuidanceMap* map, const RouteItem& ringItem) {
    // Starts as a single point, which is also the result when there is no map or no chain can be
    // formed.
    GeoRect ring{ringItem.position.x, ringItem.position.y, ringItem.position.x, ringItem.position.y};
    if (map == nullptr) return ring;
    std::vector<RingElement> elements;
    GeoPoint start = ringItem.position;
    bool started = false;
    for (const GuidanceElementPtr& e : map->FindElements(GeoRectAround(ringItem.position, kRingSearch),
                                                          kFirstRoadElementType, kLastRoadElementType)) {
        if ((e->GetAttributes() & kElementRoundabout) == 0) continue;
        const std::vector<GeoPoint> shape = e->GetShape();
        if (shape.size() < 2) continue;
        elements.push_back(RingElement{shape.front(), shape.back(), e->GetBoundingBox()});
        if (e->GetId() == ringItem.linkId && !started) {
            const uint32_t field = TwoBitField(e->GetAttributes());
            // The field of the ring item's element selects the end where the chain begins; with
            // any other value it begins at the ring item's position.
            if (field == 1) start = shape.front();
            if (field == 3) start = shape.back();
            started = true;
        }
    }
    GeoPoint current = start;
    // The element count serves as "none", as no valid index reaches it.
    size_t previous = elements.size();
    // At most one pass per collected element, so a chain that never closes still ends. Each pass
    // takes an element touching the current point and moves to its other end.
    for (size_t pass = 0; pass < elements.size(); ++pass) {
        size_t next = elements.size();
        for (size_t i = 0; i < elements.size() && next == elements.size(); ++i) {
            // The element just taken would lead back.
            if (i == previous) continue;
            const RingElement& e = elements[i];
            if (e.first == current) {
                current = e.last;
                next = i;
            } else if (e.last == current) {
                current = e.first;
                next = i;
            }
        }
        if (next == elements.size()) break;
        ring.Unite(elements[next].box);
        previous = next;
        // The first pass is exempt, because a chain begun at the far end may reach the ring item's
        // position in its first step without having gone round.
        if (pass > 0 && current == ringItem.position) break;
    }
    return ring;
}

bool Roundabout(const AdviceRecord& advice, const ManoeuvreAnalyser&, IGuidanceMap* map, Pictogram& out) {
    RouteIteratorPtr walk = advice.manoeuvre.cursor->Clone();
    bool hasEntry = true;
    while (walk->IsValid() && InRoundabout(*walk->Current())) {
        if (!walk->Previous() || !walk->IsValid()) {
            // The route begins inside the ring: there is no entry road, and the walk restarts with
            // a new iterator.
            hasEntry = false;
            walk = advice.manoeuvre.cursor->CreateIterator();
            break;
        }
    }
    RouteItem entry;
    if (hasEntry) {
        while (IsPlural(*walk->Current())) {
            if (!walk->Previous() || !walk->IsValid()) {
                walk->Next();
                break;
            }
        }
        entry = *walk->Current();
        walk->Next();
    }
    // The walk stands on the first ring item.
    if (!walk->IsValid()) return false;
    const RouteItem ringItem = *walk->Current();
    std::vector<GeoPoint> pointsA;
    std::vector<GeoPoint> pointsB;
    // Collects the arms at each ring node the route passes. The loop ends on the first item
    // outside the ring, which is the exit; a route that ends inside the ring has none and fails
    // below.
    while (walk->Next() && walk->IsValid() && InRoundabout(*walk->Current())) {
        std::list<SideRoadEntry> first;
        std::list<SideRoadEntry> second;
        BranchesAt(walk, first, second);
        const GeoPoint node = walk->Current()->position;
        for (const SideRoadEntry& b : first) pointsA.push_back(ArmPoint(ShapeOf(walk, map, b.position, b.linkId), node));
        for (const SideRoadEntry& b : second) pointsB.push_back(ArmPoint(ShapeOf(walk, map, b.position, b.linkId), node));
    }
    if (!walk->IsValid()) return false;
    const RouteItem exit = *walk->Current();
    bool ok = false;
    {
        std::list<SideRoadEntry> first;
        std::list<SideRoadEntry> second;
        BranchesAt(walk, first, second);
        // At the exit node the ring has to continue as a branch of the first list. Otherwise the
        // function reports failure at its end, although the output is filled by then.
        for (const SideRoadEntry& b : first) ok = ok || (b.attributes & RouteItemBits::RoundAbout) != 0;
    }

    const GeoPoint centre = RingRectangle(map, ringItem).Center();
    const GeoPoint entryArm = hasEntry ? ArmPoint(entry.polyline, ringItem.position)
                                       : ArmPoint(ringItem.polyline, ringItem.position);
    const std::optional<float> entryBearing = PictogramBearing(centre, entryArm, 0.0f);
    const float e = entryBearing.value_or(0.0f);
    // Turns the picture so that the entry lies at 180 or -180, the bottom. With an entry bearing
    // of 90 the rotation is 90, and an exit at -90 becomes 0, straight ahead. An entry at -30
    // gives -150.
    const float rotation = (e >= 0.0f ? 180.0f : -180.0f) - e;
    for (const GeoPoint& p : pointsA) {
        if (const auto b = PictogramBearing(centre, p, rotation)) out.armsA.push_back(*b);
    }
    for (const GeoPoint& p : pointsB) {
        if (const auto b = PictogramBearing(centre, p, rotation)) out.armsB.push_back(*b);
    }
    const std::optional<float> exitBearing = PictogramBearing(centre, ArmPoint(exit.polyline, exit.position), rotation);
    if (!exitBearing) return false;
    out.angle = *exitBearing;
    // With the exit at 90 and one arm in armsA, the step is 90 / 4 = 22.5. An arm at 70 with an
    // armsB neighbour at 60 then moves to 65; the neighbour stays where it is.
    const float step = (180.0f - out.angle) / static_cast<float>(2 * out.armsA.size() + 2);
    for (float& a : out.armsA) {
        for (const float b : out.armsB) {
            if (a - b >= 0.0f && a - b < step) {
                a = (a + b) / 2.0f;
                break;
            }
        }
    }
    // Applied after the step has been worked out, so the step uses the true exit angle.
    if (out.angle < kLowestRoundaboutExit) out.angle = kLowestRoundaboutExit;
    return ok;
}

}  // namespace

std::optional<float> PictogramBearing(GeoPoint p, GeoPoint q, float rotation) {
    const double dy = static_cast<double>(q.y) - p.y;
    const double dx = static_cast<double>(q.x) - p.x;
    const double square = dx * dx + dy * dy;
    // Coinciding points have no direction. The negated test also catches values that are not
    // numbers.
    if (!(square > 0.0)) return std::nullopt;
    const double ratio = dy / std::sqrt(square);
    if (ratio < -1.0 || ratio > 1.0) return std::nullopt;
    // The arc cosine gives 0 for a q straight above p and 90 for one level with it. The sign then
    // separates the sides: right is positive, left negative.
    double angle = std::acos(ratio) * 180.0 / kPictogramPi;
    if (q.x < p.x) angle = -angle;
    angle += rotation;
    // One correction each way brings the sum back to -180 to 180, provided the rotation itself
    // stays within that range.
    if (angle > 180.0) angle -= 360.0;
    if (angle < -180.0) angle += 360.0;
    return static_cast<float>(angle);
}

std::optional<Pictogram> PictogramOf(const AdviceRecord& advice, const ManoeuvreAnalyser& analyser,
                                     IGuidanceMap* map) {
    const RouteIteratorPtr& cursor = advice.manoeuvre.cursor;
    if (!cursor || !cursor->IsValid()) return std::nullopt;
    Pictogram p;
    p.rightHandTraffic = advice.manoeuvre.rightHandTraffic;
    const RouteItem item = *cursor->Current();
    // These codes decide before the road layout is examined, so a fork inside a roundabout is
    // still shown as a fork.
    switch (advice.manoeuvre.manoeuvreCode) {
        case 8: p.kind = PictogramKind::ForkLeft; return p;
        case 9: p.kind = PictogramKind::ForkRight; return p;
        case 34: p.kind = PictogramKind::LeftNotStraight; return p;
        case 35: p.kind = PictogramKind::RightNotStraight; return p;
        case 31:
        case 36:
        case 37: p.kind = PictogramKind::Arrival; return p;
        default: break;
    }
    // Tested before the U-turn code, so turning back by way of a roundabout is shown as a
    // roundabout.
    if (InRoundabout(item)) {
        p.kind = PictogramKind::Roundabout;
        if (!Roundabout(advice, analyser, map, p)) return std::nullopt;
        return p;
    }
    if (advice.manoeuvre.manoeuvreCode == 5) {
        p.kind = PictogramKind::UTurn;
        p.angle = advice.manoeuvre.rightHandTraffic ? -180.0f : 180.0f;
        return p;
    }
    RouteIteratorPtr following = cursor->Clone();
    if (following->Next() && following->IsValid() && IsPlural(*following->Current())) {
        p.kind = PictogramKind::PluralJunction;
        if (!PluralJunction(advice, analyser, p)) return std::nullopt;
        return p;
    }
    p.kind = PictogramKind::Junction;
    // DoubleTurn works on a copy, so that p goes to GeneralJunction without arms from a failed
    // attempt.
    Pictogram doubleTurn = p;
    if (DoubleTurn(advice, analyser, doubleTurn)) return doubleTurn;
    if (!GeneralJunction(advice, analyser, p)) return std::nullopt;
    return p;
}

PictogramList PictogramsOfPair(const AdviceRecord& advice, const AdviceRecord* next,
                               const ManoeuvreAnalyser& analyser, IGuidanceMap* map) {
    PictogramList out;
    const std::optional<Pictogram> first = PictogramOf(advice, analyser, map);
    if (!first) return out;
    out.push_back(std::make_shared<const Pictogram>(*first));
    if (advice.manoeuvre.linkedNext == 0) return out;
    const std::optional<Pictogram> second = next ? PictogramOf(*next, analyser, map) : std::nullopt;
    // A linked pair is shown whole or not at all: if the second picture is missing, the first is
    // dropped too.
    if (!second) return {};
    out.push_back(std::make_shared<const Pictogram>(*second));
    return out;
}
