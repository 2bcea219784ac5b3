#include "desktop/updater/MessageTable.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageTableTest, LanguageCodesSelectTheirIndex) {
    const struct {
        int code;
        int index;
    } cases[] = {{1, 1}, {2, 2}, {12, 12}, {20, 13}, {21, 14}, {22, 15}, {23, 16}, {24, 17}, {26, 18},
                 {29, 19}, {32, 20}, {13, 1}, {25, 1}, {0, 1}, {-3, 1}, {33, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageIndexOf(c.code), c.index) << c.code;
        MessageTable table;
        table.SelectLanguage(c.code);
        for (uint32_t base : MessageTable::kSlotBases) {
            EXPECT_EQ(table.StringId(base), base + static_cast<uint32_t>(c.index) - 1) << c.code << " slot " << base;
        }
    }
    MessageTable turkish;
    turkish.SelectLanguage(23);
    EXPECT_EQ(turkish.StringId(kSlotFinished), 136u);
    EXPECT_EQ(turkish.StringId(7), 0u) << "no slot";
}

TEST(MessageTableTest, EveryLanguageOfAShownSlotHasTheEnglishText) {
    const struct {
        uint32_t slot;
        const wchar_t* text;
    } slots[] = {
        {1, L"% copied"},
        {121, L"Copying finished successfully."},
        {141, L"There is not enough free storage capacity on the selected drive."},
        {181, L"An error occurred."},
        {201, L"ActiveSync\u00AE is not installed. Please install ActiveSync\u00AE first."},
        {221, L"No navigation device found."},
        {281, L"Please wait until the changes have been applied."},
    };
    for (const auto& s : slots) {
        for (uint32_t index = 1; index <= 20; ++index) EXPECT_EQ(LoadResourceString(s.slot + index - 1), s.text);
    }
    for (uint32_t id : {0u, 21u, 40u, 161u, 241u, 261u, 301u, 401u, 420u, 100000u}) {
        EXPECT_EQ(LoadResourceString(id), L"") << id;
    }
    MessageTable english;
    EXPECT_EQ(english.Text(kSlotPleaseWait), L"Please wait until the changes have been applied.");
}

}  // namespace
