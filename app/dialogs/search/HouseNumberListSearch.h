#pragma once
// The house numbers (kind 16) of a chosen street: the street's whole list (at most 5000) or,
// for the on-screen keyboard, those matching the typed text; shorter numbers first.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/routing/nearby/NamedSearch.h"

class NameFilter;

class HouseNumberListSearch final : public NamedSearch {
public:
    static constexpr int kHouseNumberKind = 16;
    static constexpr uint32_t kMaxNumbers = 5000;

    HouseNumberListSearch(GeoResultPtr parent, const wchar_t* text, int type);
    HouseNumberListSearch(const HouseNumberListSearch& other);
    HouseNumberListSearch& operator=(const HouseNumberListSearch&) = delete;
    ~HouseNumberListSearch() override;

    // Walks the results for a typed text outside next-character mode; else the list length.
    unsigned Skip(unsigned count) override;
    // Sorts the list: shorter numbers first, equal lengths by collation.
    void First(GeoResultPtr& out) override;
    void Next(GeoResultPtr& out) override;
    bool CanStart() override;
    void Reset() override;
    // Reads the numbers once per object.
    bool Prepare() override;
    std::unique_ptr<SearchBase> Clone() const override;

    const std::vector<std::wstring>& GetNumbers() const { return numbers_; }

private:
    std::unique_ptr<NameFilter> filter_;
    GeoResultPtr street_;
    std::vector<std::wstring> numbers_;
    bool sorted_ = false;
    size_t cursor_ = 0;
    NextLetterSet nextChars_;
};

// The house-number search of a parent; for a street known to the index outside any place
// the framework's house-number search. Null when memory is short.
SearchBasePtr MakeHouseNumberSearch(GeoResultPtr parent, const wchar_t* text, int type);
