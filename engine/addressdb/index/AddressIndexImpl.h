#pragma once
// The address index of one opened map: the name searches of the address entry over the
// "Cities" and "CStreets" name indexes, restricted where asked to the ids the street files
// give for a street, a crossing or a house number. Files are opened on first use and stay
// open; the last restricted id list is kept, so typing on in the same query reads no street
// file again. Calls must not overlap.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/addressdb/index/IAddressIndex.h"
#include "engine/addressdb/index/SearchRequestInfo.h"

class AreaRecordTable;
class ICrossingAreaSource;
class NameSearchIndex;
class NextLetterSet;
class PagedDataFile;
class StreetIndexTable;

class AddressIndexImpl final : public IAddressIndex {
public:
    // mapDirectory gets a trailing backslash; map answers the crossing reader's area questions
    // and must outlive the index.
    AddressIndexImpl(const std::wstring& mapDirectory, ICrossingAreaSource& map);
    ~AddressIndexImpl() override;

    void SetSearchRequest(const SearchRequestInfo& request) override { request_ = request; }
    const SearchRequestInfo* GetSearchRequest() const override { return &request_; }
    AddressResultListPtr FindStreets(const std::wstring& prefix, ByteBitSet* next) override;
    AddressResultListPtr FindCrossingStreets(const uint32_t* street, const std::wstring& prefix,
                                             ByteBitSet* next) override;
    AddressResultListPtr FindHouseNumbers(const uint32_t* street, const std::wstring& digits, ByteBitSet* next) override;
    AddressResultListPtr FindCitiesWithHouseNumber(const uint32_t* street, const uint32_t* houseNumber,
                                                   const std::wstring& prefix, uint32_t* count,
                                                   ByteBitSet* next) override;
    AddressResultListPtr FindCitiesOfCrossing(const uint32_t* street, const uint32_t* secondStreet,
                                              const std::wstring& prefix, uint32_t* count, ByteBitSet* next) override;
    AddressResultListPtr FindCitiesOfStreet(const uint32_t* street, const std::wstring& prefix, uint32_t* count,
                                            ByteBitSet* next) override;
    AddressResultListPtr FindCities(const std::wstring& prefix, ByteBitSet* next) override;

    // Test hooks: street records read and id lists decoded from the street files, and the
    // name indexes once opened.
    uint32_t StreetFileReads() const { return streetFileReads_; }
    NameSearchIndex* CityIndex() const { return cities_.get(); }
    NameSearchIndex* StreetIndex() const { return streets_.get(); }

    // The typed digits as a number: "" and "0" give 0, other texts only digits (false).
    [[nodiscard]] static bool ParseHouseNumber(const std::wstring& digits, uint32_t& value);

private:
    enum Need : uint32_t {
        kNeedAreas = 1,
        kNeedCities = 2,
        kNeedStreets = 4,
        kNeedIndexTable = 8,
        kNeedAreaList = 16,
        kNeedCrossList = 32,
        kNeedCrossReps = 64,
        kNeedHouseNumbers = 128,
    };
    // The one cached query: its kind, what it was asked for and the ids it found.
    struct QueryKey {
        uint32_t type = 0;
        uint32_t country = 0;
        uint32_t region = 0;
        uint32_t street[2] = {};
        uint32_t secondStreet[2] = {};
        uint32_t houseNumber = 0;
    };
    struct CacheEntry {
        QueryKey key;
        std::unique_ptr<std::vector<uint32_t>> ids;
        uint32_t count = 0;
    };
    using IdDecoder = bool (*)(AddressIndexImpl& self, const QueryKey& key, const uint32_t* fields,
                               std::vector<uint32_t>& ids, uint32_t& count);

    [[nodiscard]] bool Prepare(uint32_t needs);
    [[nodiscard]] bool OpenNameIndex(std::unique_ptr<NameSearchIndex>& index, const wchar_t* name);
    [[nodiscard]] bool OpenList(std::unique_ptr<PagedDataFile>& list, const wchar_t* name);
    QueryKey KeyOf(uint32_t type, const uint32_t* street) const;
    bool CacheHit(const QueryKey& key) const;
    void Store(const QueryKey& key, std::unique_ptr<std::vector<uint32_t>> ids, uint32_t count);
    // Cache hit or the street's ids decoded and cached; false (null search) on a failure.
    [[nodiscard]] bool RestrictedIds(const QueryKey& key, IdDecoder decode);
    AddressResultListPtr StreetSearch(const std::vector<uint32_t>* ids, const std::wstring& prefix, ByteBitSet* next);
    AddressResultListPtr CitySearch(const std::vector<uint32_t>* ids, const std::wstring& prefix, ByteBitSet* next);

    static bool DecodeCrossingStreets(AddressIndexImpl& self, const QueryKey& key, const uint32_t* fields,
                                      std::vector<uint32_t>& ids, uint32_t& count);
    static bool DecodeHouseNumberCities(AddressIndexImpl& self, const QueryKey& key, const uint32_t* fields,
                                        std::vector<uint32_t>& ids, uint32_t& count);
    static bool DecodeCrossingCities(AddressIndexImpl& self, const QueryKey& key, const uint32_t* fields,
                                     std::vector<uint32_t>& ids, uint32_t& count);
    static bool DecodeStreetCities(AddressIndexImpl& self, const QueryKey& key, const uint32_t* fields,
                                   std::vector<uint32_t>& ids, uint32_t& count);

    std::unique_ptr<NameSearchIndex> cities_;
    std::unique_ptr<NameSearchIndex> streets_;
    std::unique_ptr<StreetIndexTable> indexTable_;
    std::unique_ptr<AreaRecordTable> areas_;
    std::unique_ptr<PagedDataFile> areaList_;
    std::unique_ptr<PagedDataFile> crossList_;
    std::unique_ptr<PagedDataFile> crossReps_;
    std::unique_ptr<PagedDataFile> houseNumbers_;
    CacheEntry cache_;
    std::wstring directory_;
    ICrossingAreaSource& map_;
    SearchRequestInfo request_;
    uint32_t streetFileReads_ = 0;
};
