#include "desktop/updater/FileTransfer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "desktop/updater/CopyMessages.h"
#include "desktop/updater/ILocalFiles.h"
#include "platform/threads/Thread.h"
#include "platform/windows/Window.h"
#include "tests/desktop/UpdaterFixture.h"

namespace {

using desktoptest::Pattern;
using desktoptest::ProgramFolder;
using desktoptest::RecordingRemoteApi;

struct Posted {
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
};

// The test's own thread stands for the forwarder: its queue takes the transfer's posts.
class FileTransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Message ignored;
        while (platform::PeekMessage(&ignored)) {
        }
        folder.Write("update_files/large.bin", Pattern(ProgramFolder::kLargeSize));
        folder.Write("update_files/a.txt", {'a'});
        folder.Write("update_files/nothing.txt", {});
        api.AddFolder(L"\\Mounted Volume");
    }
    std::wstring Source(const std::string& name) const {
        return platform::Utf8ToWide(folder.Host("update_files/" + name));
    }
    std::vector<Posted> Drain() {
        std::vector<Posted> posted;
        platform::Message message;
        while (platform::PeekMessage(&message)) posted.push_back({message.message, message.wParam, message.lParam});
        return posted;
    }
    std::vector<uint32_t> Kinds(const std::vector<Posted>& posted) {
        std::vector<uint32_t> kinds;
        for (const Posted& p : posted) kinds.push_back(p.message);
        return kinds;
    }
    bool Transfer(const std::string& name, const std::wstring& destination) {
        return transfer.TransferFileToDevice(Source(name), destination, FileTransfer::kUpdateChunk, self, stop);
    }

    ProgramFolder folder;
    RecordingRemoteApi api;
    HostLocalFiles files;
    FileTransfer transfer{api, files};
    std::atomic<bool> stop{false};
    uint32_t self = platform::GetCurrentThreadId();
};

TEST_F(FileTransferTest, LargeFileGoesInChunksWithProgress) {
    ASSERT_TRUE(Transfer("large.bin", L"\\Mounted Volume\\large.bin"));
    EXPECT_EQ(api.writes, (std::vector<uint32_t>{131072, 131072, 37856}));
    const std::vector<Posted> posted = Drain();
    ASSERT_EQ(posted.size(), 4u);
    const uintptr_t percents[] = {43, 87, 100};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(posted[i].message, WM_APP_PROGRESS);
        EXPECT_EQ(posted[i].wParam, percents[i]);
        EXPECT_EQ(posted[i].lParam, static_cast<intptr_t>(api.writes[i]));
    }
    EXPECT_EQ(posted[3].message, WM_APP_FILE_DONE);
    EXPECT_EQ(posted[3].lParam, 0);
    EXPECT_EQ(api.Find(L"\\Mounted Volume\\large.bin")->data, Pattern(ProgramFolder::kLargeSize));
    EXPECT_EQ(api.OpenHandles(), 0);
}

TEST_F(FileTransferTest, EmptyFileIsCreatedWithoutProgress) {
    ASSERT_TRUE(Transfer("nothing.txt", L"\\Mounted Volume\\nothing.txt"));
    EXPECT_TRUE(api.Exists(L"\\Mounted Volume\\nothing.txt"));
    EXPECT_TRUE(api.writes.empty());
    EXPECT_EQ(Kinds(Drain()), std::vector<uint32_t>{WM_APP_FILE_DONE});
}

TEST_F(FileTransferTest, WithoutForwarderNothingIsPosted) {
    ASSERT_TRUE(transfer.TransferFileToDevice(Source("large.bin"), L"\\Mounted Volume\\insthelp.dll",
                                              FileTransfer::kHelperChunk, 0, stop));
    EXPECT_EQ(api.writes, (std::vector<uint32_t>{65536, 65536, 65536, 65536, 37856}));
    EXPECT_TRUE(Drain().empty());
}

TEST_F(FileTransferTest, FailuresDeleteThePartialFileAndReportOnce) {
    const struct {
        const char* what;
        const char* call;
        int at;
        bool created;
    } cases[] = {
        {"first chunk", "WriteFile", 1, true},
        {"last chunk", "WriteFile", 3, true},
        {"device create", "CreateFile", 1, false},
    };
    for (const auto& c : cases) {
        RecordingRemoteApi device;
        device.AddFolder(L"\\Mounted Volume");
        device.errorOnFailure = 112;
        device.FailAt(c.call, c.at);
        FileTransfer failing(device, files);
        EXPECT_FALSE(failing.TransferFileToDevice(Source("large.bin"), L"\\Mounted Volume\\large.bin",
                                                  FileTransfer::kUpdateChunk, self, stop))
            << c.what;
        EXPECT_FALSE(device.Exists(L"\\Mounted Volume\\large.bin")) << c.what;
        EXPECT_EQ(device.Count("DeleteFile"), c.created ? 1 : 0) << c.what;
        const std::vector<Posted> posted = Drain();
        ASSERT_FALSE(posted.empty()) << c.what;
        EXPECT_EQ(posted.back().message, WM_APP_FAILED) << c.what;
        EXPECT_EQ(posted.back().lParam, 112) << c.what;
        EXPECT_EQ(posted.size(), static_cast<size_t>(c.at)) << c.what << ": progress of the chunks before, then the end";
        EXPECT_EQ(device.OpenHandles(), 0) << c.what;
    }
}

