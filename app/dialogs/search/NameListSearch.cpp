/*
 * Reads a named list from the address database, sorts it, filters it by the typed text and hands
 * the kept elements out as results. Prepare does all the reading and filtering; First and Next
 * then only move a cursor over kept_ and build results on demand. NameTreeSearch replaces just the
 * ReadList step, inserting sub-entries behind each entry, so code choice, filtering and result
 * building are shared by both.
 */
#include "app/dialogs/search/NameListSearch.h"

#include <algorithm>
#include <new>

#include "app/dialogs/search/HoldingResult.h"
#include "app/dialogs/search/SearchSource.h"
#include "engine/mapdb/namematch/NameCollation.h"
#include "engine/mapdb/namematch/NameFilter.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/namematch/SearchLevelMask.h"
#include "foundation/paths/CountryCodes.h"
#include "search/address/AddressRecordLink.h"
#include "search/results/GeoCountryResult.h"
#include "search/results/GeoFederalStateResult.h"

namespace {

constexpr int32_t kCodeFromSource = -1;
// A map of variant 1 keeps the lists of country 1 under 101.
constexpr int32_t kVariantCountry = 1;
constexpr int32_t kVariantValue = 1;
constexpr int32_t kVariantCode = 101;
// Sub-lists of an object that reports the list's own code are kept under code + 100.
constexpr int32_t kSubListOffset = 100;
// Sub-list ids are narrowed to 16 bits for the record lookup, so a larger one would wrap: 65537
// would be looked up as 1.
constexpr int32_t kMaxRecordCode = 0xFFFF;

using EntryResult = HoldingResult<GeoCountryResult, NameListRecordPtr>;
using SubEntryResult = HoldingResult<GeoFederalStateResult, NameListRecordPtr>;

GeoResultPtr MakeEntryResult(const NameListRecordPtr& record, const quor::IntfPtr<IRariDidCoreLink>& source) {
    auto* made = new (std::nothrow) EntryResult();
    if (made == nullptr) return nullptr;
    // The counted pointer takes ownership at once; the raw pointer stays in use because Hold
    // belongs to the concrete type.
    GeoResultPtr result(made);
    made->SetSource(source);
    made->SetRecord(std::make_shared<const CountryRecord>(CountryRecord{record->name, record->number, {}}));
    made->Hold(record);
    return result;
}

GeoResultPtr MakeSubEntryResult(const NameListRecordPtr& record, const quor::IntfPtr<IRariDidCoreLink>& source) {
    auto* made = new (std::nothrow) SubEntryResult();
    if (made == nullptr) return nullptr;
    GeoResultPtr result(made);
    made->SetSource(source);
    made->SetRecord(std::make_shared<const StateRecord>(
        StateRecord{record->name, record->code, static_cast<uint16_t>(record->number)}));
    made->Hold(record);
    return result;
}

}  // namespace

NameListSearch::NameListSearch(const wchar_t* text, int type, int32_t countryCode)
    : SearchBase(text, type),
      filter_(std::make_unique<NameFilter>(GetName(), SearchLevelMask(type))),
      countryCode_(countryCode) {}

NameListSearch::NameListSearch(const NameListSearch& other)
    : SearchBase(other),
      filter_(std::make_unique<NameFilter>(GetName(), SearchLevelMask(GetLevel()))),
      kept_(other.kept_),
      countryCode_(other.countryCode_) {}

NameListSearch::~NameListSearch() = default;

std::unique_ptr<SearchBase> NameListSearch::Clone() const {
    return std::unique_ptr<SearchBase>(new (std::nothrow) NameListSearch(*this));
}

unsigned NameListSearch::Skip(unsigned /*count*/) {
    (void)Prepare();
    return static_cast<unsigned>(kept_.size());
}

void NameListSearch::First(GeoResultPtr& out) {
    Reset();
    (void)Prepare();
    Next(out);
}

void NameListSearch::Reset() {
    SearchBase::Reset();
    cursor_ = 0;
}

void NameListSearch::Next(GeoResultPtr& out) {
    out = nullptr;
    if (cursor_ >= kept_.size()) return;
    const KeptElement<NameListEntry>& kept = kept_[cursor_];
    // The match positions were recorded while filtering and are put back here, so they always
    // describe the result being returned.
    ResultPosition() = kept.record;
    out = MakeResult(kept.element);
    ++cursor_;
}

GeoResultPtr NameListSearch::MakeResult(const NameListEntry& element) {
    if (element.single) return MakeEntryResult(element.entry, GetCoreLink());
    GeoResultPtr sub = MakeSubEntryResult(element.subEntry, GetCoreLink());
    GeoResultPtr parent = MakeEntryResult(element.entry, GetCoreLink());
    // A sub-entry is returned only together with its parent entry; if either could not be
    // allocated, the result is null.
    if (!sub || !parent) return nullptr;
    sub->SetParent(parent);
    return sub;
}

