#include <gtest/gtest.h>

#include <climits>

#include "app/shell/CNavHotkeysIndirectBehaviour.h"
#include "app/shell/CNavSelectorDescriptionBehaviour.h"
#include "app/shell/factories/CUserFactory.h"
#include "app/shell/factories/CZorvatUserFactory.h"
#include "gui/framework/CGUICommandHandler.h"
#include "tests/app/shell/factories/FactoryFixture.h"

namespace {

// One expected result. The text is compared whole with RecordedCommand::Made, so a changed
// constructor argument fails the test just as a wrong class does.
struct CommandRow {
    int32_t id;
    const char* made;  // class and constructor arguments
};

// The IDs both factories must know, from 1 to 63. The gaps at 32, 41, 53 and 57 to 60 are
// deliberate and are tested as invalid further down, so an ID added here has to leave that list.
// Several IDs may share a class and differ in an argument: 19, 20 and 21 make CSearchList19Cmd
// with 0, 1 and 2 in front.
const CommandRow kGeneralCommands[] = {
    {1, "CNavOpenRollMenuCommand()"},
    {2, "CNavCloseRollMenuCommand()"},
    {3, "CNavCloseOpenRollMenuCommand()"},
    {4, "CNavOpenAnimatePopupCommand()"},
    {5, "CNavCloseAnimatePopupCommand()"},
    {6, "CNavSwitchDialogCommand(-1, -1, 0, null, true)"},
    {7, "CNavOpenEnlargeMenuCommand()"},
    {8, "CNavCloseEnlargeMenuCommand()"},
    {9, "CNavKeyboardCommand()"},
    {10, "CNavShowTaskbarCommand()"},
    {11, "CSearchList11Cmd(10)"},
    {12, "CNavCloseEraseTargetCommand()"},
    {13, "CNavCloseMapPopupAdditionalCommand(40)"},
    {14, "CNavOpenMapPopupAdditionalCommand(8)"},
    {15, "CNavOpenEraseTargetCommand()"},
    {16, "CSearchList16Cmd(10, 0)"},
    {17, "CSearchList17Cmd(10)"},
    {18, "CSearchList18Cmd(10)"},
    {19, "CSearchList19Cmd(0, 15, 1)"},
    {20, "CSearchList19Cmd(1, 15, 1)"},
    {21, "CSearchList19Cmd(2, 15, 1)"},
    {22, "CNamedPoiSearchListCmd(0, 10)"},
    {23, "CNamedPoiSearchListCmd(1, 10)"},
    {24, "CNamedPoiSearchListCmd(2, 10)"},
    {25, "CPoiCategorySearchListCmd(0, 10)"},
    {26, "CPoiCategorySearchListCmd(1, 10)"},
    {27, "CPoiCategorySearchListCmd(2, 10)"},
    {28, "CNavClickedMapCtrlCommand()"},
    {29, "CNavCloseRoutePlanningSubMenuCommand()"},
    {30, "CNavOpenCloseCountryListCommand()"},
    {31, "CNavHandleRoutePlanningPopupCommand()"},
    {33, "CNavHandleMapOptionsCmd()"},
    {34, "CNavLoadPopupCmd()"},
    {35, "CNavDestroyPopupCmd()"},
    {36, "CNavHandleGPSPopupCmd()"},
    {37, "CNavAddressBookOptionsCmd()"},
    {38, "CNavHandleRouteManagerCmd()"},
    {39, "CNavHandleSettingsControlCommands()"},
    {40, "CNavHandleSaveTargetPopupCmd()"},
    {42, "CNavHandleInfoPopupCmd()"},
    {43, "CNavHandleStoreRoutePopupCmd()"},
    {44, "CNavHandleSettingsPopupCmd()"},
    {45, "CNavHandleSettings2PopupCmd()"},
    {46, "CNavHandleHorizontalCyclicCommands()"},
    {47, "CNavHandleFastAccessPopupCmd()"},
    {48, "CNavDeleteRouteCmd()"},
    {49, "CNavHandleTMCStatusPopupCmd()"},
    {50, "CIssueMP3PlayerCmd()"},
    {51, "CMessageBoxRequester()"},
    {52, "CNavQuitProgramCommand()"},
    {54, "CNavHandleTMCInformationSelectionPopupCmd()"},
    {55, "CNaviControllerKeyCommand()"},
    {56, "CNavAdjustVolumeBarCmd()"},
    {61, "CHandleSettingOptionsCommands()"},
    {62, "CNavExecSearchDiaFillerCmd()"},
    {63, "CNavValidateIntermediateSearchResultStreamableCmd()"},
};

// The IDs that the device factory adds after 63, up to 125. IDs 71 and 72 expect the very same
// text. The general factory must refuse this range, which the invalid ID test samples with 64, 67
// and 125.
const CommandRow kDeviceCommands[] = {
    {64, "CZorvatOpenAnimatePopupMenuCommand()"},
    {65, "CZorvatCloseAnimatePopupMenuCommand()"},
    {66, "CZorvatCloseOpenPopupMenuCommand()"},
    {67, "ZorvatSwitchDialogCommand(-1, -1, 0, null, true)"},
    {68, "CZorvatBluetoothStartStopCommand()"},
    {69, "CZorvatBluetoothStartSearchDeviceCommand()"},
    {70, "CZorvatBluetoothStopSearchDeviceCommand()"},
    {71, "CZorvatBluetoothDiscoverableCommand()"},
    {72, "CZorvatBluetoothDiscoverableCommand()"},
    {73, "CZorvatBluetoothPlaceCallCommand(null, null)"},
    {74, "CZorvatToggleWizardBtnCommand()"},
    {75, "CZorvatExecSearchDiaFillerCmd()"},
    {76, "CZorvatBluetoothRejectCallCommand()"},
    {77, "CZorvatBluetoothAcceptCallCommand()"},
    {78, "CZorvatBluetoothEndCallCommand(0)"},
    {79, "CCallPopupRequester()"},
    {80, "CZorvatHandleConfirmationOptionsCmd()"},
    {81, "CZorvatPhoneKeyboardCommand()"},
    {82, "CZorvatBluetoothClearConnectInfoCommand()"},
    {83, "CZorvatBluetoothAudioConnectCommand()"},
    {84, "CZorvatBluetoothAudioDisconnectCommand(0)"},
    {85, "CZorvatBluetoothCallPresetCommand(0, -1)"},
    {86, "CZorvatBluetoothCallCurrentDestinationCommand()"},
    {90, "CZorvatWizardListCommand()"},
    {91, "CZorvatBluetoothCancelSearchDeviceCommand()"},
    {93, "CZorvatPhoneBook93Cmd()"},
    {94, "CZorvatPhoneBook94Cmd()"},
    {95, "CZorvatPhoneBookSelectAllCmd()"},
    {96, "CZorvatPhoneBookDeselectAllCmd()"},
    {97, "CZorvatEraseListEntriesCommand()"},
    {98, "CZorvatDeleteRecentCallCmd()"},
    {99, "CZorvatBluetoothPasswordHandleCommand(1)"},
    {100, "CZorvatPressHomeButtonCommand()"},
    {101, "CZorvatPhoneBook101Cmd()"},
    {102, "CZorvatPhoneBook102Cmd()"},
    {103, "CZorvatBluetoothRealStopCommand(0)"},
    {104, "CZorvatBluetoothPasswordSettingsCommand()"},
    {105, "CZorvatBluetoothPasswordModeCommand(0)"},
    {106, "CZorvatDeleteRecentCallConfirmationCmd()"},
    {107, "CZorvatDeletePhoneBookEntriesConfirmationCmd()"},
    {108, "CZorvatValidateBluetoothStreamableCmd()"},
    {110, "CZorvatBluetoothConfirmCancelSearchDeviceCommand(0)"},
    {111, "CZorvatBluetoothRealStartCmd(null)"},
    {112, "CZorvatStoreSettingCmd()"},
    {113, "CNavOpenAnimatePopupExtCommand()"},
    {114, "ZorvatDemoManagerCommand()"},
    {115, "CZorvatHandleGPSPopupCmd()"},
    {117, "CZorvatHandleTMCStatusCmd()"},
    {119, "CZorvatEraseTargetCommand()"},
    {122, "CZorvatEraseRoutesConfirmationCmd()"},
    {123, "CZorvatCheckRunningSimulationCommand(0)"},
    {124, "CZorvatNavigateBtnCommand()"},
    {125, "CZorvatDisclaimerOKBtnCommand()"},
};

class CommandFactoryTest : public FactoryTest {
protected:
    // Loads with an empty stream, since the recorded commands need no data here. The result is
    // null when the factory returns another type, so callers check it before use. The pointer is
    // not the caller's to delete, as the command sits in the handler's queue.
    RecordedCommand* Load(CGUIFactory& factory, int32_t id) {
        return dynamic_cast<RecordedCommand*>(LoadFromBytes({}, [&] { return factory.LoadCommand(id); }));
    }
    // The expected prefix is CUserFactory for the device factory too, because an ID unknown to
    // both ends in the general factory's message. For 92 the text is "CUserFactory::LoadCommand:
    // Invalid command ID 92." and a line feed.
    static std::string Invalid(int32_t id) {
        return "CUserFactory::LoadCommand: Invalid command ID " + std::to_string(id) + ".\n";
    }
    // A command element as the kit reads it: tag, ID, tag.
    CGUICommand* LoadElement(int32_t id) {
        // Unlike Load, this goes through the kit's static entry point, so a user factory instance
        // has to be created first.
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteGuiIdElement(out, id);
        return LoadFromBytes(out.Bytes(), [] { return CGUIFactory::LoadCommandFromStream(); });
    }
    // Dereferences the handler, so it must not be called once the GUI root, and the handler with
    // it, is gone.
    int32_t Idle() { return CGUICommandHandler::GetInstance()->GetQueueLength(CGUICommandHandler::Queue::Idle); }
};

TEST_F(CommandFactoryTest, EveryTableIdMakesItsClassWithItsArgumentsAndReadsIt) {
    CUserFactory general;
    CZorvatUserFactory device;
    // The general table is run against both factories, because the device factory has to keep
    // making the general classes besides its own.
    const struct {
        CGUIFactory* factory;
        const CommandRow* begin;
        const CommandRow* end;
    } tables[] = {{&general, std::begin(kGeneralCommands), std::end(kGeneralCommands)},
                  {&device, std::begin(kGeneralCommands), std::end(kGeneralCommands)},
                  {&device, std::begin(kDeviceCommands), std::end(kDeviceCommands)}};
    for (const auto& table : tables) {
        for (const CommandRow* row = table.begin; row != table.end; ++row) {
            RecordedCommand* command = Load(*table.factory, row->id);
            ASSERT_NE(command, nullptr) << row->id;
            EXPECT_EQ(command->Made(), row->made);
            EXPECT_TRUE(command->WasRead()) << row->id;
            // A command is expected to be registered in the idle queue by the time the factory
            // returns it, which is why the test deletes nothing.
            EXPECT_EQ(CGUICommandHandler::GetInstance()->FindQueue(command), CGUICommandHandler::Queue::Idle);
        }
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(CommandFactoryTest, IdsWithoutAClassAreInvalidCommandIdsOfTheGeneralFactory) {
    CUserFactory general;
    CZorvatUserFactory device;
    // Holds the gaps of the general table, 0 below its first ID, 126 just past the last device ID,
    // and negative and extreme values.
    const int32_t bothInvalid[] = {0, 32, 41, 53, 57, 58, 59, 60, 126, -1, INT_MIN, INT_MAX};
    // The gaps inside the device range; the general factory has to refuse these as well.
    const int32_t deviceGaps[] = {87, 88, 89, 92, 109, 116, 118, 120, 121};
    std::vector<std::pair<CGUIFactory*, int32_t>> cases;
    for (int32_t id : bothInvalid) cases.insert(cases.end(), {{&general, id}, {&device, id}});
    for (int32_t id : deviceGaps) cases.insert(cases.end(), {{&general, id}, {&device, id}});
    // Valid for the device factory, so just the general one is asked. Together this makes 12 * 2 +
    // 9 * 2 + 3 = 45 cases.
    for (int32_t id : {64, 67, 125}) cases.push_back({&general, id});
    for (const auto& [factory, id] : cases) {
        // Without clearing, the one-element comparison below would fail from the second case on.
        errors.Clear();
        // The init captures copy factory and id because C++17 does not let a lambda capture
        // structured bindings by default capture.
        EXPECT_EQ(ThrownText([&, f = factory, i = id] { Load(*f, i); }), Invalid(id));
        EXPECT_EQ(errors.Errors(), std::vector<std::string>{Invalid(id)});
    }
    // The record is never cleared in the loop, so this covers all the cases at once: no refused ID
    // reached a creator.
    EXPECT_TRUE(record.made.empty());
}

TEST_F(CommandFactoryTest, TheKitAsksOnlyForIdsOtherThanZero) {
    CZorvatUserFactory::CreateInstance();
    // The factory itself throws for 0, as the test above shows, so a plain null means that the kit
    // did not ask it.
    EXPECT_EQ(LoadElement(0), nullptr);
    CGUICommand* made = LoadElement(64);
    ASSERT_NE(dynamic_cast<RecordedCommand*>(made), nullptr);
    EXPECT_EQ(static_cast<RecordedCommand*>(made)->Made(), "CZorvatOpenAnimatePopupMenuCommand()");
    // The text that arrives through the kit is merely required to be non-empty; the factory's own
    // message is looked for in the error log.
    EXPECT_NE(ThrownText([&] { LoadElement(92); }), "");
    EXPECT_TRUE(Logged(Invalid(92)));
    // A single entry proves that neither 0 nor 92 led to a command being made.
    EXPECT_EQ(record.made, std::vector<std::string>{"CZorvatOpenAnimatePopupMenuCommand()"});
}

TEST_F(CommandFactoryTest, AClassWithoutCreatorIsToldApartFromAnInvalidId) {
    CZorvatUserFactory device;
    // An empty slot leaves the ID known but its class without a creator. The message then names ID
    // and class, where an invalid ID would give the number alone.
    upper::navSwitchDialogCommand.Clear();
    upper::zorvatOpenAnimatePopupMenuCommand.Clear();
    EXPECT_EQ(ThrownText([&] { Load(device, 6); }),
              "CUserFactory::LoadCommand: Command ID 6 (CNavSwitchDialogCommand) is not available.\n");
    EXPECT_EQ(ThrownText([&] { Load(device, 64); }),
              "CUserFactory::LoadCommand: Command ID 64 (CZorvatOpenAnimatePopupMenuCommand) is not available.\n");
    // Here the slot is filled but its creator fails, which has a third wording of its own.
    record.creatorsFail = true;
    EXPECT_EQ(ThrownText([&] { Load(device, 19); }),
              "CUserFactory::LoadCommand: Command ID 19 (CSearchList19Cmd) could not be created.\n");
}

TEST_F(CommandFactoryTest, ACommandThatFailsToReadLeavesTheHandlerAndIsFreed) {
    CZorvatUserFactory device;
    // Comparing with this length after a failure shows that the command was taken out of the queue
    // again; a leftover entry would point to freed memory.
    const int32_t idleBefore = Idle();
    // One command from the general table and one from the device table, so both ways of making a
    // command are covered.
    const struct {
        int32_t id;
        const char* className;
        const char* made;
    } cases[] = {{13, "CNavCloseMapPopupAdditionalCommand", "CNavCloseMapPopupAdditionalCommand(40)"},
                 {111, "CZorvatBluetoothRealStartCmd", "CZorvatBluetoothRealStartCmd(null)"}};
    for (const auto& c : cases) {
        record.failingRead = c.className;
        record.freed.clear();
        // The exception keeps the text of the command's own read function, with no prefix or
        // wording added by the factory.
        EXPECT_EQ(ThrownText([&] { Load(device, c.id); }),
                  "RecordedCommand::ReadFromStream: Incompatible class version! Current version is 1, read version is "
                  "2.\n");
        // Exactly one entry is expected, so a command that is leaked or freed twice fails here.
        EXPECT_EQ(record.freed, std::vector<std::string>{c.made});
        EXPECT_EQ(Idle(), idleBefore);
    }
    // Without a command handler the command is deleted all the same.
    root.reset();
    // Resetting the root removed the handler, and this makes sure of it before the factory has to
    // delete the command without a queue to take it from.
    ASSERT_EQ(CGUICommandHandler::GetInstance(), nullptr);
    record.freed.clear();
    record.failingRead = "CNavCloseMapPopupAdditionalCommand";
    EXPECT_NE(ThrownText([&] { Load(device, 13); }), "");
    EXPECT_EQ(record.freed, std::vector<std::string>{"CNavCloseMapPopupAdditionalCommand(40)"});
}

class BehaviourFactoryTest : public FactoryTest {
protected:
    // Writes the values as consecutive integers, which the behaviour reads back in the same order.
    // Ownership passes to the returned pointer, so a behaviour that is not kept is freed at the
    // end of the statement.
    std::unique_ptr<CGUIAttachedBehaviour> Load(CGUIFactory& factory, int32_t id, std::vector<int32_t> values) {
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        for (int32_t value : values) out.Int(value);
        return std::unique_ptr<CGUIAttachedBehaviour>(
            LoadFromBytes(out.Bytes(), [&] { return factory.LoadBehaviour(id); }));
    }
};

TEST_F(BehaviourFactoryTest, IdsOneAndTwoMakeTheProgramsBehavioursReadFromTheStream) {
    CUserFactory general;
    CZorvatUserFactory device;
    // The casts give the list one element type; two different factory pointer types could not be
    // deduced.
    for (CGUIFactory* factory : {static_cast<CGUIFactory*>(&general), static_cast<CGUIFactory*>(&device)}) {
        // The 1 is the class version and 42 the target ID, which must come back from GetTargetID.
        std::unique_ptr<CGUIAttachedBehaviour> indirect = Load(*factory, 1, {1, 42});
        ASSERT_NE(dynamic_cast<CNavHotkeysIndirectBehaviour*>(indirect.get()), nullptr);
        EXPECT_EQ(static_cast<CNavHotkeysIndirectBehaviour*>(indirect.get())->GetTargetID(), 42);
        EXPECT_NE(dynamic_cast<CNavSelectorDescriptionBehaviour*>(Load(*factory, 2, {1}).get()), nullptr);
        // 3 is the first ID past the two known ones. The stream stays empty, since a refused ID
        // has nothing to read.
        for (int32_t id : {3, 0, -1, INT_MIN, INT_MAX}) {
            EXPECT_EQ(ThrownText([&] { Load(*factory, id, {}); }),
                      "CUserFactory::LoadBehaviour: Invalid behaviour ID " + std::to_string(id) + ".\n");
        }
        // A version error passes unchanged; the behaviour is freed (the leak check sees it).
        EXPECT_NE(ThrownText([&] {
                      // Version 2 where 1 is current. The message is searched for inside the text,
                      // so what stands in front of it is left open.
                      Load(*factory, 1, {2});
                  }).find("Incompatible class version! Current version is 1, read version is 2.\n"),
                  std::string::npos);
    }
}

TEST_F(BehaviourFactoryTest, AnInvalidBehaviourInADialogFileFailsTheLoad) {
    // The dialog loader finds the factory through this instance and not through a parameter.
    CUserFactory::CreateInstance();
    testsupport::GuiObjectDesc object = testsupport::GuiPlain(0, 0, 10, 10, 2);
    object.behaviourId = 3;
    EXPECT_NE(ThrownText([&] { LoadDialog(testsupport::GuiComposite(0, 0, 480, 272, 1, {object})); }), "");
    // The factory's message must be in the log, which shows that the load failed over the
    // behaviour and not for another reason.
    EXPECT_TRUE(Logged("CUserFactory::LoadBehaviour: Invalid behaviour ID 3.\n"));
}

}  // namespace
