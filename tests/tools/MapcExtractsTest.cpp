/*
 * Compiles extracts of real places, each with its own description file, and compares the opened
 * map with the manifest the compiler wrote beside it. Each test gets the extract's path from
 * MAPTOOLS_EXTRACT, lets CompileAndOpen fill the fixture's db_, then walks the manifest rows and
 * asks the database about the same ids.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "engine/mapdb/overlay/IMapElement.h"
#include "tests/tools/MapcMapFixture.h"

namespace {


using maptoolstest::ManifestRows;

class MapcExtracts : public maptoolstest::MapDeviceFixture {
protected:
    std::unique_ptr<maptoolstest::Compiled> CompileAndOpen(const std::string& path, const std::string& descName) {
        std::string error;
        auto source = mapc::OpenOsmInput(path, error);
        EXPECT_NE(source, nullptr) << error;
        const std::string desc = maptoolstest::DataPath("region/tests/" + descName);
        auto c = maptoolstest::CompileSource(std::move(source), path, maptoolstest::ReadAll(desc), desc);
        EXPECT_TRUE(c->map.ok);
        // A failed compilation is returned as it is and db_ is not opened; the EXPECT above has
        // already marked the test as failed.
        if (!c->map.ok) return c;
        WriteFolder(c->map);
        EXPECT_TRUE(db_.Open(LevelPath(c->desc).c_str(), 0));
        return c;
    }
};

TEST_F(MapcExtracts, VillageWithoutBoundariesIsOneFallbackMunicipality) {
    MAPTOOLS_EXTRACT(path, maptoolstest::kBavaria);
    auto c = CompileAndOpen(path, "bavaria.desc");
    size_t elements = 0;
    for (const auto& r : ManifestRows(c->map.manifest)) {
        if (!maptoolstest::IsElementRow(r)) continue;
        ++elements;
        const int32_t id = std::stoi(r[1]);
        EXPECT_EQ(db_.GetAreaName(db_.GetElementAreaId(id)), L"Kirchberg an der Iller") << r[3];
        IMapElementPtr e = db_.GetElement(id);
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->GetPostalCode(), L"88486");
        EXPECT_EQ(db_.GetCountryCode(id), 17);
    }
    // Without this count a manifest with no element rows would pass, since the loop would check
    // nothing.
    EXPECT_GT(elements, 10u);
}

TEST_F(MapcExtracts, OaklandStreetsCarryTheirOwnPostalCodes) {
    MAPTOOLS_EXTRACT(path, maptoolstest::kOakland);
    auto c = CompileAndOpen(path, "oakland.desc");
    std::set<std::wstring> codes;
    for (const auto& r : ManifestRows(c->map.manifest)) {
        if (r[0] != "segment") continue;
        const int32_t id = std::stoi(r[1]);
        EXPECT_EQ(db_.GetCountryCode(id), 49);
        IMapElementPtr e = db_.GetElement(id);
        ASSERT_NE(e, nullptr);
        const std::wstring code = e->GetPostalCode();
        // Column 5 of a segment row is its postal code. Widening it character by character is
        // enough because the codes are plain digits.
        EXPECT_EQ(code, std::wstring(r[5].begin(), r[5].end())) << r[3];
        codes.insert(code);
    }
    // Both codes have to occur, so one code given to the whole map would not pass.
    EXPECT_EQ(codes.count(L"94607"), 1u);
    EXPECT_EQ(codes.count(L"94608"), 1u);
    EXPECT_EQ(db_.GetMapInfo(nullptr).coordinateSystem, 1);
}

TEST_F(MapcExtracts, KarlsruheBoundaryGivesTheMunicipalityAndNoRoads) {
    MAPTOOLS_EXTRACT(path, maptoolstest::kKarlsruhe);
    auto c = CompileAndOpen(path, "karlsruhe.desc");
    // A map without roads still compiles, as CompileAndOpen expects; the lack is reported as a
    // message.
    EXPECT_EQ(c->map.roads, 0u);
    bool reported = false;
    for (const std::string& m : c->diag.messages) reported = reported || m == "the map has no roads";
    EXPECT_TRUE(reported);
    std::vector<std::string> municipalities;
    for (const auto& r : ManifestRows(c->map.manifest)) {
        EXPECT_NE(r[0], "segment");
        if (r[0] == "admin" && r[2] == "8") municipalities.push_back(r[3]);
    }
    // Comparing the whole list also rules out a second municipality, such as a fallback beside the
    // real boundary.
    EXPECT_EQ(municipalities, std::vector<std::string>{"Karlsruhe"});
}

}  // namespace
