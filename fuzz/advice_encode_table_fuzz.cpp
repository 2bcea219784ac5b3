// libFuzzer entry for the advice code table ("encode.properties" of the guidance data): the
// input is the file's text. Every code the table gives back must name a key whose code it
// is, and a key absent from the table must encode as the no-code byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/guidance/advice/AdviceEncodeTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AdviceEncodeTable table;
    table.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    for (int code = 0; code < 256; ++code) {
        const std::wstring key = table.LookupKey(static_cast<uint8_t>(code));
        if (!key.empty() && table.LookupCode(key) != code) __builtin_trap();
    }
    if (table.LookupCode(L"\x1 not a key \x2") != kNoAdviceCode) __builtin_trap();
    return 0;
}
