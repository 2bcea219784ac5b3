/*
 * Runs the search dialog fillers against dialogs built by hand and checks which lists are visible,
 * which step the dialog ends on and which commands the buttons and the queue receive. Build makes
 * the dialog and its children, the test sets a search state and usually a scripted record, and the
 * filler then runs as a command or is asked directly through ShowStep. The search state is both
 * input and output: the filler starts from the step stored in the dialog and may store a corrected
 * one. Commands are compared as text, a follow-up command being written after an arrow.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/controls/dialogs/CZorvatPoiSearchCityDialog.h"
#include "app/controls/dialogs/CZorvatPoiSearchDialog.h"
#include "app/controls/dialogs/CZorvatPoiSearchNearbyByNameDialog.h"
#include "app/controls/dialogs/CZorvatTargetInputDialog.h"
#include "app/dialogs/fillers/CZorvatSearchDialogFillerCmd.h"
#include "app/dialogs/fillers/ZorvatPoiSearchFillers.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUIResourceManager.h"
#include "tests/app/dialogs/fillers/SearchDialogFixture.h"

namespace devicesearchfillerstest {

using searchfill::Strings;

// The lists begin at the third place and are numbered from 0: 52 is list 0, 131 list 1, 49 list 2,
// 50 list 3 and 51 list 4. A step from 0 to 4 shows the list of the same number, so step 4 shows
// 51. The city row uses the same places.
constexpr SearchDialogFillerIds kWizardIds = {0, 0, 52, 131, 49, 50, 51, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr SearchDialogFillerIds kCityIds = {0, 0, 52, 131, 122, 123, 124, 0, 0, 0, 0, 0, 0, 0, 0};
// This dialog has three lists, so 124 is list 2 here and not list 4 as in the city row. The unused
// places still appear as zeros in the expected command text.
constexpr SearchDialogFillerIds kNationIds = {0, 0, 52, 122, 124, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Places 0 and 1 stay zero so that 124 keeps list number 2, as in the nation row; the command text
// then reads 0 0 124 0 0.
constexpr SearchDialogFillerIds kNearbyIds = {0, 0, 0, 0, 124, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The wizard 894 with the country list 52, lists 131, 49, 50, 51, the step and selection
// buttons, the toggle 923 with its images and the hint 909, the extra object 924.
class WizardFillerTest : public searchfill::SearchDialogFillerTest {
protected:
    // A test can leave out a list or the step button 910 to provoke the filler's messages about
    // missing objects. The members are overwritten by a second call, but lists keeps its entry for
    // an ID that is not built again, so it has to be cleared once the old dialog is deleted.
    void Build(std::initializer_list<int32_t> listIds = {52, 131, 49, 50, 51}, bool withStepButton = true) {
        for (int32_t image : {474, 475}) {
            Resources().SetImageFile(CGUIString("wizard.png"), image, false);
            gfx->SetImageSize(image, 10, 10);
        }
        dialog =
            WithoutOwnFiller([this] { return new CZorvatTargetInputDialog(0, 0, Px(480), Px(272), root.get(), 894); });
        for (int32_t id : listIds) lists[id] = List(*dialog, id);
        if (withStepButton) stepButton = Button(*dialog, 910);
        selectionButton = Button(*dialog, 898);
        toggle = new CGUICompositeObject(0, 0, Px(40), Px(20), dialog, 923);
        // Neither image is given 474 or 475 here, so finding those numbers later shows that the
        // filler set them.
        first = new CGUIImage(0, 0, Px(10), Px(10), toggle, 921, false);
        second = new CGUIImage(Px(10), 0, Px(10), Px(10), toggle, 922, false);
        hint = new CGUIObject(0, Px(30), Px(10), Px(10), dialog, 909);
        extra = new CGUIObject(0, Px(40), Px(10), Px(10), dialog, 924);
    }
    // The step is stored in the dialog first because the filler takes its starting step from there
    // and not from the record. The formatter gets exactly this one record.
    void Fill(SearchDialogData data, int32_t step) {
        dialog->SetSearchState(step);
        RunNow(new CZorvatSearchDialogFillerCmd(894, Formatter({std::move(data)}), kWizardIds, 924));
    }
    // The visible lists, by ID.
    std::vector<int32_t> Shown() const {
        std::vector<int32_t> shown;
        // Goes by list number and not by the map's ascending IDs, which would put 49 first. The
        // count check skips a list that was not built, for which at() would throw.
        for (int32_t id : {52, 131, 49, 50, 51}) {
            if (lists.count(id) && !lists.at(id)->IsInvisible()) shown.push_back(id);
        }
        return shown;
    }
    // Drawn after the other lists.
    bool InFrontOfLists(CGUIObject* object) const {
        // The object must be a sibling of the lists, since its parent is asked for both indexes.
        // If the object is itself one of the lists, it is not compared with itself.
        CGUICompositeObject* parent = object->GetParent();
        for (const auto& [id, list] : lists) {
            if (list != object && parent->GetDrawingOrderIndex(list) > parent->GetDrawingOrderIndex(object))
                return false;
        }
        return true;
    }

    CZorvatTargetInputDialog* dialog = nullptr;
    std::map<int32_t, CNavComplexList*> lists;
    CGUIButton* stepButton = nullptr;
    CGUIButton* selectionButton = nullptr;
    CGUICompositeObject* toggle = nullptr;
    CGUIImage* first = nullptr;
    CGUIImage* second = nullptr;
    CGUIObject* hint = nullptr;
    CGUIObject* extra = nullptr;
};

SearchDialogData WithLines(std::initializer_list<std::pair<int, const char*>> filled, int32_t focus = 3) {
    SearchDialogData data;
    for (SearchDialogLine& line : data.lines) line.inputActive = true;
    for (const auto& [line, text] : filled) {
        data.lines[line].text = CGUIString(text);
        data.lines[line].greyed = false;
    }
    data.focus = focus;
    return data;
}

TEST_F(WizardFillerTest, Step9WithList3GrayedAndList4FilledShowsList4) {
    Build();
    SearchDialogData data = WithLines({{0, "Town"}, {1, "Street"}, {3, "Crossing"}});
    Fill(data, 9);
    EXPECT_EQ(dialog->GetSearchState(), 4);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{51}));
    EXPECT_TRUE(InFrontOfLists(lists[51]));
    EXPECT_TRUE(HasFocus(lists[51]));
    EXPECT_EQ(first->GetImage(), 474);
    EXPECT_EQ(second->GetImage(), 475);
    EXPECT_FALSE(toggle->IsInvisible());
    // InFrontOfLists compares list 51 only with the other lists. The toggle has to come after that
    // list as well, as the last child in the drawing order.
    EXPECT_EQ(dialog->GetDrawingOrderIndex(toggle), dialog->GetNumberOfChildren() - 1);
    // From this step the step button also carries a dialog switch as its follow-up; at steps 0 and
    // 1 the same command comes without one.
    EXPECT_EQ(Command(stepButton), "step 894 52 131 49 50 51 -> zorvat 67>64 504");
    EXPECT_EQ(Command(selectionButton), "list selection 894 52 131 49 50 51 923 910 924");
    // The hint follows list 3's grayed flag.
    EXPECT_TRUE(hint->IsGrayedOut());
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(WizardFillerTest, StepCorrectionsAndTheirSteps) {
    const struct {
        const char* name;
        int32_t step;
        SearchDialogData data;
        bool stateFlag;
        int32_t expected;
        std::vector<int32_t> shown;
    } cases[] = {
        {"7 to the country", 7, WithLines({}), false, 0, {52}},
        {"9 with list 3", 9, WithLines({{2, "12"}}), false, 3, {50}},
        {"9 empty, flag", 9, WithLines({}), true, 1, {131}},
        {"9 empty", 9, WithLines({}), false, 2, {49}},
        {"3 with focus 6", 3, WithLines({{2, "12"}}, 6), false, 4, {51}},
        {"3 crossing only", 3, WithLines({{3, "Crossing"}}), false, 4, {51}},
        {"3 stays", 3, WithLines({{2, "12"}}), false, 3, {50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        // The table is const and Fill takes its record by value, so the flag is set on a copy.
        SearchDialogData data = c.data;
        data.stateFlag = c.stateFlag;
        Fill(data, c.step);
        EXPECT_EQ(dialog->GetSearchState(), c.expected);
        EXPECT_EQ(Shown(), c.shown);
        // The toggle belongs to steps 3 and 4 alone; at the other steps of the table it must be
        // hidden.
        EXPECT_EQ(toggle->IsInvisible(), c.expected != 3 && c.expected != 4);
        // The old dialog leaves root before the next Build adds another one with the ID 894, as
        // two of them would make a lookup by ID ambiguous. Clearing lists drops the pointers to
        // its deleted children.
        root->RemoveObject(dialog);
        delete dialog;
        lists.clear();
        Mark();
    }
    EXPECT_TRUE(errors.Errors().empty());
}

// At the country step the selection button gets a dialog switch in place of the list selection
// command. Showing step 1 afterwards must put the list selection back, so a command from an
// earlier step does not linger.
TEST_F(WizardFillerTest, CountryStepButtonsAndTheFirstStep) {
    Build();
    Fill(WithLines({}), 7);
    EXPECT_EQ(Command(stepButton), "step 894 52 131 49 50 51");
    EXPECT_EQ(Command(selectionButton), "zorvat 2>8 133");
    dialog->SetSearchState(1);
    // The formatter has no record, so the step shown can only come from the search state set just
    // before.
    auto* filler = new CZorvatSearchDialogFillerCmd(894, Formatter({}), kWizardIds, 924);
    filler->ShowStep(894, false);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{131}));
    EXPECT_EQ(Command(stepButton), "step 894 52 131 49 50 51");
    EXPECT_EQ(Command(selectionButton), "list selection 894 52 131 49 50 51 923 910 924");
}

// The ID stored with SetNextDialogID decides the last number of the queued switch: 11 gives 1124,
// while 3 gives 504. The command goes straight to the queue instead of onto a button, and it
// depends on editionFlag, as the last part shows.
TEST_F(WizardFillerTest, Step6WithItsFlagSwitchesToTheConfirmation) {
    for (int32_t origin : {11, 3}) {
        SCOPED_TRACE(origin);
        Build();
        dialog->SetNextDialogID(origin);
        SearchDialogData data = WithLines({});
        data.stateFlag = true;  // step 2 goes on to 6
        data.editionFlag = true;
        Fill(data, 2);
        EXPECT_EQ(dialog->GetSearchState(), 6);
        EXPECT_EQ(Queued(), (Strings{origin == 11 ? "zorvat 67>64 1124" : "zorvat 67>64 504"}));
        EXPECT_TRUE(toggle->IsInvisible());
        root->RemoveObject(dialog);
        delete dialog;
        lists.clear();
        Mark();
    }
    // Without the flag step 6 shows nothing and queues nothing.
    Build();
    SearchDialogData data = WithLines({});
    data.stateFlag = true;
    data.editionFlag = false;
    Fill(data, 2);
    EXPECT_EQ(Queued(), Strings{});
}

// The step is still corrected, from 9 to 2, and the lists are still filled. What a zero focus
// leaves out is the showing: the five lists keep their initial visibility and the step button gets
// no command.
TEST_F(WizardFillerTest, FocusZeroFillsWithoutShowingAStep) {
    Build();
    SearchDialogData data = WithLines({{0, "Town"}}, 0);
    // WithLines turns inputActive on, so it is turned off again for the line whose text is
    // expected as an entry of list 2.
    data.lines[1].inputActive = false;
    data.lines[1].text = CGUIString("Street");
    Fill(data, 9);
    EXPECT_EQ(dialog->GetSearchState(), 2);
    EXPECT_EQ(Entries(*lists[49]), 1);
    EXPECT_EQ(EntryText(*lists[49], 0), "Street");
    EXPECT_EQ(Shown().size(), 5u);
    EXPECT_EQ(Command(stepButton), "<none>");
}

// Having no record differs from having an empty one: an empty record at step 7 would move the
// dialog to step 0, while without a record the 7 stays.
TEST_F(WizardFillerTest, NoDataLeavesTheStepAndTheButtonsAlone) {
    Build();
    dialog->SetSearchState(7);
    RunNow(new CZorvatSearchDialogFillerCmd(894, Formatter({}), kWizardIds, 924));
    EXPECT_EQ(dialog->GetSearchState(), 7);
    EXPECT_EQ(Shown().size(), 5u);
    EXPECT_EQ(Command(stepButton), "<none>");
    EXPECT_EQ(Command(selectionButton), "<none>");
    EXPECT_TRUE(errors.Errors().empty());
}

// The message counts lists from 0, so the missing list 50 is reported as #3.
TEST_F(WizardFillerTest, MissingObjectsEndTheRunWithTheirMessages) {
    Build({52, 131, 49, 51});
    Fill(WithLines({}), 7);
    EXPECT_EQ(errors.Errors(), (Strings{"CZorvatSearchDialogFillerCmd::Do: Complex list #3 cannot be found.\n",
                                        "CZorvatSearchDialogFillerCmd::Do: Something bad happened.\n"}));
    // Step 7 would have become 0 in a full run. That it is still 7 shows that the objects are
    // looked up before the step is corrected.
    EXPECT_EQ(dialog->GetSearchState(), 7);

    root->RemoveObject(dialog);
    delete dialog;
    lists.clear();
    errors.Clear();
    Build({52, 131, 49, 50, 51}, false);
    Fill(WithLines({}), 7);
    EXPECT_EQ(errors.Errors(),
              (Strings{"CGeneralHelper::GetAndCheckObjectByID: The pointer of the object with ID 910 is NULL.\n",
                       "CZorvatSearchDialogFillerCmd::Do: Something bad happened.\n"}));
    EXPECT_EQ(dialog->GetSearchState(), 7);
    EXPECT_EQ(Shown().size(), 5u);

    // A step outside the table shows no list.
    errors.Clear();
    // The button that was missing in the run before is added now, so this run gets past the
    // lookups and reaches the unknown step 5. Nothing is hidden then either, which is why five
    // lists remain visible.
    stepButton = Button(*dialog, 910);
    Fill(WithLines({}), 5);
    EXPECT_EQ(dialog->GetSearchState(), 5);
    EXPECT_EQ(Shown().size(), 5u);
    EXPECT_TRUE(errors.Errors().empty());
}

// The POI dialogs: lists, the step button 936, the selection button 938 and the extra 937.
class PoiFillerTest : public searchfill::SearchDialogFillerTest {
protected:
    // The extra object 937 is a real button only on request, for the test that reads a command
    // from it; otherwise a plain object is enough to check its drawing order.
    template <class Dialog>
    Dialog* Build(int32_t id, std::initializer_list<int32_t> listIds, bool extraButton = false) {
        auto* made = WithoutOwnFiller([this, id] { return new Dialog(0, 0, Px(480), Px(272), root.get(), id); });
        for (int32_t listId : listIds) lists[listId] = List(*made, listId);
        stepButton = Button(*made, 936);
        selectionButton = Button(*made, 938);
        if (extraButton) {
            extra = Button(*made, 937);
        } else {
            extra = new CGUIObject(0, Px(40), Px(10), Px(10), made, 937);
        }
        return made;
    }
    std::vector<int32_t> Shown() const {
        std::vector<int32_t> shown;
        for (const auto& [id, list] : lists) {
            if (!list->IsInvisible()) shown.push_back(id);
        }
        return shown;
    }

    std::map<int32_t, CNavComplexList*> lists;
    CGUIButton* stepButton = nullptr;
    CGUIButton* selectionButton = nullptr;
    CGUIObject* extra = nullptr;
};

// Calls ShowStep directly, so the outcome depends on the stored state and the forced flag. Forced
// calls walk back from 3 to 2 and from 2 to 1, while an unforced call at 3 opens a list box and
// leaves the state at 3.
TEST_F(PoiFillerTest, CityCategoryStepAndItsListBox) {
    auto* city = Build<CZorvatPoiSearchCityDialog>(939, {52, 131, 124}, true);
    auto* filler = new CZorvatPoiSearchCityDialogFillerCmd(939, Formatter({}), kCityIds, 937);
    // Forced: back to step 2, whose unforced showing only checks the subcategories.
    city->SetSearchState(3);
    filler->ShowStep(939, true);
    EXPECT_EQ(city->GetSearchState(), 2);
    EXPECT_EQ(Queued(), (Strings{"check subcategories"}));
    EXPECT_TRUE(listBoxes.empty());
    Mark();

    // A forced step 2 shows list 1 and gives 937 the wizard list command.
    filler->ShowStep(939, true);
    // The same call as before has another result because the first one left the dialog at step 2.
    // Mark came in between so that commands queued earlier are not counted again.
    EXPECT_EQ(city->GetSearchState(), 1);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{131}));
    EXPECT_EQ(Command(dynamic_cast<CGUIButton*>(extra)), "wizard list 122");
    EXPECT_EQ(Command(selectionButton), "list selection 939 52 131 122 123 124 0 936 0");

    // Unforced with list 3 = 123: the category list box, titled with list 2's text.
    SearchDialogData data;
    data.lines[1].text = CGUIString("Restaurants");
    // A second filler is needed because the first has a formatter without records and so no text
    // for the title.
    auto* titled = new CZorvatPoiSearchCityDialogFillerCmd(939, Formatter({data}), kCityIds, 937);
    city->SetSearchState(3);
    titled->ShowStep(939, false);
    ASSERT_EQ(listBoxes.size(), 1u);
    EXPECT_EQ(listBoxes[0].title, L"Restaurants:");
    EXPECT_EQ(listBoxes[0].text, L"Abort Button");
    EXPECT_EQ(listBoxes[0].immediate, "<none>");
    EXPECT_EQ(listBoxes[0].callback, "select subcategory 1");
    EXPECT_TRUE(listBoxes[0].subCategoryFormatter);
    EXPECT_EQ(listBoxes[0].requestKind, 10);
    EXPECT_EQ(listBoxes[0].secondValue, 0);
    EXPECT_FALSE(listBoxes[0].flag);
    EXPECT_EQ(Queued(), (Strings{"list box"}));
    EXPECT_EQ(city->GetSearchState(), 3);
}

// Lists 122 and 123 are named in the IDs but not built, and the runs still log nothing; a missing
// 124 does end the run. The number 812 stored in the dialog comes back as the last number of the
// step button's follow-up.
TEST_F(PoiFillerTest, CityStepsFromTheRecord) {
    auto* city = Build<CZorvatPoiSearchCityDialog>(939, {52, 131, 124});
    city->SetNextDialogID(812);
    SearchDialogData data;
    data.lines[3].inputActive = false;
    data.lines[3].text = CGUIString("Pizza");
    city->SetSearchState(9);
    RunNow(new CZorvatPoiSearchCityDialogFillerCmd(939, Formatter({data}), kCityIds, 937));
    EXPECT_EQ(city->GetSearchState(), 4);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{124}));
    EXPECT_EQ(EntryText(*lists[124], 0), "Pizza");
    EXPECT_EQ(Command(stepButton), "step 939 52 131 122 123 124 -> zorvat 68>64 812");
    EXPECT_EQ(extra->GetParent()->GetDrawingOrderIndex(extra), extra->GetParent()->GetNumberOfChildren() - 1);

    city->SetSearchState(7);
    RunNow(new CZorvatPoiSearchCityDialogFillerCmd(939, Formatter({SearchDialogData()}), kCityIds, 937));
    EXPECT_EQ(city->GetSearchState(), 0);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{52}));
    EXPECT_EQ(Command(selectionButton), "zorvat 2>8 130");
    EXPECT_TRUE(errors.Errors().empty());

    // A missing list 4 ends the run with its message.
    root->RemoveObject(lists[124]);
    delete lists[124];
    // Shown dereferences the entries of this map, so the deleted list must not stay in it.
    lists.erase(124);
    RunNow(new CZorvatPoiSearchCityDialogFillerCmd(939, Formatter({SearchDialogData()}), kCityIds, 937));
    EXPECT_EQ(errors.Errors(), (Strings{"CZorvatPoiSearchCityDialogFillerCmd::Do: Complex list #4 cannot be found.\n",
                                        "CZorvatPoiSearchCityDialogFillerCmd::Do: Something bad happened.\n"}));
}

// Steps 4 and 6 queue the switch to the stored dialog 77 at once and leave lists and buttons
// untouched. Step 9 with an empty record resolves to 2, where the same switch is only the
// follow-up of the step button.
TEST_F(PoiFillerTest, NationStepsFourAndSixOnlySwitch) {
    auto* nation = Build<CZorvatPoiSearchDialog>(935, {52, 124});
    nation->SetNextDialogID(77);
    for (int32_t step : {4, 6}) {
        SCOPED_TRACE(step);
        nation->SetSearchState(step);
        RunNow(new CZorvatPoiSearchNationDialogFillerCmd(935, Formatter({SearchDialogData()}), kNationIds, 937));
        EXPECT_EQ(Queued(), (Strings{"zorvat 74>64 77"}));
        EXPECT_EQ(Shown(), (std::vector<int32_t>{52, 124}));
        EXPECT_EQ(Command(stepButton), "<none>");
        Mark();
    }
    nation->SetSearchState(9);
    RunNow(new CZorvatPoiSearchNationDialogFillerCmd(935, Formatter({SearchDialogData()}), kNationIds, 937));
    EXPECT_EQ(nation->GetSearchState(), 2);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{124}));
    EXPECT_EQ(Command(stepButton), "step 935 52 122 124 0 0 -> zorvat 74>64 77");
    // Step 1 with list 1 = 122, unforced: only the wizard list.
    nation->SetSearchState(1);
    auto* filler = new CZorvatPoiSearchNationDialogFillerCmd(935, Formatter({}), kNationIds, 937);
    filler->ShowStep(935, false);
    // Finding one command here also shows that the run from step 9 queued nothing, since Mark was
    // last called inside the loop.
    EXPECT_EQ(Queued(), (Strings{"wizard list 122"}));
    EXPECT_EQ(nation->GetSearchState(), 1);
    EXPECT_TRUE(errors.Errors().empty());
}

// This filler gets no formatter at all and still sets up the step button. A second run must
// install a new command and delete the old one instead of keeping both.
TEST_F(PoiFillerTest, NearbyByNameRunTwiceReplacesTheStepCommand) {
    Build<CZorvatPoiSearchNearbyByNameDialog>(967, {124});
    RunNow(new CZorvatPoiSearchNearbyByNameDialogFillerCmd(967, nullptr, kNearbyIds, 937));
    EXPECT_EQ(Command(stepButton), "step 967 0 0 124 0 0 -> zorvat 78>64 497");
    EXPECT_EQ(Queued(), (Strings{"enable input"}));
    Mark();
    // Kept only for its address: the second run deletes this command, so the pointer must not be
    // dereferenced afterwards.
    auto* firstStep = stepButton->GetCommand();
    RunNow(new CZorvatPoiSearchNearbyByNameDialogFillerCmd(967, nullptr, kNearbyIds, 937));
    EXPECT_NE(stepButton->GetCommand(), firstStep);
    EXPECT_EQ(searchfill::Made::Deleted(), (Strings{"step 967 0 0 124 0 0"}));
    EXPECT_TRUE(errors.Errors().empty());
}

}  // namespace devicesearchfillerstest
