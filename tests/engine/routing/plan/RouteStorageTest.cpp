// The catalogue of saved routes: listing a folder or an archive, loading, saving,
// deleting and renaming, names that would leave the folder, and iterators that outlive
// changes.
#include "engine/routing/plan/RouteStorage.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/routing/plan/IRouteFileIterator.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"
#include "tests/engine/routing/plan/RoutePlanFixture.h"
#include "tests/support/writers/SfsArchiveWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using namespace plantest;

const std::wstring kFolder = L"\\Routes";

// Each test starts with two route files in the folder and one file of another extension. The names
// a and B differ in letter case so that the order of the list can be checked.
class RouteStorageTest : public ::testing::Test {
protected:
    RouteStorageTest() {
        SfsModuleInit::ResetForTesting();
        for (const wchar_t* name : {L"A", L"B", L"C"}) link_.Known(name);
        root_.WriteFile(kFolder + L"\\a.rte", RouteLine("A"));
        root_.WriteFile(kFolder + L"\\B.rte", RouteLine("A") + RouteLine("B"));
        root_.WriteFile(kFolder + L"\\c.txt", RouteLine("C"));
    }
    ~RouteStorageTest() override { SfsModuleInit::ResetForTesting(); }

    // The count is asked first because it makes the listing; before it, GetName answers null.
    static std::vector<std::wstring> Listed(IRouteStorage& storage) {
        std::vector<std::wstring> names;
        const int count = storage.GetCount();
        for (int i = 0; i < count; ++i) names.push_back(Text(storage.GetName(i)));
        return names;
    }
    std::string FileText(const std::wstring& path) const {
        const std::vector<uint8_t> bytes = root_.ReadFile(path);
        return std::string(bytes.begin(), bytes.end());
    }
    // A plan of one named place. EXPECT is used because ASSERT cannot stand in a function that
    // returns a value.
    IRouteManagerPtr PlanOf(const std::wstring& name) {
        IRouteManagerPtr plan = RouteManagerImpl::Create(link_.Handle());
        EXPECT_TRUE(plan->Insert(Place(link_, name), -1));
        return plan;
    }

    TempDeviceRoot root_;
    SfsModuleInit sfs_;
    PlanLink link_;
};

TEST_F(RouteStorageTest, ListsRouteFilesInCharacterCodeOrder) {
    // A folder with the extension of a route file must not appear in the list.
    root_.MakeDirectory(kFolder + L"\\Folder.rte");
    RouteStorage storage(kFolder.c_str(), link_.Handle());
    EXPECT_EQ(storage.GetName(0), nullptr);  // nothing listed yet
    // Capitals have lower codes than small letters: B is 66 and a is 97, so B comes first. The
    // names are listed without their extension.
    EXPECT_EQ(Listed(storage), (std::vector<std::wstring>{L"B", L"a"}));
    EXPECT_EQ(storage.GetName(2), nullptr);

    IRouteFileIteratorPtr walk = storage.CreateIterator(nullptr, 1);
    ASSERT_TRUE(walk);
    ASSERT_TRUE(walk->IsValid());
    EXPECT_EQ(*walk->GetCurrent(), L"B");
    std::wstring entry;
    EXPECT_EQ(*walk->GetEntryName(&entry, L"B.rte"), L"B.rte");
    EXPECT_EQ(walk->GetIndex(), 0);
    EXPECT_TRUE(walk->Next());
    EXPECT_EQ(*walk->GetCurrent(), L"a");
    EXPECT_EQ(walk->GetIndex(), 1);
    // Behind the last entry the current name is an empty text, not null, and the index is -1.
    // Rewind makes the iterator usable again.
    EXPECT_FALSE(walk->Next());
    EXPECT_EQ(*walk->GetCurrent(), L"");
    EXPECT_EQ(walk->GetIndex(), -1);
    walk->Rewind();
    EXPECT_EQ(*walk->GetCurrent(), L"B");

    const std::wstring filter = L"a";
    walk = storage.CreateIterator(&filter, 1);
    ASSERT_TRUE(walk && walk->IsValid());
    EXPECT_EQ(*walk->GetCurrent(), L"a");
    // The index is the position in the whole catalogue, not among the names that pass the filter,
    // so it can be used for loading or deleting.
    EXPECT_EQ(walk->GetIndex(), 1);

    RouteStorage empty(L"\\Empty", link_.Handle());
    // The catalogue makes a missing folder itself, on construction and before any listing.
    EXPECT_TRUE(platform::DirectoryExists(L"\\Empty"));
    EXPECT_EQ(empty.GetCount(), 0);
    // With nothing to list there is no iterator, so callers get null and not one that is invalid
    // from the start.
    EXPECT_FALSE(empty.CreateIterator(nullptr, 1));
}

