// The GUI test kit's own checks: what other tests rely on it for.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/errors/CGUIStreamingException.h"
#include "foundation/errors/DebugTrace.h"
#include "gui/framework/CGUIObject.h"
#include "tests/gui/framework/GuiFilesFixture.h"
#include "tests/support/gui/DebugTraceCapture.h"
#include "tests/support/writers/GuiStreamWriter.h"
#include "tests/support/gui/framework/GuiTree.h"
#include "tests/support/gui/framework/RecordingSndWrap.h"
#include "tests/support/gui/framework/ScriptedStreamReader.h"

namespace {

using testsupport::GuiStreamFormat;
using testsupport::GuiStreamWriter;

TEST(GuiTestKitTest, ValuesReadBackEqualInBothFormats) {
    for (GuiStreamFormat format : {GuiStreamFormat::Binary, GuiStreamFormat::TaggedText}) {
        GuiStreamWriter out(format);
        out.Int(-123456).Hex(0x00FF8040u).Float(-2.75f).Float(1.0f / 3).Short(300).Bool(true).Bool(false);
        out.String("Straße");
        ASSERT_EQ(out.Error(), "");
        BytesStream stream(out.Bytes());
        CGUIStreamReader& reader = UseReader(format);
        reader.SetStream(&stream.file);
        EXPECT_EQ(reader.ReadInt(), -123456);
        EXPECT_EQ(reader.ReadHex(), 0x00FF8040u);
        EXPECT_EQ(reader.ReadFloat(), -2.75f);
        EXPECT_EQ(reader.ReadFloat(), 1.0f / 3);
        EXPECT_EQ(reader.ReadShort(), 300);
        EXPECT_TRUE(reader.ReadBool());
        EXPECT_FALSE(reader.ReadBool());
        EXPECT_STREQ(reader.ReadString().GetUtf8(), "Straße");
        reader.ReleaseStream();
    }
    CGUIBinaryStreamReader::DeleteInstance();
    CGUITaggedTextStreamReader::DeleteInstance();
}

TEST(GuiTestKitTest, ScriptedReaderChecksTypesAndEnds) {
    using testsupport::ScriptedStreamReader;
    ASSERT_TRUE(ScriptedStreamReader::CreateInstance());
    EXPECT_FALSE(ScriptedStreamReader::CreateInstance());
    ScriptedStreamReader& reader = *ScriptedStreamReader::GetScripted();
    EXPECT_EQ(CGUIStreamReader::GetInstance(), &reader);
    reader.SetScript({1, ScriptedStreamReader::Hex{0xAB}, std::string("x")});
    EXPECT_EQ(reader.ReadInt(), 1);
    EXPECT_THROW(reader.ReadInt(), std::logic_error);
    EXPECT_EQ(reader.ReadHex(), 0xABu);
    EXPECT_STREQ(reader.ReadString().GetUtf8(), "x");
    EXPECT_THROW(reader.ReadBool(), CGUIStreamingException);
    ScriptedStreamReader::DeleteInstance();
    EXPECT_EQ(CGUIStreamReader::GetInstance(), nullptr);
}

TEST(GuiTestKitTest, TreeDescriptionsBuildAndRefuseBadText) {
    auto tree = testsupport::BuildGuiTree("C#1(0,0,10,10)!ey [ O#2(1,2,3,4)!gs ]");
    EXPECT_EQ(testsupport::DumpGuiTree(tree.get()),
              "C#1 0,0 10x10 drawn 0,0 10x10 [y]\n"
              "  O#2 1,2 3x4 drawn 1,2 3x4 [fgs]\n");
    for (const char* bad : {"", "X(0,0,1,1)", "O(0,0,1)", "O(0,0,1,1) [ ]", "C(0,0,1,1) [", "O(0,0,1,1)!t",
                            "O(0,0,1,1) O(0,0,1,1)"}) {
        EXPECT_THROW(testsupport::BuildGuiTree(bad), std::invalid_argument) << bad;
    }
}

TEST(GuiTestKitTest, RecordingSoundWrapperLogsLoadsAndUnloads) {
    auto* sound = testsupport::RecordingSndWrap::CreateInstance();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(testsupport::RecordingSndWrap::CreateInstance(), nullptr);
    sound->LoadSnd(CGUIString("click.wav"), 1, 0);
    EXPECT_STREQ(sound->GetSoundFile(1), "click.wav");
    EXPECT_EQ(sound->GetSoundFile(3), nullptr);
    sound->DeInit();
    EXPECT_EQ(sound->Calls(), (std::vector<std::string>{"LoadSnd click.wav 1 0", "UnloadSnd 0", "UnloadSnd 1",
                                                        "UnloadSnd 2"}));
    CSndWrap::DeleteInstance();
    EXPECT_EQ(CSndWrap::GetInstance(), nullptr);
}

TEST(GuiTestKitTest, DebugTraceCaptureSeesTheFormatTextsWhileItLives) {
    DebugTrace(L"before\n");
    {
        testsupport::DebugTraceCapture capture;
        DebugTrace(L"Created %ls\n", L"Routing");
        DebugTrace(L"Opened RariDidCoreImpl\n");
        EXPECT_EQ(capture.Lines(), (std::vector<std::wstring>{L"Created %ls\n", L"Opened RariDidCoreImpl\n"}));
    }
    EXPECT_EQ(GetDebugTraceSink(), nullptr);
}

}  // namespace