TEST_F(FileTransferTest, UnreadableSourceIsAFailure) {
    std::filesystem::permissions(folder.Host("update_files/a.txt"), std::filesystem::perms::none);
    if (::geteuid() == 0) {
        // root reads whatever the permissions say: a folder cannot be opened as a file either.
        std::filesystem::remove(folder.Host("update_files/a.txt"));
        folder.Folder("update_files/a.txt");
    }
    EXPECT_FALSE(Transfer("a.txt", L"\\Mounted Volume\\a.txt"));
    EXPECT_FALSE(Transfer("missing.txt", L"\\Mounted Volume\\missing.txt"));
    const std::vector<Posted> posted = Drain();
    ASSERT_EQ(Kinds(posted), (std::vector<uint32_t>{WM_APP_FAILED, WM_APP_FAILED}));
    EXPECT_EQ(posted[0].lParam, 5);
    EXPECT_EQ(posted[1].lParam, 2);
    EXPECT_EQ(api.Count("CreateFile"), 0);
}

TEST_F(FileTransferTest, StopBeforeAChunkDeletesThePartialFile) {
    api.afterWrite = [this](size_t n) {
        if (n == 1) stop = true;
    };
    EXPECT_FALSE(Transfer("large.bin", L"\\Mounted Volume\\large.bin"));
    EXPECT_EQ(api.writes.size(), 1u);
    EXPECT_FALSE(api.Exists(L"\\Mounted Volume\\large.bin"));
    EXPECT_EQ(Kinds(Drain()), (std::vector<uint32_t>{WM_APP_PROGRESS, WM_APP_STOPPED}));
}

TEST_F(FileTransferTest, ListEndsAtTheFirstFailureWithOneEndMessage) {
    const std::vector<std::wstring> sources = {Source("a.txt"), Source("missing.txt"), Source("large.bin")};
    const std::vector<std::wstring> destinations = {L"\\Mounted Volume\\a.txt", L"\\Mounted Volume\\missing.txt",
                                                    L"\\Mounted Volume\\large.bin"};
    EXPECT_FALSE(transfer.TransferFilesToDevice(sources, destinations, FileTransfer::kUpdateChunk, self, stop));
    EXPECT_EQ(Kinds(Drain()), (std::vector<uint32_t>{WM_APP_PROGRESS, WM_APP_FILE_DONE, WM_APP_FAILED}));
    EXPECT_FALSE(api.Exists(L"\\Mounted Volume\\large.bin")) << "no later file touched";
    EXPECT_EQ(api.Count("CreateFile"), 1);

    EXPECT_TRUE(
        transfer.TransferFilesToDevice({sources[0]}, {destinations[0]}, FileTransfer::kUpdateChunk, self, stop));
    EXPECT_EQ(Kinds(Drain()), (std::vector<uint32_t>{WM_APP_PROGRESS, WM_APP_FILE_DONE, WM_APP_ALL_DONE}));
    EXPECT_TRUE(transfer.TransferFilesToDevice({}, {}, FileTransfer::kUpdateChunk, self, stop));
    EXPECT_EQ(Kinds(Drain()), std::vector<uint32_t>{WM_APP_ALL_DONE});
    // A stop while the last (empty) file went over still ends with a message.
    stop = true;
    EXPECT_FALSE(transfer.TransferFilesToDevice({Source("nothing.txt")}, {L"\\Mounted Volume\\nothing.txt"},
                                                FileTransfer::kUpdateChunk, self, stop));
    EXPECT_EQ(Kinds(Drain()), std::vector<uint32_t>{WM_APP_STOPPED});
}

TEST_F(FileTransferTest, LocalSizesCountUnopenableFilesAsZero) {
    EXPECT_EQ(GetLocalFileSize(files, Source("large.bin")), ProgramFolder::kLargeSize);
    EXPECT_EQ(GetLocalFileSize(files, Source("missing.txt")), 0u);
    EXPECT_EQ(SumLocalFileSizes(files, {Source("large.bin"), Source("a.txt"), Source("missing.txt")}),
              ProgramFolder::kLargeSize + 1);
}

}  // namespace
