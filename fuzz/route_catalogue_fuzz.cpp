// libFuzzer entry for the catalogue of saved routes: the input is a file set (FuzzFileSet.h)
// of a routes folder (route files, other files, ".map" archives holding route files). The
// folder and every archive are listed as catalogues: each name is checked as a route file
// name, the list is walked with filters, every route is loaded into a plan, and in the
// folder a plan is saved, renamed and deleted again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/routing/plan/IRouteFileIterator.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/plan/RouteFileNames.h"
#include "engine/routing/plan/RouteStorage.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzFileSet.h"
#include "tests/engine/routing/plan/RoutePlanFixture.h"

namespace {

SfsModuleInit s_routeCatalogueSfs;
constexpr int kMaxRoutes = 16;
constexpr int kMaxListed = 32;

plantest::PlanLink& CatalogueLink() {
    static plantest::PlanLink* link = [] {
        auto* made = new plantest::PlanLink();
        for (const wchar_t* name : {L"A", L"B", L"C"}) made->Known(name);
        return made;
    }();
    return *link;
}

void WalkRouteList(IRouteStorage& storage) {
    const std::wstring letter = L"a";
    for (const std::wstring* filter : {static_cast<const std::wstring*>(nullptr), &letter}) {
        for (const int level : {0, 1, 2}) {
            const IRouteFileIteratorPtr walk = storage.CreateIterator(filter, level);
            int n = 0;
            for (bool valid = walk && walk->IsValid(); valid && n < kMaxListed; valid = walk->Next(), ++n) {
                std::wstring entry;
                if (const std::wstring* current = walk->GetCurrent()) (void)walk->GetEntryName(&entry, *current);
                (void)walk->GetIndex();
                (void)walk->GetMatchInfo();
            }
            if (walk) walk->Rewind();
        }
    }
}

void WalkRouteCatalogue(IRouteStorage& storage, bool writable) {
    const int count = storage.GetCount();
    IRouteManagerPtr first;
    for (int i = 0; i < count && i < kMaxRoutes; ++i) {
        if (const wchar_t* name = storage.GetName(static_cast<unsigned>(i))) {
            const std::wstring text = name;
            (void)IsPlainRouteName(name);
            (void)HasRouteFileExtension(text);
            (void)RouteFileName(text);
        }
        ITargetPtr invalid;
        IRouteManagerPtr plan = storage.LoadRoute(static_cast<unsigned>(i), &invalid);
        if (plan) {
            (void)plan->GetCount();
            GeoRect rect;
            (void)plan->GetBoundingRect(&rect, false);
            if (!first) first = plan;
        }
    }
    WalkRouteList(storage);
    if (!writable || !first) return;
    (void)storage.SaveRoute(first, L"Saved", true);
    (void)storage.RenameRoute(0, L"Renamed.rte", false);
    (void)storage.RenameRoute(0, L"..\\out", true);
    (void)storage.DeleteRoute(0);
    (void)storage.GetCount();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<fuzzinput::FileSetEntry> files = fuzzinput::UnpackFileSet("routes", data, size);
    plantest::PlanLink& link = CatalogueLink();
    {
        RouteStorage folder(L"\\routes", link.Handle());
        WalkRouteCatalogue(folder, true);
    }
    for (const fuzzinput::FileSetEntry& f : files) {
        if (f.name.size() <= 4 || f.name.compare(f.name.size() - 4, 4, ".map") != 0) continue;
        const std::wstring path = L"\\routes\\" + std::wstring(f.name.begin(), f.name.end());
        if (path.find(L'/') != std::wstring::npos) continue;
        RouteStorage archive(path.c_str(), link.Handle());
        WalkRouteCatalogue(archive, false);
    }
    return 0;
}
