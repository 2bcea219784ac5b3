// The complex list's typing, search posting, candidate, clicks, list button and scroll
// repeat.
#include <gtest/gtest.h>

#include "app/controls/buttons/CNavGenericButton.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUITimer.h"
#include "platform/time/Clock.h"
#include "tests/app/controls/lists/ComplexListFixture.h"

namespace complexlist {

// Drives the complex list with keys, taps, long presses and simulated time, then checks the state
// it reaches and the commands it leaves waiting. A typical test makes a list, puts it into an
// edit, calls Forget to drop what that queued, acts, and compares Waiting with the expected names
// in order. Taps go through a real draw, because screen positions come from the last one, and
// repeats go through the virtual clock. The focus handler, the timers and the command queue are
// shared, so tests that build several lists release the focus and delete one list before making
// the next.
class ComplexListInputTest : public ComplexListTest {
protected:
    // One pixel in the 16.16 fixed-point units of the object positions: dividing by it turns an
    // absolute position into the whole pixels that the press and release events take.
    static constexpr int32_t kOne = 1 << 16;

    // The base set-up runs first, so the property written here is the value the tests start with.
    void SetUp() override {
        ComplexListTest::SetUp();
        CGUIProperties::GetInstance()->SetGlobalIntegerProperty(2, 1);
    }
    // Draws the whole 480 by 272 screen so that objects have up-to-date positions, then drops the
    // recorded drawing calls, which these tests do not look at.
    void DrawScreen() {
        const CGUIRect screen(0, 0, Px(480), Px(272));
        gfx->SetInvalidatedRect(screen);
        root->HandleDraw(screen);
        gfx->ClearCalls();
    }
    // A press and a release in the middle-left of the object, as last drawn.
    void TapOn(CGUIObject* object) {
        DrawScreen();
        const int32_t x = object->GetAbsXPos() / kOne + 40;
        const int32_t y = object->GetAbsoluteY() / kOne + 5;
        Send(testsupport::PressEvent(x, y));
        Send(testsupport::ReleaseEvent(x, y));
    }
    // Moves the clock first and then processes the timers once. A repeated action therefore needs
    // several short passes rather than one long one.
    void Pass(uint64_t ms) {
        clock.Advance(ms);
        CGUITimer::GetInstance()->Process();
    }
    // A button without a label reads as an empty text instead of dereferencing null.
    static std::string ButtonText(CGUIButton& button) {
        return button.GetLabel() ? button.GetLabel()->GetTextString().GetUtf8() : "";
    }

