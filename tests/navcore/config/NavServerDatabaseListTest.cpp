// The selectable databases: the list, its retries, and switching through the listeners.
#include "navcore/config/NavServerDatabase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "foundation/components/FunctionListenerDelegate.h"
#include "foundation/files/MapFileNames.h"
#include "platform/time/Clock.h"
#include "tests/navcore/config/NavServerConfigFixture.h"

namespace navconfigtest {
namespace {

// One step of the virtual clock; the retry tests expect attempts exactly this far apart, at 0,
// 1000, 2000 and 3000.
constexpr uint32_t kRetryMs = 1000;

// The constructor lays out the files and an empty ini. A test that needs a starting location
// rewrites the ini before calling Make(), because the configuration takes its first location from
// there.
class NavServerDatabaseListTest : public NavServerConfigFixture {
protected:
    NavServerDatabaseListTest() {
        WriteArchive(L"\\Card\\Maps\\b.map");
        WriteArchive(L"\\Card\\Maps\\A.map");
        WriteArchive(L"\\Card\\Maps\\Sub\\c.map");
        // Has the .map extension but no archive content. The expected lists leave it out, so a
        // matching name alone does not get a file listed.
        Write(L"\\Card\\Maps\\junk.map", std::vector<uint8_t>(100, 'x'));
        WriteDatabaseFolder(L"\\Card\\Europe");
        WriteText(kKovexIni, "");
        Paths().defaultDirectory = L"\\Card\\Maps";
    }

    // A listener that answers `accept` and notes the location it saw.
    void Listen(NavServerConfigImpl& config, bool accept) {
        // The lambda keeps a reference to the configuration, so that object must live as long as
        // its listener can be called. A failed ASSERT here ends only this helper, not the test
        // that called it.
        ASSERT_TRUE(config.GetChangeListeners().Add(MakeListenerDelegate<bool*>(this, [this, &config, accept](bool* ok) {
            seen_.push_back(config.GetDatabaseLocation());
            // The flag is set but never cleared, so a refusing listener leaves an earlier
            // acceptance standing.
            if (accept) *ok = true;
        })));
    }

    // Enumerations that fail `failures` times, then list the real archives; each notes
    // the clock's time.
    NavServerConfigImpl::MapEnumerator FailingEnumeration(int failures) {
        // The attempt is noted before the count is compared. With `failures` at 3, sizes 1, 2 and
        // 3 fail and the fourth call lists the files. The count lives in attempts_, so clearing
        // that vector makes the same enumerator fail anew.
        return [this, failures](const wchar_t* folder, std::vector<std::wstring>& list) {
            attempts_.push_back(platform::MonotonicMs() - start_);
            if (static_cast<int>(attempts_.size()) <= failures) return false;
            return FindMapFiles(folder, list);
        };
    }

    // Runs the list's build on a thread of its own and lets the clock past `waits` retries.
    std::vector<std::wstring> ListWithRetries(NavServerConfigImpl& config, int waits) {
        // Both members are set before the thread starts, because the enumerator reads them on that
        // thread.
        start_ = platform::MonotonicMs();
        attempts_.clear();
        auto done = std::async(std::launch::async, [&config] { return config.GetDatabaseList(true); });
        for (int i = 0; i < waits; ++i) {
            // The clock may move only once the builder is waiting on it. An earlier advance would
            // be lost, and the builder would then wait for time that nobody adds.
            EXPECT_TRUE(clock_.WaitForWaiters(1));
            clock_.Advance(kRetryMs);
        }
        // This limit is real time, unlike the retries, which run on the virtual clock.
        if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "the list was not built after " << waits << " waits";
            // Let it finish whatever it is waiting for, so that the thread can be joined.
            for (int i = 0; i < 4; ++i) clock_.Advance(kRetryMs);
        }
        return done.get();
    }

    platform::VirtualClock clock_;
    // Clock reading at the start of the latest ListWithRetries; the times in attempts_ are
    // relative to it.
    uint64_t start_ = 0;
    std::vector<uint64_t> attempts_;
    // One entry per listener call, so two listeners add two entries for a single selection.
    std::vector<std::wstring> seen_;
};

// b.map is written before A.map, yet A.map comes first, so the order is not that of creation. The
// folder from the ini is no archive of the default folder and is appended last.
TEST_F(NavServerDatabaseListTest, ArchivesOfTheDefaultFolderThenTheCurrentLocation) {
    WriteText(kKovexIni, "[Properties]\r\nLast used database directory=\\Card\\Europe\r\n");
    auto config = Make();
    const std::vector<std::wstring> expected = {L"\\Card\\Maps\\A.map", L"\\Card\\Maps\\b.map",
                                                L"\\Card\\Maps\\Sub\\c.map", L"\\Card\\Europe"};
    EXPECT_EQ(config->GetDatabaseList(false), expected);
    const NavServerDatabaseListPtr entries = config->GetDatabaseEntries(false);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 4u);
    EXPECT_FALSE((*entries)[0].IsCurrent());
    EXPECT_TRUE((*entries)[3].IsCurrent());
    EXPECT_EQ((*entries)[0].GetAuxiliaryBlock(), (std::array<uint8_t, 16>{}));
}

