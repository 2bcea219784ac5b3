// libFuzzer entry for the device helper's free-space answer: the input is the output block
// the remote API hands back, read by DeviceHelper::GetFreeDiskSpace through a fake remote
// API (with E_FAIL and without a block as well) and by the digit reader alone.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "desktop/remote/DeviceHelper.h"
#include "tests/support/FakeRemoteApi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto length = static_cast<uint32_t>(size);
    volatile uint64_t sink = DeviceHelper::ParseLeadingDigits(data, length);
    for (const rapi::HResult result : {rapi::kOk, rapi::kFail}) {
        testsupport::FakeRemoteApi api;
        api.invokeResult = result;
        api.invokeOutput = std::vector<uint8_t>(data, data + size);
        DeviceHelper helper(api);
        sink = helper.GetFreeDiskSpace(L"\\Mounted Volume");
    }
    static_cast<void>(sink);
    return 0;
}