bool NameListSearch::Prepare() {
    if (SearchBase::Prepare()) return true;
    kept_.clear();
    cursor_ = 0;
    AddressRecordLink* link = OpenSourceOf(*this);
    // False means there was no database to read from; a list that is merely empty, or has no
    // matching name, still returns true.
    if (link == nullptr || !link->HasAddressDatabase()) return false;
    Filter(ReadList(*link, ListCode(*link)));
    return true;
}

int32_t NameListSearch::ListCode(AddressRecordLink& link) const {
    int32_t code = countryCode_ == kCodeFromSource ? link.GetMapCountryCode() : countryCode_;
    // The code is folded before the variant test, so any code that folds to 1 takes part: on a map
    // of variant 1 it becomes 101, on other variants it stays 1.
    code = NormalizeCountryId(code);
    if (code == kVariantCountry && link.GetMapVariant() == kVariantValue) code = kVariantCode;
    return code;
}

void NameListSearch::SortByName(std::vector<NameListRecordPtr>& records) {
    std::stable_sort(records.begin(), records.end(), [](const NameListRecordPtr& a, const NameListRecordPtr& b) {
        // An unnamed record comes before a named one, and two unnamed ones compare as equal. This
        // keeps the ordering consistent, as the sort requires.
        if (!a->named || !b->named) return !a->named && b->named;
        return CompareNames(a->name.c_str(), b->name.c_str()) < 0;
    });
}

std::vector<NameListEntry> NameListSearch::ReadList(AddressRecordLink& link, int32_t code) {
    std::vector<NameListRecordPtr> records = link.GetNameList(code);
    // Null records must go before sorting, because the comparison and later steps dereference each
    // record without a check.
    std::erase(records, nullptr);
    SortByName(records);
    std::vector<NameListEntry> list;
    list.reserve(records.size());
    for (NameListRecordPtr& record : records) list.push_back(NameListEntry{true, std::move(record), nullptr});
    return list;
}

void NameListSearch::Filter(const std::vector<NameListEntry>& list) {
    NextLetterSet next;
    // The filter sees a flat list, so a sub-entry can be kept although its parent entry is not,
    // and a better match can move away from its neighbours. Elements that match equally well keep
    // the order ReadList gave them.
    kept_ = KeepMatching(list, *filter_, &next, [](const NameListEntry& element) -> const std::wstring& {
        return element.Named().name;
    });
    CopyWords(next, QueryStatus());
}

// Without this override a clone would be a plain NameListSearch and would read its list without
// sub-entries.
std::unique_ptr<SearchBase> NameTreeSearch::Clone() const {
    return std::unique_ptr<SearchBase>(new (std::nothrow) NameTreeSearch(*this));
}

std::vector<NameListEntry> NameTreeSearch::ReadList(AddressRecordLink& link, int32_t code) {
    std::vector<NameListEntry> list = NameListSearch::ReadList(link, code);
    std::vector<NameListEntry> tree;
    tree.reserve(list.size());
    for (NameListEntry& element : list) {
        // The record is copied before the element is moved into the tree: the move empties
        // element.entry, while the sub-entries below still need it as their parent.
        const NameListRecordPtr entry = element.entry;
        tree.push_back(std::move(element));
        const int32_t subListId = entry->subListId;
        if (subListId <= 0 || subListId > kMaxRecordCode) continue;
        // The sub-list's object: a missing one adds no sub-entries.
        const StateRecordPtr object = link.GetStateRecord(static_cast<uint16_t>(subListId), code);
        if (!object) continue;
        // With code 7, an object whose language is 7 has its sub-list read under 107, and one with
        // language 3 under 7. Codes from 100 up, such as 101, are never shifted.
        const int32_t subCode = object->language == code && code < kSubListOffset ? code + kSubListOffset : code;
        std::vector<NameListRecordPtr> subEntries = link.GetSubNameList(subListId, subCode);
        std::erase(subEntries, nullptr);
        SortByName(subEntries);
        for (NameListRecordPtr& sub : subEntries) tree.push_back(NameListEntry{false, entry, std::move(sub)});
    }
    return tree;
}

SearchBasePtr MakeNameListSearch(const wchar_t* text, int type, int32_t countryCode) {
    return SearchBasePtr(new (std::nothrow) NameListSearch(text, type, countryCode));
}

SearchBasePtr MakeNameTreeSearch(const wchar_t* text, int type, int32_t countryCode) {
    return SearchBasePtr(new (std::nothrow) NameTreeSearch(text, type, countryCode));
}
