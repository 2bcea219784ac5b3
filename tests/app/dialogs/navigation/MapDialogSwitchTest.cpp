#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/controls/commands/CNavCloseRollMenuCommand.h"
#include "app/controls/guidance/CNavSchematic.h"
#include "app/controls/map/CNavMap.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/navigation/CNavCloseAnimatePopupCommand.h"
#include "app/dialogs/navigation/CNavSwitchToMapDialogCommand.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/map/CSetMapSizeCmd.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIText.h"
#include "tests/app/dialogs/navigation/NavigationSwitchFixture.h"
#include "tests/support/formatters/FakeCoreController.h"
#include "tests/support/writers/NavGuidanceWriter.h"

namespace {

using testsupport::GuiComposite;
using testsupport::GuiControlChild;
using testsupport::GuiObjectDesc;
using testsupport::GuiPlain;

class MapDialogSwitchTest : public NavigationSwitchTest {
protected:
    void SetUp() override {
        NavigationSwitchTest::SetUp();
        upper::navHandleMapOptionsCmdFor.Fill(
            [this](int32_t option) -> CGUICommand* { return probe.Make("map options " + std::to_string(option)); });
        upper::navCloseMapPopupAdditionalCommand.Fill(
            [this](int32_t popup) -> CGUICommand* { return probe.Make("close additional " + std::to_string(popup)); });
        WriteDialogOf(143, {GuiPlain(0, 0, 10, 10, 640)});
        WriteDialogOf(63, {GuiPlain(0, 0, 10, 10, 631), GuiPlain(0, 0, 10, 10, 632)});
        WriteDialogOf(66, {GuiPlain(0, 0, 10, 10, 661)});
        WriteMapDialog({});
        core.Start();
        errors.Clear();
    }
    void TearDown() override {
        core.Stop();
        upper::navHandleMapOptionsCmdFor.Clear();
        upper::navCloseMapPopupAdditionalCommand.Clear();
        NavigationSwitchTest::TearDown();
    }

    static GuiObjectDesc Button(int32_t id, bool invisible) {
        testsupport::NavGenericButtonDesc button;
        button.icons = {9, 9, 9, 9, 9};
        testsupport::GuiTextDesc label;
        label.textId = 100;
        label.singleLine = true;
        label.width = 80, label.height = 20;
        button.imageButton.button.label = label;
        button.imageButton.button.object = GuiPlain(300, 230, 80, 30, id);
        button.imageButton.button.object.invisible = invisible;
        return GuiControlChild(button, &testsupport::WriteNavGenericButtonElement);
    }
    static GuiObjectDesc Schematic(int32_t id, int32_t x, int32_t y) {
        testsupport::NavSchematicDesc desc;
        desc.areaX = 5, desc.areaY = 6, desc.areaWidth = 40, desc.areaHeight = 20;
        desc.button.object = GuiPlain(x, y, 100, 80, id);
        return GuiControlChild(desc, &testsupport::WriteNavSchematicElement);
    }
    // Dialog 3: the map dialog object 149 with the map (16, 32, 200 x 100), the two
    // schematics (the second inside the disabled composite 178), the options button (hidden),
    // the Store Route Destination button and the additional popup's button; `missing` left out.
    void WriteMapDialog(std::vector<int32_t> missing) {
        auto wanted = [&missing](int32_t id) { return std::find(missing.begin(), missing.end(), id) == missing.end(); };
        std::vector<GuiObjectDesc> parts;
        if (wanted(159)) {
            testsupport::NavMapDesc map;
            map.composite = GuiComposite(16, 32, 200, 100, 159);
            parts.push_back(GuiControlChild(map, &testsupport::WriteNavMapElement));
        }
        if (wanted(174)) parts.push_back(Schematic(174, 240, 10));
        if (wanted(177)) {
            GuiObjectDesc holder =
                GuiComposite(240, 120, 120, 100, 178, {Schematic(177, 10, 10), GuiPlain(0, 0, 5, 5, 179)});
            holder.disabled = true;
            holder.children[1].disabled = true;
            parts.push_back(holder);
        }
        for (int32_t id : {155, 218, 669}) {
            if (!wanted(id)) continue;
            parts.push_back(Button(id, id == 155));
        }
        if (!wanted(149)) {
            WriteDialogOf(3, std::move(parts));
            return;
        }
        GuiObjectDesc mapDialog = GuiComposite(0, 0, 480, 272, 149, std::move(parts));
        mapDialog.focussable = false;
        WriteDialogOf(3, {mapDialog});
    }
    void SwitchToMap(int32_t trigger, int32_t from = 8) {
        CGUICommand* command = NavSwitchTargets().Create(3, from, trigger);
        ASSERT_NE(dynamic_cast<CNavSwitchToMapDialogCommand*>(command), nullptr);
        Switch(command);
    }
    // What the switch logged itself; the status fillers it starts have no formatters here.
    Strings OwnErrors() const {
        Strings own;
        for (const std::string& error : errors.Errors()) {
            if (error.rfind("UpperClasses: ", 0) != 0) own.push_back(error);
        }
        return own;
    }
    CGUIButton* ButtonAt(int32_t id) { return dynamic_cast<CGUIButton*>(Object(id)); }
    static std::string Describe(CGUICommand* command) {
        if (auto* probed = dynamic_cast<testsupport::ProbeCommand*>(command)) return probed->Name();
        if (dynamic_cast<CNavCloseRollMenuCommand*>(command)) return "close roll menu";
        if (dynamic_cast<CNavCloseAnimatePopupCommand*>(command)) return "close popup";
        return NavigationSwitchTest::Describe(command);
    }

