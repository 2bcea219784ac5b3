/*
 * Feeds searches with scripted answers held in memory and notes what they asked. A test fills the
 * public containers, runs a search, then reads the noted fields. IndexLink is what an index-based
 * search is given: it leads to a ScriptedIndex for the queries, to a view the test sets, and to an
 * ElementServer made from its element map. Chain builds the parent results, and its street carries
 * the record whose first id word ScriptedIndex notes. ScriptedRecordLink serves a separate
 * interface and finds most answers by key in maps. Record queries of both come back as a
 * RecordList over copied entry pointers.
 */
#pragma once
// A scripted address index behind a service link, and the chain country - federal state -
// street that the result-list searches start from.
#include <map>
#include <set>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "engine/addressdb/index/IAddressIndex.h"
#include "engine/addressdb/index/SearchRequestInfo.h"
#include "engine/addressdb/results/IAddressEntry.h"
#include "engine/addressdb/results/IAddressResultList.h"
#include "engine/addressdb/view/IAddressView.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/routing/location/IServerObject.h"
#include "engine/routing/nearby/SearchDatabaseInfo.h"
#include "foundation/components/IRariDidServiceLink.h"
#include "search/results/GeoCountryResult.h"
#include "search/results/GeoFederalStateResult.h"
#include "search/address/AddressRecordLink.h"
#include "search/results/GeoStreetResult.h"
#include "tests/search/FakeStreetData.h"

namespace resultlisttest {

// A query record with its first id word and eight position words from positionSeed on.
inline AddressEntryPtr Record(const std::wstring& name, uint32_t first, uint32_t positionSeed) {
    // The concrete pointer is needed for WithPositions, so the wrap into the interface pointer
    // comes last.
    auto* entry = new searchtest::FakeEntry(name, first);
    // A seed of 100 gives the words 100 to 107, which lets a test tell by the first word which
    // record a search stands on.
    entry->WithPositions(positionSeed);
    return AddressEntryPtr(entry);
}

// A cursor that stands on its first record from the start, so Current is read before the first
// Next. An empty list has no current record at all.
class RecordList final : public IAddressResultList {
public:
    explicit RecordList(std::vector<AddressEntryPtr> records) : records_(std::move(records)) {}
    // Moves first and then tests. With two records the first call returns true at index 1 and the
    // second returns false at index 2; later calls go on returning false, and Current then gives
    // null.
    bool Next() override { return ++at_ < records_.size(); }
    AddressEntryPtr Current() const override { return at_ < records_.size() ? records_[at_] : nullptr; }
    bool HasCurrent() const override { return at_ < records_.size(); }

private:
    std::vector<AddressEntryPtr> records_;
    size_t at_ = 0;
};

// Answers every query with the scripted records and notes what it was asked.
class ScriptedIndex final : public IAddressIndex {
public:
    void SetSearchRequest(const SearchRequestInfo& r) override { request = r; }
    // Points at the index's own member, so the result is not null even before a request was set,
    // and a later SetSearchRequest changes what it points to.
    const SearchRequestInfo* GetSearchRequest() const override { return &request; }
    AddressResultListPtr FindStreets(const std::wstring& prefix, ByteBitSet* next) override {
        return Answer("streets", nullptr, prefix, next);
    }
    // The street comes in as a pointer to its id words, of which Answer notes just the first.
    AddressResultListPtr FindCrossingStreets(const uint32_t* street, const std::wstring& prefix,
                                             ByteBitSet* next) override {
        return Answer("crossings", street, prefix, next);
    }
    AddressResultListPtr FindHouseNumbers(const uint32_t* street, const std::wstring& digits,
                                          ByteBitSet* next) override {
        return Answer("house numbers", street, digits, next);
    }
    // The unnamed second key is dropped, so a test can't tell from this index which house number
    // was asked for, only the street.
    AddressResultListPtr FindCitiesWithHouseNumber(const uint32_t* street, const uint32_t*, const std::wstring& p,
                                                   uint32_t* count, ByteBitSet* next) override {
        // The count comes from total and not from the number of records, so a test can let the two
        // differ. It is written only if the caller passed a place for it.
        if (count != nullptr) *count = total;
        return Answer("places of a house number", street, p, next);
    }
    AddressResultListPtr FindCitiesOfCrossing(const uint32_t* street, const uint32_t*, const std::wstring& p,
                                              uint32_t* count, ByteBitSet* next) override {
        if (count != nullptr) *count = total;
        return Answer("places of a crossing", street, p, next);
    }
    AddressResultListPtr FindCitiesOfStreet(const uint32_t* street, const std::wstring& p, uint32_t* count,
                                            ByteBitSet* next) override {
        if (count != nullptr) *count = total;
        return Answer("places of a street", street, p, next);
    }
    AddressResultListPtr FindCities(const std::wstring& p, ByteBitSet* next) override {
        return Answer("cities", nullptr, p, next);
    }

