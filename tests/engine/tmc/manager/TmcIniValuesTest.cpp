/*
 * Checks how the last known station is read from and written to an ini file, using real files
 * under a temporary device root. Reading must turn everything unusable into an empty optional, and
 * writing must leave foreign sections and keys untouched.
 */
#include "engine/tmc/manager/TmcIniValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempDeviceRoot.h"

namespace {

constexpr wchar_t kIni[] = L"\\RariDid.ini";

TEST(TmcIniValuesTest, ReadsOnlyWholeNumbersInRange) {
    TempDeviceRoot root;
    // The second case shows that names match in any letter case and that spaces around the equals
    // sign are allowed. It also shows that a code of 0 is a value, not a missing one. 5000 and
    // 70000 are out of range, and "10x" is refused whole, not read as 10. Keys under [GPS] do not
    // count.
    const struct {
        std::string text;
        std::optional<int32_t> frequency;
        std::optional<int32_t> pi;
    } cases[] = {
        {"[TMC]\nLastKnownFreq=1015\nLastKnownPiCode=53833\n", 1015, 53833},
        {"[tmc]\r\nlastknownfreq = 875\r\nLastKnownPiCode=0\r\n", 875, 0},
        {"[TMC]\nLastKnownFreq=5000\nLastKnownPiCode=70000\n", std::nullopt, std::nullopt},
        {"[TMC]\nLastKnownFreq=10x\nLastKnownPiCode=-1\n", std::nullopt, std::nullopt},
        {"[TMC]\nLastKnownFreq=\nUnknown=3\n", std::nullopt, std::nullopt},
        {"[GPS]\nLastKnownFreq=1015\n", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        root.WriteFile(kIni, c.text);
        const TmcIniValues values = TmcIniValues::Read(kIni);
        EXPECT_EQ(values.frequency, c.frequency) << c.text;
        EXPECT_EQ(values.piCode, c.pi) << c.text;
    }
    EXPECT_FALSE(TmcIniValues::Read(L"\\Missing.ini").frequency.has_value());
}

TEST(TmcIniValuesTest, WriteReplacesOrAddsKeysAndKeepsTheRest) {
    TempDeviceRoot root;
    root.WriteFile(kIni, "[GPS]\r\nAutoLog=1\r\n[TMC]\r\nLastKnownFreq=900\r\nOther=x\r\n\r\n[Map]\r\nA=1\r\n");
    TmcIniValues values;
    values.frequency = 1043;
    values.piCode = 53833;
    // The frequency is replaced on its own line, while the missing code goes to the end of [TMC],
    // ahead of the blank line before [Map].
    ASSERT_TRUE(values.Write(kIni));
    const std::vector<uint8_t> bytes = root.ReadFile(kIni);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "[GPS]\r\nAutoLog=1\r\n[TMC]\r\nLastKnownFreq=1043\r\nOther=x\r\nLastKnownPiCode=53833\r\n\r\n[Map]\r\nA=1\r\n");

    // A key twice (a second section of the name): the written first line is what reads back.
    root.WriteFile(kIni, "[TMC]\nLastKnownFreq= 900 \n[tmc]\nLastKnownFreq=1017\nLastKnownPiCode=1\nLastKnownPiCode=2\n");
    ASSERT_TRUE(values.Write(kIni));
    const TmcIniValues twice = TmcIniValues::Read(kIni);
    EXPECT_EQ(twice.frequency, 1043);
    EXPECT_EQ(twice.piCode, 53833);

    // With no file there, Write has to create it together with what Read needs to find the keys
    // again.
    ASSERT_TRUE(values.Write(L"\\New.ini"));
    const TmcIniValues back = TmcIniValues::Read(L"\\New.ini");
    EXPECT_EQ(back.frequency, 1043);
    EXPECT_EQ(back.piCode, 53833);
}

}  // namespace
