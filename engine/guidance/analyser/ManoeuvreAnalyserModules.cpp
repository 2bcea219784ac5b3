// The module decision of the manoeuvre analyser: destination and U-turn, roundabouts,
// priority manoeuvres, forks, junction complexes and the geometric settings.
#include <cmath>
#include <limits>
#include <list>

#include "engine/guidance/analyser/ManoeuvreAnalyser.h"
#include "engine/guidance/rules/ZiduvavKeywords.h"

namespace {

namespace KM = ZiduvavKeywords;

constexpr wchar_t kModTrue[] = L"True";
constexpr wchar_t kModFalse[] = L"False";
constexpr uint16_t kModHighwayType = 1010;
constexpr uint16_t kModMainRoadType = 1020;
constexpr uint16_t kModFirstRoadType = 1030;
// A failed measurement counts as a turn back, outside every range the modules test.
constexpr float kModUnmeasuredAngle = 180.0f;

const wchar_t* TrueFalse(bool value) { return value ? kModTrue : kModFalse; }

const wchar_t* SpeedIndexWord(int code) {
    switch (code) {
        case 1: return L"Higher";
        case 2: return L"Lower";
        default: return L"Equal";
    }
}

// Turns the type into a rank where a higher number means a faster road: 1010 gives 8, 1020 gives 7
// and 1080 gives 1. Types outside the range or between the steps, such as 1015, give 0.
int SpeedIndexOfType(uint16_t type) {
    constexpr uint16_t kFastest = 1010;
    constexpr uint16_t kSlowest = 1080;
    constexpr uint16_t kStep = 10;
    if (type < kFastest || type > kSlowest || (type - kFastest) % kStep != 0) return 0;
    return 8 - (type - kFastest) / kStep;
}

}  // namespace

// Loads the junction at the end of item into junction_, then picks the module. The cursor is left
// on the item after the junction, and the look-ahead methods start from there. An invalid cursor
// returns an empty text before moduleName is touched.
std::wstring ManoeuvreAnalyser::AnalyseJunction(const RouteItem& item) {
    JunctionState& j = junction_;
    j.current = item;
    currentElement_ = FetchElement(item.linkId);
    if (!cursor_ || !cursor_->IsValid()) return L"";
    // When items are analysed in route order, the previous call has already left the cursor on
    // this item, so it's searched for only after a jump.
    if (cursor_->Current()->linkId != item.linkId) {
        RouteIteratorPtr placed;
        (void)PositionCursor(placed, item.linkId);
        cursor_ = placed;
    }
    if (cursor_ && cursor_->IsValid() && cursor_->Next()) {
        j.next = *cursor_->Current();
        j.hasNext = true;
        j.otherStreets.clear();
        j.secondBranches.clear();
        j.values.reserved.clear();
        std::list<SideRoadEntry> first;
        std::list<SideRoadEntry> second;
        cursor_->GetJunctionLinks(first, second);
        for (const SideRoadEntry& entry : first) j.otherStreets.push_back(ItemOfBranch(entry));
        for (const SideRoadEntry& entry : second) j.secondBranches.push_back(ItemOfBranch(entry));
    } else {
        // Only the flag is reset; next and the street lists keep their former contents, so a
        // decider has to test hasNext before it reads them.
        j.hasNext = false;
    }
    std::wstring module;
    // This call also fills turnAngle and directionWord, which the deciders read later, so it has
    // to come before them. A result of -1 ends the analysis ahead of the destination test.
    if (ClassifyTurn(j.current, j.next, cursor_, j.turnAngle, j.directionWord, false) == -1) {
        module = KM::IgnoreJunction;
    } else if (CheckDestinationOrUTurn(item)) {
        module = j.values.moduleName;
        if (item.linkId == 0 || item.linkId == -1 || !rules_.GetRoadLetter(item.linkId, j.values.streetType)) {
            j.values.streetType.clear();
        }
    } else {
        SelectModule(item, module);
    }
    j.values.moduleName = module;
    return module;
}

// Returns false when the driving side can't be found; the callers then drop the U-turn or the
// whole decision.
bool ManoeuvreAnalyser::SetUTurnValues(const RouteItem& item) {
    std::wstring side;
    if (item.linkId == 0 || item.linkId == -1 || !rules_.GetDrivingSide(item.linkId, side)) return false;
    junction_.drivingSide = side;
    junction_.values.deadEnd = TrueFalse(IsDeadEndTurn(item));
    return true;
}

