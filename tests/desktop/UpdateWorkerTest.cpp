#include "desktop/updater/UpdateWorker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "desktop/updater/CopyMessages.h"
#include "desktop/updater/CopyShared.h"
#include "desktop/updater/IRegistry.h"
#include "desktop/updater/ProgramFolder.h"
#include "platform/debug/DebugOutput.h"
#include "platform/registry/Registry.h"
#include "tests/desktop/CopyRunFixture.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using desktoptest::CopyRunTest;
using desktoptest::FreeSpaceAnswer;
using desktoptest::Pattern;
using desktoptest::ProgramFolder;
using desktoptest::RecordingUi;

const std::wstring kSuccess = L"Copying finished successfully.";
const std::wstring kError = L"An error occurred.";
const std::wstring kNoSpace = L"There is not enough free storage capacity on the selected drive.";
const std::wstring kNoDevice = L"No navigation device found.";
const std::wstring kNoSync = L"ActiveSync\u00AE is not installed. Please install ActiveSync\u00AE first.";

using UpdateWorkerTest = CopyRunTest;

TEST_F(UpdateWorkerTest, TreeIsCollectedInWalkOrderAndCopied) {
    folder.WriteUpdateTree();
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Ui().BoxTexts(), std::vector<std::wstring>{kSuccess});
    EXPECT_EQ(Ui().Boxes()[0].icon, BoxIcon::Information);
    EXPECT_EQ(dialogResult, 0);
    EXPECT_EQ(total, 5u + ProgramFolder::kLargeSize + 1000u);
    EXPECT_EQ(Api().Find(L"\\Mounted Volume\\a.txt")->data, (std::vector<uint8_t>{'a', 'l', 'p', 'h', 'a'}));
    EXPECT_EQ(Api().Find(L"\\Mounted Volume\\large.bin")->data, Pattern(ProgramFolder::kLargeSize));
    EXPECT_TRUE(Api().Find(L"\\Mounted Volume\\nothing.txt")->data.empty());
    EXPECT_EQ(Api().Find(L"\\Mounted Volume\\sub\\b.bin")->data, Pattern(1000, 9));
    EXPECT_TRUE(Api().Find(L"\\Mounted Volume\\.dot")->folder);
    EXPECT_FALSE(Api().Exists(L"\\Mounted Volume\\.dot\\c"));
    EXPECT_TRUE(Api().Find(L"\\Mounted Volume\\empty")->folder);
    EXPECT_FALSE(Api().Exists(L"\\Mounted Volume\\insthelp.dll"));
    // Files in walk order: the root's entries, then sub.
    std::vector<std::string> created;
    for (const std::string& call : Api().Calls()) {
        if (call.rfind("CreateFile \\Mounted Volume\\", 0) == 0) created.push_back(call.substr(11));
    }
    EXPECT_EQ(created, (std::vector<std::string>{"\\Mounted Volume\\insthelp.dll", "\\Mounted Volume\\a.txt",
                                                 "\\Mounted Volume\\large.bin", "\\Mounted Volume\\nothing.txt",
                                                 "\\Mounted Volume\\sub\\b.bin"}));
    EXPECT_EQ(Api().OpenHandles(), 0);
    EXPECT_EQ(Api().buffersOut, 0);
}

TEST_F(UpdateWorkerTest, CollectPairsSourcesAndDestinations) {
    folder.WriteUpdateTree();
    CopyShared shared;
    UpdateWorker worker(UpdateWorkerParts{Api(), registry, os, files, Ui(), shared, folder.WidePath(), {}});
    Api().AddFolder(L"\\Mounted Volume");
    worker.CollectUpdateFiles(folder.WidePath() + L"/update_files", L"\\Mounted Volume");
    const std::wstring root = folder.WidePath() + L"/update_files";
    EXPECT_EQ(worker.Sources(), (std::vector<std::wstring>{root + L"/a.txt", root + L"/large.bin",
                                                           root + L"/nothing.txt", root + L"/sub/b.bin"}));
    EXPECT_EQ(worker.Destinations(),
              (std::vector<std::wstring>{L"\\Mounted Volume\\a.txt", L"\\Mounted Volume\\large.bin",
                                         L"\\Mounted Volume\\nothing.txt", L"\\Mounted Volume\\sub\\b.bin"}));
    EXPECT_EQ(Api().Calls(), (std::vector<std::string>{"CreateDirectory \\Mounted Volume\\.dot",
                                                     "CreateDirectory \\Mounted Volume\\empty",
                                                     "CreateDirectory \\Mounted Volume\\sub"}));
}

