#pragma once
// What the dialog and the worker share: the dialog's window (owner of the worker's boxes and
// target of its WM_CLOSE), the total byte count, the stop flag and the message table.
#include <atomic>
#include <cstdint>

#include "desktop/updater/MessageTable.h"
#include "platform/Handle.h"

struct CopyShared {
    std::atomic<platform::Handle> dialogWindow{nullptr};
    // Written by the worker before the forwarder starts.
    std::atomic<uint64_t> totalBytes{0};
    // Set by Ctrl-C, tested by the transfer before each chunk, cleared by the dialog.
    std::atomic<bool> stop{false};
    MessageTable texts;
};
