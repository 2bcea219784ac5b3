#pragma once
// The search over the entries below a result: a POI category's subcategories, a house
// number's address points, else the sub-entries of the result's database object, each with
// the result as parent, filtered by an optional name.
#include <memory>
#include <vector>

#include "app/dialogs/search/KeptList.h"
#include "engine/routing/nearby/NamedSearch.h"
#include "search/address/AddressRecords.h"

class NameFilter;

class ChildEntrySearch final : public NamedSearch {
public:
    ChildEntrySearch(GeoResultPtr parent, const wchar_t* name, int level);
    ChildEntrySearch(const ChildEntrySearch& other);
    ChildEntrySearch& operator=(const ChildEntrySearch&) = delete;
    ~ChildEntrySearch() override;

    // The number of kept children, whatever count is asked.
    unsigned Skip(unsigned count) override;
    void First(GeoResultPtr& out) override;
    void Next(GeoResultPtr& out) override;
    void Reset() override;
    // Reads and filters the children once per object.
    bool Prepare() override;
    std::unique_ptr<SearchBase> Clone() const override;

private:
    std::unique_ptr<NameFilter> filter_;
    std::vector<KeptElement<NameListRecordPtr>> kept_;
    size_t cursor_ = 0;
};

// Null when memory is short.
SearchBasePtr MakeSubResultSearch(GeoResultPtr result, const wchar_t* name, int level);
