/*
 * Checks how the list box requester builds its popup, links the confirm button, list filler and
 * destructor command, and takes everything down again. A direct Do leaves the pieces open to
 * inspection, and looping the handler then shows what happens only once the popup is open. The
 * filler is fed either by the current search, through a registration queued after opening, or by a
 * search handed to the constructor. Two small stubs stand in for the formatter and the search, and
 * the search writes to the fixture's log so that teardown order can be compared.
 */
#include "app/dialogs/navigation/CListBoxRequester.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"
#include "app/formatters/search/CSearchUpdateCmd.h"
#include "app/shell/CEnableInputCmd.h"
#include "app/shell/CFillerUpdateRegistry.h"
#include "app/shell/CommandRemoval.h"
#include "gui/framework/CGUIText.h"
#include "app/search/CurrentSearchCommands.h"
#include "app/search/ISearchRequest.h"
#include "tests/app/dialogs/navigation/RequesterFixture.h"

namespace {

// SetUp writes this popup file with all children; the missing button test overwrites it with a
// shorter one.
constexpr int32_t kListPopup = 139;

// Delivers no record, so the list stays empty and the tests look at the wiring alone.
class NoRowsFormatter : public CFormatter {
public:
    bool GetData(FormatterRecord&) override { return false; }
};

// A search that notes which fillers it was given and taken.
class NotingSearch final : public ISearchRequest {
public:
    // Keeps a reference to the caller's log, which must outlive the search. Sharing the fixture's
    // log puts search and filler entries in one sequence.
    explicit NotingSearch(std::vector<std::string>& log) : log_(log) {}
    bool AddFiller(CBaseFillerCmd*) override {
        log_.push_back("search attached");
        return true;
    }
    // Does not follow AddFiller: the stub logs calls but keeps no fillers.
    bool HasFiller(CBaseFillerCmd*) override { return false; }
    bool RemoveFiller(CBaseFillerCmd*) override {
        log_.push_back("search released");
        return true;
    }
    bool RemoveAllFillers() override { return true; }
    int GetRequestKind() override { return 98; }
    void Detach() override {}
    bool Start() override { return true; }
    bool Pause() override { return true; }
    bool Resume() override { return true; }
    bool Stop() override { return true; }
    bool IsRunning() override { return false; }
    int GetResultCount() override { return 0; }
    int GetId() override { return 0; }

private:
    std::vector<std::string>& log_;
};

class ListBoxRequesterTest : public RequesterTest {
protected:
    void SetUp() override {
        RequesterTest::SetUp();
        // The helpers address these by position and not by their IDs 20 to 22: the title is child
        // 0 and the confirm button child 1.
        WritePopupFile(kListPopup, {TextFieldChild(20), ButtonChild(21), testsupport::GuiPlain(0, 60, 80, 40, 22)});
    }
    // A null search makes the requester use the current search, and a null immediate command means
    // nothing runs ahead of opening. The "selection" probe shows by its deletion that the
    // requester let go of it.
    CListBoxRequester* Make(bool listFlag, SearchRequestPtr search = nullptr, CGUICommand* immediate = nullptr) {
        return new CListBoxRequester(CGUIString("Pick"), CGUIString("second"), immediate, probe.Make("selection"),
                                     std::make_unique<NoRowsFormatter>(), std::move(search), true, listFlag);
    }
};

// The list flag wins over both a literal title and a text ID: ID 9 alone shows "T9", but with the
// flag set the title becomes 1000 and shows "T1000".
TEST_F(ListBoxRequesterTest, TitleComesFromTheTitleOrTheListFlag) {
    struct Case {
        std::string name;
        CListBoxRequester* requester;
        int32_t textId;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"literal", Make(false), CGUIText::kLiteralTextID, "Pick"},
        {"text ID", new CListBoxRequester(9, CGUIString(), nullptr, nullptr, nullptr, nullptr, false, false), 9, "T9"},
        {"list flag", Make(true), 1000, "T1000"},
        {"list flag over text ID",
         new CListBoxRequester(9, CGUIString(), nullptr, nullptr, nullptr, nullptr, false, true), 1000, "T1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading without Do fills in the title but leaves the popup to the test, which deletes it
        // before removing the requester.
        c.requester->LoadPopup(kListPopup);
        EXPECT_EQ(LabelIdOf(c.requester->GetPopup(), 0), c.textId);
        EXPECT_EQ(LabelOf(c.requester->GetPopup(), 0), c.text);
        EXPECT_EQ(c.requester->GetPopup()->GetParent(), dialog);
        delete c.requester->GetPopup();
        RemoveFromCommandHandler(c.requester);
    }
}

// Checks the links made by Do first, then the order in time: the immediate command runs while the
// popup is still closed, and the search registration appears only after opening has finished.
TEST_F(ListBoxRequesterTest, BuildsTheChainAndRunsTheImmediateCommandBeforeOpening) {
    testsupport::ProbeCommand* immediate = probe.Make("immediate");
    bool closedAtImmediate = false;
    CListBoxRequester* requester = Make(true, nullptr, immediate);
    // Samples the popup from inside the immediate command, because by the end of the test it is
    // open and the earlier state can no longer be seen.
    immediate->OnRun([&](testsupport::ProbeCommand&) {
        auto* popup = dynamic_cast<CNavAnimatedPopup*>(requester->GetPopup());
        closedAtImmediate = popup && popup->IsClosed();
    });
    requester->Do();
    CGUIObject* popup = requester->GetPopup();
    ASSERT_NE(popup, nullptr);

    // The confirm button posts the selection prototype made for the selection command.
    ASSERT_NE(requester->GetSelectionReportingCommand(), nullptr);
    EXPECT_EQ(ButtonCommand(popup, 1), requester->GetSelectionReportingCommand());
    EXPECT_EQ(selectionPrototypeOf, requester->GetSelectionCommand());
    ASSERT_EQ(destructors.size(), 1u);
    // The popup has one answer, so only the left slot is filled, and keep is false because the
    // requester serves a single showing.
    EXPECT_EQ(destructors[0].left, requester->GetSelectionCommand());
    EXPECT_EQ(destructors[0].right, nullptr);
    EXPECT_EQ(destructors[0].middle, nullptr);
    EXPECT_EQ(destructors[0].popup, popup);
    EXPECT_EQ(destructors[0].requester, requester);
    EXPECT_FALSE(destructors[0].keep);
    // The prototype learns its target and close command once they exist.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].made, requester->GetSelectionReportingCommand());
    EXPECT_EQ(reports[0].target, requester->GetDestructorCommand());
    EXPECT_EQ(reports[0].followUp, requester->GetCloseCommand());
    // The filler writes into the popup, reports through the prototype, in grid style by the flag.
    ASSERT_NE(listFiller, nullptr);
    EXPECT_EQ(listFiller->popup, popup);
    EXPECT_EQ(listFiller->prototype, requester->GetSelectionReportingCommand());
    EXPECT_TRUE(listFiller->gridStyle);
    EXPECT_EQ(listFiller->GetFormatter(), listFormatter);

    EXPECT_EQ(WaitingOf<CEnableInputCmd>().size(), 1u);
    // Nothing may be registered yet: search results should not reach the filler before the popup
    // is open.
    EXPECT_TRUE(WaitingOf<NavigationManagement::CRegisterToCurSearchCmd>().empty());
    CGUICommand* open = requester->GetOpenCommand();
    // The open command landing in the idle queue marks the end of the opening animation.
    ASSERT_TRUE(LoopUntil([&] { return Handler().FindQueue(open) == CGUICommandHandler::Queue::Idle; }));
    EXPECT_EQ(probe.Runs("immediate"), 1);
    EXPECT_TRUE(closedAtImmediate);
    EXPECT_TRUE(probe.Deleted("immediate"));
    // Fully open: the filler's registration with the current search is queued.
    const auto registrations = WaitingOf<NavigationManagement::CRegisterToCurSearchCmd>();
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0]->GetFiller(), listFiller);
    EXPECT_TRUE(Events().IsInModalStack(popup));
}

