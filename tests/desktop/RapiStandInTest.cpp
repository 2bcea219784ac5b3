#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/remote/DeviceHelper.h"
#include "desktop/remote/RemoteApi.h"
#include "platform/ErrorCodes.h"
#include "platform/files/File.h"
#include "tests/desktop/StandInFixture.h"

namespace {

class RapiStandInTest : public desktoptest::StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        ASSERT_TRUE(api.Connect());
    }
    void TearDown() override {
        static_cast<void>(api.Disconnect());
        StandInTest::TearDown();
    }
    std::vector<uint8_t> ReadBack(const std::wstring& path) {
        std::unique_ptr<platform::File> file =
            platform::File::Open(path, platform::kGenericRead, platform::kShareRead, platform::Creation::OpenExisting);
        if (!file) return {};
        std::vector<uint8_t> bytes(static_cast<size_t>(file->Size()));
        uint32_t read = 0;
        if (!bytes.empty() && !file->Read(bytes.data(), static_cast<uint32_t>(bytes.size()), &read)) return {};
        return bytes;
    }
    // The stand-in's answer to the helper, as text.
    std::u16string Answer(rapi::HResult& result, const std::wstring& folder) {
        std::vector<uint8_t> block(DeviceHelper::kFolderBlockSize, 0);
        const std::u16string path = platform::WideToUtf16(folder);
        for (size_t i = 0; i < path.size(); ++i) block[2 * i] = static_cast<uint8_t>(path[i]);
        uint32_t size = 0;
        uint8_t* out = nullptr;
        result = api.Invoke(DeviceHelper::kDefaultHelperPath, DeviceHelper::kFreeSpaceFunction,
                            static_cast<uint32_t>(block.size()), block.data(), &size, &out);
        std::u16string text;
        for (uint32_t at = 0; out != nullptr && at + 1 < size; at += 2) {
            const auto unit = static_cast<char16_t>(out[at] | (out[at + 1] << 8));
            if (unit == 0) break;
            text.push_back(unit);
        }
        api.FreeBuffer(out);
        return text;
    }

    RemoteApi api{desktoptest::StandInLibrary()};
};

TEST_F(RapiStandInTest, FoldersAndFilesAreThoseOfTheDeviceRoot) {
    EXPECT_FALSE(api.CreateDirectory(L"\\Mounted Volume\\sub"));
    EXPECT_EQ(api.GetLastError(), platform::kErrorAlreadyExists);
    EXPECT_FALSE(api.CreateDirectory(L"\\Mounted Volume\\none\\new"));
    EXPECT_EQ(api.GetLastError(), platform::kErrorPathNotFound);
    EXPECT_TRUE(api.CreateDirectory(L"\\Mounted Volume\\update"));
    EXPECT_TRUE(Exists("Mounted Volume/update"));

    // Two chunks as the copier writes them, the second one short.
    std::vector<uint8_t> bytes(131072 + 37856);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 251);
    const rapi::Handle file = api.CreateFile(L"\\mounted volume\\UPDATE\\Map.bin", rapi::kGenericWrite, 0,
                                             rapi::kCreateAlways, rapi::kAttributeNormal);
    ASSERT_NE(file, rapi::InvalidHandle());
    uint32_t written = 0;
    ASSERT_TRUE(api.WriteFile(file, bytes.data(), 131072, &written));
    EXPECT_EQ(written, 131072u);
    ASSERT_TRUE(api.WriteFile(file, bytes.data() + 131072, 37856, &written));
    EXPECT_EQ(written, 37856u);
    uint32_t high = 9;
    EXPECT_EQ(api.GetFileSize(file, &high), bytes.size());
    EXPECT_EQ(high, 0u);
    EXPECT_TRUE(api.CloseHandle(file));
    EXPECT_FALSE(api.CloseHandle(file));
    EXPECT_TRUE(Exists("Mounted Volume/update/Map.bin"));
    EXPECT_EQ(ReadBack(L"\\Mounted Volume\\update\\map.bin"), bytes);
    EXPECT_EQ(Counters().openHandles, 0u);
}

