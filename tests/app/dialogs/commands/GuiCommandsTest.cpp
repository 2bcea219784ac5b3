#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/animated/CNavHorizontalCyclicControl.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/buttons/CNavGenericButtonToggle.h"
#include "app/controls/fields/CNavKeyInputField.h"
#include "app/controls/keyboard/CNavKeyboard.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/lists/CNavSelectionControl.h"
#include "app/dialogs/commands/CNavKeyboardCommand.h"
#include "app/dialogs/commands/CNavQuitProgramCommand.h"
#include "app/dialogs/commands/CNavReportSelectionOfInfoPopupCommand.h"
#include "app/dialogs/commands/CNavSelectorDescriptionCmd.h"
#include "app/dialogs/commands/CNavToggleTMCMessageModeCmd.h"
#include "app/dialogs/commands/CZorvatChangeButtonStateCmd.h"
#include "app/dialogs/commands/CZorvatSelectAllNoneFromListCmd.h"
#include "app/dialogs/commands/CZorvatStoreHomeNumberCmd.h"
#include "app/dialogs/fillers/TMCMessageFillers.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/formatters/traffic/CTMCMessageListFormatter.h"
#include "app/formatters/traffic/TrafficCommands.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/states/CDialogStateStack.h"
#include "gui/framework/CGUIText.h"
#include "tests/app/dialogs/commands/GeneralCommandFixture.h"

namespace {

constexpr int32_t kKeyboard = 341;
constexpr int32_t kNumberField = 719;
constexpr int32_t kActionButton = 1111;
constexpr int32_t kSelectAllButton = 1114;
constexpr int32_t kSelectNoneButton = 1115;
constexpr int32_t kCheckList = 1107;

class GuiCommandsTest : public GeneralCommandTest {
protected:
    void SetUp() override {
        GeneralCommandTest::SetUp();
        dialog->SetDisabled(false, false);
    }

    // Queued and run in one pass; what it queues waits afterwards.
    void Run(CGUICommand* command) {
        Handler().AddCommand(command);
        Handler().RemoveCommand(command);
        Loop();
    }
    template <class Command>
    std::vector<Command*> Waiting() {
        std::vector<Command*> found;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (auto* match = dynamic_cast<Command*>(command)) found.push_back(match);
        }
        return found;
    }
    CNavKeyInputField& AddKeyField(int32_t id) {
        auto* field = new CNavKeyInputField(0, Px(200), Px(300), Px(24), dialog, id, 16, 0, nullptr, 0, 0);
        field->SetDisabled(false);
        return *field;
    }
    CGUIObject* AddButton(int32_t id) {
        return new CGUIButton(Px(300), 0, Px(60), Px(20), CGUIString("b"), dialog, id, nullptr);
    }
    static std::string FlagsOf(CGUIObject* object) {
        if (object == nullptr) return "<none>";
        return object->IsGrayedOut() ? "g" : "-";
    }
    // The grayed flags of 1114, 1111 and 1115.
    std::string ButtonFlags() {
        return FlagsOf(Object(kSelectAllButton)) + FlagsOf(Object(kActionButton)) + FlagsOf(Object(kSelectNoneButton));
    }
    void AddListButtons() {
        for (int32_t id : {kSelectAllButton, kActionButton, kSelectNoneButton}) AddButton(id);
    }
    CNavScrollableList& AddList(int32_t id) {
        return *new CNavScrollableList(0, 0, Px(200), Px(100), 0, dialog, id, false, 0, false, false, false);
    }
    // Toggle rows, checked as the flags say.
    CNavScrollableList& AddToggleList(int32_t id, const std::vector<bool>& checked) {
        CNavScrollableList& list = AddList(id);
        for (bool on : checked) {
            auto* row = new CNavGenericButtonToggle();
            row->SetToggled(on);
            list.AddEntry(row, -1, 0);
        }
        return list;
    }
    CNavScrollableList& AddSelectionList(int32_t id, const std::vector<bool>& selected) {
        CNavScrollableList& list = AddList(id);
        for (bool on : selected) {
            auto* row = new CNavSelectionControl();
            row->SetSelected(on);
            list.AddEntry(row, -1, 0);
        }
        return list;
    }
    static std::vector<bool> Selected(CNavScrollableList& list) {
        std::vector<bool> states;
        for (int32_t i = 0; i < list.GetNumberOfEntries(); ++i) {
            CGUIObject* entry = list.GetEntry(i);
            if (auto* selection = dynamic_cast<CNavSelectionControl*>(entry)) states.push_back(selection->IsSelected());
            if (auto* toggle = dynamic_cast<CNavGenericButtonToggle*>(entry)) states.push_back(toggle->IsSelected());
        }
        return states;
    }
};

