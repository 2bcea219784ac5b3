/*
 * Fills the whole popup body in one call and keeps no position between calls. GetData locks,
 * clears the record, finds the result from mode and value, and lets the result's kind choose the
 * filler. Clearing comes first because a filler writes just its own part, and kind tells the
 * reader which part that is. The legend mode has no result and sets at most a title.
 */
#include "app/formatters/info/CInfoPopupBodyFormatter.h"

#include <string>

#include "app/formatters/info/CountryRules.h"
#include "app/formatters/info/InfoResultSources.h"
#include "app/formatters/info/PoiContacts.h"
#include "engine/routing/nearby/GeoResult.h"
#include "foundation/threads/RecursiveLock.h"

namespace {

constexpr int32_t kNoResultId = -1;
constexpr int kBodyPlaceKind = 6;
// Titles 1 to 5 of mode 7.
constexpr int32_t kFirstTitle = 1;
constexpr int32_t kLastTitle = 5;
constexpr int32_t kTitleTextBase = 296;

// The first postal code of the chain from the result up; empty when none has one.
std::wstring ChainPostalCode(const GeoResultPtr& result) {
    // The search starts at the result itself, so a street's own code wins over that of the place
    // above it.
    for (GeoResultPtr at = result; at; at = at->GetParent()) {
        if (!at->InfoText().empty()) return at->InfoText();
    }
    return std::wstring();
}

}  // namespace

void InfoPopupBodyData::Reset() {
    kind = kNothing;
    // Goes through pointers so that the members themselves are emptied, not copies. A new text
    // member has to be added to this list, or it would keep the previous entry's text.
    for (CGUIString* text : {&title, &phone, &webAddress, &fax, &spareText, &highwayLimit, &openRoadLimit,
                             &cityLimit, &countryText1, &countryText2, &alcoholLimit}) {
        *text = CGUIString();
    }
    names.RemoveAll();
    rules.RemoveAll();
    pages.RemoveAll();
    countryId = 0;
    countryClass = 0;
}

CInfoPopupBodyFormatter::CInfoPopupBodyFormatter(int32_t value, int32_t mode)
    : value_(value), mode_(ResolveInfoMode(mode)) {}

GeoResultPtr CInfoPopupBodyFormatter::FindResult() const {
    switch (mode_) {
        case infomode::kSearchResults:
            // 0 and -1 stand for no entry, so the proxy is not asked for them.
            return value_ == 0 || value_ == kNoResultId ? GeoResultPtr() : ProxyResult(value_);
        case infomode::kSelectedResult:
            return SelectedResult();
        case infomode::kLastTarget:
            return LastTargetResult();
        case infomode::kCurrentCountry:
            return CurrentCountryResult();
        case infomode::kRoutePlan:
            return RoutePlanTargetResult(value_);
        default:
            return GeoResultPtr();
    }
}

bool CInfoPopupBodyFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<InfoPopupBodyData*>(&record);
    if (data == nullptr) return false;
    RecursiveLockGuard guard(Lock());
    data->Reset();
    if (mode_ == infomode::kLegend) {
        // Title 1 is text 295 and title 5 is text 291. Another value leaves the title empty, yet
        // the call succeeds, and kind stays kNothing in this mode.
        if (value_ >= kFirstTitle && value_ <= kLastTitle) data->title = LocalisedGuiText(kTitleTextBase - value_);
        return true;
    }
    const GeoResultPtr result = FindResult();
    if (!result) return false;
    switch (result->GetKind()) {
        case GeoResult::kPoi:
            FillPoi(*data, result);
            return true;
        case GeoResult::kCountry:
        case GeoResult::kFederalState:
            return FillCountryRules(*data, result);
        default:
            FillNameChain(*data, result);
            return true;
    }
}

void CInfoPopupBodyFormatter::FillPoi(InfoPopupBodyData& data, const GeoResultPtr& poi) {
    // An overmap entry takes precedence over the contacts, which then stay empty. The outcome of
    // reading the pages is dropped: the body counts as filled even when there are none.
    if (const PoiOvermapEntryPtr overmap = PoiOvermapOf(poi)) {
        data.kind = InfoPopupBodyData::kExtPoiPages;
        (void)FillExtPoiPages(overmap->GetPath(), ExtPoiIdOf(poi), data.pages);
        return;
    }
    data.kind = InfoPopupBodyData::kPoiDetails;
    ReadPoiContacts(*poi, data.phone, data.webAddress, data.fax);
}

void CInfoPopupBodyFormatter::FillNameChain(InfoPopupBodyData& data, const GeoResultPtr& result) {
    data.kind = InfoPopupBodyData::kNameChain;
    for (GeoResultPtr at = result; at; at = at->GetParent()) {
        std::wstring text = at->Name();
        if (at->GetKind() == kBodyPlaceKind) {
            // Starts from the original result, not from the place reached in the walk, so a code
            // held by the street is found too. Street "Hauptstr." with code 10115 in place
            // "Berlin" gives "Hauptstr." and then "10115 Berlin".
            const std::wstring postalCode = ChainPostalCode(result);
            if (!postalCode.empty()) text = postalCode + L" " + text;
        }
        data.names.PushBack(WStringToGUIString(text));
    }
}

bool CInfoPopupBodyFormatter::FillCountryRules(InfoPopupBodyData& data, const GeoResultPtr& country) {
    data.kind = InfoPopupBodyData::kCountryRules;
    int32_t id = 0;
    // On failure kind already says country rules while the ID is still 0, so the return value has
    // to be checked before the record is used.
    if (!CountryIdOf(country, id)) return false;
    data.countryId = id;
    data.countryClass = CountryClassOf(id);
    const CountrySettings settings = ReadCountrySettings(id);
    TakeCountryLimits(settings, data.cityLimit, data.openRoadLimit, data.highwayLimit, data.alcoholLimit);
    // The popup shows a rule as an empty box, not as the country information's picture.
    for (size_t rule = 0; rule < settings.ruleImages.size(); ++rule) data.rules.PushBack(0);
    const CountryTexts texts = LocalisedCountryTexts(id);
    data.countryText1 = texts.first;
    data.countryText2 = texts.second;
    return true;
}
