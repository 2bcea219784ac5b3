/*
 * Delivers the extended pages of a POI as rows of picture, title and text. FillExtPoiPages asks
 * the current page source, which is the one backed by ExtPoiManager unless an override is set, and
 * moves its rows into the caller's list. PoiOvermapOf finds the overmap entry for a POI through
 * the map functionality. The override pointer is state shared by all callers.
 */
#include "app/formatters/info/ExtPoiPages.h"

#include <atomic>

#include "app/formatters/status/CoreComponents.h"
#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/render/poipages/PoiPageTextBlock.h"
#include "engine/routing/nearby/SearchResultIntfPtr.h"
#include "search/overmap/ExtPoiManager.h"
#include "search/overmap/PoiInfoBlock.h"
#include "search/overmap/PoiInfoList.h"
#include "search/overmap/PoiInfoPage.h"
#include "search/results/GeoPoiResult.h"

namespace {

constexpr char kPageTextLineBreak[] = "\n";

// The manager fills the dialog's list as it finds the header picture; only the picture is
// wanted here.
class DiscardedInfoList final : public PoiInfoList {
public:
    void Clear() override {}
    void Append(const PoiInfoListEntry&) override {}
};

// The texts of the page's blocks, one per line.
CGUIString PageText(const PoiInfoPage& page) {
    // Blocks are flattened in order: null blocks and items that are not text blocks are passed
    // over, so they leave no blank line.
    CGUIString text;
    for (auto block = page.blocks.Begin(); block.IsValid(); block.Next()) {
        const PoiInfoBlock* items = block.Get().Get();
        if (items == nullptr) continue;
        for (auto item = items->Items().Begin(); item.IsValid(); item.Next()) {
            const auto* part = dynamic_cast<const PoiPageTextBlock*>(item.Get().Get());
            if (part == nullptr) continue;
            // The break depends on the text gathered so far, not on the item's position, so the
            // result does not start with a break added here, even when the first parts are empty.
            if (!text.IsEmpty()) text += kPageTextLineBreak;
            text += WStringToGUIString(part->GetText());
        }
    }
    return text;
}

class ManagerPageSource final : public IExtPoiPageSource {
public:
    bool GetPages(const std::wstring& overmapPath, int32_t extPoiId, std::vector<ExtPoiPageRow>& pages) override {
        ExtPoiManager* manager = ExtPoiManager::GetInstance();
        DiscardedInfoList heading;
        PoiInfoPageList built;
        if (!manager->SelectAndBuildPages(overmapPath, extPoiId, built)) return false;
        // The heading is optional: if this fails the pages are still delivered, with image 0. The
        // image ID is read from the manager only after a successful fill.
        const bool headed = manager->FillPoiInfoList(overmapPath, extPoiId, heading);
        const uint32_t image = headed ? static_cast<uint32_t>(manager->GetHeadImageId()) : 0;
        for (auto page = built.Begin(); page.IsValid(); page.Next()) {
            const PoiInfoPage* one = page.Get().Get();
            // Every row of one call carries the same heading picture. Rows are appended, so
            // whatever the caller's vector already held stays in front.
            if (one != nullptr) pages.push_back(ExtPoiPageRow{image, WStringToGUIString(one->title), PageText(*one)});
        }
        return true;
    }
};

ManagerPageSource g_managerPages;
// Not owned: a source set here must stay alive until it is replaced and no caller still uses the
// reference from CurrentExtPoiPages.
std::atomic<IExtPoiPageSource*> g_pagesOverride{nullptr};

}  // namespace

IExtPoiPageSource& CurrentExtPoiPages() {
    // Loaded once into a local, so the null test and the dereference see the same pointer even if
    // another thread stores a new one in between.
    IExtPoiPageSource* source = g_pagesOverride.load();
    return source != nullptr ? *source : g_managerPages;
}

void OverrideExtPoiPagesForTesting(IExtPoiPageSource* source) { g_pagesOverride.store(source); }

PoiOvermapEntryPtr PoiOvermapOf(const GeoResultPtr& poi) {
    PoiOvermapEntryPtr entry;
    MapFunctionality* maps = CurrentMapFunctionality();
    if (maps != nullptr && poi) maps->GetPoiOvermapOfResult(entry, AsPoiResultInfo(poi));
    return entry;
}

bool FillExtPoiPages(const std::wstring& overmapPath, int32_t extPoiId, ExtPoiPageRows& rows) {
    rows.RemoveAll();
    std::vector<ExtPoiPageRow> pages;
    const bool loaded = CurrentExtPoiPages().GetPages(overmapPath, extPoiId, pages);
    // Runs whatever the answer was, so rows a source delivered before returning false are kept;
    // the caller has to look at the result as well as the list.
    for (ExtPoiPageRow& page : pages) rows.PushBack(std::move(page));
    return loaded;
}