TEST_F(RouteStorageTest, LoadsARouteIntoANewPlan) {
    RouteStorage storage(kFolder.c_str(), link_.Handle());
    ITargetPtr invalid;
    EXPECT_FALSE(storage.LoadRoute(0, &invalid));  // indexes need a listing first
    ASSERT_EQ(storage.GetCount(), 2);
    // Index 0 is B, the file with two stops.
    const IRouteManagerPtr plan = storage.LoadRoute(0, &invalid);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->GetCount(), 2);
    EXPECT_FALSE(storage.LoadRoute(2, &invalid));

    // Changed after the listing: the file is read at the time of loading, so the new content
    // counts. Its invalid stop C yields no plan, and the stop is handed out.
    root_.WriteFile(kFolder + L"\\a.rte", RouteLine("A") + RouteLine("C", 3));
    EXPECT_FALSE(storage.LoadRoute(1, &invalid));
    ASSERT_TRUE(invalid);
    EXPECT_EQ(Text(invalid->GetName()), L"C");

    link_.open = false;
    EXPECT_FALSE(storage.LoadRoute(0, &invalid));
}

TEST_F(RouteStorageTest, SavesUnderANameWithTheExtensionEnsured) {
    RouteStorage storage(kFolder.c_str(), link_.Handle());
    ASSERT_EQ(storage.GetCount(), 2);
    EXPECT_TRUE(storage.SaveRoute(PlanOf(L"A"), L"Tour", false));
    EXPECT_EQ(FileText(kFolder + L"\\Tour.rte"), RouteLine("A"));
    EXPECT_EQ(storage.GetCount(), 3);
    // Without the overwrite flag an existing file is kept, also when the name differs from it in
    // letter case and carries the extension.
    EXPECT_FALSE(storage.SaveRoute(PlanOf(L"B"), L"Tour", false));
    EXPECT_FALSE(storage.SaveRoute(PlanOf(L"B"), L"tour.RTE", false));
    EXPECT_EQ(FileText(kFolder + L"\\Tour.rte"), RouteLine("A"));
    EXPECT_TRUE(storage.SaveRoute(PlanOf(L"B"), L"Tour", true));
    EXPECT_EQ(FileText(kFolder + L"\\Tour.rte"), RouteLine("B"));

    EXPECT_TRUE(storage.SaveRoute(PlanOf(L"C"), L"Trip.rte", false));
    EXPECT_TRUE(platform::FileExists(kFolder + L"\\Trip.rte"));
    EXPECT_FALSE(platform::FileExists(kFolder + L"\\Trip.rte.rte"));
    // The list follows the saves and stays sorted: B (66), then Tour before Trip, since o is below
    // r, and a (97) last.
    EXPECT_EQ(Listed(storage), (std::vector<std::wstring>{L"B", L"Tour", L"Trip", L"a"}));

    // A missing plan, a null name and an empty name are refused even with the overwrite flag.
    EXPECT_FALSE(storage.SaveRoute(IRouteManagerPtr(), L"x", true));
    EXPECT_FALSE(storage.SaveRoute(PlanOf(L"A"), nullptr, true));
    EXPECT_FALSE(storage.SaveRoute(PlanOf(L"A"), L"", true));
}

