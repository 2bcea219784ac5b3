#pragma once
// Phone numbers come from map data and phone books and are shown as they are written; the
// phone link gets only the dial string made from them, so that nothing in a number can be
// taken by the phone as a command.
#include <optional>
#include <string>
#include <string_view>

// The number without its visual separators (blank, '-', '.', '/', '(', ')'); none when
// anything but digits, '*', '#', 'p', 'w' and one leading '+' remains, or the result is
// empty or longer than 32 characters.
std::optional<std::wstring> ToDialString(std::wstring_view number);
// The same for the 8-bit number of the phone link.
std::optional<std::string> ToDialString(std::string_view number);
