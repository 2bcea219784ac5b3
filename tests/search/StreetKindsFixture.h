#pragma once
// Every result kind registered, a fake record link, and helpers that make results and chains
// for the tests of the street, POI and address kinds and their resolvers.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/mapdb/functionality/PoiOvermapEntry.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultKindRegistry.h"
#include "search/categories/PoiCategoryTableImpl.h"
#include "search/results/GeoAreaResult.h"
#include "tests/foundation/profile/ProfileTestFixture.h"
#include "tests/search/FakeRecordLink.h"
#include "tests/search/FakeStreetData.h"

namespace searchtest {

// The category table: main category 1 (codes 300 and 301) with subcategory 0x10002 (code
// 300), category 2 (code 400), and an overmap of identifier 1 and data key 7 whose category
// 1 holds its code 5, 6149 with the overmap's prefix.
constexpr uint32_t kOvermapDataKey = 7;
constexpr int32_t kOvermapPoiCode = 6149;
inline const char* const kMainCategories =
    "[General]\r\nNumCat=2\r\nCat_1=300,301|2\r\nCat_2=400\r\nSubCat_2=300\r\n[Bitmap]\r\nCat_1=food.bmp\r\n"
    "[0]\r\nCat_1=Food\r\nSubCat_2=Bakery\r\nCat_2=Fuel\r\n";
inline const char* const kOvermapCategories = "[General]\r\nNumCat=1\r\nCat_1=5\r\n[0]\r\nCat_1=Extra\r\n";

class StreetKindsFixture : public ProfileFixture {
protected:
    StreetKindsFixture() {
        for (int kind = 0; kind < GeoResult::kKindCount; ++kind) kept_[kind] = FindResultKind(kind);
        RegisterAddressResultKinds();
    }
    ~StreetKindsFixture() override {
        for (int kind = 0; kind < GeoResult::kKindCount; ++kind) (void)RegisterResultKind(kind, kept_[kind]);
    }

    // A new result of the class with the link as its source.
    template <class Kind, class... Args>
    Kind& Make(GeoResultPtr& holder, Args... args) {
        auto* kind = new Kind(args...);
        holder = GeoResultPtr(kind);
        kind->SetSource(link.Handle());
        return *kind;
    }
    // Links the results leaf first: each becomes the parent of the one before.
    static void Chain(std::initializer_list<GeoResultPtr> results) {
        const GeoResultPtr* previous = nullptr;
        for (const GeoResultPtr& result : results) {
            if (previous != nullptr) (*previous)->SetParent(result);
            previous = &result;
        }
    }
    static std::vector<int> Kinds(const GeoResultPtr& leaf) {
        std::vector<int> kinds;
        for (GeoResultPtr r = leaf; r; r = r->GetParent()) kinds.push_back(r->GetKind());
        return kinds;
    }
    static std::wstring KeyOf(GeoResult& result) {
        std::wstring key;
        result.GetKey(key);
        return key;
    }
    static std::wstring Text(const wchar_t* text) { return text != nullptr ? text : L"(null)"; }
    // A map object the link finds by its id; the link owns it.
    FakeElement& AddObject(int32_t id, uint16_t type, std::vector<GeoPoint> shape = {}) {
        auto* element = new FakeElement(id, type);
        element->shape = std::move(shape);
        link->objects[id] = IMapElementPtr(element);
        return *element;
    }

    // Loads the category table and hands it to the link.
    void LoadCategories() {
        WriteText(L"\\Prog\\poi.cat", kMainCategories);
        WriteText(L"\\Card\\Poi\\extra.cat", kOvermapCategories);
        table.SetCoreLink(link.Handle());
        ASSERT_TRUE(table.LoadFromFile(std::make_shared<PoiOvermapEntry>(L"\\Prog\\poi.cat", 0, 0)));
        auto overmap = std::make_shared<PoiOvermapEntry>(L"\\Card\\Poi\\extra.poi", kOvermapDataKey, 1);
        overmap->SetOvermapId(1);
        table.AddOvermap(overmap);
        ASSERT_NE(table.FindOvermap(kOvermapDataKey), nullptr);
        link->table = &table;
    }

    LinkHolder link;
    PoiCategoryTableImpl table;

private:
    ResultKindMaker kept_[GeoResult::kKindCount] = {};
};

}  // namespace searchtest
