// The country and federal-state links that end every resolver chain.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "search/resolvers/CountryCompleter.h"
#include "search/resolvers/FederalStateCompleter.h"
#include "search/results/GeoCountryResult.h"
#include "search/results/GeoFederalStateResult.h"
#include "search/results/GeoPositionResult.h"
#include "tests/search/StreetKindsFixture.h"

namespace {

using searchtest::FakeElement;

// Records which of the two calls reached it.
class SpyResolver final : public IResultResolver {
public:
    bool Resolve(GeoResultPtr&) override {
        calls.push_back("Resolve");
        return false;
    }
    bool Complete(GeoResultPtr&) override {
        calls.push_back("Complete");
        return true;
    }
    std::vector<std::string> calls;
};

class AncestorCompletersTest : public searchtest::StreetKindsFixture {
protected:
    // A position whose map object lies in the areas of the levels given; country 17, state 9.
    GeoResultPtr Leaf(std::map<int, std::vector<int32_t>> areas) {
        auto* element = new FakeElement(900, 1001);
        element->areas = std::move(areas);
        element->countryCode = 17;
        element->stateNumber = 9;
        element_ = element;
        GeoResultPtr holder;
        GeoPositionResult& leaf = Make<GeoPositionResult>(holder);
        leaf.SetMapObject(IMapElementPtr(element));
        leaf.SetName(L"Markt");
        return holder;
    }
    GeoResultPtr Country(const wchar_t* name, int32_t code) {
        GeoResultPtr holder;
        GeoCountryResult& country = Make<GeoCountryResult>(holder);
        country.SetCode(code);
        country.SetName(name);
        return holder;
    }
    static int32_t CodeOf(const GeoResultPtr& result, int kind) {
        const GeoResultPtr found = GeoResult::FindAncestor(result, kind);
        if (auto* country = dynamic_cast<GeoCountryResult*>(found.Get())) return country->GetCode();
        if (auto* state = dynamic_cast<GeoFederalStateResult*>(found.Get())) return state->GetCode();
        return -1;
    }

