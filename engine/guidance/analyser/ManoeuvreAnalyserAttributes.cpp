// The named facts of an advice that phrase composition asks for, and roundabout exits.
#include <list>
#include <string>

#include "engine/guidance/analyser/ManoeuvreAnalyser.h"

namespace {

// Roads the map does not count as roundabout exits.
constexpr uint16_t kNoExitRoadType = 1005;
constexpr uint16_t kNoExitRoadTypeToo = 1007;

bool IsInRoundabout(const RouteItem& item) { return (item.attributes & RouteItemBits::RoundAbout) != 0; }

}  // namespace

std::wstring ManoeuvreAnalyser::GetAttribute(RouteIteratorPtr cursor, std::wstring name) const {
    if (!cursor || !cursor->IsValid()) return L"";
    const RouteItem item = *cursor->Current();
    if (name == L"FromStreet") return GetItemStreetName(item, false);
    if (name == L"ToStreet") return WithoutBracketedBlock(GetItemStreetName(junction_.next, true));
    if (name == L"SignpostInfo") {
        if (!signPostInfo_) return L"";
        const auto found = signpostTexts_.find(static_cast<uint32_t>(junction_.next.linkId));
        if (found == signpostTexts_.end()) return L"";
        return found->second.first + L"|" + found->second.second + L"|ADV_" + found->second.key;
    }
    if (name == L"NextDirection") return NextDirection(item);
    if (name == L"Length") return std::to_wstring(item.length);
    if (name == L"Duration") return std::to_wstring(item.time);
    if (name == L"StreetType") {
        return junction_.values.streetType + ((item.attributes & RouteItemBits::City) != 0 ? L"t" : L"c");
    }
    if (name == L"exit_number") return std::to_wstring(GetExitNumber(item));
    return L"";
}

std::wstring ManoeuvreAnalyser::NextDirection(const RouteItem& item) const {
    const JunctionState& j = junction_;
    if (HasForkMark2(item.attributes, true, true)) return j.directionWord;
    if (!RouteItemBits::IsShortConnector(j.next.attributes)) return j.directionWord;

    // The route enters a junction complex: the direction is the one onto the first item
    // after it.
    float angle = 0.0f;
    std::wstring text;
    RouteIteratorPtr walk = cursor_ ? cursor_->Clone() : RouteIteratorPtr();
    if (!walk) return j.directionWord;
    walk->Next();
    if (!walk->IsValid()) {
        (void)ClassifyTurn(item, j.next, cursor_->Clone(), angle, text, false);
        return text;
    }
    RouteItem after = *walk->Current();
    while (RouteItemBits::IsShortConnector(after.attributes)) {
        walk->Next();
        if (!walk->IsValid()) break;  // the last item looked at stays
        after = *walk->Current();
    }
    if (after.length == 0) return j.directionWord;
    (void)ClassifyTurn(item, after, walk, angle, text, true);
    const SectorBounds::Range& back = sectors_.sectors[SectorBounds::Return];
    if (angle >= back.max || angle <= back.min) text = angle > 0.0f ? L"Right" : L"Left";
    return text;
}

int32_t ManoeuvreAnalyser::GetExitNumber(const RouteItem& item) const {
    if (!IsInRoundabout(item)) return 0;
    RouteIteratorPtr walk;
    if (!PositionCursor(walk, item.linkId)) return -1;
    if (!walk->Next() || IsInRoundabout(*walk->Current())) return -1;
    // The iterator gives the links of the junction where its item begins, so each roundabout
    // item's exit is asked at the item after it: the leaving item's junction is the exit
    // taken, and the entry junction (where the ring only comes in) is not counted.
    int32_t exits = 0;
    for (;;) {
        std::list<SideRoadEntry> first;
        std::list<SideRoadEntry> second;
        walk->GetJunctionLinks(first, second);
        if (HasStreetBranch(first)) ++exits;
        if (!walk->Previous()) break;
        const RouteIteratorPtr before = walk->Clone();
        if (!before->Previous() || !IsInRoundabout(*before->Current())) break;
    }
    return exits;
}

bool ManoeuvreAnalyser::HasStreetBranch(const std::list<SideRoadEntry>& branches) const {
    for (const SideRoadEntry& branch : branches) {
        const GuidanceElementPtr element = FetchElement(branch.linkId);
        if (!element) continue;
        const uint16_t type = element->GetElementType();
        if (type != kNoExitRoadType && type != kNoExitRoadTypeToo) return true;
    }
    return false;
}
