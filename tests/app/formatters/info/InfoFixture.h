/*
 * Stands in for the sources the info formatters read, so a test decides what each of them answers.
 * SetUp writes and loads the language and country files, then installs the fixture's own maps,
 * pages, images and route plan; TearDown takes these out again. Chain, Poi and TargetOf build
 * results and targets, while Register, Select and PositionIn hand them to the result proxy, the
 * search manager and the controller. The installed fakes are fixture members passed by address, so
 * they must be uninstalled before the fixture is destroyed.
 */
#pragma once
// What the info formatters' tests share: a language whose text n is "T<n>" (text 495, the
// second text of country 39, is "_"), the country settings of countries 49, 39 and 10,
// result chains, POIs of POI overmaps, maps that know those overmaps, scripted ExtPoi
// pages, route plans and positions, and the search manager and result proxy made fresh.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/formatters/info/ExtPoiPages.h"
#include "app/formatters/status/CoreComponents.h"
#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/mapdb/functionality/PoiResultInfo.h"
#include "engine/render/poipages/DynamicImageRegistry.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/nearby/SearchResultIntfPtr.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/Target.h"
#include "app/search/ISearchRequest.h"
#include "app/search/SearchManager.h"
#include "search/results/GeoResultProxy.h"
#include "tests/support/NullRouteManager.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/formatters/FormatterKit.h"
#include "tests/support/writers/LanguageFileWriter.h"

namespace infotest {

// A POI of the overmap with the data key (0: of the map itself).
class OvermapPoi : public GeoResult, public PoiResultInfo {
public:
    // The kind is fixed to kPoi; only the data key tells an overmap's POI from one of the map
    // itself.
    explicit OvermapPoi(uint32_t dataKey) : GeoResult(GeoResult::kPoi), dataKey_(dataKey) {}
    int GetKind() const override { return GeoResult::GetKind(); }
    uint32_t GetCategoryOvermapKey() const override { return 0; }
    uint32_t GetOvermapDataKey() const override { return dataKey_; }

private:
    uint32_t dataKey_;
};

// The overmaps by data key.
class OvermapMaps final : public MapFunctionality {
public:
    OvermapMaps() : MapFunctionality(nullptr, 64, L"\\RariDid.ini", L"") {}
    // Clears out first, so a null result or an unknown key cannot leave the caller's old entry in
    // place. SetUp registers key 7 only, so a POI with key 0 gets null.
    void GetPoiOvermapOfResult(PoiOvermapEntryPtr& out, PoiResultInfoPtr result) override {
        out = nullptr;
        if (!result) return;
        const auto found = overmaps.find(result->GetOvermapDataKey());
        if (found != overmaps.end()) out = found->second;
    }
    std::map<uint32_t, PoiOvermapEntryPtr> overmaps;
};

// Pages by overmap path and ExtPoi ID; every question is noted.
class ScriptedPages final : public IExtPoiPageSource {
public:
    // Answers true even for an unknown pair and then leaves out as it was: having no pages is not
    // a failure here. With pages for ID 17 only, asking for ID 5 gives true and adds no rows.
    bool GetPages(const std::wstring& overmapPath, int32_t extPoiId, std::vector<ExtPoiPageRow>& out) override {
        // Noted before the lookup, so questions without an answer are recorded too.
        asked.emplace_back(overmapPath, extPoiId);
        const auto found = pages.find({overmapPath, extPoiId});
        if (found != pages.end()) out = found->second;
        return true;
    }
    std::map<std::pair<std::wstring, int32_t>, std::vector<ExtPoiPageRow>> pages;
    std::vector<std::pair<std::wstring, int32_t>> asked;
};

// A route plan reduced to a list: count and access come from targets, and the rest is inherited
// from the null manager. Tests can assign targets at any time, as nothing is cached.
class PlanOfTargets final : public testsupport::NullRouteManager {
public:
    int GetCount() override { return static_cast<int>(targets.size()); }
    // An index past the end gives null. A negative int converted to unsigned becomes a huge index
    // and so gives null as well.
    ITargetPtr GetAt(unsigned index) override { return index < targets.size() ? targets[index] : nullptr; }
    std::vector<ITargetPtr> targets;
};

// A fix whose target is given.
class PositionAtTarget final : public IGPSPosition {
public:
    explicit PositionAtTarget(ITargetPtr at) : target_(std::move(at)) {}
    int GetFixKind() const override { return kFix; }
    // Points into this object, so the data is valid only as long as the position itself.
    const GPSPositionData* GetData() override { return &data_; }
    void GetTarget(ITargetPtr& out) override { out = target_; }

private:
    ITargetPtr target_;
    GPSPositionData data_;
};

// The picture cache: every picture named "museum.png" is image 710, every "head.bmp" 720.
class FixtureImages final : public DynamicImageRegistry {
public:
    // Both IDs differ from each other and from 0, which is the answer for an unknown picture.
    static constexpr int32_t kMuseumIcon = 710;
    static constexpr int32_t kHeadPicture = 720;
    // Compares only the end of the path, and a separator must stand before the file name.
    // "a/museum.png" gives 710, a bare "museum.png" gives 0, and head.bmp is recognised only after
    // a backslash.
    int32_t GetDynamicImageID(const std::wstring& path) override {
        if (path.ends_with(L"\\head.bmp")) return kHeadPicture;
        return path.ends_with(L"\\museum.png") || path.ends_with(L"/museum.png") ? kMuseumIcon : 0;
    }
    bool ReleaseDynamicImage(const std::wstring&) override { return false; }
};

// A search that is only ever current.
class IdleRequest final : public ISearchRequest {
public:
    // Fillers are refused, while the control calls below report success without doing anything.
    // What a test gains is just that the search manager holds a current request.
    bool AddFiller(CBaseFillerCmd*) override { return false; }
    bool HasFiller(CBaseFillerCmd*) override { return false; }
    bool RemoveFiller(CBaseFillerCmd*) override { return false; }
    bool RemoveAllFillers() override { return true; }
    int GetRequestKind() override { return 0; }
    void Detach() override {}
    bool Start() override { return true; }
    bool Pause() override { return true; }
    bool Resume() override { return true; }
    bool Stop() override { return true; }
    bool IsRunning() override { return false; }
    int GetResultCount() override { return 0; }
    int GetId() override { return 1; }
};

// One level of a result chain. A postal code left null sets no info text at all, which differs
// from setting an empty one.
struct Link {
    int kind;
    const wchar_t* name;
    const wchar_t* postalCode = nullptr;
};

// The base provides the device, store and controller used here. Tests fill the members below
// directly, after SetUp has installed them.
class InfoFormatterTest : public testsupport::FormatterKitTest {
protected:
    // The three countries differ in which entries they have: 49 has speeds, alcohol and a bulb
    // entry of 0, 39 has no alcohol entry, and 10 has an alcohol limit of 0.0 but no speeds. Tests
    // on rule counts and empty texts depend on these gaps.
    static constexpr const char* kCountrySettings =
        "<CountryInfo>"
        "<Country ID=\"49\"><SpeedRestriction><city>50</city><open>100</open><highwaycar>130</highwaycar>"
        "</SpeedRestriction><alcohol>0.5</alcohol><vest>1</vest><light>1</light><bulb>0</bulb></Country>"
        "<Country ID=\"39\"><SpeedRestriction><city>50</city></SpeedRestriction><vest>1</vest><bulb>1</bulb>"
        "</Country>"
        "<Country ID=\"10\"><alcohol>0.0</alcohol><vest>1</vest><bulb>1</bulb></Country>"
        "</CountryInfo>\n";
    static constexpr const wchar_t* kMuseumOvermap = L"\\Card\\Maps\\Museums.poi";
    // Links a POI to its pages: Poi stores this key, the maps turn it into the entry with
    // kMuseumOvermap, and the pages are filed under that path.
    static constexpr uint32_t kMuseumKey = 7;

