// The settings menu's options (version box, calibration, factory settings), the settings
// control's click command and the menu animation switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/settings/CNavSettingsControl.h"
#include "app/dialogs/commands/CHandleSettingOptionsCommands.h"
#include "app/dialogs/commands/CNavHandleSettingsControlCommands.h"
#include "app/dialogs/commands/CNavLoadPopupCmd.h"
#include "app/dialogs/commands/CSetMenuAnimationPropertyCmd.h"
#include "app/dialogs/commands/CZorvatStoreSettingCmd.h"
#include "app/dialogs/fillers/CSettingsDialogFillerCmd.h"
#include "app/shell/LocalisedText.h"
#include "platform/drivers/StreamDriver.h"
#include "tests/app/dialogs/commands/SettingsCommandsFixture.h"

namespace settingscommandstest {
namespace {

using Strings = std::vector<std::string>;

// Answers the version request with fewer bytes than asked for.
class ShortVersionDriver final : public platform::StreamDriver {
public:
    bool IoControl(uint32_t, const void*, uint32_t, void* out, uint32_t outSize, uint32_t* returned) override {
        if (outSize > 0) static_cast<uint8_t*>(out)[0] = 1;
        if (returned) *returned = 2;
        return true;
    }
};

class SettingOptionsTest : public SettingsCommandTest {
protected:
    static std::string Localised(int32_t id) { return WStringToGUIString(LocalisedText(id)).GetUtf8(); }
    void InstallInfo(uint32_t version) {
        platform::DeviceProfile profile;
        profile.version = version;
        platform::DeviceInfoSimulator::Install(profile);
    }
};

TEST_F(SettingOptionsTest, VersionBoxShowsBuildAndPlatformVersion) {
    struct Case {
        const char* name;
        std::function<void()> install;
        std::string platform;
    };
    const Case cases[] = {
        {"65538", [this] { InstallInfo(65538); }, "1.2"},
        // Any two 16-bit numbers fit.
        {"65535.65535", [this] { InstallInfo(0xFFFFFFFFu); }, "65535.65535"},
        {"10.100", [this] { InstallInfo(0x000A0064u); }, "10.100"},
        {"absent", [] { platform::DeviceInfoSimulator::Uninstall(); }, "unknown"},
        {"short answer",
         [] { platform::InstallStreamDriver(platform::kDeviceInfoDriverName, std::make_shared<ShortVersionDriver>()); },
         "unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        c.install();
        Switch(new CHandleSettingOptionsCommands(CHandleSettingOptionsCommands::kVersionInfo));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Version: 2.1.03 (317)\nPlatform: " + c.platform);
        EXPECT_EQ(boxes[0].button, Localised(357));
        EXPECT_EQ(boxes[0].followUp, nullptr);
        EXPECT_EQ(boxes[0].secondButton, "");
    }
    platform::InstallStreamDriver(platform::kDeviceInfoDriverName, nullptr);
}

TEST_F(SettingOptionsTest, CalibrationQuestionAndOtherOptions) {
    Switch(new CHandleSettingOptionsCommands(CHandleSettingOptionsCommands::kCalibrateTouchscreen));
    EXPECT_EQ(access.calls, Strings{"calibrate"});

    Switch(new CHandleSettingOptionsCommands(CHandleSettingOptionsCommands::kAskFactorySettings));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, Localised(586));
    EXPECT_EQ(boxes[0].button, Localised(127));
    EXPECT_EQ(boxes[0].followUp, nullptr);
    EXPECT_EQ(boxes[0].secondButton, Localised(126));
    auto* restore = dynamic_cast<CHandleSettingOptionsCommands*>(boxes[0].secondFollowUp);
    ASSERT_NE(restore, nullptr);
    EXPECT_EQ(restore->GetOption(), CHandleSettingOptionsCommands::kRestoreFactorySettings);

    // No action, and the factory's command before its stream.
    access.calls.clear();
    for (int32_t option : {4, -1, 9}) Switch(new CHandleSettingOptionsCommands(option));
    EXPECT_EQ(access.calls, Strings{});
    EXPECT_EQ(boxes.size(), 1u);
    auto* made = dynamic_cast<CHandleSettingOptionsCommands*>(upper::handleSettingOptionsCommands.Create());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetOption(), CHandleSettingOptionsCommands::kNoAction);
    RemoveFromCommandHandler(made);
}

TEST_F(SettingOptionsTest, FactorySettingsKeepTheLanguageAndSetADifferentVolume) {
    struct Case {
        const char* name;
        std::string defaults;
        int currentVolume;
        bool callActive;
        Strings calls;
    };
    const Case cases[] = {
        {"same volume", "<Sound><Volume>40</Volume></Sound>\n", 40, false, {}},
        {"other volume", "<Sound><Volume>40</Volume></Sound>\n", 70, false, {"speech volume 40", "device volume 40"}},
        {"during a call", "<Sound><Volume>40</Volume></Sound>\n", 70, true, {"speech volume 40"}},
        {"no volume", "", 70, false, {"speech volume 12", "device volume 12"}},
        {"no volume, default", "", 12, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadSettings({.user = "<Sound><Volume>70</Volume></Sound>\n", .language = "<Language>3</Language>\n"});
        device.WriteFile(L"\\Qelmo\\Settings\\UserSettings.default", SettingsDocumentXml(c.defaults));
        device.WriteFile(L"\\Qelmo\\Settings\\UserSettingsLanguage.default",
                         SettingsDocumentXml("<Language>1</Language>\n"));
        auto* list =
            new CNavScrollableList(0, 0, Px(200), Px(100), 0, root.get(), CHandleSettingOptionsCommands::kSettingsList,
                                   false, 0, false, false, false);
        list->AddEntry(new CGUIObject(0, 0, Px(200), Px(20), nullptr, 0), -1, 0);
        const size_t fillersBefore = QueuedOf<CSettingsDialogFillerCmd>().size();
        access.calls.clear();
        access.speechVolume = c.currentVolume;
        bluetooth->callActive = c.callActive;
        Switch(new CHandleSettingOptionsCommands(CHandleSettingOptionsCommands::kRestoreFactorySettings));
        EXPECT_EQ(access.calls, c.calls);
        EXPECT_EQ(ReadString(SettingsStore::kUserSettingsLanguage, L"/Settings/Language"), L"3");
        EXPECT_EQ(list->GetNumberOfEntries(), 0);
        const std::vector<CSettingsDialogFillerCmd*> fillers = QueuedOf<CSettingsDialogFillerCmd>();
        ASSERT_EQ(fillers.size(), fillersBefore + 1);
        EXPECT_EQ(fillers.back()->GetTargetID(), CHandleSettingOptionsCommands::kSettingsDialog);
        root->RemoveObject(list);
        delete list;
    }
}

TEST_F(SettingOptionsTest, FactorySettingsThatCannotBeLoadedChangeNothing) {
    LoadSettings({.user = "<Sound><Volume>70</Volume></Sound>\n", .language = "<Language>3</Language>\n"});
    access.speechVolume = 70;
    Switch(new CHandleSettingOptionsCommands(CHandleSettingOptionsCommands::kRestoreFactorySettings));
    EXPECT_FALSE(thrown);
    EXPECT_EQ(access.calls, Strings{});
    EXPECT_EQ(ReadString(SettingsStore::kUserSettingsLanguage, L"/Settings/Language"), L"3");
    EXPECT_TRUE(QueuedOf<CSettingsDialogFillerCmd>().empty());
    EXPECT_TRUE(Logged("CHandleSettingOptionsCommands::Do: The default settings could not be loaded (-1).\n"));
}

class SettingsControlTest : public SettingsCommandTest {
protected:
    // A control of level kind with that many levels under the root.
    CNavSettingsControl* AddLevelControl(int32_t id, uint32_t levels, const std::string& label = "Volume") {
        auto* control =
            new CNavSettingsControl(0, 0, Px(200), Px(20), Px(100), CGUIString(label.c_str()), root.get(), id, nullptr);
        control->SetLevelMode(levels, 1, 2);
        return control;
    }
    static CGUICommand* StreamControlCommand(int32_t id) {
        return Stream({39, [id](testsupport::GuiStreamWriter& out) { out.Int(1, "Version").Int(id, "ObjectID"); }});
    }
    static std::string Localised749() { return WStringToGUIString(LocalisedText(749)).GetUtf8(); }
    void Click(CNavSettingsControl* control) {
        auto* command = new CNavHandleSettingsControlCommands();
        command->SetControl(control);
        Switch(command);
    }
};

TEST_F(SettingsControlTest, StepsToTheNextEntryAndWrapsAtTheLast) {
    CNavSettingsControl* single = AddLevelControl(600, 1);
    Click(single);
    EXPECT_EQ(single->GetCurrentEntry(), 0u);

    CNavSettingsControl* control = AddLevelControl(601, 3);
    Click(control);
    EXPECT_EQ(control->GetCurrentEntry(), 1u);
    Click(control);
    EXPECT_EQ(control->GetCurrentEntry(), 2u);
    Click(control);
    EXPECT_EQ(control->GetCurrentEntry(), 0u);
    // Other labels leave the images and the flag alone.
    EXPECT_EQ(control->GetLevelImages(), (std::array<int32_t, 2>{1, 2}));
    EXPECT_FALSE(SettingsStore::IsVolumeZeroFlag());

    // Found by its ID when made by the factory.
    auto* byId = dynamic_cast<CNavHandleSettingsControlCommands*>(upper::navHandleSettingsControlCommands.Create());
    ASSERT_NE(byId, nullptr);
    RemoveFromCommandHandler(byId);
    byId = dynamic_cast<CNavHandleSettingsControlCommands*>(StreamControlCommand(601));
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(byId->GetObjectId(), 601);
    Switch(byId);
    EXPECT_EQ(control->GetCurrentEntry(), 1u);
    // An ID that finds nothing, and no ID at all, do nothing.
    for (int32_t id : {0, 777}) {
        Switch(StreamControlCommand(id));
        EXPECT_FALSE(thrown);
    }
    EXPECT_EQ(control->GetCurrentEntry(), 1u);
}

TEST_F(SettingsControlTest, VolumeSwitchWrapsToOffAndComesBackOn) {
    CNavSettingsControl* control = AddLevelControl(602, 2, Localised749());
    control->SetCurrentEntry(1);
    Click(control);
    EXPECT_EQ(control->GetCurrentEntry(), 0u);
    EXPECT_EQ(control->GetLevelImages(), (std::array<int32_t, 2>{557, 557}));
    EXPECT_TRUE(SettingsStore::IsVolumeZeroFlag());
    // The next click switches the sound on again at the same entry.
    Click(control);
    EXPECT_EQ(control->GetCurrentEntry(), 0u);
    EXPECT_EQ(control->GetLevelImages(), (std::array<int32_t, 2>{558, 557}));
    EXPECT_FALSE(SettingsStore::IsVolumeZeroFlag());
    Click(control);
    EXPECT_EQ(control->GetCurrentEntry(), 1u);
}

TEST_F(SettingsControlTest, InTheSettingsDialogOnlyTheFourVisibleRowsTakeClicks) {
    auto* list =
        new CNavScrollableList(0, 0, Px(200), Px(100), 0, root.get(), CNavHandleSettingsControlCommands::kSettingsList,
                               false, 0, false, false, false);
    for (int i = 0; i < 8; ++i) list->AddEntry(new CGUIObject(0, 0, Px(200), Px(20), nullptr, 0), -1, 0);
    list->ScrollDown(2);
    ASSERT_EQ(list->GetFirstVisibleIndex(), 2);
    ASSERT_TRUE(Stack()->SetCurrentType(CNavHandleSettingsControlCommands::kSettingsDialogState));
    struct Case {
        uint32_t row;
        bool steps;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}, Case{5, true}, Case{6, false}}) {
        SCOPED_TRACE(c.row);
        CNavSettingsControl* control = AddLevelControl(static_cast<int32_t>(610 + c.row), 3);
        control->SetSettingsEntryIndex(c.row);
        Click(control);
        EXPECT_EQ(control->GetCurrentEntry(), c.steps ? 1u : 0u);
    }
}

