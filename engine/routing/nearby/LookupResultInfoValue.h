#pragma once
// One value of a search result's extra information: its text attribute 7, key=value
// entries each ended by a separator and grouped by "section" entries.
#include <string>

#include "engine/routing/nearby/Forward.h"
#include "foundation/pointers/IntfPtr.h"

// The value of the key within the section (LookupSectionValue), or the default when the
// handle is empty or the result has no extra information. The handle is the caller's own
// (a fresh clone, say): it is released here.
std::wstring LookupResultInfoValue(quor::IntfPtr<ISearchResult> result, const std::wstring& section,
                                   const std::wstring& key, const std::wstring& defaultValue, wchar_t separator);
