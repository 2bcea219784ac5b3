/*
 * Reads category files into two linked structures: records_ holds each record by key, and
 * categories_ holds the tree of category keys with their child keys. LoadCategories registers an
 * entry, parses its file and then has LoadNames fill in names from a section chosen by language.
 * The main file has to be loaded before the overmaps, because base subcategories attach to
 * categories of source 0 that are already in the tree. Lookups copy keys out of the tree, or out
 * of a subset that availability_ builds through FilterAvailable, and resolve them in records_.
 * Unload and LoadFromFile drop the cached sets along with the records.
 */
#include "search/categories/PoiCategoryTableImpl.h"

#include <climits>
#include <cstdio>
#include <cwchar>
#include <vector>

#include "foundation/profile/ProfileReader.h"
#include "platform/files/File.h"
#include "search/address/AddressRecordLink.h"
#include "search/address/CoreAddressRecords.h"

namespace {

constexpr const wchar_t* kGeneral = L"General";
constexpr const wchar_t* kBitmap = L"Bitmap";
constexpr const wchar_t* kSortKeys = L"SortKeys";
constexpr wchar_t kListEnd = L'|';
constexpr wchar_t kSeparator = L',';
constexpr int32_t kOvermapTypeFlag = 0x800;
constexpr int kPrefixShift = 12;

std::wstring NumberedKey(const wchar_t* stem, int32_t number) {
    wchar_t key[48];
    std::swprintf(key, sizeof key / sizeof key[0], L"%ls_%d", stem, number);
    return key;
}

const wchar_t* StemOfKind(int32_t kind) {
    switch (kind) {
        case PoiCategoryRecord::kSubcategory:
            return L"SubCat";
        case PoiCategoryRecord::kBaseSubcategory:
            return L"BaseSubCat";
        default:
            return L"Cat";
    }
}

// The decimal number at the start of text as C's atoi reads it, saturated; 0 without one.
int32_t LeadingNumber(const std::wstring& text) {
    const wchar_t* begin = text.c_str();
    wchar_t* end = nullptr;
    const long long value = std::wcstoll(begin, &end, 10);
    if (end == begin) return 0;
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int32_t>(value);
}

// The numbers of a "," separated list; nothing for an empty text.
std::vector<int32_t> NumberList(const std::wstring& text) {
    std::vector<int32_t> numbers;
    if (text.empty()) return numbers;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(kSeparator, start);
        // "5,,7" gives 5, 0, 7 and "5," gives 5, 0: an empty item reads as 0, which ParseTypeList
        // refuses. After a trailing comma start equals the length, which substr allows.
        numbers.push_back(LeadingNumber(text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start)));
        if (comma == std::wstring::npos) break;
        start = comma + 1;
    }
    return numbers;
}

// Splits "types|numbers"; without a bar everything is the type list.
void SplitDefinition(const std::wstring& text, std::wstring& types, std::wstring& numbers) {
    const size_t bar = text.find(kListEnd);
    types = text.substr(0, bar);
    numbers = bar == std::wstring::npos ? std::wstring() : text.substr(bar + 1);
}

// The keys are copied, so a walk over them does not depend on the set, which may be refilled
// meanwhile.
std::vector<CategoryKey> KeysOf(const PoiCategoryEntrySet& set, int32_t source) {
    std::vector<CategoryKey> keys;
    for (const PoiCategoryEntry& entry : set) {
        if (source == -1 || entry.key.source == source) keys.push_back(entry.key);
    }
    return keys;
}

// The probe has no children, so the lookup relies on the set ordering entries by key alone. The
// result points into the set and is good until that entry is erased.
const PoiCategoryEntry* FindEntry(const PoiCategoryEntrySet& set, const CategoryKey& key) {
    const auto it = set.find(PoiCategoryEntry{key, {}});
    return it == set.end() ? nullptr : &*it;
}

}  // namespace

bool PoiCategoryTableImpl::CoreOpen() const { return link_ && link_->IsCoreOpen(); }

