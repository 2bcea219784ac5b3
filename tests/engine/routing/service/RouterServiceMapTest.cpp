// Opening a map in the router service: archives and plain road-graph files, the
// configuration key that turns the route log on, and failures that leave the service as it
// was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/mapdb/shared/MapHelpers.h"
#include "engine/routing/service/RouterService.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/engine/routing/service/ScriptedRouteCore.h"
#include "tests/support/RoadNetworkFixture.h"
#include "tests/support/writers/SfsArchiveWriter.h"
#include "tests/support/TempDeviceRoot.h"

using namespace routertest;

namespace {

// The tests write map files below a temporary device root, open them through a RouterService and
// judge the outcome by its traces: the route log file and the descriptors open on it, the shared
// archive mount, the stored map path and the road graph handed out. This helper makes the
// configuration text, which a test stores as an archive entry or as the road-graph file itself.
// Except for the test on a real network, core and loader are scripted, so such a text is enough to
// open. The archive mount is shared across the process, so the fixture unmounts everything after
// each of its tests.
std::string Config(int value) { return "[General]\r\nRecalcWriteLogfile=" + std::to_string(value) + "\r\n"; }

// Open descriptors of the route log in this process.
int OpenRouteLogs() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        // The entries are symbolic links to the open files. A descriptor may be gone by the time
        // it is read, so the overload with an error code is used: it skips the entry instead of
        // throwing.
        const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), error);
        if (!error && target.filename() == "RouteLog.txt") ++count;
    }
    return count;
}

class RouterServiceMapTest : public ::testing::Test {
protected:
    // The route log is looked for in this folder, which has to be there before a service opens a
    // map.
    void SetUp() override { root_.MakeDirectory(L"\\Temp"); }
    void TearDown() override { static_cast<void>(GetSharedArchiveMount()->UnmountAll()); }

