/*
 * Looks up country names by number and language in a Countries.fsr written for the test, checking
 * which name is displayed, which second name goes with it and which language code is reported.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/mapdb/places/PlaceEntryNames.h"
#include "engine/mapdb/records/FsrFile.h"
#include "tests/engine/mapdb/areas/AreaFixture.h"

namespace {

using areatest::kDir;

class PlaceEntryNamesTest : public areatest::AreaDatabaseTestBase {
protected:
    void SetUp() override {
        AreaDatabaseTestBase::SetUp();
        Write(L"Countries.fsr", testsupport::CountryNamesInLanguages().Build());
        ASSERT_TRUE(names_.OpenFromFile((kDir + L"\\Countries.fsr").c_str()));
    }

    FsrFile names_{cache_};
};

TEST_F(PlaceEntryNamesTest, WantedLanguageFirstThenTheSecondName) {
    struct Case {
        uint16_t number, wanted;
        std::wstring display, second;
        uint16_t code;
    };
    // The code tells which name was shown: 49 has no name in language 2 and reports 1 with the
    // second name, while 51 has neither name and reports 0, yet its read still succeeds.
    const Case cases[] = {
        {49, 1, L"Deutschland", L"Germany", 1},
        {49, 3, L"Allemagne", L"Germany", 3},
        {49, 2, L"Germany", L"Germany", 1},  // no name in language 2: the second name and its code
        {49, 101, L"Germany", L"Germany", 101},
        {50, 2, L"\u00D6sterreich", L"", 2},  // Windows-1252, as stored
        {50, 7, L"bosnia and herzegovina", L"", 7},
        {51, 1, L"", L"", 0},  // neither
        {40, 1, std::wstring(64, L'x'), L"", 1},  // a full field without terminator
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << "/" << c.wanted);
        PlaceEntryNames names;
        ASSERT_TRUE(ReadPlaceEntryNames(names_, c.number, c.wanted, names));
        EXPECT_EQ(names.displayName, c.display);
        EXPECT_EQ(names.secondName, c.second);
        EXPECT_EQ(names.nameCode, c.code);
    }
    // A failed read must leave the caller's display name as it was, so the object starts with a
    // text that no record supplies.
    PlaceEntryNames untouched{L"keep", L"keep", 9};
    EXPECT_FALSE(ReadPlaceEntryNames(names_, 52, 1, untouched));
    EXPECT_EQ(untouched.displayName, L"keep");
    // This file is not opened, so the read fails even for 49, which names_ does contain.
    FsrFile closed{cache_};
    EXPECT_FALSE(ReadPlaceEntryNames(closed, 49, 1, untouched));
}

}  // namespace
