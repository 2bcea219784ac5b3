#pragma once
// Where the map's font and brush caches get their GDI objects: the platform by default,
// a failing stand-in in tests of the caches' retry.
#include "platform/gdi/GdiTypes.h"

class IGdiObjectFactory {
public:
    virtual ~IGdiObjectFactory() = default;
    // Null when the object could not be made.
    virtual platform::gdi::HFONT CreateFont(const platform::gdi::LogFont& description) = 0;
    virtual platform::gdi::HBRUSH CreateSolidBrush(platform::gdi::COLORREF colour) = 0;
};

// The platform's own; lives as long as the process.
IGdiObjectFactory& PlatformGdiObjectFactory();
