#include "app/controls/device/CNavGfxWrap.h"

#include <memory>

#include "gui/framework/FixedPoint.h"

namespace {

constexpr int32_t kOnePixel = 0x10000;

// How far text of the font is drawn above where the window wrapper puts it.
int32_t TextLift(int32_t fontId) {
    if (fontId == 11 || fontId == 12) return 0;
    if (fontId == 15) return 2 * kOnePixel;
    return kOnePixel;
}

// How much less the font's texts measure in height.
int32_t HeightReduction(int32_t fontId) {
    switch (fontId) {
        case 2:
        case 4:
        case 12:
            return kOnePixel;
        case 15:
        case 16:
            return 3 * kOnePixel;
        default:
            return 2 * kOnePixel;
    }
}

}  // namespace

CNavGfxWrap::CNavGfxWrap(platform::WindowHandle window) : CGfxWrapeGMLwin(window) {}

CNavGfxWrap::~CNavGfxWrap() = default;

bool CNavGfxWrap::CreateInstance(platform::WindowHandle window) {
    return Install(std::unique_ptr<CGfxWrap>(new CNavGfxWrap(window)));
}

void CNavGfxWrap::Text(const int32_t& x, const int32_t& y, const CGUIString& text) {
    CGfxWrapeGMLwin::Text(x, FixAdd(y, -TextLift(GetCurrentFont())), text);
}

void CNavGfxWrap::GetTextDimensions(const CGUIString& text, int32_t& width, int32_t& height) {
    CGfxWrapeGMLwin::GetTextDimensions(text, width, height);
    height = FixAdd(height, -HeightReduction(GetCurrentFont()));
}
