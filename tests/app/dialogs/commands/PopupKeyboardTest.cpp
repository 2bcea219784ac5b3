#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/keyboard/CNavKeyboard.h"
#include "app/controls/containers/CNavRollMenu.h"
#include "app/dialogs/commands/CNavDestroyPopupCmd.h"
#include "app/dialogs/commands/CNavLoadPopupCmd.h"
#include "app/shell/CommandRemoval.h"
#include "gui/framework/CGUIText.h"
#include "tests/app/dialogs/commands/GeneralCommandFixture.h"

namespace {

constexpr int32_t kKeyboardPopup = 111;
constexpr int32_t kKeyboardObject = 341;
constexpr int32_t kParent = 1061;
// Layout dialogs 71, 73 and 72 hold pages 1, 2 and 3 (page object, its two language keys).
struct PopupKeyboardPage {
    int32_t dialogId;
    int32_t pageId;
    std::array<int32_t, 2> keys;
};
constexpr std::array<PopupKeyboardPage, 3> kPopupKeyboardPages{
    {{71, 343, {1142, 1143}}, {73, 342, {1145, 1144}}, {72, 344, {1147, 1146}}}};

testsupport::GuiObjectDesc KeyChild(float x, int32_t id, const std::string& label) {
    testsupport::NavGenericButtonDesc key;
    key.icons = {21, 22, 23, 24, 25};
    key.imageButton.standard = 31;
    testsupport::GuiTextDesc text;
    text.textId = -1;
    text.literal = label;
    text.singleLine = true;
    key.imageButton.button.label = text;
    key.imageButton.button.object = testsupport::GuiPlain(x, 0, 40, 20, id);
    return testsupport::GuiControlChild(key, &testsupport::WriteNavGenericButtonElement);
}

class PopupKeyboardTest : public GeneralCommandTest {
protected:
    void SetUp() override {
        GeneralCommandTest::SetUp();
        auto entries = StandardDialogEntries();
        entries[128].objectHandle = kKeyboardObject;
        LoadStartupFiles("dlg\\", entries);
        for (const PopupKeyboardPage& page : kPopupKeyboardPages) WritePage(page);
        WriteKeyboard();
        WritePopupFile(kKeyboardPopup, {KeyChild(0, 1150, "confirm")});
        Add("C#1061(0,0,480,272)!e");
        errors.Clear();
    }
    void TearDown() override {
        GeneralCommandTest::TearDown();
        SettingsStore::ResetInstanceForTesting();
    }
    void WritePage(const PopupKeyboardPage& page) {
        testsupport::NavRollMenuDesc menu;
        menu.direction = 3;
        menu.duration = 300;
        menu.composite = testsupport::GuiComposite(
            0, 100, 200, 60, page.pageId,
            {testsupport::GuiComposite(0, 0, 200, 60, 0,
                                       {KeyChild(0, page.keys[0], "a"), KeyChild(50, page.keys[1], "b")})});
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteGuiDialogFile(out, testsupport::GuiControlChild(menu, &testsupport::WriteNavRollMenuElement));
        ASSERT_EQ(out.Error(), "");
        WriteDisk("dlg\\d" + std::to_string(page.dialogId) + ".dlg", out.Bytes());
    }
    void WriteKeyboard() {
        testsupport::NavKeyboardDesc keyboard;
        keyboard.initialState = 4;
        keyboard.reposition.direction = 2;
        keyboard.reposition.spacing = 4;
        keyboard.reposition.composite =
            testsupport::GuiComposite(300, 20, 200, 20, kKeyboardObject, {KeyChild(0, 345, "key")});
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteGuiDialogFile(out,
                                        testsupport::GuiControlChild(keyboard, &testsupport::WriteNavKeyboardElement));
        ASSERT_EQ(out.Error(), "");
        WriteDisk("dlg\\d128.dlg", out.Bytes());
    }
    CNavGenericButton* LanguageButton() { return dynamic_cast<CNavGenericButton*>(Object(1150)); }
};

TEST_F(PopupKeyboardTest, TheKeyboardComesBesideThePopupWithItsLayoutsInside) {
    UseLanguage(21);
    testsupport::ProbeCommand* follow = probe.Make("follow");
    auto* load = new CNavLoadPopupCmd(kKeyboardPopup, kParent, 0, true, follow);
    EXPECT_GT(RunToEnd(load), 0);
    ASSERT_TRUE(LoopUntil([] { return Waiting() == 0; }));
    auto* keyboard = dynamic_cast<CNavKeyboard*>(Object(kKeyboardObject));
    CGUIObject* popup = Object(1000 + kKeyboardPopup);
    ASSERT_NE(keyboard, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(keyboard->GetParent(), Object(kParent));
    EXPECT_EQ(popup->GetParent(), Object(kParent));
    for (int32_t layout = 1; layout <= 3; ++layout) {
        SCOPED_TRACE(layout);
        ASSERT_NE(keyboard->GetPage(layout), nullptr);
        EXPECT_EQ(keyboard->GetPage(layout)->GetID(), kPopupKeyboardPages[layout - 1].pageId);
        EXPECT_EQ(keyboard->GetPage(layout)->GetParent(), popup);
    }
    ASSERT_NE(LanguageButton(), nullptr);
    EXPECT_EQ(LanguageButton()->GetIconImages(), (std::array<int32_t, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(LanguageButton()->GetLabel()->GetTextString().GetUtf8(), std::string("confirm"));
    // Open: the keyboard itself disabled in front, its keys enabled; the follow-up ran once.
    EXPECT_TRUE(keyboard->IsDisabled());
    EXPECT_EQ(probe.Runs("follow"), 1);

    // Destroying with the keyboard deletes both.
    auto* destroy = new CNavDestroyPopupCmd(kKeyboardPopup, 0, true, nullptr);
    EXPECT_GT(RunToEnd(destroy), 0);
    ASSERT_TRUE(LoopUntil([] { return Waiting() == 0; }));
    EXPECT_EQ(Object(1000 + kKeyboardPopup), nullptr);
    EXPECT_EQ(Object(kKeyboardObject), nullptr);
    RemoveFromCommandHandler(load);
    RemoveFromCommandHandler(destroy);
}

TEST_F(PopupKeyboardTest, OtherLanguagesBlankTheLanguageButtonsLabel) {
    UseLanguage(2);
    auto* load = new CNavLoadPopupCmd(kKeyboardPopup, kParent, 0, true, nullptr);
    EXPECT_GT(RunToEnd(load), 0);
    ASSERT_NE(LanguageButton(), nullptr);
    EXPECT_EQ(LanguageButton()->GetLabel()->GetTextString().GetUtf8(), std::string(" "));
    EXPECT_EQ(LanguageButton()->GetIconImages(), (std::array<int32_t, 5>{21, 22, 23, 24, 25}));
    RemoveFromCommandHandler(load);
}

}  // namespace