    // Time in these tests moves when Pass advances this clock, so no test has to wait for real.
    platform::VirtualClock clock;
};

TEST_F(ComplexListInputTest, TypingBelowTheMinimumKeepsTheListClosedAndEveryKeySearches) {
    CNavComplexList* list = Make();
    FakeSearch* search = GiveSearch(*list);
    StartEdit(*list);
    ASSERT_TRUE(list->IsEditing());
    // Starting the edit may queue commands of its own; dropping them leaves what the key alone
    // posts.
    Forget();

    Type(*list, 'B');
    EXPECT_FALSE(list->IsListOpen());
    EXPECT_EQ(list->GetInputLineIndex(), 1);
    EXPECT_EQ(LineText(*list, 0), "T5");
    EXPECT_EQ(LineText(*list, 1), "B");
    // The stop has to come ahead of the new search: in the other order it would end the search
    // just asked for.
    EXPECT_EQ(Waiting(), (Strings{"stop", "search 'B' 60"}));
    Forget();

    Type(*list, 'e');
    EXPECT_EQ(Waiting(), (Strings{"stop", "search 'Be' 60"}));
    EXPECT_EQ(std::string(list->GetInputText().GetUtf8()), "Be");
    EXPECT_EQ(LineText(*list, 1), "Be");
    Forget();

    // Back to empty: the stop, the command told of the empty text but not posted.
    Type(*list, CGUIInputField::kBackspace);
    // Nothing is forgotten between the two backspaces, so the queue below shows both. The first
    // leaves "B" and queues a stop and the search; the second empties the text and adds just a
    // stop.
    Type(*list, CGUIInputField::kBackspace);
    EXPECT_EQ(std::string(list->GetInputText().GetUtf8()), "");
    // One command, posted once while waiting: it holds the latest text.
    EXPECT_EQ(Waiting(), (Strings{"stop", "search '' 60", "stop"}));
    // The command object is the same one that waits in the queue, which is why its text already
    // reads as empty there.
    EXPECT_EQ(search->Describe(), "search '' 60");
    Forget();
}

// The quiet list searches as the others do while typed in, without stopping a search.
TEST_F(ComplexListInputTest, TypingInList140SearchesWithoutStopping) {
    ListShape shape;
    shape.objectId = CNavComplexList::kQuietList;
    CNavComplexList* list = Make(shape);
    GiveSearch(*list);
    StartEdit(*list);
    ASSERT_TRUE(list->IsEditing());
    Forget();
    Type(*list, 'B');
    EXPECT_EQ(Waiting(), (Strings{"search 'B' 140"}));
    Forget();
    Type(*list, CGUIInputField::kBackspace);
    // Emptying the text queues nothing at all for this list, neither a search for the empty text
    // nor the stop that list 60 posts.
    EXPECT_EQ(Waiting(), Strings{});
    // The focus is taken away before the delete, so the event handler is not left pointing at a
    // destroyed list. Neither of the two steps may queue a stop here.
    Events().SetFocussedObject(nullptr);
    delete list;
    EXPECT_EQ(Waiting(), Strings{});
    Forget();
}

TEST_F(ComplexListInputTest, BackspaceOnAnEmptyTextGoesBackOnlyFromALaterStep) {
    for (int32_t step : {1, 2}) {
        // Created ahead of the list, so that there is an earlier control in the dialog for the
        // focus to go back to. Without it, step 2 would have nowhere to move.
        auto* before = new CGUIButton(Px(300), Px(200), Px(60), Px(20), CGUIString("prev"), root.get(), 90, nullptr);
        CNavComplexList* list = Make();
        list->SetInputStep(step);
        FocusControl(*list);
        ASSERT_TRUE(list->IsEditing());
        // Noted before the key, since the list is judged by whether this object still holds the
        // focus afterwards: it does at step 1 and does not at step 2.
        CGUIObject* focused = Events().GetFocussedObject();
        Type(*list, CGUIInputField::kBackspace);
        EXPECT_EQ(std::string(list->GetInputText().GetUtf8()), "");
        if (step == 2) {
            EXPECT_NE(Events().GetFocussedObject(), focused);
        } else {
            EXPECT_EQ(Events().GetFocussedObject(), focused);
        }
        Events().SetFocussedObject(nullptr);
        delete list;
        delete before;
        Forget();
    }
}

TEST_F(ComplexListInputTest, KeysScrollOnlyWithEnoughEntriesAndOtherClassesPassThrough) {
    CNavComplexList* list = Make();
    StartEdit(*list);
    // A false result means the key was not taken, and the text must stay empty, so these classes
    // are neither typed nor swallowed.
    for (int32_t keyClass : {1, 4, 5, 8, 42, -3}) {
        EXPECT_FALSE(Key(*list, keyClass)) << keyClass;
        EXPECT_EQ(std::string(list->GetInputText().GetUtf8()), "") << keyClass;
    }
    EXPECT_FALSE(Key(*list, CGUIEvent::kDown));  // no entries
    EXPECT_FALSE(Key(*list, CGUIEvent::kUp));    // closed
    AddEntries(*list, 6);
    ASSERT_EQ(list->GetList()->GetFirstVisibleIndex(), 1);
    EXPECT_TRUE(Key(*list, CGUIEvent::kDown));
    EXPECT_TRUE(list->IsListOpen());
    EXPECT_EQ(list->GetList()->GetFirstVisibleIndex(), 2);
    // The ids given by AddEntries start at 1 and the first visible index also counts from 1, so
    // here the header's value equals the index: index 2 shows id 2.
    EXPECT_EQ(list->GetHeader()->GetValue(), 2);
    EXPECT_TRUE(Key(*list, CGUIEvent::kUp));
    EXPECT_EQ(list->GetList()->GetFirstVisibleIndex(), 1);
    // At the first candidate the up key is taken but does not move.
    EXPECT_TRUE(Key(*list, CGUIEvent::kUp));
    EXPECT_EQ(list->GetList()->GetFirstVisibleIndex(), 1);
    Forget();
}

TEST_F(ComplexListInputTest, ScrollingDownOntoTheMoreEntryRemovesIt) {
    CNavComplexList* list = Make();
    AddEntries(*list, 2);
    list->AddEntry(CGUIString("more"), CGUIString(""), CGUIString(""), 0, CNavComplexList::kMoreEntryId);
    list->OpenList();
    // Index 2 is the last real result. One more step would bring the more-entry, the third, to the
    // top; the key removes it instead and leaves the two results.
    list->GetList()->ScrollDown(1);
    ASSERT_EQ(list->GetList()->GetFirstVisibleIndex(), 2);
    EXPECT_TRUE(Key(*list, CGUIEvent::kDown));
    EXPECT_FALSE(list->HasMoreEntry());
    EXPECT_EQ(list->GetList()->GetNumberOfEntries(), 2);
    Forget();
}

TEST_F(ComplexListInputTest, AClickOnAnEntryMakesItTheCandidateAndCommitsIt) {
    CNavComplexList* list = Make();
    auto* commit = probe.Make("commit");
    list->SetCommitCommand(commit);
    StartEdit(*list);
    AddEntries(*list, 8);
    list->OpenList();
    // This index counts from one while GetEntry counts from zero: at index 1 the candidate is
    // GetEntry(0), and GetEntry(4) is the fifth result with id 5.
    ASSERT_EQ(list->GetList()->GetFirstVisibleIndex(), 1);
    Forget();
    // Three rows below the first visible one: entry 4 (id 5).
    TapOn(list->GetList()->GetEntry(4));
    EXPECT_EQ(list->GetHeader()->GetValue(), 5);
    EXPECT_FALSE(list->IsListOpen());
    const Strings waiting = Waiting();
    // Gives the position of a command's first occurrence in the queue, or the queue's size if it
    // is absent. The assertion below rules out the absent case for the commit selection before
    // other positions are compared with it.
    const auto at = [&](const std::string& name) {
        return std::find(waiting.begin(), waiting.end(), name) - waiting.begin();
    };
    ASSERT_LT(at("commit selection"), static_cast<long>(waiting.size())) << testing::PrintToString(waiting);
    // The candidate must be announced before it is committed, and the list's own commit command
    // follows directly after the selection.
    EXPECT_LT(at("selected"), at("commit selection"));
    EXPECT_EQ(at("commit"), at("commit selection") + 1);
    // Ending the edit closes the list and stops the search.
    EXPECT_EQ(at("stop"), at("commit") + 1);
    Forget();
}

TEST_F(ComplexListInputTest, AClickOnTheMoreEntryRemovesItAndResumesExceptForList140) {
    for (int32_t objectId : {60, CNavComplexList::kQuietList}) {
        ListShape shape;
        shape.objectId = objectId;
        CNavComplexList* list = Make(shape);
        StartEdit(*list);
        AddEntries(*list, 3);
        list->AddEntry(CGUIString("more"), CGUIString(""), CGUIString(""), 0, CNavComplexList::kMoreEntryId);
        list->OpenList();
        Forget();
        // Three results take the indexes 0 to 2, so GetEntry(3) is the more-entry. The tap takes
        // the count from four back to three and, unlike a tap on a result, asks for further
        // results.
        TapOn(list->GetList()->GetEntry(3));
        EXPECT_FALSE(list->HasMoreEntry());
        EXPECT_EQ(list->GetList()->GetNumberOfEntries(), 3);
        const Strings waiting = Waiting();
        const bool resumed = std::find(waiting.begin(), waiting.end(), "resume") != waiting.end();
        EXPECT_EQ(resumed, objectId != CNavComplexList::kQuietList) << testing::PrintToString(waiting);
        // The quiet list must not trade the missing resume for a stop: its search is left alone
        // altogether.
        if (objectId == CNavComplexList::kQuietList) {
            EXPECT_EQ(std::find(waiting.begin(), waiting.end(), "stop"), waiting.end()) << testing::PrintToString(waiting);
        }
        Events().SetFocussedObject(nullptr);
        delete list;
        Forget();
    }
}

TEST_F(ComplexListInputTest, AHeaderClickNeedsTheHeaderButtonAndGoesToTheConfirmButton) {
    CGUIButton* confirm = AddButton(kConfirmButton);
    confirm->SetCommand(probe.Make("confirm"));
    ListShape shape;
    shape.confirmButtonId = kConfirmButton;
    CNavComplexList* list = Make(shape);
    StartEdit(*list);
    Forget();
    // With no results and no header button there is nothing to confirm, so the click is refused
    // and the queue stays empty.
    EXPECT_FALSE(list->DoClick(-1, -1));
    EXPECT_EQ(Waiting(), Strings{});

    AddEntries(*list, 2);
    list->SetHeaderButtonVisible(true);
    EXPECT_FALSE(confirm->IsGrayedOut());
    Forget();
    confirm->SetGrayedOut(false);
    // The return value is dropped on purpose; what counts is that the edit has ended and that the
    // confirm button's own command was posted, as the shape names that button.
    static_cast<void>(list->DoClick(-1, -1));
    EXPECT_FALSE(list->IsEditing());
    const Strings waiting = Waiting();
    EXPECT_NE(std::find(waiting.begin(), waiting.end(), "confirm"), waiting.end()) << testing::PrintToString(waiting);
    Forget();
}

// Tapped and typed into, the control itself holds the focus: its header's input line takes
// the typing, so the candidate's button shows and a tap on the header takes the candidate.
TEST_F(ComplexListInputTest, WithTheControlFocusedAHeaderClickCommitsTheCandidate) {
    CNavComplexList* list = Make();
    FocusControl(*list);
    Type(*list, 'E');
    // The third argument is the first id, so the results are 41 and 42 and the first becomes the
    // candidate.
    AddEntries(*list, 2, 41);
    ASSERT_EQ(list->GetHeader()->GetValue(), 41);
    // The button shows here without a call to SetHeaderButtonVisible; the focused control brings
    // it about. It is asserted first because the click depends on it.
    ASSERT_FALSE(list->GetHeader()->GetButton()->IsInvisible());
    Forget();
    // This shape names no confirm button, so the click commits the candidate directly rather than
    // going through another control's command.
    static_cast<void>(list->DoClick(-1, -1));
    EXPECT_FALSE(list->IsEditing());
    const Strings waiting = Waiting();
    EXPECT_NE(std::find(waiting.begin(), waiting.end(), "commit selection"), waiting.end())
        << testing::PrintToString(waiting);
    Events().SetFocussedObject(nullptr);
    delete list;
    Forget();
}

TEST_F(ComplexListInputTest, TheCandidateSkipsTheMoreEntryAndAsksForResultsThatDoNotFillTheList) {
    CNavComplexList* list = Make();
    AddEntries(*list, 2);
    Forget();
    list->UpdateHeader();
    // Two results in an open height of five: more are asked for.
    EXPECT_EQ(Waiting(), (Strings{"selected", "resume"}));
    CNavScrollBar& bar = *list->GetList()->GetScrollBar();
    // The candidate is the first result, so there is nothing above it, while the second result can
    // still be scrolled to.
    EXPECT_TRUE(bar.GetUpButton()->IsGrayedOut());
    EXPECT_FALSE(bar.GetDownButton()->IsGrayedOut());
    list->AddEntry(CGUIString("more"), CGUIString(""), CGUIString(""), 0, CNavComplexList::kMoreEntryId);
    Forget();

    // Moves from index 1 to 3, which puts the more-entry on top. UpdateHeader then steps back to
    // index 2, so the header shows id 2, a real result.
    list->GetList()->ScrollDown(2);
    ASSERT_EQ(list->GetList()->GetFirstVisibleIndex(), 3);
    list->UpdateHeader();
    EXPECT_EQ(list->GetList()->GetFirstVisibleIndex(), 2);
    EXPECT_EQ(list->GetHeader()->GetValue(), 2);
    // The more-entry at the top: the down button is grayed, and no resume while it is there.
    EXPECT_TRUE(bar.GetDownButton()->IsGrayedOut());
    EXPECT_EQ(Waiting(), Strings{"selected"});
    Forget();
}

TEST_F(ComplexListInputTest, AMoreEntryAsTheOnlyCandidateIsAnError) {
    CNavComplexList* list = Make();
    AddEntries(*list, 1);
    list->AddEntry(CGUIString("more"), CGUIString(""), CGUIString(""), 0, CNavComplexList::kMoreEntryId);
    // Removing the one result leaves the more-entry alone at index 1. Stepping back from there
    // would give index 0, which is out of range, hence the exception.
    list->GetList()->RemoveEntry(0);
    list->GetList()->ScrollDown(1);
    ASSERT_EQ(list->GetList()->GetFirstVisibleIndex(), 1);
    // Cleared so that the message checked below comes from this call.
    errors.Clear();
    EXPECT_THROW(list->UpdateHeader(), CGUIException);
    EXPECT_TRUE(Logged("CNavComplexList::UpdateHeader: Assertion violated, first visible index out of range.\n"))
        << errors.Last();
    Forget();
}

TEST_F(ComplexListInputTest, TheListButtonCountsTheResults) {
    CGUIButton* button = AddButton(kListButton);
    ListShape shape;
    shape.listButtonId = kListButton;
    // Above ten the caption stops counting (12 gives "List >10 ", with its trailing space) and up
    // to there it gives the number. The two cases with one result differ just in the typing:
    // without typed text no count is shown.
    const struct {
        int entries;
        bool typed;
        std::string caption;
    } cases[] = {{12, true, "List >10 "}, {7, true, "List : 7"}, {1, false, "List"}, {1, true, "List : 1"}};
    for (const auto& c : cases) {
        CNavComplexList* list = Make(shape);
        StartEdit(*list);
        if (c.typed) Type(*list, 'x');
        AddEntries(*list, c.entries);
        list->UpdateListButton(false);
        EXPECT_EQ(ButtonText(*button), c.caption) << c.entries;
        EXPECT_FALSE(button->IsDisabled());
        // With true the count is dropped and the button disabled, whatever the results are.
        list->UpdateListButton(true);
        EXPECT_EQ(ButtonText(*button), "List");
        EXPECT_TRUE(button->IsDisabled());
        auto* command = dynamic_cast<WizardListCommand*>(button->GetCommand());
        ASSERT_NE(command, nullptr);
        // The command carries the id of the list it belongs to, 60 being the one this shape leaves
        // in place.
        EXPECT_EQ(command->listId_, 60);
        Events().SetFocussedObject(nullptr);
        delete list;
        Forget();
    }
}

TEST_F(ComplexListInputTest, AutoOpenClicksTheListButtonOncePerEdit) {
    CGUIButton* button = AddButton(kListButton);
    ListShape shape;
    shape.listButtonId = kListButton;
    shape.autoOpen = true;
    CNavComplexList* list = Make(shape);
    StartEdit(*list);
    AddEntries(*list, 3);
    // The button is made usable by hand, so that the outcome depends on the number of results and
    // on the earlier call, not on the button's state.
    button->SetDisabled(false);
    button->SetGrayedOut(false);
    Forget();
    EXPECT_TRUE(list->AutoOpenList());
    // Three results are still too few, so this false comes from the click already made in this
    // edit.
    EXPECT_FALSE(list->AutoOpenList());
    std::vector<CGUICommand*> waiting = Handler().GetCommands(CGUICommandHandler::Queue::Waiting);
    // Counted by type, to prove that the two calls together queued one click's command.
    EXPECT_EQ(std::count_if(waiting.begin(), waiting.end(),
                            [](CGUICommand* c) { return dynamic_cast<WizardListCommand*>(c) != nullptr; }),
              1);
    Forget();

    // Five results are enough: no click.
    CNavComplexList* full = Make(shape);
    StartEdit(*full);
    AddEntries(*full, 5);
    EXPECT_FALSE(full->AutoOpenList());
    Forget();
}

TEST_F(ComplexListInputTest, AHeldScrollButtonRepeatsUntilReleasedOrAtTheTop) {
    CNavComplexList* list = Make();
    AddEntries(*list, 10);
    list->OpenList();
    list->GetList()->ScrollDown(2);
    ASSERT_EQ(list->GetList()->GetFirstVisibleIndex(), 3);
    // The press points below are taken from the buttons' positions, which this draw settles; hold
    // does not draw by itself.
    DrawScreen();
    CNavScrollBar& bar = *list->GetList()->GetScrollBar();
    // Presses a button two pixels inside its corner and then reports a long press, which starts
    // the repeat. It returns the point so that the caller can release at the same place; until
    // then the button stays held.
    const auto hold = [&](CGUIImageButton* button) {
        button->SetGrayedOut(false);
        const int32_t x = button->GetAbsXPos() / kOne + 2;
        const int32_t y = button->GetAbsoluteY() / kOne + 2;
        Send(testsupport::PressEvent(x, y));
        EXPECT_EQ(Events().GetPressedObject(), button);
        Send(testsupport::LongPressEvent(x, y));
        return std::make_pair(x, y);
    };

    const auto [x, y] = hold(bar.GetDownButton());
    const int32_t afterHold = list->GetList()->GetFirstVisibleIndex();
    EXPECT_GT(afterHold, 3);
    Pass(150);
    Pass(150);
    const int32_t stepped = list->GetList()->GetFirstVisibleIndex();
    EXPECT_GT(stepped, afterHold);
    // The header follows the repeat: the candidate changes with the scrolling and not just at the
    // release.
    EXPECT_EQ(list->GetHeader()->GetValue(), stepped);
    // The release is also a click on the button, one step more; then the steps stop.
    Send(testsupport::ReleaseEvent(x, y));
    const int32_t released = list->GetList()->GetFirstVisibleIndex();
    EXPECT_LE(released, stepped + 1);
    Pass(150);
    Pass(150);
    // Two further passes move nothing, so the release has ended the repeat.
    EXPECT_EQ(list->GetList()->GetFirstVisibleIndex(), released);

    // Up: the steps end at the first candidate, with nothing left registered for it.
    const auto [ux, uy] = hold(bar.GetUpButton());
    // Ten results need at most nine steps up to the first, so twenty passes run well past the end
    // and show that the index stays at 1 while the button is still held.
    for (int i = 0; i < 20; ++i) Pass(150);
    EXPECT_EQ(list->GetList()->GetFirstVisibleIndex(), 1);
    EXPECT_EQ(list->GetHeader()->GetValue(), 1);
    Send(testsupport::ReleaseEvent(ux, uy));
    Forget();
}

}  // namespace complexlist

