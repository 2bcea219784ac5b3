#pragma once
// What the map control's tests share: the controls fixture with a map control read from
// its stream into the GUI root at (20, 10), 200 x 100, the scrolling mode's bottom field
// (object 193, hidden), the gesture driver's simulator, the device information with or
// without Bluetooth, the map control manager over a fake core whose map view is made, and
// probe commands standing in for every command the control creates, named with their
// arguments ("ShowMapArea 95,20,295,120", "LoadPopup 125,149,0,0 FastAccess 2,1,0").
#include <memory>
#include <string>
#include <vector>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/device/CNavGfxWrap.h"
#include "app/controls/map/CNavMap.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/gfx/IBitmapContext.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "platform/drivers/DeviceInfoSimulator.h"
#include "platform/drivers/GestureSimulator.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitTarget.h"
#include "app/search/SearchManager.h"
#include "tests/app/controls/ControlsFixture.h"
#include "tests/app/shell/map/FakeMapCore.h"
#include "tests/support/gui/framework/GuiTree.h"
#include "tests/support/gui/framework/HeadlessGfxWrap.h"

class NavMapTest : public NavControlsTest {
protected:
    static constexpr int32_t kClickCommandId = 1;  // the factory's first command slot
    static constexpr int32_t kLeft = 20, kTop = 10, kWidth = 200, kHeight = 100;

    void SetUp() override {
        NavControlsTest::SetUp();
        gestures = platform::GestureSimulator::Install();
        UseBluetooth(false);
        CMapControlManager::SetCore(core);
        ASSERT_TRUE(CMapControlManager::GetInstance()->SetMapRect(0, 0, 480, 272));
        FillCommandSlots();
        // The root owns it as its child.
        static_cast<void>(testsupport::BuildGuiTree("O#193(0,250,10,10)!i", root.get()).release());
        map = LoadMap(kClickCommandId);
        ASSERT_NE(map, nullptr);
        gfx->SetInvalidatedRect(0, 0, Px(480), Px(272));
        probe.ClearRunLog();
        errors.Clear();
    }
    void TearDown() override {
        screen.reset();
        ClearCommandSlots();
        CMapControlManager::ResetForTesting();
        CMapControlManager::SetCore(nullptr);
        CDialogStateStack::ReleaseInstance();
        SearchManager::ResetForTesting();
        FreeDLL();
        platform::DeviceInfoSimulator::Uninstall();
        platform::GestureSimulator::Uninstall();
        NavControlsTest::TearDown();
    }

    void UseBluetooth(bool on) {
        FreeDLL();
        platform::DeviceInfoSimulator::Install(
            platform::DeviceProfile::Make(2, on ? platform::kFeatureBluetooth : 0u));
    }

    // A map control read from its stream and put into the root; null when it was refused.
    CNavMap* LoadMap(int32_t clickCommandId, int32_t version = 1) {
        testsupport::NavMapDesc desc;
        desc.version = version;
        desc.clickCommandId = clickCommandId;
        desc.composite = testsupport::GuiComposite(kLeft, kTop, kWidth, kHeight, 159,
                                                   {testsupport::GuiPlain(150, 60, 40, 30, 160)});
        std::unique_ptr<CGUIObject> loaded = Load(desc, &testsupport::WriteNavMapElement);
        auto* control = dynamic_cast<CNavMap*>(loaded.get());
        if (control == nullptr) return nullptr;
        root->AddObject(loaded.release());
        return control;
    }

    // The names of the commands waiting in the handler, in the order they were made.
    std::vector<std::string> Queued() const { return probe.In(CGUICommandHandler::Queue::Waiting); }

    // Swaps the recording wrapper for the device wrapper on a headless screen, for tests
    // that look at the pixels.
    CGfxWrapeGMLwin& UseScreen() {
        CGfxWrap::DeleteInstance();
        gfx = nullptr;
        screen = std::make_unique<testsupport::HeadlessGfxWrap>(480, 272, 16, true, &CNavGfxWrap::CreateInstance);
        screen->Gfx().SetInvalidatedRect(0, 0, Px(480), Px(272));
        return screen->Gfx();
    }
    uint32_t ScreenPixel(int32_t x, int32_t y) const {
        return screen->Gfx().ScreenTarget()->Bitmap().Pixels().GetPixel(x, y);
    }
    // A 565 map bitmap (480 x 272 unless told) in one native colour.
    void GiveMapBitmap(uint32_t colour, int32_t width = 480, int32_t height = 272) {
        core->mapBitmap = CreateBitmapContext(width, height);
        ASSERT_TRUE(core->mapBitmap);
        core->mapBitmap->GetKitImage()->Clear(colour);
    }

    std::shared_ptr<maptest::FakeMapCore> core = std::make_shared<maptest::FakeMapCore>();
    std::shared_ptr<platform::GestureSimulator> gestures;
    std::unique_ptr<testsupport::HeadlessGfxWrap> screen;
    CNavMap* map = nullptr;

private:
    static std::string Numbers(std::initializer_list<int32_t> values) {
        std::string text;
        for (int32_t value : values) text += (text.empty() ? "" : ",") + std::to_string(value);
        return text;
    }
    static std::string NameOf(CGUICommand* command) {
        auto* named = dynamic_cast<testsupport::ProbeCommand*>(command);
        return named != nullptr ? named->Name() : "none";
    }
    void FillCommandSlots() {
        upper::navOpenRollMenuCommand.Fill([this] { return probe.Make("click"); });
        ControlCommandMaker::showMapAreaCmd.Fill([this](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
            return probe.Make("ShowMapArea " + Numbers({x1, y1, x2, y2}));
        });
        ControlCommandMaker::resumeMapDrawingCmd.Fill([this] { return probe.Make("ResumeMapDrawing"); });
        ControlCommandMaker::navHandleFastAccessPopupCmd.Fill([this](int32_t mode, int32_t selection, int32_t value) {
            return probe.Make("FastAccess " + Numbers({mode, selection, value}));
        });
        upper::navLoadPopupCmdFor.Fill(
            [this](int32_t popupId, int32_t objectId, int32_t parameter, bool flag, CGUICommand* command) {
                return probe.Make("LoadPopup " + Numbers({popupId, objectId, parameter, flag ? 1 : 0}) + " " +
                                  NameOf(command));
            });
        ControlCommandMaker::zorvatNavigateHomeCmd.Fill([this] { return probe.Make("NavigateHome"); });
        upper::zorvatBluetoothCallPresetCommand.Fill([this](int32_t button, int32_t origin) {
            return probe.Make("CallPreset " + Numbers({button, origin}));
        });
    }
    static void ClearCommandSlots() {
        upper::navOpenRollMenuCommand.Clear();
        ControlCommandMaker::showMapAreaCmd.Clear();
        ControlCommandMaker::resumeMapDrawingCmd.Clear();
        ControlCommandMaker::navHandleFastAccessPopupCmd.Clear();
        upper::navLoadPopupCmdFor.Clear();
        ControlCommandMaker::zorvatNavigateHomeCmd.Clear();
        upper::zorvatBluetoothCallPresetCommand.Clear();
    }
};
