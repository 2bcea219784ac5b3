// libFuzzer entry for packed value lists: the input is a page; its first bytes choose the
// list position and the element count, and every element of the list is decoded. Nothing
// may be read outside the page, whatever the list claims.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/files/DecodePackedValue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const size_t position = data[0];
    const uint32_t count = data[1] | (data[2] & 0x3Fu) << 8;
    // An exactly sized copy, so that the sanitizer sees any byte read past the page.
    const std::vector<uint8_t> page(data + 3, data + size);
    uint32_t value = 0;
    for (uint32_t i = 0; i <= count; ++i) (void)DecodePackedValue(page.data(), page.size(), position, count, i, value);
    return 0;
}
