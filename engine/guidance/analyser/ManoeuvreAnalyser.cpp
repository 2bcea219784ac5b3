/*
 * Holds the settings, route position and junction values from which manoeuvres are judged.
 * LoadSettings comes first, because it supplies the map without which SetRoute collects no
 * signposts or lanes. SetRoute then places the cursor, indexes the route's elements and fills the
 * signpost and lane collectors. Afterwards PositionCursor finds elements by that index, starting
 * from a remembered anchor, and GetConditionValue answers rule conditions for the current
 * junction's module.
 */
#include "engine/guidance/analyser/ManoeuvreAnalyser.h"

#include <utility>

#include "engine/guidance/rules/ZiduvavKeywords.h"
#include "engine/guidance/text/GuidanceTextHelpers.h"

namespace {

constexpr int32_t kAnalyserDefaultTStreetAngle = 30;
constexpr float kAnalyserDefaultMinIgnoreUTurnLength = 33.0f;
constexpr int32_t kAnalyserDefaultBackwardsSearch = 300;

// The sector is used as the index into the bounds, so the order of the rows does not decide where
// a value is stored.
struct SectorKeys {
    const wchar_t* min;
    const wchar_t* max;
    SectorBounds::Sector sector;
};

// In the order the settings are read.
constexpr SectorKeys kAnalyserSectorKeys[] = {
    {L"minAngleStraightAhead", L"maxAngleStraightAhead", SectorBounds::StraightAhead},
    {L"minAngleSlightRight", L"maxAngleSlightRight", SectorBounds::SlightRight},
    {L"minAngleToTheRight", L"maxAngleToTheRight", SectorBounds::ToTheRight},
    {L"minAngleHardRight", L"maxAngleHardRight", SectorBounds::HardRight},
    {L"minAngleReturn", L"maxAngleReturn", SectorBounds::Return},
    {L"minAngleHardLeft", L"maxAngleHardLeft", SectorBounds::HardLeft},
    {L"minAngleToTheLeft", L"maxAngleToTheLeft", SectorBounds::ToTheLeft},
    {L"minAngleSlightLeft", L"maxAngleSlightLeft", SectorBounds::SlightLeft},
};

// The position here is the index in gs_: lower and upper bound of the first range, then of the
// second.
constexpr const wchar_t* kAnalyserGsKeys[] = {L"minAngleGS1", L"maxAngleGS1", L"minAngleGS2", L"maxAngleGS2"};

using Values = ManoeuvreAnalyser::ConditionValues;

// Ties a module and one of its conditions to the member that holds the answer, so a new condition
// needs only a row and a field.
struct ConditionRow {
    std::wstring_view module;
    std::wstring_view condition;
    std::wstring Values::*value;
};

namespace K = ZiduvavKeywords;

// The same condition can read different fields in different modules. In HighwayCrossings2 the
// general direction comes from relativeDirection and the relative one from
// secondRelativeDirection, while the other modules take the relative direction from
// relativeDirection.
const ConditionRow kAnalyserConditionTable[] = {
    {K::T_Street, K::Relative_Direction_Of_TS, &Values::relativeDirection},
    {K::Bifurcation, K::Relative_Direction_Of_TS, &Values::relativeDirection},
    {K::Bifurcation, K::ForkType, &Values::forkType},
    {K::HighwayCrossings1, K::Bifurcation, &Values::highwayBifurcation},
    {K::HighwayCrossings1, K::Kind_Of_TS, &Values::kindOfTargetStreet},
    {K::HighwayCrossings1, K::Relative_Direction_Of_TS, &Values::relativeDirection},
    {K::HighwayCrossings2, K::Bifurcation, &Values::highwayBifurcation},
    {K::HighwayCrossings2, K::Kind_Of_TS, &Values::kindOfTargetStreet},
    {K::HighwayCrossings2, K::General_Direction_Of_TS, &Values::relativeDirection},
    {K::HighwayCrossings2, K::Relative_Direction_Of_TS, &Values::secondRelativeDirection},
    {K::LeavingHighway, K::Relative_Direction_Of_TS, &Values::relativeDirection},
    {K::Look_Like_Bifurcation, K::SI_Of_TS_Compared_To_Other_Streets, &Values::speedIndexComparison},
    {K::Look_Like_Bifurcation, K::TS_Has_Bigger_Angle_To_SAD, &Values::biggerAngle},
    {K::Look_Like_Bifurcation, K::Relative_Direction_Of_TS, &Values::relativeDirection},
    {K::Look_Like_Bifurcation, K::TS_Is_SlipRoad, &Values::targetSlipRoad},
    {K::Look_Like_Bifurcation, K::Other_Street_Is_SlipRoad, &Values::otherSlipRoad},
    {K::Roundabouts, K::More_Than_4Exits, &Values::roundaboutExits},
    {K::Roundabouts, K::TS_Is_Part_Of_Roundabout_Condition, &Values::targetInRoundabout},
    {K::UTurn, K::TS_Is_DeadEndStreet, &Values::deadEnd},
    {K::Destination, K::Kind_Of_Approaching_Destination, &Values::approachKind},
    {K::Geometric_Setting_1, K::Angle_Of_TS_Is_Within_GS1Range, &Values::gs1Range},
    {K::Geometric_Setting_1, K::SI_Of_TS_Compared_To_Other_Streets, &Values::speedIndexComparison},
    {K::Geometric_Setting_2, K::Angle_Of_TS_Is_Within_GS2Range, &Values::gs2Range},
    {K::Geometric_Setting_2, K::SI_Of_TS_Compared_To_Other_Streets, &Values::speedIndexComparison},
    {K::Geometric_Setting_3, K::Absolute_Direction_Of_TS_Is_StraightAhead, &Values::straightAhead},
    {K::Priority_Manoeuvre, K::StreetType, &Values::streetType},
    {K::Priority_Manoeuvre, K::TS_Is_PriorityStreet, &Values::priorityStreet},
    {K::Priority_Manoeuvre, K::Absolute_Direction_Of_TS_Is_StraightAhead, &Values::straightAhead},
};

}  // namespace