TEST_F(UpdateWorkerTest, StepsComeInTheirOrder) {
    folder.Write("update_files/a.txt", {'a'});
    Api().AddFolder(L"\\Mounted Volume");
    Api().AddFile(L"\\Mounted Volume\\a.txt", {'o', 'l', 'd'});
    ASSERT_EQ(Run(), 0);
    const int folderMade = CallIndex("CreateDirectory \\Mounted Volume");
    const int helperMade = CallIndex("CreateFile \\Mounted Volume\\insthelp.dll");
    const int free = CallIndex("Invoke \\Mounted Volume\\insthelp.dll");
    const int old = CallIndex("FindFirstFile \\Mounted Volume\\a.txt");
    const int oldDeleted = CallIndex("DeleteFile \\Mounted Volume\\a.txt");
    const int helperDeleted = CallIndex("DeleteFile \\Mounted Volume\\insthelp.dll");
    // The first open of a.txt reads the old copy's size.
    const int fileMade = CallIndex("CreateFile \\Mounted Volume\\a.txt", true);
    EXPECT_EQ(CallIndex("Connect"), 0);
    EXPECT_LT(0, folderMade);
    EXPECT_LT(folderMade, helperMade);
    EXPECT_LT(helperMade, free);
    EXPECT_LT(free, old);
    EXPECT_LT(old, oldDeleted);
    EXPECT_LT(oldDeleted, helperDeleted);
    EXPECT_LT(helperDeleted, fileMade);
    EXPECT_EQ(Api().Calls().back(), "Disconnect");
    // The existing folder is only read back as an error.
    EXPECT_EQ(Api().Calls()[static_cast<size_t>(folderMade) + 1], "GetLastError");
    // The helper (70000 bytes) in 65536-byte chunks, then the file.
    EXPECT_EQ(Api().writes, (std::vector<uint32_t>{65536, 4464, 1}));
    ASSERT_EQ(sleeps.size(), 2u);
    EXPECT_EQ(sleeps[0], (std::pair<uint32_t, size_t>(500, 0)));
    EXPECT_EQ(sleeps[1].first, 200u);
    EXPECT_GT(sleeps[1].second, static_cast<size_t>(helperDeleted));
    EXPECT_LE(sleeps[1].second, static_cast<size_t>(fileMade));
    EXPECT_EQ(Api().Find(L"\\Mounted Volume\\a.txt")->data, std::vector<uint8_t>{'a'});
}

TEST_F(UpdateWorkerTest, SpaceCheckNeedsMoreThanTheTotal) {
    for (const uint64_t free : {uint64_t{1002}, uint64_t{1003}}) {
        Fresh();
        Api().invokeOutput = FreeSpaceAnswer(free);
        folder.Write("update_files/a.txt", Pattern(5));
        folder.Write("update_files/sub/b.bin", Pattern(1000));
        Api().AddFile(L"\\Mounted Volume\\a.txt", {'o', 'l', 'd'});
        const bool room = free == 1003;
        EXPECT_EQ(Run(), room ? 0 : 1) << free;
        EXPECT_EQ(Ui().BoxTexts(), std::vector<std::wstring>{room ? kSuccess : kNoSpace}) << free;
        EXPECT_FALSE(Api().Exists(L"\\Mounted Volume\\insthelp.dll")) << free;
        if (room) continue;
        EXPECT_EQ(Ui().Boxes()[0].icon, BoxIcon::Warning);
        EXPECT_EQ(dialogResult, kCopyResultCancelled);
        EXPECT_EQ(Api().Find(L"\\Mounted Volume\\a.txt")->data, (std::vector<uint8_t>{'o', 'l', 'd'}));
        EXPECT_EQ(Calls("DeleteFile \\Mounted Volume\\a.txt"), 0);
        EXPECT_EQ(Calls("Disconnect"), 0) << "closed at the end of the program";
    }
}

TEST_F(UpdateWorkerTest, SyncSoftwareIsCheckedBelowVersionSix) {
    const struct {
        uint32_t major;
        bool readable;
        bool key;
        bool runs;
        bool registryRead;
    } cases[] = {
        {5, true, false, false, true},
        {5, true, true, true, true},
        {6, true, false, true, false},
        {10, true, false, true, false},
        {6, false, false, false, true},
    };
    folder.Write("update_files/a.txt", {'a'});
    for (const auto& c : cases) {
        Fresh();
        registry.keys.clear();
        registry.reads = 0;
        if (c.key) registry.keys.insert(kSyncSoftwareKey);
        os.major = c.major;
        os.readable = c.readable;
        const int status = Run();
        EXPECT_EQ(registry.reads > 0, c.registryRead) << c.major;
        if (c.runs) {
            EXPECT_EQ(status, 0) << c.major;
            EXPECT_EQ(Ui().BoxTexts(), std::vector<std::wstring>{kSuccess}) << c.major;
            continue;
        }
        EXPECT_EQ(status, 1);
        const std::vector<RecordingUi::Box> boxes = Ui().Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, kNoSync);
        EXPECT_EQ(boxes[0].title, L"qelmo");
        EXPECT_EQ(boxes[0].icon, BoxIcon::Warning);
        EXPECT_EQ(dialogResult, kCopyResultCancelled) << "WM_CLOSE";
        EXPECT_TRUE(Api().Calls().empty()) << "no connect";
    }
}