void ManoeuvreAnalyser::SetStraightAheadValue() {
    junction_.values.straightAhead = TrueFalse(IsStraightAhead(junction_.values.relativeDirection));
}

// Settles the cases that need no comparison of streets and writes moduleName itself. False means
// that SelectModule has to decide. The order matters: end of route, turn back, then the
// destination street.
bool ManoeuvreAnalyser::CheckDestinationOrUTurn(const RouteItem& item) {
    JunctionState& j = junction_;
    ConditionValues& v = j.values;
    if (!j.hasNext) {
        // With the check on, the end of the route counts as arrival only if the item before the
        // cursor lies on the destination link. Otherwise SelectModule runs, where its deciders all
        // refuse without a next item, and the result is IgnoreJunction.
        if (params_.destinationCheck == 1 && cursor_) {
            RouteIteratorPtr back = cursor_->Clone();
            back->Previous();
            const int32_t destination = route_.destination ? route_.destination->GetLinkId() : -1;
            if (back->IsValid() && back->Current()->linkId != destination) return false;
        }
        v.moduleName = KM::Destination;
        v.approachKind = destinationKind_ == 2 ? KM::Last_Item_Of_Route_Result : KM::IS_Is_Part_Of_DS;
        return true;
    }
    // The same link twice in a row means the route turns back on itself.
    if (j.next.linkId == item.linkId) {
        if (!SetUTurnValues(item)) return false;
        v.moduleName = KM::UTurn;
        return true;
    }
    const bool nextIsConnector = RouteItemBits::IsShortConnector(j.next.attributes);
    const auto ignoreOrStraight = [&]() {
        if (IsIgnorableJunction()) {
            v.moduleName = KM::IgnoreJunction;
        } else {
            v.moduleName = KM::Geometric_Setting_3;
            SetStraightAheadValue();
        }
        return true;
    };
    // For this kind the destination street isn't examined. A junction with other streets or a
    // following connector goes to SelectModule, the rest is settled here.
    if (destinationKind_ == 2) {
        if (!j.otherStreets.empty() || nextIsConnector) return false;
        return ignoreOrStraight();
    }
    if (IsOnDestinationStreet(item, destinationName_)) {
        v.moduleName = KM::Destination;
        v.approachKind = KM::IS_Is_Part_Of_DS;
        return true;
    }
    nextOnDestination_ = IsOnDestinationStreet(j.next, destinationName_);
    // If the route enters the destination street here, arrival is announced in this branch only
    // when another street of the junction also belongs to it. Otherwise the turn itself still
    // needs a module.
    if (!j.otherStreets.empty()) {
        if (!nextOnDestination_) return false;
        for (const RouteItem& other : j.otherStreets) {
            if (IsOnDestinationStreet(other, destinationName_)) {
                v.moduleName = KM::Destination;
                v.approachKind = KM::Other_OS_Part_Of_DS;
                return true;
            }
        }
        return false;
    }
    if (nextOnDestination_) {
        v.moduleName = KM::Destination;
        v.approachKind = (j.next.attributes & RouteItemBits::RoundAbout) != 0 ? KM::TS_Is_Part_Of_Roundabout
                                                                              : KM::Approaching;
        return true;
    }
    // A connector is left to DecideComplex, which looks at the street behind it.
    if (nextIsConnector) return false;
    return ignoreOrStraight();
}

// The deciders run from the most specific to the most general, and the first to return true wins.
// The road letter is looked up before them because CheckHighwayCrossing may replace it with its
// own. If all refuse, the junction is ignored.
void ManoeuvreAnalyser::SelectModule(const RouteItem& item, std::wstring& module) {
    ConditionValues& v = junction_.values;
    if (item.linkId == 0 || item.linkId == -1 || !rules_.GetRoadLetter(item.linkId, v.streetType)) v.streetType.clear();
    module.clear();
    if (!DecideHighway(item, module) && !DecideSpecialJunction(item, module) && !DecideFromOtherStreet(item, module)) {
        module = KM::IgnoreJunction;
    }
}

bool ManoeuvreAnalyser::GetSpeedIndex(const RouteItem& item, int& index) const {
    const GuidanceElementPtr element = ElementOf(item);
    index = element ? SpeedIndexOfType(element->GetElementType()) : 0;
    return element != nullptr;
}