bool PoiCategoryTableImpl::ParseTypeList(const std::wstring& text, int32_t prefix, bool prefixed,
                                         std::set<int32_t>& out) {
    std::vector<int32_t> numbers = NumberList(text);
    // An empty list counts as a 0 and so fails: a category without type codes is refused.
    if (numbers.empty()) numbers.push_back(0);
    for (const int32_t number : numbers) {
        if (number == 0) {
            out.clear();
            return false;
        }
        // With prefix 2, type 5 becomes 5 | 0x2000 | 0x800 = 0x2805, or 10245. The cast keeps 16
        // bits, so just the low four bits of the prefix count.
        out.insert(prefixed ? static_cast<int32_t>(static_cast<uint16_t>(number | (prefix << kPrefixShift) | kOvermapTypeFlag))
                            : number);
    }
    return true;
}

bool PoiCategoryTableImpl::OpenCategoryFile(const PoiOvermapEntry& entry, std::wstring& path) {
    path = entry.GetCategoryFile();
    if (path.empty()) return false;
    CountedPtr<ProfileReader> reader = ProfileReader::GetInstance();
    if (!reader) return false;
    // A plain file wins over the archive, for an overmap too. Whoever gets true has to close the
    // path again with CloseFile.
    if (platform::FileExists(path)) return reader->OpenFile(path, L"");
    // The reader would create a missing plain file; only an overmap's archive may hold it.
    if (entry.GetDataKey() == 0) return false;
    return reader->OpenFile(path, entry.GetPath());
}

bool PoiCategoryTableImpl::LoadCategories(const PoiOvermapEntryPtr& entry) {
    if (!entry) return false;
    // The entry is registered before its file is read, since LoadNames refuses an unregistered
    // one. A file that failed is therefore not tried again until Unload or LoadFromFile forgets
    // the entry.
    if (!entries_.emplace(entry->GetDataKey(), entry).second) return !categories_.empty();
    std::wstring file;
    if (!OpenCategoryFile(*entry, file)) return false;
    const bool read = ReadCategories(file, *entry);
    // Cleared before the result is looked at, because a failed read may already have added
    // categories.
    allTypes_.clear();
    ProfileReader::GetInstance()->CloseFile(file);
    if (!read) return false;
    (void)LoadNames(entry);
    return !categories_.empty();
}

// Stores the categories Cat_1 to Cat_NumCat with their subcategories, then the base subcategories.
// It stops at the first bad type list, and what was stored before that stays.
bool PoiCategoryTableImpl::ReadCategories(const std::wstring& file, const PoiOvermapEntry& entry) {
    ProfileReader& reader = *ProfileReader::GetInstance();
    const int32_t source = static_cast<int32_t>(entry.GetDataKey());
    const bool prefixed = source != 0;
    const int32_t prefix = entry.GetId() & 0xFFFF;
    reader.LoadSection(file, kGeneral, false);
    reader.LoadSection(file, kBitmap, false);
    const bool useSortKey = reader.GetInt(file, kGeneral, L"UseSortKey", 0) == 1;
    if (useSortKey) reader.LoadSection(file, kSortKeys, false);
    const int32_t count = reader.GetInt(file, kGeneral, L"NumCat", 0);
    std::wstring definition;
    std::wstring types;
    std::wstring numbers;
    for (int32_t i = 1; i <= count; ++i) {
        const std::wstring key = NumberedKey(L"Cat", i);
        reader.GetString(definition, file, kGeneral, key, L"");
        PoiCategoryRecord category;
        std::wstring bitmap;
        reader.GetString(bitmap, file, kBitmap, key, L"");
        category.SetBitmap(bitmap);
        const int32_t sortKey = useSortKey ? reader.GetInt(file, kSortKeys, key, -1) : -1;
        SplitDefinition(definition, types, numbers);
        // A missing Cat line reads as empty text and fails here, so NumCat must not exceed the
        // numbered lines.
        if (!ParseTypeList(types, prefix, prefixed, category.Types())) return false;
        category.SetKind(PoiCategoryRecord::kCategory);
        category.SetKey(CategoryKey{sortKey, i, source});
        records_[category.GetKey()] = category;
        PoiCategoryEntry node{category.GetKey(), {}};
        for (const int32_t s : NumberList(numbers)) {
            const std::wstring subKey = NumberedKey(L"SubCat", s);
            PoiCategoryRecord child;
            reader.GetString(definition, file, kGeneral, subKey, L"");
            reader.GetString(bitmap, file, kBitmap, subKey, L"");
            child.SetBitmap(bitmap);
            if (!ParseTypeList(definition, prefix, prefixed, child.Types())) return false;
            child.SetKind(PoiCategoryRecord::kSubcategory);
            // The owner goes in the high half and the subcategory in the low half: 7 under
            // category 3 is 3 * 65536 + 7 = 196615. A subcategory listed by two categories thus
            // gets a record for each.
            child.SetKey(CategoryKey{-1, (i << 16) | (s & 0xFFFF), source});
            records_[child.GetKey()] = child;
            node.children.insert(child.GetKey());
        }
        // Inserting into a set does not replace an equal entry, so an older node goes first.
        categories_.erase(node);
        categories_.insert(node);
    }
    return LoadBaseSubcategories(file, entry, prefix, prefixed);
}