TEST_F(SettingsControlTest, ListKindOpensTheModalSelectionPopup) {
    auto* dialog = dynamic_cast<CGUICompositeObject*>(Object(Handle(8)));
    ASSERT_NE(dialog, nullptr);
    auto* control = new CNavSettingsControl(0, 0, Px(200), Px(20), Px(100), CGUIString("Map"), dialog, 0, nullptr);
    control->SetMultiSelect(true);
    control->AddEntry(CGUIString("A"), true, 0);
    control->AddEntry(CGUIString("B"), false, 0);
    ASSERT_EQ(control->GetMode(), CNavSettingsControl::kList);
    control->SetParentDialog(0);
    Click(control);
    EXPECT_FALSE(thrown);
    EXPECT_EQ(control->GetID(), CNavHandleSettingsControlCommands::kDefaultControlId);
    // The parent is the root's last child, the dialog shown.
    EXPECT_EQ(control->GetParentDialog(), Handle(8));
    const std::vector<CNavLoadPopupCmd*> loads = QueuedOf<CNavLoadPopupCmd>();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]->GetPopupDialogId(), CNavHandleSettingsControlCommands::kSelectionPopup);
    EXPECT_EQ(loads[0]->GetParentObjectId(), Handle(8));
    EXPECT_EQ(loads[0]->GetFadeRectangleId(), 0);
    EXPECT_FALSE(loads[0]->LoadsKeyboard());
    EXPECT_TRUE(loads[0]->IsModal());
    EXPECT_TRUE(loads[0]->IsMarkedForDeletion());
    auto* handler = dynamic_cast<testsupport::ProbeCommand*>(loads[0]->GetFollowUp());
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->Name(), "settings popup 492 0 0");
}

