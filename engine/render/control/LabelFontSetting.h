#pragma once
// A label font of the day or night mode, as the GUI hands it to the map.
#include <cstdint>

#include "platform/gdi/GdiTypes.h"

class LabelFontSetting {
public:
    virtual ~LabelFontSetting() = default;
    LabelFontSetting() = default;
    LabelFontSetting(const LabelFontSetting&) = default;
    LabelFontSetting& operator=(const LabelFontSetting&) = default;

    platform::gdi::LogFont font;
    // False: the engine keeps its current label font.
    bool useFont = false;
    // False: the setting is ignored.
    bool apply = false;
    // Passed with the font to the label placer (its text and halo colours).
    uint32_t value1 = 0;
    uint32_t value2 = 0;
};
