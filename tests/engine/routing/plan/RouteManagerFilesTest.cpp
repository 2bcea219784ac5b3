// Route plans in route files: saving into a folder, loading from a folder or an archive,
// the side text, rejected stops and names that would leave the folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routing/plan/RouteManagerImpl.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/files/File.h"
#include "tests/engine/routing/plan/RoutePlanFixture.h"
#include "tests/support/writers/SfsArchiveWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using namespace plantest;

// Gives each test its own device root, archive module and plan. The module's shared state is reset
// before and after a test, so that one test does not depend on another.
class RouteManagerFilesTest : public ::testing::Test {
protected:
    RouteManagerFilesTest() {
        SfsModuleInit::ResetForTesting();
        // The parser gives these three names a map object, which places read from a route file
        // need to be valid.
        for (const wchar_t* name : {L"A", L"B", L"C"}) link_.Known(name);
    }
    ~RouteManagerFilesTest() override { SfsModuleInit::ResetForTesting(); }

    std::string FileText(const std::wstring& path) const {
        const std::vector<uint8_t> bytes = root_.ReadFile(path);
        return std::string(bytes.begin(), bytes.end());
    }
    // The names in plan order. A target without a name, such as the vehicle's position, gives an
    // empty text.
    std::vector<std::wstring> Names(IRouteManager& plan) {
        std::vector<std::wstring> names;
        for (int i = 0; i < plan.GetCount(); ++i) names.push_back(Text(plan.GetAt(i)->GetName()));
        return names;
    }

    // The order matters: members are destroyed from the last to the first, so the plan goes before
    // the link, which its handle borrows without owning, and the device root goes last.
    TempDeviceRoot root_;
    SfsModuleInit sfs_;
    PlanLink link_;
    RouteManagerImpl plan_{link_.Handle()};
};

TEST_F(RouteManagerFilesTest, SaveWritesEveryTargetIntoTheFolder) {
    ASSERT_TRUE(plan_.Insert(Vehicle(link_), -1));
    ASSERT_TRUE(plan_.Insert(Place(link_, L"A"), -1));
    ASSERT_TRUE(plan_.Insert(Place(link_, L"A"), -1));  // duplicates stay
    ASSERT_TRUE(plan_.SaveToFile(L"\\Routes", L"Tour"));
    EXPECT_FALSE(plan_.IsModified());
    // The vehicle's position is a line with an empty name and kind 2. A place is a line with its
    // name, kind 1 and the type of its search result, so A gives [A||][1][8]|A| and a line end.
    EXPECT_EQ(FileText(L"\\Routes\\Tour.rte"), "[||][2]\n" + RouteLine("A") + RouteLine("A"));

    // The extension in any letter case is not doubled; the folder's trailing separator
    // is not doubled either.
    ASSERT_TRUE(plan_.RemoveAt(2, false));
    ASSERT_TRUE(plan_.SaveToFile(L"\\Routes\\", L"Tour.RTE"));
    EXPECT_EQ(FileText(L"\\Routes\\Tour.rte"), "[||][2]\n" + RouteLine("A"));
    EXPECT_FALSE(platform::FileExists(L"\\Routes\\Tour.RTE.rte"));

    // An empty plan writes nothing and leaves the file as it was.
    plan_.Clear();
    // Success although no file is written: an empty plan counts as saved, and the modified mark is
    // cleared as well.
    EXPECT_TRUE(plan_.SaveToFile(L"\\Routes", L"Tour"));
    EXPECT_FALSE(plan_.IsModified());
    EXPECT_EQ(FileText(L"\\Routes\\Tour.rte"), "[||][2]\n" + RouteLine("A"));
    EXPECT_TRUE(plan_.SaveToFile(L"\\Routes", L"Other"));
    EXPECT_FALSE(platform::FileExists(L"\\Routes\\Other.rte"));
}

TEST_F(RouteManagerFilesTest, SaveRefusesWithoutCoreFolderOrPlainName) {
    // The plan needs a target here, because saving an empty one succeeds without writing and would
    // hide the refusals.
    ASSERT_TRUE(plan_.Insert(Place(link_, L"A"), -1));
    EXPECT_FALSE(plan_.SaveToFile(nullptr, L"x"));
    EXPECT_FALSE(plan_.SaveToFile(L"\\Routes", nullptr));
    // Just the last folder of the path is made on saving: \Routes alone would work, but here its
    // parent is missing too.
    EXPECT_FALSE(plan_.SaveToFile(L"\\Missing\\Routes", L"x"));  // parents are not made
    link_.open = false;
    EXPECT_FALSE(plan_.SaveToFile(L"\\Routes", L"x"));
    link_.open = true;
    for (const wchar_t* name : {L"..\\x", L"..", L"a/b", L"C:x", L"\\\\dev\\x", L"a*b", L"a?b", L"", L"a\tb"}) {
        EXPECT_FALSE(plan_.SaveToFile(L"\\Fresh", name)) << name;
    }
    // The name is checked before the folder is made, so a refused name leaves no empty folder
    // behind.
    EXPECT_FALSE(platform::DirectoryExists(L"\\Fresh"));  // the disk was not touched
    // All refusals above came before a storage was asked for, and the plan still counts as
    // modified.
    EXPECT_EQ(link_.storagesMade, 0);
    EXPECT_TRUE(plan_.IsModified());
}

