/*
 * Prints through std::to_chars, so the process locale has no say in the decimal point.
 */
#include "app/formatters/target/FixedNumberText.h"

#include <array>
#include <charconv>

std::wstring FixedNumberText(double value, int decimals, int width, size_t bufferLength) {
    // Room for the largest double in fixed notation with its decimals.
    std::array<char, 400> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                            std::chars_format::fixed, decimals);
    std::wstring text;
    // A conversion that fails leaves the text empty, and the result is then blanks alone.
    if (error == std::errc()) text.assign(digits.data(), end);
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), L' ');
    if (bufferLength == 0) return {};
    // The cut comes after the padding and takes characters from the right: 3.14159 with 2
    // decimals, width 6 and bufferLength 5 is padded to "  3.14" and ends as "  3.".
    if (text.size() > bufferLength - 1) text.resize(bufferLength - 1);
    return text;
}
