/*
 * Finds the first POI category in the loaded overmaps by collecting them, reducing them to a
 * selection and running one search over it. Both the collecting and the searching go through
 * replaceable hooks, with the navigation core as the default for each. A core that is absent or
 * closed leads to an empty list or a null result rather than an error.
 */
#include "app/shell/states/PoiOvermapSearch.h"

#include <new>

#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/render/mapcontrol/SearchResultIterator.h"
#include "engine/routing/nearby/GeoResult.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "search/categorysearch/PoiCategoryNameSearch.h"
#include "search/facade/AddressSearch.h"

namespace {

constexpr int32_t kPoiOvermapTypeA = 2;
constexpr int32_t kPoiOvermapTypeB = 3;
constexpr int kCategorySearchLevel = 4;

struct PoiSearchHooks {
    PoiOvermapSearch::Source source;
    PoiOvermapSearch::Runner runner;
};

// The function-local static is created on first use, so it does not depend on the initialisation
// order of other globals.
PoiSearchHooks& Hooks() {
    static PoiSearchHooks hooks;
    return hooks;
}

RariDidCoreImpl::Ptr OpenCore() {
    // Asked first, so that GetInstance is not called while there is no core.
    if (!RariDidCoreImpl::HasInstance()) return nullptr;
    RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
    return core && core->IsOpen() ? core : nullptr;
}

std::vector<PoiOvermapEntryPtr> LoadedOvermaps() {
    std::vector<PoiOvermapEntryPtr> loaded;
    RariDidCoreImpl::Ptr core = OpenCore();
    MapFunctionality* maps = core ? core->GetMapFunctionality() : nullptr;
    if (maps != nullptr) static_cast<void>(maps->GetActivePoiOvermaps(loaded));
    return loaded;
}

GeoResultPtr RunOnCore(const GeoResultPtr& parent, const MapSelection& selection) {
    RariDidCoreImpl::Ptr core = OpenCore();
    if (!core) return nullptr;
    quor::IntfPtr<IAddressSearch> facade = core->GetAddressSearch(false);
    // CreateResultIterator is called on the concrete class, hence the cast. The raw pointer
    // borrows from facade, which must stay alive until the search is done.
    auto* search = dynamic_cast<AddressSearch*>(facade.Get());
    if (search == nullptr) return nullptr;
    CountedPtr<SearchResultIterator> results =
        search->CreateResultIterator(PoiCategoryNameSearch::Create(parent, L"", kCategorySearchLevel, selection));
    return results ? results->Current() : nullptr;
}

}  // namespace

MapSelection SelectPoiOvermaps(const std::vector<PoiOvermapEntryPtr>& loaded, bool needsArea) {
    MapSelection selection;
    selection.needsArea = needsArea;
    for (const PoiOvermapEntryPtr& entry : loaded) {
        if (!entry) continue;
        const int32_t type = entry->GetOvermapType();
        if (type != kPoiOvermapTypeA && type != kPoiOvermapTypeB) continue;
        // The selection gets its own copies, so it shares no entry objects with the loaded list.
        // Types 1, 2, 3, 2 give copies of 2, 3, 2 in that order, and an entry that cannot be
        // allocated is left out.
        if (PoiOvermapEntry* copy = new (std::nothrow) PoiOvermapEntry(*entry)) {
            selection.dataSets.push_back(quor::RefCntPtr<PoiOvermapEntry>(copy));
        }
    }
    return selection;
}

void PoiOvermapSearch::SetForTesting(Source source, Runner runner) {
    Hooks().source = std::move(source);
    Hooks().runner = std::move(runner);
}

GeoResultPtr PoiOvermapSearch::FindFirst(bool needsArea, const GeoResultPtr& parent) {
    const PoiSearchHooks& hooks = Hooks();
    // The two hooks are tested separately, so a test may replace the overmap list and still search
    // through the core.
    const MapSelection selection = SelectPoiOvermaps(hooks.source ? hooks.source() : LoadedOvermaps(), needsArea);
    return hooks.runner ? hooks.runner(parent, selection) : RunOnCore(parent, selection);
}
