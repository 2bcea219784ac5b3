#pragma once
// The key paths of the two overmap documents, and their formatting with numbers.
#include <cstdio>
#include <string>

namespace overmapkeys {

inline constexpr wchar_t kVersion[] = L"/PoiOvermap/General/Version";
inline constexpr wchar_t kDefaultLanguage[] = L"/PoiOvermap/General/Languages/Default";
inline constexpr wchar_t kStringMode[] = L"/PoiOvermap/General/StringMode";
inline constexpr wchar_t kLanguage[] = L"/PoiOvermap/General/Languages/Language[%i]";
inline constexpr wchar_t kHeadText[] = L"/PoiOvermap/Head/Text";
inline constexpr wchar_t kHeadBitmap[] = L"/PoiOvermap/Head/Bitmap";
inline constexpr wchar_t kGeneralPageTitle[] = L"/PoiOvermap/Page@ID='%i'/Title";
inline constexpr wchar_t kPoiTextNumber[] = L"/PoiOvermap/POI@ID='%i'/POIText@ID='%i'";
inline constexpr wchar_t kPoiText[] = L"/PoiOvermap/POI@ID='%i'/POIText@ID='%i'/Language@ID='%i'";
inline constexpr wchar_t kPoiPageTitleNumber[] = L"/PoiOvermap/POI@ID='%i'/Page@ID='%i'/Title";
inline constexpr wchar_t kPoiPageTitle[] = L"/PoiOvermap/POI@ID='%i'/Page@ID='%i'/Title/Language@ID='%i'";
inline constexpr wchar_t kRouteFile[] = L"/PoiOvermap/POI@ID='%i'/POIRoute/File";

// Key paths are built in a buffer of this many wide characters.
inline constexpr size_t kKeyPathCapacity = 256;

// The path with the numbers filled in; empty (which matches nothing) when it would not
// fit the buffer.
template <class... Numbers>
std::wstring Format(const wchar_t* format, Numbers... numbers) {
    wchar_t buffer[kKeyPathCapacity];
    const int written = std::swprintf(buffer, kKeyPathCapacity, format, static_cast<int>(numbers)...);
    return written < 0 ? std::wstring() : std::wstring(buffer, static_cast<size_t>(written));
}

}  // namespace overmapkeys