    void SetUp() override {
        FormatterKitTest::SetUp();
        testsupport::LanguageFileWriter language;
        // Writes IDs 1 to 1046, so a text looked up beyond that range is not in the file. 456 + 39
        // is 495, the one line that holds "_" instead of "T495".
        for (int id = 1; id < 1047; ++id) language.Line(id == 456 + 39 ? "_" : "T" + std::to_string(id));
        LoadLanguage(language);
        WriteSettingsDocuments(device, L"\\Qelmo\\Settings", {.application = kCountrySettings});
        // The base path must be the parent of the Settings folder written above, and both have to
        // be in place before Load reads them.
        store->SetBasePath(L"\\Qelmo\\");
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
        // The search manager and the result proxy are shared by the whole process, so selections
        // and lists of an earlier test are dropped here.
        SearchManager::ResetForTesting();
        geo_result_proxy_testing::Reset();
        maps.overmaps[kMuseumKey] = std::make_shared<PoiOvermapEntry>(kMuseumOvermap, kMuseumKey, 0);
        OverrideMapFunctionalityForTesting(&maps);
        OverrideExtPoiPagesForTesting(&pages);
        // Remembered before the replacement, so that TearDown can put the former registry back.
        previousImages_ = DynamicImageRegistry::GetInstance();
        DynamicImageRegistry::SetInstance(&images);
        plan = CountedPtr<PlanOfTargets>(new PlanOfTargets());
        // The controller gets the same plan object that the fixture holds, so targets assigned
        // later in a test are seen through the controller.
        controller->SetRouteManager(quor::MakeIntfPtr<IRouteManager>(plan));
    }
    void TearDown() override {
        // The fakes are taken out while they still exist, and the base is torn down last because
        // the controller is still needed here.
        controller->SetRouteManager(nullptr);
        OverrideExtPoiPagesForTesting(nullptr);
        DynamicImageRegistry::SetInstance(previousImages_);
        OverrideMapFunctionalityForTesting(std::nullopt);
        SearchManager::ResetForTesting();
        geo_result_proxy_testing::Reset();
        FormatterKitTest::TearDown();
    }

