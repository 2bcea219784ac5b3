// The extended POI manager: texts of the current overmap, the information list with its
// header picture, and the route storage of an active overmap.
#include "search/overmap/ExtPoiManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/lists/CGUIObjectList.h"
#include "search/overmap/PoiInfoPage.h"
#include "search/overmap/PoiOvermapDocuments.h"
#include "search/overmap/PoiOvermapInfo.h"
#include "tests/search/overmap/OvermapFixture.h"
#include "tests/support/writers/LocalisedTextFileWriter.h"

namespace overmaptest {
namespace {

using testsupport::LocalisedTextFileWriter;
using testsupport::SampleOvermap;

// The full path under which the image registry is asked for the picture and later told to release
// it.
const std::wstring kHeadPicture = L"\\Card\\Museum\\head.bmp";

class ExtPoiManagerTest : public OvermapFixture {};

TEST_F(ExtPoiManagerTest, LocalisedTextsOfTheCurrentOvermap) {
    // Lang_3.dat holds one text but states nine. Nine rows would need 4 + 9 * 8 = 76 bytes and the
    // file has 13, so even text 1 comes back empty.
    Write(kMuseum, SampleOvermap().File("Lang_3.dat", LocalisedTextFileWriter().Add("x").StateCount(9).Build()));
    EXPECT_EQ(manager_->GetLocalisedText(1, 1), L"");  // nothing current yet
    ASSERT_TRUE(manager_->SelectEntry(kMuseum));
    const struct {
        int32_t language, n;
        std::wstring text;
    } cases[] = {{1, 1, L"Museum guide"}, {1, 3, L"Caf\u00e9"}, {2, 1, L"Museumsf\u00fchrer"}, {1, 0, L""},
                 {1, 4, L""} /* count + 1 */, {5, 1, L""} /* no file */, {3, 1, L""} /* table past the end */};
    for (const auto& c : cases) EXPECT_EQ(manager_->GetLocalisedText(c.language, c.n), c.text) << c.language << "/" << c.n;
}

TEST_F(ExtPoiManagerTest, FileReadsGoThroughTheOneHandle) {
    Write(kMuseum, SampleOvermap());
    ASSERT_TRUE(manager_->SelectEntry(kMuseum));
    const PoiOvermapDocuments& entry = *manager_->Info().GetCurrent();
    char bytes[4] = {};
    EXPECT_FALSE(manager_->ReadAt(bytes, 4, 0));  // nothing open
    // A result below 1 means that nothing was opened; on success the file's size is returned.
    EXPECT_LT(manager_->OpenEntryFile(L"missing.txt", entry), 1);
    const int64_t size = manager_->OpenEntryFile(L"Lang_2.dat", entry);
    // The size is that of the unpacked language file, worked out by building the same two texts
    // again.
    EXPECT_EQ(size, static_cast<int64_t>(LocalisedTextFileWriter().Add("Museumsf\xC3\xBChrer").Add("Ausstellungen").Build().size()));
    EXPECT_TRUE(manager_->ReadAt(bytes, 4, 0));
    // The file starts with its number of texts, low byte first, and this one has two.
    EXPECT_EQ(bytes[0], 2);
    // Only two of the four bytes asked for are left, and a partial read counts as a failure.
    EXPECT_FALSE(manager_->ReadAt(bytes, 4, static_cast<uint32_t>(size) - 2));  // short read
    // 2^31 is the first offset that no longer fits a signed 32-bit value.
    EXPECT_FALSE(manager_->ReadAt(bytes, 1, 0x80000000u));
    // Closing succeeds with no file open too, so callers need not keep track; the read after it
    // fails again.
    EXPECT_TRUE(manager_->CloseFile());
    EXPECT_TRUE(manager_->CloseFile());
    EXPECT_FALSE(manager_->ReadAt(bytes, 4, 0));
}

TEST_F(ExtPoiManagerTest, InformationListHasOneEntryPerTitledPage) {
    Write(kMuseum, SampleOvermap());
    FakeInfoList list;
    // A leftover entry, to show that filling replaces the list rather than adding to it.
    list.entries.push_back({1, "old", "old"});
    ASSERT_TRUE(manager_->FillPoiInfoList(kMuseum, 7, list));
    // 100 is the first id the registry fake gives out. Every entry repeats the picture and title
    // of the header beside its own page title.
    const std::vector<ListedEntry> expected{{100, "Exhibitions", "Museum guide"},
                                            {100, "Opening hours", "Museum guide"},
                                            {100, "Directions", "Museum guide"}};
    EXPECT_EQ(list.entries, expected);
    EXPECT_EQ(images_.ids.count(kHeadPicture), 1u);

    // The language is asked for at each fill, so the change takes effect without a new manager.
    // The picture's path stays the same, and so does its id 100.
    link_->language = 2;
    ASSERT_TRUE(manager_->FillPoiInfoList(kMuseum, 7, list));
    ASSERT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.entries[0], (ListedEntry{100, "Ausstellungen", "Museumsf\xC3\xBChrer"}));
    EXPECT_EQ(list.entries[2].pageText, "Anfahrt");

