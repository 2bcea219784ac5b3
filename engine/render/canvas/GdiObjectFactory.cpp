/*
 * Supplies fonts and brushes straight from GDI, passing each handle or null back unchanged for the
 * caller to own.
 */
#include "engine/render/canvas/GdiObjectFactory.h"

#include "platform/gdi/Gdi.h"

namespace {

class PlatformFactory final : public IGdiObjectFactory {
public:
    platform::gdi::HFONT CreateFont(const platform::gdi::LogFont& description) override {
        return platform::gdi::CreateFontIndirectW(&description);
    }
    platform::gdi::HBRUSH CreateSolidBrush(platform::gdi::COLORREF colour) override {
        return platform::gdi::CreateSolidBrush(colour);
    }
};

}  // namespace

IGdiObjectFactory& PlatformGdiObjectFactory() {
    // Built on the first call and shared by all callers; it holds no state.
    static PlatformFactory factory;
    return factory;
}
