/*
 * Exercises the ring of debug lines, the copy of error lines to stderr, the record of message
 * boxes and the module path override. All of these are reached through free functions and outlive
 * a single test. Each test therefore clears what it reads first and puts settings back at the end.
 */
#include "platform/debug/DebugOutput.h"

#include <gtest/gtest.h>

namespace {

TEST(DebugOutput, RingKeepsLastLines) {
    platform::ClearDebugOutput();
    platform::OutputDebugString(L"first\r\n");
    EXPECT_EQ(platform::DebugOutputLines(), std::vector<std::wstring>{L"first"});
    // With "first", 1101 lines go into 1024 places, so 77 drop out: "first" and 0 to 75. That
    // leaves 76 as the oldest.
    for (int i = 0; i < 1100; ++i) platform::OutputDebugString(std::to_wstring(i));
    auto lines = platform::DebugOutputLines();
    ASSERT_EQ(lines.size(), 1024u);
    EXPECT_EQ(lines.front(), L"76");
    EXPECT_EQ(lines.back(), L"1099");
    platform::ClearDebugOutput();
    EXPECT_TRUE(platform::DebugOutputLines().empty());
}

// The program's mode: only error lines reach stderr; every line still reaches the ring.
TEST(DebugOutput, ErrorLinesAloneGoToStderr) {
    struct Case {
        const wchar_t* line;
        const char* onStderr;
    };
    // The prefix counts only at the very start and with its blank. A line without a line end gets
    // one on stderr.
    const Case cases[] = {
        {L"ERROR: CMyGUI::Init: Could not open resource file.\n", "ERROR: CMyGUI::Init: Could not open resource file.\n"},
        {L"ERROR: ", "ERROR: \n"},
        {L"map opened", ""},
        {L"ERROR:no blank", ""},
        {L" ERROR: indented", ""},
    };
    platform::SetErrorLinesToStderr(true);
    for (const Case& c : cases) {
        platform::ClearDebugOutput();
        testing::internal::CaptureStderr();
        platform::OutputDebugString(c.line);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.onStderr);
        EXPECT_EQ(platform::DebugOutputLines().size(), 1u);
    }
    // With the mode off, even a line with the prefix must stay off stderr.
    platform::SetErrorLinesToStderr(false);
    testing::internal::CaptureStderr();
    platform::OutputDebugString(L"ERROR: after the run");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    platform::ClearDebugOutput();
}

TEST(DebugOutput, MessageBoxesAreRecorded) {
    platform::ClearMessageBoxes();
    EXPECT_EQ(platform::MessageBox(L"Text", L"Title", 0x30), platform::kIdOk);
    auto boxes = platform::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"Text");
    EXPECT_EQ(boxes[0].title, L"Title");
    EXPECT_EQ(boxes[0].flags, 0x30u);
    platform::ClearMessageBoxes();
    EXPECT_TRUE(platform::MessageBoxes().empty());
}

TEST(DebugOutput, ModulePath) {
    const std::string real = platform::GetModulePath();
    EXPECT_NE(real.find("platform_tests"), std::string::npos);
    platform::SetModulePath("/x/qelmo");
    EXPECT_EQ(platform::GetModulePath(), "/x/qelmo");
    // This call drops the override, so the path found at the start must come back.
    platform::SetModulePath("");
    EXPECT_EQ(platform::GetModulePath(), real);
}

}  // namespace