// Code 1 means p is the faster road, 2 means q is, and 0 means they differ by no more than the
// tolerance. With a tolerance of 1, types 1010 and 1030 have ranks 8 and 6 and give 1, while 1010
// and 1020 give 0. A missing element takes part with rank 0.
bool ManoeuvreAnalyser::CompareSpeedIndex(const RouteItem& p, const RouteItem& q, int& code) const {
    int s1 = 0;
    int s2 = 0;
    (void)GetSpeedIndex(p, s1);
    (void)GetSpeedIndex(q, s2);
    if (static_cast<float>(std::abs(s1 - s2)) <= speedIndexTolerance_) {
        code = 0;
    } else {
        code = s2 < s1 ? 1 : 2;
    }
    return true;
}

bool ManoeuvreAnalyser::IsDeadEndTurn(const RouteItem& item) const {
    return junction_.hasNext && junction_.otherStreets.empty() && junction_.next.linkId == item.linkId;
}

// A junction with no other street can still be a fork if the marks fit, so callers have to check
// otherStreets before using its front. On success forkType is written as well.
bool ManoeuvreAnalyser::IsFork(const RouteItem& item) {
    if (junction_.otherStreets.size() > 1) return false;
    if (!HasForkMark2(item.attributes, false, false) || !HasForkMark4(junction_.next.attributes, false, false)) {
        return false;
    }
    junction_.values.forkType = GetForkType(item);
    return true;
}

// The tests are ordered by precedence: an arrival inside a roundabout wins over priority marks,
// and those win over a fork. False leaves the junction to DecideFromOtherStreet.
bool ManoeuvreAnalyser::DecideSpecialJunction(const RouteItem& item, std::wstring& module) {
    using namespace RouteItemBits;
    JunctionState& j = junction_;
    ConditionValues& v = j.values;
    if (!j.hasNext) return false;
    if ((item.attributes & RoundAbout) != 0) {
        v.roundaboutExits = kModTrue;
        v.targetInRoundabout = TrueFalse((j.next.attributes & RoundAbout) != 0);
        module = KM::Roundabouts;
        return true;
    }
    if (HasForkMark2(item.attributes, true, true)) {
        v.priorityStreet = TrueFalse(HasForkMark4(j.next.attributes, true, true));
        v.straightAhead = TrueFalse(IsStraightOrSlight(v.relativeDirection));
        module = KM::Priority_Manoeuvre;
        return true;
    }
    if (IsFork(item)) {
        module = KM::Bifurcation;
        // Without another street the fork is measured against straight on.
        v.relativeDirection = j.otherStreets.empty() ? std::wstring(j.turnAngle < 0.0f ? KM::Left : KM::Right)
                                                     : GetDirectionAgainstStreet(item, j.otherStreets.front());
        v.forkType = GetForkType(item);
        return true;
    }
    // Arriving on a connector means the junction complex has already been entered, so only the
    // simple outcomes remain. Complexes are judged from the street in front of them.
    if (IsShortConnector(item.attributes)) {
        if (IsIgnorableJunction()) {
            module = KM::IgnoreJunction;
        } else {
            module = KM::Geometric_Setting_3;
            SetStraightAheadValue();
        }
        return true;
    }
    if (!IsShortConnector(j.next.attributes)) return false;
    return DecideComplex(item, module);
}