// A search passed in replaces the registration with the current search: the filler is attached
// during Do, and a search update for it waits once the popup is open.
TEST_F(ListBoxRequesterTest, AGivenSearchFeedsTheFillerAndLetsGoOfItWithTheRequester) {
    CListBoxRequester* requester = Make(false, SearchRequestPtr(new NotingSearch(log)));
    requester->Do();
    // The complete log is compared, so the filler must be attached exactly once and nothing
    // released yet.
    EXPECT_EQ(log, std::vector<std::string>{"search attached"});
    CGUICommand* open = requester->GetOpenCommand();
    ASSERT_TRUE(LoopUntil([&] { return Handler().FindQueue(open) == CGUICommandHandler::Queue::Idle; }));
    ASSERT_EQ(WaitingOf<CSearchUpdateCmd>().size(), 1u);
    EXPECT_EQ(WaitingOf<CSearchUpdateCmd>()[0]->GetFiller(), listFiller);
    Loop();

    // What the destructor command does once the popup has closed: the popup first, then the
    // requester, which lets go of the filler without touching the popup.
    log.clear();
    delete requester->GetPopup();
    RemoveFromCommandHandler(requester);
    // The search has to release the filler while it still exists; deleting the filler first would
    // leave the search with a dangling pointer.
    EXPECT_EQ(log, (std::vector<std::string>{"list filler detached", "search released", "list filler deleted"}));
    EXPECT_TRUE(probe.Deleted("selection"));
    // The filler must also have left the update registry, which would otherwise refer to a deleted
    // object.
    EXPECT_EQ(CFillerUpdateRegistry::GetInstance()->GetCount(), 0u);
}

