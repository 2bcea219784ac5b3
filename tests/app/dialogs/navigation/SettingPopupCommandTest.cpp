/*
 * Runs the setting popup's opening command through the real command handler and checks what it
 * leaves behind: the popup's state, the text fields it creates, the command on the store button,
 * the waiting queue and the error log. A test builds a command from literals, text IDs or a stream
 * element, then RunToOpen drives handler passes until it ends and returns the names waiting at
 * that moment. Probe commands stand in for the store, end and follow-up commands, so creation,
 * runs and deletion can be counted by name. SetUp has to fill the creator slots before a command
 * runs, and TearDown empties them again. Two tests also cover the failure path and the stream
 * version check, the latter together with the map popup's command.
 */
#include "app/dialogs/navigation/CZorvatOpenAnimateSettingPopupCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/animated/CNavAnimatedPopup.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/navigation/CNavOpenMapPopupAdditionalCommand.h"
#include "app/shell/CEnableInputCmd.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "tests/app/dialogs/navigation/PopupCommandFixture.h"
#include "tests/support/writers/AnimationCommandWriter.h"

namespace settingpopuptest {

using Names = std::vector<std::string>;
using Command = CZorvatOpenAnimateSettingPopupCommand;

constexpr int32_t kPopup = 300;
constexpr int32_t kHidden = 400;
constexpr int32_t kList = 450;
// Rows 500 to 507 of the list; 520 a plain object outside any list.
constexpr int32_t kFirstRow = 500;
constexpr int32_t kLoneEntry = 520;
// Two different fonts, so a created field that took its font from the wrong source field shows up
// in the comparison.
constexpr int32_t kUpperFont = 3;
constexpr int32_t kLowerFont = 4;
// The program factory's ID 10, filled by the tests with a probe: a streamed follow-up.
constexpr int32_t kProbeCommandId = 10;

// Builds the dialog the command works on: a popup, an object to hide, a list with eight rows, a
// lone entry, the two font source fields and the store button. The tests change or delete single
// parts of it before running a command.
class SettingPopupCommandTest : public PopupCommandTest {
protected:
    void SetUp() override {
        PopupCommandTest::SetUp();
        popup = AddPopup(kPopup);
        new CGUIObject(0, 0, Px(10), Px(10), dialog, kHidden);
        list = new CNavScrollableList(0, 0, Px(200), Px(400), 0, dialog, kList, false, 0, false, false, false);
        for (int32_t i = 0; i < 8; ++i) list->AddEntry(new CGUIObject(0, 0, Px(100), Px(30), nullptr, kFirstRow + i), -1, 0);
        auto* lone = new CGUIObject(0, 0, Px(10), Px(10), dialog, kLoneEntry);
        // Starts invisible and disabled, the opposite of what the command must leave, so the later
        // checks on the entry prove a change and not an initial state.
        lone->SetInvisible(true);
        lone->SetDisabled(true);
        // The command takes the label fonts of its new fields from these two: 1030 gives font 3 to
        // the upper field, 1031 gives font 4 to the lower one. Removing either, or its label, ends
        // the run with an error.
        for (auto [id, font] : {std::pair{1030, kUpperFont}, std::pair{1031, kLowerFont}}) {
            auto* field = new CGUITextField(0, 0, Px(50), Px(20), CGUIString("font"), dialog, id, 0);
            field->GetLabel()->SetFont(font);
        }
        // The button already holds a command, so a test can see that arming it replaces and
        // deletes the old one.
        new CGUIButton(0, 0, Px(40), Px(20), CGUIString("Store"), dialog, Command::kStoreButton, probe.Make("old store"));
        end = probe.Make("end");
        // Records each request for a store command as one string, for example "520 '' end" for
        // entry 520, an empty text and the fixture's end probe. The end command is compared by
        // pointer, so another command would be recorded as "other" and a null one as "none".
        upper::zorvatStoreSettingCmdFor.Fill([this](int32_t entry, const CGUIString& text, CGUICommand* endCommand) {
            stored.push_back(std::to_string(entry) + " '" + text.GetUtf8() + "' " +
                             (endCommand == end ? "end" : endCommand ? "other" : "none"));
            return probe.Make("store " + std::to_string(entry));
        });
        // The streams that name command ID 10 get this probe, whether as follow-up or as end
        // command, so in both roles it carries the name "follow-up".
        upper::navShowTaskbarCommand.Fill([this]() -> CGUICommand* { return probe.Make("follow-up"); });
        errors.Clear();
    }
    void TearDown() override {
        // Both slots hold lambdas that capture this fixture. They must be emptied before it goes
        // away, or a later call would reach a destroyed object.
        upper::zorvatStoreSettingCmdFor.Clear();
        upper::navShowTaskbarCommand.Clear();
        PopupCommandTest::TearDown();
    }

