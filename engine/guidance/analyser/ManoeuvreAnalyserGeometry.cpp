// Turn measurement of the manoeuvre analyser: the classification of a turn between two
// items, the range and T-junction tests, directions against other streets, the straight-ahead
// search, the U-turn rule and the item count.
#include <cmath>
#include <list>

#include "engine/guidance/analyser/ManoeuvreAnalyser.h"
#include "engine/guidance/rules/ZiduvavKeywords.h"

namespace {

namespace KG = ZiduvavKeywords;

constexpr double kUTurnKilometresPerDegree = 116.0;
constexpr double kUTurnDegToRad = 3.14159265359 / 180.0;

// Position and attributes count as well as the element, so two passes of the route over one
// element are different items when their positions differ.
bool SameItem(const RouteItem& a, const RouteItem& b) {
    return a.linkId == b.linkId && a.position == b.position && a.attributes == b.attributes;
}

}  // namespace

// The remaining fields keep RouteItem's defaults, so a length or time read from the result says
// nothing about the branch.
RouteItem ManoeuvreAnalyser::ItemOfBranch(const SideRoadEntry& entry) {
    RouteItem item;
    item.position = entry.position;
    item.linkId = entry.linkId;
    item.attributes = entry.attributes;
    return item;
}

// True means at least one point, which lets callers use front() and back() directly; code that
// needs a segment still has to check for two points.
bool ManoeuvreAnalyser::Shape(const RouteIteratorPtr& cursor, const RouteItem& item, std::vector<GeoPoint>& out) const {
    out.clear();
    if (!cursor) return false;
    return cursor->GetShape(RouteShapeKey{item.position, item.linkId}, out) && !out.empty();
}

// Gives 0 for a missing or invalid cursor, -1 when a shape or the angle cannot be had, otherwise
// the code from ClassifySector. On those early exits angle and text keep the caller's values, so
// set them beforehand.
int ManoeuvreAnalyser::ClassifyTurn(const RouteItem& arriving, const RouteItem& leaving, RouteIteratorPtr cursor,
                                    float& angle, std::wstring& text, bool useCursor) const {
    bool measured = false;
    return Classify(arriving, leaving, cursor, angle, text, useCursor, measured);
}

int ManoeuvreAnalyser::Classify(const RouteItem& arriving, const RouteItem& leaving, const RouteIteratorPtr& cursor,
                                float& angle, std::wstring& text, bool useCursor, bool& measured) const {
    // Set once angle has been written, so AngleTo can tell a measured 0 degrees from no
    // measurement without interpreting the sector code.
    measured = false;
    if (!cursor || !cursor->IsValid()) return 0;
    std::vector<GeoPoint> p;
    std::vector<GeoPoint> q;
    // The arriving shape is read through cursor_ even with useCursor, which switches the source of
    // the leaving shape alone.
    if (!Shape(cursor_, arriving, p) || p.size() < 2 || p[0] == p[1]) return -1;
    if (useCursor ? !Shape(cursor, leaving, q) : !Shape(cursor_, leaving, q)) return -1;
    if (q.size() < 2) return -1;
    const size_t n = p.size() - 1;
    const size_t m = q.size() - 1;
    bool arrivingEnds = true;
    bool leavingStarts = true;
    // Finds the point the two shapes share, since either may run away from the junction. With p =
    // A,B and q = C,B the last case applies and q is read backwards from B. If no ends meet, both
    // are taken in stored order, as they are with useCursor.
    if (!useCursor && !(p[n] == q[0])) {
        if (p[0] == q[m]) {
            arrivingEnds = false;
            leavingStarts = false;
        } else if (p[0] == q[0]) {
            arrivingEnds = false;
        } else if (p[n] == q[m]) {
            leavingStarts = false;
        }
    }
    // a to b is the segment that reaches the junction, c to d the one that leaves it.
    const GeoPoint a = arrivingEnds ? p[n - 1] : p[1];
    const GeoPoint b = arrivingEnds ? p[n] : p[0];
    GeoPoint c = leavingStarts ? q[0] : q[m];
    GeoPoint d = leavingStarts ? q[1] : q[m - 1];
    // Moves the leaving segment to start at b without changing its direction, for shapes that do
    // not touch. With b = (10, 50), c = (10.1, 50) and d = (10.2, 50.1), d becomes (10.1, 50.1).
    // This has to happen before c is overwritten.
    d.x -= c.x - b.x;
    d.y -= c.y - b.y;
    c = b;
    std::wstring word;
    float turn = 0.0f;
    if (!ComputeTurnAngle(a, b, c, d, turn, word)) return -1;
    angle = turn;
    measured = true;
    return ClassifySector(sectors_, turn, word, false, text);
}

