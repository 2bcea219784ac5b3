/*
 * Answers questions about one route element by fetching it anew through map_ and combining what it
 * says with the text properties. The country code becomes a key word from a fixed table, and that
 * key starts the property names that GetDrivingSide and MatchesRoadB look up. Without a map the
 * element queries return false, so SetMapDatabase has to come first.
 */
#include "engine/guidance/rules/CountryRules.h"

#include <vector>

namespace {

struct CountryEntry {
    uint16_t code;
    const wchar_t* key;
};

constexpr CountryEntry kCountries[] = {
    {3, L"Australia"},  {4, L"Austria"},      {6, L"Belgium"},     {10, L"Canada"},       {12, L"Denmark"},
    {15, L"Finland"},   {16, L"France"},      {17, L"Germany"},    {19, L"Greece"},       {20, L"Vatican"},
    {23, L"Ireland"},   {24, L"Italy"},       {26, L"Liechtenstein"}, {28, L"Luxembourg"}, {32, L"Monaco"},
    {33, L"Netherlands"}, {34, L"Norway"},    {35, L"Poland"},     {36, L"Portugal"},     {39, L"SanMarino"},
    {43, L"Spain"},     {44, L"Sweden"},      {45, L"Switzerland"}, {46, L"Turkey"},      {48, L"England"},
    {49, L"USA"},       {61, L"SouthAfrica"},
};

// Unlisted codes share this country's rules: code 5 gives "Germany" and so reads
// "Germany.Drivingside".
constexpr const wchar_t* kDefaultCountry = L"Germany";
constexpr const wchar_t* kDefaultDrivingSide = L"Right";

}  // namespace

CountryRules::CountryRules(const CountryRules& other)
    : map_(other.map_ ? other.map_->Clone() : nullptr), properties_(other.properties_) {}

CountryRules& CountryRules::operator=(const CountryRules& other) {
    if (this != &other) {
        map_ = other.map_ ? other.map_->Clone() : nullptr;
        properties_ = other.properties_;
    }
    return *this;
}

void CountryRules::SetMapDatabase(const GuidanceMapPtr& map) { map_ = map ? map->Clone() : nullptr; }

const wchar_t* CountryRules::CountryKey(uint16_t code) {
    for (const CountryEntry& entry : kCountries) {
        if (entry.code == code) return entry.key;
    }
    return kDefaultCountry;
}

GuidanceElementPtr CountryRules::Fetch(int32_t element) const { return map_ ? map_->GetElement(element) : nullptr; }

bool CountryRules::GetCountryName(int32_t element, std::wstring& out) const {
    const GuidanceElementPtr e = Fetch(element);
    if (!e) return false;
    out = CountryKey(e->GetCountryCode());
    return true;
}

// Code 48 looks up "England.Drivingside"; a missing property still succeeds, with "Right".
bool CountryRules::GetDrivingSide(int32_t element, std::wstring& out) const {
    std::wstring country;
    if (!GetCountryName(element, country)) return false;
    const auto it = properties_.find(country + L".Drivingside");
    out = it != properties_.end() ? it->second : kDefaultDrivingSide;
    return true;
}

bool CountryRules::MatchesRoadB(const std::wstring& country, const std::vector<std::wstring>& names) const {
    const auto it = properties_.find(country + L".Road" + L"B");
    // An empty pattern is refused because find would match it in every name. Otherwise one
    // case-sensitive hit anywhere in a name is enough.
    if (it == properties_.end() || it->second.empty()) return false;
    for (const std::wstring& name : names) {
        if (name.find(it->second) != std::wstring::npos) return true;
    }
    return false;
}

// Type 1010 is "A" without a look at the properties. Type 1020 is "B" when a name contains the
// country's pattern and "S" when none does; types that are not major are "S" whatever their names.
bool CountryRules::GetRoadLetter(int32_t element, std::wstring& out) const {
    out.clear();
    const GuidanceElementPtr e = Fetch(element);
    if (!e) return false;
    const std::vector<std::wstring> names = e->GetNames();
    const uint16_t type = e->GetElementType();
    if (type == kHighwayType) {
        out = L"A";
        return true;
    }
    std::wstring country;
    if (!GetCountryName(element, country)) return false;
    out = IsMajorRoadType(type) && MatchesRoadB(country, names) ? L"B" : L"S";
    return true;
}

// Callers fetch the element first, which proves that map_ is set. True means that an identifier
// was found; its text may still be empty.
bool CountryRules::FirstNameOfKind(IGuidanceElement& element, int kind, std::wstring& out) const {
    const std::vector<int32_t> ids = element.GetNameIds(kind);
    if (ids.empty() || ids.front() == -1) return false;
    out = map_->GetNameText(ids.front());
    return true;
}

// Kind 1 wins only with a text; kind 2 is then taken even if its text is empty, so true does not
// promise a name.
bool CountryRules::GetStreetName(int32_t element, std::wstring& out) const {
    const GuidanceElementPtr e = Fetch(element);
    if (!e) return false;
    std::wstring text;
    if (FirstNameOfKind(*e, 1, text) && !text.empty()) {
        out = text;
        return true;
    }
    if (!FirstNameOfKind(*e, 2, text)) return false;
    out = text;
    return true;
}

// The element's own bit 25 decides whether to search at all; of several finds in its box, the
// first in the map's order gives the name.
bool CountryRules::GetIntersectionName(int32_t element, BoundedText<65>& out) const {
    const GuidanceElementPtr e = Fetch(element);
    if (!e) return false;
    if ((e->GetAttributes() & kPartOfIntersectionBit) == 0) return false;
    const std::vector<GuidanceElementPtr> found =
        map_->FindElements(e->GetBoundingBox(), kFirstIntersectionType, kLastIntersectionType);
    if (found.empty() || !found.front()) return false;
    out = found.front()->GetName();
    return true;
}
