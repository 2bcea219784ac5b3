#include "navcore/gui/IDeviceKeyActions.h"

#include <atomic>

namespace {
// Read on the key threads, set on the GUI thread.
std::atomic<IDeviceKeyActions*> gInstalled{nullptr};
}  // namespace

void IDeviceKeyActions::Install(IDeviceKeyActions* actions) { gInstalled.store(actions); }

IDeviceKeyActions* IDeviceKeyActions::Installed() { return gInstalled.load(); }
