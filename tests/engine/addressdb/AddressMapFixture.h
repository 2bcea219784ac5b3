#pragma once
// The street map with a street element file beside it, and an owner that hands both to
// street results and the address view.
#include <gtest/gtest.h>

#include <string>

#include "engine/addressdb/Forward.h"
#include "engine/addressdb/results/CityEntry.h"
#include "engine/addressdb/results/StreetEntry.h"
#include "engine/addressdb/streetfile/StreetElementFile.h"
#include "engine/addressdb/streetresults/IStreetResultOwner.h"
#include "foundation/errors/ErrorInfo.h"
#include "tests/engine/addressdb/StreetMapTestBase.h"
#include "tests/support/writers/StreetElementFileWriter.h"

class AddressMapFixture : public StreetMapTestBase, public IStreetResultOwner {
protected:
    void SetUp() override { ClearThreadErrorInfo(); }
    void TearDown() override {
        file_.Close();
        StreetMapTestBase::TearDown();
    }

    MapDatabase& GetMapDatabase() override { return db_; }
    StreetElementFile& GetStreetElementFile() override { return file_; }

    // Writes the map (and the street element file when one is given) and opens both.
    void OpenMap(const testsupport::StreetElementFileWriter* streets = nullptr) {
        ASSERT_TRUE(Open().IsOpen());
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

    StreetElementFile file_;
};
