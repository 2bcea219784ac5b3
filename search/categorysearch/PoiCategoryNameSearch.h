#pragma once
// Finds the POI categories whose names match the typed text, over the category table of the
// loaded map and of the selected POI data sets; each result is a category result whose
// parent is the place, city or country searched in.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/mapdb/namematch/NameFilter.h"
#include "engine/routing/nearby/NamedSearch.h"
#include "foundation/pointers/MapSelection.h"
#include "search/categories/CategoryKey.h"

class PoiCategoryIterator;
class PoiCategoryTableImpl;

class PoiCategoryNameSearch final : public NamedSearch {
public:
    // The data key of the all-categories query and of the main map's own data.
    static constexpr int32_t kAllData = -1;
    static constexpr int32_t kMainData = 0;

    static SearchBasePtr Create(GeoResultPtr parent, const wchar_t* name, int level, MapSelection scope);

    PoiCategoryNameSearch(GeoResultPtr parent, const wchar_t* name, int level, MapSelection scope);
    // Shares the category table; starts with no query.
    PoiCategoryNameSearch(const PoiCategoryNameSearch& other);
    PoiCategoryNameSearch& operator=(const PoiCategoryNameSearch&) = delete;
    ~PoiCategoryNameSearch() override;

    // The size of the chosen category set, whatever the name; -1 while the core is closed.
    unsigned Skip(unsigned count) override;
    void First(GeoResultPtr& out) override;
    void Next(GeoResultPtr& out) override;
    bool CanStart() override;
    void Reset() override;
    // Finds the context result; false while the core is closed. Runs on every First.
    bool Prepare() override;
    std::unique_ptr<SearchBase> Clone() const override;
    // The current record of the query that the name accepts, else of the next query.
    virtual void FetchCurrent(GeoResultPtr& out);

private:
    // True when a query with a current record is ready.
    bool AdvanceQuery();
    // Runs every query and walks their categories, each once, in display order.
    void Collect();
    PoiCategoryTableImpl* Table();
    bool Accepts(const std::wstring& name, const CategoryKey& key);

    NameFilter nameFilter_;
    GeoResultPtr contextResult_;
    MapSelection scope_;
    std::unique_ptr<PoiCategoryIterator> query_;
    std::unique_ptr<std::vector<CategoryKey>> collection_;
    int32_t dataSetIndex_ = 0;
    int32_t mainDataPending_;
    bool allQueried_ = false;
    PoiCategoryTableImpl* categoryTable_ = nullptr;
};
