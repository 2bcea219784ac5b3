/*
 * Runs the stop, resume, remove and register commands through the GUI command handler and checks
 * what each does to the SearchManager's current search. A test starts scripted requests on the
 * manager, runs a command with RunOnce, then reads the request log, the manager and the captured
 * traces. The traces add up over a whole test, so later checks count earlier lines too. A test
 * that creates fillers must keep fillerCount in step, or RunOnce reports them as leftovers.
 */
#include "app/search/CurrentSearchCommands.h"

#include <gtest/gtest.h>

#include "tests/app/search/SearchGuiFakes.h"
#include "tests/support/gui/DebugTraceCapture.h"

namespace searchguitest {
namespace {

using namespace NavigationManagement;

constexpr wchar_t kResumeFailed[] = L"NavigationManagement::CResumeCurSearchCmd failed, no current Search available.\n";
constexpr wchar_t kStopFailed[] = L"NavigationManagement::CStopCurSearchCmd failed, no current Search available.\n";
constexpr wchar_t kRegisterFailed[] =
    L"NavigationManagement::CRegisterToCurSearchCmd failed, no current Search available.\n";

class CurrentSearchCommandsTest : public SearchGuiTest {
protected:
    // Runs the command through the handler and checks it removed itself.
    template <class Command, class... Args>
    void RunOnce(Args&&... args) {
        auto* command = new Command(std::forward<Args>(args)...);
        Run(command);
        // Sums all four queues: with one filler alive the total must be 1, and a command that
        // failed to remove itself would make it 2.
        EXPECT_EQ(LiveCommands(), fillerCount);
    }
    // Fillers the handler is expected to hold, counted even when registering them came to nothing.
    int32_t fillerCount = 0;
    testsupport::DebugTraceCapture traces;
};

TEST_F(CurrentSearchCommandsTest, StopKeepsASearchWithResultsAndDropsAnEmptyOne) {
    Request found = MakeRequest(log, 1, 3);
    manager->StartNewSearch(found.ptr);
    RunOnce<CStopCurSearchCmd>();
    EXPECT_FALSE(found.fake->running);
    EXPECT_EQ(manager->GetCurrentSearch(), found.ptr);

    Request empty = MakeRequest(log, 2, 3);
    manager->StartNewSearch(empty.ptr);
    // The count drops to 0 only after the start, so the command must judge by the results present
    // when it stops the search.
    empty.fake->SetResults(0);
    log.clear();
    RunOnce<CStopCurSearchCmd>();
    EXPECT_EQ(log, (Log{"2 stop", "2 detach", "2 release"}));
    EXPECT_FALSE(manager->HasCurrentSearch());
    // The one reference left is the test's own, so the manager has dropped its entry as well.
    EXPECT_EQ(empty.ptr.UseCount(), 1);
    EXPECT_TRUE(traces.Lines().empty());

    RunOnce<CStopCurSearchCmd>();
    EXPECT_EQ(traces.Lines(), (std::vector<std::wstring>{kStopFailed}));
}

TEST_F(CurrentSearchCommandsTest, ResumeContinuesTheCurrentSearch) {
    RunOnce<CResumeCurSearchCmd>();
    EXPECT_EQ(traces.Lines(), (std::vector<std::wstring>{kResumeFailed}));
    Request current = MakeRequest(log, 1, 0);
    manager->StartNewSearch(current.ptr);
    // Cleared by hand so that only the resume command can set it again.
    current.fake->running = false;
    RunOnce<CResumeCurSearchCmd>();
    EXPECT_TRUE(current.fake->running);
    EXPECT_EQ(traces.Lines().size(), 1u);
}

TEST_F(CurrentSearchCommandsTest, RemoveTakesTheSearchOfTheResultIdOutOfService) {
    Request current = MakeRequest(log, 3, 1);
    manager->StartNewSearch(current.ptr);
    // The current search has id 3, so a result id from list 5 must leave it alone.
    RunOnce<CRemoveSearchCmd>(static_cast<int32_t>(5u << GeoResultProxy::kListShift));
    EXPECT_TRUE(manager->HasCurrentSearch());
    // List 3 in the upper bits, sequence 2 below: only the list part picks the request.
    RunOnce<CRemoveSearchCmd>(static_cast<int32_t>((3u << GeoResultProxy::kListShift) | 2));
    EXPECT_FALSE(manager->HasCurrentSearch());
    EXPECT_FALSE(current.fake->running);
}

TEST_F(CurrentSearchCommandsTest, RegisterAddsANewlyRegisteredFillerToTheCurrentSearch) {
    auto* filler = new IdleFiller();
    fillerCount = 1;
    RunOnce<CRegisterToCurSearchCmd>(filler);
    EXPECT_EQ(traces.Lines(), (std::vector<std::wstring>{kRegisterFailed}));
    // Having no current search does not undo the registration, only the step of joining a search.
    EXPECT_TRUE(filler->IsAutoUpdate());
    // Registered once already: neither the registry nor the search takes it again.
    Request current = MakeRequest(log, 1, 0);
    manager->StartNewSearch(current.ptr);
    RunOnce<CRegisterToCurSearchCmd>(filler);
    EXPECT_TRUE(current.fake->fillers.empty());

    auto* fresh = new IdleFiller();
    fillerCount = 2;
    RunOnce<CRegisterToCurSearchCmd>(fresh);
    EXPECT_EQ(current.fake->fillers, (std::vector<CBaseFillerCmd*>{fresh}));
    EXPECT_TRUE(fresh->IsAutoUpdate());
    EXPECT_EQ(CFillerUpdateRegistry::GetInstance()->GetCount(), 2u);
    EXPECT_EQ(traces.Lines().size(), 1u);

    // Its registry entry holds the manager: unregistering takes it off the search again.
    EXPECT_TRUE(CFillerUpdateRegistry::GetInstance()->Unregister(fresh));
    EXPECT_TRUE(current.fake->fillers.empty());
}

TEST_F(CurrentSearchCommandsTest, WithoutManagerTheCommandsOnlyRemoveThemselves) {
    // Drops the fixture's reference too, so that no manager is left alive when the commands run.
    manager = nullptr;
    SearchManager::DestroyInstance();
    auto* filler = new IdleFiller();
    fillerCount = 1;
    RunOnce<CRegisterToCurSearchCmd>(filler);
    EXPECT_FALSE(filler->IsAutoUpdate());
    EXPECT_EQ(CFillerUpdateRegistry::GetInstance()->GetCount(), 0u);
    RunOnce<CStopCurSearchCmd>();
    RunOnce<CResumeCurSearchCmd>();
    RunOnce<CRemoveSearchCmd>(1);
    // Neither the register nor the remove command leaves a trace when the manager is missing.
    EXPECT_EQ(traces.Lines(), (std::vector<std::wstring>{kStopFailed, kResumeFailed}));
}

}  // namespace
}  // namespace searchguitest
