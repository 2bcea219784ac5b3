#include "desktop/remote/DeviceHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/TextConvert.h"
#include "tests/support/FakeRemoteApi.h"

namespace {

using testsupport::FakeRemoteApi;
using Calls = std::vector<std::string>;

std::vector<uint8_t> Utf16(const std::u16string& text, bool terminated = true) {
    std::vector<uint8_t> bytes;
    for (char16_t unit : text) {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    if (terminated) bytes.insert(bytes.end(), {0, 0});
    return bytes;
}

class DeviceHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        api.AddFolder(L"\\Mounted Volume\\sub\\deeper");
        api.AddFile(L"\\Mounted Volume\\sub\\a.txt", {'a'});
        api.AddFile(L"\\Mounted Volume\\sub\\b.txt", {'b'});
        api.AddFile(L"\\Mounted Volume\\sub\\c.bin", {'c'});
        api.AddFile(L"\\Mounted Volume\\large.bin", std::vector<uint8_t>(300000, 1));
    }

    FakeRemoteApi api;
    DeviceHelper helper{api};
};

TEST_F(DeviceHelperTest, FreeSpaceAsksTheHelperWithTheFolderBlock) {
    api.invokeOutput = Utf16(u"123456789abc");
    EXPECT_EQ(helper.GetFreeDiskSpace(L"\\Mounted Volume"), 123456789u);
    ASSERT_EQ(api.invokes.size(), 1u);
    const FakeRemoteApi::InvokeCall& call = api.invokes[0];
    EXPECT_EQ(call.library, L"\\Mounted Volume\\insthelp.dll");
    EXPECT_EQ(call.function, L"InvkFreeDiskSpace");
    EXPECT_EQ(call.inSize, 510u);
    std::vector<uint8_t> expected = Utf16(u"\\Mounted Volume");
    expected.resize(510, 0);
    EXPECT_EQ(call.in, expected);
    EXPECT_EQ(api.Count("FreeBuffer"), 1);
    EXPECT_EQ(api.buffersOut, 0);
    EXPECT_EQ(api.Count("GetLastError"), 0);
}

TEST_F(DeviceHelperTest, FreeSpaceIsZeroWhenNothingIsKnown) {
    const struct {
        const char* what;
        rapi::HResult result;
        std::optional<std::vector<uint8_t>> output;
        uint64_t expected;
        bool askedError;
    } cases[] = {
        {"no digits", rapi::kOk, Utf16(u"abc"), 0, false},
        {"empty", rapi::kOk, Utf16(u""), 0, false},
        {"no terminator", rapi::kOk, Utf16(u"42", false), 42, false},
        {"odd length", rapi::kOk, std::vector<uint8_t>{'7', 0, '5'}, 7, false},
        {"size 0", rapi::kOk, std::vector<uint8_t>{}, 0, false},
        {"25 digits", rapi::kOk, Utf16(u"1234567890123456789012345"), 0, false},
        {"largest", rapi::kOk, Utf16(u"18446744073709551615"), 18446744073709551615u, false},
        {"one past", rapi::kOk, Utf16(u"18446744073709551616"), 0, false},
        {"E_FAIL", rapi::kFail, std::nullopt, 0, true},
        {"E_FAIL with a block", rapi::kFail, Utf16(u"99"), 0, true},
        {"no block", rapi::kOk, std::nullopt, 0, true},
    };
    for (const auto& c : cases) {
        FakeRemoteApi fake;
        fake.invokeResult = c.result;
        fake.invokeOutput = c.output;
        DeviceHelper asking(fake);
        EXPECT_EQ(asking.GetFreeDiskSpace(L"\\Mounted Volume"), c.expected) << c.what;
        EXPECT_EQ(fake.Count("GetLastError"), c.askedError ? 1 : 0) << c.what;
        EXPECT_EQ(fake.buffersOut, 0) << c.what;
    }
}

