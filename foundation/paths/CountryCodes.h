#pragma once
// The device's country numbers and their vehicle registration codes.
#include <cstdint>
#include <string>

// The code of numbers 1 to 70 and 83; empty for every other number.
std::wstring CountryCodeText(int32_t country);
// Folds numbers that share a map country: 21 and 29 to 1, 22 to 4, 26 to 6, 65 to 7,
// 67 to 3; every other number stays.
int32_t NormalizeCountryId(int32_t country);