    // The first three fields are set up by the test, except that SetSearchRequest overwrites
    // request. The rest describe the latest query alone, since each one replaces the notes of the
    // one before.
    SearchRequestInfo request;
    std::vector<AddressEntryPtr> records;
    uint32_t total = 0;
    std::string asked;
    // Stays 0 for queries without a street, which looks the same as a street whose first id word
    // is 0.
    uint32_t street = 0;
    std::wstring name;
    bool statusAsked = false;

private:
    // Common end of all queries. The text is noted but does not filter: a query for "Z" gets the
    // same records as one for "B".
    AddressResultListPtr Answer(const char* what, const uint32_t* s, const std::wstring& text, ByteBitSet* next) {
        asked = what;
        street = s != nullptr ? s[0] : 0;
        name = text;
        statusAsked = next != nullptr;
        // Added without clearing the set, so letters the caller already had in it stay.
        if (next != nullptr) next->Add('K');
        // The list gets its own copy of the vector and starts at the first record. Changing
        // records afterwards affects the next query, not a list already handed out.
        return AddressResultListPtr(new RecordList(records));
    }
};

// Services that answer null here are ones the fake does not script; a search that needs one has to
// cope with its absence.
class IndexLink final : public IRariDidServiceLink {
public:
    bool IsCoreOpen() const override { return open; }
    void ReleaseAddressCaches() override {}
    // Defined further down because its body needs the complete ElementServer.
    std::unique_ptr<IServerObject> GetServerObject() override;
    quor::RefCntPtr<IAddressDatabase> GetAddressDatabase() override { return nullptr; }
    Onboard::IOnboardServer* GetOnboardServer() override { return nullptr; }
    quor::RefCntPtr<RouterService> GetRouterService() override { return nullptr; }
    quor::IntfPtr<MapDrawer::IMapDrawer> GetMapDrawer() override { return nullptr; }
    IAudioPlayer* GetAudioPlayer() override { return nullptr; }
    quor::RefCntPtr<IAddressIndex> GetAddressIndex() override { return index; }
    // Goes through the raw pointer and not through index, so it may be called only while something
    // still holds the index object, also after a test has set index to null.
    ScriptedIndex& Index() const { return *scripted; }
    quor::RefCntPtr<IAddressView> GetAddressView() override { return view; }
    IRariDidCore* GetCore() override { return nullptr; }
    IAppFunctionality* GetAppFunctionality() override { return nullptr; }
    MapFunctionality* GetMapFunctionality() override { return map; }
    quor::RefCntPtr<GpsTmcReceiver> GetGpsTmcReceiver(bool) override { return nullptr; }
    quor::RefCntPtr<RdsTmcReceiver> GetRdsTmcReceiver(bool) override { return nullptr; }

    // Can be switched at any time; a search that holds this link sees the change the next time it
    // asks.
    bool open = true;
    // Must be declared before index, which is initialised from it in declaration order. It gives
    // tests the concrete type and owns nothing; index does the owning.
    ScriptedIndex* scripted = new ScriptedIndex;
    quor::RefCntPtr<IAddressIndex> index{scripted};
    quor::RefCntPtr<IAddressView> view;
    MapFunctionality* map = nullptr;
    // The elements the server object finds by id.
    std::map<int32_t, IMapElementPtr> elements;
};

// Works on a copy of the element map. Elements added to the link later appear only in server
// objects requested after that.
class ElementServer final : public IServerObject {
public:
    explicit ElementServer(const std::map<int32_t, IMapElementPtr>& elements) : elements_(elements) {}
    std::unique_ptr<IServerObject> Clone() const override { return std::make_unique<ElementServer>(elements_); }
    IMapElementPtr GetElement(int32_t id) override {
        // An unknown id gives null, which is how a test scripts an element that can't be found.
        const auto it = elements_.find(id);
        return it == elements_.end() ? nullptr : it->second;
    }
    // The area, bounds and shape queries report nothing, so only lookups by id can succeed.
    IElementIteratorPtr GetElementsInRect(const GeoRect&, int32_t, int32_t) override { return nullptr; }
    GeoRect GetBounds() override { return {}; }
    bool GetShape(IMapElement&, std::vector<GeoPoint>&) override { return false; }
    bool GetPointList(IMapElement&, std::vector<GeoPoint>&) override { return false; }

private:
    std::map<int32_t, IMapElementPtr> elements_;
};

// Marked inline because the definition stands in a header that several test sources include.
inline std::unique_ptr<IServerObject> IndexLink::GetServerObject() { return std::make_unique<ElementServer>(elements); }

// The feature bytes of the facade, byte 2 (street lookup) scripted.
class Consent final : public SearchDatabaseInfo {
public:
    // The base class gets an empty core link; byte 2 is answered from the stored value and needs
    // none.
    explicit Consent(uint8_t given) : SearchDatabaseInfo(quor::IntfPtr<IRariDidCoreLink>()), given_(given) {}
    uint8_t GetFeatureByte2() override { return given_; }

private:
    uint8_t given_;
};

// Country 49 - state 7 - street "Hauptstrasse" with index key 4 (each part optional).
struct Chain {
    // A part that was left out stays null.
    GeoResultPtr country;
    GeoResultPtr state;
    GeoResultPtr street;

