#pragma once
// Keys made from a "%d" pattern of the configuration vocabulary ("Sensor%d" with 2).
#include <string>

std::wstring NumberedKey(const wchar_t* pattern, int n);