TEST_F(RapiStandInTest, FileSizeHasBothParts) {
    std::filesystem::resize_file(device.LinuxPath("Mounted Volume/large.bin"), (uint64_t{1} << 32) + 5);
    const rapi::Handle file = api.CreateFile(L"\\Mounted Volume\\LARGE.BIN", rapi::kGenericRead, rapi::kShareRead,
                                             rapi::kOpenExisting, rapi::kAttributeNormal);
    ASSERT_NE(file, rapi::InvalidHandle());
    uint32_t high = 0;
    EXPECT_EQ(api.GetFileSize(file, &high), 5u);
    EXPECT_EQ(high, 1u);
    EXPECT_TRUE(api.CloseHandle(file));
    std::filesystem::resize_file(device.LinuxPath("Mounted Volume/large.bin"), kLargeSize);
    DeviceHelper helper(api);
    EXPECT_EQ(helper.GetRemoteFileSize(L"\\Mounted Volume\\large.bin"), kLargeSize);
    EXPECT_EQ(helper.GetRemoteFileSize(L"\\Mounted Volume\\missing.bin"), 0u);
    EXPECT_EQ(Counters().openHandles, 0u);
}

TEST_F(RapiStandInTest, ReadOnlyFilesStayUntilMadeNormal) {
    EXPECT_FALSE(api.DeleteFile(L"\\Mounted Volume\\sub\\locked.txt"));
    EXPECT_EQ(api.GetLastError(), platform::kErrorAccessDenied);
    EXPECT_EQ(api.CreateFile(L"\\Mounted Volume\\sub\\locked.txt", rapi::kGenericWrite, 0, rapi::kCreateAlways,
                             rapi::kAttributeNormal),
              rapi::InvalidHandle());
    EXPECT_EQ(ReadBack(L"\\Mounted Volume\\sub\\locked.txt"), (std::vector<uint8_t>{'l', 'o', 'c', 'k', 'e', 'd'}));

    DeviceHelper helper(api);
    EXPECT_TRUE(helper.DeleteRemoteFiles(L"\\Mounted Volume\\sub\\*.TXT"));
    EXPECT_FALSE(Exists("Mounted Volume/sub/a.txt"));
    EXPECT_FALSE(Exists("Mounted Volume/sub/b.txt"));
    EXPECT_FALSE(Exists("Mounted Volume/sub/locked.txt"));
    EXPECT_TRUE(Exists("Mounted Volume/sub/c.bin"));
    EXPECT_FALSE(helper.DeleteRemoteFiles(L"\\Mounted Volume\\sub\\*.txt"));
    EXPECT_EQ(Counters().openHandles, 0u);
}

TEST_F(RapiStandInTest, PathsLeavingTheRootAreRefused) {
    device.WriteFile(L"\\outside.txt", std::string("keep"));
    const std::wstring escapes[] = {L"\\Mounted Volume\\..\\outside.txt", L"\\Mounted Volume\\sub\\..\\..\\x",
                                    L"\\.\\Mounted Volume\\sub\\a.txt"};
    for (const std::wstring& path : escapes) {
        EXPECT_FALSE(api.DeleteFile(path));
        EXPECT_EQ(api.GetLastError(), platform::kErrorInvalidName);
        EXPECT_EQ(api.CreateFile(path, rapi::kGenericWrite, 0, rapi::kCreateAlways, rapi::kAttributeNormal),
                  rapi::InvalidHandle());
        EXPECT_EQ(api.GetLastError(), platform::kErrorInvalidName);
        EXPECT_FALSE(api.CreateDirectory(path));
        rapi::FindData found;
        EXPECT_EQ(api.FindFirstFile(path, &found), rapi::InvalidHandle());
    }
    EXPECT_TRUE(Exists("outside.txt"));
    EXPECT_TRUE(Exists("Mounted Volume/sub/a.txt"));
}