    // Each command made here carries the end probe, also for actions that are not expected to use
    // it, so a wrongly queued end command would be noticed.
    Command* Literal(int32_t entry, const char* upper, const char* lower, int32_t action) {
        return new Command(kHidden, entry, CGUIString(upper), CGUIString(lower), kPopup, 0, action, end);
    }
    // The popup's children of the ID.
    std::vector<CGUITextField*> Fields(int32_t id) {
        // Returns all matches instead of the first, so fields left over from an earlier run raise
        // the count. A child with the ID that is no text field is still counted, as a null
        // pointer.
        std::vector<CGUITextField*> found;
        for (int32_t i = 0; i < popup->GetNumberOfChildren(); ++i) {
            CGUIObject* child = popup->GetChild(i);
            if (child->GetID() == id) found.push_back(dynamic_cast<CGUITextField*>(child));
        }
        return found;
    }
    static std::string TextOf(CGUITextField* field) {
        // The marker keeps a missing field or label apart from an existing label with empty text.
        return field && field->GetLabel() ? field->GetLabel()->GetTextString().GetUtf8() : "<none>";
    }
    static bool White(const CGUIText& label) {
        uint32_t a = 0, b = 0, c = 0, d = 0;
        label.GetTextColors(a, b, c, d);
        return a == 0xFFFFFF && b == 0xFFFFFF && c == 0xFFFFFF && d == 0xFFFFFF;
    }
    // The waiting commands by kind, probes by name.
    static Names WaitingNames() {
        // Keeps the queue order and gives unknown commands the name "other" instead of skipping
        // them, so positions in the result match positions in the queue.
        Names names;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (auto* probed = dynamic_cast<testsupport::ProbeCommand*>(command)) {
                names.push_back(probed->Name());
            } else if (dynamic_cast<CEnableInputCmd*>(command)) {
                names.push_back("enable input");
            } else {
                names.push_back("other");
            }
        }
        return names;
    }
    // Runs passes until the command has ended and one more; the waiting names of the pass
    // that ended it.
    Names RunToOpen(Command* command) {
        Names atEnd;
        static_cast<void>(Handler().AddCommand(command));
        // The limit turns a command that never ends into a test failure instead of an endless
        // loop. Ended means found neither in the working nor in the waiting queue.
        for (int pass = 0; pass < 200; ++pass) {
            Loop();
            const auto queue = Handler().FindQueue(command);
            if (queue != CGUICommandHandler::Queue::Working && queue != CGUICommandHandler::Queue::Waiting) {
                // The names must be taken before the next pass, because that pass runs the
                // commands that are waiting now.
                atEnd = WaitingNames();
                // What it queued runs (the input's release among it).
                Loop();
                return atEnd;
            }
        }
        ADD_FAILURE() << "the command did not end";
        return atEnd;
    }
    // The command read from its stream element through the device factory.
    static Command* Streamed(const testsupport::ZorvatOpenAnimateSettingPopupCommandDesc& desc) {
        // Gives null when the factory makes another type, so callers assert on the result before
        // using it.
        return dynamic_cast<Command*>(Stream(testsupport::CommandElement(desc)));
    }

    CNavAnimatedPopup* popup = nullptr;
    CNavScrollableList* list = nullptr;
    testsupport::ProbeCommand* end = nullptr;
    Names stored;
};

