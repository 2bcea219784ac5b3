/*
 * Answers address queries (streets, crossings, cities, house numbers) from the index files of one
 * map directory. A query opens the files it needs through Prepare, and if it starts from a street
 * it decodes that street's list of ids. StreetSearch or CitySearch then runs the name search over
 * those ids, or over the whole index when there is no list. The ids of the last query stay in
 * cache_, so the same question with a longer prefix only repeats the name search. House numbers go
 * from the street's ranges straight to an enumerator, without a name search.
 */
#include "engine/addressdb/index/AddressIndexImpl.h"

#include <limits>
#include <new>

#include "engine/addressdb/nameindex/NameSearchIndex.h"
#include "engine/addressdb/results/CityResultList.h"
#include "engine/addressdb/results/HouseNumberEnumerator.h"
#include "engine/addressdb/results/StreetResultList.h"
#include "engine/addressdb/streets/AreaRecordTable.h"
#include "engine/addressdb/streets/CrossingRepresentatives.h"
#include "engine/addressdb/streets/HouseNumberRanges.h"
#include "engine/addressdb/streets/PackedIdList.h"
#include "engine/addressdb/streets/StreetFileErrors.h"
#include "engine/addressdb/streets/StreetIndexTable.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "foundation/files/PagedDataFile.h"

namespace {

constexpr int kIndexNoRoom = 17;
constexpr int kIndexNoStreetBlock = 19;

// The type is part of the cache key, which keeps different questions about one street apart.
enum QueryType : uint32_t {
    kStreetsByPrefix = 1,
    kCrossingStreets = 2,
    kHouseNumbers = 3,
    kCitiesOfStreet = 4,
    kCitiesOfCrossing = 5,
    kCitiesWithHouseNumber = 6,
    kCitiesByPrefix = 7,
};

// Only the low byte is kept, so callers can pass a two-byte code as it is: for 0x1234, the code
// shifted by 8 gives 0x12 and the code itself 0x34.
NextLetterSet OneValue(uint32_t value) {
    NextLetterSet set;
    set.Add(value & 0xFFu);
    return set;
}

NextLetterSet AllValues() {
    NextLetterSet set;
    for (uint32_t v = 0; v < 256; ++v) set.Add(v);
    return set;
}

void ClearNext(ByteBitSet* next) {
    if (next != nullptr) next->Clear();
}

// Returns null without a cursor, without memory, or when the first entry cannot be fetched, so a
// list that is returned already stands on an entry. It is handed to held before that fetch, and
// the early return needs no cleanup of its own.
template <class List>
AddressResultListPtr WrapCursor(const NameSearchCursorPtr& cursor) {
    if (!cursor) return nullptr;
    List* list = new (std::nothrow) List(cursor);
    AddressResultListPtr held(list);
    if (!held) {
        streetfiles::Fail(kIndexNoRoom);
        return nullptr;
    }
    if (!list->FetchCurrent()) return nullptr;
    return held;
}

}  // namespace

AddressIndexImpl::AddressIndexImpl(const std::wstring& mapDirectory, ICrossingAreaSource& map)
    : directory_(mapDirectory), map_(map) {
    // The closing backslash lets file names be appended directly. Only the reference to map is
    // kept, so it must outlive this object.
    if (directory_.empty() || directory_.back() != L'\\') directory_.push_back(L'\\');
}

AddressIndexImpl::~AddressIndexImpl() = default;

// A set pointer means an open index. It is therefore reset when opening fails, and the next query
// tries again.
bool AddressIndexImpl::OpenNameIndex(std::unique_ptr<NameSearchIndex>& index, const wchar_t* name) {
    if (index) return true;
    index = NameSearchIndex::Create();
    if (!index) return streetfiles::Fail(kIndexNoRoom);
    if (!index->Open(directory_ + name)) {
        index.reset();
        return false;
    }
    return true;
}

// Follows the same rule as OpenNameIndex: the pointer stays set only while its file is open.
bool AddressIndexImpl::OpenList(std::unique_ptr<PagedDataFile>& list, const wchar_t* name) {
    if (list) return true;
    list.reset(new (std::nothrow) PagedDataFile());
    if (!list) return streetfiles::Fail(kIndexNoRoom);
    if (!list->Open(directory_ + name)) {
        list.reset();
        return false;
    }
    return true;
}

