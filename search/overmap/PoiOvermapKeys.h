#pragma once
// The key paths of the two overmap documents, and their formatting with numbers.
#include <string>

#include "engine/render/poipages/PoiPageKeys.h"

namespace overmapkeys {

inline constexpr wchar_t kVersion[] = L"/PoiOvermap/General/Version";
inline constexpr wchar_t kDefaultLanguage[] = L"/PoiOvermap/General/Languages/Default";
inline constexpr wchar_t kStringMode[] = L"/PoiOvermap/General/StringMode";
inline constexpr wchar_t kLanguage[] = L"/PoiOvermap/General/Languages/Language[%i]";
inline constexpr wchar_t kHeadText[] = L"/PoiOvermap/Head/Text";
inline constexpr wchar_t kHeadBitmap[] = L"/PoiOvermap/Head/Bitmap";
inline constexpr wchar_t kGeneralPageTitle[] = L"/PoiOvermap/Page@ID='%i'/Title";
inline constexpr wchar_t kPoiPageTitleNumber[] = L"/PoiOvermap/POI@ID='%i'/Page@ID='%i'/Title";
inline constexpr wchar_t kPoiPageTitle[] = L"/PoiOvermap/POI@ID='%i'/Page@ID='%i'/Title/Language@ID='%i'";
inline constexpr wchar_t kRouteFile[] = L"/PoiOvermap/POI@ID='%i'/POIRoute/File";

}  // namespace overmapkeys
