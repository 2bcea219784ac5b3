#pragma once
// Clock texts the status and phone formatters share.
#include <string>

class CNavTime;

// "/Settings/TimeFormat" of the user settings (0, the 12-hour clock, when missing); cached
// reads go through the store's one cached integer.
int ReadTimeFormat(bool cached);
// The time formatted into a buffer of 255 characters; "" for an empty time.
std::wstring FormatNavTime(const CNavTime& time, const wchar_t* pattern);