// Treats a chain of short connectors as one junction and measures the turn from item to the first
// street behind the chain. If the route ends inside the chain, it returns false and the ordinary
// rules apply.
bool ManoeuvreAnalyser::DecideComplex(const RouteItem& item, std::wstring& module) {
    using namespace RouteItemBits;
    JunctionState& j = junction_;
    ConditionValues& v = j.values;
    RouteIteratorPtr walk;
    if (!PositionCursor(walk, j.next.linkId)) return false;
    while (IsShortConnector(walk->Current()->attributes)) {
        if (!walk->Next()) return false;
    }
    const RouteItem after = *walk->Current();
    std::wstring text;
    float angle = 0.0f;
    // An entry into a roundabout isn't measured; it counts as straight ahead.
    if ((after.attributes & RoundAbout) != 0) {
        text = KM::StraightAhead;
    } else {
        (void)ClassifyTurn(item, after, walk, angle, text, true);
    }
    const bool uTurn = text.find(KM::UTurn) != std::wstring::npos;
    if (uTurn) {
        float gapAngle = 0.0f;
        // The direction word alone isn't enough for a U-turn; IsUTurn has to confirm it. If it
        // doesn't, the word is replaced by left or right according to the sign of the angle.
        if (IsUTurn(walk, cursor_, after, item, gapAngle)) {
            if (!SetUTurnValues(item)) return false;
            module = KM::UTurn;
            return true;
        }
    }
    v.relativeDirection = uTurn ? std::wstring(angle > 0.0f ? KM::Right : KM::Left) : text;
    RouteItem street;
    float streetAngle = 0.0f;
    if (!FindStraightAheadStreet(v.relativeDirection, walk, item, street, streetAngle)) {
        v.straightAhead = TrueFalse(v.relativeDirection == KM::StraightAhead);
        module = KM::Geometric_Setting_3;
        return true;
    }
    int code = 0;
    (void)CompareSpeedIndex(after, street, code);
    v.speedIndexComparison = SpeedIndexWord(code);
    float k = 0.0f;
    float r = 0.0f;
    std::wstring scratch;
    (void)ClassifyTurn(item, street, walk, k, scratch, true);
    (void)ClassifyTurn(item, j.next, walk, r, scratch, true);
    v.relativeDirection = std::wstring(r > k ? KM::Right : KM::Left);
    // True when the route bends at least as much as the street. A turn of -30 against a street at
    // 10 gives True, and so do equal magnitudes.
    v.biggerAngle = TrueFalse(!(std::fabs(streetAngle) > std::fabs(j.turnAngle)));
    SetSlipRoadValues(street);
    module = KM::Look_Like_Bifurcation;
    return true;
}

// With exactly one other street it tests for two similar branches or a T junction. Everything
// else, including more streets, ends in DecideGeometricSetting.
bool ManoeuvreAnalyser::DecideFromOtherStreet(const RouteItem& item, std::wstring& module) {
    JunctionState& j = junction_;
    ConditionValues& v = j.values;
    if (!j.hasNext) return false;
    if (j.otherStreets.size() == 1) {
        const RouteItem other = j.otherStreets.front();
        const float from = bifurcationFrom_;
        const float to = bifurcationTo_;
        const float inBetween = bifurcationInBetween_;
        float a1 = 0.0f;
        float a2 = 0.0f;
        const bool measured = AngleTo(item, j.next, a1) && AngleTo(item, other, a2);
        // The lower limit belongs to the range, the upper one doesn't. Both angles have to be
        // measured; a failed measurement leads to the T test instead.
        const auto inRange = [from, to](float a) { return from <= a && a < to; };
        const bool bothInRange = measured && inRange(a1) && inRange(a2);
        if (bothInRange) {
            float a3 = 0.0f;
            // Measures how far the angle between the two branches is from a full 180, whatever its
            // sign: 170 and -170 both give 10. If that gap is too wide, the T test is skipped and
            // the geometric rules decide.
            if (AngleTo(j.next, other, a3) && std::fabs(180.0f - std::fabs(a3)) < inBetween) {
                v.relativeDirection = GetDirectionAgainstStreet(item, other);
                int code = 0;
                (void)CompareSpeedIndex(j.next, other, code);
                v.speedIndexComparison = SpeedIndexWord(code);
                v.biggerAngle = GetRelativeDirectionOfOtherStreet(item) == 1 ? kModFalse : kModTrue;
                SetSlipRoadValues(other);
                module = KM::Look_Like_Bifurcation;
                return true;
            }
        } else {
            int code = 0;
            (void)CompareSpeedIndex(j.next, other, code);
            if (code == 0 && IsTStreet(item)) {
                v.relativeDirection = GetDirectionAgainstStreet(item, other);
                module = KM::T_Street;
                return true;
            }
        }
    }
    return DecideGeometricSetting(item, module);
}

