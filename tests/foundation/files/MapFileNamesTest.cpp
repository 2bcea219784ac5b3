// Map archives by name and header, and the search for them in folder trees.
#include "foundation/files/MapFileNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/foundation/sfs/SfsTestFixture.h"

namespace {

class MapFileNamesTest : public SfsFixture {
protected:
    // One small entry is enough, since the tests look at the archive's name and header and not at
    // what it holds.
    void WriteArchive(const std::wstring& path) { Write(path, SfsArchiveWriter().AddFile("x.dat", "x").Build()); }
};

TEST_F(MapFileNamesTest, ExtensionsCompareIgnoringCase) {
    struct Case {
        const wchar_t* path;
        bool map;
    };
    // What counts is the text after the last dot of the last path part. So "x.map.bak" fails, the
    // dot in "\Card.map\x" belongs to the folder, and a bare ".map" passes.
    const Case cases[] = {{L"\\Card\\Europe.MAP", true}, {L"Europe.map", true},   {L"x.map.bak", false},
                          {L"\\Card\\map", false},       {L"\\Card.map\\x", false}, {L".map", true},
                          {L"x.mapx", false},            {L"x.", false}};
    // With false only the name is examined; none of these files exists.
    for (const Case& c : cases) EXPECT_EQ(IsMapFileName(c.path, false), c.map) << c.path;
    EXPECT_TRUE(IsOverviewMapFileName(L"World.Ovm", false));
    EXPECT_FALSE(IsOverviewMapFileName(L"World.map", false));
    // The extension is given without its dot, and its own case is ignored too.
    EXPECT_TRUE(HasFileExtension(L"a.sfs", false, L"SFS"));
}

TEST_F(MapFileNamesTest, TheArchiveCheckReadsTheHeader) {
    WriteArchive(L"\\Card\\Europe.map");
    // Long enough to be read but without an archive's header, while Tiny has only three bytes.
    Write(L"\\Card\\Fake.map", std::vector<uint8_t>(200, 'x'));
    Write(L"\\Card\\Tiny.map", std::vector<uint8_t>(3, 0));
    EXPECT_TRUE(IsMapFileName(L"\\card\\EUROPE.map", true));
    EXPECT_FALSE(IsMapFileName(L"\\Card\\Fake.map", true));
    EXPECT_FALSE(IsMapFileName(L"\\Card\\Tiny.map", true));
    EXPECT_FALSE(IsMapFileName(L"\\Card\\Missing.map", true));
    // The same file passes once the header check is switched off.
    EXPECT_TRUE(IsMapFileName(L"\\Card\\Fake.map", false));
}

TEST_F(MapFileNamesTest, FindsValidMapsBelowAFolder) {
    WriteArchive(L"\\Card\\Maps\\Europe.map");
    WriteArchive(L"\\Card\\Maps\\East\\Poland.MAP");
    WriteArchive(L"\\Card\\Maps\\East\\Deep\\Baltic.map");
    WriteArchive(L"\\Card\\Maps\\World.ovm");
    // The right name with 200 zero bytes inside: the search checks headers too, so this file is
    // left out.
    Write(L"\\Card\\Maps\\Broken.map", std::vector<uint8_t>(200, 0));
    // A folder whose name ends like a map must not be listed as one.
    root_.MakeDirectory(L"\\Card\\Maps\\Folder.map");
    root_.MakeDirectory(L"\\Card\\Empty");

    // Results are appended, so an entry already in the list stays in front.
    std::vector<std::wstring> list = {L"kept"};
    EXPECT_TRUE(FindMapFiles(L"\\Card\\Maps\\", list));
    // The files of a folder come before those of its subfolders, so Europe precedes East and East
    // precedes Deep. Names appear with the case they have on disk.
    EXPECT_EQ(list, (std::vector<std::wstring>{L"kept", L"\\Card\\Maps\\Europe.map",
                                               L"\\Card\\Maps\\East\\Poland.MAP",
                                               L"\\Card\\Maps\\East\\Deep\\Baltic.map"}));

    // A map file's path searches the folder that holds it.
    std::vector<std::wstring> beside;
    // The search starts in East and goes down, so Europe.map one level up is not found.
    EXPECT_TRUE(FindMapFiles(L"\\Card\\Maps\\East\\Poland.MAP", beside));
    EXPECT_EQ(beside, (std::vector<std::wstring>{L"\\Card\\Maps\\East\\Poland.MAP",
                                                 L"\\Card\\Maps\\East\\Deep\\Baltic.map"}));

    std::vector<std::wstring> overview;
    // Takes another extension, again without the dot, and finds the file one folder further down.
    EXPECT_TRUE(FindFilesWithExtension(L"\\Card", overview, L"ovm"));
    EXPECT_EQ(overview, (std::vector<std::wstring>{L"\\Card\\Maps\\World.ovm"}));

    std::vector<std::wstring> none;
    // False means that the search found nothing. An empty folder, a missing one and a null path
    // are treated alike and leave the list as it was.
    EXPECT_FALSE(FindMapFiles(L"\\Card\\Empty", none));
    EXPECT_FALSE(FindMapFiles(L"\\Card\\Nowhere", none));
    EXPECT_FALSE(FindMapFiles(nullptr, none));
    EXPECT_TRUE(none.empty());
}

}  // namespace
