// Where the junction pictures of a map are looked for.
#include "engine/render/junction/JunctionArchivePath.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// One lookup: the map path, the files that exist, the expected result and the probes in their
// exact order.
struct PathCase {
    std::wstring map;
    std::set<std::wstring> present;
    std::wstring archive;
    std::vector<std::wstring> tried;
};

// The first hit ends the search, so the first case probes one path. If neither folder has the
// archive, the map path is returned without being probed itself. The directory keeps its own
// separators, and the new part is joined with a backslash, as in "/Card/Maps/Scenarix\Demo.jct".
TEST(JunctionArchivePathTest, JunctionViewThenScenarixThenTheMapItself) {
    const std::vector<PathCase> cases = {
        {L"\\Card\\Maps\\Demo.map",
         {L"\\Card\\Maps\\JunctionView\\Demo.jct"},
         L"\\Card\\Maps\\JunctionView\\Demo.jct",
         {L"\\Card\\Maps\\JunctionView\\Demo.jct"}},
        {L"/Card/Maps/Demo.map",
         {L"/Card/Maps/Scenarix\\Demo.jct"},
         L"/Card/Maps/Scenarix\\Demo.jct",
         {L"/Card/Maps/JunctionView\\Demo.jct", L"/Card/Maps/Scenarix\\Demo.jct"}},
        // No separator: no directory part at all.
        {L"Demo.map", {}, L"Demo.map", {L"JunctionView\\Demo.jct", L"Scenarix\\Demo.jct"}},
        // Only the last extension goes; a name without one is taken whole.
        {L"\\Card/Maps\\Euro.pe.map", {}, L"\\Card/Maps\\Euro.pe.map",
         {L"\\Card/Maps\\JunctionView\\Euro.pe.jct", L"\\Card/Maps\\Scenarix\\Euro.pe.jct"}},
        {L"\\Card\\Maps\\Plain", {}, L"\\Card\\Maps\\Plain",
         {L"\\Card\\Maps\\JunctionView\\Plain.jct", L"\\Card\\Maps\\Scenarix\\Plain.jct"}},
    };
    for (const PathCase& c : cases) {
        std::vector<std::wstring> tried;
        // Stands in for the file system and notes each path before answering, which exposes both
        // the order and any needless probe.
        const std::wstring archive = FindJunctionArchive(c.map, [&](const std::wstring& path) {
            tried.push_back(path);
            return c.present.count(path) > 0;
        });
        EXPECT_EQ(archive, c.archive);
        EXPECT_EQ(tried, c.tried);
    }
}

TEST(JunctionArchivePathTest, ThePictureFileLiesInTheArchivesFolder) {
    // The name after the last slash or backslash is replaced by the picture file's name.
    EXPECT_EQ(JunctionPicturesPath(L"\\Card\\Maps\\JunctionView\\Demo.jct"), L"\\Card\\Maps\\JunctionView\\JctPngs.bbf");
    EXPECT_EQ(JunctionPicturesPath(L"/Card/Maps/Demo.map"), L"/Card/Maps\\JctPngs.bbf");
    // With no separator nothing is cut off, so the whole name serves as the folder.
    EXPECT_EQ(JunctionPicturesPath(L"Demo.jct"), L"Demo.jct\\JctPngs.bbf");
}

}  // namespace
