/*
 * Produces the popup header's entries one per call, each starting from a reset record that carries
 * the mode. Search results are taken from the shared request queue, so their position lies there.
 * The fixed sets advance next_ in the formatter, which is never set back: another pass needs a new
 * formatter. Both ways use Describe for a result's texts and icon, and the key they set is the
 * value the body formatter takes for the same entry.
 */
#include "app/formatters/info/CInfoPopupHeaderFormatter.h"

#include <string>

#include "app/formatters/info/InfoResultSources.h"
#include "app/formatters/search/SearchRowTexts.h"
#include "app/formatters/target/PoiIcon.h"
#include "app/shell/LocalisedText.h"
#include "engine/routing/nearby/GeoResult.h"
#include "foundation/threads/RecursiveLock.h"

namespace {

constexpr int32_t kHeaderNoStartKey = -1;
// The legend's titles 1 to 5 are the texts 295 down to 291, as its body shows them.
constexpr int32_t kHeaderFirstTitle = 1;
constexpr int32_t kHeaderLastTitle = 5;
constexpr int32_t kHeaderTitleTextBase = 296;
// The single entry of the modes that show one result.
constexpr int32_t kHeaderSingleKey = 1;

// Name, place line and icon of the result; the default name stays when it has none.
void Describe(InfoPopupHeaderEntry& entry, const GeoResultPtr& result) {
    // Relies on the entry having been reset: without a result the default name, the empty second
    // text and icon 0 remain.
    if (!result) return;
    if (!result->Name().empty()) entry.name = WStringToGUIString(result->Name());
    int32_t country = 0;
    const bool codeAfterPlace =
        search_rows::CountryIdOf(result, country) && country == search_rows::kCodeAfterPlaceCountry;
    // Kinds below the street level pass an empty place, so their line can draw on the postal code
    // alone.
    const std::wstring place = result->GetKind() >= search_rows::kStreetLevel ? search_rows::PlaceName(result) : L"";
    const std::wstring line = search_rows::PlaceLine(place, search_rows::FirstPostalCode(result), codeAfterPlace);
    // A line equal to the name is dropped, so a result named "Berlin" does not show "Berlin"
    // twice.
    if (!line.empty() && line != result->Name()) entry.secondText = WStringToGUIString(line);
    if (result->GetKind() == search_rows::kPoi) entry.value = GetPoiIconID(search_rows::kPoi, result, L"");
}

}  // namespace

InfoPopupHeaderEntry::InfoPopupHeaderEntry() { Reset(); }

void InfoPopupHeaderEntry::Reset() {
    kind = 0;
    key = 0;
    clear = false;
    selected = false;
    // Looked up anew on each reset, as the previous result's name may have replaced it.
    name = LocalisedGuiText(kDefaultNameTextId);
    secondText = CGUIString();
    value = 0;
    flag = 1;
}

CInfoPopupHeaderFormatter::CInfoPopupHeaderFormatter(int32_t mode, int32_t startKey)
    : mode_(ResolveInfoMode(mode)), startKey_(startKey) {}

bool CInfoPopupHeaderFormatter::GetData(FormatterRecord& record) {
    auto* entry = dynamic_cast<InfoPopupHeaderEntry*>(&record);
    if (entry == nullptr) return false;
    RecursiveLockGuard guard(Lock());
    entry->Reset();
    entry->kind = mode_;
    return mode_ == infomode::kSearchResults ? NextSearchEntry(*entry) : NextFixedEntry(*entry);
}

bool CInfoPopupHeaderFormatter::NextSearchEntry(InfoPopupHeaderEntry& entry) {
    // Asked on each call when no start key was given, so a selection that changes during the
    // search counts for the entries that follow.
    const int32_t selectedKey = startKey_ == kHeaderNoStartKey ? SelectedResultId() : startKey_;
    int32_t id = 0;
    bool first = false;
    // One call may take several requests from the queue. If 7 comes first but has left the proxy
    // and 9 follows, the call returns a single entry with key 9 and clear set.
    while (PopRequest(id, first)) {
        // The search's first result (or its end without any) empties the header.
        entry.clear = entry.clear || first;
        // The end marker is delivered as an entry with key 0 and returns true; false means that
        // the queue had nothing to give.
        if (id == 0) return true;
        const GeoResultPtr result = ProxyResult(id);
        // A result gone from the proxy is passed over; its flag goes to the next one.
        if (!result) continue;
        entry.key = id;
        entry.selected = id == selectedKey;
        Describe(entry, result);
        return true;
    }
    return false;
}

bool CInfoPopupHeaderFormatter::NextFixedEntry(InfoPopupHeaderEntry& entry) {
    // Advances even when the call then fails. The first call sets clear in any case, so an empty
    // route plan still reports it along with false.
    const int32_t index = next_++;
    entry.clear = index == 0;
    switch (mode_) {
        case infomode::kSelectedResult:
        case infomode::kLastTarget:
        case infomode::kCurrentCountry: {
            if (index > 0) return false;
            const GeoResultPtr result = mode_ == infomode::kSelectedResult ? SelectedResult()
                                        : mode_ == infomode::kLastTarget   ? LastTargetResult()
                                                                           : CurrentCountryResult();
            if (!result) return false;
            entry.key = mode_ == infomode::kSelectedResult ? SelectedResultId() : kHeaderSingleKey;
            // Key 0 would read as no entry, so a result without a selected ID takes key 1.
            if (entry.key == 0) entry.key = kHeaderSingleKey;
            entry.selected = true;
            Describe(entry, result);
            return true;
        }
        case infomode::kRoutePlan: {
            // Keys are the plan's indices, from 0: the header takes key 0 in this mode.
            if (index >= RoutePlanTargetCount()) return false;
            entry.key = index;
            entry.selected = index == startKey_;
            // A target whose result is missing still fills its place under the default name, which
            // keeps the keys in step with the plan's indices.
            Describe(entry, RoutePlanTargetResult(index));
            return true;
        }
        case infomode::kLegend: {
            // Index 0 is title 1 and index 4 is title 5; index 5 gives 6 and ends the set. A start
            // key of 3 therefore selects the third entry.
            const int32_t title = kHeaderFirstTitle + index;
            if (title > kHeaderLastTitle) return false;
            entry.key = title;
            entry.selected = title == startKey_;
            entry.name = LocalisedGuiText(kHeaderTitleTextBase - title);
            return true;
        }
        default:
            return false;
    }
}
