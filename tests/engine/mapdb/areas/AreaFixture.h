/*
 * Builds a map directory for area tests and holds a database ready to open on it. AreaMap
 * describes the records of both trees and the pairs between them; WriteMap turns the model into
 * files under the device root, and Open reads them. A test changes the model before writing, or
 * single files after it. The trees refer to records by position, so a change that alters a
 * record's length also shifts the records behind it and makes the stored positions stale.
 */
#pragma once
// A small map directory with an area model:
//   E tree: 0 dummy; Country "49" <- State "7" <- City "Springfield" (member: Old Town)
//           <- Old Town (type 2); Shelbyville (type 5, under the state); group "Metro"
//           (type 21, members Springfield and Shelbyville); group chain G1 (21) <- G2 (22).
//   N tree: 0 dummy; Post city (type 3, link Springfield) <- Postcode "12345" (type 1,
//           link Old Town); group N3 (25) under group N7 (26, link G1), member Postcode.
//   Cross index: Springfield-Post city, Old Town-Postcode, Shelbyville-Post city (flag 1),
//           G2-Postcode.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/mapdb/areas/AreaDatabase.h"
#include "engine/mapdb/cache/FileCache.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/AreaFilesWriter.h"
#include "tests/support/LastErrorCode.h"
#include "tests/support/TempDeviceRoot.h"

namespace areatest {

using testsupport::AidRecord;
using testsupport::AreaRecordDef;
using testsupport::AreaTreeWriter;
using testsupport::LastErrorCode;

inline const std::wstring kDir = L"\\maps\\eu";

struct AreaMap {
    // The N page size has to agree with the NAPAGESIZE that WriteMap puts into Info.rte.
    AreaTreeWriter e{false, 8192};
    AreaTreeWriter n{true, 4096};
    // Indexes into the writers' records; positions after Layout().
    size_t country, state, city, oldTown, shelby, metro, g1, g2;
    size_t postCity, postcode, n3, n7;
    std::vector<int32_t> ep, np;
    std::vector<AidRecord> aid;
    int32_t mapAidVersion = 1;

    AreaMap() {
        // The dummy takes position 0, so a link of 0 never names one of the real areas.
        e.Add({99, -1, 0, {}, "dummy", {}});
        country = e.Add({10, -1, 0, {-100, -200, 300, 400}, "49", {}});
        state = e.Add({8, 0, 0, {1, 2, 3, 4}, "7", {}});
        // The 0 holds a place for the member filled in below. Without it the list would grow by an
        // entry after the positions were taken, and the records behind would move.
        city = e.Add({5, 0, 0, {5, 6, 7, 8}, "Springfield", {0}});
        oldTown = e.Add({2, 0, 0, {}, "Old Town", {}});
        shelby = e.Add({5, 0, 0, {}, "K\xF6ln", {}});
        metro = e.Add({21, -1, 0, {}, "Metro", {0, 0}});
        g1 = e.Add({21, 0, 0, {}, "G1", {}});
        g2 = e.Add({22, -1, 0, {}, "G2", {}});
        n.Add({99, -1, 0, {}, "dummy", {}});
        postCity = n.Add({3, -1, 0, {9, 9, 9, 9}, "Post city", {}});
        postcode = n.Add({1, 0, 0, {10, 11, 12, 13}, "12345", {}});
        n3 = n.Add({25, 0, 0, {}, "N3", {0}});
        n7 = n.Add({26, -1, 0, {}, "N7", {}});
        ep = e.Positions();
        np = n.Positions();
        auto& E = e.records;
        auto& N = n.records;
        // Parents, links and members are positions, so they are filled in after the layout is
        // known; they change values and not sizes.
        E[state].parent = ep[country];
        E[city].parent = ep[state];
        E[city].members = {static_cast<uint32_t>(ep[oldTown])};
        E[oldTown].parent = ep[city];
        E[shelby].parent = ep[state];
        E[metro].members = {static_cast<uint32_t>(ep[city]), static_cast<uint32_t>(ep[shelby])};
        E[g1].parent = ep[g2];
        N[postCity].link = ep[city];
        N[postcode].parent = np[postCity];
        N[postcode].link = ep[oldTown];
        N[n3].parent = np[n7];
        N[n3].members = {static_cast<uint32_t>(np[postcode])};
        N[n7].link = ep[g1];
        aid = {{U(ep[city]), U(np[postCity]), 0},
               {U(ep[oldTown]), U(np[postcode]), 0},
               {U(ep[shelby]), U(np[postCity]), 1},
               {U(ep[g2]), U(np[postcode]), 0}};
    }
    static uint32_t U(int32_t v) { return static_cast<uint32_t>(v); }
    AreaId E(size_t i) const { return MakeEAreaId(ep[i]); }
    AreaId N(size_t i) const { return MakeNAreaId(np[i]); }
};

class AreaDatabaseTestBase : public ::testing::Test {
protected:
    void SetUp() override {
        SfsModuleInit::ResetForTesting();
        ClearThreadErrorInfo();
    }
    void WriteAid(const std::vector<AidRecord>& records, int32_t version) {
        std::vector<AidRecord> byE = records;
        std::vector<AidRecord> byN = records;
        // Both files hold the same records in different order. The stable sort keeps the order of
        // equal keys, as with the two records of Post city.
        std::stable_sort(byE.begin(), byE.end(), [](auto& a, auto& b) { return a.e < b.e; });
        std::stable_sort(byN.begin(), byN.end(), [](auto& a, auto& b) { return a.n < b.n; });
        Write(L"map.aid", testsupport::AidFile(byE));
        Write(L"MapInfo.txt", "[FileVersions]\r\nMapAidVersion=" + std::to_string(version) + "\r\n");
        // Version 0 writes neither file but does not remove those left by an earlier call.
        if (version >= 1) {
            Write(L"map_nam.aid", testsupport::AidFile(byN));
            Write(L"mapaid.idx", testsupport::AidIndexFile(testsupport::AidBlocks(byE, byN, 2)));
        }
    }
    void WriteMap(const AreaMap& m) {
        Write(L"Info.rte", "[AREAS]\r\nNAPAGESIZE=4096\r\n");
        Write(L"EAreaI.tre", m.e.Build());
        Write(L"NAreaI.tre", m.n.Build());
        WriteAid(m.aid, m.mapAidVersion);
        Write(L"Cookie2AreaId.fsr",
              testsupport::CookieFileWriter({{0x183, {{11, m.E(m.city)}, {10, m.E(m.state)}}}, {0x200, {{0, 5}}}})
                  .Build());
    }
    void Write(const std::wstring& name, const std::vector<uint8_t>& bytes) {
        root_.WriteFile(kDir + L"\\" + name, bytes);
    }
    void Write(const std::wstring& name, const std::string& text) { root_.WriteFile(kDir + L"\\" + name, text); }
    bool Open(bool tolerate = false) { return db_.Open(kDir, false, 0, tolerate); }

    // Members are destroyed from the bottom up: the database goes before the cache it was built
    // with, the files and the archive module.
    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    FileCachePtr cache_ = FileCache::Create(256);
    AreaDatabase db_{cache_};
    AreaMap map_;
};

}  // namespace areatest
