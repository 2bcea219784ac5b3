/*
 * Runs the area database against a small written map: record fields, names, climbs through the E
 * and N trees, related areas and cookie lookups, then missing and damaged files. The fixture
 * writes the map in SetUp, a test may change map_ or single files and write them again, and Open
 * then reads what lies there. Answers for a group pass from one tree to the other through links
 * and the cross index, so several expectations depend on both trees and the pairs together.
 * Failures are read back from the thread's error info, which has to be cleared between opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>

#include "engine/mapdb/areas/AreaDatabase.h"
#include "engine/mapdb/areas/IAreaNameFiles.h"
#include "foundation/errors/ErrorComponents.h"
#include "tests/engine/mapdb/areas/AreaFixture.h"

namespace areatest {
namespace {

class AreaDatabaseTest : public AreaDatabaseTestBase {
protected:
    // The base goes first since it clears the error info. A test that changes map_ afterwards must
    // call WriteMap again before Open, or the files keep the old model.
    void SetUp() override {
        AreaDatabaseTestBase::SetUp();
        WriteMap(map_);
    }
};

TEST_F(AreaDatabaseTest, InvalidIdsAnswerNothing) {
    ASSERT_TRUE(Open());
    for (AreaId id : {kNoArea, kAreaNotFound}) {
        EXPECT_EQ(db_.GetAreaType(id), -1);
        // No answer is still a list with one entry, kNoArea, so callers cannot test for an empty
        // vector.
        EXPECT_EQ(db_.GetAreasOfType(id, 10), std::vector<AreaId>{kNoArea});
        EXPECT_EQ(db_.GetAreaName(nullptr, id), L"");
        EXPECT_EQ(db_.GetAreaRect(id), GeoRectMicro{});
        std::vector<AreaId> related{123};
        EXPECT_FALSE(db_.GetRelatedAreas(id, related));
    }
}

TEST_F(AreaDatabaseTest, RecordsOfBothTrees) {
    ASSERT_TRUE(Open());
    EXPECT_EQ(db_.GetAreaType(map_.E(map_.city)), 5);
    EXPECT_EQ(db_.GetAreaType(map_.N(map_.postcode)), 1);
    EXPECT_EQ(db_.GetAreaRect(map_.E(map_.country)), (GeoRectMicro{-100, -200, 300, 400}));
    EXPECT_EQ(db_.GetAreaRect(map_.N(map_.postcode)), (GeoRectMicro{10, 11, 12, 13}));
    EXPECT_EQ(db_.GetAreaName(nullptr, map_.E(map_.city)), L"Springfield");
    EXPECT_EQ(db_.GetAreaName(nullptr, map_.E(map_.shelby)), L"K\u00F6ln");
    EXPECT_EQ(db_.GetAreaName(nullptr, map_.N(map_.postcode)), L"12345");
    // A position between records reads whatever length lies there: 0 past the used part.
    EXPECT_EQ(db_.GetAreaType(MakeEAreaId(4000)), -1);
    EXPECT_EQ(db_.GetAreaType(MakeEAreaId(1 << 30)), -1);
}

// Hands out pointers to its files even while they are closed, which lets the test tell a closed
// name file from an open one.
class NameFiles : public IAreaNameFiles {
public:
    FsrFile countries;
    FsrFile states;
    const FsrFile* GetCountriesFile() const override { return &countries; }
    const FsrFile* GetFederalStatesFile() const override { return &states; }
};

TEST_F(AreaDatabaseTest, CountryAndStateNamesComeFromTheNameFiles) {
    Write(L"Countries.fsr",
          testsupport::AreaNameFileWriter({{48, "Austria"}, {49, "Germany"}, {50, "Hungary"}}).Build());
    Write(L"FederalStates.fsr", testsupport::AreaNameFileWriter({{7, "Bavaria"}}).Build());
    ASSERT_TRUE(Open());
    NameFiles files;
    EXPECT_EQ(db_.GetAreaName(&files, map_.E(map_.country)), L"");  // files not open
    ASSERT_TRUE(files.countries.OpenFromFile((kDir + L"\\Countries.fsr").c_str()));
    ASSERT_TRUE(files.states.OpenFromFile((kDir + L"\\FederalStates.fsr").c_str()));
    EXPECT_EQ(db_.GetAreaName(&files, map_.E(map_.country)), L"Germany");
    EXPECT_EQ(db_.GetAreaName(&files, map_.E(map_.state)), L"Bavaria");
    EXPECT_EQ(db_.GetAreaName(&files, map_.E(map_.city)), L"Springfield");
}

TEST_F(AreaDatabaseTest, CountryRectByNumber) {
    ASSERT_TRUE(Open());
    EXPECT_EQ(db_.FindCountryRect(49), (GeoRectMicro{-100, -200, 300, 400}));
    EXPECT_EQ(db_.FindCountryRect(49 + 0x10000), (GeoRectMicro{-100, -200, 300, 400}));  // low 16 bits
    EXPECT_EQ(db_.FindCountryRect(7), GeoRectMicro{});                                   // a state, not a country
    EXPECT_EQ(db_.FindCountryRect(50), GeoRectMicro{});
}

TEST_F(AreaDatabaseTest, CountryRectOnALaterPage) {
    // The last value starts a new page, so the search has to leave the unused rest of the first
    // page and go on at the next page boundary.
    map_.e.records.push_back({10, -1, 0, {1, 1, 2, 2}, "50", {}, 0, true});
    WriteMap(map_);
    ASSERT_TRUE(Open());
    EXPECT_EQ(db_.FindCountryRect(50), (GeoRectMicro{1, 1, 2, 2}));
}

TEST_F(AreaDatabaseTest, CookieSlots) {
    ASSERT_TRUE(Open());
    // The second argument counts in bytes, four per slot: 0x2C is 44, which is slot 11, and 0x28
    // is 40, slot 10.
    EXPECT_EQ(db_.GetCookieArea(0x183, 0x2C), map_.E(map_.city));  // slot 11
    EXPECT_EQ(db_.GetCookieArea(0x183, 0x28), map_.E(map_.state));
    EXPECT_EQ(db_.GetCookieArea(0x183, 0x12C), map_.E(map_.city));  // only the low byte counts
    EXPECT_EQ(db_.GetCookieArea(0x183, 0x00), kNoArea);             // slot 0 holds 0
    EXPECT_EQ(db_.GetCookieArea(0x184, 0x2C), kNoArea);             // no such cookie
    EXPECT_EQ(db_.GetMaxCookieIndex(), 0x1FF);
    db_.Close();
    EXPECT_EQ(db_.GetCookieArea(0x183, 0x2C), kNoArea);
    EXPECT_EQ(db_.GetMaxCookieIndex(), 0);
}

TEST_F(AreaDatabaseTest, FindAncestorOfTypeInTheETree) {
    ASSERT_TRUE(Open());
    const AreaTree& e = db_.GetETree();
    // The climb from Old Town runs over types 2, 5, 8 and 10, and the starting record counts too,
    // as the next line shows.
    EXPECT_EQ(e.FindAncestorOfType(map_.ep[map_.oldTown], 8), map_.E(map_.state));
    EXPECT_EQ(e.FindAncestorOfType(map_.ep[map_.oldTown], 2), map_.E(map_.oldTown));
    EXPECT_EQ(e.FindAncestorOfType(map_.ep[map_.country], 8), kNoArea);  // a higher level first
    // The chain ends at the country, type 10, without passing 15, which gives kAreaNotFound;
    // kNoArea above means a higher type came first.
    EXPECT_EQ(e.FindAncestorOfType(map_.ep[map_.oldTown], 15), kAreaNotFound);
    EXPECT_EQ(e.FindAncestorOfType(map_.ep[map_.g1], 10), kAreaNotFound);  // groups are walked through
}

TEST_F(AreaDatabaseTest, FindAncestorOfTypeInTheNTree) {
    ASSERT_TRUE(Open());
    const AreaTree& n = db_.GetNTree();
    // Type 1 stands for its linked E record.
    EXPECT_EQ(n.FindAncestorOfType(map_.np[map_.postcode], 1), map_.E(map_.oldTown));
    // Levels 3, 8 and 10 go on in the E tree through the nearest link.
    EXPECT_EQ(n.FindAncestorOfType(map_.np[map_.postcode], 10), map_.E(map_.country));
    // Postcode links to Old Town, whose parent is Springfield, type 5. With the last argument true
    // the same search answers kNoArea.
    EXPECT_EQ(n.FindAncestorOfType(map_.np[map_.postcode], 5), map_.E(map_.city));
    EXPECT_EQ(n.FindAncestorOfType(map_.np[map_.postcode], 5, true), kNoArea);
    EXPECT_EQ(n.FindAncestorOfType(map_.np[map_.postcode], 20), kNoArea);
    EXPECT_EQ(n.FindAncestorOfType(map_.np[map_.n3], 26), map_.N(map_.n7));
}

TEST_F(AreaDatabaseTest, AreasOfType) {
    ASSERT_TRUE(Open());
    struct Case {
        AreaId id;
        int32_t type;
        std::vector<AreaId> expected;
    };
    // For groups kAreaNotFound can stand ahead of a real area in the result, so the first entry
    // alone does not tell whether something was found.
    const Case cases[] = {
        {map_.E(map_.oldTown), 10, {map_.E(map_.country)}},
        {map_.E(map_.oldTown), 20, {kNoArea}},
        {map_.E(map_.oldTown), 21, {kNoArea}},
        {map_.N(map_.postcode), 1, {map_.E(map_.oldTown)}},
        {map_.N(map_.postcode), 8, {map_.E(map_.state)}},
        // Groups: from G1 up to G2, across to the postcode.
        {map_.E(map_.g1), 1, {kAreaNotFound, map_.E(map_.oldTown)}},
        {map_.E(map_.g1), 8, {kAreaNotFound}},
        // From N3 up to N7, across to G1 and G2, back to the postcode and its E record.
        {map_.N(map_.n3), 1, {kAreaNotFound, map_.E(map_.oldTown)}},
        {map_.N(map_.n3), 20, {kNoArea}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db_.GetAreasOfType(c.id, c.type), c.expected) << c.id << " type " << c.type;
    }
}

TEST_F(AreaDatabaseTest, RelatedAreas) {
    ASSERT_TRUE(Open());
    std::vector<AreaId> out;
    ASSERT_TRUE(db_.GetRelatedAreas(map_.E(map_.metro), out));
    // Metro brings in its members and, through Springfield, Old Town; the cross index adds Post
    // city and the postcode, and the postcode leads on to G2. Metro itself is not listed.
    std::vector<AreaId> expected = {map_.E(map_.city),     map_.E(map_.shelby),   map_.E(map_.oldTown),
                                    map_.N(map_.postCity), map_.N(map_.postcode), map_.E(map_.g2)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(out, expected);

    ASSERT_TRUE(db_.GetRelatedAreas(map_.N(map_.n3), out));
    expected = {map_.N(map_.postcode), map_.E(map_.oldTown), map_.E(map_.g2)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(out, expected);

    // Old Town is in its own result because its postcode pairs back to it. The vector still holds
    // the previous answer, which the call replaces.
    ASSERT_TRUE(db_.GetRelatedAreas(map_.E(map_.oldTown), out));
    expected = {map_.N(map_.postcode), map_.E(map_.oldTown), map_.E(map_.g2)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(out, expected);
}

TEST_F(AreaDatabaseTest, MissingNTreeLeavesAnOpenDatabaseWithoutNAnswers) {
    std::remove(root_.LinuxPath("maps/eu/NAreaI.tre").c_str());
    ASSERT_TRUE(Open());
    const IErrorInfo* info = GetThreadErrorInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetComponent(), errc::kMapDatabase);
    EXPECT_EQ(info->GetCode(), 16);
    EXPECT_EQ(info->GetSeverity(), 1);
    const AreaId n = map_.N(map_.postcode);
    EXPECT_EQ(db_.GetAreaType(n), -1);
    EXPECT_EQ(db_.GetAreaName(nullptr, n), L"");
    EXPECT_EQ(db_.GetAreaRect(n), GeoRectMicro{});
    EXPECT_EQ(db_.GetAreasOfType(n, 1), std::vector<AreaId>{kNoArea});
    std::vector<AreaId> out;
    EXPECT_FALSE(db_.GetRelatedAreas(n, out));
    EXPECT_FALSE(db_.GetCrossIndex().IsOpen());
    // The E tree still answers.
    EXPECT_EQ(db_.GetAreaType(map_.E(map_.city)), 5);
}

TEST_F(AreaDatabaseTest, OpenFailures) {
    struct Case {
        const wchar_t* file;
        int code;
        bool result;
    };
    const Case cases[] = {
        {L"Cookie2AreaId.fsr", 14, false}, {L"EAreaI.tre", 15, false}, {L"map.aid", 17, false},
        {L"map_nam.aid", 17, false},       {L"mapaid.idx", 17, false},
    };
    for (const Case& c : cases) {
        // Writes the full set again, which restores the file removed by the case before.
        WriteMap(map_);
        std::string name(c.file, c.file + std::wcslen(c.file));
        std::remove(root_.LinuxPath("maps/eu/" + name).c_str());
        ClearThreadErrorInfo();
        EXPECT_EQ(Open(), c.result) << name;
        EXPECT_EQ(LastErrorCode(), c.code) << name;
        db_.Close();
        ClearThreadErrorInfo();
        // With the tolerant flag the same folder opens, and none of the codes 14 to 17 may be left
        // by this component; other errors are not checked.
        EXPECT_TRUE(Open(true)) << name;
        const IErrorInfo* info = GetThreadErrorInfo();
        EXPECT_FALSE(info && info->GetComponent() == errc::kMapDatabase && info->GetCode() >= 14 &&
                     info->GetCode() <= 17)
            << name;
        db_.Close();
    }
}

TEST_F(AreaDatabaseTest, WrongIndexMagicFailsOpen) {
    Write(L"mapaid.idx", testsupport::AidIndexFile({}, 0x19720209));
    EXPECT_FALSE(Open());
    EXPECT_EQ(LastErrorCode(), 17);
    EXPECT_FALSE(db_.GetCrossIndex().IsOpen());
}

TEST_F(AreaDatabaseTest, VersionZeroUsesOnlyMapAid) {
    map_.mapAidVersion = 0;
    WriteMap(map_);
    // SetUp already wrote these two for version 1, and writing version 0 does not delete them, so
    // they are removed by hand to prove they are not needed.
    std::remove(root_.LinuxPath("maps/eu/map_nam.aid").c_str());
    std::remove(root_.LinuxPath("maps/eu/mapaid.idx").c_str());
    ASSERT_TRUE(Open());
    ASSERT_TRUE(db_.GetCrossIndex().IsOpen());
    EXPECT_EQ(db_.GetCrossIndex().GetBlockCount(), 0u);
    std::vector<AreaCrossIndex::Pair> pairs;
    // N lookups scan "map.aid", matching its second field, flag 0 only.
    const auto postCity = static_cast<uint32_t>(map_.np[map_.postCity]);
    db_.GetCrossIndex().GetByN(postCity, pairs);
    const auto range = KeyRange(pairs, postCity);
    // Post city is paired with Springfield under flag 0 and with Shelbyville under flag 1, so one
    // pair is left.
    ASSERT_EQ(range.second - range.first, 1);
    EXPECT_EQ(range.first->second, static_cast<uint32_t>(map_.ep[map_.city]));
}

// Damaged trees: every query ends, answering -1, empty or zero.
TEST_F(AreaDatabaseTest, DamagedRecordsAreUnreadable) {
    struct Fault {
        const char* name;
        void (*damage)(AreaMap&);
        size_t record;
    };
    // Record 3 is the city, after the dummy, the country and the state. Only its stated length is
    // changed, so the records behind it keep their positions.
    const Fault faults[] = {
        {"length past the page", [](AreaMap& m) { m.e.records[m.city].statedLength = 9000; }, 3},
        {"length shorter than the fields", [](AreaMap& m) { m.e.records[m.city].statedLength = 20; }, 3},
        {"name without terminator", [](AreaMap& m) { m.e.records[m.city].statedLength = 35; }, 3},
    };
    for (const Fault& f : faults) {
        AreaMap m;
        f.damage(m);
        WriteMap(m);
        ASSERT_TRUE(Open()) << f.name;
        const AreaId id = m.E(f.record);
        EXPECT_EQ(db_.GetAreaType(id), -1) << f.name;
        EXPECT_EQ(db_.GetAreaName(nullptr, id), L"") << f.name;
        EXPECT_EQ(db_.GetAreaRect(id), GeoRectMicro{}) << f.name;
        // The climb from Old Town stops at its unreadable parent and returns that parent's id,
        // neither kNoArea nor kAreaNotFound.
        EXPECT_EQ(db_.GetETree().FindAncestorOfType(m.ep[m.oldTown], 10), id) << f.name;
        EXPECT_EQ(db_.FindCountryRect(49), (GeoRectMicro{-100, -200, 300, 400})) << f.name;
        db_.Close();
    }
}

TEST_F(AreaDatabaseTest, RecordCrossingTheMappedFileEndIsUnreadable) {
    std::vector<uint8_t> bytes = map_.e.Build();
    // Keeps 20 bytes of the city record, too few for its fields, while the state record before it
    // stays whole.
    bytes.resize(static_cast<size_t>(map_.ep[map_.city]) + 20);
    Write(L"EAreaI.tre", bytes);
    ASSERT_TRUE(Open());
    EXPECT_EQ(db_.GetAreaType(map_.E(map_.city)), -1);
    EXPECT_EQ(db_.GetAreaType(map_.E(map_.state)), 8);
    EXPECT_EQ(db_.FindCountryRect(50), GeoRectMicro{});
}

TEST_F(AreaDatabaseTest, CyclesEnd) {
    AreaMap m;
    auto& E = m.e.records;
    auto& N = m.n.records;
    // Parent chains in circles, in both trees, of levels and of groups; members naming
    // each other.
    E[m.city].parent = m.ep[m.oldTown];
    E[m.g2].parent = m.ep[m.g1];
    E[m.city].members = {static_cast<uint32_t>(m.ep[m.metro])};
    N[m.n7].parent = m.np[m.n3];
    N[m.postCity].parent = m.np[m.postcode];
    // Without links a climb from the postcode cannot leave the N tree, so it has to come to an end
    // inside the circle.
    N[m.postCity].link = 0;
    N[m.postcode].link = 0;
    // The new member list again has one entry, so no record changes its size and the positions in
    // ep still hold.
    const std::vector<int32_t> before = m.e.Positions();
    ASSERT_EQ(before, m.ep);  // the same layout: only values changed
    WriteMap(m);
    ASSERT_TRUE(Open());
    // A circle gives kNoArea, where the undamaged chain that simply ends gave kAreaNotFound for
    // the same question.
    EXPECT_EQ(db_.GetETree().FindAncestorOfType(m.ep[m.oldTown], 15), kNoArea);
    EXPECT_EQ(db_.GetNTree().FindAncestorOfType(m.np[m.postcode], 15), kNoArea);
    EXPECT_EQ(db_.GetNTree().FindAncestorOfType(m.np[m.postcode], 10), kNoArea);
    EXPECT_EQ(db_.GetNTree().FindAncestorOfType(m.np[m.n3], 1), kNoArea);
    for (int32_t type : {1, 2, 10, 20}) {
        (void)db_.GetAreasOfType(m.E(m.g1), type);
        (void)db_.GetAreasOfType(m.N(m.n3), type);
    }
    std::vector<int32_t> members;
    ASSERT_TRUE(db_.GetETree().CollectMembers(m.ep[m.city], members));
    // City names Metro, Metro names City and Shelbyville; each is collected once, the starting
    // record included, in order of position.
    EXPECT_EQ(members, (std::vector<int32_t>{m.ep[m.city], m.ep[m.shelby], m.ep[m.metro]}));
    std::vector<AreaId> related;
    EXPECT_TRUE(db_.GetRelatedAreas(m.E(m.city), related));
    EXPECT_TRUE(db_.GetRelatedAreas(m.E(m.metro), related));
}

}  // namespace
}  // namespace areatest

namespace areatest {
namespace {

// An archive map reads its trees block by block and its profile values directly; the
// archive file layer serves plain files the same way.
TEST_F(AreaDatabaseTestBase, ArchiveModeReadsBlockByBlock) {
    // The fixture's base writes no map, so the test does. The two records go on new pages behind
    // the rest and leave the stored positions valid.
    map_.e.records.push_back({10, -1, 0, {1, 1, 2, 2}, "50", {}, 0, true});
    map_.n.records.push_back({5, -1, 0, {}, "Late", {}, 0, true});
    WriteMap(map_);
    ASSERT_TRUE(db_.Open(kDir, true, 0, false));
    EXPECT_EQ(db_.GetAreaType(map_.E(map_.city)), 5);
    EXPECT_EQ(db_.GetAreaName(nullptr, MakeNAreaId(4096)), L"Late");  // page 1 of the N tree
    EXPECT_EQ(db_.FindCountryRect(50), (GeoRectMicro{1, 1, 2, 2}));
    EXPECT_EQ(db_.GetCookieArea(0x183, 0x2C), map_.E(map_.city));
    EXPECT_EQ(db_.GetAreasOfType(map_.N(map_.n3), 1), (std::vector<AreaId>{kAreaNotFound, map_.E(map_.oldTown)}));
    EXPECT_EQ(db_.GetAreaType(MakeEAreaId(3 * 8192)), -1);  // past the file
}


TEST_F(AreaDatabaseTestBase, NTreePageSizeComesFromInfoRte) {
    WriteMap(map_);
    AreaTreeWriter n(true, 8192);
    // 34 bytes of fields, 4055 letters and a terminator make 4090, so the next record starts 6
    // bytes before the end of a 4096-byte page.
    n.Add({99, -1, 0, {}, std::string(4055, 'x'), {}});
    n.Add({5, -1, 0, {}, "Across", {}});
    ASSERT_EQ(n.Positions()[1], 4090);
    Write(L"NAreaI.tre", n.Build());
    ASSERT_TRUE(Open());
    EXPECT_EQ(db_.GetAreaType(MakeNAreaId(4090)), -1);  // crosses the end of a 4096-byte page
    db_.Close();
    // Without this file the page size is no longer 4096, and the same record at 4090 lies inside
    // one page.
    std::remove(root_.LinuxPath("maps/eu/Info.rte").c_str());
    ASSERT_TRUE(Open());
    EXPECT_EQ(db_.GetAreaType(MakeNAreaId(4090)), 5);  // one page of 8192 bytes
}

}  // namespace
}  // namespace areatest
