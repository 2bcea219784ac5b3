#pragma once
// The names of a map element as the search result lists compare them.
#include <string>
#include <vector>

class IMapElement;

// The primary name when there is one, then the display names, the road numbers and the
// other names, in that order.
std::vector<std::wstring> ElementNameList(IMapElement& element);
// Same length and CompareNames equal, as written or in capitals.
bool NamesEqual(const std::wstring& a, const std::wstring& b);
// Does one of the element's names equal name?
bool ElementHasName(IMapElement& element, const std::wstring& name);
// The first display name, else the first of the other names; false when there is none.
bool GetFirstNameOf(IMapElement& element, std::wstring& out);
