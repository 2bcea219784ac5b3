#include "desktop/updater/RecursiveFileFinder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/desktop/UpdaterFixture.h"

namespace {

using desktoptest::ProgramFolder;

std::vector<std::string> Walk(const std::string& root, const std::wstring& pattern = L"*", bool recursive = true) {
    HostLocalFiles files;
    RecursiveFileFinder finder(files, platform::Utf8ToWide(root), pattern, recursive);
    std::vector<std::string> seen;
    RecursiveFileFinder::Found found;
    while (finder.Next(&found)) {
        const std::string folder = platform::WideToUtf8(found.folder).substr(root.size());
        seen.push_back(folder + "/" + platform::WideToUtf8(found.entry.name) + (found.entry.folder ? "/" : ""));
    }
    return seen;
}

TEST(RecursiveFileFinderTest, EntriesFirstThenSubFoldersDepthFirst) {
    ProgramFolder folder;
    folder.WriteUpdateTree();
    folder.Write("update_files/sub/deeper/d.txt", {'d'});
    folder.Write("update_files/sub/z.txt", {'z'});
    folder.Write("update_files/zz/e.txt", {'e'});
    const std::string root = folder.Host("update_files");
    EXPECT_EQ(Walk(root), (std::vector<std::string>{"/.dot/", "/a.txt", "/empty/", "/large.bin", "/nothing.txt",
                                                     "/sub/", "/zz/", "/sub/b.bin", "/sub/deeper/", "/sub/z.txt",
                                                     "/sub/deeper/d.txt", "/zz/e.txt"}));
    EXPECT_EQ(Walk(root, L"*.txt"), (std::vector<std::string>{"/a.txt", "/nothing.txt", "/sub/z.txt",
                                                               "/sub/deeper/d.txt", "/zz/e.txt"}));
    EXPECT_EQ(Walk(root, L"*", false).size(), 7u);
}

TEST(RecursiveFileFinderTest, MissingRootOrAFileAsRootGivesNothing) {
    ProgramFolder folder;
    folder.Write("file", {'x'});
    EXPECT_TRUE(Walk(folder.Host("missing")).empty());
    EXPECT_TRUE(Walk(folder.Host("file")).empty());
    EXPECT_TRUE(Walk(folder.Path()).size() == 1u);
}

TEST(RecursiveFileFinderTest, LinksToFoldersAreNotEnteredSoALoopEnds) {
    ProgramFolder folder;
    folder.Write("update_files/sub/b.bin", {'b'});
    std::filesystem::create_directory_symlink("..", folder.Host("update_files/sub/up"));
    std::filesystem::create_directory_symlink(folder.Host("update_files"), folder.Host("update_files/loop"));
    EXPECT_EQ(Walk(folder.Host("update_files")),
              (std::vector<std::string>{"/loop/", "/sub/", "/sub/b.bin", "/sub/up/"}));
}

}  // namespace
