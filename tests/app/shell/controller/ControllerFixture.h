#pragma once
// A controller over a fake core, with the settings store loaded from documents the test
// gives, the command handler and its probe, the map control manager, and the
// process-wide singletons put back after each test. The harness serves fixtures over a
// device (DeviceFixture) and over a GUI root (RootTest) alike.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/shell/CFillerUpdateRegistry.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "foundation/components/IAppControllerLink.h"
#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUICommandHandler.h"
#include "platform/process/ProcessExit.h"
#include "tests/app/shell/controller/FakeCoreAccess.h"
#include "tests/support/DeviceFixture.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/gui/framework/CommandProbe.h"

class ControllerHarness {
public:
    static constexpr const wchar_t* kBasePath = L"\\Qelmo\\";
    static constexpr const wchar_t* kSettingsFolder = L"\\Qelmo\\Settings";

    void Start(const TempDeviceRoot& root, const SettingsDocumentBodies& bodies) {
        ownsHandler_ = CGUICommandHandler::GetInstance() == nullptr;
        CGUICommandHandler::CreateInstance();
        ResetSingletons();
        WriteSettingsDocuments(root, kSettingsFolder, bodies);
        CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
        store->SetBasePath(kBasePath);
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
        CNavAppController::SetCoreAccessFactory([this] {
            auto core = std::make_unique<FakeCoreAccess>();
            fake = core.get();
            return core;
        });
        controller = CNavAppController::GetInstance();
        ASSERT_TRUE(controller);
        manager = CMapControlManager::GetInstance();
    }
    void Stop() {
        controller = nullptr;
        manager = nullptr;
        ResetSingletons();
        CNavAppController::SetCoreAccessFactory(nullptr);
        platform::SetExitHook(nullptr);
        SettingsStore::SetSearchDialogFlag(false);
        if (ownsHandler_) CGUICommandHandler::DeleteInstance();
    }

    static void ResetSingletons() {
        SetAppControllerLinkProvider(nullptr);
        CNavAppController::ResetForTesting();
        CMapControlManager::ResetForTesting();
        CFillerUpdateRegistry::ResetForTesting();
        SettingsStore::ResetInstanceForTesting();
        upper::hardwareKeyMapListener.Clear();
        upper::searchManagerSetStartReference.Clear();
        upper::searchManagerRemoveListeners.Clear();
        upper::searchManagerRelease.Clear();
        upper::formatterLookupRelease.Clear();
        upper::editionObjectFactoryRelease.Clear();
    }

    static CountedPtr<SettingsStore> Store() { return SettingsStore::GetInstance(); }
    static std::wstring Setting(int document, const wchar_t* key) {
        std::wstring value;
        if (CountedPtr<SettingsStore> store = Store()) store->GetString(document, key, value);
        return value;
    }
    static bool IsWaiting(CGUICommand* command) {
        return CGUICommandHandler::GetInstance()->FindQueue(command) == CGUICommandHandler::Queue::Waiting;
    }
    static void Process() { CGUICommandHandler::GetInstance()->Process(); }

    testsupport::CommandProbe probe;
    FakeCoreAccess* fake = nullptr;
    CountedPtr<CNavAppController> controller;
    CountedPtr<CMapControlManager> manager;

private:
    bool ownsHandler_ = false;
};

// Over a device of its own; the settings documents are those of Bodies().
class ControllerTest : public DeviceFixture, protected ControllerHarness {
protected:
    void SetUp() override { Start(Root(), Bodies()); }
    void TearDown() override { Stop(); }
    virtual SettingsDocumentBodies Bodies() { return {}; }
};