bool PoiCategoryTableImpl::LoadBaseSubcategories(const std::wstring& file, const PoiOvermapEntry& entry,
                                                 int32_t prefix, bool prefixed) {
    ProfileReader& reader = *ProfileReader::GetInstance();
    const int32_t source = static_cast<int32_t>(entry.GetDataKey());
    std::wstring definition;
    std::wstring types;
    std::wstring numbers;
    // There is no count: numbering runs from BaseSubCatBegin to the first missing line.
    for (int32_t k = reader.GetInt(file, kGeneral, L"BaseSubCatBegin", 0);; ++k) {
        const std::wstring key = NumberedKey(L"BaseSubCat", k);
        reader.GetString(definition, file, kGeneral, key, L"");
        if (definition.empty()) return true;
        PoiCategoryRecord base;
        std::wstring bitmap;
        reader.GetString(bitmap, file, kBitmap, key, L"");
        base.SetBitmap(bitmap);
        base.SetKind(PoiCategoryRecord::kBaseSubcategory);
        SplitDefinition(definition, types, numbers);
        if (!ParseTypeList(types, prefix, prefixed, base.Types())) return false;
        for (const int32_t c : NumberList(numbers)) {
            // Base subcategories hang under the main file's categories only.
            const auto owner = categories_.find(PoiCategoryEntry{CategoryKey{-1, c, 0}, {}});
            if (owner == categories_.end()) continue;
            // The key does not tell kinds apart, so under one category a file's SubCat and
            // BaseSubCat numbers must differ. The source is this file's, which lets Unload find
            // the child again.
            base.SetKey(CategoryKey{-1, (c << 16) | (k & 0xFFFF), source});
            records_[base.GetKey()] = base;
            PoiCategoryEntry node = *owner;
            node.children.insert(base.GetKey());
            categories_.erase(owner);
            categories_.insert(node);
            // The owner takes over the codes, so that searching the top categories for one of
            // them, as FindCategoryOfType does, finds the owner.
            std::set<int32_t>& ownerTypes = records_[node.key].Types();
            ownerTypes.insert(base.Types().begin(), base.Types().end());
        }
        // Stops before ++k would overflow.
        if (k == INT32_MAX) return true;
    }
}

bool PoiCategoryTableImpl::LoadNames(const PoiOvermapEntryPtr& entry) {
    if (!entry || entries_.count(entry->GetDataKey()) == 0) return false;
    std::wstring file;
    if (!OpenCategoryFile(*entry, file)) return false;
    ProfileReader& reader = *ProfileReader::GetInstance();
    auto* link = AddressRecordsOf(link_.Get());
    const int32_t language = link != nullptr ? link->GetCurrentLanguage() : -1;
    wchar_t section[16];
    std::swprintf(section, sizeof section / sizeof section[0], L"%i", language);
    reader.LoadSection(file, section, true);
    const int32_t source = static_cast<int32_t>(entry->GetDataKey());
    std::wstring value;
    for (auto& [key, record] : records_) {
        if (key.source != source) continue;
        // The low half of the number is the line's own number: 196615 gives 7 and so SubCat_7,
        // while a plain category 3 stays Cat_3.
        reader.GetString(value, file, section, NumberedKey(StemOfKind(record.GetKind()), key.number & 0xFFFF), L"");
        // An empty value leaves the name as it was, so a line missing in a new language keeps its
        // earlier name.
        record.SetNameFromUtf8(value);
    }
    reader.CloseFile(file);
    return true;
}