    void WriteArchive(const std::wstring& path, SfsArchiveWriter& writer) { root_.WriteFile(path, writer.Build()); }
    bool RouteLogExists() const { return std::filesystem::exists(root_.LinuxPath("Temp/RouteLog.txt")); }
    // Swaps the loader of the scripted parts for one that takes any path, notes it in loaded_ and
    // returns the fixture's graph. The lambda reads failLoad_ at each call, so a test can make
    // later loads fail after the service is built. It holds this, so a service made from these
    // parts must not outlive the fixture.
    RouterService::Parts AnyPathParts() {
        RouterService::Parts parts = ScriptedParts(script_, graph_);
        parts.loadRoadGraph = [this](const std::wstring& path) -> std::shared_ptr<IRouterRoadGraph> {
            loaded_.push_back(path);
            return failLoad_ ? nullptr : graph_;
        };
        return parts;
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    std::shared_ptr<Script> script_ = std::make_shared<Script>();
    std::shared_ptr<FakeRouterGraph> graph_ = std::make_shared<FakeRouterGraph>();
    std::vector<std::wstring> loaded_;
    bool failLoad_ = false;
};

TEST_F(RouterServiceMapTest, ArchiveConfigurationTurnsTheRouteLogOn) {
    // A value of 1 turns the log on; 2 and 0 leave it off.
    for (int value : {1, 2, 0}) {
        SCOPED_TRACE(value);
        // The round for 1 comes first and leaves a log behind, which the rounds for 2 and 0 would
        // otherwise find.
        std::filesystem::remove(root_.LinuxPath("Temp/RouteLog.txt"));
        SfsArchiveWriter writer;
        // The key also stands in readme.txt and z.rd, each time with 2. In the round for 1 a log
        // can therefore come from x.rd alone.
        writer.AddFile("readme.txt", std::string("[General]\r\nRecalcWriteLogfile=2\r\n"))
            .AddFile("x.rd", Config(value))
            .AddFile("z.rd", Config(2));
        // Each round has a folder of its own, so a mount from an earlier round cannot satisfy the
        // IsMounted check.
        const std::wstring path = L"\\Card\\Maps" + std::to_wstring(value) + L"\\DATA.MAP";
        WriteArchive(path, writer);
        RouterService service(MapDatabasePtr(), AnyPathParts());
        ASSERT_TRUE(service.OpenMap(path.c_str()));
        EXPECT_TRUE(service.IsMapOpen());
        EXPECT_EQ(service.GetMapPath(), path);
        EXPECT_TRUE(GetSharedArchiveMount()->IsMounted(path));
        // The loader gets the path of the archive, not the name of an entry in it.
        EXPECT_EQ(loaded_.back(), path);
        if (value == 1) {
            const std::vector<uint8_t> log = root_.ReadFile(L"\\Temp\\RouteLog.txt");
            // The service is still open here, so the line must have reached the file without
            // waiting for the close.
            EXPECT_EQ(std::string(log.begin(), log.end()), "Map opened\n");
        } else {
            EXPECT_FALSE(RouteLogExists());
        }
    }
}

TEST_F(RouterServiceMapTest, PlainRoadGraphFileIsItsOwnConfiguration) {
    root_.WriteFile(L"\\Card\\Maps\\x.rd", Config(1));
    RouterService service(MapDatabasePtr(), ScriptedParts(script_, graph_));
    ASSERT_TRUE(service.OpenMap(L"\\Card\\Maps\\x.rd"));
    const std::vector<uint8_t> log = root_.ReadFile(L"\\Temp\\RouteLog.txt");
    EXPECT_EQ(std::string(log.begin(), log.end()), "Map opened\n");
}

TEST_F(RouterServiceMapTest, ReopeningKeepsOneRouteLogOpenAndClosingReleasesIt) {
    root_.WriteFile(L"\\Card\\Maps\\x.rd", Config(1));
    // Compared as a difference, so a log held elsewhere in the process does not disturb the
    // counts.
    const int before = OpenRouteLogs();
    {
        RouterService service(MapDatabasePtr(), ScriptedParts(script_, graph_));
        ASSERT_TRUE(service.OpenMap(L"\\Card\\Maps\\x.rd"));
        // The second open must let go of the first log: the count below is one more than before,
        // not two.
        ASSERT_TRUE(service.OpenMap(L"\\Card\\Maps\\x.rd"));
        EXPECT_EQ(OpenRouteLogs(), before + 1);
        service.CloseMap();
        EXPECT_EQ(OpenRouteLogs(), before);
        ASSERT_TRUE(service.OpenMap(L"\\Card\\Maps\\x.rd"));
        EXPECT_EQ(OpenRouteLogs(), before + 1);
    }
    // The map was still open when the scope ended, so here the destructor has to release the log.
    EXPECT_EQ(OpenRouteLogs(), before);
}

TEST_F(RouterServiceMapTest, EntryNamesOutsideTheFolderAreNotRead) {
    // Taken as they stand, these would read the file beside the archive or elsewhere.
    root_.WriteFile(L"\\Card\\Maps\\sub\\x.rd", Config(1));
    root_.WriteFile(L"\\Card\\x.rd", Config(1));
    SfsArchiveWriter writer;
    // The first three entries carry 1 and y.rd carries 2. A log would show that one of the three
    // had been followed, be it inside the archive or to a file on disk.
    writer.AddFile("sub\\x.rd", Config(1)).AddFile("../x.rd", Config(1)).AddFile("C:x.rd", Config(1)).AddFile("y.rd", Config(2));
    WriteArchive(L"\\Card\\Maps\\DATA.MAP", writer);
    RouterService service(MapDatabasePtr(), AnyPathParts());
    ASSERT_TRUE(service.OpenMap(L"\\Card\\Maps\\DATA.MAP"));
    EXPECT_FALSE(RouteLogExists());
}

TEST_F(RouterServiceMapTest, FailedLoadAfterGoodOneKeepsTheServiceOpen) {
    root_.WriteFile(L"\\Card\\Maps\\x.rd", Config(0));
    RouterService service(MapDatabasePtr(), AnyPathParts());
    ASSERT_TRUE(service.OpenMap(L"\\Card\\Maps\\x.rd"));
    failLoad_ = true;
    EXPECT_FALSE(service.OpenMap(L"\\Card\\Maps\\gone.rd"));
    EXPECT_TRUE(service.IsMapOpen());
    // Starts out filled, so the null below cannot be a leftover of an empty variable.
    std::shared_ptr<IRouterRoadGraph> graph = graph_;
    EXPECT_EQ(service.GetRoadGraph(graph), nullptr);
    RouteResult out;
    service.CalculateBetween(out, At(1), At(2), nullptr);
    // The service counts as open but has no road graph, which a calculation answers with 6.
    EXPECT_EQ(out.status, 6);
}

TEST_F(RouterServiceMapTest, RealRoadGraphOpensFromItsDescription) {
    const testsupport::RoadNetwork network = testsupport::WriteThreeLevelNetwork(root_, L"\\net");
    RouterService service(MapDatabasePtr(), RouterService::DefaultParts());
    ASSERT_TRUE(service.OpenMap(network.descriptionPath.c_str()));
    std::shared_ptr<IRouterRoadGraph> graph;
    ASSERT_NE(service.GetRoadGraph(graph), nullptr);
    EXPECT_NE(graph->GetNetwork(), nullptr);
    EXPECT_FALSE(service.OpenMap(L"\\net\\network.txt"));
    EXPECT_TRUE(service.IsMapOpen());
}

}  // namespace

namespace {

// Must be less than the size of the built archive: resize would otherwise pad the data with zeros
// instead of cutting it. The test asserts this first.
constexpr size_t kCutArchiveBytes = 200;

// An archive cut short after its header is recognised as one but cannot be mounted
// (whether or not the archive file system is up: other code of the program may hold it).
TEST(RouterServiceArchiveTest, ArchiveThatCannotBeMountedChangesNothing) {
    TempDeviceRoot root;
    SfsModuleInit sfs;
    SfsArchiveWriter writer;
    writer.AddFile("x.rd", Config(1));
    std::vector<uint8_t> cut = writer.Build();
    ASSERT_GT(cut.size(), kCutArchiveBytes);
    cut.resize(kCutArchiveBytes);
    root.WriteFile(L"\\Card\\Maps\\DATA.MAP", cut);
    auto script = std::make_shared<Script>();
    auto graph = std::make_shared<FakeRouterGraph>();
    root.WriteFile(L"\\Card\\x.rd", Config(0));
    RouterService service(MapDatabasePtr(), ScriptedParts(script, graph));
    // A good map is opened first so that there is a state to keep.
    ASSERT_TRUE(service.OpenMap(L"\\Card\\x.rd"));
    EXPECT_FALSE(service.OpenMap(L"\\Card\\Maps\\DATA.MAP"));
    // Path and graph both stay, unlike after a failing loader, which leaves the service open
    // without a graph.
    EXPECT_EQ(service.GetMapPath(), L"\\Card\\x.rd");
    std::shared_ptr<IRouterRoadGraph> held;
    EXPECT_EQ(service.GetRoadGraph(held), graph);
    EXPECT_TRUE(service.IsMapOpen());
}

}  // namespace
