// libFuzzer entry for the registry file reader: the input is a registry file. What parses
// is written out again and must read back to the same content.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/registry/RegistryData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto parsed = platform::ParseRegistryText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    const auto again = platform::ParseRegistryText(platform::WriteRegistryText(*parsed));
    if (!again || *again != *parsed) __builtin_trap();
    return 0;
}
