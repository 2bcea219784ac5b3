/*
 * Types text into the list search commands and checks which filler and formatter they create,
 * which kind of search the manager then holds, and whether the shared dialog filler runs. The
 * filler and formatter factories are replaced by stubs that record what they are asked for. These
 * factories and the search manager are global, so SetUp() and TearDown() reset them. A command
 * first queues its work and the next pass runs it, so a test either uses Type(), which makes both
 * passes, or calls Do() and looks at the state in between. The shared dialog filler belongs to all
 * list search commands together, so deleting one of them affects the others.
 */
#include "app/dialogs/navigation/CNavListSearchCommand.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/navigation/NavListSearchCommands.h"
#include "app/formatters/search/CStoredTargetListFormatter.h"
#include "app/formatters/search/SearchListFormatters.h"
#include "app/formatters/search/SearchResultRowFormatters.h"
#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CommandRemoval.h"
#include "app/search/ISearchRequest.h"
#include "app/search/SearchManager.h"
#include "search/results/GeoResultProxy.h"
#include "tests/app/dialogs/navigation/PopupCommandFixture.h"

namespace {

// The list filler a search is bound to: it only remembers its formatter.
class ListSearchTestFiller : public CBaseFillerCmd {
public:
    ListSearchTestFiller(int32_t listId, std::unique_ptr<CFormatter> formatter)
        : CBaseFillerCmd(listId, std::move(formatter)) {}
    // Does nothing when its turn comes, so the tests see how the filler was made without any
    // results being fetched.
    void Do() override {}
};

// Made by the fast access factory in SetUp(). Its type name is what identifies the formatter of
// variant 7.
class FastAccessStubFormatter : public CFormatter {
public:
    bool GetData(FormatterRecord&) override { return false; }
};

// A search of the manager that notes being stopped.
class StopNotingRequest final : public ISearchRequest {
public:
    explicit StopNotingRequest(std::vector<std::string>& log) : log_(log) {}
    bool AddFiller(CBaseFillerCmd*) override { return true; }
    bool HasFiller(CBaseFillerCmd*) override { return false; }
    bool RemoveFiller(CBaseFillerCmd*) override { return true; }
    bool RemoveAllFillers() override { return true; }
    // No search command in these tests yields kind 99, so this value shows that the request is
    // still the current one.
    int GetRequestKind() override { return 99; }
    void Detach() override {}
    bool Start() override { return true; }
    bool Pause() override { return true; }
    bool Resume() override { return true; }
    bool Stop() override {
        log_.push_back("stop");
        return true;
    }
    bool IsRunning() override { return true; }
    int GetResultCount() override { return 0; }
    int GetId() override { return 0; }

private:
    // The log must stay valid until the manager lets the request go, so it is a member of the
    // fixture and not a local of the test.
    std::vector<std::string>& log_;
};

class ListSearchTest : public PopupCommandTest {
protected:
    void SetUp() override {
        PopupCommandTest::SetUp();
        // A search left from an earlier test would otherwise still be the current one.
        SearchManager::ResetForTesting();
        upper::complexListFillerCmd.Fill([this](int32_t listId, std::unique_ptr<CFormatter> formatter) {
            // Kept because the unique_ptr is empty after the move below. The type name is taken
            // through the object, so it is that of the actual formatter class; no formatter gives
            // an empty name.
            const CFormatter* kept = formatter.get();
            fillers.push_back({listId, kept ? std::string(typeid(*kept).name()) : std::string()});
            return new ListSearchTestFiller(listId, std::move(formatter));
        });
        upper::fastAccessPopupFormatter.Fill([] { return new FastAccessStubFormatter(); });
    }
    void TearDown() override {
        PopupCommandTest::TearDown();
        upper::complexListFillerCmd.Clear();
        upper::fastAccessPopupFormatter.Clear();
        SearchManager::ResetForTesting();
    }
    // The list sets the text and its ID, then queues the command; what the command queues
    // runs in the next pass.
    void Type(CSearchInputCommand& command, const char* text, int32_t listId = 131) {
        command.SetSearchText(CGUIString(text, 0, CGUIString::kUtf8));
        command.SetListObjectID(listId);
        static_cast<void>(Handler().AddCommand(&command));
        Loop();
        Loop();
    }
    static int CurrentKind() {
        const SearchRequestPtr current = SearchManager::GetInstance()->GetCurrentSearch();
        // With no current search the result is -100, which differs from the kinds expected here.
        return current ? current->GetRequestKind() : -100;
    }
    CGUICommand* SharedFiller() {
        ProbeCommandRef filler = probe.Make("dialogFiller");
        // The kind is read while the filler runs, not afterwards, so the record shows whether the
        // search had been started by then.
        filler->OnRun([this](testsupport::ProbeCommand&) { kindsSeenByFiller.push_back(CurrentKind()); });
        return filler;
    }
    using ProbeCommandRef = testsupport::ProbeCommand*;

