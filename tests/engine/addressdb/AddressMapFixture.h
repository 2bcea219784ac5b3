#pragma once
// A mini map opened in a map database, with the street files and a street element file
// beside it, and an owner that hands both to street results and the address view.
#include <gtest/gtest.h>

#include <string>

#include "engine/addressdb/Forward.h"
#include "engine/addressdb/results/CityEntry.h"
#include "engine/addressdb/results/StreetEntry.h"
#include "engine/addressdb/streetfile/StreetElementFile.h"
#include "engine/addressdb/streetresults/IStreetResultOwner.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/MiniMapFolder.h"
#include "tests/support/StreetElementFileWriter.h"
#include "tests/support/TempDeviceRoot.h"

class AddressMapFixture : public ::testing::Test, public IStreetResultOwner {
protected:
    static inline const std::wstring kFolder = L"\\Card\\Maps\\Address";

    void SetUp() override { ClearThreadErrorInfo(); }
    void TearDown() override {
        file_.Close();
        db_.Close();
        static_cast<void>(GetSharedArchiveMount()->UnmountAll());
    }

    MapDatabase& GetMapDatabase() override { return db_; }
    StreetElementFile& GetStreetElementFile() override { return file_; }

    // Writes the map (and the street element file when one is given) and opens both.
    void OpenMap(const testsupport::StreetElementFileWriter* streets = nullptr) {
        map_.WriteFolder(root_, kFolder);
        ASSERT_TRUE(db_.Open((kFolder + L"\\europe.lvl").c_str(), 0));
        if (streets != nullptr) {
            root_.WriteFile(kFolder + L"\\LStreet.stre", streets->Build());
            ASSERT_TRUE(file_.Open(kFolder + L"\\LStreet.stre"));
        }
    }

    static AddressEntryPtr City(uint32_t id, const std::wstring& name, uint8_t noneFlag, uint8_t attributeA = 0) {
        NameSearchResult r;
        r.name = name;
        r.recordValue = id;
        r.noneFlag = noneFlag;
        r.thirdAttribute = attributeA;
        return AddressEntryPtr(new CityEntry(r));
    }
    static AddressEntryPtr StreetKey(uint32_t record, const std::wstring& name) {
        NameSearchResult r;
        r.name = name;
        r.recordInIndex = record;
        return AddressEntryPtr(new StreetEntry(r));
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    FileCachePtr cache_ = FileCache::Create(512);
    MapDatabase db_{cache_};
    StreetElementFile file_;
    testsupport::MiniMapFolder map_;
};
