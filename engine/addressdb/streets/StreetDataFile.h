#pragma once
// Opens a street file for shared random-access reading: as a plain file first, and only when
// that fails through the archive layer, so that a map inside a mounted archive reads the same
// files a plain folder holds.
#include <string>

#include "foundation/pointers/CountedPtr.h"

class IDataFile;

// The open file, or null after recording 17 (no file object) or 18 (cannot be opened).
CountedPtr<IDataFile> OpenStreetDataFile(const std::wstring& path);