TEST_F(RouteStorageTest, DeletesAndRenamesFilesOfTheList) {
    RouteStorage storage(kFolder.c_str(), link_.Handle());
    ASSERT_EQ(storage.GetCount(), 2);
    // Renaming a route to its own name is refused with or without the extension, even though
    // overwriting is allowed.
    EXPECT_FALSE(storage.RenameRoute(0, L"B", true));  // its own name
    EXPECT_FALSE(storage.RenameRoute(0, L"B.rte", true));
    EXPECT_FALSE(storage.RenameRoute(0, nullptr, true));
    EXPECT_FALSE(storage.RenameRoute(2, L"x", true));
    EXPECT_FALSE(storage.RenameRoute(0, L"a", false));  // exists
    ASSERT_TRUE(storage.RenameRoute(0, L"Long", false));
    EXPECT_EQ(Listed(storage), (std::vector<std::wstring>{L"Long", L"a"}));
    // The replaced file leaves the list together with the old name, so two entries become one. The
    // content is that of the former B, with two stops.
    ASSERT_TRUE(storage.RenameRoute(0, L"a", true));  // replaces a.rte
    EXPECT_EQ(Listed(storage), (std::vector<std::wstring>{L"a"}));
    EXPECT_EQ(FileText(kFolder + L"\\a.rte"), RouteLine("A") + RouteLine("B"));

    ASSERT_TRUE(storage.SaveRoute(PlanOf(L"C"), L"Z", false));
    ASSERT_EQ(storage.GetCount(), 2);
    EXPECT_FALSE(storage.DeleteRoute(2));
    // Z (90) sorts before a (97), so index 0 is the file just saved.
    ASSERT_TRUE(storage.DeleteRoute(0));
    EXPECT_FALSE(platform::FileExists(kFolder + L"\\Z.rte"));
    EXPECT_EQ(Listed(storage), (std::vector<std::wstring>{L"a"}));

    // A file gone behind the catalogue's back: the platform's answer counts.
    ASSERT_TRUE(platform::DeleteFile(kFolder + L"\\a.rte"));
    // The list still holds a, so index 0 is valid. The refusal comes from the missing file.
    EXPECT_FALSE(storage.DeleteRoute(0));
    EXPECT_FALSE(storage.RenameRoute(0, L"b", false));
}

TEST_F(RouteStorageTest, NamesThatWouldLeaveTheFolderAreRefused) {
    RouteStorage storage(kFolder.c_str(), link_.Handle());
    ASSERT_EQ(storage.GetCount(), 2);
    // This is the file that ..\x would reach from the folder. Its text must be the same at the
    // end.
    root_.WriteFile(L"\\x.rte", std::string("outside"));
    for (const wchar_t* name : {L"..\\x", L"../x", L"a/b", L"C:x", L"\\\\dev\\x", L"COM1:", L"a*", L"a?", L"a|b"}) {
        // Overwriting is allowed in both calls, so an existing file cannot be the cause of a
        // refusal.
        EXPECT_FALSE(storage.SaveRoute(PlanOf(L"A"), name, true)) << name;
        EXPECT_FALSE(storage.RenameRoute(0, name, true)) << name;
    }
    EXPECT_EQ(FileText(L"\\x.rte"), "outside");
    // The names were refused before a storage was made, so no write was begun.
    EXPECT_EQ(link_.storagesMade, 0);
    EXPECT_EQ(Listed(storage), (std::vector<std::wstring>{L"B", L"a"}));

    // No folder: nothing is written anywhere else.
    RouteStorage lost(L"\\Missing\\Routes", link_.Handle());
    // The parent folder is missing as well, so the folder could not be made. The name x would hit
    // the file in the root if the save went there instead.
    EXPECT_EQ(lost.GetCount(), 0);
    EXPECT_FALSE(lost.SaveRoute(PlanOf(L"A"), L"x", true));
    EXPECT_EQ(FileText(L"\\x.rte"), "outside");
}