    // Builds from the top down, with top holding the lowest ancestor so far. Make(49, false, true)
    // therefore hangs the street directly under the country and leaves state null.
    static Chain Make(int32_t countryCode = 49, bool withState = true, bool withStreet = true) {
        Chain c;
        auto* country = new GeoCountryResult();
        c.country = GeoResultPtr(country);
        country->SetName(L"Deutschland");
        // A country code of 0 means the setter is not called, which gives a country without a code
        // rather than one set to 0.
        if (countryCode != 0) country->SetCode(countryCode);
        GeoResultPtr top = c.country;
        if (withState) {
            auto* state = new GeoFederalStateResult();
            c.state = GeoResultPtr(state);
            state->SetName(L"Hessen");
            state->SetCode(7);
            state->SetParent(top);
            top = c.state;
        }
        if (withStreet) {
            auto* street = new GeoStreetResult();
            c.street = GeoResultPtr(street);
            street->SetName(L"Hauptstrasse");
            // The first id word 4 is the key that ScriptedIndex notes as street when a search asks
            // around this street.
            street->SetNameRecord(Record(L"Hauptstrasse", 4, 0));
            street->SetParent(top);
        }
        return c;
    }
    // The lowest part present, which is what a search gets as its parent. After Make it is at
    // least the country.
    GeoResultPtr Leaf() const { return street ? street : (state ? state : country); }
};

// A name-list entry; an empty name with named false is an unnamed one.
inline NameListRecordPtr ListEntry(const std::wstring& name, int32_t number, int32_t subListId = 0, int32_t code = 0,
                                   bool named = true) {
    // The aggregate follows the member order, which differs from the parameters: code comes before
    // subListId here and after it there. Both are int32_t, so a mix-up would still compile.
    return std::make_shared<const NameListRecord>(NameListRecord{number, named, name, code, subListId});
}

// The record face of a scripted address database for the destination searches: name lists
// by code, sub-lists by (sub-list id, code), objects and places by (id, code), street query
// cursors by (text, root id) with the characters they report, areas and their ancestors.
// Every query is noted in the order it was asked.
class ScriptedRecordLink final : public AddressRecordLink {
public:
    // What one street query returns: its records, and the characters reported as possible next
    // letters, one per char of nextChars.
    struct StreetAnswer {
        std::vector<AddressEntryPtr> entries;
        std::string nextChars;
    };
    using TextAndRoot = std::pair<std::wstring, int32_t>;

    bool IsCoreOpen() const override { return open; }
    int32_t GetCurrentLanguage() override { return -1; }
    CountryRecordPtr GetCountryRecord(int32_t, int32_t) override { return nullptr; }
    // Reads the map that AddObject fills, with the second argument as the code of the key. The id
    // arrives as 16 bits, so an object added under 70000 would be looked up as 4464 and not be
    // found.
    StateRecordPtr GetStateRecord(uint16_t code, int32_t language) override {
        const auto it = objects.find({code, language});
        return it == objects.end() ? nullptr : it->second;
    }
    CityRecordPtr GetCityRecord(int32_t) override { return nullptr; }
    std::wstring GetAreaName(int32_t areaId) override {
        const auto it = areaNames.find(areaId);
        return it == areaNames.end() ? std::wstring() : it->second;
    }
    IMapElementPtr GetMapObject(int32_t elementId) override {
        const auto it = elements.find(elementId);
        return it == elements.end() ? nullptr : it->second;
    }
    // The type code queries return false and leave the caller's set as it was.
    bool GetCountryTypeCodes(int32_t, std::set<int32_t>&) override { return false; }
    bool GetPlaceTypeCodes(int32_t, std::set<int32_t>&) override { return false; }
    bool GetCityTypeCodes(const CityRecord&, std::set<int32_t>&) override { return false; }

