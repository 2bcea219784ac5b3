/*
 * Drives a POI query one result at a time. First starts afresh and asks the query, Next steps on,
 * and both leave it to the derived class's MakeResult to build the result, usually through
 * AcceptedEntry. The query's position is the state that these calls share.
 */
#include "app/dialogs/search/PoiQuerySearch.h"

#include <utility>

#include "app/dialogs/search/SearchSource.h"
#include "engine/mapdb/namematch/NameFilter.h"
#include "engine/mapdb/namematch/SearchLevelMask.h"

PoiQuerySearch::PoiQuerySearch(GeoResultPtr parent, const wchar_t* text, int type)
    : NamedSearch(std::move(parent), text, type),
      filter_(std::make_unique<NameFilter>(GetName(), SearchLevelMask(type))) {}

PoiQuerySearch::PoiQuerySearch(const PoiQuerySearch& other)
    : NamedSearch(other), filter_(std::make_unique<NameFilter>(GetName(), SearchLevelMask(GetLevel()))) {}

PoiQuerySearch::~PoiQuerySearch() = default;

void PoiQuerySearch::First(GeoResultPtr& out) {
    out = nullptr;
    Reset();
    if (RunQuery()) MakeResult(out);
}

void PoiQuerySearch::Next(GeoResultPtr& out) {
    out = nullptr;
    // The query still stands on the entry handed out last, so it must step on first, or that entry
    // would come again.
    if (!query_ || !query_->HasCurrent()) return;
    (void)query_->Next();
    MakeResult(out);
}

void PoiQuerySearch::Reset() {
    NamedSearch::Reset();
    query_ = nullptr;
    category_ = nullptr;
}

NextLetterSet* PoiQuerySearch::StatusSet() {
    // Emptied before a query so that no characters of an earlier run remain.
    nextChars_.Clear();
    return Options().reportQueryStatus ? &nextChars_ : nullptr;
}

void PoiQuerySearch::TakeQueryStatus() {
    if (Options().reportQueryStatus) CopyWords(nextChars_, QueryStatus());
}

PoiEntryPtr PoiQuerySearch::AcceptedEntry(const EntryCondition& condition) {
    return SkipToAcceptedEntry(query_.get(), *filter_, ResultPosition(), condition);
}
