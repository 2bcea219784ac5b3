#pragma once
// The program's graphics wrapper: the window wrapper with two corrections for the device's
// fonts, so that text sits centred in the controls drawn for them. Drawn text moves up by
// one or two pixels and measured heights shrink by one to three, by the current font ID;
// everything else is the window wrapper's.
#include <cstdint>

#include "gui/framework/CGfxWrapeGMLwin.h"

class CNavGfxWrap final : public CGfxWrapeGMLwin {
public:
    // False, and the existing wrapper kept, when there is one already; otherwise the new
    // wrapper for the window becomes the active one.
    static bool CreateInstance(platform::WindowHandle window);

    ~CNavGfxWrap() override;

    void Text(const int32_t& x, const int32_t& y, const CGUIString& text) override;
    // The width as measured; the height less the font's reduction.
    void GetTextDimensions(const CGUIString& text, int32_t& width, int32_t& height) override;

private:
    explicit CNavGfxWrap(platform::WindowHandle window);
};
