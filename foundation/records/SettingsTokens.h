#pragma once
// The tokens of a "|"-separated settings text: runs of separators count as one and
// there are no empty tokens.
#include <string>
#include <vector>

std::vector<std::wstring> SplitSettingsTokens(const std::wstring& text);

// Leading decimal integer or floating-point number of a token, 0 when there is none
// (as the C library's conversions read it).
long TokenToInt(const std::wstring& token);
float TokenToFloat(const std::wstring& token);
