/*
 * These tests check that commands can be made in two ways, from a dialog file's stream and through
 * the slots that the dialogs' registration fills. A table describes each streamable command's
 * data, and one test feeds all its rows to the factory in three versions. Other tests read single
 * rows back and compare the attributes. The slot tests create commands, check their class and
 * values, then unregister the dialogs and expect the same slots to return null. Most tests take
 * the commands they made out of the handler again, because none of them is run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/dialogs/commands/CDestructorCommand.h"
#include "app/dialogs/commands/CNavAdjustVolumeBarCmd.h"
#include "app/dialogs/commands/CNavKeyboardCommand.h"
#include "app/dialogs/commands/CNavOpenCloseCountryListCommand.h"
#include "app/dialogs/commands/CNavToggleTMCMessageModeCmd.h"
#include "app/dialogs/commands/CNaviControllerKeyCommand.h"
#include "app/dialogs/commands/CZorvatCheckMapModeBeforeCalculatingCommand.h"
#include "app/dialogs/commands/CZorvatPhoneKeyboardCommand.h"
#include "app/dialogs/commands/CZorvatSelectAllNoneFromListCmd.h"
#include "app/dialogs/commands/CMessageBoxRequester.h"
#include "app/dialogs/commands/CNavDestroyPopupCmd.h"
#include "app/dialogs/commands/CNavLoadPopupCmd.h"
#include "app/dialogs/commands/CNavExecSearchDiaFillerCmd.h"
#include "app/dialogs/commands/CNavHandleMapOptionsCmd.h"
#include "app/dialogs/commands/CRouteNameSearchCmd.h"
#include "app/dialogs/commands/CUserActionReportingCommand.h"
#include "app/dialogs/commands/CZorvatExecSearchDiaFillerCmd.h"
#include "app/dialogs/commands/CZorvatListSelectionCmd.h"
#include "app/dialogs/commands/CZorvatWizardListCommand.h"
#include "app/controls/ControlCommandMaker.h"
#include "app/dialogs/navigation/CCallPopupRequester.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "tests/app/dialogs/commands/GeneralCommandFixture.h"

namespace {

// A command's stream after its factory ID, for each version.
struct StreamRow {
    // Serves as the key for StreamedAs and is searched for in the run-time type name, so it must
    // be spelled exactly like the class.
    std::string className;
    int32_t factoryId;
    // Writes the version and then the fields in the order the class reads them. No row makes its
    // fields depend on the version, so versions 0 and 1 share one layout.
    std::function<void(testsupport::GuiStreamWriter&, int32_t version)> write;
    // The message expected for version 2. The classes differ in their spacing, for example
    // "version is2." in one and "version is 2." in another, and the text has to follow each of
    // them.
    std::string versionError;
};

// An absent text or command is still written as an element; leaving it out would shift every field
// after it.
void WriteNoText(testsupport::GuiStreamWriter& out) { testsupport::WriteGuiTextElement(out, std::nullopt); }
void WriteNoCommand(testsupport::GuiStreamWriter& out) { testsupport::WriteGuiCommandElement(out, {}); }

// The table is built on the first call and lives until the program ends, so lambdas may hold
// references to its rows. The first three rows are also used by index, so new rows belong after
// them.
const std::vector<StreamRow>& StreamRows() {
    static const std::vector<StreamRow> rows = {
        {"CMessageBoxRequester", 51,
         [](testsupport::GuiStreamWriter& out, int32_t version) {
             // The layout id 135 is read back later. After the message and two settings come three
             // pairs, each a text followed by a command, all of them absent here.
             out.Int(version, "Version").Int(135, "Layout");
             WriteNoText(out);
             out.Int(0, "KeepIcon").Bool(false, "Animated");
             for (int i = 0; i < 3; ++i) {
                 WriteNoText(out);
                 WriteNoCommand(out);
             }
         },
         "CMessageBoxRequester::ReadFromStream:             Incompatible class version! Current version is 1, read "
         "version is 2.\n"},
        {"CNavLoadPopupCmd", 34,
         [](testsupport::GuiStreamWriter& out, int32_t version) {
             // The popup id 77, the parent 1061 and both flags are compared again in the test of
             // the popup commands, so a change here needs one there.
             out.Int(version, "Version").Int(77, "Popup").Int(1061, "Parent").Int(0, "FadeRectangle");
             out.Bool(true, "LoadKeyboard").Bool(true, "SetModalDialog");
             WriteNoCommand(out);
         },
         "CNavLoadPopupCmd::ReadFromStream: Incompatible class version! Current version is 1, read version is 2.\n"},
        {"CNavDestroyPopupCmd", 35,
         [](testsupport::GuiStreamWriter& out, int32_t version) {
             // The order differs from the load command: no parent, and the keyboard flag directly
             // after the fade rectangle.
             out.Int(version, "Version").Int(77, "Popup").Int(0, "FadeRectangle").Bool(true, "DestroyKeyboard");
             WriteNoCommand(out);
         },
         "CNavDestroyPopupCmd::ReadFromStream: Incompatible class version! Current version is 1, read version is "
         "2.\n"},
        {"CNavClickedMapCtrlCommand", 28,
         [](testsupport::GuiStreamWriter& out, int32_t version) { out.Int(version, "Version").Int(3, "ControlID"); },
         "CNavClickedMapCtrlCommand::ReadFromStream:             Incompatible class version! Current version is 1, "
         "read version is 2.\n"},
        {"CNavHandleHorizontalCyclicCommands", 46,
         [](testsupport::GuiStreamWriter& out, int32_t version) { out.Int(version, "Version").Int(2, "Direction"); },
         "CNavHandleHorizontalCyclicCommands::ReadFromStream: Incompatible class version! Current version is 1, read "
         "version is 2.\n"},
        {"CNavHandleMapOptionsCmd", 33,
         [](testsupport::GuiStreamWriter& out, int32_t version) {
             out.Int(version, "Version");
             out.Int(7, "Button");
         },
         "CNavHandleMapOptionsCmd::ReadFromStream: Incompatible class version! Current version is 1, read version is 2.\n"},
        {"CNavDeleteRouteCmd", 48,
         [](testsupport::GuiStreamWriter& out, int32_t version) {
             // The version is the whole stream of this command.
             out.Int(version, "Version");
             static_cast<void>(out);
         },
         "CNavDeleteRouteCmd::ReadFromStream: Incompatible class version! Current version is 1, read version is 2.\n"},
        {"CIssueMP3PlayerCmd", 50,
         [](testsupport::GuiStreamWriter& out, int32_t version) {
             out.Int(version, "Version");
             static_cast<void>(out);
         },
         "CIssueMP3PlayerCmd::ReadFromStream: Incompatible class version! Current version is 1, read version is 2.\n"},
        {"CNavExecSearchDiaFillerCmd", 62,
         [](testsupport::GuiStreamWriter& out, int32_t version) {
             out.Int(version, "Version");
             out.Int(894, "Dialog");
         },
         "CNavExecSearchDiaFillerCmd::ReadFromStream: Incompatible class version! Current version is 1, read version is 2.\n"},
        {"CNavValidateIntermediateSearchResultStreamableCmd", 63,
         [](testsupport::GuiStreamWriter& out, int32_t version) {
             out.Int(version, "Version");
             // Two commands follow the version. Both elements are needed even though both are
             // absent.
             WriteNoCommand(out);
             WriteNoCommand(out);
         },
         "CNavValidateIntermediateSearchResultStreamableCmd::ReadFromStream: Incompatible class version! Current version is 1, read version is 2.\n"},
        {"CZorvatToggleWizardBtnCommand", 74,
         [](testsupport::GuiStreamWriter& out, int32_t version) {
             out.Int(version, "Version");
             // Eight ids, 80 to 87, follow one another without a count before them, so the number
             // of passes is part of the layout.
             for (int i = 0; i < 8; ++i) out.Int(80 + i, "Id");
         },
         "CZorvatToggleWizardBtnCommand::ReadFromStream: Incompatible class version! Current version is 1, read version is 2.\n"},
        {"CZorvatExecSearchDiaFillerCmd", 75,
         [](testsupport::GuiStreamWriter& out, int32_t version) {
             out.Int(version, "Version");
             // The stream ends with the refill flag and holds no step; a command read from it
             // reports kKeepStep.
             out.Int(894, "Dialog").Bool(true, "RefillOnly");
         },
         "CZorvatExecSearchDiaFillerCmd::ReadFromStream: Incompatible class version! Current version is 1, read version is 2.\n"},
        {"CZorvatWizardListCommand", 90,
         [](testsupport::GuiStreamWriter& out, int32_t version) {
             out.Int(version, "Version");
             out.Int(50, "List");
         },
         "CZorvatWizardListCommand::ReadFromStream: Incompatible class version! Current version is 1, read version is 2.\n"},
        {"CNavCloseMapPopupAdditionalCommand", 13,
         [](testsupport::GuiStreamWriter& out, int32_t version) { out.Int(version, "Version").Int(5, "EnumID"); },
         "CNavCloseMapPopupAdditionalCommand::ReadFromStream:             Incompatible class version! Current version "
         "is 1, read version is 2.\n"},
        {"CNavKeyboardCommand", 9,
         [](testsupport::GuiStreamWriter& out, int32_t version) { out.Int(version, "Version").Hex(0x41, "KeyCode"); },
         "CNavKeyboardCommand::ReadFromStream:             Incompatible class version! Current version is 1, read "
         "version is2.\n"},
        {"CNavShowTaskbarCommand", 10,
         [](testsupport::GuiStreamWriter& out, int32_t version) { out.Int(version, "Version"); },
         "CNavShowTaskbarCommand::ReadFromStream: Incompatible class version! Current version is 1, read version is "
         "2.\n"},
        {"CNavOpenCloseCountryListCommand", 30,
         [](testsupport::GuiStreamWriter& out, int32_t version) { out.Int(version, "Version").Int(140, "ListID"); },
         "CNavOpenCloseCountryListCommand::ReadFromStream: Incompatible class version!                     Current "
         "version is 1, read version is 2.\n"},
        {"CNavQuitProgramCommand", 52,
         [](testsupport::GuiStreamWriter& out, int32_t version) { out.Int(version, "Version"); },
         "CNavQuitProgramCommand::ReadFromStream: Incompatible class version! Current version is 1, read version is "
         "2.\n"},
        {"CNaviControllerKeyCommand", 55,
         [](testsupport::GuiStreamWriter& out, int32_t version) { out.Int(version, "Version").Int(2, "Key"); },
         "CNaviControllerKeyCommand::ReadFromStream:             Incompatible class version! Current version is 1, "
         "read version is 2.\n"},
        {"CNavAdjustVolumeBarCmd", 56,
         [](testsupport::GuiStreamWriter& out, int32_t version) { out.Int(version, "Version").Int(1, "Action"); },
         "CNavAdjustVolumeBarCmd::ReadFromStream: Incompatible class version! Current version is 1, read version is "
         "2.\n"},
        {"CZorvatPhoneKeyboardCommand", 81,
         [](testsupport::GuiStreamWriter& out, int32_t version) { out.Int(version, "Version").Hex(0x23, "Key"); },
         "CZorvatPhoneKeyboardCommand::ReadFromStream: \t\t\tIncompatible class version! Current version is 1, read "
         "version is2.\n"},
        {"CNavHandleSettingsControlCommands", 39,
         [](testsupport::GuiStreamWriter& out, int32_t version) { out.Int(version, "Version").Int(601, "ObjectID"); },
         "CNavHandleSettingsControlCommands::ReadFromStream:             Incompatible class version! Current version "
         "is 1, read version is2.\n"},
        {"CHandleSettingOptionsCommands", 61,
         [](testsupport::GuiStreamWriter& out, int32_t version) { out.Int(version, "Version").Int(0, "Option"); },
         "CHandleSettingOptionsCommands::ReadFromStream: Incompatible class version! Current version is 1, read version "
         "is 2.\n"},
        {"CZorvatStoreSettingCmd", 112,
         [](testsupport::GuiStreamWriter& out, int32_t version) {
             // The setting code is followed by a command element, which has to be present even
             // when it is empty.
             out.Int(version, "Version").Int(815, "SettingCode");
             WriteNoCommand(out);
         },
         "CZorvatStoreSettingCmd::ReadFromStream: Incompatible class version! Current version is 1, read version is "
         "2.\n"},
        {"CZorvatHandleTMCStatusCmd", 117,
         [](testsupport::GuiStreamWriter& out, int32_t version) { out.Int(version, "Version").Int(1, "Mode"); },
         "CZorvatHandleTMCStatusCmd::ReadFromStream: Incompatible class version! Current version is 1, read version is "
         "2.\n"},
        // The erase questions and the address book's popups.
        {"CNavCloseEraseTargetCommand", 12,
         [](testsupport::GuiStreamWriter& out, int32_t version) {
             // Five numbers in a fixed order; two of them are 0, so this row tests the length of
             // the layout more than the place of each value.
             out.Int(version, "Version").Int(334, "Popup").Int(0, "FadeRectangle").Int(134, "Dialog");
             out.Int(140, "CheckObject").Int(0, "TargetObject");
         },
         "CNavCloseEraseTargetCommand::ReadFromStream: Incompatible class version! Current version is 1, read version "
         "is 2.\n"},
        {"CNavOpenEraseTargetCommand", 15,
         [](testsupport::GuiStreamWriter& out, int32_t version) {
             out.Int(version, "Version").Int(40, "OptionsButton").Int(51, "NoButton").Int(42, "RollMenu");
             // After four numbers a second version begins a nested part with its own fields. It
             // stays at 1 while the outer version changes, so the refusal of version 2 comes from
             // the outer check and carries this class's message.
             out.Int(0, "Unused").Int(1, "Version").Int(335, "Popup").Int(0, "FadeRectangle");
             out.Bool(false, "Modal").Bool(false, "RemoveFollowUp");
             // The follow-up belongs to the nested part and comes after its two flags.
             WriteNoCommand(out);
         },
         "CNavOpenEraseTargetCommand::ReadFromStream: Incompatible class version! Current version is 1, read version "
         "is 2.\n"},
        {"CNavAddressBookOptionsCmd", 37,
         [](testsupport::GuiStreamWriter& out, int32_t version) {
             out.Int(version, "Version").Int(0, "Option");
             WriteNoCommand(out);
         },
         "CNavAddressBookOptionsCmd::ReadFromStream: Incompatible class version! Current version is 1, read version "
         "is 2.\n"},
        {"CZorvatEraseRoutesCommand", 97,
         [](testsupport::GuiStreamWriter& out, int32_t version) {
             // These are the values that the question about erasing routes gives its own erase
             // command.
             out.Int(version, "Version").Int(335, "Action").Int(2, "Second").Int(985, "Third").Int(983, "List");
             out.Int(982, "Fifth");
         },
         "CZorvatEraseRoutesCommand::ReadFromStream: Incompatible class version! Current version is 1, read version "
         "is 2.\n"},
        {"CZorvatEraseTargetCommand", 119,
         [](testsupport::GuiStreamWriter& out, int32_t version) {
             // Same layout as the routes' command; only the factory id decides which class reads
             // it.
             out.Int(version, "Version").Int(335, "Action").Int(2, "Second").Int(1106, "Third").Int(1107, "List");
             out.Int(5, "Fifth");
         },
         "CZorvatEraseTargetCommand::ReadFromStream: Incompatible class version! Current version is 1, read version "
         "is 2.\n"},
        {"CZorvatEraseRoutesConfirmationCmd", 122,
         [](testsupport::GuiStreamWriter& out, int32_t version) { out.Int(version, "Version"); },
         "CZorvatEraseRoutesConfirmationCmd::ReadFromStream: Incompatible class version! Current version is 1, read "
         "version is 2.\n"},
    };
    return rows;
}

class GeneralCommandSlotsTest : public GeneralCommandTest {
protected:
    // The class's row read in version 1.
    template <class Command>
    static Command* StreamedAs(const std::string& className) {
        // Looks the row up by its exact name. A missing row and a command of another class both
        // give null, so callers assert on the result before using it. On success the command is
        // still registered and the caller has to remove it.
        for (const StreamRow& row : StreamRows()) {
            if (row.className != className) continue;
            // The lambda keeps a reference to the row, which is valid because the table is static.
            return dynamic_cast<Command*>(
                Stream({row.factoryId, [&row](testsupport::GuiStreamWriter& out) { row.write(out, 1); }}));
        }
        return nullptr;
    }
};

// Each row is read three times. Versions 0 and 1 must give a command of the named class; version 2
// must throw and log the row's message.
TEST_F(GeneralCommandSlotsTest, StreamableCommandsReadVersionsZeroAndOneAndRefuseTwo) {
    for (const StreamRow& row : StreamRows()) {
        for (int32_t version : {0, 1, 2}) {
            SCOPED_TRACE(row.className + " version " + std::to_string(version));
            // Cleared for every version, so that a message logged earlier cannot satisfy the check
            // below.
            errors.Clear();
            testsupport::GuiCommandElementDesc element{row.factoryId, [&row, version](testsupport::GuiStreamWriter& out) {
                                                           row.write(out, version);
                                                       }};
            if (version == 2) {
                // Nothing is returned when the version is refused, so there is no command to
                // inspect or remove and the loop moves on.
                EXPECT_THROW(Stream(element), CGUIException);
                EXPECT_TRUE(Logged(row.versionError));
                continue;
            }
            CGUICommand* command = Stream(element);
            ASSERT_NE(command, nullptr);
            // The text of a type name depends on the compiler and may have additions around the
            // class name, so the name is searched for inside it and not compared as a whole.
            const std::string name = typeid(*command).name();
            EXPECT_NE(name.find(row.className), std::string::npos);
            // Without this the commands of all rows would pile up in the handler during the loop.
            RemoveFromCommandHandler(command);
        }
    }
}

TEST_F(GeneralCommandSlotsTest, StreamedPopupCommandsKeepTheirAttributes) {
    auto* load = dynamic_cast<CNavLoadPopupCmd*>(Stream({34, [](testsupport::GuiStreamWriter& out) {
                                                             // Row 1 is the load command, and below row 2 is the
                                                             // destroy command and row 0 the message box. Each
                                                             // index has to match the factory id passed beside
                                                             // it, 34, 35 and 51.
                                                             StreamRows()[1].write(out, 1);
                                                         }}));
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->GetPopupDialogId(), 77);
    EXPECT_EQ(load->GetParentObjectId(), 1061);
    EXPECT_TRUE(load->LoadsKeyboard());
    // Modal comes from the stream's last flag; a command made through the slot is not modal, as a
    // later test shows.
    EXPECT_TRUE(load->IsModal());
    auto* destroy = dynamic_cast<CNavDestroyPopupCmd*>(Stream({35, [](testsupport::GuiStreamWriter& out) {
                                                                  StreamRows()[2].write(out, 1);
                                                              }}));
    ASSERT_NE(destroy, nullptr);
    EXPECT_EQ(destroy->GetPopupDialogId(), 77);
    EXPECT_TRUE(destroy->DestroysKeyboard());
    auto* box = dynamic_cast<CMessageBoxRequester*>(Stream({51, [](testsupport::GuiStreamWriter& out) {
                                                               StreamRows()[0].write(out, 1);
                                                           }}));
    ASSERT_NE(box, nullptr);
    // A message box read from a stream reports itself as reusable.
    EXPECT_TRUE(box->IsReusable());
    EXPECT_EQ(box->GetLayoutDialogId(), 135);
    // The row wrote an absent text, which must arrive as null and not as an empty message.
    EXPECT_EQ(box->GetMessage(), nullptr);
    // The casts give the braced list one element type, without which the loop would not compile.
    for (CGUICommand* command : {static_cast<CGUICommand*>(load), static_cast<CGUICommand*>(destroy),
                                 static_cast<CGUICommand*>(box)}) {
        RemoveFromCommandHandler(command);
    }
}

TEST_F(GeneralCommandSlotsTest, StreamedKeyCommandsKeepTheirAttributes) {
    auto* key = StreamedAs<CNavKeyboardCommand>("CNavKeyboardCommand");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->GetKeyCode(), 0x41u);
    auto* phone = StreamedAs<CZorvatPhoneKeyboardCommand>("CZorvatPhoneKeyboardCommand");
    ASSERT_NE(phone, nullptr);
    // The streamed number arrives as the character, 0x23, while the key code stays 0. The other
    // keyboard command above stores its number as the key code.
    EXPECT_EQ(phone->GetKeyCharacter(), 0x23u);
    EXPECT_EQ(phone->GetKeyCode(), 0u);
    auto* controller = StreamedAs<CNaviControllerKeyCommand>("CNaviControllerKeyCommand");
    ASSERT_NE(controller, nullptr);
    // The number 2 in the row has to mean kUp, and below 1 has to mean kSofter, so these checks
    // tie the file's numbers to the enumerators.
    EXPECT_EQ(controller->GetKey(), CNaviControllerKeyCommand::kUp);
    auto* volume = StreamedAs<CNavAdjustVolumeBarCmd>("CNavAdjustVolumeBarCmd");
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->GetAction(), CNavAdjustVolumeBarCmd::kSofter);
    auto* countries = StreamedAs<CNavOpenCloseCountryListCommand>("CNavOpenCloseCountryListCommand");
    ASSERT_NE(countries, nullptr);
    EXPECT_EQ(countries->GetListId(), 140);
    // The stream ends with the list id, so a streamed command has no follow-up.
    EXPECT_EQ(countries->GetFollowUpCommand(), nullptr);
    for (CGUICommand* command : std::vector<CGUICommand*>{key, phone, controller, volume, countries}) {
        RemoveFromCommandHandler(command);
    }
}

// Every slot is called twice, once while the dialogs are registered and once after they are not.
// The same function objects serve both rounds, since a slot looks for its creator only when Create
// is called.
TEST_F(GeneralCommandSlotsTest, KeyCommandSlotsMakeTheirClassesUntilUnregistered) {
    struct Made {
        std::string className;
        std::function<CGUICommand*()> make;
    };
    // One probe command is the follow-up throughout the test. It is left out of the removals
    // below, which cover only what the slots made.
    CGUICommand* follow = probe.Make("follow");
    const std::vector<Made> slots = {
        {"CNavKeyboardCommand", [] { return upper::navKeyboardCommand.Create(); }},
        {"CNavShowTaskbarCommand", [] { return upper::navShowTaskbarCommand.Create(); }},
        {"CNavOpenCloseCountryListCommand", [] { return upper::navOpenCloseCountryListCommand.Create(); }},
        {"CNavQuitProgramCommand", [] { return upper::navQuitProgramCommand.Create(); }},
        {"CNaviControllerKeyCommand", [] { return upper::naviControllerKeyCommand.Create(); }},
        {"CNavAdjustVolumeBarCmd", [] { return upper::navAdjustVolumeBarCmd.Create(); }},
        {"CZorvatPhoneKeyboardCommand", [] { return upper::zorvatPhoneKeyboardCommand.Create(); }},
        {"CNavSelectorDescriptionCmd", [] { return upper::navSelectorDescriptionCmd.Create(); }},
        {"CZorvatCheckMapModeBeforeCalculatingCommand",
         [follow] { return upper::zorvatCheckMapModeBeforeCalculatingCommand.Create(follow); }},
        {"CNavToggleTMCMessageModeCmd", [] { return upper::navToggleTMCMessageModeCmdFor.Create(7); }},
        {"CZorvatChangeButtonStateCmd", [] { return upper::zorvatChangeButtonStateCmd.Create(983); }},
        {"CZorvatSelectAllNoneFromListCmd", [] { return upper::zorvatSelectAllNoneFromListCmd.Create(1107, 2, 1); }},
    };
    // This round checks the class only. The commands that take arguments are made once more below,
    // where their values are compared.
    for (const Made& made : slots) {
        SCOPED_TRACE(made.className);
        CGUICommand* command = made.make();
        ASSERT_NE(command, nullptr);
        EXPECT_NE(std::string(typeid(*command).name()).find(made.className), std::string::npos);
        RemoveFromCommandHandler(command);
    }
    // The loop has already removed its own command, so a new one is made to look at the follow-up.
    auto* check = dynamic_cast<CZorvatCheckMapModeBeforeCalculatingCommand*>(
        upper::zorvatCheckMapModeBeforeCalculatingCommand.Create(follow));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetFollowUp(), follow);
    auto* toggle = dynamic_cast<CNavToggleTMCMessageModeCmd*>(upper::navToggleTMCMessageModeCmdFor.Create(7));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->GetMessageId(), 7);
    // The three arguments land in order: 1107 as the list id, 2 as the second id and 1 as the
    // value of GetSelectNone.
    auto* select = dynamic_cast<CZorvatSelectAllNoneFromListCmd*>(upper::zorvatSelectAllNoneFromListCmd.Create(1107, 2, 1));
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->GetListId(), 1107);
    EXPECT_EQ(select->GetSecondId(), 2);
    EXPECT_EQ(select->GetSelectNone(), 1);
    for (CGUICommand* command : std::vector<CGUICommand*>{check, toggle, select}) RemoveFromCommandHandler(command);

    // Emptying the slots here does not affect other tests, because the fixture's SetUp registers
    // the dialogs anew each time.
    UnregisterDialogs();
    errors.Clear();
    std::vector<std::string> expected;
    for (const Made& made : slots) {
        EXPECT_EQ(made.make(), nullptr);
        // One message for each call, in call order and naming the class. The errors were cleared
        // just before, so the complete list can be compared.
        expected.push_back("UpperClasses: no creator for " + made.className + ".\n");
    }
    EXPECT_EQ(errors.Errors(), expected);
}

// Follows the popup, message box, destructor and reporting commands from creation with arguments
// to the empty slots after unregistering.
TEST_F(GeneralCommandSlotsTest, SlotsMakeTheseClassesUntilUnregistered) {
    CGUICommand* follow = probe.Make("follow");
    // Arguments in order: popup 77, parent object 1061, fade rectangle 3, the keyboard flag and
    // the follow-up. Modality is not among them, and the command made this way is not modal.
    auto* load = dynamic_cast<CNavLoadPopupCmd*>(upper::navLoadPopupCmdFor.Create(77, 1061, 3, true, follow));
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->GetFadeRectangleId(), 3);
    EXPECT_EQ(load->GetFollowUp(), follow);
    EXPECT_FALSE(load->IsModal());
    // The destroy slot takes the fade object itself, while the command reports its id, 9. The
    // object is a local that stays alive until the end of the test.
    CGUIObject fade(0, 0, 0, 0, nullptr, 9);
    auto* destroy = dynamic_cast<CNavDestroyPopupCmd*>(upper::navDestroyPopupCmdFor.Create(77, &fade, true, nullptr));
    ASSERT_NE(destroy, nullptr);
    EXPECT_EQ(destroy->GetFadeRectangleId(), 9);
    EXPECT_TRUE(destroy->DestroysKeyboard());
    CGUICommand* requester = upper::messageBoxRequester.Create();
    EXPECT_NE(dynamic_cast<CMessageBoxRequester*>(requester), nullptr);
    // The slot accepts null for all five pointers and still makes a command.
    CGUICommand* destructor = upper::destructorCommand.Create(nullptr, nullptr, nullptr, nullptr, nullptr, false);
    EXPECT_NE(dynamic_cast<CDestructorCommand*>(destructor), nullptr);
    // The first argument is the command reported on, here the destructor command made above.
    CGUICommand* reporting = upper::userActionReportingCommand.Create(destructor, follow, nullptr);
    ASSERT_NE(dynamic_cast<CUserActionReportingCommand*>(reporting), nullptr);
    EXPECT_EQ(dynamic_cast<CUserActionReportingCommand*>(reporting)->GetTarget(), destructor);
    // Changes the existing command in place: its last argument becomes the follow-up, while null
    // is passed for the one before it.
    upper::userActionReportingSetTargets.Call(reporting, nullptr, follow);
    EXPECT_EQ(dynamic_cast<CUserActionReportingCommand*>(reporting)->GetFollowUp(), follow);
    // The commands made above are removed before the slots are emptied; follow is not among them.
    for (CGUICommand* command : {static_cast<CGUICommand*>(load), static_cast<CGUICommand*>(destroy), requester,
                                 destructor, reporting}) {
        RemoveFromCommandHandler(command);
    }
    // The factories' IDs reach them too.
    EXPECT_NE(dynamic_cast<CCallPopupRequester*>(upper::callPopupRequester.Create()), nullptr);

    UnregisterDialogs();
    errors.Clear();
    // This is a different slot from the one used above, yet the message names the same class. The
    // message box likewise has two slots, one without arguments and one taking a request.
    EXPECT_EQ(upper::navLoadPopupCmd.Create(), nullptr);
    EXPECT_EQ(upper::navDestroyPopupCmdFor.Create(77, nullptr, false, nullptr), nullptr);
    EXPECT_EQ(upper::messageBoxRequest.Create(upper::MessageBoxRequest{}), nullptr);
    // The comparison covers the whole list, so each failed call must log exactly one message, in
    // this order.
    EXPECT_EQ(errors.Errors(), (std::vector<std::string>{"UpperClasses: no creator for CNavLoadPopupCmd.\n",
                                                         "UpperClasses: no creator for CNavDestroyPopupCmd.\n",
                                                         "UpperClasses: no creator for CMessageBoxRequester.\n"}));
}

TEST_F(GeneralCommandSlotsTest, SearchDialogAndWizardSlotsMakeTheirClasses) {
    // The second argument, 1, becomes the refill flag and the third, 3, the step.
    auto* refill = dynamic_cast<CZorvatExecSearchDiaFillerCmd*>(upper::zorvatExecSearchDiaFillerCmdFor.Create(939, 1, 3));
    ASSERT_NE(refill, nullptr);
    EXPECT_TRUE(refill->IsRefillOnly());
    EXPECT_EQ(refill->GetStep(), 3);
    auto* exec = dynamic_cast<CNavExecSearchDiaFillerCmd*>(upper::navExecSearchDiaFillerCmdFor.Create(894));
    ASSERT_NE(exec, nullptr);
    EXPECT_EQ(exec->GetDialogObjectId(), 894);
    // Nine ids are passed as one list. Index 7 counts from 0, so it picks the eighth, 936, which
    // shows that the list arrives in order.
    auto* back = dynamic_cast<CZorvatListSelectionCmd*>(
        upper::zorvatListSelectionCmd.Create({939, 52, 131, 122, 123, 124, 0, 936, 0}));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetIds()[7], 936);
    // This slot belongs to ControlCommandMaker and not to the upper ones, but the same
    // registration fills it.
    auto* list = dynamic_cast<CZorvatWizardListCommand*>(ControlCommandMaker::zorvatWizardListCommand.Create(50));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetListId(), 50);
    auto* options = dynamic_cast<CNavHandleMapOptionsCmd*>(upper::navHandleMapOptionsCmdFor.Create(7));
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->GetButton(), 7);
    // The slot returns the base type of the list searches, so the cast is needed to see that it
    // made the route name search.
    CNavListSearchCommand* names = upper::routeNameSearchCmd.Create(10);
    ASSERT_NE(dynamic_cast<CRouteNameSearchCmd*>(names), nullptr);
    // Streamed: the refill command keeps the step that leaves the dialog's own.
    auto* streamed = dynamic_cast<CZorvatExecSearchDiaFillerCmd*>(Stream({75, [](testsupport::GuiStreamWriter& out) {
                                                                              out.Int(1, "Version").Int(47, "Dialog");
                                                                              out.Bool(true, "RefillOnly");
                                                                          }}));
    ASSERT_NE(streamed, nullptr);
    // The dialog id 47 differs from the 939 used for the slot above, so the value must come from
    // this stream.
    EXPECT_EQ(streamed->GetDialogObjectId(), 47);
    EXPECT_TRUE(streamed->IsRefillOnly());
    EXPECT_EQ(streamed->GetStep(), CZorvatExecSearchDiaFillerCmd::kKeepStep);

    // Only the null results are checked here. One slot from each of the two groups, and one not
    // used earlier in this test, show that unregistering empties them alike.
    UnregisterDialogs();
    errors.Clear();
    EXPECT_EQ(upper::zorvatExecSearchDiaFillerCmdFor.Create(939, 1, 3), nullptr);
    EXPECT_EQ(ControlCommandMaker::zorvatWizardListCommand.Create(50), nullptr);
    EXPECT_EQ(upper::navHandleHorizontalCyclicCommands.Create(), nullptr);
}

}  // namespace