// --- keyboard key ---

TEST_F(GuiCommandsTest, AKeyboardKeyTypesIntoTheFocusedFieldAndLeavesLayoutThree) {
    struct Case {
        int32_t layout;
        int32_t after;
    };
    for (const Case& c : {Case{3, 1}, Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{4, 4}}) {
        SCOPED_TRACE("layout " + std::to_string(c.layout));
        if (CGUIObject* old = Object(kKeyboard)) {
            dialog->RemoveObject(old);
            delete old;
        }
        if (CGUIObject* old = Object(kNumberField)) {
            dialog->RemoveObject(old);
            delete old;
        }
        auto* keyboard = new CNavKeyboard();
        keyboard->SetID(kKeyboard);
        dialog->AddObject(keyboard);
        keyboard->SwitchLayout(c.layout);
        ASSERT_EQ(keyboard->GetLayoutState(), c.layout);
        CNavKeyInputField& field = AddKeyField(kNumberField);
        ASSERT_TRUE(field.RequestFocus());
        Events().SetPointerMode(false);
        Run(new CNavKeyboardCommand(0x41));
        EXPECT_EQ(std::string(field.GetInputText().GetUtf8()), "A");
        EXPECT_EQ(keyboard->GetLayoutState(), c.after);
        EXPECT_TRUE(Events().IsPointerMode());
    }
}

TEST_F(GuiCommandsTest, WithoutTheKeyboardAKeyDoesNothing) {
    CNavKeyInputField& field = AddKeyField(kNumberField);
    ASSERT_TRUE(field.RequestFocus());
    Events().SetPointerMode(false);
    Run(new CNavKeyboardCommand(0x41));
    EXPECT_EQ(std::string(field.GetInputText().GetUtf8()), "");
    EXPECT_FALSE(Events().IsPointerMode());
    EXPECT_TRUE(errors.Errors().empty());
}

// --- home number ---

class HomeNumberTest : public GuiCommandsTest {
protected:
    void SetUp() override {
        GuiCommandsTest::SetUp();
        UseLanguage(1);
        fileBefore = device.ReadFile(L"\\Qelmo\\Settings\\UserSettings.xml");
        typeBefore = CDialogStateStack::GetInstance()->GetCurrentType();
        ASSERT_TRUE(CDialogStateStack::GetInstance()->SetCurrentType(6));
    }
    void TearDown() override {
        // Later tests read the type this one found.
        static_cast<void>(CDialogStateStack::GetInstance()->SetCurrentType(typeBefore));
        GuiCommandsTest::TearDown();
    }
    static std::wstring Setting(const wchar_t* key) {
        std::wstring value = L"<unset>";
        if (!SettingsStore::GetInstance()->GetString(1, key, value)) return L"<unset>";
        return value;
    }
    // The switch back queued: (from, target, trigger, check flag).
    std::vector<std::string> SwitchesBack() {
        std::vector<std::string> switches;
        for (auto* command : Waiting<ZorvatSwitchDialogCommand>()) {
            switches.push_back(std::to_string(command->GetFromDialogId()) + "," +
                               std::to_string(command->GetTargetDialogId()) + "," +
                               std::to_string(command->GetTriggerObjectId()) + "," +
                               std::to_string(command->GetCheckFlag()));
        }
        return switches;
    }
    // Types the number through the field's own key handling.
    void Type(CNavKeyInputField& field, const std::string& number) {
        ASSERT_TRUE(field.RequestFocus());
        for (char digit : number) {
            CGUIEvent key(CGUIEvent::kKeyPressed, digit, CGUIEvent::kCharacter);
            Events().HandleEvent(&key);
        }
        ASSERT_EQ(field.GetInputText().GetUtf8(), number);
    }

