#pragma once
// Dialogs are laid out for one screen; on another the factories stretch what they load by
// two 16.16 factors (0x10000 = 1.0), through the objects' plain setters.
#include <cstdint>

class CGUIObject;
class CGUIText;

// Relative x by scaleX, relative y by scaleY, width by scaleX, height by scaleY.
void ScaleGeometry(CGUIObject& control, int32_t scaleX, int32_t scaleY);
// x offset by scaleX, y offset by scaleY.
void ScaleTextOffsets(CGUIText& text, int32_t scaleX, int32_t scaleY);