TEST_F(RouteManagerFilesTest, LoadKeepsValidTargetsAndTheDescription) {
    root_.WriteFile(L"\\Routes\\Tour.rte", "[||][2]\n" + RouteLine("A") + RouteLine("B"));
    root_.WriteFile(L"\\Routes\\Tour.ext", std::string("Weekend trip"));
    // Loading replaces the targets of the plan, so this one must be gone afterwards.
    ASSERT_TRUE(plan_.Insert(Place(link_, L"old"), -1));
    ITargetPtr invalid;
    // The answer is the number of targets, the vehicle's position included: 1 + 2 = 3. The
    // description comes from the .ext file of the same name.
    EXPECT_EQ(plan_.LoadFromFile(L"\\Routes", L"Tour", &invalid), 3);
    EXPECT_FALSE(invalid);
    EXPECT_EQ(Names(plan_), (std::vector<std::wstring>{L"", L"A", L"B"}));
    EXPECT_EQ(plan_.GetAt(0)->GetKind(), ITarget::kCurrentPosition);
    EXPECT_EQ(*plan_.GetDescription(), L"Weekend trip");
    EXPECT_FALSE(plan_.IsModified());
    EXPECT_EQ(plan_.GetCurrentIndex(), 1);  // no marks are stored

    // Missing, unreadable and garbage files load as an empty plan.
    root_.MakeDirectory(L"\\Routes\\Folder.rte");
    root_.WriteFile(L"\\Routes\\Garbage.rte", std::string("\x01\x02[[]\n\xFF|||\n"));
    // The plan still holds three targets and a description before the first round, so that round
    // also shows that a failed load empties it. No target is reported as invalid, since none was
    // read.
    for (const wchar_t* name : {L"None.rte", L"Folder.rte", L"Garbage"}) {
        EXPECT_EQ(plan_.LoadFromFile(L"\\Routes", name, &invalid), 0) << name;
        EXPECT_EQ(plan_.GetCount(), 0);
        EXPECT_TRUE(plan_.GetDescription()->empty());
        EXPECT_FALSE(plan_.IsModified());
        EXPECT_FALSE(invalid);
    }

    link_.open = false;
    EXPECT_EQ(plan_.LoadFromFile(L"\\Routes", L"Tour", &invalid), 0);
    link_.open = true;
    EXPECT_EQ(plan_.LoadFromFile(L"\\Routes", nullptr, &invalid), 0);
}

TEST_F(RouteManagerFilesTest, AStopThatCannotBeRoutedToEmptiesThePlan) {
    // C is known to the parser just like A and B. Its line differs from theirs in the type 3 in
    // place of 8, and that makes the stop invalid.
    root_.WriteFile(L"\\Routes\\Tour.rte", RouteLine("A") + RouteLine("B") + RouteLine("C", 3) + RouteLine("A"));
    root_.WriteFile(L"\\Routes\\Tour.ext", std::string("text"));
    ITargetPtr invalid;
    EXPECT_EQ(plan_.LoadFromFile(L"\\Routes", L"Tour.rte", &invalid), 0);
    // The offending stop is handed out so that the caller can name it. The valid stops before and
    // after it are dropped, and the side text is not kept either.
    ASSERT_TRUE(invalid);
    EXPECT_EQ(Text(invalid->GetName()), L"C");
    EXPECT_EQ(plan_.GetCount(), 0);
    EXPECT_TRUE(plan_.GetDescription()->empty());
    // The output for the invalid stop may be null, and the result is the same.
    EXPECT_EQ(plan_.LoadFromFile(L"\\Routes", L"Tour.rte", nullptr), 0);
}

TEST_F(RouteManagerFilesTest, LoadFromAnArchiveReadsTheEntryBesideIt) {
    root_.WriteFile(L"\\Card\\Maps\\Routes.map", SfsArchiveWriter()
                                                   .AddFile("Tour.rte", RouteLine("A") + RouteLine("B"))
                                                   .AddFile("Tour.ext", std::string("In the archive"))
                                                   .Build());
    ITargetPtr invalid;
    // The path of the archive stands in the place of the folder. Route and side text are both read
    // from its entries.
    EXPECT_EQ(plan_.LoadFromFile(L"\\Card\\Maps\\Routes.map", L"Tour.rte", &invalid), 2);
    EXPECT_EQ(Names(plan_), (std::vector<std::wstring>{L"A", L"B"}));
    EXPECT_EQ(*plan_.GetDescription(), L"In the archive");
    // The name is taken as given: no extension is added inside an archive.
    EXPECT_EQ(plan_.LoadFromFile(L"\\Card\\Maps\\Routes.map", L"Tour", &invalid), 0);
}

}  // namespace