// Opens what the bits ask for and is not open yet. If one file fails, those opened before it stay
// open for later queries.
bool AddressIndexImpl::Prepare(uint32_t needs) {
    if ((needs & kNeedAreas) != 0 && !areas_) {
        std::unique_ptr<AreaRecordTable> table(new (std::nothrow) AreaRecordTable());
        if (!table) return streetfiles::Fail(kIndexNoRoom);
        if (!table->Load(directory_ + L"AreaRecsFull.bin")) return false;
        // Handed over only after loading has succeeded, so a set areas_ can be used without
        // another check.
        areas_ = std::move(table);
    }
    if ((needs & kNeedCities) != 0 && !OpenNameIndex(cities_, L"Cities")) return false;
    if ((needs & kNeedStreets) != 0 && !OpenNameIndex(streets_, L"CStreets")) return false;
    if ((needs & kNeedIndexTable) != 0 && !indexTable_) {
        std::unique_ptr<StreetIndexTable> table(new (std::nothrow) StreetIndexTable());
        if (!table) return streetfiles::Fail(kIndexNoRoom);
        if (!table->Open(directory_ + L"CStreets")) return false;
        indexTable_ = std::move(table);
    }
    return ((needs & kNeedAreaList) == 0 || OpenList(areaList_, L"CStreetAreas.lst")) &&
           ((needs & kNeedCrossList) == 0 || OpenList(crossList_, L"CStreetCross.lst")) &&
           ((needs & kNeedCrossReps) == 0 || OpenList(crossReps_, L"CStreetCrossReps.bin")) &&
           ((needs & kNeedHouseNumbers) == 0 || OpenList(houseNumbers_, L"CStreetHN.bin"));
}

// Country and region belong to the key, so a changed request does not find the old entry. The
// second street and the house number are filled in by the queries that have them.
AddressIndexImpl::QueryKey AddressIndexImpl::KeyOf(uint32_t type, const uint32_t* street) const {
    QueryKey key;
    key.type = type;
    key.country = request_.countryCode;
    key.region = request_.regionCode;
    if (street != nullptr) {
        key.street[0] = street[0];
        key.street[1] = street[1];
    }
    return key;
}

// Prefix, masks and kind are not compared: they shape only the name search, which runs afresh each
// time, and not the decoded ids.
bool AddressIndexImpl::CacheHit(const QueryKey& key) const {
    const QueryKey& c = cache_.key;
    return c.type == key.type && c.country == key.country && c.region == key.region && c.street[0] == key.street[0] &&
           c.street[1] == key.street[1] && c.secondStreet[0] == key.secondStreet[0] &&
           c.secondStreet[1] == key.secondStreet[1] && c.houseNumber == key.houseNumber;
}

// Holds one query at a time. The previous id list is freed here, so a pointer taken from
// cache_.ids earlier is no longer valid.
void AddressIndexImpl::Store(const QueryKey& key, std::unique_ptr<std::vector<uint32_t>> ids, uint32_t count) {
    cache_.key = key;
    cache_.ids = std::move(ids);
    cache_.count = count;
}

// On success cache_.ids is set and belongs to key. On failure the cache is left as it was, as
// Store comes last.
bool AddressIndexImpl::RestrictedIds(const QueryKey& key, IdDecoder decode) {
    // The key alone is not enough, because queries without an id list are stored with null ids.
    if (CacheHit(key) && cache_.ids) return true;
    // Field 0 leads to the street's areas, field 1 to its crossings and field 2 to its house
    // numbers; the decoders take 0 as "has none".
    uint32_t fields[StreetIndexTable::kFieldCount] = {};
    ++streetFileReads_;
    if (!indexTable_->ReadRecord(key.street[1], fields)) return false;
    std::unique_ptr<std::vector<uint32_t>> ids(new (std::nothrow) std::vector<uint32_t>());
    if (!ids) return streetfiles::Fail(kIndexNoRoom);
    uint32_t count = 0;
    if (!decode(*this, key, fields, *ids, count)) return false;
    Store(key, std::move(ids), count);
    return true;
}