    std::vector<uint8_t> fileBefore;
    int32_t typeBefore = -1;
};

TEST_F(HomeNumberTest, ATypedNumberBecomesPresetFourInTheStoreAndTheDialogSwitchesBack) {
    Type(AddKeyField(kNumberField), "0301234567");
    Run(new CZorvatStoreHomeNumberCmd(CZorvatStoreHomeNumberCmd::kStoreMode));
    EXPECT_EQ(Setting(L"/Settings/Bluetooth/Presets/Preset4/Label"), L"Home");
    EXPECT_EQ(Setting(L"/Settings/Bluetooth/Presets/Preset4/Number"), L"0301234567");
    EXPECT_EQ(device.ReadFile(L"\\Qelmo\\Settings\\UserSettings.xml"), fileBefore);
    EXPECT_EQ(SwitchesBack(), std::vector<std::string>{"6,3,0,1"});
}

TEST_F(HomeNumberTest, AnEmptyFieldStoresNothingButSwitchesBack) {
    AddKeyField(kNumberField);
    Run(new CZorvatStoreHomeNumberCmd(CZorvatStoreHomeNumberCmd::kStoreMode));
    EXPECT_EQ(Setting(L"/Settings/Bluetooth/Presets/Preset4/Label"), L"<unset>");
    EXPECT_EQ(Setting(L"/Settings/Bluetooth/Presets/Preset4/Number"), L"<unset>");
    EXPECT_EQ(SwitchesBack(), std::vector<std::string>{"6,3,0,1"});
}

TEST_F(HomeNumberTest, AnotherModeOrNoFieldDoesNothing) {
    Type(AddKeyField(kNumberField), "0301234567");
    Run(new CZorvatStoreHomeNumberCmd(0));
    EXPECT_EQ(Setting(L"/Settings/Bluetooth/Presets/Preset4/Number"), L"<unset>");
    EXPECT_TRUE(SwitchesBack().empty());
    // A field of another class counts as none.
    CGUIObject* field = Object(kNumberField);
    dialog->RemoveObject(field);
    delete field;
    AddButton(kNumberField);
    Run(new CZorvatStoreHomeNumberCmd(CZorvatStoreHomeNumberCmd::kStoreMode));
    EXPECT_EQ(Setting(L"/Settings/Bluetooth/Presets/Preset4/Number"), L"<unset>");
    EXPECT_TRUE(SwitchesBack().empty());
    EXPECT_TRUE(errors.Errors().empty());
}

// --- checkable lists ---

TEST_F(GuiCommandsTest, TheListButtonsFollowTheCheckedRows) {
    struct Case {
        std::vector<bool> rows;
        std::string flags;  // 1114, 1111, 1115
    };
    const Case cases[] = {
        {{}, "ggg"},
        {{false}, "-gg"},
        {{true}, "g--"},
        {{true, false, true}, "---"},
        {{true, true, false, true, false}, "---"},
        {{true, true, true, true, true}, "g--"},
        {{false, false, false, false, false}, "-gg"},
    };
    int32_t listId = 2000;
    for (const Case& c : cases) {
        for (bool toggles : {true, false}) {
            SCOPED_TRACE(std::to_string(c.rows.size()) + " rows, " + c.flags + (toggles ? " toggles" : " selections"));
            for (int32_t id : {kSelectAllButton, kActionButton, kSelectNoneButton}) {
                if (CGUIObject* old = Object(id)) {
                    dialog->RemoveObject(old);
                    delete old;
                }
            }
            AddListButtons();
            // The opposite of what is expected, so each flag is seen to be set.
            for (size_t i = 0; i < 3; ++i) {
                const int32_t ids[] = {kSelectAllButton, kActionButton, kSelectNoneButton};
                Object(ids[i])->SetGrayedOut(c.flags[i] != 'g');
            }
            ++listId;
            if (toggles) {
                AddToggleList(listId, c.rows);
            } else {
                AddSelectionList(listId, c.rows);
            }
            Run(new CZorvatChangeButtonStateCmd(listId));
            EXPECT_EQ(ButtonFlags(), c.flags);
            EXPECT_TRUE(errors.Errors().empty());
        }
    }
}