// Rows 503 and 504 lie on either side of the limit. The fifth row, 504, ends the run without an
// error, with the popup closed, the other object still visible and the input released, even though
// its action asks for a store command.
TEST_F(SettingPopupCommandTest, ARowScrolledOutOfTheShownRowsOpensNothing) {
    Command* command = Literal(kFirstRow + 4, "Upper", "Lower", Command::kStoreButton);
    RunToOpen(command);
    EXPECT_TRUE(popup->IsClosed());
    EXPECT_TRUE(Fields(Command::kUpperField).empty());
    EXPECT_FALSE(Object(kHidden)->IsInvisible());
    EXPECT_FALSE(InputBlocked());
    EXPECT_TRUE(stored.empty());
    EXPECT_TRUE(errors.Errors().empty());
    // The fourth shown row opens it.
    RunToOpen(Literal(kFirstRow + 3, "Upper", "Lower", 0));
    EXPECT_TRUE(popup->IsFullyOpen());
    EXPECT_FALSE(InputBlocked());
}

TEST_F(SettingPopupCommandTest, StreamedModalStillOpensNonModalAndSwapsTheObjects) {
    testsupport::ZorvatOpenAnimateSettingPopupCommandDesc desc;
    desc.entryId = kLoneEntry;
    desc.hiddenId = kHidden;
    desc.actionId = 0;
    // Upper and lower text differ, so reading them from the stream in the wrong order would fail
    // the getter checks.
    desc.upperText = "Upper";
    desc.lowerText = "Lower";
    desc.endCommand = {kProbeCommandId, nullptr};
    desc.base.popupId = kPopup;
    // The stream asks for a modal popup, yet the popup must be missing from the modal stack
    // afterwards: the command overrides the value read by its base.
    desc.base.modal = true;
    Command* command = Streamed(desc);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetEntryId(), kLoneEntry);
    EXPECT_EQ(command->GetHiddenId(), kHidden);
    EXPECT_EQ(command->GetUpperText().GetUtf8(), std::string("Upper"));
    EXPECT_EQ(command->GetLowerText().GetUtf8(), std::string("Lower"));
    ASSERT_NE(command->GetEndCommand(), nullptr);

    RunToOpen(command);
    EXPECT_TRUE(popup->IsFullyOpen());
    EXPECT_FALSE(Events().IsInModalStack(popup));
    // Non-modal: the dialog below is disabled while the popup is open.
    EXPECT_TRUE(dialog->IsDisabled());
    EXPECT_TRUE(Object(kHidden)->IsInvisible());
    CGUIObject* entry = Object(kLoneEntry);
    EXPECT_FALSE(entry->IsInvisible());
    EXPECT_FALSE(entry->IsDisabled());
    EXPECT_TRUE(entry->HasFocussableFlag());
    // Action 0: nothing more.
    EXPECT_EQ(probe.Runs("follow-up"), 0);
    EXPECT_TRUE(stored.empty());
    EXPECT_FALSE(InputBlocked());
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(SettingPopupCommandTest, WithoutALowerTextOnlyTheTallUpperFieldIsMade) {
    // The literal "0" stands for no lower text. The upper field then gets height 70 and several
    // lines, against height 26 and a single line when a lower field is made below it.
    RunToOpen(Literal(kLoneEntry, "Only upper", "0", 0));
    ASSERT_EQ(Fields(Command::kUpperField).size(), 1u);
    EXPECT_TRUE(Fields(Command::kLowerField).empty());
    CGUITextField* upper = Fields(Command::kUpperField)[0];
    EXPECT_EQ(upper->GetRelativeX(), Px(1));
    EXPECT_EQ(upper->GetRelativeY(), Px(34));
    EXPECT_EQ(upper->GetWidth(), Px(478));
    EXPECT_EQ(upper->GetHeight(), Px(70));
    const CGUIText& label = *upper->GetLabel();
    EXPECT_EQ(label.GetTextString().GetUtf8(), std::string("Only upper"));
    EXPECT_EQ(label.GetTextHeight(), Px(69));
    EXPECT_FALSE(label.IsSingleLine());
    EXPECT_EQ(label.GetVerticalAlignment(), 1);
    EXPECT_EQ(label.GetHorizontalAlignment(), 1);
    EXPECT_TRUE(White(label));
    EXPECT_EQ(label.GetFont(), kUpperFont);
}

