/*
 * Walks a small folder tree, built anew for each test, and compares the paths that come back. The
 * Walk helper drives the iterator to its end and keeps files only, so folder entries never reach
 * the expectations. Where the order of siblings is up to the platform, the tests sort the result
 * or accept either order. A separate test makes single folders and checks both the returned path
 * and what then exists.
 */
#include "foundation/paths/DirectoryWalker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "foundation/paths/CreateDirectoryPath.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

std::vector<std::wstring> Walk(const std::wstring& root, const std::wstring& pattern, bool recursive) {
    std::vector<std::wstring> out;
    DirectoryWalker w(root, pattern, recursive);
    // Current() is read only after IsValid() or Next() has answered true. A root that can't be
    // walked skips the loop and gives an empty list.
    for (bool more = w.IsValid(); more; more = w.Next()) {
        if (!w.Current().isDirectory) out.push_back(w.CurrentPath());
    }
    return out;
}

class DirectoryWalkerTest : public ::testing::Test {
protected:
    // Four .bmp files count for a recursive walk: a, z, b and c. Tests that add files must adjust
    // their expected totals from there.
    void SetUp() override {
        root.WriteLinuxFile("top/a.bmp", "a");
        root.WriteLinuxFile("top/sub1/b.bmp", "b");
        root.WriteLinuxFile("top/sub1/deep/c.bmp", "c");
        root.WriteLinuxFile("top/sub1/deep/c.txt", "not matched");
        root.WriteLinuxFile("top/z.bmp", "z");
        root.WriteLinuxFile("top/.hidden/h.bmp", "skipped: dot folder");
    }
    TempDeviceRoot root;
};

TEST_F(DirectoryWalkerTest, NonRecursiveReportsOnlyTheRootsMatches) {
    auto files = Walk(L"\\top", L"*.bmp", false);
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::wstring>{L"\\top\\a.bmp", L"\\top\\z.bmp"}));
}

TEST_F(DirectoryWalkerTest, RecursiveListsFilesBeforeSubfoldersDepthFirst) {
    root.WriteLinuxFile("top/sub2/d.bmp", "d");
    root.MakeDirectory(L"\\top\\empty");
    const auto files = Walk(L"\\top", L"*.bmp", true);
    // The fixture's four files plus sub2's d.bmp. The empty folder adds nothing, and .hidden stays
    // out.
    ASSERT_EQ(files.size(), 5u);
    // The root's own files first (in the platform's order), then each subtree whole.
    std::vector<std::wstring> first(files.begin(), files.begin() + 2);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<std::wstring>{L"\\top\\a.bmp", L"\\top\\z.bmp"}));
    const std::vector<std::wstring> rest(files.begin() + 2, files.end());
    // Either subfolder may come first, but b.bmp precedes deep\c.bmp in both lists, and d.bmp
    // never falls between them.
    const std::vector<std::wstring> sub1First{L"\\top\\sub1\\b.bmp", L"\\top\\sub1\\deep\\c.bmp", L"\\top\\sub2\\d.bmp"};
    const std::vector<std::wstring> sub2First{L"\\top\\sub2\\d.bmp", L"\\top\\sub1\\b.bmp", L"\\top\\sub1\\deep\\c.bmp"};
    EXPECT_TRUE(rest == sub1First || rest == sub2First);
}

TEST_F(DirectoryWalkerTest, RecursiveWalkGoesOnPastFoldersWithoutMatches) {
    // Neither top nor sub1 holds a .txt file, so the walk must enter folders whose own names and
    // files don't match the pattern.
    EXPECT_EQ(Walk(L"\\top", L"*.txt", true), (std::vector<std::wstring>{L"\\top\\sub1\\deep\\c.txt"}));
}

TEST_F(DirectoryWalkerTest, MissingRootOrFileRootYieldsNothing) {
    EXPECT_TRUE(Walk(L"\\nothere", L"*", true).empty());
    // A root that exists but is a file behaves like a missing one.
    EXPECT_TRUE(Walk(L"\\top\\a.bmp", L"*", true).empty());
    EXPECT_FALSE(DirectoryWalker(L"\\nothere", L"*", false).IsValid());
}

TEST_F(DirectoryWalkerTest, EmptyRootIsTheDeviceRoot) {
    root.WriteLinuxFile("r.bmp", "r");
    // The fixture's files all lie below top, so only the new file is directly in the root. Its
    // path gets exactly one leading backslash.
    EXPECT_EQ(Walk(L"", L"*.bmp", false), (std::vector<std::wstring>{L"\\r.bmp"}));
}

TEST_F(DirectoryWalkerTest, SymbolicLinkLoopEnds) {
    // A relative link resolves from the folder holding it, so this one leads from sub1 back to top
    // and the walk could circle through it.
    ASSERT_EQ(::symlink("..", root.LinuxPath("top/sub1/loop").c_str()), 0);
    const auto files = Walk(L"\\top", L"*.bmp", true);
    EXPECT_GE(files.size(), 4u);  // it ends, having seen everything at least once
}

TEST(CreateDirectoryPathTest, CreatesTheLastLevelOnly) {
    TempDeviceRoot root;
    EXPECT_EQ(CreateDirectoryPath(L""), L"\\");
    EXPECT_EQ(CreateDirectoryPath(static_cast<const wchar_t*>(nullptr)), L"\\");
    EXPECT_EQ(CreateDirectoryPath(L"\\New\\"), L"\\New\\");
    EXPECT_TRUE(platform::DirectoryExists(L"\\New"));
    EXPECT_EQ(CreateDirectoryPath(L"\\New\\"), L"\\New\\");  // exists already
    // A missing trailing backslash is added and an existing one is not doubled, so both spellings
    // give the same result.
    EXPECT_EQ(CreateDirectoryPath(L"\\New"), L"\\New\\");
    EXPECT_EQ(CreateDirectoryPath(L"\\Missing\\Child"), L"");  // no parents are made
    EXPECT_FALSE(platform::DirectoryExists(L"\\Missing"));
    root.WriteFile(L"\\file.txt", std::string("x"));
    EXPECT_EQ(CreateDirectoryPath(L"\\file.txt"), L"\\file.txt\\");  // a file of that path: nothing made
}

}  // namespace