bool AddressIndexImpl::DecodeCrossingStreets(AddressIndexImpl& self, const QueryKey&, const uint32_t* fields,
                                             std::vector<uint32_t>& ids, uint32_t& count) {
    // No crossings is a valid answer: the empty list is cached and later passed on as a
    // restriction, unlike null, which means the whole index.
    if (fields[1] == 0) return true;
    ++self.streetFileReads_;
    if (!DecodeCrossings(*self.crossList_, fields[1], ids)) return false;
    count = static_cast<uint32_t>(ids.size());
    return true;
}

bool AddressIndexImpl::DecodeHouseNumberCities(AddressIndexImpl& self, const QueryKey& key, const uint32_t* fields,
                                               std::vector<uint32_t>& ids, uint32_t& count) {
    if (fields[2] == 0) return true;
    ++self.streetFileReads_;
    return FindHouseNumberAreas(*self.houseNumbers_, *self.areas_, fields[2], key.houseNumber, ids, count);
}

bool AddressIndexImpl::DecodeCrossingCities(AddressIndexImpl& self, const QueryKey& key, const uint32_t* fields,
                                            std::vector<uint32_t>& ids, uint32_t& count) {
    if (fields[1] == 0) return true;
    ++self.streetFileReads_;
    uint32_t pair = 0;
    bool found = false;
    // Looks the second street up in the first one's crossing list; pair then tells
    // ReadCrossingCities which crossing is meant. A street that is not in the list gives an empty
    // result, not an error.
    if (!FindInList(*self.crossList_, fields[1], key.secondStreet[0], pair, found)) return false;
    if (!found) return true;
    return ReadCrossingCities(*self.crossReps_, CrossingSources{*self.areas_, self.map_}, pair, key.street[0],
                              key.secondStreet[0], ids, count);
}

bool AddressIndexImpl::DecodeStreetCities(AddressIndexImpl& self, const QueryKey&, const uint32_t* fields,
                                          std::vector<uint32_t>& ids, uint32_t& count) {
    if (fields[0] == 0) return true;
    ++self.streetFileReads_;
    return DecodeStreetAreas(*self.areaList_, *self.areas_, fields[0], ids, count);
}

// Needs streets_ to be open, so Prepare must come first. Null ids search all streets.
AddressResultListPtr AddressIndexImpl::StreetSearch(const std::vector<uint32_t>* ids, const std::wstring& prefix,
                                                    ByteBitSet* next) {
    NameSearchIndex& index = *streets_;
    // The index is shared by all street queries, so the candidates are set or cleared on each
    // search; otherwise the list of an earlier query would still apply.
    const bool listed = ids != nullptr ? index.SetCandidateList(*ids) : index.ClearCandidateList();
    if (!listed) return nullptr;
    const uint32_t region = request_.regionCode & 0xFFFFu;
    // The block count serves as "not found", since no block has that number.
    uint32_t block = index.GetBlockCount();
    for (uint32_t i = 0; i < index.GetBlockCount(); ++i) {
        // Only the low 16 bits of a block id are compared: 0x50007 belongs to region 7.
        if ((static_cast<uint64_t>(index.GetBlockId(i)) & 0xFFFFu) == region) {
            block = i;
            break;
        }
    }
    if (request_.countryCode == 0 || region == 0 || block == index.GetBlockCount()) {
        streetfiles::Fail(kIndexNoStreetBlock);
        return nullptr;
    }
    const bool flag = (request_.matcherFlag & 0xFFu) != 0;
    // The steps run in this order and stop at the first failure, so Search runs only with block,
    // filters and modes all set.
    if (!index.SelectBlock(block) || !index.SetFilters(OneValue(region >> 8), OneValue(region), AllValues(), true) ||
        !index.SetMatchModes(0, request_.maskB, flag) || !index.Search(prefix, next)) {
        return nullptr;
    }
    return WrapCursor<StreetResultList>(index.OpenCursor());
}