TEST_F(ListBoxRequesterTest, MissingConfirmButtonFailsAndLeavesNothingBehind) {
    // With only the title left, there is no child at position 1 to serve as confirm button, so Do
    // fails after the popup has been loaded.
    WritePopupFile(kListPopup, {TextFieldChild(20)});
    const int32_t before = dialog->GetNumberOfChildren();
    CListBoxRequester* requester = Make(false, nullptr, probe.Make("immediate"));
    ASSERT_TRUE(Handler().AddCommand(requester));
    Handler().Process();
    // The specific cause is logged first and the catch line second, with nothing else in between.
    EXPECT_EQ(errors.Errors(), (std::vector<std::string>{"CListBoxRequester::Do: Pointer to the button is NULL.\n",
                                                         "CListBoxRequester::Do: An exception was caught. The command "
                                                         "failed.\n"}));
    EXPECT_EQ(WaitingOf<CEnableInputCmd>().size(), 1u);
    EXPECT_TRUE(WaitingOf<CNavOpenAnimatePopupCommand>().empty());
    // The popup was already loaded when the button turned out missing, so an unchanged count shows
    // that it was removed again.
    EXPECT_EQ(dialog->GetNumberOfChildren(), before);
    Loop();
    EXPECT_EQ(Handler().FindQueue(requester), CGUICommandHandler::Queue::None);
    // The immediate command must be deleted without having run, since the popup it precedes is not
    // opened.
    EXPECT_EQ(probe.Runs("immediate"), 0);
    EXPECT_TRUE(probe.Deleted("immediate"));
    EXPECT_TRUE(probe.Deleted("selection"));
    EXPECT_TRUE(probe.Deleted("prototype"));
    EXPECT_FALSE(InputBlocked());
}

// Goes through the shell's factory object instead of the constructor. A title string beats the
// title's text ID, so "Towns" is used although ID 4 is set as well.
TEST_F(ListBoxRequesterTest, TheShellsListBoxRequestMakesTheRequester) {
    upper::ListBoxRequest request;
    request.title = L"Towns";
    request.titleTextId = 4;
    request.text = L"more";
    request.immediate = probe.Make("immediate");
    request.callback = probe.Make("selection");
    request.formatter = new NoRowsFormatter();
    request.secondValue = 1;
    request.flag = false;
    auto* requester = dynamic_cast<CListBoxRequester*>(upper::listBoxRequester.Create(request));
    ASSERT_NE(requester, nullptr);
    EXPECT_EQ(requester->GetTitle()->GetTextString().GetUtf8(), std::string("Towns"));
    EXPECT_EQ(requester->GetSecondText()->GetTextString().GetUtf8(), std::string("more"));
    EXPECT_EQ(requester->GetSelectionCommand(), request.callback);
    EXPECT_TRUE(requester->GetFadeFlag());
    EXPECT_FALSE(requester->IsReusable());
    EXPECT_EQ(requester->GetPopupObjectId(), 0);
    // Removing the requester deletes both commands, so the pointers left in the request are stale
    // from here on.
    RemoveFromCommandHandler(requester);
    EXPECT_TRUE(probe.Deleted("immediate"));
    EXPECT_TRUE(probe.Deleted("selection"));

    // With the title empty the text ID 4 takes over. The commands are reset to null and a new
    // formatter is made, because the first requester took the earlier ones.
    request.title.clear();
    request.immediate = nullptr;
    request.callback = nullptr;
    request.formatter = new NoRowsFormatter();
    requester = dynamic_cast<CListBoxRequester*>(upper::listBoxRequester.Create(request));
    ASSERT_NE(requester, nullptr);
    EXPECT_EQ(requester->GetTitle()->GetTextID(), 4);
    RemoveFromCommandHandler(requester);
}

}  // namespace