TEST_F(SettingsControlTest, ListKindWithoutAParentIdLogsAndThrows) {
    // The root's last child has no ID.
    new CGUIObject(0, 0, Px(10), Px(10), root.get(), 0);
    auto* control = new CNavSettingsControl(0, 0, Px(200), Px(20), Px(100), CGUIString("Map"), nullptr, 603, nullptr);
    control->SetMultiSelect(true);
    control->AddEntry(CGUIString("A"), true, 0);
    control->AddEntry(CGUIString("B"), false, 0);
    Click(control);
    EXPECT_TRUE(thrown);
    EXPECT_TRUE(Logged(
        "CNavHandleSettingsControlCommands::Do: No Object ID was set. Please set the object ID of the parent!!! \n"));
    EXPECT_TRUE(QueuedOf<CNavLoadPopupCmd>().empty());
    delete control;
}

TEST_F(SettingsControlTest, SlotsInCodeMakeTheseClasses) {
    CNavSettingsControl* control = AddLevelControl(604, 2);
    auto* click =
        dynamic_cast<CNavHandleSettingsControlCommands*>(upper::navHandleSettingsControlCommandsFor.Create(control));
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->GetControl(), control);
    EXPECT_EQ(click->GetObjectId(), 604);
    RemoveFromCommandHandler(click);
    CGUICommand* followUp = probe.Make("end");
    auto* store = dynamic_cast<CZorvatStoreSettingCmd*>(
        upper::zorvatStoreSettingCmdFor.Create(1015, CGUIString("UTC"), followUp));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetSettingCode(), 1015);
    EXPECT_EQ(std::string(store->GetText().GetUtf8()), "UTC");
    EXPECT_EQ(store->GetFollowUp(), followUp);
    RemoveFromCommandHandler(store);
    // A follow-up given in code is not the command's: it stays.
    EXPECT_FALSE(probe.Deleted("end"));
}

TEST_F(SettingsControlTest, MenuAnimationSetsTheGlobalPropertyAndLeaves) {
    for (bool on : {true, false}) {
        CGUICommand* command = upper::setMenuAnimationPropertyCmd.Create(on);
        ASSERT_NE(dynamic_cast<CSetMenuAnimationPropertyCmd*>(command), nullptr);
        ASSERT_EQ(RunToEnd(command), 1);
        EXPECT_EQ(CGUIProperties::GetInstance()->GetGlobalIntegerProperty(2), on ? 1 : 0);
        EXPECT_EQ(Handler().FindQueue(command), CGUICommandHandler::Queue::None);
    }
}

}  // namespace
}  // namespace settingscommandstest
