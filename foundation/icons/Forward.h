#pragma once
// Forward declarations of the icon types.

struct IconImage;
struct IconBitmap;
class IIconImageReader;
class IconBitmapCache;