    struct FillerRecord {
        int32_t listId;
        std::string formatter;
    };
    std::vector<FillerRecord> fillers;
    std::vector<int> kindsSeenByFiller;
    // The manager stops its searches when it goes, after the test.
    std::vector<std::string> log;
};

template <class T>
std::string TypeName() {
    // The text depends on the compiler, but it is only compared with names made the same way in
    // SetUp().
    return typeid(T).name();
}

TEST_F(ListSearchTest, TheSharedFillerFollowsTheSearchAtTheTriggerLength) {
    struct Case {
        int32_t triggerLength;
        const char* text;
        bool filler;
    };
    // The filler runs at exactly the trigger length, not from it on: "ab" at 1 gives none. The
    // length counts characters, not bytes, so the two bytes C3 A9 are one character and match 1. A
    // trigger length of 0 matches the empty text.
    const Case cases[] = {
        {1, "", false}, {1, "a", true}, {1, "\xC3\xA9", true}, {1, "ab", false}, {0, "", true}, {0, "a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.triggerLength));
        fillers.clear();
        kindsSeenByFiller.clear();
        auto* command = new CNavListSearchCommand3(10);
        command->SetTriggerLength(c.triggerLength);
        command->SetSharedDialogFiller(SharedFiller());
        Type(*command, c.text, 52);
        // The list's own search is made for any text; the trigger length only decides about the
        // dialog filler.
        ASSERT_EQ(fillers.size(), 1u);
        EXPECT_EQ(fillers[0].listId, 52);
        EXPECT_EQ(fillers[0].formatter, TypeName<CCountryListFormatter>());
        // The country search is the manager's by the time the dialog filler runs.
        EXPECT_EQ(kindsSeenByFiller, c.filler ? std::vector<int>{0} : std::vector<int>{});
        // This also retires the shared filler, so the next case starts without one.
        RemoveFromCommandHandler(command);
    }
}

TEST_F(ListSearchTest, WithoutASharedFillerOnlyTheSearchIsQueued) {
    auto* command = new CNavListSearchCommand3(10);
    Type(*command, "a");
    EXPECT_EQ(fillers.size(), 1u);
    EXPECT_EQ(CurrentKind(), 0);
    EXPECT_EQ(probe.RunLog(), std::vector<std::string>{});
}

TEST_F(ListSearchTest, EachVariantSearchesItsListWithItsFormatter) {
    struct Case {
        std::function<CNavListSearchCommand*()> make;
        // The kind alone does not identify a variant: variants 4 and 9 both search with kind 7 and
        // differ in the formatter.
        int kind;
        std::string formatter;
    };
    const Case cases[] = {
        {[] { return new CNavListSearchCommand2(10); }, 1, TypeName<CCityListFormatter>()},
        {[] { return new CNavListSearchCommand3(15); }, 0, TypeName<CCountryListFormatter>()},
        {[] { return new CNavListSearchCommand4(10); }, 7, TypeName<CCrossingListFormatter>()},
        {[] { return new CNavListSearchCommand5(10); }, 4, TypeName<CPlaceEntryListFormatter>()},
        {[] { return new CNavListSearchCommand6(1, 10); }, 9, TypeName<CPoiCategoryFormatter>()},
        {[] { return new CNavListSearchCommand7(2, 15, 1); }, 12, TypeName<FastAccessStubFormatter>()},
        {[] { return new CNavListSearchCommand8(0, 10); }, 10, TypeName<CPoiSubCategoryFormatter>()},
        {[] { return new CNavListSearchCommand9(10, 1); }, 7, TypeName<CStreetListFormatter>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formatter);
        fillers.clear();
        // Without this the search of the previous case would still be current, and a variant that
        // starts none could pass.
        SearchManager::ResetForTesting();
        Type(*c.make(), "a", 49);
        ASSERT_EQ(fillers.size(), 1u);
        EXPECT_EQ(fillers[0].listId, 49);
        EXPECT_EQ(fillers[0].formatter, c.formatter);
        EXPECT_EQ(CurrentKind(), c.kind);
    }
    // The stored destinations are searched without the manager.
    fillers.clear();
    // The last case above left a search of kind 7, which would hide that this variant starts none
    // in the manager.
    SearchManager::ResetForTesting();
    Type(*new CNavListSearchCommand1(), "a", 140);
    ASSERT_EQ(fillers.size(), 1u);
    EXPECT_EQ(fillers[0].listId, 140);
    EXPECT_EQ(fillers[0].formatter, TypeName<CStoredTargetListFormatter>());
    EXPECT_EQ(CurrentKind(), -100);
}

TEST_F(ListSearchTest, TheCitySearchStopsTheRunningSearchFirst) {
    SearchManager::GetInstance()->StartNewSearch(SearchRequestPtr(new StopNotingRequest(log)));
    ASSERT_EQ(CurrentKind(), 99);
    auto* command = new CNavListSearchCommand2(10);
    command->SetSearchText(CGUIString("B"));
    // Called without a pass of the handler, so the log shows that the stop happens in Do() itself;
    // the new search becomes current only after Loop().
    command->Do();
    EXPECT_EQ(log, std::vector<std::string>{"stop"});
    EXPECT_EQ(fillers.size(), 1u);
    Loop();
    EXPECT_EQ(CurrentKind(), 1);
    // Other variants leave it alone.
    log.clear();
    SearchManager::GetInstance()->StartNewSearch(SearchRequestPtr(new StopNotingRequest(log)));
    (new CNavListSearchCommand3(10))->Do();
    // No pass has run since Do(), so this covers only what the command does directly, not what
    // starting the new search does.
    EXPECT_TRUE(log.empty());
}

TEST_F(ListSearchTest, TheFactoriesMakeTheVariantsWithTheirValues) {
    struct Case {
        int32_t commandId;
        std::function<bool(CGUICommand*)> matches;
    };
    // A failed cast gives -1, which no case expects, so a command of the wrong type fails the
    // comparison and is not dereferenced.
    const auto valueOf = [](auto* command) { return command ? command->GetRequestValue() : -1; };
    const auto modeOf = [](auto* command) { return command ? command->GetMode() : -1; };
    const auto flagOf = [](auto* command) { return command ? command->GetFlag() : -1; };
    std::vector<Case> cases = {
        {11, [&](CGUICommand* c) { return valueOf(dynamic_cast<CNavListSearchCommand2*>(c)) == 10; }},
        {16,
         [&](CGUICommand* c) {
             auto* v = dynamic_cast<CNavListSearchCommand9*>(c);
             return valueOf(v) == 10 && flagOf(v) == 0;
         }},
        {17, [&](CGUICommand* c) { return valueOf(dynamic_cast<CNavListSearchCommand5*>(c)) == 10; }},
        {18, [&](CGUICommand* c) { return valueOf(dynamic_cast<CNavListSearchCommand4*>(c)) == 10; }},
    };
    // Three blocks of three IDs, with the mode added to the first ID of each: 19 to 21, 22 to 24
    // and 25 to 27. ID 26 must therefore give variant 8 with mode 1 and value 10.
    for (int32_t mode = 0; mode < 3; ++mode) {
        // Captured by value because `mode` no longer has this value, or even exists, when the
        // check runs in the loop below.
        cases.push_back({19 + mode, [=](CGUICommand* c) {
                             auto* v = dynamic_cast<CNavListSearchCommand7*>(c);
                             return modeOf(v) == mode && valueOf(v) == 15 && flagOf(v) == 1;
                         }});
        cases.push_back({22 + mode, [=](CGUICommand* c) {
                             auto* v = dynamic_cast<CNavListSearchCommand6*>(c);
                             return modeOf(v) == mode && valueOf(v) == 10;
                         }});
        cases.push_back({25 + mode, [=](CGUICommand* c) {
                             auto* v = dynamic_cast<CNavListSearchCommand8*>(c);
                             return modeOf(v) == mode && valueOf(v) == 10;
                         }});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandId);
        // The element has no writer for fields of its own, so the values checked come from the
        // factory and not from the stream.
        CGUICommand* command = Stream({c.commandId, nullptr});
        EXPECT_TRUE(c.matches(command));
        auto* search = dynamic_cast<CNavListSearchCommand*>(command);
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->GetTriggerLength(), 1);
        // The list ID stays 0 until a list sets its own, as Type() does.
        EXPECT_EQ(search->GetListObjectID(), 0);
    }
}

