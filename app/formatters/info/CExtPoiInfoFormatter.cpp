/*
 * Hands out popup entries one per call: GetData takes the lock and picks the source by the mode
 * fixed at construction. Search results come from the request queue and single results are given
 * once, while the route plan and the legend move a position forward between calls. That position
 * lies in the formatter for the route plan, but in the caller's record for the legend. Results of
 * all modes except the legend pass through FillFromResult, which decides by their kind what the
 * record receives.
 */
#include "app/formatters/info/CExtPoiInfoFormatter.h"

#include <atomic>
#include <string>

#include "app/formatters/info/CountryRules.h"
#include "app/formatters/info/InfoResultSources.h"
#include "app/formatters/target/PoiIcon.h"
#include "engine/routing/nearby/GeoResult.h"
#include "foundation/threads/RecursiveLock.h"

namespace {

constexpr int32_t kLegendEntries = 5;
constexpr int32_t kLegendTitle = 285;
// The legend's texts, first to last.
constexpr int32_t kLegendTexts[kLegendEntries] = {290, 289, 288, 287, 286};
constexpr char kLegendEnd[] = "0";
constexpr int32_t kFirstCountryId = 1;
constexpr int32_t kLastCountryId = 84;
constexpr int32_t kEndOfRequests = -1;

// Atomic because LegendCounter reads it without the lock. A pass hands out 5, 4, 3, 2, 1, and just
// the closing call that returns false sets it back to 5, so a pass has to be run to its end.
std::atomic<int32_t> g_legendCounter{kLegendEntries};

uint32_t PoiIcon(const GeoResultPtr& poi) { return static_cast<uint32_t>(GetPoiIconID(GeoResult::kPoi, poi, L"")); }

// " k / n" after the title when there is more than one page.
CGUIString PageNumbering(int32_t page, int32_t pages) {
    // Page 2 of 3 gives " 2 / 3"; the leading space separates it from the title, and a single page
    // gets no number.
    if (pages < 2) return CGUIString();
    return WStringToGUIString(L" " + std::to_wstring(page) + L" / " + std::to_wstring(pages));
}

}  // namespace

CExtPoiInfoFormatter::CExtPoiInfoFormatter(int32_t mode, int32_t selectedIndex)
    : mode_(ResolveInfoMode(mode)), selectedIndex_(selectedIndex) {}

int32_t CExtPoiInfoFormatter::LegendCounter() { return g_legendCounter.load(); }

bool CExtPoiInfoFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<ExtPoiInfoData*>(&record);
    if (data == nullptr) return false;
    RecursiveLockGuard guard(Lock());
    data->mode = mode_;
    switch (mode_) {
        case kSearchResults: {
            int32_t id = 0;
            bool flag = false;
            if (!PopRequest(id, flag)) return false;
            data->resultId = id;
            data->isFirst = flag;
            // ID and flag are stored before this test, so the caller can still read -1 from the
            // record when the queue's end marker makes the call return false.
            if (id == kEndOfRequests) return false;
            const GeoResultPtr result = ProxyResult(id);
            if (!result) return false;
            data->isSelected = SelectedResultId() == id;
            return FillFromResult(*data, result);
        }
        case kSelectedResult:
        case kLastTarget:
        case kCurrentCountry:
            return DeliverOnce(*data);
        case kRoutePlan:
            return DeliverRoutePlanTarget(*data);
        case kLegend:
            return DeliverLegendEntry(*data);
        default:
            return false;
    }
}

bool CExtPoiInfoFormatter::DeliverOnce(ExtPoiInfoData& data) {
    if (!firstCall_) return false;
    // Used up before the lookup: if the result is missing now, later calls return false without
    // looking again.
    firstCall_ = false;
    data.isSelected = true;
    data.resultId = 1;
    data.isFirst = true;
    GeoResultPtr result;
    if (mode_ == kSelectedResult) result = SelectedResult();
    if (mode_ == kLastTarget) result = LastTargetResult();
    if (mode_ == kCurrentCountry) result = CurrentCountryResult();
    return result && FillFromResult(data, result);
}

