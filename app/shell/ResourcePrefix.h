#pragma once
// Where the program's GUI files are: the application folder from the program's device
// path, and the resource folder that a prefix file beside the program may name.
#include <string>

class CGUIString;

// The text up to and including the last backslash after the first character; the first
// character alone when there is none.
CGUIString ApplicationFolderOf(const std::wstring& modulePath);
// The first line of folder + name exactly as written (at most 254 bytes, Latin-1); the
// folder itself when the name is empty or the file does not open.
CGUIString ReadResourcePrefix(const CGUIString& folder, const CGUIString& name);