bool PoiCategoryTableImpl::LoadFromFile(const PoiOvermapEntryPtr& entry) {
    // A copy, because entries_ is emptied and then filled again by LoadCategories.
    const std::map<uint32_t, PoiOvermapEntryPtr> remembered = entries_;
    entries_.clear();
    records_.clear();
    categories_.clear();
    availability_.ResetAll();
    allTypes_.clear();
    bool any = LoadCategories(entry);
    for (const auto& [key, overmap] : remembered) {
        // Key 0 is skipped: the given entry takes the old main entry's place. The call stands
        // before any, since the other order would skip loading once any is true.
        if (key != 0) any = LoadCategories(overmap) || any;
    }
    return any;
}

bool PoiCategoryTableImpl::ReloadNames() {
    for (const auto& [key, entry] : entries_) {
        // Goes by data key; the first file that does not open ends the run, and the entries after
        // it keep their names.
        if (!LoadNames(entry)) return false;
    }
    return true;
}

void PoiCategoryTableImpl::Unload(const PoiOvermapEntryPtr& entry) {
    if (!entry) return;
    const int32_t source = static_cast<int32_t>(entry->GetDataKey());
    entries_.erase(entry->GetDataKey());
    std::erase_if(records_, [source](const auto& item) { return item.first.source == source; });
    // Children of the main file's categories that came from this file go too.
    PoiCategoryEntrySet kept;
    for (PoiCategoryEntry node : categories_) {
        if (node.key.source == source) continue;
        std::erase_if(node.children, [source](const CategoryKey& child) { return child.source == source; });
        kept.insert(std::move(node));
    }
    categories_ = std::move(kept);
    // A country set kept from before would hold keys that are gone.
    availability_.ResetAll();
    allTypes_.clear();
}

const PoiCategoryEntrySet* PoiCategoryTableImpl::Selection(const GeoResultPtr& scope, bool country) {
    // The country flag wins over a given scope. The result points at a member set, which a later
    // call with another scope may refill.
    if (country) return &availability_.ForCountry(scope);
    if (scope) return &availability_.ForScope(scope);
    return &categories_;
}

std::unique_ptr<PoiCategoryIterator> PoiCategoryTableImpl::CreateIterator(const GeoResultPtr& scope, bool country,
                                                                          int32_t source) {
    // Checked before Selection, so a closed core causes no set to be made. CountCategories has no
    // such check and counts all categories without a scope even then.
    if (!CoreOpen()) return nullptr;
    return std::make_unique<PoiCategoryIterator>(KeysOf(*Selection(scope, country), source), records_);
}

int PoiCategoryTableImpl::CountCategories(const GeoResultPtr& scope, bool country) {
    return static_cast<int>(Selection(scope, country)->size());
}

std::unique_ptr<PoiCategoryIterator> PoiCategoryTableImpl::CreateChildIterator(const CategoryKey& category,
                                                                               const GeoResultPtr& scope) {
    const PoiCategoryEntry* node = FindEntry(scope ? availability_.ForScope(scope) : categories_, category);
    if (node == nullptr) return nullptr;
    return std::make_unique<PoiCategoryIterator>(std::vector<CategoryKey>(node->children.begin(), node->children.end()),
                                                 records_);
}

int PoiCategoryTableImpl::CountChildren(const CategoryKey& category, const GeoResultPtr& scope) {
    const PoiCategoryEntry* node = FindEntry(scope ? availability_.ForScope(scope) : categories_, category);
    return node == nullptr ? -1 : static_cast<int>(node->children.size());
}

