// Street names, road numbers and the destination street of the manoeuvre analyser.
#include "engine/guidance/analyser/ManoeuvreAnalyser.h"
#include "engine/guidance/text/GuidanceTextHelpers.h"

namespace {

// Limits the forward search for a name, counting items without an element or name too.
constexpr int kStreetLookAheadItems = 10;
constexpr uint16_t kStreetHighwayType = 1010;
constexpr uint32_t kStreetNamesInVoiceLanguage = ZiduvavParams::kStreetNamesInVoiceLanguage;

bool ValidElementId(int32_t id) { return id != 0 && id != -1; }

// Drops the first "(" and the first ")" when they stand in that order.
std::wstring WithoutFirstParentheses(std::wstring text) {
    const size_t open = text.find(L'(');
    const size_t close = text.find(L')');
    if (open == std::wstring::npos || close == std::wstring::npos || close < open) return text;
    // The closing one goes first; erasing the opening one first would shift the position held in
    // close.
    text.erase(close, 1);
    text.erase(open, 1);
    return text;
}

// Removes leading blanks only, which also takes away the separator left when a name follows an
// empty road number. A text of nothing but blanks becomes empty.
std::wstring CleanStreetText(const std::wstring& text) {
    const size_t first = text.find_first_not_of(L' ');
    return WithoutFirstParentheses(first == std::wstring::npos ? std::wstring() : text.substr(first));
}

}  // namespace

// A text in brackets as a whole stays; otherwise its first bracketed block and the blank
// that then takes its place go.
std::wstring ManoeuvreAnalyser::WithoutBracketedBlock(std::wstring text) {
    if (!text.empty() && text.front() == L'[' && text.back() == L']') return text;
    const size_t open = text.find(L'[');
    if (open == std::wstring::npos) return text;
    const size_t close = text.find(L']', open);
    if (close == std::wstring::npos) return text;
    text.erase(open, close - open + 1);
    // "Main [x] St" would keep two blanks after the erase; removing the one at the old bracket
    // position gives "Main St". A block at the end leaves the blank in front of it.
    if (open < text.size() && text[open] == L' ') text.erase(open, 1);
    return text;
}

// Returns the first name that contains the marker for the road's type, without its first
// parentheses. The markers are A and B unless the country's properties replace them. An empty text
// means that no name qualified.
std::wstring ManoeuvreAnalyser::GetRoadNumber(const RouteItem& item) const {
    const GuidanceElementPtr element = ElementOf(item);
    if (!element) return L"";
    const std::vector<std::wstring> names = element->GetNames();
    const uint16_t type = element->GetElementType();
    std::wstring a = L"A";
    std::wstring b = L"B";
    std::wstring country;
    if (rules_.GetCountryName(item.linkId, country)) {
        if (const std::wstring* value = Property((country + L".RoadA").c_str())) a = *value;
        if (const std::wstring* value = Property((country + L".RoadB").c_str())) b = *value;
    }
    for (const std::wstring& raw : names) {
        const std::wstring name = WithoutFirstParentheses(raw);
        if (type == kStreetHighwayType) {
            // An empty marker would be found in every name, so it has to end the search here.
            if (a.empty()) return L"";
            if (name.find(a) != std::wstring::npos) return name;
        }
        if (country == L"USA" && IsStateHighwayNumber(name)) return name;
        if (CountryRules::IsMajorRoadType(type)) {
            if (b.empty()) return L"";
            if (name.find(b) != std::wstring::npos) return name;
        }
    }
    return L"";
}

// Starts at the cursor and skips minor roads and connectors, so the number belongs to the road
// they lead to. If the route ends first, the last item reached is used.
std::wstring ManoeuvreAnalyser::GetRoadNumberAhead() const {
    RouteIteratorPtr walk = cursor_ ? cursor_->Clone() : RouteIteratorPtr();
    if (!walk || !walk->IsValid()) return L"";
    RouteItem item = *walk->Current();
    while (IsMinorRoadItem(item) || RouteItemBits::IsShortConnector(item.attributes)) {
        if (!walk->Next()) break;
        item = *walk->Current();
    }
    return GetRoadNumber(item);
}

// With lookAhead set, item has no influence: the number is read from the cursor onward. The cursor
// must therefore stand at the place that is being named.
std::wstring ManoeuvreAnalyser::GetRoadNumberFor(const RouteItem& item, bool lookAhead) const {
    return lookAhead ? GetRoadNumberAhead() : GetRoadNumber(item);
}

