// The switches into the selection dialogs 55, 56, 58 and 60 through the device switch table:
// the language list as the voice archives on the device allow it, the language and sound
// settings put into effect, the time notation's popups and next button, the distance unit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/commands/SelectionDialogCommands.h"
#include "app/dialogs/fillers/PopupLabelFillers.h"
#include "app/dialogs/navigation/CZorvatCloseAnimatePopupMenuCommand.h"
#include "gui/framework/CGUIButton.h"
#include "platform/process/ProgramPath.h"
#include "tests/app/dialogs/commands/SettingsCommandsFixture.h"
#include "tests/support/writers/GuiControlWriter.h"
#include "tests/support/writers/NavListWriter.h"

namespace settingscommandstest {
namespace {

using Strings = std::vector<std::string>;
using Language = CZorvatSwitchToLanguageSelectionDialogCommand;

class SelectionDialogTest : public SettingsCommandTest {
protected:
    void TearDown() override {
        platform::SetProgramDevicePath(L"");
        SettingsCommandTest::TearDown();
    }
    // Dialog 55: the panel 810 with the list 1024 of the twenty entries (hidden) in table order.
    void WriteLanguageDialog(bool withList = true) {
        testsupport::NavScrollableListDesc list;
        list.layout = 0;
        // Room for every row, as the rows of the dialog file stand one below the other.
        list.visibleHeight = 420;
        list.open = true;
        list.composite = testsupport::GuiComposite(0, 0, 300, 0, Language::kList);
        testsupport::NavScrollBarDesc bar;
        bar.composite = testsupport::GuiComposite(280, 0, 20, 100, 0);
        for (float y : {0.0f, 80.0f}) {
            testsupport::NavGenericButtonDesc button;
            button.imageButton.button.object = testsupport::GuiPlain(0, y, 20, 20, 0);
            button.imageButton.button.object.focussable = false;
            bar.composite.children.push_back(
                testsupport::GuiControlChild(button, &testsupport::WriteNavGenericButtonElement));
        }
        list.composite.children.push_back(testsupport::GuiControlChild(bar, &testsupport::WriteNavScrollBarElement));
        float y = 0;
        for (const Language::Language& language : Language::kLanguages) {
            testsupport::GuiObjectDesc entry = testsupport::GuiPlain(0, y, 260, 20, language.entryId);
            y += 20;
            entry.invisible = true;
            list.composite.children.push_back(entry);
        }
        std::vector<testsupport::GuiObjectDesc> panel;
        if (withList) panel.push_back(testsupport::GuiControlChild(list, &testsupport::WriteNavScrollableListElement));
        WriteDialogOf(55, {testsupport::GuiComposite(0, 0, 480, 272, Language::kPanel, panel)});
    }
    void WriteArchives(const std::wstring& folder, std::vector<std::wstring> names) {
        for (const std::wstring& name : names) device.WriteFile(folder + L"\\" + name + L"_sound.sfs", std::string());
    }
    CNavScrollableList* LanguageList() { return dynamic_cast<CNavScrollableList*>(Object(Language::kList)); }
    std::vector<int32_t> Entries() {
        std::vector<int32_t> ids;
        CNavScrollableList* list = LanguageList();
        for (int32_t i = 0; list && i < list->GetNumberOfEntries(); ++i) ids.push_back(list->GetEntry(i)->GetID());
        return ids;
    }
    static testsupport::GuiObjectDesc NextButton() {
        testsupport::GuiButtonDesc button;
        button.object =
            testsupport::GuiPlain(380, 230, 80, 30, CZorvatSwitchToTimenotationSelectionDialogCommand::kNextButton);
        return testsupport::GuiControlChild(button, &testsupport::WriteGuiButtonElement);
    }
    std::string NextButtonCommand() {
        auto* button =
            dynamic_cast<CGUIButton*>(Object(CZorvatSwitchToTimenotationSelectionDialogCommand::kNextButton));
        return button ? Describe(button->GetCommand()) : "no button";
    }
    void SetUp() override {
        SettingsCommandTest::SetUp();
        upper::navOpenAnimatePopupCommandFor.Fill(
            [this](int32_t popupId, int32_t objectId, CGUICommand* followUp, bool flag) -> CGUICommand* {
                opened.push_back("open " + std::to_string(popupId) + " " + std::to_string(objectId) + " " +
                                 (followUp ? "follow-up" : "none") + " " + std::to_string(flag));
                return probe.Make("open");
            });
    }
    int32_t From(int32_t dialogId) { return Object(Handle(dialogId)) ? dialogId : 8; }
    // Dialog `dialogId` (an empty one unless the fixture has its file) in place of the one shown.
    void Show(int32_t dialogId) {
        if (dialogId != 7 && dialogId != 8 && dialogId != 12) WriteDialogOf(dialogId, {});
        Switch(new CNavBaseSwitchDialogCommand(shown, dialogId, kRootId));
        ASSERT_FALSE(thrown) << errors.Last();
        shown = dialogId;
    }
    int32_t shown = 8;
    Strings opened;
};

TEST_F(SelectionDialogTest, LanguageListKeepsTheLanguagesWithAVoiceArchive) {
    WriteLanguageDialog();
    WriteArchives(L"\\Qelmo\\sound", {L"german", L"english"});
    Switch(ZorvatSwitchTargets().Create(55, 8, 0));
    ASSERT_FALSE(thrown) << errors.Last();
    EXPECT_EQ(Entries(), (std::vector<int32_t>{811, 817}));
    EXPECT_FALSE(Object(811)->IsInvisible());
    EXPECT_FALSE(Object(817)->IsInvisible());
    const std::vector<CLanguageDialogBtnFillerCmd*> fillers = QueuedOf<CLanguageDialogBtnFillerCmd>();
    ASSERT_EQ(fillers.size(), 1u);
    EXPECT_EQ(fillers[0]->GetTargetID(), Language::kLanguageButton);

    // No archive at all, or archives in another folder than the settings name: no language.
    WriteLanguageDialog();
    Switch(ZorvatSwitchTargets().Create(55, 55, 0));
    LoadSettings({.application = "<SoundPath>voices</SoundPath>\n"});
    WriteLanguageDialog();
    Switch(ZorvatSwitchTargets().Create(55, 55, 0));
    EXPECT_EQ(Entries(), std::vector<int32_t>{});
    WriteArchives(L"\\Qelmo\\voices", {L"usspanish", L"czech"});
    WriteLanguageDialog();
    Switch(ZorvatSwitchTargets().Create(55, 55, 0));
    EXPECT_EQ(Entries(), (std::vector<int32_t>{840, 822}));
}

TEST_F(SelectionDialogTest, SoundFolderFollowsTheBasePathWithoutASeparator) {
    LoadSettings({});
    Settings()->SetBasePath(L"\\Card\\Nav");
    EXPECT_EQ(Language::SoundFolder(), Settings()->GetBasePath() + L"sound");
    LoadSettings({.application = "<SoundPath></SoundPath>\n"});
    EXPECT_EQ(Language::SoundFolder(), L"\\Qelmo\\sound");
    LoadSettings({.application = "<SoundPath>voices\\de</SoundPath>\n"});
    EXPECT_EQ(Language::SoundFolder(), L"\\Qelmo\\voices\\de");
}

TEST_F(SelectionDialogTest, LanguageListFromNoDialogEndsTheBusyAnimationFirst) {
    for (int32_t from : {8, -1}) {
        SCOPED_TRACE(from);
        gfx->SetImageSize(5, 10, 10);
        auto* animation = new CNavPictureAnimator(Px(10), Px(20), Px(30), Px(30), root.get(), Language::kBusyAnimation,
                                                  2, 0, 100, false, nullptr);
        for (int32_t i = 0; i < 2; ++i) ASSERT_TRUE(animation->SetPicture(i, 5, CGUIString("p5.png")));
        animation->StartAnimation(true);
        WriteLanguageDialog();
        Switch(ZorvatSwitchTargets().Create(55, from, 0));
        EXPECT_FALSE(thrown) << errors.Last();
        if (from == -1) {
            EXPECT_EQ(Object(Language::kBusyAnimation), nullptr);
        } else {
            ASSERT_EQ(Object(Language::kBusyAnimation), animation);
            EXPECT_TRUE(animation->IsRunning());
            animation->StopAnimation(true);
            root->RemoveObject(animation);
            delete animation;
        }
    }
}

TEST_F(SelectionDialogTest, LanguageDialogWithoutItsPanelOrListFails) {
    WriteLanguageDialog(false);
    Switch(ZorvatSwitchTargets().Create(55, 8, 0));
    // A panel without the list shows no languages.
    EXPECT_FALSE(thrown);
    EXPECT_EQ(LanguageList(), nullptr);
    WriteDialogOf(55, {});
    Switch(ZorvatSwitchTargets().Create(55, 55, 0));
    EXPECT_TRUE(thrown);
    EXPECT_EQ(errors.Last(), "CZorvatSwitchToLanguageSelectionDialogCommand::Do: Cannot get object handle.\n");
}

TEST_F(SelectionDialogTest, DistanceUnitsPutLanguageAndSoundIntoEffect) {
    struct Case {
        const char* name;
        std::string user;
        Strings calls;
    };
    const std::string table = "<Sound><SpeedDependent ID=\"2\">90-20,50-10</SpeedDependent></Sound>\n";
    const Case cases[] = {
        {"profile 2, volume 100",
         "<Sound><SpeedDependent>2</SpeedDependent><Volume>100</Volume></Sound>\n",
         {"idle timer", "speed dependent 1", "volume table 20", "speech volume 60", "device volume 60", "player 0",
          "speech mute 0", "device mute 0"}},
        {"profile 2, volume 60",
         "<Sound><SpeedDependent>2</SpeedDependent><Volume>60</Volume></Sound>\n",
         {"idle timer", "speed dependent 1", "volume table 20", "speech volume 60", "device volume 60", "player 0",
          "speech mute 0", "device mute 0"}},
        {"profile 2, volume 61",
         "<Sound><SpeedDependent>2</SpeedDependent><Volume>61</Volume><Mute>1</Mute></Sound>\n",
         {"idle timer", "speed dependent 1", "volume table 20", "speech volume 60", "device volume 60", "player 0",
          "speech mute 1", "device mute 1"}},
        {"unknown profile",
         "<Sound><SpeedDependent>5</SpeedDependent><Volume>30</Volume></Sound>\n",
         {"idle timer", "speed dependent 1", "volume table 0", "speech volume 30", "device volume 30", "player 0",
          "speech mute 0", "device mute 0"}},
        {"profile 0, volume 100",
         "<Sound><SpeedDependent>0</SpeedDependent><Volume>100</Volume></Sound>\n",
         {"idle timer", "speed dependent 0", "speech volume 100", "device volume 100", "player 0", "speech mute 0",
          "device mute 0"}},
        {"nothing stored",
         "",
         {"idle timer", "speed dependent 0", "speech volume 100", "device volume 100", "player 0", "speech mute 0",
          "device mute 0"}},
    };
    WriteDialogOf(
        56, {testsupport::GuiPlain(0, 0, 10, 10, CZorvatSwitchToDistanceunitSelectionDialogCommand::kCheckObject)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadSettings({.application = table, .user = c.user, .language = "<Language>3</Language>\n"});
        access.calls.clear();
        app.core->calls.clear();
        Switch(ZorvatSwitchTargets().Create(56, From(56), 0));
        EXPECT_FALSE(thrown) << errors.Last();
        EXPECT_EQ(access.calls, c.calls);
        EXPECT_TRUE(app.core->Called("SetLanguage(3,3)"));
    }
    // Without a stored language the voice is German.
    LoadSettings({});
    app.core->calls.clear();
    Switch(ZorvatSwitchTargets().Create(56, From(56), 0));
    EXPECT_TRUE(app.core->Called("SetLanguage(2,2)"));
}

TEST_F(SelectionDialogTest, DistanceUnitsWithoutTheirObjectFailAfterApplying) {
    LoadSettings({.user = "<Sound><SpeedDependent>0</SpeedDependent><Volume>40</Volume><Mute>1</Mute></Sound>\n",
                  .language = "<Language>1</Language>\n"});
    WriteDialogOf(56, {});
    Switch(ZorvatSwitchTargets().Create(56, 8, 0));
    EXPECT_TRUE(thrown);
    EXPECT_EQ(errors.Last(), "CZorvatSwitchToDistanceunitSelectionDialogCommand::Do: Cannot get object handle.\n");
    EXPECT_EQ(access.calls, (Strings{"idle timer", "speed dependent 0", "speech volume 40", "device volume 40",
                                     "player 0", "speech mute 1", "device mute 1"}));
    EXPECT_TRUE(app.core->Called("SetLanguage(1,1)"));
    EXPECT_NE(Object(Handle(56)), nullptr);
}

TEST_F(SelectionDialogTest, TimeNotationOpensItsPopupAndWiresTheNextButton) {
    struct Case {
        int32_t from;
        std::string style;
        Strings popups;
        std::string next;
    };
    const Case cases[] = {
        {88, "1", {"open 1008 0 none 1"}, "nav 58>67 1021"},
        {64, "0", {"open 1008 0 none 1"}, "nav 58>7 1021"},
        {67, "1", {"open 1009 0 none 1"}, "nav 58>67 1021"},
        {7, "", {"open 1009 0 none 1"}, "nav 58>7 1021"},
        {12, "0", {}, "nav 58>7 1021"},
    };
    platform::SetProgramDevicePath(L"\\Prog\\Nav\\qelmo.exe");
    WriteDialogOf(58,
                  {testsupport::GuiPlain(0, 0, 10, 10, CZorvatSwitchToTimenotationSelectionDialogCommand::kCheckObject),
                   NextButton()});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        LoadSettings({.user = c.style.empty()
                                  ? ""
                                  : "<Display><AddressInputStyle>" + c.style + "</AddressInputStyle></Display>\n"});
        Show(c.from);
        opened.clear();
        Switch(ZorvatSwitchTargets().Create(58, c.from, 0));
        shown = 58;
        EXPECT_FALSE(thrown) << errors.Last();
        EXPECT_EQ(opened, c.popups);
        EXPECT_EQ(NextButtonCommand(), c.next);
        EXPECT_EQ(Stack()->GetTargetActionMode(), 3);
        EXPECT_TRUE(Stack()->GetFollowUpFlagA());
        EXPECT_EQ(Settings()->GetBasePath(), L"\\Prog\\Nav\\");
    }
}

TEST_F(SelectionDialogTest, TimeNotationWithoutNextButtonOrObject) {
    WriteDialogOf(
        58, {testsupport::GuiPlain(0, 0, 10, 10, CZorvatSwitchToTimenotationSelectionDialogCommand::kCheckObject)});
    Show(12);
    Switch(ZorvatSwitchTargets().Create(58, 12, 0));
    EXPECT_FALSE(thrown) << errors.Last();
    EXPECT_EQ(NextButtonCommand(), "no button");
    WriteDialogOf(58, {NextButton()});
    Switch(ZorvatSwitchTargets().Create(58, 58, 0));
    EXPECT_TRUE(thrown);
    EXPECT_EQ(errors.Last(), "CZorvatSwitchToTimenotationSelectionDialogCommand::Do: Cannot get object handle.\n");
}

TEST_F(SelectionDialogTest, DimmerPassesTheDistanceUnit) {
    WriteDialogOf(60, {testsupport::GuiPlain(0, 0, 10, 10, CZorvatSwitchToDimmerSelectionDialogCommand::kCheckObject)});
    for (const char* unit : {"1", "0", ""}) {
        SCOPED_TRACE(unit);
        LoadSettings({.language = *unit ? std::string("<DistanceUnit>") + unit + "</DistanceUnit>\n" : ""});
        access.calls.clear();
        Switch(ZorvatSwitchTargets().Create(60, From(60), 0));
        EXPECT_FALSE(thrown) << errors.Last();
        EXPECT_EQ(access.calls, Strings{std::string("imperial ") + (std::string(unit) == "1" ? "1" : "0")});
    }
    WriteDialogOf(60, {});
    Switch(ZorvatSwitchTargets().Create(60, 60, 0));
    EXPECT_TRUE(thrown);
    EXPECT_EQ(errors.Last(), "CZorvatSwitchToDimmerSelectionDialogCommand::Do: Cannot get object handle.\n");
}

}  // namespace
}  // namespace settingscommandstest
