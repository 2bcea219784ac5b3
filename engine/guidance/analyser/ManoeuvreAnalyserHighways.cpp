// The highway rules of the manoeuvre analyser: leaving a highway and crossing between
// highways.
#include "engine/guidance/analyser/ManoeuvreAnalyser.h"
#include "engine/guidance/rules/ZiduvavKeywords.h"

namespace {

namespace KH = ZiduvavKeywords;

constexpr wchar_t kHwyYes[] = L"Yes";
constexpr wchar_t kHwyNo[] = L"No";
constexpr wchar_t kHwyHighway[] = L"Highway";
constexpr wchar_t kHwyConnectingHighway[] = L"ConnectingHighway";
constexpr uint16_t kHwyHighwayType = 1010;
constexpr uint16_t kHwyMainRoadType = 1020;

}  // namespace

// Handles an arrival on a highway and returns false to pass the junction on to
// DecideSpecialJunction. A following highway or main road goes straight to CheckHighwayCrossing;
// an element that can't be found gives type 0 and so counts as neither.
bool ManoeuvreAnalyser::DecideHighway(const RouteItem& item, std::wstring& module) {
    const JunctionState& j = junction_;
    if (!currentElement_ || currentElement_->GetElementType() != kHwyHighwayType || !j.hasNext) return false;
    const GuidanceElementPtr next = ElementOf(j.next);
    const uint16_t nextType = next ? next->GetElementType() : 0;
    if (nextType == kHwyHighwayType || nextType == kHwyMainRoadType) return CheckHighwayCrossing(item, module);
    if (j.otherStreets.empty()) return false;
    // One ordinary road among the other streets is enough to reject the junction; each has to be a
    // highway or a slip road.
    for (const RouteItem& other : j.otherStreets) {
        if (other.linkId == j.next.linkId) continue;
        const GuidanceElementPtr element = FetchElement(other.linkId);
        const bool highway = element && element->GetElementType() == kHwyHighwayType;
        if (!highway && (other.attributes & RouteItemBits::SlipRoad) == 0) return false;
    }
    // The slip road's far end decides: if the first street after it is a highway, this is a change
    // of highways and not an exit. A route that ends on the slip road leaves the junction
    // undecided.
    if ((j.next.attributes & RouteItemBits::SlipRoad) != 0) {
        RouteIteratorPtr walk;
        if (!PositionCursor(walk, j.next.linkId)) return false;
        while ((walk->Current()->attributes & RouteItemBits::SlipRoad) != 0) {
            if (!walk->Next()) return false;
        }
        const GuidanceElementPtr after = FetchElement(walk->Current()->linkId);
        if (after && after->GetElementType() == kHwyHighwayType) return CheckHighwayCrossing(item, module);
    }
    module = KH::LeavingHighway;
    junction_.values.relativeDirection = GetDirectionAgainstStreet(item, j.otherStreets.front());
    return true;
}

// IsFork runs before the first exit because it also writes forkType, so that value can change even
// when this method returns false.
bool ManoeuvreAnalyser::CheckHighwayCrossing(const RouteItem& item, std::wstring& module) {
    using namespace RouteItemBits;
    JunctionState& j = junction_;
    ConditionValues& v = j.values;
    const bool fork = IsFork(item);
    if (j.otherStreets.empty()) return false;
    int highways = 0;
    bool allMinor = true;
    const RouteItem* lastHighway = nullptr;
    for (const RouteItem& other : j.otherStreets) {
        const GuidanceElementPtr element = FetchElement(other.linkId);
        if (element && element->GetElementType() == kHwyHighwayType) {
            ++highways;
            lastHighway = &other;
        }
        if ((other.attributes & MinorRoad) == 0) allMinor = false;
    }
    if (allMinor && highways == 0) {
        module = KH::IgnoreJunction;
        return true;
    }
    v.reserved.clear();
    v.kindOfTargetStreet = (j.next.attributes & (SlipRoad | ParallelRoad)) != 0 ? kHwyConnectingHighway : kHwyHighway;
    v.highwayBifurcation = fork ? kHwyYes : kHwyNo;
    const RouteItem* reference = &j.otherStreets.front();
    // Arriving on a slip or parallel road uses HighwayCrossings2, with two directions: one from
    // the turn angle, one against the first other street.
    if ((item.attributes & (SlipRoad | ParallelRoad)) != 0) {
        v.relativeDirection = GetDirectionByAngle(j.turnAngle);
        v.secondRelativeDirection = GetDirectionAgainstStreet(item, *reference);
        v.streetType = L"A";
        v.highwayBifurcation = kHwyYes;
        module = KH::HighwayCrossings2;
        return true;
    }
    module = KH::HighwayCrossings1;
    // IsFork rejects more than one other street, so the bifurcation value is set here by hand. The
    // last highway found replaces the first street as reference.
    if (j.otherStreets.size() > 1) {
        if (lastHighway != nullptr) reference = lastHighway;
        v.highwayBifurcation = kHwyYes;
    } else if (highways == 1) {
        v.highwayBifurcation = kHwyYes;
    }
    v.relativeDirection = GetDirectionAgainstStreet(item, *reference);
    // Replaces the value set further up, which therefore lasts only for HighwayCrossings2; here
    // MinorRoad decides.
    v.kindOfTargetStreet = (j.next.attributes & MinorRoad) != 0 ? kHwyConnectingHighway : kHwyHighway;
    j.roadNumber = GetRoadNumberAhead();
    v.streetType = L"A";
    return true;
}
