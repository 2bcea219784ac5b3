/*
 * Turns device paths with backslashes into Linux paths below a temporary root, matching names
 * without regard to case, and checks the wildcard matcher used for names. Files are created with
 * exact Linux spelling and then looked up in another spelling. Failures are told apart by the last
 * error.
 */
#include "platform/files/DevicePath.h"

#include <gtest/gtest.h>

#include "platform/files/File.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

TEST(DevicePath, ResolvesEachComponentIgnoringCase) {
    TempDeviceRoot root;
    root.WriteLinuxFile("card/Maps/a.txt", "hello");
    auto path = platform::ResolveDevicePath(L"\\CARD\\maps\\A.TXT");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, root.LinuxPath("card/Maps/a.txt"));

    // Opening applies the same name rules, so the path resolved above and the file read here are
    // the same.
    auto file = platform::File::Open(L"\\CARD\\maps\\A.TXT", platform::kGenericRead, platform::kShareRead,
                                     platform::Creation::OpenExisting);
    ASSERT_TRUE(file);
    char buf[8] = {};
    uint32_t read = 0;
    ASSERT_TRUE(file->Read(buf, sizeof buf, &read));
    EXPECT_EQ(std::string(buf, read), "hello");
}

TEST(DevicePath, PrefersExactMatchThenFirstInByteOrder) {
    TempDeviceRoot root;
    root.WriteLinuxFile("dir/Name.txt", "1");
    root.WriteLinuxFile("dir/NAME.TXT", "2");
    root.WriteLinuxFile("dir/name.txt", "3");
    EXPECT_EQ(*platform::ResolveDevicePath(L"\\dir\\name.txt"), root.LinuxPath("dir/name.txt"));
    // No exact match exists here, so byte order decides: in NAME.TXT the second byte A (0x41)
    // comes before the a (0x61) of Name.txt.
    EXPECT_EQ(*platform::ResolveDevicePath(L"\\DIR\\nAmE.txt"), root.LinuxPath("dir/NAME.TXT"));
}

TEST(DevicePath, MissingComponentsFailCleanly) {
    TempDeviceRoot root;
    root.WriteLinuxFile("card/file.bin", "x");
    struct Case {
        const wchar_t* path;
        bool forCreate;
        uint32_t error;
    };
    // Error 2 means only the last name is missing, 3 that a folder on the way is missing or is not
    // a folder, and 123 that the path contains a parent step. Resolving for creation forgives only
    // a missing last name.
    const Case cases[] = {
        {L"\\card\\missing.bin", false, 2},
        {L"\\nofolder\\file.bin", false, 3},
        {L"\\nofolder\\file.bin", true, 3},
        {L"\\card\\file.bin\\below", false, 3},  // a file used as a folder
        {L"\\card\\..\\..\\etc", false, 123},
    };
    for (const Case& c : cases) {
        // Cleared so that a code left by the previous case cannot pass for this one.
        platform::SetLastError(0);
        EXPECT_FALSE(platform::ResolveDevicePath(c.path, c.forCreate)) << c.path;
        EXPECT_EQ(platform::GetLastError(), c.error) << c.path;
    }
    auto created = platform::ResolveDevicePath(L"\\CARD\\New.Bin", true);
    ASSERT_TRUE(created);
    // The existing folder keeps its spelling on disk, while the new name is taken as the caller
    // wrote it.
    EXPECT_EQ(*created, root.LinuxPath("card/New.Bin"));
    EXPECT_EQ(*platform::ResolveDevicePath(L"\\"), root.Path());
}

TEST(DevicePath, WildcardPatterns) {
    struct Case {
        const wchar_t* pattern;
        const wchar_t* name;
        bool match;
    };
    // A question mark takes exactly one character, and *.* also accepts names without a dot.
    // Matching *.rd against x.rd.rd needs a retry: the star first stops before the first .rd, then
    // has to grow to take x.rd.
    const Case cases[] = {
        {L"*.sfs", L"A.SFS", true},   {L"*.sfs", L"a.sfs.bak", false}, {L"*.*", L"noext", true},
        {L"?.txt", L"a.TXT", true},   {L"?.txt", L"ab.txt", false},    {L"a*b*c", L"aXbYbZc", true},
        {L"a*b*c", L"aXbYbZ", false}, {L"Ünï*", L"üNÏcode", true},     {L"", L"x", false},
        {L"*b", L"*xb", true},        {L"a?c", L"a.c", true},          {L"*.rd", L"x.rd.rd", true},
        {L"??", L"a", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::MatchesDevicePattern(c.pattern, c.name), c.match) << c.pattern << L" " << c.name;
    }
}

}  // namespace
