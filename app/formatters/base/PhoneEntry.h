#pragma once
// The phone number of a POI's contact text: entries separated by "|", the number in the
// last entry that starts with "phone=" (empty when there is none).
#include <string>
#include <string_view>

std::wstring FindPhoneEntry(std::wstring_view contactText);