bool PoiCategoryTableImpl::GetCategory(const CategoryKey& key, PoiCategoryRecord& out) const {
    const auto it = records_.find(key);
    if (it == records_.end()) return false;
    out = it->second;
    return true;
}

bool PoiCategoryTableImpl::FindInIterator(PoiCategoryIterator& iterator, int32_t code, PoiCategoryRecord& out) {
    if (!iterator.IsValid()) return false;
    // Kept as a copy for the end. With records holding {5, 6, 7}, {5} and {6}, code 5 gives the
    // second record, and 7, which no later one holds, gives the first.
    const PoiCategoryRecord first = iterator.Current();
    for (iterator.Next(); iterator.IsValid(); iterator.Next()) {
        PoiCategoryRecord record = iterator.Current();
        if (record.Contains(code)) {
            out = std::move(record);
            return true;
        }
    }
    if (!first.Contains(code)) return false;
    out = first;
    return true;
}

bool PoiCategoryTableImpl::FindCategoryOfType(int32_t code, PoiCategoryRecord& out) {
    PoiCategoryIterator all(KeysOf(categories_, -1), records_);
    return FindInIterator(all, code, out);
}

bool PoiCategoryTableImpl::FindChildOfType(const CategoryKey& category, int32_t code, PoiCategoryRecord& out) {
    std::unique_ptr<PoiCategoryIterator> children = CreateChildIterator(category, nullptr);
    return children != nullptr && FindInIterator(*children, code, out);
}

bool PoiCategoryTableImpl::GetAllTypes(std::set<int32_t>& out) {
    // An empty cache means that it was not built since the last change; without any types it is
    // simply built again at each call.
    if (allTypes_.empty()) {
        for (const PoiCategoryEntry& node : categories_) {
            const auto it = records_.find(node.key);
            if (it != records_.end()) (void)it->second.CollectTypes(allTypes_);
        }
    }
    out = allTypes_;
    return !out.empty();
}

PoiOvermapEntryPtr PoiCategoryTableImpl::GetEntry(uint32_t dataKey) const {
    const auto it = entries_.find(dataKey);
    return it == entries_.end() ? nullptr : it->second;
}

PoiOvermapEntryPtr PoiCategoryTableImpl::GetEntryOfType(int32_t code) {
    PoiCategoryRecord record;
    if (!FindCategoryOfType(code, record)) return nullptr;
    // The source is the data key cast to signed, so casting back gives the same key.
    return GetEntry(static_cast<uint32_t>(record.GetKey().source));
}

void PoiCategoryTableImpl::FilterAvailable(PoiCategoryEntrySet& out, const std::set<int32_t>& codes,
                                           bool children) const {
    out.clear();
    for (const PoiCategoryEntry& node : categories_) {
        const auto it = records_.find(node.key);
        if (it == records_.end()) continue;
        const PoiCategoryRecord& category = it->second;
        bool taken = false;
        PoiCategoryEntry subset{node.key, {}};
        // Codes outside the span of the category's own codes cannot match unless it has a range.
        auto from = codes.begin();
        auto to = codes.end();
        if (category.RangeFirst() == -1 || category.RangeLast() == -1) {
            if (category.Types().empty()) continue;
            // With types 10 and 20 and the codes 5, 12, 20 and 30, just 12 and 20 are tested, and
            // 20 matches.
            from = codes.lower_bound(*category.Types().begin());
            to = codes.upper_bound(*category.Types().rbegin());
        }
        for (auto at = from; at != to; ++at) {
            const int32_t code = *at;
            if (!category.Contains(code)) continue;
            taken = true;
            // Without children one hit settles the category; with them each further code may add
            // another child.
            if (!children || node.children.empty()) break;
            bool firstChild = true;
            for (const CategoryKey& childKey : node.children) {
                const auto child = records_.find(childKey);
                const bool added = child != records_.end() && child->second.Contains(code);
                if (added) subset.children.insert(childKey);
                // For one code the first child is tested but does not end the walk; the next match
                // does. If three children hold the code, the first two are taken.
                if (added && !firstChild) break;
                firstChild = false;
            }
        }
        if (taken) out.insert(std::move(subset));
    }
}
