/*
 * Derives the category file's path, so "poi\a.b" gives "poi\a.cat".
 */
#include "engine/mapdb/functionality/PoiOvermapEntry.h"

std::wstring PoiOvermapEntry::GetCategoryFile() const {
    const size_t dot = path_.rfind(L'.');
    if (dot == std::wstring::npos) return {};
    return path_.substr(0, dot + 1) + L"cat";
}
