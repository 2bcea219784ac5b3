/*
 * Lists the house numbers of the street above the parent result. Prepare finds that street and
 * loads its numbers as plain strings, First sorts and rewinds them, and Next tests them one at a
 * time from the cursor, building a result object only for a number that matches. In query-status
 * mode the typed text already narrows the database lookup; otherwise the whole list is loaded and
 * only Next applies the text.
 */
#include "app/dialogs/search/HouseNumberListSearch.h"

#include <algorithm>
#include <new>
#include <utility>

#include "app/dialogs/search/AreaAncestors.h"
#include "app/dialogs/search/SearchSource.h"
#include "engine/mapdb/namematch/NameCollation.h"
#include "engine/mapdb/namematch/NameFilter.h"
#include "engine/mapdb/namematch/SearchLevelMask.h"
#include "search/address/AddressRecordLink.h"
#include "search/resultlists/StreetChildSearch.h"
#include "search/results/GeoHouseNumberResult.h"
#include "search/results/GeoStreetResult.h"

HouseNumberListSearch::HouseNumberListSearch(GeoResultPtr parent, const wchar_t* text, int type)
    : NamedSearch(std::move(parent), text, type),
      filter_(std::make_unique<NameFilter>(GetName(), SearchLevelMask(type))) {}

// The copy takes over the loaded list and its sorted state but builds its own filter from the same
// name and level. Its cursor starts at 0 again.
HouseNumberListSearch::HouseNumberListSearch(const HouseNumberListSearch& other)
    : NamedSearch(other),
      filter_(std::make_unique<NameFilter>(GetName(), SearchLevelMask(GetLevel()))),
      street_(other.street_),
      numbers_(other.numbers_),
      sorted_(other.sorted_) {}

HouseNumberListSearch::~HouseNumberListSearch() = default;

std::unique_ptr<SearchBase> HouseNumberListSearch::Clone() const {
    return std::unique_ptr<SearchBase>(new (std::nothrow) HouseNumberListSearch(*this));
}

bool HouseNumberListSearch::CanStart() { return static_cast<bool>(StreetAncestorOf(GetParentResult())); }

void HouseNumberListSearch::Reset() {
    NamedSearch::Reset();
    cursor_ = 0;
}

bool HouseNumberListSearch::Prepare() {
    if (NamedSearch::Prepare()) return true;
    numbers_.clear();
    sorted_ = false;
    street_ = StreetAncestorOf(GetParentResult());
    AddressRecordLink* link = OpenSourceOf(*this);
    if (!street_ || link == nullptr) return false;
    // The numbers are listed by the street's index entry: a street element has none.
    auto* indexed = dynamic_cast<GeoStreetResult*>(street_.Get());
    const AddressEntryPtr entry = indexed != nullptr ? indexed->GetNameRecord() : nullptr;
    nextChars_.Clear();
    // A street without an index entry counts as prepared with an empty list, while a missing
    // street or source link returns false.
    if (!entry) return true;
    if (Options().reportQueryStatus) {
        numbers_ = link->FindHouseNumbers(*entry, GetName(), &nextChars_);
        CopyWords(nextChars_, QueryStatus());
    } else {
        numbers_ = link->GetHouseNumbers(*entry, kMaxNumbers);
    }
    // FindHouseNumbers is given no limit, so the cap is applied here for both ways of reading.
    if (numbers_.size() > kMaxNumbers) numbers_.resize(kMaxNumbers);
    return true;
}

void HouseNumberListSearch::First(GeoResultPtr& out) {
    Reset();
    (void)Prepare();
    if (!sorted_) {
        // Comparing lengths first gives 2, 12, 100, where a purely character-wise order would put
        // 100 before 12.
        std::stable_sort(numbers_.begin(), numbers_.end(), [](const std::wstring& a, const std::wstring& b) {
            if (a.size() != b.size()) return a.size() < b.size();
            return CompareNames(a.c_str(), b.c_str()) < 0;
        });
        sorted_ = true;
    }
    cursor_ = 0;
    Next(out);
}

void HouseNumberListSearch::Next(GeoResultPtr& out) {
    out = nullptr;
    while (cursor_ < numbers_.size() && !MatchesName(*filter_, numbers_[cursor_], ResultPosition())) ++cursor_;
    // The scan has already written the match positions of the number at the cursor, so they belong
    // to the result built below.
    if (cursor_ >= numbers_.size()) return;
    GeoResultPtr result = NewSourcedResult<GeoHouseNumberResult>(GetCoreLink());
    if (result) {
        result->SetName(numbers_[cursor_].c_str());
        result->SetParent(street_);
    }
    ++cursor_;
    out = result;
}

unsigned HouseNumberListSearch::Skip(unsigned count) {
    // Outside query-status mode the list is unfiltered, so with a typed text its size would count
    // numbers that Next passes over.
    if (!Options().reportQueryStatus && GetName()[0] != L'\0') return NamedSearch::Skip(count);
    (void)Prepare();
    return static_cast<unsigned>(numbers_.size());
}

SearchBasePtr MakeHouseNumberSearch(GeoResultPtr parent, const wchar_t* text, int type) {
    if (UsesIndexStreetSearch(parent)) {
        return SearchBasePtr(new (std::nothrow) HouseNumberSearch(std::move(parent), text, type));
    }
    return SearchBasePtr(new (std::nothrow) HouseNumberListSearch(std::move(parent), text, type));
}