bool ManoeuvreAnalyser::AngleTo(const RouteItem& from, const RouteItem& to, float& angle) const {
    std::wstring text;
    bool measured = false;
    (void)Classify(from, to, cursor_, angle, text, false, measured);
    return measured;
}

// Both bounds are exclusive, so the initial range of 0 to 0 matches no angle.
bool ManoeuvreAnalyser::IsWithinGS1Range() const {
    return junction_.hasNext && gs_[0] < junction_.turnAngle && junction_.turnAngle < gs_[1];
}

bool ManoeuvreAnalyser::IsWithinGS2Range() const {
    return junction_.hasNext && gs_[2] < junction_.turnAngle && junction_.turnAngle < gs_[3];
}

bool ManoeuvreAnalyser::IsTStreet(const RouteItem& item) const {
    // Integer division: the default of 30 gives 15, so a right turn must lie strictly between 75
    // and 105 degrees; 31 gives 15 too.
    const float tolerance = static_cast<float>(GetTStreetAngle() / 2);
    if (!junction_.hasNext || junction_.otherStreets.size() != 1) return false;
    const auto near = [tolerance](float angle, float centre) {
        return centre - tolerance < angle && angle < centre + tolerance;
    };
    const float turn = junction_.turnAngle;
    const bool right = near(turn, 90.0f);
    const bool left = near(turn, -90.0f);
    if (!right && !left) return false;
    float other = 0.0f;
    std::wstring text;
    if (ClassifyTurn(item, junction_.otherStreets.front(), cursor_, other, text, false) <= 0) return false;
    // The other street must leave on the opposite side: a route turn of 88 with the other street
    // at -95 is a T-junction, while 88 and 95 is not.
    if (near(other, 90.0f)) return left;
    if (near(other, -90.0f)) return right;
    return false;
}

// Writes on which side of the other street the route leaves, and returns 1 when the other street
// bends more than the route, else 2. A route turn of 30 against a street at -50 gives Right and 1.
// On -1 the condition value stays as it was.
int ManoeuvreAnalyser::GetRelativeDirectionOfOtherStreet(const RouteItem& item) {
    if (!junction_.hasNext || junction_.otherStreets.size() != 1) return -1;
    float other = 0.0f;
    (void)AngleTo(item, junction_.otherStreets.front(), other);
    junction_.values.relativeDirection = std::wstring(junction_.turnAngle > other ? KG::Right : KG::Left);
    return std::fabs(static_cast<double>(other)) > std::fabs(static_cast<double>(junction_.turnAngle)) ? 1 : 2;
}

// Any code but the multiple one, including that of an item that is no fork, gives Simple_Fork, so
// the caller has to establish the fork first.
std::wstring ManoeuvreAnalyser::GetForkType(const RouteItem& item) {
    constexpr uint32_t kMultipleFork = 32;
    return RouteItemBits::BifurcationCode(item.attributes) == kMultipleFork ? L"Multiple_Fork" : L"Simple_Fork";
}

std::wstring ManoeuvreAnalyser::GetDirectionAgainstStreet(const RouteItem& item, const RouteItem& other) const {
    // A street that cannot be measured counts as straight on.
    float angle = 0.0f;
    (void)AngleTo(item, other, angle);
    // Equal angles give Right.
    return std::wstring(junction_.turnAngle < angle ? KG::Left : KG::Right);
}

bool ManoeuvreAnalyser::IsStraightAhead(std::wstring& word) const {
    word = junction_.directionWord;
    return word == KG::StraightAhead;
}

bool ManoeuvreAnalyser::IsStraightOrSlight(std::wstring& word) const {
    word = junction_.directionWord;
    // Slight is looked for anywhere in the word, so it matches whatever side the word names.
    return word == KG::StraightAhead || word.find(KG::Slight) != std::wstring::npos;
}

bool ManoeuvreAnalyser::IsOnDestinationStreet(const RouteItem& item, const std::wstring& name) const {
    const auto id = static_cast<uint32_t>(item.linkId);
    // The name is tested only for being empty: without one there is a single destination element
    // to compare, with one the collected list is searched.
    if (name.empty()) return id == destinationElement_;
    for (uint32_t element : destinationItems_) {
        if (element == id) return true;
    }
    return false;
}

