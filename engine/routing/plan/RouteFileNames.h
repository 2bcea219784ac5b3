#pragma once
// Route files: their extension, shared by the plan and the catalogue, and the check that
// keeps a name the user typed inside the routes folder.
#include <string>

constexpr wchar_t kRouteFileExtension[] = L".rte";

// The name with the route file extension appended unless it already ends with it (any
// letter case).
std::wstring RouteFileName(const std::wstring& name);
// True when the text from the name's last "." on is the route file extension, in any
// letter case.
bool HasRouteFileExtension(const std::wstring& name);
// True for a name that stays a file of the folder it is put in: not empty, no folder
// separator, no "..", no drive or device prefix, no character invalid in file names.
bool IsPlainRouteName(const wchar_t* name);