TEST_F(DeviceHelperTest, AFolderTooLongForTheBlockIsNotAsked) {
    api.invokeOutput = Utf16(u"5");
    EXPECT_EQ(helper.GetFreeDiskSpace(L"\\" + std::wstring(253, L'x')), 5u);  // 254 units
    EXPECT_EQ(helper.GetFreeDiskSpace(L"\\" + std::wstring(254, L'x')), 0u);
    EXPECT_EQ(api.invokes.size(), 1u);
    EXPECT_EQ(api.invokes[0].in[508], 0);
}

TEST_F(DeviceHelperTest, RemoteFileSizeSearchesThenOpens) {
    EXPECT_EQ(helper.GetRemoteFileSize(L"\\Mounted Volume\\large.bin"), 300000u);
    EXPECT_EQ(api.Calls(), (Calls{"FindFirstFile \\Mounted Volume\\large.bin", "FindClose",
                                  "CreateFile \\Mounted Volume\\large.bin", "GetFileSize", "CloseHandle"}));
    EXPECT_EQ(api.OpenHandles(), 0);

    EXPECT_EQ(helper.GetRemoteFileSize(L"\\Mounted Volume\\missing.bin"), 0u);
    api.FailAt("CreateFile", 2);
    EXPECT_EQ(helper.GetRemoteFileSize(L"\\Mounted Volume\\large.bin"), 0u);
    EXPECT_EQ(api.Count("GetFileSize"), 1);
    EXPECT_EQ(api.OpenHandles(), 0);

    // A failed size query is no 4 GiB file.
    api.FailAt("GetFileSize", 2);
    EXPECT_EQ(helper.GetRemoteFileSize(L"\\Mounted Volume\\large.bin"), 0u);
    EXPECT_EQ(api.OpenHandles(), 0);
}

TEST_F(DeviceHelperTest, DeleteRemoteFilesMakesEachMatchNormalThenDeletesIt) {
    api.AddFile(L"\\Mounted Volume\\sub\\locked.txt", {'l'}, true);
    EXPECT_TRUE(helper.DeleteRemoteFiles(L"\\Mounted Volume\\sub\\*.txt"));
    EXPECT_EQ(api.Calls(), (Calls{"FindFirstFile \\Mounted Volume\\sub\\*.txt",
                                  "SetFileAttributes \\Mounted Volume\\sub\\a.txt",
                                  "DeleteFile \\Mounted Volume\\sub\\a.txt", "FindNextFile",
                                  "SetFileAttributes \\Mounted Volume\\sub\\b.txt",
                                  "DeleteFile \\Mounted Volume\\sub\\b.txt", "FindNextFile",
                                  "SetFileAttributes \\Mounted Volume\\sub\\locked.txt",
                                  "DeleteFile \\Mounted Volume\\sub\\locked.txt", "FindNextFile", "FindClose"}));
    EXPECT_FALSE(api.Exists(L"\\Mounted Volume\\sub\\locked.txt"));
    EXPECT_TRUE(api.Exists(L"\\Mounted Volume\\sub\\c.bin"));
    EXPECT_EQ(api.OpenHandles(), 0);

    EXPECT_FALSE(helper.DeleteRemoteFiles(L"\\Mounted Volume\\sub\\*.txt"));
    api.AddFile(L"\\Mounted Volume\\sub\\d.txt");
    api.AddFile(L"\\Mounted Volume\\sub\\e.txt");
    api.FailAt("DeleteFile", 5);  // the second of these two
    EXPECT_TRUE(helper.DeleteRemoteFiles(L"\\Mounted Volume\\sub\\*.txt"));
    EXPECT_FALSE(api.Exists(L"\\Mounted Volume\\sub\\d.txt"));
    EXPECT_TRUE(api.Exists(L"\\Mounted Volume\\sub\\e.txt"));
    api.FailAt("DeleteFile", 6);
    EXPECT_FALSE(helper.DeleteRemoteFiles(L"\\Mounted Volume\\sub\\e.txt"));
}

}  // namespace
