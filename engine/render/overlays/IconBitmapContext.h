#pragma once
// A traffic event icon as a picture the drawing context blits: its pixels in 565, with the
// icon's mask or its colour key as transparency.
#include "foundation/gfx/Forward.h"

struct IconBitmap;

// Empty for an icon whose size is out of range or whose pixel (or mask) list is shorter
// than its size says.
IBitmapContextFPtr MakeIconBitmapContext(const IconBitmap& icon);
