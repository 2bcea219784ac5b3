#pragma once
// What the formatter and update-command tests share: a GUI root with the real command
// handler and a pump, a fresh filler registry, the services that keep update lists (the
// controller over the shell tests' fake core, the map control manager, a fake Bluetooth
// manager, a settings store whose host queues on the handler), and "ERROR: " capture
// (RootTest's errors).
#include <map>
#include <memory>

#include "app/shell/CFillerUpdateRegistry.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUICommandHandler.h"
#include "tests/gui/framework/RootFixture.h"
#include "tests/support/FakeBluetoothAccess.h"
#include "tests/support/RecordingSettingsHost.h"
#include "tests/support/formatters/FakeCoreController.h"
#include "tests/support/formatters/FakeFiller.h"
#include "tests/support/gui/framework/CommandProbe.h"

namespace testsupport {

// A settings host that also hands the store's commands to the GUI command handler.
class QueueingSettingsHost : public RecordingSettingsHost {
public:
    void QueueCommand(CGUICommand* command, bool runOnce) override;
};

class FormatterKitTest : public RootTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static CGUICommandHandler& Handler() { return *CGUICommandHandler::GetInstance(); }
    static CountedPtr<CFillerUpdateRegistry> Registry() { return CFillerUpdateRegistry::GetInstance(); }
    static void Queue(CGUICommand* command) { Handler().AddCommand(command); }
    // Runs passes until nothing waits or runs (at most 100); a command still running itself
    // again after that fails the test.
    static void Pump();
    static bool IsWaiting(CGUICommand* command) {
        return Handler().FindQueue(command) == CGUICommandHandler::Queue::Waiting;
    }
    // Whether the handler still holds the command (idle, waiting or working).
    static bool IsHeld(CGUICommand* command) {
        return Handler().FindQueue(command) != CGUICommandHandler::Queue::None;
    }

    // A filler of the object, owned by the handler; the target is made present unless not.
    FakeFiller* MakeFiller(int32_t objectId, bool present = true);
    // The one target of the object ID (absent at first).
    FillerTarget& Target(int32_t objectId);
    // The Bluetooth manager raising an event of the kind.
    void RaiseBluetooth(int kind);

    FakeCoreController app;
    // app's, for short.
    CountedPtr<CNavAppController> controller;
    CountedPtr<CMapControlManager> mapControl;
    CountedPtr<FakeBluetoothAccess> bluetooth;
    CountedPtr<SettingsStore> store;
    std::shared_ptr<QueueingSettingsHost> settingsHost;
    CommandProbe probe;
    int fillerDeletions = 0;

private:
    std::map<int32_t, std::unique_ptr<FillerTarget>> targets_;
};

}  // namespace testsupport