TEST_F(SettingPopupCommandTest, ALowerTextMakesTheSecondFieldAlignedByTheAction) {
    struct Case {
        Command* command;
        std::string upper;
        std::string lower;
        // Expected horizontal alignment of the lower label; -1 marks a case in which no lower
        // field may exist.
        int32_t horizontal;
    };
    // An empty literal still makes a lower field, since just "0" means none. The store action
    // aligns the lower text with 1, action 0 with 0. Text IDs are looked up, so 20 becomes "T20".
    const std::vector<Case> cases = {
        {Literal(kLoneEntry, "Upper", "Lower", Command::kStoreButton), "Upper", "Lower", 1},
        {Literal(kLoneEntry, "Upper", "", 0), "Upper", "", 0},
        {new Command(kHidden, kLoneEntry, 20, 21, kPopup, 0, 0, end), "T20", "T21", 0},
        {new Command(kHidden, kLoneEntry, 20, 0, kPopup, 0, Command::kEndAction, nullptr), "T20", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upper + "/" + c.lower);
        // The popup is not closed between the cases, so each later command runs on a popup that
        // still has the fields of the one before; the size checks of 1 prove that those were
        // removed.
        RunToOpen(c.command);
        ASSERT_EQ(Fields(Command::kUpperField).size(), 1u);
        CGUITextField* upper = Fields(Command::kUpperField)[0];
        EXPECT_EQ(TextOf(upper), c.upper);
        if (c.horizontal < 0) {
            // A text ID 0 with the literal "0": no lower text.
            EXPECT_TRUE(Fields(Command::kLowerField).empty());
            continue;
        }
        EXPECT_EQ(upper->GetHeight(), Px(26));
        EXPECT_TRUE(upper->GetLabel()->IsSingleLine());
        ASSERT_EQ(Fields(Command::kLowerField).size(), 1u);
        CGUITextField* lower = Fields(Command::kLowerField)[0];
        EXPECT_EQ(lower->GetRelativeX(), Px(66));
        EXPECT_EQ(lower->GetRelativeY(), Px(75));
        EXPECT_EQ(lower->GetWidth(), Px(349));
        EXPECT_EQ(lower->GetHeight(), Px(113));
        const CGUIText& label = *lower->GetLabel();
        EXPECT_EQ(label.GetTextString().GetUtf8(), c.lower);
        EXPECT_EQ(label.GetYOffset(), Px(1));
        EXPECT_EQ(label.GetVerticalAlignment(), 0);
        EXPECT_EQ(label.GetHorizontalAlignment(), c.horizontal);
        EXPECT_FALSE(label.IsSingleLine());
        EXPECT_TRUE(White(label));
        EXPECT_EQ(label.GetFont(), kLowerFont);
    }
    // Every run replaced the fields of the one before.
    EXPECT_EQ(Fields(Command::kUpperField).size(), 1u);
    EXPECT_LE(Fields(Command::kLowerField).size(), 1u);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(SettingPopupCommandTest, StoreActionArmsButton1005OnceOpenAndStoresNothingYet) {
    Command* command = Literal(kLoneEntry, "Upper", "Lower", Command::kStoreButton);
    RunToOpen(command);
    // The slot was asked exactly once, with an empty text and the end command passed on for the
    // store command to use.
    EXPECT_EQ(stored, Names{"520 '' end"});
    auto* button = dynamic_cast<CGUIButton*>(Object(Command::kStoreButton));
    ASSERT_NE(button->GetCommand(), nullptr);
    EXPECT_EQ(static_cast<testsupport::ProbeCommand*>(button->GetCommand())->Name(), "store 520");
    EXPECT_TRUE(probe.Deleted("old store"));
    // Opening only places the store command on the button. Neither it nor the end command may run
    // before the button is used.
    EXPECT_EQ(probe.Runs("store 520"), 0);
    EXPECT_EQ(probe.Runs("end"), 0);
    // A second sequence arms it anew.
    popup->Close();
    // Closing takes handler passes, so the test waits for the closed state before it runs the same
    // command object a second time.
    ASSERT_TRUE(LoopUntil([&] { return popup->IsClosed(); }));
    RunToOpen(command);
    EXPECT_EQ(stored.size(), 2u);
    EXPECT_EQ(Fields(Command::kUpperField).size(), 1u);
    EXPECT_EQ(Fields(Command::kLowerField).size(), 1u);
    // The destructor leaves the end command with the handler.
    RemoveFromCommandHandler(command);
    // One more pass gives the handler the chance to carry out pending deletions; without it the
    // check below could pass too early.
    Loop();
    EXPECT_FALSE(probe.Deleted("end"));
}

TEST_F(SettingPopupCommandTest, EndActionQueuesTheEndCommandAfterTheFollowUpAndTheInputRelease) {
    for (int32_t action : {Command::kEndAction, Command::kSecondEndAction}) {
        SCOPED_TRACE(action);
        testsupport::ZorvatOpenAnimateSettingPopupCommandDesc desc;
        desc.entryId = kLoneEntry;
        desc.hiddenId = kHidden;
        desc.actionId = action;
        desc.upperText = "Upper";
        desc.base.popupId = kPopup;
        // The follow-up belongs to the base part of the stream, while the end command is left
        // unset, so the expected tail is the follow-up and then the input release.
        desc.base.followUp = {kProbeCommandId, nullptr};
        Command* command = Streamed(desc);
        ASSERT_NE(command, nullptr);
        // The stream's end command: none; the probe's "follow-up" is the base's.
        const Names atEnd = RunToOpen(command);
        // Guards the iterator arithmetic below. Just the last two names are compared, since other
        // commands may be waiting in front of them.
        ASSERT_GE(atEnd.size(), 2u);
        EXPECT_EQ(Names(atEnd.end() - 2, atEnd.end()), (Names{"follow-up", "enable input"}));
        RemoveFromCommandHandler(command);
        popup->Close();
        ASSERT_TRUE(LoopUntil([&] { return popup->IsClosed(); }));
    }
    // With an end command it comes last.
    const Names atEnd = RunToOpen(Literal(kLoneEntry, "Upper", "0", Command::kEndAction));
    ASSERT_GE(atEnd.size(), 2u);
    EXPECT_EQ(Names(atEnd.end() - 2, atEnd.end()), (Names{"enable input", "end"}));
    EXPECT_TRUE(stored.empty());
}

TEST_F(SettingPopupCommandTest, MissingObjectsEndTheRunWithAClearErrorAndReleaseTheInput) {
    struct Case {
        std::string name;
        std::function<void()> arrange;
        std::string error;
    };
    // The lambdas read popup and the objects when they are called, not when the table is built, so
    // they stay valid although the fixture is rebuilt after each case.
    const std::vector<Case> cases = {
        {"entry", [this] { delete Object(kLoneEntry); },
         "CZorvatOpenAnimateSettingPopupCommand::Do: The entry object is missing.\n"},
        {"popup", [this] { delete popup; popup = nullptr; },
         "CZorvatOpenAnimateSettingPopupCommand::Do: The popup is missing.\n"},
        {"1030", [this] { delete Object(1030); },
         "CZorvatOpenAnimateSettingPopupCommand::Do: The text field 1030 or 1031 or its label is missing.\n"},
        {"1031 no text field", [this] {
             // A plain object takes over the ID: the lookup by ID succeeds, but the object is no
             // text field and has to be reported like a missing one.
             delete Object(1031);
             new CGUIObject(0, 0, Px(10), Px(10), dialog, 1031);
         },
         "CZorvatOpenAnimateSettingPopupCommand::Do: The text field 1030 or 1031 or its label is missing.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        errors.Clear();
        Command* command = Literal(kLoneEntry, "Upper", "Lower", Command::kEndAction);
        RunToOpen(command);
        // The whole log is compared, so a second message from a later step would fail the case
        // too.
        EXPECT_EQ(errors.Errors(), Names{c.error});
        EXPECT_FALSE(InputBlocked());
        EXPECT_EQ(probe.Runs("end"), 0);
        // Each case destroys part of the dialog, so everything is rebuilt for the next one. The
        // last SetUp is matched by the TearDown that the framework calls after the test.
        TearDown();
        SetUp();
    }
}

TEST_F(SettingPopupCommandTest, AFailureAfterTheBaseOpeningIsCaughtAndReleasesTheInput) {
    // A text ID with no text table loaded: the lookup throws after the popup began opening.
    Localisation().FreeTexts();
    Command* command = new Command(kHidden, kLoneEntry, 20, 21, kPopup, 0, Command::kEndAction, end);
    RunToOpen(command);
    ASSERT_FALSE(errors.Errors().empty());
    // Compares the last entry alone, which leaves room for messages logged before the exception
    // reached the command.
    EXPECT_EQ(errors.Errors().back(),
              "CZorvatOpenAnimateSettingPopupCommand::Do: An exception was caught after opening the popup.\n");
    EXPECT_FALSE(InputBlocked());
    EXPECT_EQ(probe.Runs("end"), 0);
}

TEST_F(SettingPopupCommandTest, StreamVersionTwoIsRefusedBeforeAnythingElseIsRead) {
    testsupport::ZorvatOpenAnimateSettingPopupCommandDesc setting;
    setting.version = 2;
    setting.entryId = kLoneEntry;
    auto* command = new Command();
    EXPECT_THROW(ReadInto(*command, setting), CGUIException);
    EXPECT_EQ(errors.Errors().front(), VersionError("CZorvatOpenAnimateSettingPopupCommand"));
    // The stream carries 520, so an entry ID still at 0 shows that the version check came before
    // the first field was read.
    EXPECT_EQ(command->GetEntryId(), 0);
    RemoveFromCommandHandler(command);

    errors.Clear();
    testsupport::NavOpenMapPopupAdditionalCommandDesc map;
    map.version = 2;
    map.mode = 3;
    // Mode 8 differs from the 3 in the stream, so the later check can tell an untouched command
    // from one that was read.
    auto* prepare = new CNavOpenMapPopupAdditionalCommand(8);
    EXPECT_THROW(ReadInto(*prepare, map), CGUIException);
    EXPECT_EQ(errors.Errors().front(), VersionError("CNavOpenMapPopupAdditionalCommand"));
    EXPECT_EQ(prepare->GetMode(), 8);
    RemoveFromCommandHandler(prepare);

    // Version 1 through the factories: program factory 14 and device factory 113.
    map.version = 1;
    auto* streamedMap = dynamic_cast<CNavOpenMapPopupAdditionalCommand*>(Stream(testsupport::CommandElement(map)));
    ASSERT_NE(streamedMap, nullptr);
    EXPECT_EQ(streamedMap->GetMode(), 3);
    RemoveFromCommandHandler(streamedMap);
    setting.version = 1;
    setting.lowerTextId = 7;
    setting.upperText = "U";
    setting.upperTextId = 9;
    Command* streamed = Streamed(setting);
    ASSERT_NE(streamed, nullptr);
    EXPECT_EQ(streamed->GetEntryId(), kLoneEntry);
    // The description sets no lower text, and the command reads "0", the mark for none. The IDs 7
    // and 9 differ so that swapped reads would show.
    EXPECT_EQ(streamed->GetLowerText().GetUtf8(), std::string("0"));
    EXPECT_EQ(streamed->GetLowerTextId(), 7);
    EXPECT_EQ(streamed->GetUpperTextId(), 9);
    EXPECT_EQ(streamed->GetEndCommand(), nullptr);
    RemoveFromCommandHandler(streamed);
}

}  // namespace settingpopuptest
