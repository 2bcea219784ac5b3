/*
 * Runs the street file readers over three sample streets twice, first on loose files and then on
 * one mounted archive, and expects equal answers. Answers() opens fresh readers, follows the three
 * index fields of a street into the area, crossing and house number lists, and flattens the
 * results into one list of numbers. The first run is also compared with written values for street
 * 0, so two equally wrong runs do not pass there. The archive sits in the folder the loose files
 * were deleted from, so the paths stay the same.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/addressdb/streets/AreaRecordTable.h"
#include "engine/addressdb/streets/CrossingRepresentatives.h"
#include "engine/addressdb/streets/HouseNumberRanges.h"
#include "engine/addressdb/streets/ICrossingAreaSource.h"
#include "engine/addressdb/streets/PackedIdList.h"
#include "engine/addressdb/streets/StreetIndexTable.h"
#include "tests/engine/addressdb/StreetFilesTestBase.h"
#include "tests/support/SampleStreetFiles.h"
#include "tests/support/writers/SfsArchiveWriter.h"

namespace {

// Gives -1 for whatever is asked, so no real map is needed and both runs get the same input from
// this side.
class NoMap final : public ICrossingAreaSource {
public:
    int32_t GetElementAreaId(int32_t) override { return -1; }
    std::vector<int32_t> GetAreasOfType(int32_t, int) override { return {-1}; }
};

class StreetFilesArchiveTest : public StreetFilesTestBase {
protected:
    // Every answer the readers give for the sample streets, in one list.
    std::vector<uint32_t> Answers() {
        std::vector<uint32_t> out;
        StreetIndexTable index;
        AreaRecordTable areas;
        PagedDataFile areaLists, crossings, numbers, areaReps, crossReps;
        // These checks are EXPECT because gtest's ASSERT macros return without a value, which does
        // not compile in a function that returns a vector.
        EXPECT_TRUE(index.Open(kFolder + L"CStreets"));
        EXPECT_TRUE(areas.Load(kFolder + L"AreaRecsFull.bin"));
        EXPECT_TRUE(areaLists.Open(kFolder + L"CStreetAreas.lst"));
        EXPECT_TRUE(crossings.Open(kFolder + L"CStreetCross.lst"));
        EXPECT_TRUE(numbers.Open(kFolder + L"CStreetHN.bin"));
        EXPECT_TRUE(areaReps.Open(kFolder + L"CStreetAreaReps.bin"));
        EXPECT_TRUE(crossReps.Open(kFolder + L"CStreetCrossReps.bin"));
        NoMap map;
        // The size goes in front so that list borders count in the comparison: {1}, {2} becomes 1,
        // 1, 1, 2 but {1, 2} becomes 2, 1, 2.
        const auto append = [&out](const std::vector<uint32_t>& values) {
            out.push_back(static_cast<uint32_t>(values.size()));
            out.insert(out.end(), values.begin(), values.end());
        };
        for (uint32_t street = 0; street < 3; ++street) {
            uint32_t fields[3] = {};
            EXPECT_TRUE(index.ReadRecord(street, fields));
            std::vector<uint32_t> values;
            uint32_t count = 0;
            EXPECT_TRUE(DecodeStreetAreas(areaLists, areas, fields[0], values, count));
            append(values);
            out.push_back(count);
            for (uint32_t area : {1u, 2u}) {
                uint32_t rep = 0;
                bool found = false;
                // An absent area is no error: the call must still return true, and found tells
                // whether rep can be used.
                EXPECT_TRUE(FindInList(areaLists, fields[0], area, rep, found));
                if (!found) continue;
                EXPECT_TRUE(DecodeAreaRepresentatives(areaReps, rep, values));
                append(values);
            }
            EXPECT_TRUE(DecodeCrossings(crossings, fields[1], values));
            append(values);
            // The loop walks a copy because ReadCrossingCities below writes its cities into
            // values.
            for (uint32_t other : std::vector<uint32_t>(values)) {
                uint32_t pairAt = 0;
                bool found = false;
                EXPECT_TRUE(FindInList(crossings, fields[1], other, pairAt, found));
                std::vector<CrossingElementPair> pairs;
                EXPECT_TRUE(ReadCrossingElements(crossReps, {areas, map}, pairAt, street, other, pairs));
                for (const CrossingElementPair& p : pairs) append({p.first, p.second});
                EXPECT_TRUE(ReadCrossingCities(crossReps, {areas, map}, pairAt, street, other, values, count));
                append(values);
            }
            std::vector<HouseNumberRange> even, odd;
            EXPECT_TRUE(ReadHouseNumberRanges(numbers, fields[2], even, odd));
            for (const HouseNumberRange& r : even) append({r.from, r.to});
            for (const HouseNumberRange& r : odd) append({r.from, r.to});
            EXPECT_TRUE(FindHouseNumberAreas(numbers, areas, fields[2], 4, values, count));
            append(values);
        }
        return out;
    }
};

TEST_F(StreetFilesArchiveTest, MountedArchiveAnswersLikeThePlainFolder) {
    const auto files = testsupport::SampleStreetFiles();
    for (const auto& [name, bytes] : files) Write(name, bytes);
    const std::vector<uint32_t> plain = Answers();
    EXPECT_EQ(LastCode(), 0);
    // Street 0: cities 10, 20, 21 of two areas; one element per area; crosses street 1 at
    // (5000, 6000) only for this order; odd 1-9 and even 2-8; 4 lies in area 2.
    const std::vector<uint32_t> street0 = {3, 10, 20, 21, 2, 1, 5000, 1, 5001, 1, 1, 2, 5000, 6000, 1, 10,
                                           2, 2, 10, 2, 1, 11, 2, 20, 21};
    ASSERT_GE(plain.size(), street0.size());
    EXPECT_EQ(std::vector<uint32_t>(plain.begin(), plain.begin() + street0.size()), street0);

    // With the loose files gone, the second run cannot pass by reading them instead of the
    // archive.
    std::filesystem::remove_all(root_.LinuxPath("Card"));
    SfsArchiveWriter archive;
    for (const auto& [name, bytes] : files) archive.AddFile(std::string(name.begin(), name.end()), bytes);
    root_.WriteFile(kFolder + L"Demo.map", archive.Build());
    ASSERT_TRUE(GetSharedArchiveMount()->Mount((kFolder + L"Demo.map").c_str()));
    EXPECT_EQ(Answers(), plain);
}

}  // namespace