// The ini spelling and the spelling on disk count as one file when the list is built. It therefore
// has three entries, not four, and keeps the name found on disk.
TEST_F(NavServerDatabaseListTest, CurrentArchiveIsListedOnceWhateverItsCase) {
    WriteText(kKovexIni, "[Properties]\r\nLast used database directory=\\card\\maps\\a.MAP\r\n");
    auto config = Make();
    ASSERT_EQ(config->GetDatabaseLocation(), L"\\card\\maps\\a.MAP");
    EXPECT_EQ(config->GetDatabaseList(false),
              (std::vector<std::wstring>{L"\\Card\\Maps\\A.map", L"\\Card\\Maps\\b.map", L"\\Card\\Maps\\Sub\\c.map"}));
    // Listed under the other spelling, the entry is not the current one.
    EXPECT_FALSE((*config->GetDatabaseEntries(false))[0].IsCurrent());
}

TEST_F(NavServerDatabaseListTest, ListIsKeptUntilRefreshed) {
    auto config = Make();
    const std::vector<std::wstring> first = config->GetDatabaseList(false);
    const NavServerDatabaseListPtr held = config->GetDatabaseEntries(false);
    // Added after the first build: the call with false still answers the kept list, and the call
    // with true finds the file.
    WriteArchive(L"\\Card\\Maps\\d.map");
    EXPECT_EQ(config->GetDatabaseList(false), first);
    const std::vector<std::wstring> fresh = config->GetDatabaseList(true);
    ASSERT_EQ(fresh.size(), first.size() + 1);
    // Files of a folder before those of its subfolders.
    EXPECT_EQ(fresh[2], L"\\Card\\Maps\\d.map");
    // What was handed out before stays as it was.
    EXPECT_EQ(held->size(), first.size());
}

// Three failures cost three waits, and the fourth attempt, at 3000 ms, succeeds. Three archives
// and the current folder make four entries.
TEST_F(NavServerDatabaseListTest, FailedEnumerationsAreRetriedAfterASecond) {
    WriteText(kKovexIni, "[Properties]\r\nLast used database directory=\\Card\\Europe\r\n");
    auto config = Make(FailingEnumeration(3));
    const std::vector<std::wstring> list = ListWithRetries(*config, 3);
    EXPECT_EQ(attempts_, (std::vector<uint64_t>{0, 1000, 2000, 3000}));
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(list.back(), L"\\Card\\Europe");
}

// Four waits are needed for four attempts, so a wait follows the last failure too. A fifth attempt
// would succeed and list the archives; their absence shows that the build gives up before it.
TEST_F(NavServerDatabaseListTest, FourFailuresLeaveOnlyTheCurrentLocation) {
    WriteText(kKovexIni, "[Properties]\r\nLast used database directory=\\Card\\Europe\r\n");
    auto config = Make(FailingEnumeration(4));
    EXPECT_EQ(ListWithRetries(*config, 4), std::vector<std::wstring>{L"\\Card\\Europe"});
    EXPECT_EQ(attempts_, (std::vector<uint64_t>{0, 1000, 2000, 3000}));
    // Without a location the list is empty.
    config->SetDatabaseLocation(L"");
    // ListWithRetries has cleared attempts_, so the same enumerator fails four more times.
    EXPECT_TRUE(ListWithRetries(*config, 4).empty());
}

TEST_F(NavServerDatabaseListTest, WithoutAMapFolderNothingIsEnumeratedOrWaitedFor) {
    Paths().defaultDirectory = L"";
    WriteText(kKovexIni, "[Properties]\r\nLast used database directory=\\Card\\Europe\r\n");
    auto config = Make(FailingEnumeration(4));
    // Zero waits: the build has to finish although nobody moves the clock.
    EXPECT_EQ(ListWithRetries(*config, 0), std::vector<std::wstring>{L"\\Card\\Europe"});
    EXPECT_TRUE(attempts_.empty());
}