    bool HasPlaceDatabase() override { return hasPlaces; }
    bool HasObjectDatabase() override { return hasObjects; }
    // The answer does not depend on the version; a test reads askedVersions to see which one was
    // compared.
    bool IsMapVersionAbove(const std::wstring& version) override {
        askedVersions.push_back(version);
        return versionPasses;
    }
    // Returns every place entry whatever the text is. The set is cleared first, so a caller that
    // passed one finds exactly 'Q' in it.
    AddressResultListPtr QueryPlaces(const SearchRequestInfo& r, const std::wstring& text, ByteBitSet* next) override {
        placeRequests.push_back(r);
        asked.push_back(L"places " + text);
        if (next != nullptr) {
            next->Clear();
            next->Add('Q');
        }
        return AddressResultListPtr(new RecordList(placeEntries));
    }
    PlaceRecordPtr GetEntryPlace(const AddressEntryPtr& place) override {
        // A null entry is looked up under the empty name and so gives null unless a place was
        // scripted under that name.
        const auto it = entryPlaces.find(place ? place->Name() : L"");
        return it == entryPlaces.end() ? nullptr : it->second;
    }
    std::vector<CrossingObjectPtr> GetCrossingsInPlace(const AddressEntryPtr& street, const AddressEntryPtr& crossing,
                                                       const AddressEntryPtr& place) override {
        // Replaced by each call and always three names long, with an empty one for a null entry,
        // so a test can compare all of it at once.
        crossingsAskedFor = {street ? street->Name() : L"", crossing ? crossing->Name() : L"",
                             place ? place->Name() : L""};
        return placeCrossings;
    }
    int32_t GetElementAreaId(int32_t elementId) override {
        const auto it = elementAreas.find(elementId);
        return it == elementAreas.end() ? -1 : it->second;
    }
    std::vector<std::wstring> GetHouseNumbers(const IAddressEntry& street, uint32_t max) override {
        askedNumbers.push_back(L"all " + street.Name());
        // The limit is only noted. The full scripted list comes back even if it is longer than
        // max.
        numbersMax = max;
        return houseNumbers;
    }
    std::vector<std::wstring> FindHouseNumbers(const IAddressEntry& street, const std::wstring& text,
                                               ByteBitSet* next) override {
        // Shares its log with GetHouseNumbers; the leading word tells the two kinds of query apart
        // and keeps their order visible.
        askedNumbers.push_back(L"matching " + street.Name() + L" " + text);
        if (next != nullptr) {
            next->Clear();
            next->Add('7');
        }
        return matchingNumbers;
    }

    bool HasAddressDatabase() override { return hasDatabase; }
    bool HasAreaDatabase() override { return hasAreas; }
    int32_t GetMapCountryCode() override { return mapCountry; }
    int32_t GetMapVariant() override { return variant; }
    std::vector<NameListRecordPtr> GetNameList(int32_t code) override {
        // Counts every read, including those of unknown codes, so a test can tell whether a list
        // was read again or kept.
        ++listReads;
        askedCodes.push_back(code);
        const auto it = lists.find(code);
        return it == lists.end() ? std::vector<NameListRecordPtr>() : it->second;
    }
    std::vector<NameListRecordPtr> GetSubNameList(int32_t subListId, int32_t code) override {
        askedSubLists.emplace_back(subListId, code);
        // An unscripted pair gives an empty list, the same as a pair scripted without entries.
        const auto it = subLists.find({subListId, code});
        return it == subLists.end() ? std::vector<NameListRecordPtr>() : it->second;
    }
    AddressResultListPtr QueryStreets(const std::wstring& text, int32_t rootId, uint32_t,
                                      ByteBitSet* next) override {
        // Primary, secondary and place queries write to one log, so a test can check their order
        // against each other.
        asked.push_back(L"primary " + text);
        return Answer(streets, text, rootId, next);
    }
    AddressResultListPtr QuerySecondaryStreets(const std::wstring& text, int32_t rootId, ByteBitSet& chars) override {
        asked.push_back(L"secondary " + text);
        return Answer(secondaryStreets, text, rootId, &chars);
    }
    // The query number is noted but does not change the answer. A refused street gives an empty
    // list; any other gives one record with its own name, first id word 1 and positions from 0.
    AddressResultListPtr QueryStreetDetail(int query, int32_t, const IAddressEntry& street) override {
        detailQueries.push_back(query);
        if (refusedStreets.count(street.Name()) != 0) return AddressResultListPtr(new RecordList({}));
        return AddressResultListPtr(new RecordList({Record(street.Name(), 1, 0)}));
    }
    int32_t GetStreetAreaId(const IAddressEntry& street) override {
        const auto it = streetAreas.find(street.Name());
        return it == streetAreas.end() ? -1 : it->second;
    }
    std::vector<int32_t> GetAreaAncestors(int32_t areaId, int level) override {
        // An area scripted for one level has no ancestors at another, because the level is part of
        // the key.
        const auto it = ancestors.find({areaId, level});
        return it == ancestors.end() ? std::vector<int32_t>() : it->second;
    }
    AreaObjectRecordPtr GetAreaObject(int32_t areaId) override {
        const auto it = areaObjects.find(areaId);
        return it == areaObjects.end() ? nullptr : it->second;
    }

