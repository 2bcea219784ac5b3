/*
 * Reduces a written phone number to a dial string in one pass that the wide and 8-bit overloads
 * share, and gives up at the first character or length that breaks the rules.
 */
#include "app/dialogs/DialString.h"

#include <cstddef>

namespace {

constexpr size_t kMaxDialStringLength = 32;

template <class Char>
bool IsSeparator(Char c) {
    return c == ' ' || c == '-' || c == '.' || c == '/' || c == '(' || c == ')';
}

template <class Char>
bool IsDialCharacter(Char c) {
    return (c >= '0' && c <= '9') || c == '*' || c == '#' || c == 'p' || c == 'w';
}

template <class Char>
std::optional<std::basic_string<Char>> Clean(std::basic_string_view<Char> number) {
    std::basic_string<Char> dial;
    for (const Char c : number) {
        if (IsSeparator(c)) continue;
        // The '+' of an international number, in front of everything else.
        const bool leadingPlus = c == '+' && dial.empty();
        // Skipped separators leave dial empty, so "(+1) 23" becomes "+123", while "1+2" gives
        // none.
        if (!leadingPlus && !IsDialCharacter(c)) return std::nullopt;
        dial.push_back(c);
        // Tested after each push, so separators do not count and exactly 32 characters still pass.
        if (dial.size() > kMaxDialStringLength) return std::nullopt;
    }
    // A lone '+' dials nothing.
    if (dial.empty() || dial == std::basic_string<Char>(1, Char('+'))) return std::nullopt;
    return dial;
}

}  // namespace

std::optional<std::wstring> ToDialString(std::wstring_view number) { return Clean(number); }

std::optional<std::string> ToDialString(std::string_view number) { return Clean(number); }