// Keeps the first classification unless it is straight ahead or a U-turn; those two are measured
// again using the items before the iterator. When it returns false, angle and word may already
// hold the first result.
bool ManoeuvreAnalyser::RefineStraightOrUTurn(const RouteItem& in, const RouteItem& out,
                                              const RouteIteratorPtr& iterator, float& angle,
                                              std::wstring& word) const {
    if (ClassifyTurn(in, out, iterator, angle, word, true) == -1) return false;
    if (word != KG::StraightAhead && word != KG::UTurn) return true;
    // Remembered now because ClassifySector writes its result into word.
    const bool uTurn = word == KG::UTurn;
    RouteIteratorPtr walk = iterator ? iterator->Clone() : RouteIteratorPtr();
    if (!walk || !walk->IsValid() || !walk->Previous()) return false;
    const RouteItem before = *walk->Current();
    RouteItem t = before;
    // Steps back over the short connectors of a junction complex; at the route start the last item
    // reached is kept.
    while (RouteItemBits::IsShortConnector(t.attributes)) {
        if (!walk->Previous()) break;
        t = *walk->Current();
    }
    if (SameItem(t, in)) {
        if (!walk->Next()) return false;
        t = *walk->Current();
    }
    std::vector<GeoPoint> inShape;
    std::vector<GeoPoint> scratch;
    if (!Shape(walk, in, inShape) || !Shape(walk, t, scratch)) return false;
    const GeoPoint p1 = inShape.front();
    const GeoPoint p2 = inShape.back();
    std::vector<GeoPoint> beforeShape;
    // The shapes of t and out are read just to make sure they exist; their points are not used.
    if (!Shape(walk, before, beforeShape) || !Shape(walk, out, scratch)) return false;
    std::wstring side;
    int sector = -1;
    // Measures from the straight line between the first and last points of in, not from its final
    // segment, to the first point of the item before the iterator.
    if (ComputeTurnAngle(p1, p2, p2, beforeShape.front(), angle, side)) {
        sector = ClassifySector(sectors_, angle, side, uTurn, word);
    }
    if (sector == -1) return ClassifyTurn(in, t, iterator, angle, word, true) > 0;
    return true;
}

bool ManoeuvreAnalyser::FindStraightAheadStreet(const std::wstring& routeWord, RouteIteratorPtr iterator,
                                                const RouteItem& in, RouteItem& street, float& angle) const {
    if (routeWord != KG::StraightAhead) return false;
    std::vector<RouteItem> read;
    const std::vector<RouteItem>* others = &junction_.otherStreets;
    // The caller must move its iterator in for this branch; keeping a copy raises the count and
    // selects the stored streets.
    if (iterator && iterator.UseCount() == 1) {
        std::list<SideRoadEntry> first;
        std::list<SideRoadEntry> second;
        iterator->GetJunctionLinks(first, second);
        for (const SideRoadEntry& entry : first) read.push_back(ItemOfBranch(entry));
        others = &read;
    } else {
        iterator = cursor_;
    }
    const RouteItem* found = nullptr;
    float foundAngle = 0.0f;
    for (const RouteItem& other : *others) {
        std::wstring word;
        float a = 0.0f;
        (void)ClassifyTurn(in, other, iterator, a, word, true);
        if (word != KG::StraightAhead) continue;
        // A second straight-ahead street makes the answer ambiguous, so none is reported and
        // street and angle stay untouched.
        if (found != nullptr) return false;
        found = &other;
        foundAngle = a;
    }
    if (found == nullptr) return false;
    street = *found;
    angle = foundAngle;
    return true;
}

bool ManoeuvreAnalyser::FindStraightAheadStreetAtCursor(const std::wstring& routeWord, const RouteItem& in,
                                                        RouteItem& street, float& angle) const {
    return FindStraightAheadStreet(routeWord, RouteIteratorPtr(), in, street, angle);
}

void ManoeuvreAnalyser::SetSlipRoadValues(const RouteItem& other) {
    const auto yesNo = [](const RouteItem& item) {
        return std::wstring((item.attributes & RouteItemBits::SlipRoad) != 0 ? L"Yes" : L"No");
    };
    junction_.values.targetSlipRoad = yesNo(junction_.next);
    junction_.values.otherSlipRoad = yesNo(other);
}

