/*
 * Turns font keys into counted GDI fonts and measures label text with them. A key's number picks a
 * description from the registry, MakeFont scales and turns it for the screen, and the keyed cache
 * or one of the two built-in references holds the result. CreateDC has to run before the built-in
 * fonts or any measurement are available, and again after a built-in description changes, because
 * fonts already made keep the old one.
 */
#include "engine/render/canvas/FontCache.h"

#include "engine/render/canvas/GdiObjectFactory.h"
#include "engine/render/view/ScreenRounding.h"
#include "platform/gdi/Gdi.h"
#include "platform/text/TextConvert.h"

namespace gdi = platform::gdi;

namespace {

constexpr uint32_t kDayText = 0x3C3C3C;
constexpr uint32_t kDayHalo = 0xDCDCDC;
constexpr int32_t kFullTurn = 3600;
constexpr double kDesignDpi = 96.0;
constexpr uint8_t kFontQuality = 5;

}  // namespace

// The creator reads registry_, which is constructed after fonts_; this works because a lookup
// calls it, not the construction.
FontCache::FontCache(uint32_t capacity, IGdiObjectFactory* factory)
    : factory_(factory ? *factory : PlatformGdiObjectFactory()),
      fonts_(capacity, [this](const FontKey& key, bool& hopeless) { return MakeFont(key, hopeless); }) {}

FontCache::~FontCache() {
    ReleaseDC();
    (void)fonts_.EvictUnused();
}

gdi::HFONT FontCache::MakeFont(const FontKey& key, bool& hopeless) {
    const gdi::LogFont* stored = registry_.Get(key.fontNumber);
    if (stored == nullptr) {
        // No retry can supply a description, so this ends the cache's retry loop at once.
        hopeless = true;
        return nullptr;
    }
    gdi::LogFont font = *stored;
    // Negative angles get one full turn added: -450 becomes 3150.
    font.lfEscapement = font.lfOrientation = key.angle < 0 ? key.angle + kFullTurn : key.angle;
    gdi::HDC screen = gdi::GetDC(nullptr);
    const int dpi = gdi::GetDeviceCaps(screen, gdi::kLogPixelsY);
    if (screen != nullptr) gdi::ReleaseDC(nullptr, screen);
    // Stored heights are meant for 96 dpi: at 120 dpi a height of -12 becomes 120 * -12 / 96 =
    // -15, sign kept.
    font.lfHeight = TruncToInt32(static_cast<double>(dpi) * stored->lfHeight / kDesignDpi);
    font.lfQuality = kFontQuality;
    return factory_.CreateFont(font);
}

GdiObjectRef FontCache::GetFont(const FontKey& key) {
    if (key.fontNumber == 1) return default1_;
    if (key.fontNumber == 0 && key.angle == 0) return default0_;
    return fonts_.Lookup(key);
}

std::optional<gdi::Size> FontCache::GetTextExtent(int32_t fontNumber, const std::wstring& text) {
    const GdiObjectRef font = fontNumber == 1 ? default1_ : fonts_.Lookup(FontKey{fontNumber, kMeasureAngle, this});
    if (!font || dc_ == nullptr) return std::nullopt;
    std::u16string& units = units_;
    platform::WideToUtf16(text, units);
    // The font goes out of the device context again: a font left selected could not be
    // deleted once the cache evicts it.
    const gdi::HGDIOBJ previous = gdi::SelectObject(dc_, font.Get());
    gdi::Size size;
    // With no fit count asked for, the maximum extent of 0 is ignored and the size covers the
    // whole text.
    const bool measured = gdi::GetTextExtentExPoint(dc_, units.data(), static_cast<int>(units.size()), 0, nullptr,
                                                    nullptr, &size);
    if (previous != nullptr) gdi::SelectObject(dc_, previous);
    if (!measured) return std::nullopt;
    return size;
}

void FontCache::SetDayColors(bool day) {
    SetTextColor(day ? kDayText : kDayHalo);
    SetHaloColor(day ? kDayHalo : kDayText);
}

void FontCache::CreateDC() {
    ReleaseDC();
    bool hopeless = false;
    // MakeFont is called directly, without the cache's retries, so a failure leaves the built-in
    // reference empty until the next CreateDC.
    default0_ = GdiObjectRef(MakeFont(FontKey{0, 0, this}, hopeless));
    default1_ = GdiObjectRef(MakeFont(FontKey{1, 0, this}, hopeless));
    gdi::HDC screen = gdi::GetDC(nullptr);
    dc_ = gdi::CreateCompatibleDC(screen);
    if (screen != nullptr) gdi::ReleaseDC(nullptr, screen);
    if (dc_ != nullptr && default0_) previousFont_ = gdi::SelectObject(dc_, default0_.Get());
}

void FontCache::ReleaseDC() {
    if (dc_ != nullptr) {
        // The original font goes back first, since GDI does not delete a font that is still
        // selected and default0_ is dropped below.
        if (previousFont_ != nullptr) gdi::SelectObject(dc_, previousFont_);
        gdi::DeleteDC(dc_);
        dc_ = nullptr;
        previousFont_ = nullptr;
    }
    default0_.Reset();
    default1_.Reset();
}