TEST_F(ListSearchTest, DeletingAnyListSearchCommandRetiresTheSharedFiller) {
    auto* cityList = new CNavListSearchCommand2(15);
    auto* streetList = new CNavListSearchCommand4(15);
    cityList->SetSharedDialogFiller(SharedFiller());
    // Set through one command but read through the class: the filler is shared, not a field of
    // cityList.
    EXPECT_NE(CNavListSearchCommand::GetSharedDialogFiller(), nullptr);
    RemoveFromCommandHandler(cityList);
    EXPECT_EQ(CNavListSearchCommand::GetSharedDialogFiller(), nullptr);
    EXPECT_TRUE(probe.Deleted("dialogFiller"));
    // One letter would have triggered the filler. The surviving command must notice that it is
    // gone and run none.
    Type(*streetList, "a");
    EXPECT_TRUE(probe.RunLog().empty());

    // A filler that is queued goes after its run.
    streetList->SetSharedDialogFiller(SharedFiller());
    streetList->SetSearchText(CGUIString("b"));
    // Queues the shared filler without running it, so the deletion below meets a filler that is
    // still waiting.
    streetList->Do();
    RemoveFromCommandHandler(streetList);
    EXPECT_EQ(CNavListSearchCommand::GetSharedDialogFiller(), nullptr);
    Loop();
    // The first filler was deleted before it ran, so the one run counted is that of the queued
    // filler. Deleting its command neither cancelled nor repeated it.
    EXPECT_EQ(probe.Runs("dialogFiller"), 1);
}

}  // namespace