    FakeElement* element_ = nullptr;
};

TEST_F(AncestorCompletersTest, ANamedCountryIsPassedOnUntouched) {
    link->areaNames[10] = L"Allemagne";
    GeoResultPtr leaf = Leaf({{10, {10}}});
    GeoResultPtr country = Country(L"Deutschland", 20);
    Chain({leaf, country});
    CountryCompleter completer(link.Handle());
    EXPECT_TRUE(completer.Complete(leaf));
    EXPECT_TRUE(completer.Resolve(leaf));
    EXPECT_EQ(leaf->GetParent().Get(), country.Get());
    EXPECT_EQ(Text(country->GetName()), L"Deutschland");
    EXPECT_EQ(CodeOf(leaf, 0), 20);
    EXPECT_EQ(element_->areaLookups, 0);
}

TEST_F(AncestorCompletersTest, AnUnnamedCountryIsFilledInPlace) {
    link->areaNames[10] = L"Deutschland";
    GeoResultPtr leaf = Leaf({{10, {10}}});
    GeoResultPtr country = Country(nullptr, 0);
    Chain({leaf, country});
    CountryCompleter completer(link.Handle());
    EXPECT_TRUE(completer.Complete(leaf));
    EXPECT_EQ(Kinds(leaf), (std::vector<int>{10, 0}));
    EXPECT_EQ(leaf->GetParent().Get(), country.Get());
    EXPECT_EQ(Text(country->GetName()), L"Deutschland");
    EXPECT_EQ(CodeOf(leaf, 0), 17);
    EXPECT_EQ(country->GetSource().Get(), link.Handle().Get());

    // Without a source it still takes the element's code, and stays in the chain unnamed.
    GeoResultPtr other = Leaf({{10, {10}}});
    GeoResultPtr unnamed = Country(nullptr, 0);
    Chain({other, unnamed});
    CountryCompleter unlinked(nullptr);
    EXPECT_TRUE(unlinked.Complete(other));
    EXPECT_EQ(other->GetParent().Get(), unnamed.Get());
    EXPECT_EQ(CodeOf(other, 0), 17);
}

TEST_F(AncestorCompletersTest, NoAreaOfTheLevelGivesNoCountryAndTheChainGoesOn) {
    link->areaNames[10] = L"Deutschland";
    for (const std::vector<int32_t>& ids : {std::vector<int32_t>{}, std::vector<int32_t>{-1, 10}}) {
        GeoResultPtr leaf = Leaf({{10, ids}, {9, {10}}});
        CountryCompleter completer(link.Handle());
        EXPECT_TRUE(completer.Complete(leaf));
        EXPECT_TRUE(completer.Resolve(leaf));
        EXPECT_EQ(Kinds(leaf), (std::vector<int>{10})) << ids.size();
    }
}

TEST_F(AncestorCompletersTest, TheStateCompleterAddsStateAreaAndCountry) {
    link->areaNames = {{80, L"Bayern"}, {90, L"Schwaben"}, {100, L"Deutschland"}};
    GeoResultPtr leaf = Leaf({{8, {80}}, {9, {90}}, {10, {100}}});
    FederalStateCompleter completer(link.Handle());
    EXPECT_TRUE(completer.Resolve(leaf));
    EXPECT_EQ(leaf->GetChainKey(),
              L"[10]|Markt||0.00000|0.00000[2]|Bayern||9[1]|Schwaben|[0]|Deutschland||17");
    // Everything is named now: a second run adds nothing.
    EXPECT_TRUE(completer.Complete(leaf));
    EXPECT_EQ(Kinds(leaf), (std::vector<int>{10, 2, 1, 0}));
}

TEST_F(AncestorCompletersTest, ANewAncestorIsKeptOnlyWithANameAfterItsCode) {
    struct Case {
        const char* what;
        bool stateLevel;
        bool areaName;
        bool record;
        uint16_t stateNumber;
        bool open;
        std::vector<int> kinds;
        const wchar_t* name;
    } const cases[] = {
        {"area name", false, true, false, 9, true, {10, 0}, L"Deutschland"},
        {"name of the code's record", false, false, true, 9, true, {10, 0}, L"Germany"},
        {"no name at all", false, false, false, 9, true, {10}, nullptr},
        {"closed core", false, true, true, 9, false, {10}, nullptr},
        {"state named by its area", true, true, false, 9, true, {10, 2}, L"Deutschland"},
        {"state without number", true, true, false, 0, true, {10}, nullptr},
    };
    for (const Case& c : cases) {
        link->open = c.open;
        link->areaNames.clear();
        if (c.areaName) link->areaNames[10] = L"Deutschland";
        link->countries.clear();
        if (c.record) link->countries[{17, 0}] = std::make_shared<CountryRecord>(CountryRecord{L"Germany", 17, {}});
        GeoResultPtr leaf = Leaf({{c.stateLevel ? 8 : 10, {10}}});
        element_->stateNumber = c.stateNumber;
        std::unique_ptr<AreaLevelResolver> completer =
            c.stateLevel ? MakeFederalStateResolver(link.Handle()) : MakeCountryResolver(link.Handle());
        EXPECT_TRUE(completer->Complete(leaf)) << c.what;
        EXPECT_EQ(Kinds(leaf), c.kinds) << c.what;
        if (c.name != nullptr && leaf->GetParent()) {
            EXPECT_EQ(Text(leaf->GetParent()->GetName()), c.name) << c.what;
        }
    }
}

TEST_F(AncestorCompletersTest, TheFlagIsPassedOnUnchanged) {
    link->areaNames[10] = L"Deutschland";
    GeoResultPtr leaf = Leaf({{10, {10}}});
    auto spy = std::make_unique<SpyResolver>();
    SpyResolver& calls = *spy;
    AreaLevelResolver level(link.Handle(), CountryCompleter::kLevel, GeoResult::kCountry, std::move(spy));
    EXPECT_FALSE(level.Resolve(leaf));
    EXPECT_TRUE(level.Complete(leaf));
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"Resolve", "Complete"}));
    // The end of the chain answers true to both.
    ResultResolver end(link.Handle());
    EXPECT_TRUE(end.Resolve(leaf));
    EXPECT_TRUE(end.Complete(leaf));
}

TEST_F(AncestorCompletersTest, CountryAndStateResultsCreateTheCompleters) {
    EXPECT_NE(dynamic_cast<CountryCompleter*>(GeoResult::Create(0, 0)->CreateResolver().get()), nullptr);
    EXPECT_NE(dynamic_cast<FederalStateCompleter*>(GeoResult::Create(2, 0)->CreateResolver().get()), nullptr);
}

}  // namespace
