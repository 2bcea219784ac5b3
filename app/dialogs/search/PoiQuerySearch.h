#pragma once
// The base of the point-of-interest and entry searches: one database query of POI entries,
// its name filter and the category it filters by. First runs Reset, RunQuery and, when that
// succeeds, MakeResult; Next advances the query and runs MakeResult.
#include <memory>

#include "app/dialogs/search/PoiSearchSupport.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/routing/nearby/NamedSearch.h"
#include "search/address/PoiQueries.h"

class AddressRecordLink;
class NameFilter;

class PoiQuerySearch : public NamedSearch {
public:
    PoiQuerySearch(GeoResultPtr parent, const wchar_t* text, int type);
    // The filter is made anew from the text and type; no query.
    PoiQuerySearch(const PoiQuerySearch& other);
    PoiQuerySearch& operator=(const PoiQuerySearch&) = delete;
    ~PoiQuerySearch() override;

    void First(GeoResultPtr& out) override;
    void Next(GeoResultPtr& out) override;
    // Also drops the query and the category.
    void Reset() override;

    // Sets the filter and starts the query; false when nothing could be asked.
    virtual bool RunQuery() = 0;
    // The result of the first entry from the current one on that the search takes; null at
    // the end.
    virtual void MakeResult(GeoResultPtr& out) = 0;

    const GeoResultPtr& GetCategoryResult() const { return category_; }

protected:
    // The set a query fills in next-character mode, else null; TakeQueryStatus copies it
    // into the search's query status after the query.
    NextLetterSet* StatusSet();
    void TakeQueryStatus();
    // The current query's next entry that the filter and the condition accept.
    PoiEntryPtr AcceptedEntry(const EntryCondition& condition);

    std::unique_ptr<NameFilter> filter_;
    PoiQueryPtr query_;
    GeoResultPtr category_;

private:
    NextLetterSet nextChars_;
};