// Like StreetSearch, but without choosing a block: the country and region codes go into the
// filters instead.
AddressResultListPtr AddressIndexImpl::CitySearch(const std::vector<uint32_t>* ids, const std::wstring& prefix,
                                                  ByteBitSet* next) {
    NameSearchIndex& index = *cities_;
    const bool listed = ids != nullptr ? index.SetCandidateList(*ids) : index.ClearCandidateList();
    if (!listed) return nullptr;
    NextLetterSet first = AllValues();
    NextLetterSet second = AllValues();
    // With both codes the region's two bytes fill the first two filters: 0x3105 gives 0x31 and
    // 0x05. With a country alone, its low byte goes into the first and the second stays open.
    if (request_.countryCode != 0 && request_.regionCode != 0) {
        first = OneValue(request_.regionCode >> 8);
        second = OneValue(request_.regionCode);
    } else if (request_.countryCode != 0) {
        first = OneValue(request_.countryCode);
    }
    NextLetterSet third = AllValues();
    // Kind mode 0 leaves the third filter empty, 1 admits kindCode alone, and other modes keep all
    // 256 values.
    if (request_.kindMode == 0) third.Clear();
    if (request_.kindMode == 1) third = OneValue(request_.kindCode);
    const bool flag = (request_.matcherFlag & 0xFFu) != 0;
    if (!index.SetFilters(first, second, third, true) || !index.SetMatchModes(request_.maskA, request_.maskB, flag) ||
        !index.Search(prefix, next)) {
        return nullptr;
    }
    return WrapCursor<CityResultList>(index.OpenCursor());
}

AddressResultListPtr AddressIndexImpl::FindStreets(const std::wstring& prefix, ByteBitSet* next) {
    ClearNext(next);
    if (!Prepare(kNeedStreets)) return nullptr;
    // Storing null ids drops the list of an earlier query, so the next street-based query decodes
    // its own again.
    Store(KeyOf(kStreetsByPrefix, nullptr), nullptr, 0);
    return StreetSearch(nullptr, prefix, next);
}

AddressResultListPtr AddressIndexImpl::FindCrossingStreets(const uint32_t* street, const std::wstring& prefix,
                                                           ByteBitSet* next) {
    ClearNext(next);
    // The null test comes first, so a call without a street opens no file.
    if (street == nullptr || !Prepare(kNeedStreets | kNeedIndexTable | kNeedCrossList)) return nullptr;
    if (!RestrictedIds(KeyOf(kCrossingStreets, street), &DecodeCrossingStreets)) return nullptr;
    return StreetSearch(cache_.ids.get(), prefix, next);
}

AddressResultListPtr AddressIndexImpl::FindCitiesWithHouseNumber(const uint32_t* street, const uint32_t* houseNumber,
                                                                 const std::wstring& prefix, uint32_t* count,
                                                                 ByteBitSet* next) {
    ClearNext(next);
    if (street == nullptr || !Prepare(kNeedAreas | kNeedCities | kNeedIndexTable | kNeedHouseNumbers)) return nullptr;
    QueryKey key = KeyOf(kCitiesWithHouseNumber, street);
    // A missing house number is asked for, and cached, as 0.
    key.houseNumber = houseNumber != nullptr ? *houseNumber : 0;
    if (!RestrictedIds(key, &DecodeHouseNumberCities)) return nullptr;
    // Set as soon as the ids are known, so it does not depend on the prefix and is filled in even
    // when the name search then returns null.
    if (count != nullptr) *count = cache_.count;
    return CitySearch(cache_.ids.get(), prefix, next);
}

AddressResultListPtr AddressIndexImpl::FindCitiesOfCrossing(const uint32_t* street, const uint32_t* secondStreet,
                                                            const std::wstring& prefix, uint32_t* count,
                                                            ByteBitSet* next) {
    ClearNext(next);
    const uint32_t needs = kNeedAreas | kNeedCities | kNeedIndexTable | kNeedCrossList | kNeedCrossReps;
    if (street == nullptr || secondStreet == nullptr || !Prepare(needs)) return nullptr;
    QueryKey key = KeyOf(kCitiesOfCrossing, street);
    // Must be filled in before RestrictedIds, because both the cache comparison and the decoder
    // read the second street from the key. The same two streets in swapped order make a different
    // key.
    key.secondStreet[0] = secondStreet[0];
    key.secondStreet[1] = secondStreet[1];
    if (!RestrictedIds(key, &DecodeCrossingCities)) return nullptr;
    if (count != nullptr) *count = cache_.count;
    return CitySearch(cache_.ids.get(), prefix, next);
}

