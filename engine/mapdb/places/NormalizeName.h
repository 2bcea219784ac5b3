#pragma once
// Display form of a place or type name: each word starts upper-case, the rest is lower
// case, and the two-letter prefixes "AD", "AK" and "AS" of names like "AS Roma" stay
// upper-case.
#include <string>

void NormalizeName(std::wstring& text);