TEST_F(GuiCommandsTest, TheRouteListAlsoFreesTheRouteButton) {
    AddListButtons();
    AddToggleList(983, {true, false});
    CGUIObject* route = AddButton(984);
    route->SetGrayedOut(true);
    Run(new CZorvatChangeButtonStateCmd(983));
    EXPECT_FALSE(route->IsGrayedOut());
    // Another list leaves 984 alone.
    route->SetGrayedOut(true);
    AddToggleList(985, {true});
    Run(new CZorvatChangeButtonStateCmd(985));
    EXPECT_TRUE(route->IsGrayedOut());
    // A route list without 984 is fine.
    dialog->RemoveObject(route);
    delete route;
    Run(new CZorvatChangeButtonStateCmd(983));
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(GuiCommandsTest, AMissingListOrButtonIsLoggedAndChangesNoButton) {
    const std::string caught = "An Exception is caught in CZorvatChangeButtonStateCmd::Do: Something bad happened.\n";
    AddListButtons();
    Run(new CZorvatChangeButtonStateCmd(kCheckList));
    EXPECT_EQ(errors.Errors(), (std::vector<std::string>{
                                   "CZorvatChangeButtonStateCmd::Do: The pointer to the scrollable list is NULL.\n",
                                   caught}));
    errors.Clear();
    AddToggleList(kCheckList, {true});
    CGUIObject* action = Object(kActionButton);
    dialog->RemoveObject(action);
    delete action;
    const std::string before = ButtonFlags();
    Run(new CZorvatChangeButtonStateCmd(kCheckList));
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{"CZorvatChangeButtonStateCmd::Do: One pointer off the buttons is NULL.\n",
                                        caught}));
    EXPECT_EQ(ButtonFlags(), before);
}

// --- select all or none ---

TEST_F(GuiCommandsTest, SelectAllAndSelectNoneSetEveryEntryAndTheButtons) {
    struct Case {
        int32_t selectNone;
        bool toggles;
    };
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{0, true}, Case{7, true}}) {
        SCOPED_TRACE("flag " + std::to_string(c.selectNone) + (c.toggles ? " toggles" : " selections"));
        for (int32_t id : {kSelectAllButton, kActionButton, kSelectNoneButton, kCheckList}) {
            if (CGUIObject* old = Object(id)) {
                dialog->RemoveObject(old);
                delete old;
            }
        }
        AddListButtons();
        const std::vector<bool> rows = {true, false, true, false, false};
        CNavScrollableList& list = c.toggles ? AddToggleList(kCheckList, rows) : AddSelectionList(kCheckList, rows);
        const bool all = c.selectNone == 0;
        for (int32_t id : {kSelectAllButton, kActionButton, kSelectNoneButton}) Object(id)->SetGrayedOut(!all);
        Object(kSelectAllButton)->SetGrayedOut(all ? false : true);
        Run(new CZorvatSelectAllNoneFromListCmd(kCheckList, 0, c.selectNone));
        EXPECT_EQ(Selected(list), std::vector<bool>(5, all));
        EXPECT_EQ(ButtonFlags(), all ? "g--" : "-gg");
    }
}

TEST_F(GuiCommandsTest, SelectAllSetsTheButtonsInTheOrderNoneActionAll) {
    std::vector<int32_t> order;
    class RecordingButton : public CGUIButton {
    public:
        RecordingButton(CGUICompositeObject* parent, int32_t id, std::vector<int32_t>& order)
            : CGUIButton(0, 0, 1 << 20, 1 << 20, CGUIString("b"), parent, id, nullptr), order_(order) {}
        void SetGrayedOut(bool value) override {
            order_.push_back(GetID());
            CGUIButton::SetGrayedOut(value);
        }

    private:
        std::vector<int32_t>& order_;
    };
    for (int32_t id : {kSelectAllButton, kActionButton, kSelectNoneButton}) new RecordingButton(dialog, id, order);
    AddSelectionList(kCheckList, {});
    Run(new CZorvatSelectAllNoneFromListCmd(kCheckList, 0, 0));
    EXPECT_EQ(order, (std::vector<int32_t>{kSelectNoneButton, kActionButton, kSelectAllButton}));
    EXPECT_EQ(ButtonFlags(), "g--");
}