TEST_F(RapiStandInTest, TheHelperIsAnsweredOnlyWhenItWasPlaced) {
    rapi::HResult result = rapi::kOk;
    EXPECT_EQ(Answer(result, L"\\Mounted Volume"), u"");
    EXPECT_EQ(result, rapi::kFail);
    EXPECT_EQ(api.GetLastError(), platform::kErrorFileNotFound);

    // Any bytes will do: the file is only looked for, never loaded.
    const std::vector<uint8_t> garbage = {0x7F, 'E', 'L', 'F', 0xFF, 0x00, 0x13};
    device.WriteFile(L"\\Mounted Volume\\insthelp.dll", garbage);
    Script({.freeBytes = 123456789012});
    EXPECT_EQ(Answer(result, L"\\Mounted Volume"), u"123456789012");
    EXPECT_EQ(result, rapi::kOk);
    EXPECT_EQ(Counters().buffersOut, 0u);
    EXPECT_EQ(device.ReadFile(L"\\Mounted Volume\\insthelp.dll"), garbage);
    DeviceHelper helper(api);
    EXPECT_EQ(helper.GetFreeDiskSpace(L"\\Mounted Volume"), 123456789012u);

    // The host's figure for the folder's file system.
    Script({});
    EXPECT_GT(helper.GetFreeDiskSpace(L"\\Mounted Volume"), 0u);
    EXPECT_EQ(helper.GetFreeDiskSpace(L"\\No Such Folder"), 0u);
    uint32_t size = 0;
    uint8_t* out = nullptr;
    const uint8_t block[4] = {};
    EXPECT_EQ(api.Invoke(DeviceHelper::kDefaultHelperPath, L"OtherFunction", 4, block, &size, &out), rapi::kFail);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(Counters().buffersOut, 0u);
}

TEST_F(RapiStandInTest, ScriptedFailuresHitTheCountedCall) {
    Script({.failCreateAt = 2, .failWriteAt = 1, .failDeleteAt = 1});
    const rapi::Handle first = api.CreateFile(L"\\Mounted Volume\\one.bin", rapi::kGenericWrite, 0,
                                              rapi::kCreateAlways, rapi::kAttributeNormal);
    ASSERT_NE(first, rapi::InvalidHandle());
    EXPECT_EQ(api.CreateFile(L"\\Mounted Volume\\two.bin", rapi::kGenericWrite, 0, rapi::kCreateAlways,
                             rapi::kAttributeNormal),
              rapi::InvalidHandle());
    uint32_t written = 1;
    EXPECT_FALSE(api.WriteFile(first, "abc", 3, &written));
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(api.GetLastError(), platform::kErrorDiskFull);
    EXPECT_TRUE(api.WriteFile(first, "abc", 3, &written));
    EXPECT_TRUE(api.CloseHandle(first));
    EXPECT_FALSE(api.DeleteFile(L"\\Mounted Volume\\one.bin"));
    EXPECT_TRUE(api.DeleteFile(L"\\Mounted Volume\\one.bin"));
}

TEST_F(RapiStandInTest, TwoThreadsAtOnce) {
    for (const wchar_t* folder : {L"\\Mounted Volume\\left", L"\\Mounted Volume\\right"}) {
        ASSERT_TRUE(api.CreateDirectory(folder));
    }
    const auto work = [this](const std::wstring& folder, bool& ok) {
        ok = true;
        const std::vector<uint8_t> chunk(4096, 0x33);
        for (int i = 0; i < 20; ++i) {
            const std::wstring path = folder + L"\\f" + std::to_wstring(i) + L".bin";
            const rapi::Handle file =
                api.CreateFile(path, rapi::kGenericWrite, 0, rapi::kCreateAlways, rapi::kAttributeNormal);
            uint32_t written = 0;
            ok = ok && file != rapi::InvalidHandle() && api.WriteFile(file, chunk.data(), 4096, &written);
            ok = api.CloseHandle(file) && ok;
            rapi::FindData found;
            const rapi::Handle search = api.FindFirstFile(folder + L"\\*.bin", &found);
            ok = ok && search != rapi::InvalidHandle() && api.FindClose(search);
            ok = api.DeleteFile(path) && ok;
            ok = ok && api.GetLastError() == platform::kErrorSuccess;
        }
    };
    bool leftOk = false;
    bool rightOk = false;
    std::thread left(work, L"\\Mounted Volume\\left", std::ref(leftOk));
    std::thread right(work, L"\\Mounted Volume\\right", std::ref(rightOk));
    left.join();
    right.join();
    EXPECT_TRUE(leftOk);
    EXPECT_TRUE(rightOk);
    EXPECT_EQ(Counters().openHandles, 0u);
}

}  // namespace
