/*
 * Counts initializations per thread; the first one fixes the model, and once CoUninitialize brings
 * the count back to zero another may be chosen.
 */
#include "platform/ole/Ole.h"

namespace platform::ole {

namespace {
thread_local int gInitCount = 0;
thread_local uint32_t gModel = 0;
}  // namespace

HRESULT CoInitializeEx(void* /*reserved*/, uint32_t model) {
    if (gInitCount == 0) {
        gModel = model;
        gInitCount = 1;
        return kS_OK;
    }
    if (model != gModel) return kRPC_E_CHANGED_MODE;
    ++gInitCount;
    return kS_FALSE;
}

void CoUninitialize() {
    if (gInitCount > 0) --gInitCount;
}

}  // namespace platform::ole
