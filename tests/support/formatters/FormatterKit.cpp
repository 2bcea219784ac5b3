#include "tests/support/formatters/FormatterKit.h"

#include "app/shell/CFormatter.h"

namespace testsupport {

void QueueingSettingsHost::QueueCommand(CGUICommand* command, bool runOnce) {
    RecordingSettingsHost::QueueCommand(command, runOnce);
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(command);
}

void FormatterKitTest::SetUp() {
    RootTest::SetUp();
    CGUICommandHandler::CreateInstance();
    CFillerUpdateRegistry::ResetForTesting();
    CFormatter::FailNodeAllocationsForTesting(0);
    CMapControlManager::ResetForTesting();
    app.Start();
    controller = app.controller;
    mapControl = CMapControlManager::GetInstance();
    bluetooth = FakeBluetoothAccess::Install();
    SettingsStore::ResetInstanceForTesting();
    settingsHost = std::make_shared<QueueingSettingsHost>();
    SettingsStore::SetHost(settingsHost);
    store = SettingsStore::GetInstance();
    static_cast<void>(SettingsStore::TakePageRefresh());
    SettingsStore::ClearSettingsChanged();
}

void FormatterKitTest::TearDown() {
    // As the program's shut-down does: calculations a test started end before the
    // singletons they queue their results through go.
    if (controller) controller->JoinRouteCalculationWorkersForTesting();
    // The fillers leave the registry and the services' lists before the handler goes.
    CFillerUpdateRegistry::ResetForTesting();
    targets_.clear();
    CGUICommandHandler::DeleteInstance();
    controller = nullptr;
    app.Stop();
    mapControl = nullptr;
    CMapControlManager::ResetForTesting();
    store = nullptr;
    SettingsStore::SetHost(nullptr);
    SettingsStore::ResetInstanceForTesting();
    SettingsStore::ClearSettingsChanged();
    bluetooth = nullptr;
    FakeBluetoothAccess::Uninstall();
    CFormatter::FailNodeAllocationsForTesting(0);
    RootTest::TearDown();
}

void FormatterKitTest::Pump() {
    constexpr int kBound = 100;
    const auto pending = [] {
        return Handler().GetQueueLength(CGUICommandHandler::Queue::Waiting) +
               Handler().GetQueueLength(CGUICommandHandler::Queue::Working);
    };
    int pass = 0;
    for (; pass < kBound && pending() > 0; ++pass) Handler().Process();
    // A command that keeps itself in the working queue would hide behind the bound (what
    // other threads go on queueing only waits).
    if (Handler().GetQueueLength(CGUICommandHandler::Queue::Working) > 0) {
        ADD_FAILURE() << "Pump: commands still re-queue themselves after " << kBound << " passes";
    }
    // A last pass retires what the previous one completed.
    Handler().Process();
}

FillerTarget& FormatterKitTest::Target(int32_t objectId) {
    std::unique_ptr<FillerTarget>& target = targets_[objectId];
    if (target == nullptr) target = std::make_unique<FillerTarget>(objectId, false);
    return *target;
}

FakeFiller* FormatterKitTest::MakeFiller(int32_t objectId, bool present) {
    if (present) Target(objectId).SetPresent(true);
    return new FakeFiller(objectId, &fillerDeletions);
}

void FormatterKitTest::RaiseBluetooth(int kind) {
    bluetooth->RaiseUpdate(kind, [](CGUICommand* command) { CGUICommandHandler::GetInstance()->AddCommand(command); });
}

}  // namespace testsupport
