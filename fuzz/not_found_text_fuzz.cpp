// libFuzzer entry for the language-file texts with placeholders: a text (the bytes up to
// the first zero, each a character) with the place text (the rest) put into its first
// placeholder, and into every token of the several-argument form as its two arguments (the
// rest split in halves). Whatever conversions the text holds, the results stay within their
// bounds and nothing is read or written outside the strings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/formatters/input/NotFoundText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t split = 0;
    while (split < size && data[split] != 0) ++split;
    const std::wstring text(data, data + split);
    const std::wstring place = split < size ? std::wstring(data + split + 1, data + size) : std::wstring();
    const std::wstring shown = SubstitutePlaceholder(text, place);
    if (shown.size() > kNotFoundTextLimit) std::abort();
    const std::vector<std::wstring> arguments = {place.substr(0, place.size() / 2), place.substr(place.size() / 2)};
    const std::wstring filled = SubstitutePlaceholders(text, arguments);
    // Two arguments at most, each in place of a token of at least two characters.
    if (filled.size() > text.size() + place.size()) std::abort();
    return 0;
}
