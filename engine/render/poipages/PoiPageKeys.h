#pragma once
// The key paths of the overmap documents that page blocks read, and the formatting of key
// paths with numbers that every reader of those documents shares.
#include <cstddef>
#include <cstdio>
#include <string>

namespace overmapkeys {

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

// Page document: page, block, picture.
inline constexpr wchar_t kPageBitmapFile[] = L"/PoiOvermap/Page@ID='%i'/Block[%i]/Bitmap[%i]/File";
inline constexpr wchar_t kPageBitmapPosition[] = L"/PoiOvermap/Page@ID='%i'/Block[%i]/Bitmap[%i]/Position";
inline constexpr wchar_t kPagePoiBitmapId[] = L"/PoiOvermap/Page@ID='%i'/Block[%i]/POIBitmap[%i]/ID";
inline constexpr wchar_t kPagePoiBitmapPosition[] = L"/PoiOvermap/Page@ID='%i'/Block[%i]/POIBitmap[%i]/Position";
// POI document: POI, picture id.
inline constexpr wchar_t kPoiBitmap[] = L"/PoiOvermap/POI@ID='%i'/POIBitmap@ID='%i'";
// POI document: POI, page, block, picture.
inline constexpr wchar_t kPoiPageBitmapFile[] = L"/PoiOvermap/POI@ID='%i'/Page@ID='%i'/Block[%i]/Bitmap[%i]/File";
inline constexpr wchar_t kPoiPageBitmapPosition[] =
    L"/PoiOvermap/POI@ID='%i'/Page@ID='%i'/Block[%i]/Bitmap[%i]/Position";
// Page document: page, block (a POI text id).
inline constexpr wchar_t kPageBlockPoiText[] = L"/PoiOvermap/Page@ID='%i'/Block[%i]/POIText";
// POI document: POI, text id (a localised text id), then with a language.
inline constexpr wchar_t kPoiTextNumber[] = L"/PoiOvermap/POI@ID='%i'/POIText@ID='%i'";
inline constexpr wchar_t kPoiText[] = L"/PoiOvermap/POI@ID='%i'/POIText@ID='%i'/Language@ID='%i'";
// Page document: page, block, language.
inline constexpr wchar_t kPageBlockText[] = L"/PoiOvermap/Page@ID='%i'/Block[%i]/Text/Language@ID='%i'";
// POI document: POI, page, block (a localised text id), then with a language.
inline constexpr wchar_t kPoiPageBlockTextId[] = L"/PoiOvermap/POI@ID='%i'/Page@ID='%i'/Block[%i]/Text";
inline constexpr wchar_t kPoiPageBlockText[] =
    L"/PoiOvermap/POI@ID='%i'/Page@ID='%i'/Block[%i]/Text/Language@ID='%i'";

}  // namespace overmapkeys
