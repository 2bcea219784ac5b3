/*
 * Writes small resolution config files and checks which record the reader picks, how it converts
 * the values and what it leaves behind on failure. A read looks for the record whose key equals
 * the screen resolution, such as 480x272, and stores its file names and scale factors where the
 * global getters find them. It uses a temporary text reader, so the tests also check that the
 * binary reader is current again afterwards. The last test needs no config and checks only the
 * landscape rule.
 */
#include "app/shell/CConfigReader.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "gui/framework/CGUITaggedTextStreamReader.h"
#include "tests/app/shell/ShellFixture.h"

namespace {

using testsupport::ResolutionConfigWriter;
using testsupport::ResolutionRecordDesc;

// All the names derive from the tag, so a single stored value already tells which record was used.
ResolutionRecordDesc Record(const std::string& key, const std::string& tag, float sx = 1.0f, float sy = 1.0f) {
    return {key, tag + ".img", tag + "\\", tag + ".prop", tag + ".font", tag + ".snd", sx, sy};
}

std::string ScreenKey() {
    // Thirty-two characters hold any two ints with the x between them and the terminator.
    char key[32];
    std::snprintf(key, sizeof key, "%dx%d", CGfxWrap::GetInstance()->GetScreenWidth(),
                  CGfxWrap::GetInstance()->GetScreenHeight());
    return key;
}

class ConfigReaderTest : public ShellTest {};

TEST_F(ConfigReaderTest, StoresTheRecordOfTheScreensResolution) {
    // The matching record comes second, so the reader has to get past one that does not match.
    WriteConfig(ResolutionConfigWriter()
                    .SetDialogTableFile("Dialogs.xml")
                    .Record(Record("320x240", "small", 0.75f, 0.75f))
                    .Record(Record("480x272", "wide", 1.0f, 1.5f)));
    // Makes sure the fixture's screen has the size the record was written for.
    ASSERT_EQ(ScreenKey(), "480x272");
    ASSERT_TRUE(CConfigReader::ReadConfigForResolution(CGUIString(ScreenKey().c_str())));
    EXPECT_STREQ(GetDialogInfoFile().GetUtf8(), "Dialogs.xml");
    EXPECT_STREQ(GetImageResourceFile().GetUtf8(), "wide.img");
    EXPECT_STREQ(GetDialogPath().GetUtf8(), "wide\\");
    EXPECT_STREQ(GetPropertiesFile().GetUtf8(), "wide.prop");
    EXPECT_STREQ(GetFontResourceFile().GetUtf8(), "wide.font");
    EXPECT_STREQ(GetSoundResourceFile().GetUtf8(), "wide.snd");
    EXPECT_EQ(GetScaleFactorX(), 0x10000);
    EXPECT_EQ(GetScaleFactorY(), 0x18000);
    EXPECT_TRUE(BinaryReaderIsCurrent());
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(ConfigReaderTest, ScaleFactorsAreTheFloatTimes65536TruncatedAndHeldInRange) {
    // 1.5 times 65536 is 98304, or 0x18000. 1.00001 gives about 65536.66 and loses its fraction,
    // and factors beyond the 32-bit range stop at its ends.
    const struct {
        float factor;
        int32_t fixed;
    } cases[] = {{1.0f, 0x10000}, {1.5f, 0x18000}, {0.75f, 0xC000}, {-0.5f, -0x8000},
                 {1.00001f, 0x10000}, {1e20f, INT32_MAX}, {-1e20f, INT32_MIN}};
    for (const auto& c : cases) {
        WriteConfig(ResolutionConfigWriter().Record(Record("480x272", "r", c.factor, c.factor)));
        ASSERT_TRUE(CConfigReader::ReadConfigForResolution(CGUIString("480x272")));
        EXPECT_EQ(GetScaleFactorX(), c.fixed) << c.factor;
        EXPECT_EQ(GetScaleFactorY(), c.fixed) << c.factor;
    }
}

TEST_F(ConfigReaderTest, AMatchingFirstRecordEndsTheRead) {
    // What follows the first record would fail to read.
    ResolutionConfigWriter config;
    std::vector<uint8_t> bytes = config.Record(Record("320x240", "first")).Build();
    const std::string garbage = "<Resolution>\n<Key>480x";
    // Takes off the closing tag, so the unfinished second record follows directly after the first
    // one. The read can succeed only if it stops at the match.
    bytes.resize(bytes.size() - std::string("</Config>\n").size());
    bytes.insert(bytes.end(), garbage.begin(), garbage.end());
    WriteDisk(CConfigReader::kFileName, bytes);
    ASSERT_TRUE(CConfigReader::ReadConfigForResolution(CGUIString("320x240")));
    EXPECT_STREQ(GetDialogPath().GetUtf8(), "first\\");
}

TEST_F(ConfigReaderTest, FailuresLeaveTheBinaryReaderCurrent) {
    // Every case must throw and also log the same text once. A wrong version is refused even
    // though a matching record is present.
    const struct {
        const char* name;
        ResolutionConfigWriter file;
        const char* key;
        const char* message;
    } cases[] = {
        {"wrong version", ResolutionConfigWriter().SetVersion(2).Record(Record("480x272", "r")), "480x272",
         "CConfigReader::ReadConfigForResolution: Invalid file version 2.\n"},
        {"no record for the screen", ResolutionConfigWriter().Record(Record("320x240", "r")), "480x272",
         "CConfigReader::ReadConfigForResolution: No record for resolution 480x272.\n"},
        // The key comparison is exact.
        {"capital X", ResolutionConfigWriter().Record(Record("480X272", "r")), "480x272",
         "CConfigReader::ReadConfigForResolution: No record for resolution 480x272.\n"},
        {"no records at all", ResolutionConfigWriter(), "480x272",
         "CConfigReader::ReadConfigForResolution: No record for resolution 480x272.\n"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        errors.Clear();
        WriteConfig(c.file);
        EXPECT_EQ(ThrownText([&] { CConfigReader::ReadConfigForResolution(CGUIString(c.key)); }), c.message);
        EXPECT_EQ(errors.Errors(), std::vector<std::string>{c.message});
        EXPECT_TRUE(BinaryReaderIsCurrent());
        // The reader made for the read is gone again.
        EXPECT_EQ(CGUITaggedTextStreamReader::SetAsCurrent(), 0);
        // The check above asked for the text reader, so the binary one is selected again for the
        // next round.
        CGUIBinaryStreamReader::SetAsCurrent();
    }
}

TEST_F(ConfigReaderTest, AMissingFileLogsAndLeavesTheValuesEmpty) {
    // A missing file is reported by the return value and the log, not by an exception as with a
    // bad file. Names stay empty and scale factors 0, so a caller has to heed the result.
    EXPECT_FALSE(CConfigReader::ReadConfigForResolution(CGUIString("480x272")));
    EXPECT_EQ(errors.Last(), "CConfigReader::ReadConfigForResolution: Could not open file BinaryConfig.xml.\n");
    EXPECT_TRUE(GetDialogInfoFile().IsEmpty());
    EXPECT_TRUE(GetDialogPath().IsEmpty());
    EXPECT_TRUE(GetSoundResourceFile().IsEmpty());
    EXPECT_EQ(GetScaleFactorX(), 0);
    EXPECT_EQ(GetScaleFactorY(), 0);
    EXPECT_TRUE(BinaryReaderIsCurrent());
}

// Needs no shell fixture, because it creates the graphics wrapper itself with each size. A square
// screen does not count as landscape.
TEST(LandscapeScreenTest, WiderThanHighIsLandscape) {
    const struct {
        int32_t width, height;
        bool landscape;
    } cases[] = {{480, 272, true}, {240, 320, false}, {320, 320, false}};
    for (const auto& c : cases) {
        ASSERT_NE(testsupport::RecordingGfxWrap::CreateInstance(c.width, c.height), nullptr);
        EXPECT_EQ(IsLandscapeScreen(), c.landscape) << c.width << "x" << c.height;
        // There is one global wrapper, so it has to go before the next size can be created.
        CGfxWrap::DeleteInstance();
    }
}

}  // namespace
