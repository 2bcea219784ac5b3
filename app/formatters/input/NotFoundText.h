#pragma once
// The text of the not-found message: a language-file text with one placeholder for the
// place searched. The text is never used as a format: its first "%s", "%ls" or "%S" takes
// the argument, "%%" shows as "%", any other "%" shows as written, and the result is cut
// to the device's 256 characters. A text without placeholder shows unchanged.
#include <cstddef>
#include <string>

constexpr size_t kNotFoundTextLimit = 256;

std::wstring SubstitutePlaceholder(const std::wstring& text, const std::wstring& argument);