void ManoeuvreAnalyser::LoadSettings(const CountryRules& rules) {
    // The copy has to come first, since Property reads from rules_ and not from the argument.
    rules_ = rules;
    map_ = rules_.GetMapDatabase();
    // A missing key reaches the parser as empty text; unlike the settings further down, the angles
    // have no default here.
    const auto text = [this](const wchar_t* key) {
        const std::wstring* value = Property(key);
        return value ? value->c_str() : L"";
    };
    for (const SectorKeys& keys : kAnalyserSectorKeys) {
        sectors_.sectors[keys.sector].min = ParseIntAsFloat(text(keys.min));
        sectors_.sectors[keys.sector].max = ParseIntAsFloat(text(keys.max));
    }
    for (size_t i = 0; i < std::size(kAnalyserGsKeys); ++i) gs_[i] = ParseIntAsFloat(text(kAnalyserGsKeys[i]));
    const std::wstring* signPost = Property(L"SignPostInfo");
    // Only the exact text "yes" switches this on; a missing key or another spelling such as "Yes"
    // leaves it off.
    signPostInfo_ = signPost != nullptr && *signPost == L"yes";
    // The properties do not change after this, so the settings read where they are used are
    // read once here.
    speedIndexTolerance_ = PropertyDecimal(L"SpeedIndexTolerance", 0.0f);
    bifurcationFrom_ = PropertyDecimal(L"LookLikeBifurcation_AngleRange_From", -40.0f);
    bifurcationTo_ = PropertyDecimal(L"LookLikeBifurcation_AngleRange_To", 40.0f);
    bifurcationInBetween_ = PropertyDecimal(L"LookLikeBifurcation_AngleInBetween", 30.0f);
    const std::wstring* tStreet = Property(L"T-Street_Angle");
    tStreetAngle_ = tStreet ? ParseInt(tStreet->c_str()) : kAnalyserDefaultTStreetAngle;
    const float uTurn = PropertyDecimal(L"MinIgnoreUTurnLength", kAnalyserDefaultMinIgnoreUTurnLength);
    // A negative length counts as 0, while a missing key gives 33.
    minIgnoreUTurnLength_ = uTurn < 0.0f ? 0.0f : uTurn;
}