    // A place entry of the place query and the place object it resolves to (area -1: none).
    void AddPlace(const std::wstring& name, int32_t areaId, int32_t elementId = -1) {
        // The first id word is the entry's place in the list: 0 for the first, 1 for the second.
        // All entries share the positions from 100.
        placeEntries.push_back(Record(name, static_cast<uint32_t>(placeEntries.size()), 100));
        // Keyed by name, so adding "Kassel" with area 301 and again with 302 leaves two entries
        // that both resolve to 302.
        entryPlaces[name] = std::make_shared<const PlaceRecord>(PlaceRecord{name, areaId, elementId, L"", 0});
    }
    // A place (or sub-list object) of the id read under code, reporting reported as its code.
    void AddObject(int32_t id, int32_t code, const std::wstring& name, int32_t reported) {
        // The code used for the lookup and the reported one may differ. Adding the same id and
        // code again replaces the object.
        objects[{id, code}] =
            std::make_shared<const StateRecord>(StateRecord{name, reported, static_cast<uint16_t>(id)});
    }

    // By default the core is open and all databases are present, so a test switches off just what
    // it wants to see missing.
    bool open = true;
    bool hasDatabase = true;
    bool hasAreas = true;
    bool hasPlaces = true;
    bool hasObjects = true;
    bool versionPasses = false;
    std::map<int32_t, IMapElementPtr> elements;
    std::vector<AddressEntryPtr> placeEntries;
    std::map<std::wstring, PlaceRecordPtr> entryPlaces;
    std::vector<CrossingObjectPtr> placeCrossings;
    std::map<int32_t, int32_t> elementAreas;
    std::vector<std::wstring> houseNumbers;
    std::vector<std::wstring> matchingNumbers;
    std::vector<SearchRequestInfo> placeRequests;
    std::vector<std::wstring> askedVersions;
    std::vector<std::wstring> crossingsAskedFor;
    std::vector<std::wstring> askedNumbers;
    uint32_t numbersMax = 0;
    // Equals the default country code of Chain::Make.
    int32_t mapCountry = 49;
    int32_t variant = 0;
    std::map<int32_t, std::vector<NameListRecordPtr>> lists;
    std::map<std::pair<int32_t, int32_t>, std::vector<NameListRecordPtr>> subLists;
    std::map<std::pair<int32_t, int32_t>, StateRecordPtr> objects;
    std::map<TextAndRoot, StreetAnswer> streets;
    std::map<TextAndRoot, StreetAnswer> secondaryStreets;
    std::set<std::wstring> refusedStreets;
    std::map<std::wstring, int32_t> streetAreas;
    std::map<std::pair<int32_t, int>, std::vector<int32_t>> ancestors;
    std::map<int32_t, std::wstring> areaNames;
    std::map<int32_t, AreaObjectRecordPtr> areaObjects;

    int listReads = 0;
    std::vector<int32_t> askedCodes;
    std::vector<std::pair<int32_t, int32_t>> askedSubLists;
    std::vector<std::wstring> asked;
    std::vector<int> detailQueries;

private:
    // Takes the map as an argument so that primary and secondary queries share the lookup and the
    // reporting of letters.
    static AddressResultListPtr Answer(const std::map<TextAndRoot, StreetAnswer>& answers, const std::wstring& text,
                                       int32_t rootId, ByteBitSet* next) {
        // Cleared before the lookup, so that a query without a scripted answer reports no letters
        // instead of those of an earlier query.
        if (next != nullptr) next->Clear();
        const auto it = answers.find({text, rootId});
        if (it == answers.end()) return AddressResultListPtr(new RecordList({}));
        if (next != nullptr) {
            // The cast keeps a char above 127 from arriving as a negative number where char is
            // signed.
            for (const char c : it->second.nextChars) next->Add(static_cast<uint8_t>(c));
        }
        return AddressResultListPtr(new RecordList(it->second.entries));
    }
};

}  // namespace resultlisttest