TEST_F(UpdateWorkerTest, NoDeviceEndsWithItsBox) {
    folder.Write("update_files/a.txt", {'a'});
    Api().connectResult = false;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Ui().BoxTexts(), std::vector<std::wstring>{kNoDevice});
    EXPECT_EQ(Ui().Boxes()[0].icon, BoxIcon::Warning);
    EXPECT_EQ(dialogResult, kCopyResultCancelled);
    EXPECT_EQ(Api().Calls(), std::vector<std::string>{"Connect"});
}

TEST_F(UpdateWorkerTest, TransferFailuresEndWithTheErrorBox) {
    folder.WriteUpdateTree();
    // Helper writes 1 and 2, a.txt 3, large.bin 4 to 6.
    const struct {
        const char* what;
        const char* call;
        int at;
    } cases[] = {
        {"write of the last chunk", "WriteFile", 6},
        {"device create", "CreateFile", 2},
    };
    for (const auto& c : cases) {
        Fresh();
        Api().FailAt(c.call, c.at);
        EXPECT_EQ(Run(), 1) << c.what;
        const std::vector<RecordingUi::Box> boxes = Ui().Boxes();
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes[0].text, kError) << c.what;
        EXPECT_EQ(boxes[0].icon, BoxIcon::Error) << c.what;
        EXPECT_EQ(dialogResult, 0) << c.what;
        EXPECT_FALSE(Api().Exists(L"\\Mounted Volume\\large.bin")) << c.what;
        EXPECT_FALSE(Api().Exists(L"\\Mounted Volume\\nothing.txt")) << c.what << ": no later file touched";
        EXPECT_FALSE(Api().Exists(L"\\Mounted Volume\\sub\\b.bin")) << c.what;
        EXPECT_EQ(Api().Calls().back(), "Disconnect") << c.what;
        EXPECT_EQ(Api().OpenHandles(), 0) << c.what;
    }
}

TEST_F(UpdateWorkerTest, UnreadableSourceIsAFailureNotASkip) {
    folder.Write("update_files/a.txt", {'a'});
    folder.Write("update_files/b.txt", {'b'});
    std::filesystem::permissions(folder.Host("update_files/a.txt"), std::filesystem::perms::none);
    if (::geteuid() == 0) {
        // root reads whatever the permissions say: make a.txt a link to a file that is not there.
        std::filesystem::remove(folder.Host("update_files/a.txt"));
        std::filesystem::create_symlink(folder.Host("gone"), folder.Host("update_files/a.txt"));
    }
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Ui().BoxTexts(), std::vector<std::wstring>{kError});
    EXPECT_FALSE(Api().Exists(L"\\Mounted Volume\\a.txt"));
    EXPECT_FALSE(Api().Exists(L"\\Mounted Volume\\b.txt"));
}

TEST_F(UpdateWorkerTest, NothingToCopyEndsWithSuccess) {
    for (const bool present : {false, true}) {
        Fresh();
        if (present) folder.Folder("update_files");
        EXPECT_EQ(Run(), 0) << present;
        EXPECT_EQ(Ui().BoxTexts(), std::vector<std::wstring>{kSuccess}) << present;
        EXPECT_EQ(total, 0u);
    }
}

TEST_F(UpdateWorkerTest, UnknownProgramFolderTouchesNoDevice) {
    programFolder = L"";
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Ui().BoxTexts(), std::vector<std::wstring>{kError});
    EXPECT_TRUE(Api().Calls().empty());
}

TEST_F(UpdateWorkerTest, FilesTheDeviceCannotTakeAreRefusedBeforeAnyDeviceCall) {
    const char* names[] = {"st*r.txt", "what?.txt", "back\\slash.txt", "sub/in*folder"};
    for (const char* name : names) {
        ProgramFolder program;
        program.WriteHelper();
        program.Write("update_files/a.txt", {'a'});
        program.Write(std::string("update_files/") + name, {'x'});
        Fresh();
        programFolder = program.WidePath();
        EXPECT_EQ(Run(), 1) << name;
        EXPECT_EQ(Ui().BoxTexts(), std::vector<std::wstring>{kError}) << name;
        EXPECT_TRUE(Api().Calls().empty()) << name;
        EXPECT_TRUE(std::filesystem::exists(program.Host(std::string("update_files/") + name)));
    }
    ProgramFolder huge;
    huge.Write("update_files/a.txt", {'a'});
    huge.Write("update_files/huge.bin", {});
    std::filesystem::resize_file(huge.Host("update_files/huge.bin"), 4ull << 30);
    Fresh();
    programFolder = huge.WidePath();
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Ui().BoxTexts(), std::vector<std::wstring>{kError});
    EXPECT_TRUE(Api().Calls().empty());
}