    testsupport::FakeCoreController core;
};

TEST_F(MapDialogSwitchTest, TriggerDecidesTheStoredTriggerTheOptionsMenuAndItsButtons) {
    struct Case {
        int32_t stateType;
        int32_t trigger;
        int32_t stored;
        bool optionsMode;     // mode 1 and button 218 prepared
        bool storeRoute;      // button 218 prepared
        std::string options;  // button 155's command, "" when left alone
    };
    const Case cases[] = {
        {12, 20, 1089, true, true, ""},
        {12, 458, 458, false, false, "zorvat 3>12 0"},
        {0, 20, 20, true, true, ""},
        {0, 506, 506, false, false, "zorvat 3>6 506"},
        {0, 565, 565, true, true, "zorvat 3>64 504"},
        {0, 510, 510, false, true, ""},
        {0, 499, 499, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stateType) + " " + std::to_string(c.trigger));
        CDialogStateStack::ReleaseInstance();
        ASSERT_TRUE(Stack()->SetCurrentType(c.stateType));
        errors.Clear();
        SwitchToMap(c.trigger, Object(Handle(3)) ? 3 : 8);
        ASSERT_FALSE(thrown);
        EXPECT_EQ(OwnErrors(), Strings{});
        auto* map = dynamic_cast<CNavMap*>(Object(159));
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->GetTriggerID(), c.stored);
        EXPECT_EQ(Stack()->GetMapOptionsMode(), c.optionsMode ? 1 : 0);
        CGUIButton* storeRoute = ButtonAt(218);
        EXPECT_EQ(storeRoute->GetLabel()->GetTextID(), c.storeRoute ? 31 : 100);
        EXPECT_EQ(Describe(storeRoute->GetCommand()), c.storeRoute ? "close roll menu" : "<none>");
        CGUIButton* options = ButtonAt(155);
        EXPECT_EQ(Describe(options->GetCommand()), c.options.empty() ? "<none>" : c.options);
        EXPECT_EQ(options->IsInvisible(), c.options.empty());
        // Only the way in by button 20 closes the additional popup first.
        EXPECT_EQ(Describe(ButtonAt(669)->GetCommand()), c.stored == 20 ? "close popup" : "<none>");
        Loop();
    }
}

TEST_F(MapDialogSwitchTest, StoreRouteButtonClosesTheMenuThenHandlesOption7) {
    SwitchToMap(20);
    ASSERT_FALSE(thrown);
    // The options handler is made for the button (held by the close command, not queued).
    EXPECT_TRUE(probe.In(CGUICommandHandler::Queue::Waiting).empty() ||
                std::find(Queued().begin(), Queued().end(), "map options 7") == Queued().end());
    EXPECT_FALSE(probe.Deleted("map options 7"));
    EXPECT_FALSE(probe.Deleted("close additional 16"));
    // The close command owns its follow-up: replacing the command retires both.
    ButtonAt(218)->SetCommand(nullptr);
    ButtonAt(669)->SetCommand(nullptr);
    Loop();
    EXPECT_TRUE(probe.Deleted("map options 7"));
    EXPECT_TRUE(probe.Deleted("close additional 16"));
}