TEST_F(NavServerDatabaseListTest, SelectionsThatChangeNothing) {
    WriteText(kKovexIni, "[Properties]\r\nLast used database directory=\\Card\\Europe\r\n");
    auto config = Make();
    // An accepting listener is present, so a false result below cannot come from a refusal.
    Listen(*config, true);
    // Forgets what was handed over while the configuration was made, so that later entries come
    // from the selection alone.
    Paths().handed.clear();
    EXPECT_FALSE(config->SelectDatabase(L"\\Card\\Europe"));
    // Not listed: another spelling or a folder that is not the current one.
    EXPECT_FALSE(config->SelectDatabase(L"\\card\\maps\\a.map"));
    EXPECT_FALSE(config->SelectDatabase(L"\\Card\\Alps"));
    EXPECT_TRUE(seen_.empty());
    EXPECT_TRUE(Paths().handed.empty());
    EXPECT_EQ(config->GetDatabaseLocation(), L"\\Card\\Europe");
}

// One acceptance is enough: the first listener refuses, the second accepts, and both are called.
// The ini is rewritten in each round so that it starts from the folder again.
TEST_F(NavServerDatabaseListTest, AcceptedSelectionSwitches) {
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save);
        WriteText(kKovexIni, "[Properties]\r\nLast used database directory=\\Card\\Europe\r\n");
        Paths().saveLastLocation = save;
        auto config = Make();
        Listen(*config, false);
        Listen(*config, true);
        Paths().handed.clear();
        seen_.clear();
        const NavServerDatabaseListPtr entries = config->GetDatabaseEntries(false);
        ASSERT_TRUE((*entries)[1].Select());
        // The listeners already see the new location.
        EXPECT_EQ(seen_, (std::vector<std::wstring>{L"\\Card\\Maps\\b.map", L"\\Card\\Maps\\b.map"}));
        EXPECT_EQ(config->GetDatabaseLocation(), L"\\Card\\Maps\\b.map");
        EXPECT_TRUE(config->IsLocationArchive());
        // The entries were fetched before the switch, so IsCurrent compares with the location at
        // the time of the call rather than a stored flag.
        EXPECT_TRUE((*entries)[1].IsCurrent());
        EXPECT_EQ(config->GetKwaFile(), L"\\Card\\Maps\\b.map");
        EXPECT_EQ(Paths().handed, std::vector<std::wstring>{L"\\Card\\Maps\\b.map"});
        // The ini follows the switch only with saveLastLocation set; the switch itself works
        // either way.
        EXPECT_EQ(IniValue(kKovexIni, L"Properties", L"Last used database directory"),
                  save ? L"\\Card\\Maps\\b.map" : L"\\Card\\Europe");
        // And back to the folder, which stays at the end of the list.
        ASSERT_TRUE(config->SelectDatabase(L"\\Card\\Europe"));
        EXPECT_FALSE(config->IsLocationArchive());
        EXPECT_EQ(config->GetKwaFile(), L"\\Card\\Europe\\kwa\\a.rd");
    }
}

TEST_F(NavServerDatabaseListTest, RefusedSelectionKeepsThePreviousLocation) {
    WriteText(kKovexIni, "[Properties]\r\nLast used database directory=\\Card\\Maps\\A.map\r\n");
    Paths().saveLastLocation = true;
    // With no listener at all nobody accepts, which counts as a refusal just like an explicit one.
    // Saving is on, so the unchanged ini shows that a refused location is not written.
    for (const bool withListener : {false, true}) {
        SCOPED_TRACE(withListener);
        auto config = Make();
        if (withListener) Listen(*config, false);
        Paths().handed.clear();
        EXPECT_FALSE(config->SelectDatabase(L"\\Card\\Maps\\b.map"));
        EXPECT_EQ(config->GetDatabaseLocation(), L"\\Card\\Maps\\A.map");
        EXPECT_TRUE(config->IsLocationArchive());
        EXPECT_TRUE(Paths().handed.empty());
        EXPECT_EQ(IniValue(kKovexIni, L"Properties", L"Last used database directory"), L"\\Card\\Maps\\A.map");
    }
    // From a folder to a refused archive the folder's paths come back too.
    WriteText(kKovexIni, "[Properties]\r\nLast used database directory=\\Card\\Europe\r\n");
    auto config = Make();
    Listen(*config, false);
    EXPECT_FALSE(config->SelectDatabase(L"\\Card\\Maps\\b.map"));
    EXPECT_FALSE(config->IsLocationArchive());
    EXPECT_EQ(config->GetLevelFile(), L"\\Card\\Europe\\maps\\europe.lvl");
}

}  // namespace
}  // namespace navconfigtest