TEST_F(GuiCommandsTest, ADialogMissingAnyOfTheFourObjectsChangesNothingAtAll) {
    for (int32_t missing : {kCheckList, kSelectAllButton, kActionButton, kSelectNoneButton}) {
        SCOPED_TRACE(missing);
        for (int32_t id : {kSelectAllButton, kActionButton, kSelectNoneButton, kCheckList}) {
            if (CGUIObject* old = Object(id)) {
                dialog->RemoveObject(old);
                delete old;
            }
        }
        AddListButtons();
        CNavScrollableList& list = AddSelectionList(kCheckList, {true, false});
        Object(kSelectAllButton)->SetGrayedOut(false);
        Object(kActionButton)->SetGrayedOut(true);
        CGUIObject* gone = Object(missing);
        dialog->RemoveObject(gone);
        if (missing != kCheckList) delete gone;
        Run(new CZorvatSelectAllNoneFromListCmd(kCheckList, 0, 0));
        EXPECT_EQ(Selected(list), (std::vector<bool>{true, false}));
        if (missing != kSelectAllButton) {
            EXPECT_FALSE(Object(kSelectAllButton)->IsGrayedOut());
        }
        if (missing != kActionButton) {
            EXPECT_TRUE(Object(kActionButton)->IsGrayedOut());
        }
        if (missing == kCheckList) delete &list;
        EXPECT_TRUE(errors.Errors().empty());
    }
}

// --- selector description ---

