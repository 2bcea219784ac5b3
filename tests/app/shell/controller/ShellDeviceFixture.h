#pragma once
// The device fixture (virtual clock, registry, device profile) with what the shell's
// controller parts run on: a GUI root over recording wrappers with its command handler,
// the settings store loaded from the user settings given, a fresh dialog state stack with
// recording switch commands, and the upper-class slots put back after every test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/CFillerUpdateRegistry.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/states/CDialogState.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/CSndWrap.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "tests/app/shell/CommandLog.h"
#include "tests/support/DeviceFixture.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/gui/ErrorCapture.h"
#include "tests/support/gui/framework/GuiTree.h"
#include "tests/support/gui/framework/RecordingGfxWrap.h"
#include "tests/support/gui/framework/RecordingSndWrap.h"

namespace shelldevicetest {

using testsupport::LoggedCmd;
using testsupport::SwitchEntry;

class ShellDeviceTest : public DeviceFixture {
protected:
    static constexpr const wchar_t* kBase = L"\\Qelmo\\";

    void SetUp() override {
        testsupport::ClearShellSwitchSlots();
        CDialogStateStack::ReleaseInstance();
        CDialogState::ResetTakeOverForTesting();
        gfx = testsupport::RecordingGfxWrap::CreateInstance();
        ASSERT_NE(gfx, nullptr);
        ASSERT_NE(testsupport::RecordingSndWrap::CreateInstance(), nullptr);
        root = std::make_unique<CGUI>(0, 0, 480 << 16, 272 << 16, 1);
        // The text defaults that labels are made with.
        CGUIProperties& properties = *CGUIProperties::GetInstance();
        properties.SetGlobalIntegerProperty(-21, 2);
        properties.SetGlobalIntegerProperty(-20, 14);
        properties.SetGlobalIntegerProperty(-29, 0x102030);
        properties.SetGlobalFloatProperty(-19, 1.5f);
        auto makeSwitch = [this](int32_t first, int32_t type, int32_t dialog, CGUICommand* followUp,
                                 bool check) -> CGUICommand* {
            return new LoggedCmd(log, SwitchEntry(first, type, dialog, followUp != nullptr, check), followUp);
        };
        upper::zorvatSwitchDialogCommand.Fill(makeSwitch);
        upper::editionSwitchCommand.Fill(makeSwitch);
    }
    void TearDown() override {
        CFillerUpdateRegistry::ResetForTesting();
        root.reset();
        CGUICommandHandler::DeleteInstance();
        CSndWrap::DeleteInstance();
        CGfxWrap::DeleteInstance();
        CDialogStateStack::ReleaseInstance();
        CDialogState::ResetTakeOverForTesting();
        SettingsStore::ResetInstanceForTesting();
        testsupport::ClearShellSwitchSlots();
    }

    // The settings store over the four documents, the user settings holding `user`.
    void LoadSettings(const std::string& user) {
        SettingsStore::ResetInstanceForTesting();
        CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
        store->SetBasePath(kBase);
        WriteSettingsDocuments(Root(), L"\\Qelmo\\Settings", {.user = user});
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
    }
    // An object of the root by description (see GuiTree.h).
    CGUIObject* AddObject(const std::string& description) {
        std::unique_ptr<CGUIObject> object = testsupport::BuildGuiTree(description);
        CGUIObject* added = object.get();
        root->AddObject(object.release());
        return added;
    }
    // The dialog state type the stack reports, as the states' Enter sets it.
    static void SetCurrentType(int32_t type) { CDialogStateStack::GetInstance()->SetCurrentType(type); }

    static CGUICommandHandler& Handler() { return *CGUICommandHandler::GetInstance(); }
    static bool RunQueue() { return testsupport::RunCommandQueue(); }

    testsupport::ErrorCapture errors;
    testsupport::RecordingGfxWrap* gfx = nullptr;
    std::unique_ptr<CGUI> root;
    std::vector<std::string> log;
};

}  // namespace shelldevicetest