    // A chain from the root down; its leaf. A country carries its ID as attribute 0.
    static GeoResultPtr Chain(const std::vector<Link>& links, int countryId = 0) {
        GeoResultPtr leaf;
        for (const Link& link : links) {
            GeoResultPtr result(new GeoResult(link.kind));
            Describe(*result, link, countryId);
            // The first link has no parent and stays the root. For Germany, Munich, Main Street,
            // Munich gets Germany as parent, Main Street gets Munich, and Main Street is returned.
            // An empty list returns null.
            if (leaf) result->SetParent(leaf);
            leaf = result;
        }
        return leaf;
    }
    static GeoResultPtr Country(int countryId, const wchar_t* name = L"Land") {
        return Chain({{GeoResult::kCountry, name}}, countryId);
    }
    // A POI with the extra information under the parent; of the museum overmap or of the map.
    // Its icon is "museum.png" when the name is "Museum".
    static GeoResultPtr Poi(const wchar_t* name, const wchar_t* extraData, bool ofOvermap,
                            const GeoResultPtr& parent = GeoResultPtr()) {
        GeoResultPtr poi(new OvermapPoi(ofOvermap ? kMuseumKey : 0));
        poi->SetName(name);
        if (std::wstring(name) == L"Museum") {
            poi->GetAttributes()->SetText(ResultAttributes::kBitmapName, L"museum.png");
        }
        // Null leaves the contact attribute unset, so a POI without contacts can be told from one
        // with an empty text.
        if (extraData != nullptr) poi->GetAttributes()->SetText(ResultAttributes::kContactText, extraData);
        if (parent) poi->SetParent(parent);
        return poi;
    }
    // A null result makes a target without a search result, and a null name leaves the target's
    // own name unset. Tests use both to reach the fallbacks.
    static ITargetPtr TargetOf(const GeoResultPtr& result, const wchar_t* name = nullptr) {
        ITargetPtr target = Target::Create(nullptr);
        target->SetKind(ITarget::kPlace, nullptr);
        if (result) target->SetSearchResult(result);
        if (name != nullptr) target->SetName(name);
        return target;
    }
    // Goes through the controller's normal position update, with the result as the target of the
    // fix.
    void PositionIn(const GeoResultPtr& result) {
        controller->OnPositionUpdate(
            quor::MakeIntfPtr<IGPSPosition>(quor::RefCntPtr<PositionAtTarget>(new PositionAtTarget(TargetOf(result)))));
    }
    static uint32_t Register(const GeoResultPtr& result) {
        const GeoResultProxyPtr proxy = GeoResultProxy::GetInstance();
        uint32_t list = 0;
        uint32_t id = 0;
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. Each call
        // creates a list of its own; if a step fails without writing id, the returned ID is 0.
        EXPECT_TRUE(proxy->CreateList(list));
        EXPECT_TRUE(proxy->AddResult(list, result, id));
        return id;
    }
    static void Select(const GeoResultPtr& result) {
        quor::IntfPtr<ISearchResult> handle;
        MakeSearchResultIntfPtr(handle, result);
        SearchManager::GetInstance()->SetSelectedResult(handle);
    }
    static void StartSearch() { SearchManager::GetInstance()->StartNewSearch(SearchRequestPtr(new IdleRequest())); }
    void MuseumPages(int32_t extPoiId, std::vector<ExtPoiPageRow> rows) {
        // Replaces earlier rows of the same ID. Only a POI made with ofOvermap set leads to this
        // path.
        pages.pages[{kMuseumOvermap, extPoiId}] = std::move(rows);
    }
    static ExtPoiPageRow Page(uint32_t image, const char* title, const char* text) {
        return ExtPoiPageRow{image, CGUIString(title), CGUIString(text)};
    }
    // Copies the list into a vector, so that a test can compare size and contents in one
    // expectation.
    template <class T>
    static std::vector<T> Items(const CGUIObjectList<T>& list) {
        std::vector<T> items;
        for (auto it = list.Begin(); it.IsValid(); it.Next()) items.push_back(it.Get());
        return items;
    }
    static std::vector<std::string> Texts(const CGUIObjectList<CGUIString>& list) {
        std::vector<std::string> texts;
        for (auto it = list.Begin(); it.IsValid(); it.Next()) texts.emplace_back(it.Get().GetUtf8());
        return texts;
    }

    OvermapMaps maps;
    ScriptedPages pages;
    FixtureImages images;
    CountedPtr<PlanOfTargets> plan;

private:
    DynamicImageRegistry* previousImages_ = nullptr;
    static void Describe(GeoResult& result, const Link& link, int countryId) {
        result.SetName(link.name);
        if (link.postalCode != nullptr) result.SetInfoText(link.postalCode);
        // The ID goes only to links of the country kind, so Chain can pass the same ID for every
        // level. An ID of 0 sets no attribute.
        if (link.kind == GeoResult::kCountry && countryId != 0) {
            result.GetAttributes()->SetInt(ResultAttributes::kCountryCode, countryId);
        }
    }
};

}  // namespace infotest
