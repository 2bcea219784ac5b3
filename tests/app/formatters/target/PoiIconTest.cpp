/*
 * Checks how GetPoiIconID gets from a search result to a picture ID: it takes an icon name from
 * the result or its parents, joins it to the map's folder or the installation folder and asks the
 * image registry for that path. The fake registry keeps the paths in the order they were asked, so
 * the tests can check the search order as well as the ID. The map path comes through a lookup
 * function that SetUp installs.
 */
#include "app/formatters/target/PoiIcon.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/render/poipages/DynamicImageRegistry.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "foundation/settings/SettingsStore.h"

namespace {

// A global, because the lookup is handed over as a plain function pointer, which cannot carry
// state of its own. Tests change it to move or remove the map.
std::wstring g_mapPath;
std::wstring MapPathOf(const GeoResultPtr&) { return g_mapPath; }

// The picture cache: answers the IDs of the files that "exist" and records every path asked.
class FakeImages : public DynamicImageRegistry {
public:
    // 0 stands for no picture. The lookup uses find, so that asking for a path does not add it to
    // ids.
    int32_t GetDynamicImageID(const std::wstring& path) override {
        asked.push_back(path);
        const auto found = ids.find(path);
        return found == ids.end() ? 0 : found->second;
    }
    bool ReleaseDynamicImage(const std::wstring&) override { return false; }
    std::map<std::wstring, int32_t> ids;
    std::vector<std::wstring> asked;
};

class PoiIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is reset first so that the base path goes into a fresh instance and no earlier
        // settings remain.
        SettingsStore::ResetInstanceForTesting();
        SettingsStore::GetInstance()->SetBasePath(L"\\Qelmo\\");
        g_mapPath = L"\\Card\\Maps\\Europe.map";
        SetResultMapPathLookup(&MapPathOf);
        DynamicImageRegistry::SetInstance(&images);
    }
    void TearDown() override {
        // The registry pointer refers to the member images, so it has to be cleared before the
        // fixture is destroyed.
        DynamicImageRegistry::SetInstance(nullptr);
        SetResultMapPathLookup(nullptr);
        SettingsStore::ResetInstanceForTesting();
    }
    // Category 13, subcategory 14 and POI 15, each with its icon name when given.
    static GeoResultPtr Chain(const wchar_t* category, const wchar_t* subcategory, const wchar_t* poi) {
        // Built from the root down: each new result gets the one before as its parent, so the
        // returned leaf is kind 15 and leads up to 14 and then 13. A null icon sets no attribute
        // at all.
        GeoResultPtr leaf;
        const struct {
            int kind;
            const wchar_t* icon;
        } levels[] = {{13, category}, {14, subcategory}, {15, poi}};
        for (const auto& level : levels) {
            GeoResultPtr result(new GeoResult(level.kind));
            if (level.icon != nullptr) result->GetAttributes()->SetText(ResultAttributes::kBitmapName, level.icon);
            if (leaf) result->SetParent(leaf);
            leaf = result;
        }
        return leaf;
    }
    FakeImages images;
};

TEST_F(PoiIconTest, TheIconComesFromTheMapFolderWithTheSizeVariantFirst) {
    const GeoResultPtr poi = Chain(L"cat.png", nullptr, nullptr);
    // Only the plain picture exists at first. The suffix goes in front of the extension, so
    // cat.png with _B is asked as cat_B.png, and the plain name follows because that gave 0.
    images.ids[L"\\Card\\Maps\\cat.png"] = 710;
    EXPECT_EQ(GetPoiIconID(15, poi, L"_B"), 710);
    EXPECT_EQ(images.asked, (std::vector<std::wstring>{L"\\Card\\Maps\\cat_B.png", L"\\Card\\Maps\\cat.png"}));
    // Once the variant exists, it is found first and the plain path is no longer asked. An empty
    // suffix goes straight to the plain picture, 710.
    images.ids[L"\\Card\\Maps\\cat_B.png"] = 711;
    images.asked.clear();
    EXPECT_EQ(GetPoiIconID(15, poi, L"_B"), 711);
    EXPECT_EQ(images.asked, (std::vector<std::wstring>{L"\\Card\\Maps\\cat_B.png"}));
    EXPECT_EQ(GetPoiIconID(15, poi, L""), 710);
    // A name without an extension has no variant.
    images.asked.clear();
    EXPECT_EQ(GetPoiIconID(15, Chain(L"cat", nullptr, nullptr), L"_B"), 0);
    EXPECT_EQ(images.asked, (std::vector<std::wstring>{L"\\Card\\Maps\\cat"}));
}

TEST_F(PoiIconTest, APoiFallsBackToItsSubcategoryThenItsCategory) {
    // Three different IDs show which level gave the name: the POI's own 705 beats the
    // subcategory's 704, and that beats the category's 703. The kind passed in decides whether
    // parents are searched: 12 gives 0 although the chain holds a category icon.
    images.ids = {{L"\\Card\\Maps\\cat.png", 703}, {L"\\Card\\Maps\\sub.png", 704}, {L"\\Card\\Maps\\own.png", 705}};
    EXPECT_EQ(GetPoiIconID(15, Chain(L"cat.png", L"sub.png", nullptr), L""), 704);
    EXPECT_EQ(GetPoiIconID(15, Chain(L"cat.png", nullptr, nullptr), L""), 703);
    EXPECT_EQ(GetPoiIconID(15, Chain(L"cat.png", L"sub.png", L"own.png"), L""), 705);
    EXPECT_EQ(GetPoiIconID(15, Chain(nullptr, nullptr, nullptr), L""), 0);
    // Other kinds do not fall back.
    EXPECT_EQ(GetPoiIconID(12, Chain(L"cat.png", nullptr, nullptr), L""), 0);
    EXPECT_EQ(GetPoiIconID(15, GeoResultPtr(), L""), 0);
}

TEST_F(PoiIconTest, WithoutAMapTheInstallationFolderIsUsed) {
    // An empty map path switches to the installation folder below the store's base path. The
    // variant is still asked first, and the two kinds of slashes stay mixed in the path.
    g_mapPath.clear();
    EXPECT_EQ(GetPoiIconID(15, Chain(L"cat.png", nullptr, nullptr), L"_B"), 0);
    EXPECT_EQ(images.asked, (std::vector<std::wstring>{L"\\Qelmo\\Settings/Data/POI/cat_B.png",
                                                       L"\\Qelmo\\Settings/Data/POI/cat.png"}));
    // With no registry set, the answer is 0 as for a missing picture.
    DynamicImageRegistry::SetInstance(nullptr);
    EXPECT_EQ(GetPoiIconID(15, Chain(L"cat.png", nullptr, nullptr), L""), 0);
}

TEST_F(PoiIconTest, OnlyPlainFileNamesAreLookedUp) {
    // The name is joined to a folder, so one with a slash, a backslash or a colon, or made only of
    // dots, would not name a file in that folder. Such names are dropped before the registry is
    // asked, which is why asked stays empty even with a suffix given.
    for (const wchar_t* name : {L"..\\x.png", L"a/b.png", L"c:x.png", L"..", L"."}) {
        EXPECT_EQ(GetPoiIconID(15, Chain(name, nullptr, nullptr), L"_B"), 0) << name;
        EXPECT_FALSE(IsPlainFileName(name)) << name;
    }
    EXPECT_TRUE(images.asked.empty());
    EXPECT_TRUE(IsPlainFileName(L"x.png"));
}

}  // namespace