// Null means the key is missing, which lets callers tell that from an empty value and use their
// own default.
const std::wstring* ManoeuvreAnalyser::Property(const wchar_t* key) const {
    const GuidanceTextMap& properties = rules_.Properties();
    const auto it = properties.find(key);
    return it != properties.end() ? &it->second : nullptr;
}

float ManoeuvreAnalyser::PropertyDecimal(const wchar_t* key, float fallback) const {
    const std::wstring* value = Property(key);
    return value ? ParseFloat(value->c_str()) : fallback;
}

// A missing key gives 300 and a negative value such as -50 gives 0. This is looked up on each
// call, not stored by LoadSettings.
int32_t ManoeuvreAnalyser::GetMaxSignPostBackwardsSearchDistance() const {
    const std::wstring* value = Property(L"MaxSignPostBackwardsSearchDistance");
    const int32_t distance = value ? ParseInt(value->c_str()) : kAnalyserDefaultBackwardsSearch;
    return distance < 0 ? 0 : distance;
}

void ManoeuvreAnalyser::SetRoute(const RouteResult& route) {
    route_ = route;
    cursor_ = route_.CreateIterator();
    // A clone of its own, so moving cursor_ does not move the anchor. Index 0 matches the route
    // start where both begin.
    anchor_ = cursor_ ? cursor_->Clone() : RouteIteratorPtr();
    anchorIndex_ = 0;
    signpostTexts_.clear();
    // Done before PrecomputeRouteInfo, which hands this analyser to the collectors, so they meet
    // the index of the new route.
    IndexRoute();
    if (cursor_) {
        junction_.hasNext = true;
        PrecomputeRouteInfo(cursor_->Clone());
    } else {
        junction_.hasNext = false;
    }
    // Cleared even when the new destination has no name, so that no items of the previous route
    // remain.
    destinationItems_.clear();
    destinationName_ = GetDestinationStreet(destinationKind_);
    if (!destinationName_.empty()) CollectDestinationStreetItems();
}

void ManoeuvreAnalyser::IndexRoute() {
    firstIndex_.clear();
    lastIndex_.clear();
    RouteIteratorPtr walk = route_.CreateIterator();
    if (!walk) return;
    for (int index = 0; walk->IsValid(); ++index, walk->Next()) {
        // An element can occur more than once. For elements 7, 8, 7 the first index of 7 stays 0,
        // while its last index is overwritten with 2.
        firstIndex_.try_emplace(walk->Current()->linkId, index);
        lastIndex_[walk->Current()->linkId] = index;
    }
}

void ManoeuvreAnalyser::PrecomputeRouteInfo(const RouteIteratorPtr& cursor) {
    if (!cursor || !map_) return;
    // Walks a clone, so the caller's cursor stays where it is. Both collectors are emptied before
    // the walk because GetLaneInfo may run this again.
    RouteIteratorPtr walk = cursor->Clone();
    signposts_.Reset();
    lanes_.Reset();
    for (; walk && walk->IsValid(); walk->Next()) {
        signposts_.InsertSignposts(map_, walk, *this);
        lanes_.CollectRouteItem(map_, walk, *this);
    }
}

bool ManoeuvreAnalyser::FindSignpostsBehind(SignpostBlock& block, int32_t& language) {
    constexpr int32_t kSignpostRejectLimit = 5;
    // The search gets a clone, or an empty iterator when there is no route, and block is
    // overwritten whether or not a signpost is found.
    block = signposts_.FindSignpost(map_, cursor_ ? cursor_->Clone() : RouteIteratorPtr(), kSignpostRejectLimit,
                                    GetMaxSignPostBackwardsSearchDistance(), language);
    return block.found;
}

