#include "foundation/threads/GUIDebugOutput.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/debug/DebugOutput.h"

TEST(GUIDebugOutputTest, WidensEachByteAndCutsAt255) {
    platform::ClearDebugOutput();
    std::string text(300, 'x');
    text[0] = '\xE4';
    text[254] = 'E';
    text[255] = 'C';  // first character cut off
    GUIDebugOutput(text.c_str());
    GUIDebugOutput("short\n");
    GUIDebugOutput(nullptr);

    const std::vector<std::wstring> lines = platform::DebugOutputLines();
    ASSERT_EQ(lines.size(), 2u);
    std::wstring expected(255, L'x');
    expected[0] = L'\u00E4';
    expected[254] = L'E';
    EXPECT_EQ(lines[0], expected);
    EXPECT_EQ(lines[1], L"short");  // the debug output keeps lines without their end
}
