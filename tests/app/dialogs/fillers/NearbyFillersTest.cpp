/*
 * Checks how three fillers turn scripted formatter records into commands, labels, gray states and
 * list rows: for the destination button, the nearby menu and the nearby list popup. Each fixture
 * builds the widgets with the ids its filler looks up, so they must exist before Fill, which hands
 * a scripted formatter to a new filler and runs it. The tests then read the widgets, the waiting
 * commands and the error log. Tests that loop over cases delete their widgets after each round, so
 * that the next round's ids belong to new objects alone.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/controls/buttons/CNavGenericButtonExt.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/fillers/CEnterDestinationButtonFillerCmd.h"
#include "app/dialogs/fillers/CFastAccessFillerCmd.h"
#include "app/dialogs/fillers/CFastAccessPopupFillerCmd.h"
#include "app/formatters/base/SearchListRow.h"
#include "app/formatters/search/CFastAccessFormatter.h"
#include "app/formatters/status/CEnterDestinationButtonFormatter.h"
#include "gui/framework/CGUIButton.h"
#include "tests/app/dialogs/fillers/FillerFixture.h"
#include "tests/support/ScriptedFormatter.h"
#include "tests/support/gui/framework/CommandProbe.h"

namespace {

using fillertest::Strings;

// --- The destination button.

class EnterDestinationFillerTest : public fillertest::FillerTest {
protected:
    // Queues one record per flag in a single formatter and runs the same filler once per record,
    // so {1, 0} means two runs of one filler. The two commands are handed over to the filler,
    // which places or deletes them; null stands for no command.
    void Fill(std::vector<uint8_t> flags, CGUICommand* whenSet, CGUICommand* whenClear) {
        auto formatter = std::make_unique<testsupport::ScriptedFormatter<EnterDestinationState>>();
        for (uint8_t flag : flags) {
            EnterDestinationState state;
            state.bytes[0] = flag;
            formatter->Push(state);
        }
        auto* filler = new CEnterDestinationButtonFillerCmd(kButton, whenSet, whenClear, std::move(formatter));
        // Run again on each push, as an update registration would.
        filler->SetAutoUpdate(true);
        // An empty flag list still gives one run, with no record to read.
        for (size_t i = 0; i < std::max<size_t>(flags.size(), 1); ++i) Run(filler);
    }
    static constexpr int32_t kButton = 219;
    testsupport::CommandProbe probe;
};

TEST_F(EnterDestinationFillerTest, TheFlagPicksOneCommandAndDiscardsTheOther) {
    for (bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        // Both rounds use the names "set" and "clear", so a deletion recorded in the first round
        // must not answer for the second round's commands.
        probe = testsupport::CommandProbe();
        auto* button = new CGUIButton(0, 0, Px(50), Px(20), CGUIString("go"), root.get(), kButton, nullptr);
        Fill({static_cast<uint8_t>(flag ? 1 : 0)}, probe.Make("set"), probe.Make("clear"));
        EXPECT_EQ(fillertest::Describe(button->GetCommand()), flag ? "set" : "clear");
        EXPECT_TRUE(probe.Deleted(flag ? "clear" : "set"));
        EXPECT_FALSE(probe.Deleted(flag ? "set" : "clear"));
        root->RemoveObject(button);
        delete button;
        Process();
    }
}

TEST_F(EnterDestinationFillerTest, ALaterRunWithBothCommandsSpentKeepsTheButtonsCommand) {
    auto* button = new CGUIButton(0, 0, Px(50), Px(20), CGUIString("go"), root.get(), kButton, nullptr);
    // The first run, with flag 1, puts "set" on the button and deletes "clear". The second run,
    // with flag 0, would pick "clear", but the filler has neither command left and must not
    // replace the button's command with nothing.
    Fill({1, 0}, probe.Make("set"), probe.Make("clear"));
    EXPECT_EQ(fillertest::Describe(button->GetCommand()), "set");
    EXPECT_TRUE(probe.Deleted("clear"));
    EXPECT_FALSE(probe.Deleted("set"));
}

TEST_F(EnterDestinationFillerTest, WithoutTheButtonTheErrorIsCaught) {
    // A text field carries the button's id, so an object is found but it is no button, which the
    // filler reports as a null pointer.
    new CGUITextField(0, 0, Px(50), Px(20), CGUIString("x"), root.get(), kButton, 0);
    Fill({1}, probe.Make("set"), nullptr);
    EXPECT_EQ(errors.Errors(),
              (Strings{"CEnterDestinationButtonFillerCmd::Do: Pointer to button or to formatter is NULL.\n",
                       "CEnterDestinationButtonFillerCmd::Do: Caught an exception.\n"}));
}

// --- The nearby menu: 953 with the category buttons 29, 30 and 31; the nearby button 33 and
// its name 654 elsewhere in the GUI.

CFastAccessData NearbyCategories(std::vector<int32_t> icons, bool enabled = true) {
    // Category i is named "Cat" plus i and gets the id 40 + i, so three icons give the ids 40, 41
    // and 42 that the expected commands repeat.
    CFastAccessData data;
    for (size_t i = 0; i < icons.size(); ++i) {
        const std::string name = "Cat" + std::to_string(i);
        data.categories.push_back({CGUIString(name.c_str()), icons[i], static_cast<int32_t>(40 + i)});
    }
    // The two flags move in opposite directions: enabled false gives categoriesEnabled 0 and
    // nearbyButtonsGreyed 1, so one argument grays the categories as well as the nearby button.
    data.categoriesEnabled = enabled ? 1 : 0;
    data.nearbyButtonsGreyed = enabled ? 0 : 1;
    return data;
}

class NearbyMenuTest : public fillertest::FillerTest {
protected:
    // Without withNearby both the nearby button and its name are left out. A shorter id list
    // leaves a hole among the category buttons.
    void Build(bool withNearby = true, std::vector<int32_t> buttonIds = {29, 30, 31}) {
        menu = Dialog(CFastAccessFillerCmd::kMenu);
        int32_t y = 0;
        // The order of buttonIds is kept, so by default index 0 is button 29 and index 2 is button
        // 31. y is raised before it is used, which gives 30, 60 and 90.
        for (int32_t id : buttonIds) buttons.push_back(Button(menu, id, y += 30));
        if (withNearby) {
            nearby = new CGUIButton(0, 0, Px(40), Px(20), CGUIString("n"), root.get(),
                                    CFastAccessFillerCmd::kNearbyButton, nullptr);
            nearbyName = Field(root.get(), CFastAccessFillerCmd::kNearbyButtonName);
        }
    }
    void Fill(CFastAccessData data) {
        auto formatter = std::make_unique<testsupport::ScriptedFormatter<CFastAccessData>>();
        formatter->Push(std::move(data));
        Run(new CFastAccessFillerCmd(CFastAccessFillerCmd::kMenu, std::move(formatter)));
    }
    Strings Commands() const {
        Strings commands;
        for (CNavGenericButton* button : buttons) commands.push_back(fillertest::Describe(button->GetCommand()));
        return commands;
    }

    CGUICompositeObject* menu = nullptr;
    // Build appends here without clearing. A test that builds more than once has to empty the
    // vector when it deletes the menu, or it would go on using buttons that are gone.
    std::vector<CNavGenericButton*> buttons;
    CGUIButton* nearby = nullptr;
    CGUITextField* nearbyName = nullptr;
};

TEST_F(NearbyMenuTest, ThreeCategoriesFillTheButtonsWithTheirListCommands) {
    Build();
    // 0 and 1703 are the two ends of the accepted icon range; the error test below shows -1 and
    // 1704 being refused.
    Fill(NearbyCategories({0, 800, 1703}));
    // The number after "fast access 2" is the category's id, so 40, 41 and 42 show that each
    // button received the command of its own category.
    EXPECT_EQ(Commands(),
              (Strings{"load popup 125 953 0 0 -> fast access 2 40 0", "load popup 125 953 0 0 -> fast access 2 41 0",
                       "load popup 125 953 0 0 -> fast access 2 42 0"}));
    // The one icon id of a category is used for all five images of the button.
    EXPECT_EQ(buttons[1]->GetIconImages(), (std::array<int32_t, 5>{800, 800, 800, 800, 800}));
    EXPECT_EQ(buttons[2]->GetIconImages()[0], 1703);
    EXPECT_EQ(LabelOf(buttons[0]->GetLabel()), "Cat0");
    EXPECT_FALSE(buttons[0]->IsGrayedOut());
    EXPECT_FALSE(nearby->IsGrayedOut());
    EXPECT_TRUE(errors.Errors().empty());

    // The same widgets are filled a second time, which shows that a later run can gray what an
    // earlier one left enabled.
    Fill(NearbyCategories({1, 2, 3}, false));
    EXPECT_TRUE(buttons[2]->IsGrayedOut());
    EXPECT_TRUE(nearby->IsGrayedOut());
    EXPECT_TRUE(nearbyName->IsGrayedOut());
}

TEST_F(NearbyMenuTest, BadDataAndMissingObjectsAreLoggedAndCaught) {
    enum class Setup { kFull, kNoNearby, kNoButton30 };
    struct Case {
        const char* name;
        Setup setup;
        std::vector<int32_t> icons;
        std::string error;
        // True checks that the buttons still read "label", which means the failure came before the
        // first label was written. False leaves the labels unchecked, since a bad icon may turn up
        // after some buttons are already filled.
        bool buttonsUntouched;
    };
    const std::string badIcon = "CFastAccessFillerCmd::Do: Invalid icon image ID was supplied by the formatter.\n";
    const Case cases[] = {
        {"two categories",
         Setup::kFull,
         {800, 801},
         "CFastAccessFillerCmd::Do: The categories must be 3.The number to be set in the CNavBaseSwitchDialogCommand "
         "is "
         "not correctly.\n",
         true},
        {"four categories",
         Setup::kFull,
         {800, 801, 802, 803},
         "CFastAccessFillerCmd::Do: The categories must be 3.The number to be set in the CNavBaseSwitchDialogCommand "
         "is "
         "not correctly.\n",
         true},
        {"icon -1", Setup::kFull, {800, -1, 802}, badIcon, false},
        {"icon 1704", Setup::kFull, {1704, 801, 802}, badIcon, false},
        {"no button 30",
         Setup::kNoButton30,
         {800, 801, 802},
         "CFastAccessFillerCmd::Do: One of the pointers is NULL.\n",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaving out 30 gives a menu whose first and last buttons exist, so the error comes from
        // the gap in the middle.
        Build(true, c.setup == Setup::kNoButton30 ? std::vector<int32_t>{29, 31} : std::vector<int32_t>{29, 30, 31});
        errors.Clear();
        Fill(NearbyCategories(c.icons));
        EXPECT_EQ(errors.Errors(), (Strings{c.error, "CFastAccessFillerCmd::Do: something bad happened.\n"}));
        if (c.buttonsUntouched) {
            for (CNavGenericButton* button : buttons) EXPECT_EQ(LabelOf(button->GetLabel()), "label");
        }
        Forget();
        // The category buttons go with the menu, so just the three objects held directly by the
        // root are taken out and deleted. Each is removed from the root first so that the root
        // keeps no pointer to it.
        for (CGUIObject* object :
             {static_cast<CGUIObject*>(menu), static_cast<CGUIObject*>(nearby), static_cast<CGUIObject*>(nearbyName)}) {
            root->RemoveObject(object);
            delete object;
        }
        buttons.clear();
    }
}

TEST_F(NearbyMenuTest, AMissingNearbyButtonIsTheLookupsError) {
    // The menu and its three buttons are complete here, so the missing nearby button is the one
    // cause of failure.
    Build(false);
    Fill(NearbyCategories({800, 801, 802}));
    ASSERT_EQ(errors.Errors().size(), 2u);
    EXPECT_NE(errors.Errors()[0].find("nearby button"), std::string::npos) << errors.Errors()[0];
    // The data was valid, yet no category button has a command: the lookup of the nearby button
    // fails before the commands are set.
    EXPECT_EQ(Commands(), (Strings{"<none>", "<none>", "<none>"}));
}

TEST_F(NearbyMenuTest, AMenuThatIsNoCompositeIsRefused) {
    nearby =
        new CGUIButton(0, 0, Px(40), Px(20), CGUIString("n"), root.get(), CFastAccessFillerCmd::kNearbyButton, nullptr);
    nearbyName = Field(root.get(), CFastAccessFillerCmd::kNearbyButtonName);
    // A text field with the menu's id makes the lookup succeed and the check for a composite fail.
    // The nearby button and its name exist, so they cannot be the cause.
    Field(root.get(), CFastAccessFillerCmd::kMenu);
    Fill(NearbyCategories({800, 801, 802}));
    EXPECT_EQ(errors.Errors(), (Strings{"CFastAccessFillerCmd::Do: The parent menu is not a composite object.\n",
                                        "CFastAccessFillerCmd::Do: something bad happened.\n"}));
}

// --- The nearby list popup: 493 with the list 496 (100 px shown, 30 px rows), the template
// 505 and the button 914.

SearchListRow NearbyPoiRow(int32_t id, bool flag = false) {
    SearchListRow row;
    row.id = id;
    row.flag = flag;
    const std::string name = "Poi" + std::to_string(id);
    row.firstLine = CGUIString(name.c_str());
    row.secondLine = CGUIString("1.2km");
    return row;
}

class NearbyListTest : public fillertest::FillerTest {
protected:
    // A missing list or template is built all the same, but under the id 1496 or 1505. The popup
    // keeps its usual children, and just the lookup by id comes back empty.
    void Build(bool withList = true, bool withTemplate = true) {
        popup = Dialog(CFastAccessPopupFillerCmd::kPopup);
        list = new CNavScrollableList(0, Px(20), Px(200), Px(100), 0, popup,
                                      withList ? CFastAccessPopupFillerCmd::kList : 1496, true, 0, false, false, false);
        list->SetHeight(Px(100));
        pattern =
            new CNavGenericButtonExt(0, 0, 0, 0, 0, 0, Px(180), Px(30), CGUIString("template"), CGUIString("second"),
                                     popup, withTemplate ? CFastAccessPopupFillerCmd::kTemplate : 1505, nullptr, false);
        // The template is a pattern for the rows and not a row itself, so it is hidden while the
        // copies go into the list.
        pattern->SetInvisible(true);
        close = new CGUIButton(0, Px(200), Px(40), Px(20), CGUIString("x"), popup,
                               CFastAccessPopupFillerCmd::kCloseButton, nullptr);
    }
    // Repeating: kept by the handler until a failure retires it.
    CFastAccessPopupFillerCmd* Fill(std::vector<SearchListRow> rows, bool repeating = false) {
        auto formatter = std::make_unique<testsupport::ScriptedFormatter<SearchListRow>>();
        for (auto& row : rows) formatter->Push(std::move(row));
        auto* filler = new CFastAccessPopupFillerCmd(CFastAccessPopupFillerCmd::kPopup, std::move(formatter));
        // The two settings are kept opposite: a repeating filler updates itself and is not marked
        // to execute once, a single run is the reverse. The retirement test depends on this, as it
        // expects the execute-once mark to change from false to true.
        filler->SetAutoUpdate(repeating);
        filler->SetExecuteOnce(!repeating);
        Run(filler);
        // The pointer is used just by the test that asks for a repeating filler. After a single
        // run the caller should not count on the filler still existing.
        return filler;
    }
    // Ids start at 1 because 0 and -1 are taken by the control and end records below.
    std::vector<SearchListRow> Results(int count) {
        std::vector<SearchListRow> rows;
        for (int i = 1; i <= count; ++i) rows.push_back(NearbyPoiRow(i));
        return rows;
    }
    static std::vector<SearchListRow> With(std::vector<SearchListRow> rows, SearchListRow last) {
        rows.push_back(std::move(last));
        return rows;
    }
    // Id 0 marks a record that is no result, and -1 marks the end of the results. Neither adds a
    // row, but each makes the filler decide whether to ask for more.
    static SearchListRow Control() { return NearbyPoiRow(0); }
    static SearchListRow End() { return NearbyPoiRow(-1); }

    CGUICompositeObject* popup = nullptr;
    CNavScrollableList* list = nullptr;
    CNavGenericButtonExt* pattern = nullptr;
    CGUIButton* close = nullptr;
};

TEST_F(NearbyListTest, ResultsBecomeCopiesOfTheTemplateWithTheirCommands) {
    Build();
    Fill(Results(2));
    ASSERT_EQ(list->GetNumberOfEntries(), 2);
    auto* entry = dynamic_cast<CNavGenericButtonExt*>(list->GetEntry(1));
    ASSERT_NE(entry, nullptr);
    // The entry has to be a copy: the template stays in the popup with its own text, ready for the
    // next row.
    EXPECT_NE(entry, pattern);
    EXPECT_EQ(LabelOf(entry->GetLabel()), "Poi2");
    EXPECT_EQ(LabelOf(entry->GetSecondLabel()), "1.2km");
    // The 2 in the middle is the id of the record behind the row, so each copy has a command of
    // its own and does not share the template's.
    EXPECT_EQ(fillertest::Describe(entry->GetCommand()), "fast access 3 2 0");
    EXPECT_EQ(entry->GetHeight(), Px(30));
    EXPECT_EQ(LabelOf(pattern->GetLabel()), "template");
    // The second row starts where the first one ends: 0 + 30 = 30 px.
    EXPECT_EQ(list->GetEntry(1)->GetRelativeY(), Px(30));
}

// The last record decides which edge of the last row counts. After an end record its bottom must
// fit: three rows end at 90 of 100 px and the search resumes, four end at 120 and it does not.
// After a control record its top must be inside: the fourth row starts at 90 and the search
// resumes, the fifth starts at 120 and the list is full. An empty list that has reached the end
// asks for nothing.
TEST_F(NearbyListTest, TheListAsksForMoreWhileItIsNotFull) {
    struct Case {
        const char* name;
        int results;
        SearchListRow last;
        bool resume;
    };
    // Rows at 0, 30, 60, 90 in 100 px: three rows show whole, the fourth's top is inside.
    const Case cases[] = {
        {"end, last row whole", 3, End(), true},     {"end, last row cut", 4, End(), false},
        {"end, empty list", 0, End(), false},        {"control, last row's top inside", 4, Control(), true},
        {"control, list full", 5, Control(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        Fill(With(Results(c.results), c.last));
        const Strings waiting = Waiting();
        // Counting, and not just searching, also catches a filler that asks for more twice in one
        // run.
        EXPECT_EQ(std::count(waiting.begin(), waiting.end(), "resume search"), c.resume ? 1 : 0);
        Forget();
        root->RemoveObject(popup);
        // Deleting the popup takes the list, its rows and both buttons along, so the next Build
        // can use the same ids again.
        delete popup;
    }
}

TEST_F(NearbyListTest, Button914TakesTheLastFlaggedRecordOfTheRun) {
    Build();
    // Records 5 and 7 are flagged. The button ends up with 7: a later flagged record replaces an
    // earlier one, and the unflagged 8 after it changes nothing.
    Fill({NearbyPoiRow(5, true), NearbyPoiRow(6), NearbyPoiRow(7, true), NearbyPoiRow(8)});
    EXPECT_EQ(fillertest::Describe(close->GetCommand()), "close popup 493 0 0 -> fast access 0 7 0");
    // A flagged control record counts too.
    SearchListRow control = Control();
    // The popup is the same as above, so id 0 in the new command shows that the second run
    // replaced the 7.
    control.flag = true;
    Fill({control});
    EXPECT_EQ(fillertest::Describe(close->GetCommand()), "close popup 493 0 0 -> fast access 0 0 0");
}

TEST_F(NearbyListTest, MissingListOrTemplateIsLoggedCaughtAndRetiresTheFiller) {
    struct Case {
        const char* name;
        bool withList, withTemplate;
        std::string error;
    };
    const Case cases[] = {
        {"no list", false, true, "CFastAccessPopupFillerCmd::Do: The ScrollableList pointer is NULL. \n"},
        {"no template", true, false, "CFastAccessPopupFillerCmd::Do: The template button is NULL.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.withList, c.withTemplate);
        errors.Clear();
        CFastAccessPopupFillerCmd* filler = Fill(Results(1), true);
        EXPECT_EQ(errors.Errors(), (Strings{c.error, "CFastAccessPopupFillerCmd::Do: Something bad happened. \n"}));
        // Fill had cleared this mark for the repeating filler, so finding it set shows that the
        // failure itself retired the filler and that it will not log the same error at each
        // update.
        EXPECT_TRUE(filler->IsExecuteOnce());
        Forget();
        root->RemoveObject(popup);
        delete popup;
    }
}

}  // namespace