AddressResultListPtr AddressIndexImpl::FindCitiesOfStreet(const uint32_t* street, const std::wstring& prefix,
                                                          uint32_t* count, ByteBitSet* next) {
    ClearNext(next);
    if (street == nullptr || !Prepare(kNeedAreas | kNeedCities | kNeedIndexTable | kNeedAreaList)) return nullptr;
    if (!RestrictedIds(KeyOf(kCitiesOfStreet, street), &DecodeStreetCities)) return nullptr;
    if (count != nullptr) *count = cache_.count;
    return CitySearch(cache_.ids.get(), prefix, next);
}

AddressResultListPtr AddressIndexImpl::FindCities(const std::wstring& prefix, ByteBitSet* next) {
    ClearNext(next);
    if (!Prepare(kNeedCities)) return nullptr;
    Store(KeyOf(kCitiesByPrefix, nullptr), nullptr, 0);
    return CitySearch(nullptr, prefix, next);
}

// Accepts plain digits only, so a sign, blank or letter fails and leaves value at 0. An empty text
// is valid and also gives 0.
bool AddressIndexImpl::ParseHouseNumber(const std::wstring& digits, uint32_t& value) {
    value = 0;
    uint64_t number = 0;
    for (wchar_t ch : digits) {
        if (ch < L'0' || ch > L'9') return false;
        number = number * 10 + static_cast<uint32_t>(ch - L'0');
        // A number no list can hold is no house number, rather than a wrapped one.
        if (number > std::numeric_limits<uint32_t>::max()) return false;
    }
    value = static_cast<uint32_t>(number);
    return true;
}

AddressResultListPtr AddressIndexImpl::FindHouseNumbers(const uint32_t* street, const std::wstring& digits,
                                                        ByteBitSet* next) {
    ClearNext(next);
    if (street == nullptr || !Prepare(kNeedAreas | kNeedIndexTable | kNeedHouseNumbers)) return nullptr;
    uint32_t fields[StreetIndexTable::kFieldCount] = {};
    ++streetFileReads_;
    if (!indexTable_->ReadRecord(street[1], fields)) return nullptr;
    std::vector<HouseNumberRange> even;
    std::vector<HouseNumberRange> odd;
    uint32_t value = 0;
    // Text that is no number, or a street without house numbers, is not an error here: the
    // enumerator is still built, with empty ranges and available false.
    const bool available = ParseHouseNumber(digits, value) && fields[2] != 0;
    if (available) {
        ++streetFileReads_;
        if (!ReadHouseNumberRanges(*houseNumbers_, fields[2], even, odd)) return nullptr;
    }
    uint32_t nextDigits[HouseNumberEnumerator::kSetWords] = {};
    auto* enumerator = new (std::nothrow)
        HouseNumberEnumerator(available, value, digits, std::move(even), std::move(odd), next != nullptr ? nextDigits : nullptr);
    // held takes the enumerator before MakeCurrent runs, so a failure there needs no separate
    // release.
    AddressResultListPtr held(enumerator);
    if (!held) {
        streetfiles::Fail(kIndexNoRoom);
        return nullptr;
    }
    if (!enumerator->MakeCurrent()) return nullptr;
    // The array lives only until this call returns, so the bits are copied to the caller's set
    // right after MakeCurrent. Bit c stands for character code c: the digit 5 has code 53 and sits
    // in word 1, bit 21.
    if (next != nullptr) {
        for (uint32_t c = 0; c < 256; ++c) {
            if ((nextDigits[c / 32] >> (c % 32)) & 1u) next->Add(c);
        }
    }
    // Reached only on success; a failed call keeps the cached list of the query before it.
    Store(KeyOf(kHouseNumbers, street), nullptr, 0);
    return held;
}
