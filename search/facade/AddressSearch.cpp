/*
 * Runs search objects for the GUI: as an iterator, as a plain count, or as the current search that
 * reports through the event lists. Each of these paths first goes through Prepare, which equips
 * the search, and only then asks CanStart. A synchronous search advances on the caller's thread,
 * once in RunFirstStep and then once per ContinueSearch; otherwise the worker steps its own clone,
 * and currentSearch_ stays as the record that one was handed over. The free functions at the end
 * register the facade and serve callers that hold only a core or a link.
 */
#include "search/facade/AddressSearch.h"

#include <memory>
#include <new>
#include <utility>

#include "engine/render/mapcontrol/SearchResultIterator.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchBase.h"
#include "engine/routing/nearby/SearchDatabaseInfo.h"
#include "foundation/components/IRariDidCore.h"
#include "foundation/components/IRariDidServiceLink.h"
#include "foundation/pointers/RefCntPtr.h"
#include "navcore/core/CoreCreators.h"
#include "search/address/CoreAddressRecords.h"
#include "search/categories/LinkedCategoryTable.h"
#include "search/categories/MakePoiCategoryTable.h"
#include "search/categories/PoiCategoryTableImpl.h"
#include "search/results/ResultChainParser.h"

namespace {

// The results of one search object as the element iterator walks them.
class SearchResultsOf final : public ISearchResultSource {
public:
    // Needs a non-null search that may start, because both steps below use it untested;
    // CreateResultIterator checks this before handing it over.
    explicit SearchResultsOf(SearchBasePtr search) : search_(std::move(search)) {}
    GeoResultPtr FirstResult() override {
        GeoResultPtr result;
        search_->First(result);
        return result;
    }
    GeoResultPtr NextResult() override {
        GeoResultPtr result;
        search_->Next(result);
        return result;
    }

private:
    SearchBasePtr search_;
};

bool HasAddressDatabase(IRariDidCoreLink* link) {
    auto* service = dynamic_cast<IRariDidServiceLink*>(link);
    return service != nullptr && static_cast<bool>(service->GetAddressDatabase());
}

}  // namespace

// The event lists are a base class and so exist before worker_ starts its thread with a reference
// to them.
AddressSearch::AddressSearch() : worker_(*this) {}

AddressSearch::~AddressSearch() {
    databaseInfo_ = nullptr;
    coreLink_ = nullptr;
    currentSearch_ = nullptr;
    // The worker member stops and joins next, before the event lists go.
}

void AddressSearch::SetCoreLink(quor::IntfPtr<IRariDidCoreLink> link) {
    RecursiveLockGuard guard(lock_);
    coreLink_ = std::move(link);
}

// Call with lock_ held, as it reads the link and the options; GetDatabaseInfo locks again, which
// the recursive lock allows. Only reportQueryStatus is overwritten, so the search keeps its other
// options.
void AddressSearch::Prepare(SearchBase& search, bool onWorker) {
    search.SetCoreLink(coreLink_);
    search.SetRunsOnWorker(onWorker);
    search.SetDatabaseInfo(GetDatabaseInfo());
    search.Options().reportQueryStatus = options_.reportQueryStatus;
}

CountedPtr<SearchResultIterator> AddressSearch::CreateResultIterator(SearchBasePtr search) {
    if (!search) return nullptr;
    {
        RecursiveLockGuard guard(lock_);
        Prepare(*search, false);
    }
    if (!search->CanStart()) return nullptr;
    auto source = std::make_shared<SearchResultsOf>(std::move(search));
    return CountedPtr<SearchResultIterator>(new (std::nothrow) SearchResultIterator(std::move(source)));
}

bool AddressSearch::StartSearch(SearchBasePtr search, bool synchronous) {
    (void)CancelCurrentSearch(false);
    RecursiveLockGuard guard(lock_);
    currentSearch_ = std::move(search);
    if (!currentSearch_) return false;
    Prepare(*currentSearch_, !synchronous);
    if (!currentSearch_->CanStart()) {
        // Not started: continuing it would step a search that never ran its first step.
        currentSearch_ = nullptr;
        return false;
    }
    if (synchronous) {
        RunFirstStep();
        return true;
    }
    // The worker clones the search, so it has to be fully prepared by now.
    return worker_.RunAsync(*currentSearch_);
}

void AddressSearch::RunFirstStep() {
    startedListeners.Raise();
    GeoResultPtr result;
    SearchBase::MatchInfo positions{};
    SearchBase::MatchInfo status{};
    bool reportStatus = false;
    {
        RecursiveLockGuard guard(lock_);
        // A started listener may have cancelled on this thread, which clears currentSearch_. The
        // result then stays empty and only the finished event follows.
        if (currentSearch_) {
            currentSearch_->First(result);
            positions = currentSearch_->ResultPosition();
            reportStatus = options_.reportQueryStatus;
            if (reportStatus) status = currentSearch_->QueryStatus();
        }
    }
    // An empty search raises no status event here, whereas the worker reports a zeroed status for
    // it.
    if (!result) {
        finishedListeners.Raise();
        return;
    }
    if (reportStatus) queryStatusListeners.Raise(&status);
    // The event points at a local, so a listener that needs the positions after it returns must
    // copy them.
    resultListeners.Raise(SearchResultEvent{result, &positions});
}