TEST_F(RouteStorageTest, IteratorsOutliveChangesOfTheCatalogue) {
    RouteStorage storage(kFolder.c_str(), link_.Handle());
    // The iterator keeps the names as they were when it was made: B and a. The save, the delete
    // and the rename that follow change the list of the catalogue, not that of the iterator.
    const IRouteFileIteratorPtr walk = storage.CreateIterator(nullptr, 1);
    ASSERT_TRUE(walk);
    ASSERT_TRUE(storage.SaveRoute(PlanOf(L"A"), L"New", false));
    ASSERT_EQ(storage.GetCount(), 3);
    // After the save the order is B, New, a, so this deletes B. New then moves to index 0 and is
    // the one renamed.
    ASSERT_TRUE(storage.DeleteRoute(0));
    ASSERT_EQ(storage.GetCount(), 2);
    ASSERT_TRUE(storage.RenameRoute(0, L"Old", false));
    std::vector<std::wstring> seen;
    for (walk->Rewind(); walk->IsValid(); walk->Next()) seen.push_back(*walk->GetCurrent());
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"B", L"a"}));
    EXPECT_EQ(Listed(storage), (std::vector<std::wstring>{L"Old", L"a"}));
}

TEST_F(RouteStorageTest, FirstListingsOnSeveralThreadsScanOnce) {
    RouteStorage storage(kFolder.c_str(), link_.Handle());
    // Each thread writes into its own element through a reference, so the vector must keep its
    // size while they run. The -1 would show a thread that stored nothing.
    std::vector<int> counts(4, -1);
    std::vector<std::thread> threads;
    for (int& count : counts) threads.emplace_back([&storage, &count] { count = storage.GetCount(); });
    for (std::thread& t : threads) t.join();
    // All threads see the complete list of two. A listing still in progress would show as a
    // smaller count, and one filled twice as a larger one.
    EXPECT_EQ(counts, (std::vector<int>(4, 2)));
    EXPECT_EQ(Listed(storage), (std::vector<std::wstring>{L"B", L"a"}));
}

TEST_F(RouteStorageTest, AnArchiveCatalogueIsReadOnly) {
    // In a folder, and in the device root (whose entries are named without its backslash).
    for (const std::wstring archive : {L"\\Card\\Maps\\Europe.map", L"\\Europe.map"}) {
        // Adds the archive's path to failure messages, which tells the two rounds of the loop
        // apart.
        SCOPED_TRACE(platform::WideToUtf8(archive));
        root_.WriteFile(archive, SfsArchiveWriter()
                                     .AddFile("y.rte", RouteLine("A"))
                                     .AddFile("X.RTE", RouteLine("A") + RouteLine("B"))
                                     .AddFile("notes.txt", std::string("no route"))
                                     .AddFile("rte", std::string("no extension"))
                                     .Build());
        RouteStorage storage(archive.c_str(), link_.Handle());
        // The extension counts in any letter case and is cut off, so X.RTE is listed as X. The
        // entry named rte has no dot and is no route file. X (88) sorts before y (121).
        EXPECT_EQ(Listed(storage), (std::vector<std::wstring>{L"X", L"y"}));
        const IRouteFileIteratorPtr walk = storage.CreateIterator(nullptr, 1);
        ASSERT_TRUE(walk);
        EXPECT_EQ(*walk->GetCurrent(), L"X");
        ITargetPtr invalid;
        // The stop counts show that the sorted index leads to the right entry: X holds two stops
        // and y one, although y was added first.
        const IRouteManagerPtr plan = storage.LoadRoute(0, &invalid);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->GetCount(), 2);
        const IRouteManagerPtr other = storage.LoadRoute(1, &invalid);
        ASSERT_TRUE(other);
        EXPECT_EQ(other->GetCount(), 1);

        // Overwriting is allowed here, so the refusal is due to the archive and not to an existing
        // name. Deleting and renaming are refused too, and list and archive file remain.
        EXPECT_FALSE(storage.SaveRoute(PlanOf(L"A"), L"Tour", true));
        EXPECT_FALSE(storage.DeleteRoute(0));
        EXPECT_FALSE(storage.RenameRoute(0, L"Z", true));
        EXPECT_EQ(Listed(storage), (std::vector<std::wstring>{L"X", L"y"}));
        EXPECT_TRUE(platform::FileExists(archive));
    }
}

}  // namespace
