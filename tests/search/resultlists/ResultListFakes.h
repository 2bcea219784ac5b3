#pragma once
// A scripted address index behind a service link, and the chain country - federal state -
// street that the result-list searches start from.
#include <map>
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
#include "search/results/GeoStreetResult.h"
#include "tests/search/FakeStreetData.h"

namespace resultlisttest {

// A query record with its first id word and eight position words from positionSeed on.
inline AddressEntryPtr Record(const std::wstring& name, uint32_t first, uint32_t positionSeed) {
    auto* entry = new searchtest::FakeEntry(name, first);
    entry->WithPositions(positionSeed);
    return AddressEntryPtr(entry);
}

class RecordList final : public IAddressResultList {
public:
    explicit RecordList(std::vector<AddressEntryPtr> records) : records_(std::move(records)) {}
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
    const SearchRequestInfo* GetSearchRequest() const override { return &request; }
    AddressResultListPtr FindStreets(const std::wstring& prefix, ByteBitSet* next) override {
        return Answer("streets", nullptr, prefix, next);
    }
    AddressResultListPtr FindCrossingStreets(const uint32_t* street, const std::wstring& prefix,
                                             ByteBitSet* next) override {
        return Answer("crossings", street, prefix, next);
    }
    AddressResultListPtr FindHouseNumbers(const uint32_t* street, const std::wstring& digits,
                                          ByteBitSet* next) override {
        return Answer("house numbers", street, digits, next);
    }
    AddressResultListPtr FindCitiesWithHouseNumber(const uint32_t* street, const uint32_t*, const std::wstring& p,
                                                   uint32_t* count, ByteBitSet* next) override {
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

    SearchRequestInfo request;
    std::vector<AddressEntryPtr> records;
    uint32_t total = 0;
    std::string asked;
    uint32_t street = 0;
    std::wstring name;
    bool statusAsked = false;

private:
    AddressResultListPtr Answer(const char* what, const uint32_t* s, const std::wstring& text, ByteBitSet* next) {
        asked = what;
        street = s != nullptr ? s[0] : 0;
        name = text;
        statusAsked = next != nullptr;
        if (next != nullptr) next->Add('K');
        return AddressResultListPtr(new RecordList(records));
    }
};

class IndexLink final : public IRariDidServiceLink {
public:
    bool IsCoreOpen() const override { return open; }
    void ReleaseAddressCaches() override {}
    std::unique_ptr<IServerObject> GetServerObject() override;
    quor::RefCntPtr<IAddressDatabase> GetAddressDatabase() override { return nullptr; }
    Onboard::IOnboardServer* GetOnboardServer() override { return nullptr; }
    quor::RefCntPtr<RouterService> GetRouterService() override { return nullptr; }
    quor::IntfPtr<MapDrawer::IMapDrawer> GetMapDrawer() override { return nullptr; }
    IAudioPlayer* GetAudioPlayer() override { return nullptr; }
    quor::RefCntPtr<IAddressIndex> GetAddressIndex() override { return index; }
    ScriptedIndex& Index() const { return *scripted; }
    quor::RefCntPtr<IAddressView> GetAddressView() override { return view; }
    IRariDidCore* GetCore() override { return nullptr; }
    IAppFunctionality* GetAppFunctionality() override { return nullptr; }
    MapFunctionality* GetMapFunctionality() override { return map; }
    quor::RefCntPtr<GpsTmcReceiver> GetGpsTmcReceiver(bool) override { return nullptr; }
    quor::RefCntPtr<RdsTmcReceiver> GetRdsTmcReceiver(bool) override { return nullptr; }

    bool open = true;
    ScriptedIndex* scripted = new ScriptedIndex;
    quor::RefCntPtr<IAddressIndex> index{scripted};
    quor::RefCntPtr<IAddressView> view;
    MapFunctionality* map = nullptr;
    // The elements the server object finds by id.
    std::map<int32_t, IMapElementPtr> elements;
};

class ElementServer final : public IServerObject {
public:
    explicit ElementServer(const std::map<int32_t, IMapElementPtr>& elements) : elements_(elements) {}
    std::unique_ptr<IServerObject> Clone() const override { return std::make_unique<ElementServer>(elements_); }
    IMapElementPtr GetElement(int32_t id) override {
        const auto it = elements_.find(id);
        return it == elements_.end() ? nullptr : it->second;
    }
    IElementIteratorPtr GetElementsInRect(const GeoRect&, int32_t, int32_t) override { return nullptr; }
    GeoRect GetBounds() override { return {}; }
    bool GetShape(IMapElement&, std::vector<GeoPoint>&) override { return false; }
    bool GetPointList(IMapElement&, std::vector<GeoPoint>&) override { return false; }

private:
    std::map<int32_t, IMapElementPtr> elements_;
};

inline std::unique_ptr<IServerObject> IndexLink::GetServerObject() { return std::make_unique<ElementServer>(elements); }

// The feature bytes of the facade, byte 2 (street lookup) scripted.
class Consent final : public SearchDatabaseInfo {
public:
    explicit Consent(uint8_t given) : SearchDatabaseInfo(quor::IntfPtr<IRariDidCoreLink>()), given_(given) {}
    uint8_t GetFeatureByte2() override { return given_; }

private:
    uint8_t given_;
};

// Country 49 - state 7 - street "Hauptstrasse" with index key 4 (each part optional).
struct Chain {
    GeoResultPtr country;
    GeoResultPtr state;
    GeoResultPtr street;

    static Chain Make(int32_t countryCode = 49, bool withState = true, bool withStreet = true) {
        Chain c;
        auto* country = new GeoCountryResult();
        c.country = GeoResultPtr(country);
        country->SetName(L"Deutschland");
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
            street->SetNameRecord(Record(L"Hauptstrasse", 4, 0));
            street->SetParent(top);
        }
        return c;
    }
    GeoResultPtr Leaf() const { return street ? street : (state ? state : country); }
};

}  // namespace resultlisttest