TEST_F(GuiCommandsTest, TheFocusedSelectorButtonIsDescribed) {
    for (int32_t id = 259; id <= 267; ++id) AddButton(id)->SetFocussable(true);
    AddButton(300)->SetFocussable(true);
    auto* description = new CNavGenericButton(0, 0, 0, 0, Px(200), Px(40), CGUIString("old"), CGUIString("old second"),
                                              dialog, 268, nullptr, false);
    struct Case {
        int32_t focused;
        std::string number;
        int32_t textId;
    };
    for (const Case& c : {Case{263, "5", 264}, Case{259, "1", 260}, Case{267, "9", 268}, Case{300, "", 0}}) {
        SCOPED_TRACE(c.focused);
        ASSERT_TRUE(Object(c.focused)->RequestFocus());
        Run(new CNavSelectorDescriptionCmd());
        EXPECT_EQ(description->GetLabel()->GetTextString().GetUtf8(), c.number);
        EXPECT_EQ(description->GetSecondLabel()->GetTextID(), c.textId);
    }
    Events().SetFocussedObject(nullptr);
    Run(new CNavSelectorDescriptionCmd());
    EXPECT_EQ(description->GetSecondLabel()->GetTextID(), 0);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(GuiCommandsTest, ASelectorDescriptionWithoutItsLabelsIsLogged) {
    const std::string caught = "CNavSelectorDescriptionCmd::Do: An Exception is caught.\n";
    Run(new CNavSelectorDescriptionCmd());
    EXPECT_EQ(errors.Last(), caught);
    EXPECT_GE(errors.Errors().size(), 2u);
    errors.Clear();
    // A plain button is not the two-label control.
    AddButton(268);
    Run(new CNavSelectorDescriptionCmd());
    EXPECT_EQ(errors.Last(), caught);
}

// --- quit, traffic toggle, info popup ---

TEST_F(GuiCommandsTest, QuitBlocksInputAndEndsTheMainLoop) {
    Events().SetInputBlocked(false);
    Run(new CNavQuitProgramCommand());
    EXPECT_TRUE(Events().IsInputBlocked());
    EXPECT_FALSE(root->IsRunning());
}

TEST_F(GuiCommandsTest, TheTrafficToggleMarksTheMessageAndRefillsTheList) {
    Run(new CNavToggleTMCMessageModeCmd(4711));
    const auto toggles = Waiting<CToggleTMCMessageCmd>();
    ASSERT_EQ(toggles.size(), 1u);
    EXPECT_EQ(toggles[0]->GetKey(), 4711u);
    const auto fillers = Waiting<CZorvatTMCDialogFillerCmd>();
    ASSERT_EQ(fillers.size(), 1u);
    EXPECT_EQ(fillers[0]->GetTargetID(), 441);
    EXPECT_NE(dynamic_cast<CTMCMessageListFormatter*>(fillers[0]->GetFormatter()), nullptr);
    // The mark is queued before the refill.
    const std::vector<CGUICommand*> waiting = Handler().GetCommands(CGUICommandHandler::Queue::Waiting);
    std::vector<CGUICommand*> ours;
    for (CGUICommand* command : waiting) {
        if (command == toggles[0] || command == fillers[0]) ours.push_back(command);
    }
    EXPECT_EQ(ours, (std::vector<CGUICommand*>{toggles[0], fillers[0]}));
}

class InfoPopupReportTest : public GuiCommandsTest {
protected:
    CNavHorizontalCyclicControl& AddPopupWithControl() {
        auto* popup = new CGUICompositeObject(0, 0, Px(200), Px(100), dialog, 304);
        auto* cyclic = new CNavHorizontalCyclicControl();
        cyclic->SetID(338);
        popup->AddObject(cyclic);
        cyclic->AddEntry(CGUIString("first"), CGUIString(""), 11, 0, false, false);
        cyclic->AddEntry(CGUIString("second"), CGUIString(""), 22, 0, false, false);
        return *cyclic;
    }
    std::vector<int32_t> ResultsSelected() {
        std::vector<int32_t> ids;
        for (auto* command : Waiting<CSetSelectedResultIdCmd>()) ids.push_back(command->GetResultId());
        return ids;
    }
};

TEST_F(InfoPopupReportTest, TheShownEntryBecomesTheSelectedResultThenTheFollowUpRuns) {
    CNavHorizontalCyclicControl& cyclic = AddPopupWithControl();
    cyclic.SetCurrentIndex(2);
    for (CSetSelectedResultIdCmd* command : Waiting<CSetSelectedResultIdCmd>()) RemoveFromCommandHandler(command);
    CGUICommand* followUp = probe.Make("follow-up");
    auto* report = new CNavReportSelectionOfInfoPopupCommand(followUp);
    Handler().AddCommand(report);
    Loop();
    EXPECT_EQ(ResultsSelected(), std::vector<int32_t>{22});
    EXPECT_EQ(probe.In(CGUICommandHandler::Queue::Waiting), std::vector<std::string>{"follow-up"});
    // The report owns its follow-up: it goes with it, after its run.
    RemoveFromCommandHandler(report);
    Loop();
    EXPECT_EQ(probe.Runs("follow-up"), 1);
    EXPECT_TRUE(probe.Deleted("follow-up"));
}

TEST_F(InfoPopupReportTest, AMissingPopupOrControlIsLoggedAndQueuesNothing) {
    const std::string caught = "CNavReportSelectionOfInfoPopupCommand::Do: An exception was caught. The command failed.\n";
    Run(new CNavReportSelectionOfInfoPopupCommand(probe.Make("follow-up")));
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{"CNavHandleInfoPopupCmd::Do: Pointer to pop-up is NULL.\n", caught}));
    errors.Clear();
    new CGUICompositeObject(0, 0, Px(200), Px(100), dialog, 304);
    Run(new CNavReportSelectionOfInfoPopupCommand(probe.Make("second follow-up")));
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{"CNavHandleInfoPopupCmd::Do: Pointer to horizontal cyclic control is NULL.\n",
                                        caught}));
    EXPECT_TRUE(ResultsSelected().empty());
    Loop();
    EXPECT_EQ(probe.Runs("follow-up"), 0);
    EXPECT_TRUE(probe.Deleted("follow-up"));
    EXPECT_TRUE(probe.Deleted("second follow-up"));
}

}  // namespace
