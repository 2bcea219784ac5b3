/*
 * Drives the choice list requests and the commit command of the search dialogs against recorded
 * searches. The first fixture builds a small chain of results and installs search creators that
 * log each call in a shared list, so a test can compare which searches ran, in what order and for
 * which result. Tests pick a selection, fill the answers the creators give, start a request, and
 * then look at its counts, its filler and the facade. The second fixture adds a dialog table and
 * probe commands, runs one pass of the commit command, and reads the follow-up commands from the
 * waiting queue before they run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/animator/CNavPictureAnimator.h"
#include "app/dialogs/search/CChoiceListCommitCmd.h"
#include "app/dialogs/search/CHouseNumberChoiceRequest.h"
#include "app/dialogs/search/ChoiceListRegistration.h"
#include "app/dialogs/search/PlaceChoiceRequests.h"
#include "app/formatters/input/CCommitSearchSelectionCmd.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/formatters/input/SelectionSearchHooks.h"
#include "app/formatters/search/SearchCreators.h"
#include "app/formatters/search/SearchSelection.h"
#include "app/formatters/search/SearchServices.h"
#include "app/search/CurrentSearchCommands.h"
#include "app/search/SearchManager.h"
#include "app/shell/CDialogManager.h"
#include "app/shell/UpperClasses.h"
#include "foundation/strings/CGUIString.h"
#include "search/results/GeoResultProxy.h"
#include "tests/support/formatters/SearchRequestKit.h"
#include "tests/support/formatters/SearchResultTree.h"
#include "tests/support/writers/ShellStartupFilesWriter.h"

namespace {

using testsupport::MakeListedSearch;
using testsupport::MakeResult;

// Levels handed to MakeResult. SetUp chains them by parent: 6 below the country, 9 below 6, then
// 16 and 11 side by side below the same 9. Entries of level 17 hang below a house number, or
// directly below a place.
constexpr int kPlace = 6;
constexpr int kStreet = 9;
constexpr int kCrossing = 11;
constexpr int kHouseNumber = 16;
constexpr int kEntry = 17;

// The dialog state the commit command reads; the rest answers "none".
class DialogStateServices final : public ISearchServices {
public:
    bool GetFavoritePois(std::vector<GeoResultPtr>&) override { return false; }
    GeoPoint GetLastGpsPosition() override { return {}; }
    GeoResultPtr GetCountryContext() override { return nullptr; }
    bool GpsHasFix() override { return false; }
    quor::IntfPtr<IGPSPosition> GetCurrentPosition() override { return nullptr; }
    int32_t GetDialogStateType() override { return dialogState; }
    bool GetLastTargetRouteNames(std::vector<std::wstring>&) override { return false; }

    // Tests change this before the command runs. It selects both the dialog and the kind of
    // refill: 8 ends in NavRefill, 67 in ZorvatRefill.
    int32_t dialogState = 8;
};

class ChoiceListTest : public testsupport::SearchRequestTest {
protected:
    void SetUp() override {
        SearchRequestTest::SetUp();
        // The override keeps a pointer to a member of this fixture, so TearDown has to take it
        // back before the fixture is destroyed.
        OverrideSearchServicesForTesting(&services);
        country = testsupport::MakeCountry(49);
        place = MakeResult(kPlace, L"Ulm", country);
        street = MakeResult(kStreet, L"Hauptstrasse", place);
        houseNumber = MakeResult(kHouseNumber, L"12", street);
        // The crossing is a sibling of the house number, not its child. Selecting it therefore
        // offers a street but no house number, which several tests rely on.
        crossing = MakeResult(kCrossing, L"Bahnhofstrasse", street);
        // Serves two callers: the entries of a selected house number and the entries of each place
        // found. The log tells them apart by the result's name, as in sub(12) and sub(Ulm-Nord).
        SetSubResultSearchCreator([this](const GeoResultPtr& result, const std::wstring& name, int level) {
            made.push_back("sub(" + Name(result) + ")");
            EXPECT_TRUE(name.empty());
            EXPECT_EQ(level, 4);
            return MakeListedSearch(result, name, level, EntriesOf(result));
        });
        // The answer is the same list whatever the scope is; the scope shows only in the log.
        SetCitySearchCreator([this](const GeoResultPtr& scope, const std::wstring& text, int level, bool maskFlag) {
            made.push_back("places(" + Name(scope) + ")");
            EXPECT_TRUE(text.empty());
            EXPECT_EQ(level, 4);
            EXPECT_FALSE(maskFlag);
            return MakeListedSearch(scope, text, level, places);
        });
        SetCrossingSearchCreator([this](const GeoResultPtr& within, const std::wstring& text, int level) {
            made.push_back("crossings(" + Name(within) + "," + std::string(WStringToGUIString(text).GetUtf8()) + ")");
            EXPECT_EQ(level, 4);
            // The animation can be observed only from inside a search, since it has stopped again
            // by the time Start returns. Each crossing search overwrites the flag, so it holds
            // what the last one saw.
            animationRanDuringSearch = animation != nullptr && animation->IsRunning();
            return MakeListedSearch(within, text, level, EntriesOf(within));
        });
    }
    void TearDown() override {
        OverrideSearchServicesForTesting(nullptr);
        SearchRequestTest::TearDown();
    }

    static std::string Name(const GeoResultPtr& result) {
        // A missing result or a result without a name gives an empty string, so the log reads
        // sub() instead of the test crashing.
        return result && result->GetName() ? std::string(WStringToGUIString(result->GetName()).GetUtf8()) : "";
    }
    std::vector<GeoResultPtr> EntriesOf(const GeoResultPtr& parent) {
        // Parents are matched by pointer, not by name, so two results both called Bahnhofstrasse
        // stay distinct. A parent that is not listed has no entries.
        for (const auto& [of, list] : entries) {
            if (of == parent) return list;
        }
        return {};
    }
    // The wait animation 371 of the main dialog.
    void AddWaitAnimation() {
        gfx->SetImageSize(5, 10, 10);
        animation = new CNavPictureAnimator(Px(10), Px(20), Px(30), Px(30), root.get(), 371, 2, 0, 100, false, nullptr);
        // Both frames use picture 5, the one whose size was set above. A failed assertion leaves
        // only this helper, not the test that called it.
        for (int32_t i = 0; i < 2; ++i) ASSERT_TRUE(animation->SetPicture(i, 5, CGUIString("p5.png")));
    }
    // The results a filler was told of, in order, with their match words; the end is the
    // last request (id 0).
    static std::vector<GeoResultPtr> Listed(const std::vector<FormatterRequest>& requests) {
        std::vector<GeoResultPtr> out;
        for (const FormatterRequest& request : requests) {
            // The end marker is skipped without being required, so a test that cares about it has
            // to look at the last request itself.
            if (request.id == 0) continue;
            for (uint32_t word : request.data) EXPECT_EQ(word, 0u) << "no match record";
            GeoResultPtr result;
            EXPECT_TRUE(GeoResultProxy::GetInstance()->GetResult(static_cast<uint32_t>(request.id), result));
            out.push_back(result);
        }
        return out;
    }

    DialogStateServices services;
    GeoResultPtr country, place, street, houseNumber, crossing;
    std::vector<GeoResultPtr> places;
    std::vector<std::pair<GeoResultPtr, std::vector<GeoResultPtr>>> entries;
    std::vector<std::string> made;
    // Stays null unless a test calls AddWaitAnimation; the crossing creator checks for that.
    CNavPictureAnimator* animation = nullptr;
    bool animationRanDuringSearch = false;
};

TEST_F(ChoiceListTest, RequestKinds) {
    EXPECT_EQ(CHouseNumberChoiceRequest(CGUIString(), 0).GetRequestKind(), 5);
    EXPECT_EQ(CCrossingPlaceChoiceRequest(CGUIString("A")).GetRequestKind(), 8);
    EXPECT_EQ(CHouseNumberPlaceChoiceRequest().GetRequestKind(), 6);
}

TEST_F(ChoiceListTest, TheHouseNumbersEntriesAreSearchedOncePerSelection) {
    const GeoResultPtr first = MakeResult(kEntry, L"12 Hinterhaus", houseNumber);
    // The lists must be filled before a search is made, because the creator looks them up at that
    // moment.
    entries = {{houseNumber, {first, MakeResult(kEntry, L"12 Vorderhaus", houseNumber)}}};
    Select(houseNumber);
    CHouseNumberChoiceRequest request(CGUIString(), 0);
    ASSERT_TRUE(request.Start());
    // The second Start goes to the facade again but with the search already made: two started
    // entries, one line in the log.
    ASSERT_TRUE(request.Start());
    EXPECT_EQ(request.CountChoices(), 2);
    EXPECT_EQ(request.GetSingleChoice(), first);
    EXPECT_EQ(made, std::vector<std::string>{"sub(12)"}) << "one search for the same selected result";
    const auto started = facade->Started();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0], started[1]);
    EXPECT_EQ(testsupport::AsListed(started[0])->GetParentResult(), houseNumber);
    EXPECT_TRUE(request.IsRegistered());

    // An entry below the house number finds it in its chain; another selection, another search.
    Select(first);
    // Counting alone is enough to notice the changed selection; no further Start is needed. The
    // new search is again for the parent, 12, and not for the selected entry.
    EXPECT_EQ(request.CountChoices(), 2);
    EXPECT_EQ(made, (std::vector<std::string>{"sub(12)", "sub(12)"}));
    // Start left the request registered and it lives on the stack, so it is detached before the
    // scope ends.
    request.Detach();
}

TEST_F(ChoiceListTest, WithoutAHouseNumberNothingIsPrepared) {
    // None of the three has a level 16 result in its chain: nothing selected, a bare street, and a
    // crossing below that street.
    for (const GeoResultPtr& selected : {GeoResultPtr(), street, crossing}) {
        Select(selected);
        CHouseNumberChoiceRequest request(CGUIString(), 0);
        EXPECT_FALSE(request.Start());
        // Minus one means that there is no search to count, as distinct from a search with zero
        // entries.
        EXPECT_EQ(request.CountChoices(), -1);
        EXPECT_FALSE(request.GetSingleChoice());
        EXPECT_FALSE(request.IsRegistered());
    }
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(facade->Started().empty());
}

TEST_F(ChoiceListTest, CrossingsOfEveryPlaceAreListedAtOnceUnderTheWaitAnimation) {
    AddWaitAnimation();
    const GeoResultPtr ulm = MakeResult(kPlace, L"Ulm-Nord", country);
    const GeoResultPtr neu = MakeResult(kPlace, L"Neu-Ulm", country);
    places = {ulm, neu};
    const GeoResultPtr a = MakeResult(kCrossing, L"Bahnhofstrasse", ulm);
    const GeoResultPtr b = MakeResult(kCrossing, L"Bahnhofstrasse", neu);
    const GeoResultPtr c = MakeResult(kCrossing, L"Bahnhofstrasse Ost", neu);
    entries = {{ulm, {a}}, {neu, {b, c}}};
    Select(crossing);
    CCrossingPlaceChoiceRequest request(CGUIString("Bahnhofstrasse"));
    auto* filler = MakeQueueFiller();
    // The searches run inside Start, so the filler is added first to be there when the results
    // come.
    ASSERT_TRUE(request.AddFiller(filler));
    ASSERT_TRUE(request.Start());
    EXPECT_EQ(made, (std::vector<std::string>{"places(Bahnhofstrasse)", "crossings(Ulm-Nord,Bahnhofstrasse)",
                                              "crossings(Neu-Ulm,Bahnhofstrasse)"}));
    EXPECT_TRUE(animationRanDuringSearch);
    EXPECT_FALSE(animation->IsRunning()) << "stopped at once";
    EXPECT_TRUE(request.IsFinished());
    // One crossing from Ulm-Nord plus two from Neu-Ulm. The list keeps the order of the places
    // and, within a place, the order of its entries: a, b, c.
    EXPECT_EQ(request.GetResultCount(), 3);
    const std::vector<FormatterRequest> requests = Drain(filler);
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().id, 0) << "the end follows the results";
    EXPECT_EQ(Listed(requests), (std::vector<GeoResultPtr>{a, b, c}));
    EXPECT_TRUE(facade->Started().empty()) << "nothing runs on the worker";
    request.Detach();
}

TEST_F(ChoiceListTest, EntriesOfEveryPlaceNeedAStreetAndAHouseNumber) {
    const GeoResultPtr ulm = MakeResult(kPlace, L"Ulm-Nord", country);
    places = {ulm};
    const GeoResultPtr entry = MakeResult(kEntry, L"12", ulm);
    entries = {{ulm, {entry}}};
    Select(houseNumber);
    CHouseNumberPlaceChoiceRequest request;
    auto* filler = MakeQueueFiller();
    ASSERT_TRUE(request.AddFiller(filler));
    ASSERT_TRUE(request.Start()) << "no wait animation: the lists come all the same";
    // The place search is scoped to the selected house number, hence places(12). The places are
    // then searched for entries with the sub-result creator, not the crossing one.
    EXPECT_EQ(made, (std::vector<std::string>{"places(12)", "sub(Ulm-Nord)"}));
    EXPECT_EQ(Listed(Drain(filler)), std::vector<GeoResultPtr>{entry});
    request.Detach();
}

TEST_F(ChoiceListTest, PlaceChoicesWithoutTheirAncestorsListNothing) {
    AddWaitAnimation();
    // Hangs directly below the place, so its chain holds a crossing but skips the street.
    const GeoResultPtr lonely = MakeResult(kCrossing, L"Lonely", place);
    struct Case {
        const char* name;
        GeoResultPtr selected;
        // Chooses the request under test: true for the crossing request, false for the house
        // number one.
        bool crossings;
    } cases[] = {
        {"no selection", nullptr, true},
        {"crossing without a street", lonely, true},
        {"street without a crossing", street, true},
        {"crossing without a house number", crossing, false},
        {"house number without a street", MakeResult(kHouseNumber, L"3", place), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.selected);
        SearchRequestPtr request = c.crossings ? SearchRequestPtr(new CCrossingPlaceChoiceRequest(CGUIString("X")))
                                               : SearchRequestPtr(new CHouseNumberPlaceChoiceRequest());
        EXPECT_FALSE(request->Start());
        EXPECT_EQ(request->GetResultCount(), 0);
        EXPECT_FALSE(animation->IsRunning());
    }
    // Checked once after all five cases: a missing ancestor is noticed before even the place
    // search is made.
    EXPECT_TRUE(made.empty());
}

TEST_F(ChoiceListTest, PausingResumingAndStoppingReachTheFacade) {
    Select(houseNumber);
    CHouseNumberChoiceRequest request(CGUIString(), 0);
    ASSERT_TRUE(request.Start());
    facade->Raise({}, true, false);
    EXPECT_TRUE(request.Pause());
    EXPECT_TRUE(request.Resume());
    EXPECT_EQ(facade->pauses, 1);
    EXPECT_EQ(facade->continues, 1);
    // A refused cancel makes Stop return false, yet it can be called again. The second call
    // succeeds and leaves the request unregistered, so this test needs no Detach.
    facade->cancelAnswer = false;
    EXPECT_FALSE(request.Stop());
    EXPECT_FALSE(request.IsRunning()) << "the running flag goes even when the cancel fails";
    facade->cancelAnswer = true;
    EXPECT_TRUE(request.Stop());
    EXPECT_FALSE(request.IsRegistered());
}

// Stop clears the running flag under the request's lock while the worker delivers results
// that read it: the thread sanitizer build sees no race.
TEST_F(ChoiceListTest, StoppingWhileResultsArriveIsSafe) {
    // The search itself lists nothing; the results come from the 200 raised through the facade.
    entries = {{houseNumber, {}}};
    std::vector<GeoResultPtr> results;
    for (int i = 0; i < 200; ++i) results.push_back(MakeResult(kEntry, L"e" + std::to_wstring(i), houseNumber));
    Select(houseNumber);
    CHouseNumberChoiceRequest request(CGUIString(), 0);
    ASSERT_TRUE(request.Start());
    request.OnStarted();
    facade->BeginRaising(results, false, true);
    EXPECT_TRUE(request.Stop());
    // Delivery must have ended before the checks below, and before the request and the results
    // leave the scope.
    facade->JoinRaising();
    EXPECT_FALSE(request.IsRunning());
    // Only an upper bound can be tested, since Stop may land before, between or after the
    // deliveries.
    EXPECT_LE(request.GetResultCount(), 200);
}

// Adds what the commit command needs to refill a dialog: a table giving each dialog its root
// object, and probes in place of the refill commands.
class ChoiceListCommitTest : public ChoiceListTest {
protected:
    void SetUp() override {
        ChoiceListTest::SetUp();
        testsupport::DialogTableWriter dialogs;
        // Every dialog gets an entry whose root is 5000 plus its index, so state 8 leads to root
        // 5008 and state 67 to 5067. The file has to be written before the manager reads it.
        for (int32_t i = 0; i < CDialogManager::kEntryCount; ++i) dialogs.Entry({i, "d.dlg", kRootBase + i});
        WriteDisk("DialogInfo.xml", dialogs.Build());
        CDialogManager::ReadDialogFilenames(CGUIString("DialogInfo.xml"));
        upper::navExecSearchDiaFillerCmdFor.Fill(
            [this](int32_t root) { return probe.Make("NavRefill(" + std::to_string(root) + ")"); });
        // The arguments become part of the probe's name, so comparing names in the queue also
        // checks what was passed.
        upper::zorvatExecSearchDiaFillerCmdFor.Fill([this](int32_t root, int32_t refillOnly, int32_t step) {
            return probe.Make("ZorvatRefill(" + std::to_string(root) + "," + std::to_string(refillOnly) + "," +
                              std::to_string(step) + ")");
        });
    }
    void TearDown() override {
        // The factories capture this fixture, so they are cleared before it goes.
        upper::navExecSearchDiaFillerCmdFor.Clear();
        upper::zorvatExecSearchDiaFillerCmdFor.Clear();
        CDialogManager::Clear();
        ChoiceListTest::TearDown();
    }

    // Runs the command's pass and names what it queued, in order.
    std::vector<std::string> RunAndListQueued(CChoiceListCommitCmd* command) {
        Queue(command);
        // A single pass runs the command but leaves what it queued waiting. That allows the order
        // to be read here, and a later Pump to run it.
        Handler().Process();
        EXPECT_FALSE(IsHeld(command)) << "the command removes itself";
        std::vector<std::string> queued;
        for (CGUICommand* waiting : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (auto* probed = dynamic_cast<testsupport::ProbeCommand*>(waiting)) {
                queued.push_back(probed->Name());
            } else if (dynamic_cast<CSetSelectedResultIdCmd*>(waiting)) {
                queued.push_back("SetSelectedResultId");
            } else if (dynamic_cast<CCommitSearchSelectionCmd*>(waiting)) {
                queued.push_back("CommitSearchSelection");
            } else if (auto* remove = dynamic_cast<NavigationManagement::CRemoveSearchCmd*>(waiting)) {
                queued.push_back("RemoveSearch(" + std::to_string(remove->GetResultId()) + ")");
            } else {
                // An unexpected command still takes a place in the list, so it makes the
                // comparison fail instead of going unnoticed.
                queued.push_back("?");
            }
        }
        return queued;
    }
    // Dialog d's root object.
    static constexpr int32_t kRootBase = 5000;
    static std::string Root(int32_t dialog) { return std::to_string(kRootBase + dialog); }
};

TEST_F(ChoiceListCommitTest, AConfirmedChoiceIsCommittedAndTheDialogRefilled) {
    auto* command = new CChoiceListCommitCmd(houseNumber);
    // As the list box reports its entry.
    static_cast<CSearchResultCallbackCmd*>(command)->SetResult(7, true);
    // The order matters: the chosen id is set before the commit that uses it, the dialog is
    // refilled next, and the search is removed last.
    EXPECT_EQ(RunAndListQueued(command), (std::vector<std::string>{"SetSelectedResultId", "CommitSearchSelection",
                                                                   "NavRefill(" + Root(8) + ")", "RemoveSearch(7)"}));
    Pump();
    EXPECT_EQ(probe.Runs("NavRefill(" + Root(8) + ")"), 1);
    EXPECT_EQ(SearchManager::GetInstance()->GetSelectedResultId(), 7) << "picked; the commit finds no such result";
}

TEST_F(ChoiceListCommitTest, AConfirmedChoiceOfNothingOnlyGoes) {
    auto* command = new CChoiceListCommitCmd(houseNumber);
    // Id 0 stands for no result. Even though the choice is confirmed, neither a refill nor a
    // RemoveSearch is queued.
    command->SetChoice(0, true);
    // Differs from the previous selection given to the command, so the check below would show an
    // unwanted restore.
    Select(street);
    EXPECT_TRUE(RunAndListQueued(command).empty());
    EXPECT_EQ(SelectedGeoResult(), street);
}

TEST_F(ChoiceListCommitTest, ACancelledListRestoresTheSelectionAndRefillsTheDialog) {
    struct Case {
        int32_t dialogState;
        std::string refill;
    } cases[] = {
        {67, "ZorvatRefill(" + Root(67) + ",1,3)"},
        {8, "NavRefill(" + Root(8) + ")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialogState);
        services.dialogState = c.dialogState;
        Select(street);
        auto* command = new CChoiceListCommitCmd(houseNumber);
        // The id is set but the choice is not confirmed, so no SetSelectedResultId or commit is
        // queued; the id serves only to remove the search.
        command->SetChoice(5, false);
        EXPECT_EQ(RunAndListQueued(command), (std::vector<std::string>{c.refill, "RemoveSearch(5)"}));
        // Tested before Pump: the command restores the selection in its own pass, ahead of the
        // queued refill.
        EXPECT_EQ(SelectedGeoResult(), houseNumber);
        Pump();
        // The two cases have different refill names, so the count does not add up across the loop.
        EXPECT_EQ(probe.Runs(c.refill), 1);
    }
}

TEST_F(ChoiceListCommitTest, TheSelectionHooksMakeTheRequestsAndTheCommit) {
    RegisterChoiceLists();
    SelectionSearchHooks& hooks = SearchSelectionHooks();
    entries = {{houseNumber, {MakeResult(kEntry, L"12 A", houseNumber)}}};
    Select(houseNumber);
    const SelectionSearch houseNumbers = hooks.houseNumberChoice();
    ASSERT_TRUE(houseNumbers);
    EXPECT_EQ(houseNumbers.request->GetRequestKind(), 5);
    // The hook returns the request together with functions for its count and first result, and
    // these answer without a Start.
    EXPECT_EQ(houseNumbers.countResults(), 1);
    EXPECT_EQ(houseNumbers.firstResult(), entries[0].second[0]);
    EXPECT_EQ(hooks.houseNumberPlaceChoice().request->GetRequestKind(), 6);
    EXPECT_EQ(hooks.crossingPlaceChoice(L"Bahnhofstrasse").request->GetRequestKind(), 8);
    CGUICommand* commit = hooks.choiceListCommit(street);
    auto* choice = dynamic_cast<CChoiceListCommitCmd*>(commit);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetPreviousSelection(), street);
    // The commit is only inspected, never run, so it is handed back to the handler here.
    Handler().RemoveCommand(commit);
    // The hooks are reached by reference and shared, so the registration is undone within the
    // test; the same reference then shows them empty.
    UnregisterChoiceLists();
    EXPECT_FALSE(hooks.houseNumberChoice);
    EXPECT_FALSE(hooks.choiceListCommit);
}

}  // namespace