namespace complexlist {

TEST_F(ComplexListInputTest, TheEditDrivesTheDialogsObjects) {
    CGUIButton* companion = AddButton(CNavComplexList::kCompanionObject);
    // Ungrayed by hand, so that the graying seen after typing must come from the edit.
    companion->SetGrayedOut(false);
    CGUIButton* alternative = AddButton(CNavComplexList::kAlternativeConfirm);
    CGUIButton* listButton = AddButton(kListButton);
    ListShape shape;
    shape.objectId = 49;
    shape.listButtonId = kListButton;
    CNavComplexList* list = Make(shape);
    FocusControl(*list);
    // List 49 with nothing typed ungrays object 504; the list button is ungrayed.
    EXPECT_FALSE(alternative->IsGrayedOut());
    EXPECT_FALSE(listButton->IsGrayedOut());
    EXPECT_EQ(ButtonText(*listButton), "List");

    // Typing grays the companion; results ungray it.
    Type(*list, 'a');
    EXPECT_TRUE(companion->IsGrayedOut());
    AddEntries(*list, 3);
    list->ShowResults();
    EXPECT_FALSE(companion->IsGrayedOut());
    EXPECT_EQ(list->GetInputLineIndex(), 0);

    // A raised minimum closes an open list without stopping the search; -1 restores it.
    list->OpenList();
    Forget();
    // One typed character is short of four, so the open list closes. The queue stays empty because
    // the search goes on.
    list->SetMinInputLength(4);
    EXPECT_FALSE(list->IsListOpen());
    EXPECT_EQ(Waiting(), Strings{});
    list->SetMinInputLength(-1);
    EXPECT_EQ(list->GetMinInputLength(), 2);

    // With the info popup 304 in the dialog the edit survives losing the focus.
    auto* popup = new CGUIObject(0, 0, Px(10), Px(10), root.get(), CNavComplexList::kInfoPopup);
    EXPECT_TRUE(list->ReleaseFocus());
    EXPECT_TRUE(list->IsEditing());
    delete popup;
    static_cast<void>(list->ReleaseFocus());
    EXPECT_FALSE(list->IsEditing());
    // The end of the edit grays both the companion and the list button, undoing what the results
    // and the start of the edit had ungrayed.
    EXPECT_TRUE(companion->IsGrayedOut());
    EXPECT_TRUE(listButton->IsGrayedOut());
    Forget();
}

}  // namespace complexlist
