// libFuzzer entry for the reader of the simulated link's phone file. Whatever it accepts
// must keep to the rules the link relies on: PINs and ring numbers it would accept from a
// caller, a chunk size of at least one byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bluetooth/LinkInput.h"
#include "platform/bluetooth/PhoneScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<platform::SimulatedPhone> phones;
    std::string error;
    if (!platform::ParsePhoneScript(text, phones, error)) {
        if (!phones.empty() || error.empty()) std::abort();
        return 0;
    }
    for (const platform::SimulatedPhone& phone : phones) {
        if (!platform::IsValidPin(phone.pin) || phone.chunkSize == 0) std::abort();
        if (!phone.ringNumber.empty() && !platform::IsValidDialString(phone.ringNumber)) std::abort();
    }
    return 0;
}
