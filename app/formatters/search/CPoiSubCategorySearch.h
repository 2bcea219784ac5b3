#pragma once
// The subcategories of the POI category found in the parent result, filtered by a typed
// name, each handed out as a subcategory result (kind 14) whose parent is the category.
// With restrict set only the subcategories with POIs in the parent's place count, and the
// search needs a place or city above its parent. One thread uses a search at a time.
#include <memory>

#include "engine/mapdb/namematch/NameFilter.h"
#include "engine/routing/nearby/NamedSearch.h"
#include "search/categories/CategoryKey.h"

class PoiCategoryIterator;
class PoiCategoryTableImpl;

class CPoiSubCategorySearch final : public NamedSearch {
public:
    // Null when memory is short.
    static SearchBasePtr Create(GeoResultPtr parent, const wchar_t* name, int level, bool restrict);

    CPoiSubCategorySearch(GeoResultPtr parent, const wchar_t* name, int level, bool restrict);
    // Starts without an iteration of its own.
    CPoiSubCategorySearch(const CPoiSubCategorySearch& other);
    CPoiSubCategorySearch& operator=(const CPoiSubCategorySearch&) = delete;
    ~CPoiSubCategorySearch() override;

    // Every subcategory of the category, whatever the name and the limit; -1 when the
    // search cannot be prepared.
    int CountResults(unsigned limit);
    // The facade's counting: the same count, ~0 when it cannot be prepared.
    unsigned Skip(unsigned count) override;
    void First(GeoResultPtr& out) override;
    void Next(GeoResultPtr& out) override;
    bool IsApplicable();
    bool CanStart() override { return IsApplicable(); }
    void Reset() override;
    // Finds the category above the parent; false without an open core or a category.
    bool Prepare() override;
    std::unique_ptr<SearchBase> Clone() const override;

    bool IsIterating() const { return iterator_ != nullptr; }

private:
    // The current subcategory that the name accepts, else the next one; null at the end.
    GeoResultPtr MakeResult();
    PoiCategoryTableImpl* Table() const;
    // The parent's place or city when restricted, else none.
    GeoResultPtr Region() const;

    NameFilter nameFilter_;
    GeoResultPtr category_;
    bool restrict_;
    CategoryKey categoryKey_;
    std::unique_ptr<PoiCategoryIterator> iterator_;
};