// Missing shapes count as a U-turn, with angle left alone. Otherwise the gap must be short, the
// bend must not lean to the driving side, and both items must agree on being slip roads.
bool ManoeuvreAnalyser::IsUTurn(const RouteIteratorPtr& iteratorA, const RouteIteratorPtr& iteratorB,
                                const RouteItem& itemA, const RouteItem& itemB, float& angle) const {
    std::vector<GeoPoint> a;
    std::vector<GeoPoint> b;
    if (!Shape(iteratorA, itemA, a) || !Shape(iteratorB, itemB, b)) return true;
    // One point gives no arriving direction: answered as for a missing shape.
    if (a.size() < 2) return true;
    // The second item starts where the first one started, so the route comes back to that point.
    if (a.front() == b.front()) return true;
    const GeoPoint end = a.back();
    const GeoPoint start = b.front();
    const float dx = start.x - end.x;
    const float dy = start.y - end.y;
    float turn = 0.0f;
    std::wstring side;
    // A gap of no length has no direction; such a turn leans to neither side.
    if (!ComputeTurnAngle(a[a.size() - 2], end, end, start, turn, side)) turn = 0.0f;
    angle = turn;
    const double lat = static_cast<double>(a.front().y) * kUTurnDegToRad;
    // Longitude degrees shrink with latitude: at 60 degrees the cosine is 0.5, so 0.0004 degrees
    // gives 0.0004 * 116 * 0.5 = 0.0232 km, or 23.2 m, within the default limit of 33.
    const double ex = static_cast<double>(dx) * kUTurnKilometresPerDegree * std::cos(lat);
    const double ey = static_cast<double>(dy) * kUTurnKilometresPerDegree;
    const auto gap = static_cast<float>(1000.0 * std::sqrt(ex * ex + ey * ey));
    if (!(gap <= GetMinIgnoreUTurnLength())) return false;
    std::wstring driving;
    if (itemA.linkId != 0 && itemA.linkId != -1 && rules_.GetDrivingSide(itemA.linkId, driving)) {
        // Positive angles are to the right. An unknown driving side or a turn of exactly 0 skips
        // this exclusion.
        if ((turn > 0.0f && driving == KG::Right) || (turn < 0.0f && driving == KG::Left)) return false;
    }
    const bool slipA = (itemA.attributes & RouteItemBits::SlipRoad) != 0;
    const bool slipB = (itemB.attributes & RouteItemBits::SlipRoad) != 0;
    return slipA == slipB;
}

// The iterator must stand on an item; that item is not compared, and the count includes the one
// met. On a route 5, 7, 5, 9, looking for 9 from the first 5 gives a count of 3 with passedStart
// set. Without a match, count is the number of items left.
bool ManoeuvreAnalyser::CountItemsToElement(int32_t element, const RouteIteratorPtr& iterator, bool& passedStart,
                                            int32_t& count) {
    passedStart = false;
    count = 0;
    if (!iterator) return false;
    RouteIteratorPtr walk = iterator->Clone();
    const int32_t start = walk->Current()->linkId;
    walk->Next();
    bool met = false;
    while (walk->IsValid() && !met) {
        const int32_t current = walk->Current()->linkId;
        met = current == element;
        passedStart = passedStart || current == start;
        ++count;
        walk->Next();
    }
    return met;
}

bool ManoeuvreAnalyser::IsElementAhead(int32_t element, const RouteIteratorPtr& iterator) const {
    if (!iterator) return false;
    const int32_t here = iterator->Current()->linkId;
    const auto first = firstIndex_.find(here);
    const auto last = lastIndex_.find(here);
    // The iterator stands somewhere between the first and the last item of its element, so
    // the index decides unless the target's last item lies between those two.
    if (!walkFromStart_ && first != firstIndex_.end() && last != lastIndex_.end()) {
        const auto target = lastIndex_.find(element);
        // Example: the iterator's element lies at indices 2 and 8. A target last seen at 1 is
        // behind, one at 9 is ahead, and one at 5 depends on which pass this is, so the walk
        // decides.
        if (target == lastIndex_.end() || target->second <= first->second) return false;
        if (target->second > last->second) return true;
    }
    bool passedStart = false;
    int32_t count = 0;
    return CountItemsToElement(element, iterator, passedStart, count);
}

// False needs all of these: no plural-junction mark on either item, no roundabout next, a second
// branch list with entries, and a turn beyond 60 degrees either way. Exactly 60 is still
// ignorable.
bool ManoeuvreAnalyser::IsIgnorableJunction() const {
    using namespace RouteItemBits;
    const JunctionState& j = junction_;
    if (((j.next.attributes | j.current.attributes) & PluralJunction) != 0) return true;
    if ((j.next.attributes & RoundAbout) != 0) return true;
    if (j.secondBranches.empty()) return true;
    constexpr float kIgnorable = 60.0f;
    return -kIgnorable <= j.turnAngle && j.turnAngle <= kIgnorable;
}
