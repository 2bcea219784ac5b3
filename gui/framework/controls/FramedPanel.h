#pragma once
// The framed panels of the window, its title bar and the message box: a filled rectangle
// over the object's absolute area, shrunk by the inset on every side.
#include <cstdint>

class CGfxWrap;
class CGUIObject;

void FillFramed(CGfxWrap& gfx, const CGUIObject& object, int32_t inset);
