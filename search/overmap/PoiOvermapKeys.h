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
// Page sounds: the information document's page (page), the POI sound it names (page), that
// sound of the POI in a language (POI, sound, language), the POI's own page (POI, page).
inline constexpr wchar_t kPageSoundFile[] = L"/PoiOvermap/Page@ID='%i'/Sound/File";
inline constexpr wchar_t kPagePoiSoundId[] = L"/PoiOvermap/Page@ID='%i'/POISound/ID";
inline constexpr wchar_t kPoiSound[] = L"/PoiOvermap/POI@ID='%i'/POISound@ID='%i'/Language@ID='%i'";
inline constexpr wchar_t kPoiPageSoundFile[] = L"/PoiOvermap/POI@ID='%i'/Page@ID='%i'/Sound/File";

}  // namespace overmapkeys
