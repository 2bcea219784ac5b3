#include "platform/process/ProcessLauncher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cwchar>
#include <fstream>
#include <sstream>

#include "tests/support/RealWait.h"
#include "tests/support/RecordingProcessLauncher.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

class ProcessLauncherTest : public ::testing::Test {
protected:
    // A program below the device root that writes its arguments, one a line, beside
    // itself; executable unless not.
    void WriteProgram(const std::wstring& devicePath, bool executable = true) {
        root.WriteFile(devicePath, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$0.args.tmp\"\n"
                                   "mv \"$0.args.tmp\" \"$0.args\"\n");
        const std::string path = root.LinuxPath(std::string(devicePath.begin() + 1, devicePath.end()));
        programPath = path;
        for (char& c : programPath) {
            if (c == '\\') c = '/';
        }
        ASSERT_EQ(::chmod(programPath.c_str(), executable ? 0755 : 0644), 0);
    }
    std::string ArgumentsWritten() {
        std::ifstream in(programPath + ".args");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TempDeviceRoot root;
    std::string programPath;
};

TEST_F(ProcessLauncherTest, StartsTheProgramBelowTheRootWithTheWordsOfTheCommandLine) {
    root.MakeDirectory(L"\\Windows");
    WriteProgram(L"\\Windows\\Mplayer.exe");
    // Names resolve case-insensitively; the command line is never read by a shell.
    ASSERT_TRUE(platform::GetProcessLauncher().Launch(L"\\WINDOWS\\mplayer.EXE", L"voranix  $(touch x); two"));
    ASSERT_TRUE(testsupport::WaitReally([&] { return !ArgumentsWritten().empty(); }));
    EXPECT_EQ(ArgumentsWritten(), "voranix\n$(touch\nx);\ntwo\n");
}

TEST_F(ProcessLauncherTest, RefusesWhatIsNoExecutableFileBelowTheRoot) {
    root.MakeDirectory(L"\\Windows");
    WriteProgram(L"\\Windows\\Plain.exe", false);
    WriteProgram(L"\\Windows\\Mplayer.exe");
    for (const wchar_t* path : {L"\\Windows\\Missing.exe", L"\\Windows\\Plain.exe", L"\\Windows",
                                L"\\Windows\\..\\Windows\\Mplayer.exe", L"\\..\\Mplayer.exe"}) {
        EXPECT_FALSE(platform::GetProcessLauncher().Launch(path, L"voranix")) << std::string(path, path + wcslen(path));
    }
}

TEST_F(ProcessLauncherTest, AnInstalledLauncherTakesThePlaceOfTheDefaultWhileItLives) {
    {
        RecordingProcessLauncher recorder;
        recorder.SetSucceeds(false);
        EXPECT_EQ(&platform::GetProcessLauncher(), &recorder);
        EXPECT_FALSE(platform::GetProcessLauncher().Launch(L"\\A.exe", L"x"));
        EXPECT_EQ(recorder.Starts(), (std::vector<RecordingProcessLauncher::Start>{{L"\\A.exe", L"x"}}));
    }
    EXPECT_FALSE(platform::GetProcessLauncher().Launch(L"\\A.exe", L"x"));
}

}  // namespace
