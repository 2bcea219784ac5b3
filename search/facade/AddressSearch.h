#pragma once
// The navigation component through which the GUI runs every search object: synchronously
// on the caller's thread, one result per step, or on the facade's worker thread, which
// produces results until it is paused, cancelled or the search runs out. Results and
// progress reach the listeners of the four event lists.
#include <cstdint>
#include <set>

#include "engine/render/mapcontrol/Forward.h"
#include "engine/routing/nearby/Forward.h"
#include "engine/routing/nearby/SearchOptions.h"
#include "foundation/components/IRariDidCoreLink.h"
#include "foundation/pointers/CountedPtr.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/threads/RecursiveLock.h"
#include "navcore/core/IAddressSearch.h"
#include "search/facade/AddressSearchEvents.h"
#include "search/facade/SearchWorker.h"

class AddressSearch : public IAddressSearch, public AddressSearchEvents {
public:
    // The type codes that every map's set of category ids holds besides its table's.
    static constexpr int32_t kFirstFixedCategoryId = 1001;
    static constexpr int32_t kLastFixedCategoryId = 1091;

    AddressSearch();
    ~AddressSearch() override;
    AddressSearch(const AddressSearch&) = delete;
    AddressSearch& operator=(const AddressSearch&) = delete;

    // Iterates that same search object, prepared to run on the caller's thread; null for a
    // null or unstartable search. The current search is not touched.
    virtual CountedPtr<SearchResultIterator> CreateResultIterator(SearchBasePtr search);
    // Cancels the current search and starts this one; false for a null or unstartable one.
    virtual bool StartSearch(SearchBasePtr search, bool synchronous);
    // Always true.
    virtual bool PauseSearch();
    // Synchronous: the next result (false at the end); on the worker: resumes it.
    virtual bool ContinueSearch();
    void CancelSearch(bool wait) override;
    // Results of the search up to limit (0: no limit); -1 for a null or unstartable search.
    virtual int32_t CountResults(SearchBasePtr search, unsigned limit);
    // Null before a core link with an address database was seen.
    virtual SearchDatabaseInfoPtr GetDatabaseInfo();
    virtual void SetSearchOptions(const SearchOptions& options);
    virtual SearchOptions* GetSearchOptions() { return &options_; }
    // False when no search was started.
    virtual bool CancelCurrentSearch(bool wait);

    void SetCoreLink(quor::IntfPtr<IRariDidCoreLink> link) override;
    // Every type code of the map's category table and the fixed ones; false without an
    // open core.
    [[nodiscard]] bool CollectPoiCategoryIds(std::set<int32_t>& out);

private:
    void Prepare(SearchBase& search, bool onWorker);
    void RunFirstStep();

    // Declared after the event lists it notifies, so that it stops before they go.
    SearchWorker worker_;
    SearchBasePtr currentSearch_;
    RecursiveLock lock_;
    quor::IntfPtr<IRariDidCoreLink> coreLink_;
    SearchDatabaseInfoPtr databaseInfo_;
    SearchOptions options_;
};

// Registers the facade's creator and that of the core's record link with the navigation
// core (at start-up).
void RegisterAddressSearch();

class IRariDidCore;
// The database information of an open core's address search facade, which is not made
// here; null while the core is closed, without the facade or without an address database.
SearchDatabaseInfoPtr GetOpenCoreDatabaseInfo(IRariDidCore* core);

// The facade's default POI type ids over a core link: every type code of the map's category
// table and the fixed ones; false without an open core.
[[nodiscard]] bool CollectPoiCategoryIds(IRariDidCoreLink* link, std::set<int32_t>& out);
