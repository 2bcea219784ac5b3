// libFuzzer entry for the not-found message's text: a language-file text (the bytes up to
// the first zero, each a character) with the place text (the rest) put into its first
// placeholder. Whatever conversions the text holds, the result stays within its limit and
// nothing is read or written outside the two strings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/formatters/input/NotFoundText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t split = 0;
    while (split < size && data[split] != 0) ++split;
    const std::wstring text(data, data + split);
    const std::wstring place = split < size ? std::wstring(data + split + 1, data + size) : std::wstring();
    const std::wstring shown = SubstitutePlaceholder(text, place);
    if (shown.size() > kNotFoundTextLimit) std::abort();
    return 0;
}