bool CExtPoiInfoFormatter::DeliverRoutePlanTarget(ExtPoiInfoData& data) {
    if (firstCall_) {
        // The count is taken once, on the first call, and bounds the whole pass: with 3 targets
        // the indices 0, 1 and 2 are delivered and the fourth call returns false.
        entryCount_ = RoutePlanTargetCount();
        firstCall_ = false;
        data.isFirst = true;
    } else {
        data.isFirst = false;
    }
    if (nextIndex_ >= entryCount_) return false;
    data.isSelected = nextIndex_ == selectedIndex_;
    data.resultId = nextIndex_;
    const GeoResultPtr result = RoutePlanTargetResult(nextIndex_);
    // Moves on before the result is judged, so a target without a result is not asked for a second
    // time.
    ++nextIndex_;
    return result && FillFromResult(data, result);
}

bool CExtPoiInfoFormatter::DeliverLegendEntry(ExtPoiInfoData& data) {
    if (firstCall_) {
        firstCall_ = false;
        data.isFirst = true;
        // The list is built on the first call alone, and the cursor then walks the record's own
        // copy. The entries differ just in their text; number 0 leaves the image empty.
        data.legend.RemoveAll();
        const CGUIString title = LocalisedGuiText(kLegendTitle);
        for (const int32_t text : kLegendTexts) data.legend.PushBack(ExtPoiLegendEntry{0, title, LocalisedGuiText(text)});
        data.legendCursor = data.legend.Begin();
    } else {
        data.isFirst = false;
        data.legendCursor.Next();
    }
    if (data.legendCursor.IsValid()) {
        const ExtPoiLegendEntry& entry = data.legendCursor.Get();
        data.imageOrId = entry.number;
        data.caption = entry.title;
        data.name = entry.text;
        // fetch_sub returns the value before the subtraction, so the first entry carries 5 and
        // leaves 4.
        data.resultId = g_legendCounter.fetch_sub(1);
        return true;
    }
    g_legendCounter.store(kLegendEntries);
    data.imageOrId = 0;
    data.caption = CGUIString(kLegendEnd);
    data.name = CGUIString(kLegendEnd);
    data.resultId = 0;
    return false;
}

bool CExtPoiInfoFormatter::FillFromResult(ExtPoiInfoData& data, const GeoResultPtr& result) {
    if (!result) return false;
    data.name = WStringToGUIString(result->Name());
    switch (result->GetKind()) {
        case GeoResult::kCountry:
        case GeoResult::kFederalState: {
            // Cleared before the ID lookup, so a failure leaves no image from an earlier entry. An
            // ID outside 1 to 84, such as 90, also stays at 0, but the entry counts as delivered.
            data.imageOrId = 0;
            int32_t id = 0;
            if (!CountryIdOf(result, id)) return false;
            if (id >= kFirstCountryId && id <= kLastCountryId) data.imageOrId = static_cast<uint32_t>(id);
            return true;
        }
        case GeoResult::kPoi:
            return FillPoi(data, result);
        default:
            data.imageOrId = 0;
            return true;
    }
}

bool CExtPoiInfoFormatter::FillPoi(ExtPoiInfoData& data, const GeoResultPtr& poi) {
    const PoiOvermapEntryPtr overmap = PoiOvermapOf(poi);
    if (!overmap) {
        data.imageOrId = PoiIcon(poi);
        return true;
    }
    ExtPoiPageRows pages;
    (void)FillExtPoiPages(overmap->GetPath(), ExtPoiIdOf(poi), pages);
    // Emptied before the count is checked, so a POI without pages does not keep those of the
    // previous entry.
    data.pages.RemoveAll();
    const int32_t count = pages.GetCount();
    if (count == 0) return false;
    int32_t number = 0;
    for (auto page = pages.Begin(); page.IsValid(); page.Next()) {
        const ExtPoiPageRow& source = page.Get();
        ExtPoiPageRow row;
        row.imageId = source.imageId != 0 ? source.imageId : PoiIcon(poi);
        // Needs data.name, which FillFromResult sets before it calls this method. Title "Info" and
        // name "Hotel" on page 2 of 3 become "Info Hotel 2 / 3".
        row.title = source.title + " " + data.name + PageNumbering(++number, count);
        row.pageText = source.pageText;
        data.pages.PushBack(std::move(row));
    }
    return true;
}
