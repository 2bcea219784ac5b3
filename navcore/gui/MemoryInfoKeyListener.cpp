/*
 * Sorts hardware keys into two actions, queueing a device key command or showing the memory
 * figures, and ignores other codes. Both the developer mode check and the commands come from the
 * installed IDeviceKeyActions, which may be absent. Problems on the way are logged, not thrown
 * back to the key thread.
 */
#include "navcore/gui/MemoryInfoKeyListener.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUICommandHandler.h"
#include "navcore/gui/IDeviceKeyActions.h"
#include "platform/debug/DebugOutput.h"
#include "platform/memory/VirtualMemory.h"

namespace {

constexpr int32_t kFirstDeviceButton = 22;
constexpr int32_t kSecondDeviceButton = 23;
// Enough for the longest text: 13 characters of label, 10 digits, a line break, 13 more of label
// and at most 11 for an int make 48.
constexpr size_t kMaxMessageChars = 50;

void LogKeyError(const char* message) {
    // Logged and tolerated: the exception is dropped unthrown.
    CGUITrace::GetInstance().LogError("ERROR: ", message);
}

}  // namespace

MemoryInfoKeyListener& MemoryInfoKeyListener::GetInstance() {
    static MemoryInfoKeyListener instance;
    return instance;
}

void MemoryInfoKeyListener::OnHardwareKey(const eHardwareKey& key) {
    const auto code = static_cast<int32_t>(key);
    if (code == kFirstDeviceButton) {
        QueueKeyCommand(code);
    } else if (code == kSecondDeviceButton) {
        // With no actions installed, the second button also falls through to QueueKeyCommand,
        // which logs the absence.
        IDeviceKeyActions* actions = IDeviceKeyActions::Installed();
        if (actions && actions->IsDeveloperMode()) ShowMemoryInfo();
        else QueueKeyCommand(code);
    }
}

void MemoryInfoKeyListener::QueueKeyCommand(int32_t keyCode) {
    IDeviceKeyActions* actions = IDeviceKeyActions::Installed();
    if (!actions) {
        LogKeyError("MemoryInfoKeyListener: no device key actions installed");
        return;
    }
    CGUICommand* command = actions->CreateKeyCommand(keyCode);
    if (!command) return;  // the key command refuses this key
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    if (!handler) {
        LogKeyError("MemoryInfoKeyListener: no command handler");
        delete command;  // unregistered: nobody else would
        return;
    }
    // A command that is not accepted is not deleted here: by the contract of CreateKeyCommand the
    // handler owns it.
    if (!handler->AddCommand(command)) LogKeyError("MemoryInfoKeyListener: key command not queued");
}

void MemoryInfoKeyListener::ShowMemoryInfo() {
    const platform::MemoryStatus status = platform::GlobalMemoryStatus();
    // The text has room for 32-bit figures only; larger hosts show the largest.
    const auto available = static_cast<int>(std::min<uint64_t>(status.availPhys, INT32_MAX));
    wchar_t text[kMaxMessageChars + 1];
    std::swprintf(text, kMaxMessageChars + 1, L"Free Memory: %d\nMemory Load: %d", available,
                  static_cast<int>(status.memoryLoad));
    platform::MessageBox(text, L"Memory Info", 0);
}
