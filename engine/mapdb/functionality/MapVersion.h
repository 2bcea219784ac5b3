#pragma once
// Comparing dotted map import versions ("6.2.12").
#include <string>

// Part by part: each part is the decimal number at its start (no digits read as 0). Goes on
// while the numbers are equal and both texts have a further part; true when the map's number
// is greater at the last pair compared. An empty map version is never above.
bool IsVersionAbove(const std::wstring& mapVersion, const std::wstring& version);