// Unlike DecideComplex, which compares the street behind the connectors, this compares the next
// item directly. Its angle must be measured from the same arriving item as turnAngle, since the
// two are compared.
void ManoeuvreAnalyser::SetLookLikeBifurcation(const RouteItem& street, float angle) {
    JunctionState& j = junction_;
    ConditionValues& v = j.values;
    int code = 0;
    (void)CompareSpeedIndex(j.next, street, code);
    v.speedIndexComparison = SpeedIndexWord(code);
    v.relativeDirection = std::wstring(j.turnAngle > angle ? KM::Right : KM::Left);
    v.biggerAngle = TrueFalse(!(std::fabs(angle) > std::fabs(j.turnAngle)));
    SetSlipRoadValues(street);
}

// The fallback that always yields a module: a competing street near the route's direction gives
// Look_Like_Bifurcation, otherwise Geometric_Setting_3.
bool ManoeuvreAnalyser::DecideUnique(const RouteItem& item, std::wstring& module) {
    RouteItem street;
    float angle = 0.0f;
    if (FindStraightAheadStreetAtCursor(junction_.directionWord, item, street, angle)) {
        SetLookLikeBifurcation(street, angle);
        module = KM::Look_Like_Bifurcation;
    } else {
        SetStraightAheadValue();
        module = KM::Geometric_Setting_3;
    }
    return true;
}

// Compares the arriving road's rank with every street that leaves the junction. A faster street,
// or anything but one street of equal rank, hands over to DecideUnique; otherwise the angles
// choose between settings 1 and 2.
bool ManoeuvreAnalyser::DecideGeometricSetting(const RouteItem& item, std::wstring& module) {
    JunctionState& j = junction_;
    bool notMain = false;
    int equal = 0;
    bool close = false;
    int lowestIndex = std::numeric_limits<int>::max();
    float lowestAngle = 0.0f;
    float smallest = std::numeric_limits<float>::max();
    int arriving = 0;
    (void)GetSpeedIndex(item, arriving);
    const auto count = [&](const RouteItem& street, float magnitude) {
        int index = 0;
        (void)GetSpeedIndex(street, index);
        // A street less than two ranks below the arriving road counts as close: 6 against 5 does,
        // 6 against 4 doesn't.
        if (arriving - index < 2) close = true;
        // On equal ranks the later street replaces the earlier one. The route's own street is
        // counted last, so it wins such a tie.
        if (index <= lowestIndex) {
            lowestIndex = index;
            lowestAngle = magnitude;
        }
        if (magnitude < smallest) smallest = magnitude;
    };
    for (const RouteItem& other : j.otherStreets) {
        int code = 0;
        (void)CompareSpeedIndex(item, other, code);
        // One faster street settles that the arriving road isn't the main one. The remaining
        // streets needn't be counted, because DecideUnique doesn't use the totals.
        if (code == 2) {
            notMain = true;
            break;
        }
        if (code == 0) ++equal;
        float angle = kModUnmeasuredAngle;
        if (!AngleTo(item, other, angle)) angle = kModUnmeasuredAngle;
        count(other, std::fabs(angle));
    }
    int nextCode = 0;
    (void)CompareSpeedIndex(item, j.next, nextCode);
    if (nextCode == 2) notMain = true;
    if (nextCode == 0) ++equal;
    count(j.next, std::fabs(j.turnAngle));
    if (notMain) return DecideUnique(item, module);
    if (!currentElement_) return false;
    const uint16_t type = currentElement_->GetElementType();
    const bool mainType = type == kModHighwayType || type == kModMainRoadType || type == kModFirstRoadType;
    // For the three highest road types close streets do no harm; for lower types a single one
    // leads to DecideUnique.
    if (equal != 1 || (!mainType && close)) return DecideUnique(item, module);
    j.values.speedIndexComparison = L"Higher";
    RouteItem street;
    float angle = 0.0f;
    if (FindStraightAheadStreetAtCursor(j.directionWord, item, street, angle)) {
        SetLookLikeBifurcation(street, angle);
        module = KM::Look_Like_Bifurcation;
        return true;
    }
    // Setting 1 applies when some street runs straighter than the lowest-ranked one. With the
    // lowest-ranked street at 80 and another at 10, 10 < 80 selects it; if the lowest-ranked
    // street is itself the straightest, setting 2 follows.
    if (smallest < std::fabs(lowestAngle)) {
        j.values.gs1Range = TrueFalse(IsWithinGS1Range());
        module = KM::Geometric_Setting_1;
    } else {
        j.values.gs2Range = TrueFalse(IsWithinGS2Range());
        module = KM::Geometric_Setting_2;
    }
    return true;
}