    // The picture was registered for one path; it is released once, with the manager.
    EXPECT_TRUE(images_.released.empty());
    manager_.reset();
    EXPECT_EQ(images_.released, std::vector<std::wstring>{kHeadPicture});
}

TEST_F(ExtPoiManagerTest, HeaderWithoutTextOrPicture) {
    // The page's title is a number that refers to the POIText with the same ID in the data
    // document, here "Tickets".
    const std::string info = "<Page ID=\"1\"><Title>10</Title></Page>";
    const std::string data = "<POI ID=\"7\"><POIText ID=\"10\"><Language ID=\"1\">Tickets</Language></POIText></POI>";
    const struct {
        const char* what;
        std::string head;
        bool refuse;
    } cases[] = {
        {"no head", "", false},
        {"picture outside the folder", "<Head><Bitmap>..\\Other\\head.bmp</Bitmap></Head>", false},
        {"absolute picture", "<Head><Bitmap>\\Card\\head.bmp</Bitmap></Head>", false},
        {"picture the registry refuses", "<Head><Bitmap>head.bmp</Bitmap></Head>", true},
    };
    for (const auto& c : cases) {
        // Drops the documents loaded in the previous round, so that the files written below are
        // the ones read.
        manager_->Info().UnloadAll();
        images_.refuse = c.refuse;
        WriteDocuments(kMuseum, {}, c.head + info, data);
        FakeInfoList list;
        ASSERT_TRUE(manager_->FillPoiInfoList(kMuseum, 7, list)) << c.what;
        // A missing or rejected header does not fail the fill: the page is still listed, with
        // image id 0 and an empty title.
        EXPECT_EQ(list.entries, std::vector<ListedEntry>{(ListedEntry{0, "Tickets", ""})}) << c.what;
    }
    // The refused request counts as well; the two paths that leave the folder are dropped before
    // the registry is reached.
    EXPECT_EQ(images_.requests, 1);  // only the picture inside the folder was asked for
    manager_.reset();
    // The refused picture got no id, so the manager has nothing to give back.
    EXPECT_TRUE(images_.released.empty());
}

TEST_F(ExtPoiManagerTest, ArchivesThatCannotBeSelected) {
    FakeInfoList list;
    list.entries.push_back({1, "old", "old"});
    // No archive has been written yet, so the selection fails. The list is emptied all the same
    // and shows nothing of an earlier POI.
    EXPECT_FALSE(manager_->FillPoiInfoList(kMuseum, 7, list));
    EXPECT_TRUE(list.entries.empty());
    PoiInfoPageList pages;
    EXPECT_FALSE(manager_->SelectAndBuildPages(kMuseum, 7, pages));
    std::vector<std::wstring> files;
    EXPECT_FALSE(manager_->GetPoiRouteFiles(kMuseum, 7, files));

    Write(kMuseum, SampleOvermap());
    EXPECT_TRUE(manager_->SelectAndBuildPages(kMuseum, 7, pages));
    EXPECT_TRUE(manager_->GetPoiRouteFiles(kMuseum, 8, files));  // selected, without files
    EXPECT_TRUE(files.empty());
    EXPECT_TRUE(manager_->GetPoiRouteFiles(kMuseum, 7, files));
    EXPECT_EQ(files.size(), 2u);
}

TEST_F(ExtPoiManagerTest, TargetListSourceOfTheFirstOvermapWithRoutes) {
    EXPECT_FALSE(manager_->GetTargetListSource());  // no map functionality
    link_->maps = std::make_unique<FakeMaps>();
    // Map functionality without any active overmap gives no source either.
    EXPECT_FALSE(manager_->GetTargetListSource());
    const auto entry = [](const wchar_t* path, int32_t type) {
        return std::make_shared<PoiOvermapEntry>(path, 1, type);
    };
    // Types 0 and 1 do not qualify as a source of routes, and the null entry between them has to
    // be skipped, not followed.
    link_->maps->active = {entry(L"\\Card\\POI\\a.sfs", 0), nullptr, entry(L"\\Card\\POI\\b.sfs", 1)};
    EXPECT_FALSE(manager_->GetTargetListSource());
    // No storage is even created for overmaps that do not qualify.
    EXPECT_TRUE(link_->storagePaths.empty());

    // Appended behind the others, so the search has to go on past them; it then stops here and
    // never opens walks.sfs.
    link_->maps->active.push_back(entry(L"\\Card\\POI\\tours.sfs", 3));
    link_->maps->active.push_back(entry(L"\\Card\\POI\\walks.sfs", 2));
    IRouteStoragePtr source = manager_->GetTargetListSource();
    ASSERT_TRUE(source);
    // The storage fake answers with its own path as the name, which shows the overmap it was
    // created for.
    EXPECT_STREQ(source->GetName(0), L"\\Card\\POI\\tours.sfs");
    EXPECT_EQ(link_->storagePaths, std::vector<std::wstring>{L"\\Card\\POI\\tours.sfs"});
}

TEST(ExtPoiManagerInstanceTest, CreatedOnFirstUseUntilDestroyed) {
    ExtPoiManager* first = ExtPoiManager::GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ExtPoiManager::GetInstance(), first);
    ExtPoiManager::DestroyInstance();
    ExtPoiManager::DestroyInstance();  // nothing left to destroy
    // Only checked for not being null: a new instance may well get the address of the destroyed
    // one, so comparing it with first would prove nothing.
    EXPECT_NE(ExtPoiManager::GetInstance(), nullptr);
    // Leaves no instance behind for tests that run later in the same process.
    ExtPoiManager::DestroyInstance();
}

}  // namespace
}  // namespace overmaptest
