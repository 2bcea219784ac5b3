// The configuration inside a real onboard server: made by the registered creator, opening
// the configured database, and a selection that the server accepts by reopening its map.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/routing/server/OnboardServerImpl.h"
#include "engine/routing/server/ServerFactories.h"
#include "tests/engine/routing/server/OnboardServerFakes.h"
#include "tests/navcore/config/NavServerConfigFixture.h"

namespace navconfigtest {
namespace {

// Registers the real creator for the length of a test, with a folder as the last used database and
// an archive in the data sets' default folder, so that a selection can switch between the two
// kinds.
class NavServerConfigServerTest : public NavServerConfigFixture {
protected:
    NavServerConfigServerTest() {
        WriteDatabaseFolder(L"\\Card\\Europe");
        WriteArchive(L"\\Card\\Maps\\b.map");
        WriteText(kKovexIni, "[Properties]\r\nLast used database directory=\\Card\\Europe\r\n");
        Paths().defaultDirectory = L"\\Card\\Maps";
        RegisterNavServerConfig();
    }
    // The factory outlives the fixture, so it is taken out again for the next test.
    ~NavServerConfigServerTest() override { SetNavServerConfigFactory(nullptr); }

    // The address database part captures the fixture and writes to its log, so the server must be
    // gone before the fixture is; the tests hold it in a local.
    std::unique_ptr<OnboardServerImpl> MakeServer() {
        OnboardServerImpl::Parts parts;
        parts.addressDatabase = [this](const RetrievalEnginePtr&) {
            return quor::RefCntPtr<IAddressDatabase>(new servertest::FakeAddressDatabase(log_));
        };
        parts.configuration = [](const IDatasetsPtr& datasets) { return CreateNavServerConfig(datasets); };
        return std::make_unique<OnboardServerImpl>(servertest::HandleOf(engine_), dataSets_, std::move(parts));
    }
    static NavServerConfigImpl& ConfigOf(const OnboardServerImpl& server) {
        // The reference cast throws if the server holds any other configuration, which also proves
        // that the registered creator made it.
        return dynamic_cast<NavServerConfigImpl&>(*server.GetConfiguration());
    }

    // Must stay declared before the engine, whose initializer takes a reference to it.
    servertest::CallLog log_;
    quor::RefCntPtr<servertest::FakeEngine> engine_{new servertest::FakeEngine(log_)};
};

TEST_F(NavServerConfigServerTest, ServerOpensTheConfiguredDatabaseAndSwitchesOnSelection) {
    auto server = MakeServer();
    ASSERT_TRUE(server->OpenMap(nullptr));
    std::vector<std::wstring> maps;
    server->GetMapList(maps, false);
    // The list holds the archive found in the default folder as well as the open database folder.
    EXPECT_EQ(maps, (std::vector<std::wstring>{L"\\Card\\Maps\\b.map", L"\\Card\\Europe"}));
    // Drops the calls of the first OpenMap, so that the count below belongs to the selection
    // alone.
    log_.Clear();
    EXPECT_TRUE(ConfigOf(*server).SelectDatabase(L"\\Card\\Maps\\b.map"));
    EXPECT_EQ(log_.Count(L"engine open \\Card\\Maps\\b.map 0"), 1u);
    EXPECT_EQ(server->GetMapPath(), L"\\Card\\Maps\\b.map");
}

TEST_F(NavServerConfigServerTest, SelectionTheServerCannotOpenIsUndone) {
    auto server = MakeServer();
    ASSERT_TRUE(server->OpenMap(nullptr));
    // Refuses from here on; the first map had to open so that there is a location to return to.
    engine_->openResult = false;
    EXPECT_FALSE(ConfigOf(*server).SelectDatabase(L"\\Card\\Maps\\b.map"));
    EXPECT_EQ(ConfigOf(*server).GetDatabaseLocation(), L"\\Card\\Europe");
    // The refused location was an archive, so the archive flag has to go back along with the path.
    EXPECT_FALSE(ConfigOf(*server).IsLocationArchive());
}

}  // namespace
}  // namespace navconfigtest
