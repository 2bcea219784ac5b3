#pragma once
// The countries and regions of the address database as one list (NameListSearch), or with
// each entry's sub-entries right behind it (NameTreeSearch): the whole list read once,
// sorted by name, filtered by the typed text and ordered by how well each name matched.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/dialogs/search/KeptList.h"
#include "engine/routing/nearby/SearchBase.h"
#include "search/address/AddressRecords.h"

class AddressRecordLink;
class NameFilter;

// One element of a list: an entry alone, or an entry with one of its sub-entries.
struct NameListEntry {
    bool single = true;
    NameListRecordPtr entry;
    NameListRecordPtr subEntry;

    // The record whose name the element is listed and matched by.
    const NameListRecord& Named() const { return single ? *entry : *subEntry; }
};

class NameListSearch : public SearchBase {
public:
    // countryCode -1: the code the source's map reports.
    NameListSearch(const wchar_t* text, int type, int32_t countryCode);
    // The list is duplicated with further references on its records; the cursor restarts.
    NameListSearch(const NameListSearch& other);
    NameListSearch& operator=(const NameListSearch&) = delete;
    ~NameListSearch() override;

    // The number of kept entries, whatever count is asked.
    unsigned Skip(unsigned count) override;
    void First(GeoResultPtr& out) override;
    void Next(GeoResultPtr& out) override;
    // Also puts the cursor on the first kept entry.
    void Reset() override;
    // Reads, sorts and filters the list once per object; false when there was nothing to
    // read it from.
    bool Prepare() override;
    std::unique_ptr<SearchBase> Clone() const override;

    size_t GetKeptCount() const { return kept_.size(); }
    int32_t GetCountryCode() const { return countryCode_; }

protected:
    // The elements to filter, in list order.
    virtual std::vector<NameListEntry> ReadList(AddressRecordLink& link, int32_t code);
    // By name, unnamed entries first; equal names keep their order.
    static void SortByName(std::vector<NameListRecordPtr>& records);

private:
    // The code to read under: the given or the map's one, folded, 101 for 1 on a map of
    // variant 1.
    int32_t ListCode(AddressRecordLink& link) const;
    void Filter(const std::vector<NameListEntry>& list);
    GeoResultPtr MakeResult(const NameListEntry& element);

    std::unique_ptr<NameFilter> filter_;
    std::vector<KeptElement<NameListEntry>> kept_;
    size_t cursor_ = 0;
    int32_t countryCode_;
};

class NameTreeSearch final : public NameListSearch {
public:
    using NameListSearch::NameListSearch;
    NameTreeSearch(const NameTreeSearch& other) = default;
    std::unique_ptr<SearchBase> Clone() const override;

protected:
    // Each entry followed by its sorted sub-entries.
    std::vector<NameListEntry> ReadList(AddressRecordLink& link, int32_t code) override;
};

// Null when memory is short.
SearchBasePtr MakeNameListSearch(const wchar_t* text, int type, int32_t countryCode);
SearchBasePtr MakeNameTreeSearch(const wchar_t* text, int type, int32_t countryCode);
