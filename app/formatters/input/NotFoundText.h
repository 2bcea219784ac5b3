#pragma once
// Language-file texts with placeholders. The texts are outside input and never used as a
// format: recognised tokens take the given arguments in order, "%%" shows as "%", any
// other "%" sequence, and any token beyond the arguments, shows as written.
#include <cstddef>
#include <string>
#include <vector>

constexpr size_t kNotFoundTextLimit = 256;

// The not-found message: the first "%s", "%ls" or "%S" takes the place searched, and the
// result is cut to the device's 256 characters. A text without placeholder shows unchanged.
std::wstring SubstitutePlaceholder(const std::wstring& text, const std::wstring& argument);

// "%s", "%ls", "%S", "%d" and "%i" take the arguments in order; the caller cuts the result.
std::wstring SubstitutePlaceholders(const std::wstring& text, const std::vector<std::wstring>& arguments);
