// The open-file request over the platform's dialog, answered by a script here.
#include "foundation/files/FileOpenDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/dialogs/OpenFileDialog.h"

namespace {

// The scripted answer and the recorded request are kept by the platform layer, outside the dialog
// object. They are cleared before and after each test so that none sees another's.
class FileOpenDialogTest : public ::testing::Test {
protected:
    FileOpenDialogTest() { platform::ClearOpenFileRequests(); }
    ~FileOpenDialogTest() override { platform::ClearOpenFileRequests(); }
};

TEST_F(FileOpenDialogTest, AChosenFileIsKept) {
    // The answer has to be in place before Show, which takes it instead of asking a user.
    platform::ScriptOpenFileAnswer(L"\\Card\\Maps\\Europe.map");
    FileOpenDialog dialog(nullptr, L"Choose a map", nullptr);
    // Before Show the path is an empty string, not null.
    EXPECT_STREQ(dialog.GetPath(), L"");
    ASSERT_TRUE(dialog.Show());
    EXPECT_STREQ(dialog.GetPath(), L"\\Card\\Maps\\Europe.map");
    const auto request = platform::LastOpenFileRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->structSize, 76u);
    EXPECT_EQ(request->maxFile, 260u);
    EXPECT_EQ(request->filter, (std::vector<std::wstring>{L"All files", L"*.*"}));
    // The prompt stays with the request.
    EXPECT_EQ(request->title, L"");
    EXPECT_STREQ(dialog.GetPrompt(), L"Choose a map");
}

TEST_F(FileOpenDialogTest, CancelledOrOverlongAnswers) {
    FileOpenDialog cancelled(nullptr, nullptr, nullptr);
    // With no answer scripted the dialog counts as cancelled.
    EXPECT_FALSE(cancelled.Show());
    // A null prompt reads back as an empty string.
    EXPECT_STREQ(cancelled.GetPrompt(), L"");

    platform::ScriptOpenFileAnswer(std::wstring(400, L'a'));
    const std::wstring longPrompt(300, L'p');
    FileOpenDialog dialog(nullptr, longPrompt.c_str(), nullptr);
    // An answer that is too long still counts as a choice. The path buffer has 260 places
    // including the final zero, so 259 of the 400 characters remain; the prompt is cut at the same
    // length.
    ASSERT_TRUE(dialog.Show());
    EXPECT_EQ(std::wstring(dialog.GetPath()), std::wstring(259, L'a'));
    EXPECT_EQ(std::wstring(dialog.GetPrompt()), std::wstring(259, L'p'));

    platform::OpenFileName wrongSize;
    wrongSize.structSize = 12;
    // The platform call checks the size field before it answers, and a null request is refused as
    // well.
    EXPECT_FALSE(platform::GetOpenFileName(&wrongSize));
    EXPECT_FALSE(platform::GetOpenFileName(nullptr));
}

}  // namespace
