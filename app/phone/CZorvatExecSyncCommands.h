#pragma once
// Runs one of the Bluetooth manager's waiting operations, chosen by its action code, on the
// GUI thread: the manager's handlers queue it whenever they must start an operation from
// the link's thread. It runs once and leaves the command handler.
#include <cstdint>
#include <memory>

#include "foundation/components/BluetoothAccess.h"
#include "gui/framework/CGUICommand.h"

class CZorvatExecSyncCommands final : public CGUICommand {
public:
    explicit CZorvatExecSyncCommands(int action);
    // The address of a connection (action 24) is copied.
    CZorvatExecSyncCommands(int action, const BluetoothAddress& address, bool remember);
    ~CZorvatExecSyncCommands() override;

    void Do() override;

    int GetAction() const { return m_Action; }
    const BluetoothAddress* GetAddress() const { return m_pAddress.get(); }
    bool GetRemember() const { return m_Remember; }

private:
    // False for a failed operation and for a code without one.
    bool Run();

    int m_Action;
    std::unique_ptr<BluetoothAddress> m_pAddress;
    bool m_Remember = false;
};
