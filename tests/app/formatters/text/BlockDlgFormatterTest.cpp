/*
 * Checks how the six entries of the block dialog's record are filled from the distance lists in
 * the settings. Tests that need lists write a settings folder under a temporary device root, load
 * the SettingsStore singleton from it, force the unit settings and then ask the formatter for a
 * record. The store and the forced units outlive a single test, so the fixture resets both.
 */
#include "app/formatters/text/CBlockDlgFormatter.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "app/formatters/text/UnitSettings.h"
#include "foundation/settings/SettingsStore.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

constexpr wchar_t kBlockBase[] = L"\\Qelmo\\";
constexpr wchar_t kBlockFolder[] = L"\\Qelmo\\Settings";

std::string BlockSettingsXml(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Settings>\n    <Product>WF</Product>\n"
           "    <Version>6.0</Version>\n" +
           body + "</Settings>\n";
}

// A list is the run of elements under the path, in document order.
std::string BlockValues(const char* unit, std::initializer_list<const char*> values) {
    std::string body;
    // Each value becomes its own sibling element, so "500" and "1760" with Yard give two Yard
    // elements in that order.
    for (const char* v : values) body += std::string("        <") + unit + ">" + v + "</" + unit + ">\n";
    return body;
}

std::string BlockList(const std::string& values) { return "    <Blocking><Distance>\n" + values + "    </Distance></Blocking>\n"; }

// Eight metre values (the first six are shown) and two yard values.
const std::string kBlockingLists =
    BlockList(BlockValues("Meter", {"500", "1000", "2500", "2.7", "5000", "10000", "20000", "30000"}) +
              BlockValues("Yard", {"500", "1760"}));

class BlockDlgFormatterTest : public ::testing::Test {
protected:
    void SetUp() override { SettingsStore::ResetInstanceForTesting(); }
    void TearDown() override {
        // The override holds for the whole process; nullopt withdraws it so that later tests do
        // not inherit these units.
        OverrideUnitSettingsForTesting(std::nullopt);
        SettingsStore::ResetInstanceForTesting();
    }

    // The files have to be on disk and the base path set before the store loads. The ASSERT needs
    // a void function and leaves only this helper, not the calling test.
    void Load(const std::string& applicationBody) {
        root.WriteFile(std::wstring(kBlockFolder) + L"\\ApplicationSettings.xml", BlockSettingsXml(applicationBody));
        for (const wchar_t* name : {L"\\UserData.xml", L"\\UserSettings.xml", L"\\UserSettingsLanguage.xml"}) {
            root.WriteFile(std::wstring(kBlockFolder) + name, BlockSettingsXml(""));
        }
        CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
        store->SetBasePath(kBlockBase);
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
    }

    static std::string Text(const BlockDistanceEntry& entry) { return entry.text.GetUtf8(); }

    TempDeviceRoot root;
    CBlockDlgFormatter formatter;
};

TEST_F(BlockDlgFormatterTest, MetricListFillsSixEntries) {
    Load(kBlockingLists);
    OverrideUnitSettingsForTesting(UnitSettings{false, 0});
    BlockDistanceRecord record;
    EXPECT_TRUE(formatter.GetData(record));
    // Below 1000 a value stays in metres, so 2.7 reads "2.7 m", while its whole-number value is
    // cut to 2.
    const char* texts[] = {"500 m", "1 km", "2.5 km", "2.7 m", "5 km", "10 km"};
    const uint32_t values[] = {500, 1000, 2500, 2, 5000, 10000};
    for (size_t i = 0; i < BlockDistanceRecord::kEntryCount; ++i) {
        EXPECT_EQ(Text(record.entries[i]), texts[i]) << i;
        EXPECT_EQ(record.entries[i].value, values[i]) << i;
    }
}

TEST_F(BlockDlgFormatterTest, ImperialReadsTheYardList) {
    Load(kBlockingLists);
    OverrideUnitSettingsForTesting(UnitSettings{true, 0});
    BlockDistanceRecord record;
    // The yard list has two values, so entry 2 gets none and must keep the text it had before the
    // call.
    record.entries[2].text = CGUIString("initial");
    EXPECT_TRUE(formatter.GetData(record));
    EXPECT_EQ(Text(record.entries[0]), "500 yd");
    EXPECT_EQ(Text(record.entries[1]), "1 mi");
    // The text changes to miles, but the value stays in yards: 1760 yards make one mile.
    EXPECT_EQ(record.entries[1].value, 1760u);
    EXPECT_EQ(Text(record.entries[2]), "initial");
}

TEST_F(BlockDlgFormatterTest, MissingEmptyOrOddListsWriteNothingUnsafe) {
    struct Case {
        std::string body;
        bool written;
    };
    const Case cases[] = {{"", false},
                          {"    <Blocking><Distance></Distance></Blocking>\n", false},
                          {BlockList(BlockValues("Meter", {"3.4e38", "-3.4e38"})), true}};
    for (const Case& c : cases) {
        // SetUp runs once for the whole test, so the loop resets the store itself before it loads
        // the next body.
        SettingsStore::ResetInstanceForTesting();
        Load(c.body);
        OverrideUnitSettingsForTesting(UnitSettings{false, 0});
        BlockDistanceRecord record;
        EXPECT_TRUE(formatter.GetData(record));
        EXPECT_EQ(record.entries[0].text.IsEmpty(), !c.written) << c.body;
        EXPECT_TRUE(record.entries[2].text.IsEmpty());
        if (c.written) {
            // Neither number fits into 32 unsigned bits. The value saturates at the nearer end of
            // the range, the maximum for 3.4e38 and 0 for -3.4e38.
            EXPECT_EQ(record.entries[0].value, UINT32_MAX);
            EXPECT_EQ(record.entries[1].value, 0u);
            // The float nearest to -3.4e38 is slightly smaller in size, so its digits begin with
            // 3399 and not with 34.
            EXPECT_EQ(Text(record.entries[1]).substr(0, 5), "-3399");
        }
    }
}

TEST_F(BlockDlgFormatterTest, RecordOfAnotherKindIsRefused) {
    struct Other : FormatterRecord {};
    Other other;
    EXPECT_FALSE(formatter.GetData(other));
}

}  // namespace
