/*
 * Checks the two formatters that fill the address input and map availability records. What they
 * read is replaced piece by piece: settings documents loaded into the store, an override for the
 * feature byte, the dialog state stack and a fake MapFunctionality that records its questions. The
 * overrides and the stack are shared by all tests, so TearDown clears them before the base fixture
 * goes down.
 */
#include "app/formatters/status/CAddressInputStyleFormatter.h"
#include "app/formatters/status/CMapAvailabilityFormatter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/formatters/status/CoreComponents.h"
#include "app/shell/states/CDialogStateStack.h"
#include "engine/mapdb/functionality/MapFunctionality.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/formatters/FormatterKit.h"

namespace {

// The maps on the card and whether one is open, and what it was asked.
class CardMaps final : public MapFunctionality {
public:
    CardMaps() : MapFunctionality(nullptr, 64, L"\\RariDid.ini", L"") {}
    // Appends to the caller's list without clearing it. The returned number is set separately from
    // the names, so a test can answer -1 without touching the list.
    int GetMapList(std::vector<std::wstring>& out) override {
        out.insert(out.end(), names.begin(), names.end());
        return answer;
    }
    bool IsMapOpen(const wchar_t* mapPath) override {
        // A wstring cannot be built from a null pointer, so a null path is recorded as a readable
        // word that the test can compare.
        openQueries.push_back(mapPath == nullptr ? L"(null)" : mapPath);
        return open;
    }
    std::vector<std::wstring> names;
    int answer = 0;
    bool open = false;
    std::vector<std::wstring> openQueries;
};

class TargetSelectionTest : public testsupport::FormatterKitTest {
protected:
    void TearDown() override {
        OverrideFeatureByte5ForTesting(std::nullopt);
        // The override holds the address of a local object of the test, which is gone by now, so
        // it must be cleared before more code runs.
        OverrideMapFunctionalityForTesting(std::nullopt);
        CDialogStateStack::ReleaseInstance();
        FormatterKitTest::TearDown();
    }
    // Called once for each row, so every call writes the documents anew and loads them again.
    void LoadUserSettings(const std::string& display) {
        WriteSettingsDocuments(device, L"\\Qelmo\\Settings", {.user = display});
        store->SetBasePath(L"\\Qelmo\\");
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
    }
};

TEST_F(TargetSelectionTest, InputOrderNeedsFeatureByte5) {
    struct Case {
        const char* display;
        uint8_t byte5;
        bool callersOrder;
        bool inputStyle;
        bool inputOrder;
    };
    // The order ends up true only if byte 5 is not 0 and the setting, or the caller's value where
    // the setting is missing, is true. With the setting at 1, byte 0 turns a caller's true into
    // false, while byte 4 turns a caller's false into true. With no setting and byte 1 the
    // caller's value stays. The style ignores the byte.
    const Case cases[] = {
        {"<Display><AddressInputStyle>1</AddressInputStyle><AddressInputOrder>1</AddressInputOrder></Display>", 0,
         true, true, false},
        {"<Display><AddressInputStyle>1</AddressInputStyle><AddressInputOrder>1</AddressInputOrder></Display>", 4,
         false, true, true},
        {"<Display><AddressInputStyle>0</AddressInputStyle><AddressInputOrder>0</AddressInputOrder></Display>", 1,
         true, false, false},
        // Missing settings: no style; the order stays as the caller set it.
        {"", 1, true, false, true},
        {"", 1, false, false, false},
        {"", 0, true, false, false},
    };
    CAddressInputStyleFormatter formatter;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.display << ", byte 5 " << int{c.byte5} << ", caller " << c.callersOrder);
        LoadUserSettings(c.display);
        OverrideFeatureByte5ForTesting(c.byte5);
        AddressInputStyle style;
        // Preset to true so that the rows without a setting prove that false is written. The order
        // is different: its preset is an input to the formatter.
        style.inputStyle = true;
        style.inputOrder = c.callersOrder;
        EXPECT_TRUE(formatter.GetData(style));
        EXPECT_EQ(style.inputStyle, c.inputStyle);
        EXPECT_EQ(style.inputOrder, c.inputOrder);
    }
}

TEST_F(TargetSelectionTest, InputStyleCarriesTheCurrentDialogStateType) {
    LoadUserSettings("<Display><AddressInputOrder>1</AddressInputOrder></Display>");
    ASSERT_TRUE(CDialogStateStack::GetInstance()->SetCurrentType(42));
    CAddressInputStyleFormatter formatter;
    AddressInputStyle style;
    // The caller and the setting both ask for the order here, so only the absent feature byte can
    // turn it off.
    style.inputOrder = true;
    EXPECT_TRUE(formatter.GetData(style));
    EXPECT_EQ(style.dialogStateType, 42);
    EXPECT_FALSE(style.inputOrder);  // no core: no address database, so no byte 5
    MapAvailability other;
    EXPECT_FALSE(formatter.GetData(other));
}

TEST_F(TargetSelectionTest, MapAvailabilityAsksForAnyOpenMapAndTheCardsMaps) {
    CMapAvailabilityFormatter formatter;
    MapAvailability availability;
    // Both start as true, so the call without a core must write false and cannot just leave the
    // record alone.
    availability.mapOpen = availability.mapsInstalled = true;
    EXPECT_TRUE(formatter.GetData(availability));  // no core
    EXPECT_FALSE(availability.mapOpen);
    EXPECT_FALSE(availability.mapsInstalled);

    CardMaps maps;
    OverrideMapFunctionalityForTesting(&maps);
    // A negative answer means no maps installed, but GetData still returns true: the record is
    // valid, with both fields false.
    maps.answer = -1;  // no map on the card (or no core link)
    EXPECT_TRUE(formatter.GetData(availability));
    EXPECT_FALSE(availability.mapOpen);
    EXPECT_FALSE(availability.mapsInstalled);
    // Exactly one question with a null path, which asks for any open map and not for a certain
    // one.
    EXPECT_EQ(maps.openQueries, std::vector<std::wstring>{L"(null)"});

    // One map with an answer of 1 sets mapsInstalled, and the open flag passes through to mapOpen.
    maps.names = {L"\\Card\\Maps\\Europe.map"};
    maps.answer = 1;
    maps.open = true;
    EXPECT_TRUE(formatter.GetData(availability));
    EXPECT_TRUE(availability.mapOpen);
    EXPECT_TRUE(availability.mapsInstalled);
    AddressInputStyle other;
    EXPECT_FALSE(formatter.GetData(other));
}

}  // namespace