bool AddressSearch::PauseSearch() {
    // Holds back the worker's next step only; a synchronous search stands still between calls
    // anyway.
    worker_.Pause();
    return true;
}

bool AddressSearch::ContinueSearch() {
    GeoResultPtr result;
    SearchBase::MatchInfo positions{};
    {
        RecursiveLockGuard guard(lock_);
        if (!currentSearch_) return false;
        // On the worker, true means only that it may go on; results and the end arrive later as
        // events.
        if (currentSearch_->RunsOnWorker()) {
            worker_.Continue();
            return true;
        }
        currentSearch_->Next(result);
        positions = currentSearch_->ResultPosition();
    }
    if (!result) {
        finishedListeners.Raise();
        return false;
    }
    resultListeners.Raise(SearchResultEvent{result, &positions});
    return true;
}

void AddressSearch::CancelSearch(bool wait) { (void)CancelCurrentSearch(wait); }

bool AddressSearch::CancelCurrentSearch(bool wait) {
    RecursiveLockGuard guard(lock_);
    if (!currentSearch_) return false;
    // The worker drops its own clone and currentSearch_ stays set, so a repeated cancel still
    // returns true. A synchronous search is simply released.
    if (currentSearch_->RunsOnWorker()) {
        worker_.Cancel(wait);
    } else {
        currentSearch_ = nullptr;
    }
    return true;
}

int32_t AddressSearch::CountResults(SearchBasePtr search, unsigned limit) {
    if (!search) return -1;
    {
        RecursiveLockGuard guard(lock_);
        Prepare(*search, false);
    }
    if (!search->CanStart()) return -1;
    const unsigned bound = limit == 0 ? ~0u : limit;
    // Skip may return more than it was asked for, as a category search gives the size of its whole
    // set. With limit 10, a return of 25 is cut to 10 and a return of 3 stays 3.
    const unsigned found = search->Skip(bound);
    return static_cast<int32_t>(found < bound ? found : bound);
}

SearchDatabaseInfoPtr AddressSearch::GetDatabaseInfo() {
    RecursiveLockGuard guard(lock_);
    // Made on first need and then kept. While the link or its address database is missing nothing
    // is stored, so a later call tries again.
    if (!databaseInfo_ && coreLink_ && HasAddressDatabase(coreLink_.Get())) {
        databaseInfo_ = SearchDatabaseInfoPtr(new (std::nothrow) SearchDatabaseInfo(coreLink_));
    }
    return databaseInfo_;
}

void AddressSearch::SetSearchOptions(const SearchOptions& options) {
    RecursiveLockGuard guard(lock_);
    options_.reportQueryStatus = options.reportQueryStatus;
}

bool AddressSearch::CollectPoiCategoryIds(std::set<int32_t>& out) {
    quor::IntfPtr<IRariDidCoreLink> link;
    {
        RecursiveLockGuard guard(lock_);
        link = coreLink_;
    }
    // The lock covers only the copying of the link, not the walk over the table. The leading :: is
    // needed because the member of the same name hides the free function.
    return ::CollectPoiCategoryIds(link.Get(), out);
}

bool CollectPoiCategoryIds(IRariDidCoreLink* link, std::set<int32_t>& out) {
    if (link == nullptr || !link->IsCoreOpen()) return false;
    // A missing table is no failure: the fixed ids alone still give true. Ids are added to what
    // the caller's set already holds, and duplicates merge.
    if (PoiCategoryTableImpl* table = LinkedCategoryTable(link)) (void)table->GetAllTypes(out);
    for (int32_t id = AddressSearch::kFirstFixedCategoryId; id <= AddressSearch::kLastFixedCategoryId; ++id) {
        out.insert(id);
    }
    return !out.empty();
}

void RegisterAddressSearch() {
    SetAddressSearchCreator([] { return quor::RefCntPtr<IAddressSearch>(new (std::nothrow) AddressSearch()); });
    // The searches reach the map's address records through the core's record link.
    RegisterAddressRecords();
    // Stored targets read their result chains back through the core.
    RegisterResultChainParser();
    // The map functionality asks the core for the POI category table; a POI result finds
    // its category there (and a stored POI target is checked through it).
    SetPoiCategoryTableCreator(MakePoiCategoryTable);
}

SearchDatabaseInfoPtr GetOpenCoreDatabaseInfo(IRariDidCore* core) {
    if (core == nullptr || !core->IsOpen()) return nullptr;
    const quor::IntfPtr<IAddressSearch> search = core->GetAddressSearch(false);
    // The core hands out the interface only, and another implementation of it gives null here.
    auto* facade = dynamic_cast<AddressSearch*>(search.Get());
    return facade != nullptr ? facade->GetDatabaseInfo() : nullptr;
}