TEST_F(MapDialogSwitchTest, PartsSizesEnablingAndTheOptionsModes) {
    CNavPictureAnimator* animation = AddWaitAnimation();
    ASSERT_TRUE(Stack()->SetMapOptionsMode(3));
    ASSERT_TRUE(Stack()->SetMapOptionsSubMode(3));
    EXPECT_FALSE(core.controller->AreDebugKeysConnected());
    SwitchToMap(499);
    ASSERT_FALSE(thrown);
    EXPECT_EQ(OwnErrors(), Strings{});
    EXPECT_TRUE(IsLastChildOfRoot(Handle(3)));
    EXPECT_EQ(Object(Handle(8)), nullptr);
    for (int32_t id : {631, 632, 661}) {
        ASSERT_NE(Object(id), nullptr) << id;
        EXPECT_TRUE(Object(149)->GetObjectByID(id) != nullptr) << id;
    }
    // The holder of the second schematic and its children take input again.
    EXPECT_FALSE(Object(178)->IsDisabled());
    EXPECT_FALSE(Object(179)->IsDisabled());
    EXPECT_EQ(Stack()->GetMapOptionsMode(), 4);
    EXPECT_EQ(Stack()->GetMapOptionsSubMode(), 4);
    EXPECT_TRUE(Stopped(animation));
    EXPECT_TRUE(core.controller->AreDebugKeysConnected());

    // The sizes wait in the handler (the schematics' are taken only once their views exist);
    // the map's reaches the manager in whole pixels.
    EXPECT_EQ(QueuedOf<NavigationManagement::CSetMainSchematicSizeCmd>().size(), 1u);
    EXPECT_EQ(QueuedOf<NavigationManagement::CSetSecondarySchematicSizeCmd>().size(), 1u);
    ASSERT_EQ(QueuedOf<NavigationManagement::CSetMapSizeCmd>().size(), 1u);
    Loop();
    const ScreenRect map = CMapControlManager::GetInstance()->GetMapRect();
    EXPECT_EQ((std::vector<int32_t>{map.left, map.top, map.right, map.bottom}),
              (std::vector<int32_t>{16, 32, 216, 132}));
}

TEST_F(MapDialogSwitchTest, MissingObjectsTakeTheUserBackAndGiveTheInputBack) {
    CNavPictureAnimator* animation = AddWaitAnimation();
    // Dialog 8 comes back through its own switch; the switches go straight to the tables.
    GuiObjectDesc selection = GuiComposite(0, 0, 480, 272, 14, {GuiPlain(0, 0, 10, 10, 801)});
    selection.focussable = false;
    WriteDialogOf(8, {selection});
    // The target selection's first-switch dialog (the way back has no old dialog).
    WriteDialogOf(151, {GuiPlain(0, 0, 10, 10, 1511)});
    SetStackCheck(1);
    for (int32_t missing : {149, 159, 174, 177, 155, 218}) {
        SCOPED_TRACE(missing);
        CDialogStateStack::ReleaseInstance();
        WriteMapDialog({missing});
        if (Object(Handle(8)) == nullptr) ShowDialog(8);
        animation->SetInvisible(false);
        errors.Clear();
        // The generic switch that leads here sets the map switch lock.
        (new CNavSwitchDialogCommand(8, 3, 20, nullptr, false))->Do();
        EXPECT_TRUE(Stack()->IsSwitchLocked());
        // The dialog 8 of the last round left its fillers in the queue.
        for (int i = 0; i < 5; ++i) Loop();
        const Strings own = OwnErrors();
        EXPECT_NE(std::find(own.begin(), own.end(),
                            "CNavSwitchToMapDialogCommand::Do: Caught an exception when trying to switch from dialog "
                            "with ID 8 to map dialog with trigger button ID 20.\n"),
                  own.end());
        EXPECT_EQ(Object(149), nullptr);
        EXPECT_TRUE(Stopped(animation));
        // The way back is not swallowed: dialog 8 is shown again and input is free.
        // (The map's status fillers may run first.)
        EXPECT_TRUE(LoopUntil([this] { return IsLastChildOfRoot(Handle(8)) && !InputBlocked(); }, 50));
        // Keys are connected only on a map switch that went through.
        EXPECT_FALSE(core.controller->AreDebugKeysConnected());
        delete Object(Handle(3));
    }
}

}  // namespace
