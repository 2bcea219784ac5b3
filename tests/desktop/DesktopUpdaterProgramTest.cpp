// The copier as the user runs it: the program copied into a folder of its own beside its
// "update_files", started as a child process on a temporary card folder through the
// remote API stand-in.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/desktop/StandInPaths.h"
#include "tests/desktop/UpdaterFixture.h"

// POSIX leaves it to the program to declare this variable; Start builds the child's environment
// from it.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using desktoptest::ProgramFolder;

std::string ReadText(const fs::path& path) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty
    // string, so comparing contents alone does not prove that a file exists.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct ChildResult {
    // Also stays -1 when the child could not be started or was ended by a signal.
    int status = -1;  // exit status; -1 when it did not end on its own
    std::string out, err;
};

class DesktopUpdaterProgramTest : public ::testing::Test {
protected:
    static constexpr auto kBound = std::chrono::seconds(60);

    void SetUp() override {
        fs::copy_file(desktoptest::UpdaterProgram(), program.Host("DesktopUpdater"));
        fs::copy_file(desktoptest::UpdaterHelper(), program.Host("insthelp.dll"));
        program.WriteUpdateTree();
        // Left empty, which the tests that expect nothing to be written rely on.
        program.Folder("card");
    }

    // Runs the copied program with the arguments, without QELMO_DEVICE_ROOT.
    ChildResult Start(const std::vector<std::string>& arguments) {
        std::vector<std::string> words = {program.Host("DesktopUpdater")};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        // The pointers lead into `words`, which therefore must not change until the child is
        // started. The list has to end with a null pointer.
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        std::vector<std::string> environment;
        for (char** at = environ; *at != nullptr; ++at) {
            // A value inherited from the caller's environment could hand the child a device that
            // the test did not name. The "=" in the prefix keeps longer names that merely begin
            // alike.
            if (std::string(*at).rfind("QELMO_DEVICE_ROOT=", 0) != 0) environment.emplace_back(*at);
        }
        std::vector<char*> envp;
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);

        // Both files lie beside the program and outside the card, so they do not show up in the
        // card's listing. Unlike a pipe, a file cannot fill up and block the child while the
        // parent waits.
        const std::string outPath = program.Host("out.txt");
        const std::string errPath = program.Host("err.txt");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Truncating matters when a test calls Start several times: each run begins with empty
        // output.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t child = 0;
        // Returns an error number and not -1, so any value but 0 means there is no child to wait
        // for.
        const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ChildResult result;
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << argv[0];
            return result;
        }
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + kBound;
        pid_t ended = 0;
        // With WNOHANG waitpid gives 0 while the child runs, so the loop polls every 10 ms until
        // the child ends, the call fails or the bound has passed.
        while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (ended == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            // The child has been killed and waited for by now, so it neither lingers nor goes on
            // writing to the files read below.
            ADD_FAILURE() << "the program did not end";
        } else if (WIFEXITED(status)) {
            // Reached only for a normal exit.
            result.status = WEXITSTATUS(status);
        }
        // Read only after the child is gone, so the output is complete.
        result.out = ReadText(outPath);
        result.err = ReadText(errPath);
        return result;
    }

    // Every entry below the folder, relative, folders with a trailing "/".
    static std::vector<std::string> Tree(const fs::path& root) {
        std::vector<std::string> entries;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            // The trailing slash tells an empty folder from a file: "empty/" against
            // "nothing.txt".
            entries.push_back(fs::relative(entry.path(), root).string() + (entry.is_directory() ? "/" : ""));
        }
        // Directory iteration has no fixed order; sorting makes the lists comparable.
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    ProgramFolder program;
};

TEST_F(DesktopUpdaterProgramTest, CopiesTheTreeOntoTheCard) {
    const ChildResult result = Start({"--device-root", program.Host("card")});
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("qelmo: Copying finished successfully.\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("100% copied"), std::string::npos) << result.out;
    // The copy lands in this subfolder of the device root, not in the root itself.
    const fs::path card = program.Host("card/Mounted Volume");
    // Checked ahead of the contents: two missing files would both read as empty and pass as equal.
    EXPECT_EQ(Tree(card), (std::vector<std::string>{".dot/", "a.txt", "empty/", "large.bin", "nothing.txt", "sub/",
                                                    "sub/b.bin"}));
    for (const char* file : {"a.txt", "large.bin", "nothing.txt", "sub/b.bin"}) {
        EXPECT_EQ(ReadText(card / file), ReadText(program.Host(std::string("update_files/") + file))) << file;
    }
    // The source lists 8 entries and the card only 7, so the two trees are not meant to match in
    // full.
    EXPECT_EQ(Tree(program.Host("update_files")).size(), 8u) << "the source stays as it was";
}

// Covers a folder that does not exist, an option without its value and an unknown option. Each
// ends with status 2, the message on the error stream and nothing on the output stream; a missing
// device gives status 1 instead.
TEST_F(DesktopUpdaterProgramTest, BadCommandLinesEndBeforeAnythingStarts) {
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"--device-root", program.Host("card/missing")}, "no such folder"},
        {{"--device-root"}, "needs a FOLDER"},
        {{"--root", program.Host("card")}, "unknown argument --root"},
    };
    for (const auto& c : cases) {
        const ChildResult result = Start(c.arguments);
        EXPECT_EQ(result.status, 2) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_TRUE(result.out.empty()) << result.out;
        EXPECT_TRUE(fs::is_empty(program.Host("card"))) << c.message << ": nothing written";
    }
}

TEST_F(DesktopUpdaterProgramTest, WithoutACardNoDeviceIsFound) {
    // Depends on Start removing QELMO_DEVICE_ROOT; the empty card folder exists, but nothing
    // points the program to it.
    const ChildResult result = Start({});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "qelmo: No navigation device found.\n");
    EXPECT_TRUE(fs::is_empty(program.Host("card")));
}

}  // namespace