bool ManoeuvreAnalyser::GetLaneInfo(const RouteIteratorPtr& cursor, LaneInfo& out) {
    // Collecting again also clears the incomplete flag, since the collector's Reset sets it to 0.
    if (lanes_.IsIncomplete()) PrecomputeRouteInfo(cursor);
    out = lanes_.GetLaneInfo(cursor ? cursor->Clone() : RouteIteratorPtr());
    // True says only that a from element is known. The lane list can still be empty, as after a
    // junction with a single lane.
    return out.fromElement != -1;
}

bool ManoeuvreAnalyser::PositionCursor(RouteIteratorPtr& cursor, int32_t element) const {
    const auto found = firstIndex_.find(element);
    // The plain walk from the route start serves when it is asked for or when no anchor exists. It
    // stops at the first item of the element, or leaves the cursor invalid at the route's end.
    if (walkFromStart_ || !anchor_) {
        cursor = route_.CreateIterator();
        if (!cursor) return false;
        for (; cursor->IsValid(); cursor->Next()) {
            if (cursor->Current()->linkId == element) return true;
        }
        return false;
    }
    if (found == firstIndex_.end()) {
        // Left invalid, as a walk that ran out would be.
        cursor = anchor_->CreateIterator();
        cursor->Previous();
        return false;
    }
    // From the last place, which lies close to the items the analysis asks about; the first
    // item of the element is the one a walk from the route start would stop at. The anchor
    // itself is never moved, only cloned, so copies of the analyser cannot disturb it.
    cursor = anchor_->Clone();
    // Only one of the two loops runs. With the anchor at 12 and the element first at 9, the cursor
    // takes three steps back.
    for (int i = anchorIndex_; i < found->second; ++i) cursor->Next();
    for (int i = anchorIndex_; i > found->second; --i) cursor->Previous();
    if (!cursor->IsValid()) return false;
    // The anchor takes a clone because the caller goes on to move the cursor it was given. Place
    // and index must change together, or the next call would count its steps from the wrong item.
    anchor_ = cursor->Clone();
    anchorIndex_ = found->second;
    return true;
}

GuidanceElementPtr ManoeuvreAnalyser::FetchElement(int32_t id) const {
    // 0 and -1 stand for no element, so the map is not asked about them.
    if (id == 0 || id == -1 || !map_) return nullptr;
    return map_->GetElement(id);
}

GuidanceElementPtr ManoeuvreAnalyser::ElementOf(const RouteItem& item) const {
    // The position is compared as well as the id, since the same element may appear elsewhere on
    // the route.
    if (currentElement_ && item.linkId == junction_.current.linkId && item.position == junction_.current.position) {
        return currentElement_;
    }
    return FetchElement(item.linkId);
}

std::wstring ManoeuvreAnalyser::GetConditionValue(const std::wstring& condition) const {
    const ConditionValues& v = junction_.values;
    // The driving side and the destination side are kept outside ConditionValues, so the table
    // cannot reach them and they are answered first.
    if (v.moduleName == K::UTurn && condition == K::DrivingSide_Of_Road) return junction_.drivingSide;
    if (v.moduleName == K::Destination && condition == K::DestSide) {
        switch (destinationSide_) {
            case 0: return std::wstring(K::DestUnknown);
            case 1: return std::wstring(K::DestLeft);
            case 2: return std::wstring(K::DestRight);
            default: return L"";
        }
    }
    for (const ConditionRow& row : kAnalyserConditionTable) {
        // Both names must match. With the module T_Street, asking for ForkType gives an empty
        // text, because that row belongs to Bifurcation.
        if (row.module == v.moduleName && row.condition == condition) return v.*(row.value);
    }
    return L"";
}