// Inside a junction of several items, the name comes from the first item behind it. runOut tells a
// route that ends within the junction from an element that merely can't be found, since both
// return null.
GuidanceElementPtr ManoeuvreAnalyser::NamedElement(const RouteItem& item, bool lookAhead, bool& runOut) const {
    runOut = false;
    if (lookAhead && cursor_ && cursor_->IsValid() && (item.attributes & RouteItemBits::PluralJunction) != 0) {
        RouteIteratorPtr walk = cursor_->Clone();
        while ((walk->Current()->attributes & RouteItemBits::PluralJunction) != 0) {
            if (!walk->Next()) {
                runOut = true;
                return nullptr;
            }
        }
        return FetchElement(walk->Current()->linkId);
    }
    return ElementOf(item);
}

// Joins road number and street name. Only if both are empty does it search forward from item for
// the first name it can use.
std::wstring ManoeuvreAnalyser::GetItemStreetName(const RouteItem& item, bool lookAhead) const {
    if (!ValidElementId(item.linkId) || !ElementOf(item)) return L"";
    const std::wstring number = GetRoadNumberFor(item, lookAhead);
    bool runOut = false;
    const GuidanceElementPtr element = NamedElement(item, lookAhead, runOut);
    if (runOut) return number;
    std::vector<std::wstring> names;
    if (element) {
        names = element->GetStreetNames();
        // The general names are where GetRoadNumber finds its number, so they serve as a street
        // name only when there is no number. Otherwise it could appear twice.
        if (names.empty() && number.empty()) names = element->GetNames();
    }
    std::wstring result = number;
    if (!names.empty()) result += L" " + names.front();
    RouteIteratorPtr walk;
    // The search uses its own cursor, placed on item, so cursor_ isn't moved. The loop ends as
    // soon as result holds text.
    if (result.empty() && cursor_ && cursor_->IsValid() && PositionCursor(walk, item.linkId)) {
        for (int i = 0; i < kStreetLookAheadItems && result.empty() && walk->IsValid(); ++i, walk->Next()) {
            const GuidanceElementPtr e = FetchElement(walk->Current()->linkId);
            if (!e) continue;
            const std::vector<std::wstring> streetNames = e->GetStreetNames();
            if (!streetNames.empty()) {
                result = streetNames.front();
                continue;
            }
            const std::vector<std::wstring> other = e->GetNames();
            if (!other.empty()) result = other.front() + L" " + result;
        }
    }
    return CleanStreetText(result);
}

// The first entry is the default, and with the flag set the first one the voice can speak replaces
// it. If none fits, the default stays. An empty list gives an empty name and language -1.
void ManoeuvreAnalyser::PickNameByLanguage(const std::vector<GuidanceLanguageName>& names, std::wstring& name,
                                           int32_t& code) const {
    name.clear();
    code = -1;
    if (names.empty()) return;
    name = names.front().name;
    code = names.front().language;
    if ((params_.announceFlags & kStreetNamesInVoiceLanguage) == 0) return;
    for (const GuidanceLanguageName& entry : names) {
        if (VoiceSpeaksNameLanguage(params_.language, entry.language)) {
            name = entry.name;
            code = entry.language;
            return;
        }
    }
}

// Works like GetItemStreetName but also returns the parts and the language. intersectionName isn't
// cleared at the start; it changes only in the forward search, so the caller's value can survive.
void ManoeuvreAnalyser::ComposeStreetName(const RouteItem& item, std::wstring& name, std::wstring& street,
                                          std::wstring& roadNumber, int32_t& language, bool lookAhead,
                                          std::wstring& intersectionName) const {
    name.clear();
    street.clear();
    roadNumber.clear();
    language = -1;
    if (!ValidElementId(item.linkId) || !ElementOf(item)) return;
    roadNumber = GetRoadNumberFor(item, lookAhead);
    bool runOut = false;
    const GuidanceElementPtr element = NamedElement(item, lookAhead, runOut);
    if (runOut) {
        name = roadNumber;
        return;
    }
    std::vector<GuidanceLanguageName> list;
    std::vector<std::wstring> numbers;
    if (element) {
        list = element->GetLanguageNames();
        if (list.empty() && roadNumber.empty()) numbers = element->GetNames();
    }
    name = roadNumber;
    PickNameByLanguage(list, street, language);
    // Prevents a road whose name is its own number from being announced as "A1 A1".
    if (street == roadNumber) street.clear();
    if (street.empty() && !numbers.empty()) street = numbers.front();
    if (!street.empty()) name += L" " + street;
    RouteIteratorPtr walk;
    if (name.empty() && cursor_ && cursor_->IsValid() && PositionCursor(walk, item.linkId)) {
        for (int i = 0; i < kStreetLookAheadItems && name.empty() && walk->IsValid(); ++i, walk->Next()) {
            const int32_t id = walk->Current()->linkId;
            const GuidanceElementPtr e = FetchElement(id);
            // Elements that belong to an intersection are passed over but still use up one of the
            // ten steps.
            if (!e || (e->GetAttributes() & RouteItemBits::PartOfIntersection) != 0) continue;
            std::wstring found;
            int32_t code = -1;
            PickNameByLanguage(e->GetLanguageNames(), found, code);
            if (!found.empty()) {
                name += found;
                if (!rules_.GetStreetName(id, intersectionName)) intersectionName.clear();
            }
            if (name.empty()) {
                const std::vector<std::wstring> other = e->GetNames();
                if (!other.empty()) name = other.front() + L" " + name;
                if (!rules_.GetStreetName(id, intersectionName)) intersectionName.clear();
            }
            // The first element that isn't skipped ends the search, even if it has no name at all.
            break;
        }
    }
    name = CleanStreetText(name);
    street = CleanStreetText(street);
}