TEST_F(UpdateWorkerTest, StopDuringTheLargeFileLeavesNoDeviceFile) {
    folder.WriteUpdateTree();
    // Helper 2 writes, a.txt 1, then the first chunk of large.bin: Ctrl-C.
    Api().afterWrite = [this](size_t n) {
        if (n != 4) return;
        interrupted = true;
        current->Shared().stop = true;
    };
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(Ui().Boxes().empty());
    EXPECT_EQ(dialogResult, kCopyResultCancelled);
    // WM_APP_STOPPED took the bar back to 0.
    EXPECT_EQ(Ui().Positions().back(), 0);
    EXPECT_EQ(Api().writes.size(), 4u);
    EXPECT_FALSE(Api().Exists(L"\\Mounted Volume\\large.bin"));
    EXPECT_FALSE(Api().Exists(L"\\Mounted Volume\\nothing.txt"));
    EXPECT_TRUE(Api().Exists(L"\\Mounted Volume\\a.txt"));
    EXPECT_EQ(Api().Calls().back(), "Disconnect");
}

TEST_F(UpdateWorkerTest, StopBeforeTheTransferKeepsTheOldCopies) {
    folder.Write("update_files/a.txt", {'a'});
    Api().AddFile(L"\\Mounted Volume\\a.txt", {'o', 'l', 'd'});
    interrupted = true;
    EXPECT_EQ(Run([](CopyApp& app) { app.Shared().stop = true; }), 1);
    EXPECT_EQ(Api().Find(L"\\Mounted Volume\\a.txt")->data, (std::vector<uint8_t>{'o', 'l', 'd'}));
    EXPECT_FALSE(Api().Exists(L"\\Mounted Volume\\insthelp.dll"));
    EXPECT_TRUE(Ui().Boxes().empty());
}

TEST_F(UpdateWorkerTest, FirstPostReachesTheDialogInEveryRun) {
    folder.Write("update_files/one.bin", {'1'});
    for (int run = 0; run < 200; ++run) {
        Fresh();
        ASSERT_EQ(Run(), 0) << run;
        ASSERT_EQ(Ui().Labels(), (std::vector<std::wstring>{L"Please wait until the changes have been applied.",
                                                          L"\r\n100% copied"}))
            << run;
        ASSERT_EQ(Ui().BoxTexts(), std::vector<std::wstring>{kSuccess}) << run;
    }
}

TEST_F(UpdateWorkerTest, WorkerThatCannotStartEndsWithResultOne) {
    workerCanStart = false;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(dialogResult, 1);
    EXPECT_EQ(Ui().BoxTexts(), std::vector<std::wstring>{kError});
    EXPECT_TRUE(Api().Calls().empty());
}

TEST(PlatformRegistryTest, KeyOpensWhenStoredAndAnUnreadableFileHoldsNone) {
    struct ReloadAfter {
        // The store of the root the test found, once the temporary one is gone.
        ~ReloadAfter() { static_cast<void>(platform::ReloadRegistry()); }
    } reloadAfter;
    TempDeviceRoot device;
    ASSERT_TRUE(platform::ReloadRegistry());
    PlatformRegistry registry;
    EXPECT_FALSE(IsSyncSoftwareInstalled(registry));
    ASSERT_TRUE(platform::RegistryCreateKey(kSyncSoftwareKey));
    EXPECT_TRUE(IsSyncSoftwareInstalled(registry));
    EXPECT_TRUE(registry.LocalMachineKeyOpens(L"software\\MICROSOFT"));
    EXPECT_FALSE(registry.LocalMachineKeyOpens(L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\CEAPPMGR"));
    EXPECT_FALSE(registry.LocalMachineKeyOpens(L""));
    device.WriteFile(platform::kRegistryFile, std::string("[\"SOFTWARE\\\\Microsoft\n\x01garbage=\n"));
    EXPECT_FALSE(platform::ReloadRegistry());
    EXPECT_FALSE(IsSyncSoftwareInstalled(registry));
    std::filesystem::remove(device.LinuxPath("My Documents/Registry.txt.bad"));
}

TEST(ProgramFolderTest, FolderOfTheModulePathKeepsItsCase) {
    const struct {
        const char* path;
        const wchar_t* folder;
    } cases[] = {
        {"/opt/Qelmo/Update/DesktopUpdater", L"/opt/Qelmo/Update"},
        {"/DesktopUpdater", L""},
        {"DesktopUpdater", L""},
    };
    for (const auto& c : cases) {
        platform::SetModulePath(c.path);
        EXPECT_EQ(GetProgramFolder(), c.folder) << c.path;
    }
    platform::SetModulePath("");
}

}  // namespace