// Names the street after the junction. Looking ahead reads from the cursor, so AnalyseJunction
// must have moved it to junction_.next first. The bracketed block is dropped from name only;
// street keeps it.
void ManoeuvreAnalyser::GetStreetTexts(std::wstring& name, std::wstring& street, std::wstring& roadNumber,
                                       int32_t& language, std::wstring& intersectionName) const {
    name.clear();
    street.clear();
    roadNumber.clear();
    ComposeStreetName(junction_.next, name, street, roadNumber, language, true, intersectionName);
    name = WithoutBracketedBlock(name);
}

// Resets side and element first, so a route without a destination leaves no values from an earlier
// one. The return value is the first street name of the destination element, or empty; the side
// goes to destinationSide_ as 1 for left, 2 for right and 0 for neither.
std::wstring ManoeuvreAnalyser::GetDestinationStreet(uint32_t& kind) {
    kind = 1;
    destinationSide_ = 0;
    destinationElement_ = kNoElement;
    if (!route_.destination) return L"";
    const int32_t locationKind = route_.destination->GetKind() & 0xFF;
    destinationElement_ = static_cast<uint32_t>(route_.destination->GetLinkId());
    if (locationKind == 1 || locationKind == 2 || locationKind == 4 || locationKind == 6) kind = 2;
    std::vector<GeoPoint> shape;
    RouteItem last;
    if (cursor_) {
        // The walk runs past the end and takes one step back to reach the last item, whose shape
        // the side is measured against.
        RouteIteratorPtr walk = cursor_->Clone();
        while (walk->IsValid()) walk->Next();
        if (walk->Previous()) {
            last = *walk->Current();
            (void)Shape(walk, last, shape);
        }
    }
    const RoadSide side = route_.destination->GetSideOfShape(0, shape);
    // For this location kind the flag on the last item swaps the sides, so Right is stored as 1
    // instead of 2.
    const bool reversed = locationKind == 6 && (last.attributes & RouteItemBits::DestinationSideFlag) != 0;
    if (side == RoadSide::Right) destinationSide_ = reversed ? 1 : 2;
    if (side == RoadSide::Left) destinationSide_ = reversed ? 2 : 1;
    const GuidanceElementPtr element = FetchElement(static_cast<int32_t>(destinationElement_));
    if (!element) return L"";
    const std::vector<std::wstring> names = element->GetStreetNames();
    return names.empty() ? L"" : names.front();
}

// Walks back from the end of the route and stops at the first item with a different name, so the
// list holds one unbroken stretch, last item first. An earlier stretch of the same street isn't
// included.
void ManoeuvreAnalyser::CollectDestinationStreetItems() {
    destinationItems_.clear();
    // Without this test an empty destination name would match items that have no name.
    if (destinationName_.empty() || !cursor_) return;
    RouteIteratorPtr walk = cursor_->Clone();
    while (walk->IsValid()) walk->Next();
    walk->Previous();
    for (; walk->IsValid(); walk->Previous()) {
        const RouteItem item = *walk->Current();
        // Looking ahead must stay off: it would take the road number from cursor_ instead of from
        // the item being tested.
        if (GetItemStreetName(item, false) != destinationName_) break;
        destinationItems_.push_back(static_cast<uint32_t>(item.linkId));
    }
}
