#pragma once
// The fonts of the map's labels: a keyed cache of GDI fonts by (font number, angle), the
// two built-in fonts of angle 0, the font registry with the label colours, and a memory
// device context for measuring text. Used by the drawing thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/canvas/FontKey.h"
#include "engine/render/canvas/FontRegistry.h"
#include "engine/render/canvas/GdiObjectRef.h"
#include "engine/render/canvas/KeyedObjectCache.h"

class IGdiObjectFactory;

// The angle (tenths of a degree) text is measured at.
constexpr int32_t kMeasureAngle = 450;

class FontCache {
public:
    // Fonts come from `factory` (the platform's when null), which must outlive the cache.
    explicit FontCache(uint32_t capacity, IGdiObjectFactory* factory = nullptr);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Font 1 whatever the angle and (0, 0) are the built-in fonts (empty before CreateDC);
    // anything else comes from the cache. Empty when the font cannot be made.
    GdiObjectRef GetFont(const FontKey& key);
    // The size in pixels of the text in the font (font 1, else the font at angle 450);
    // none when the font or the device context is missing.
    std::optional<platform::gdi::Size> GetTextExtent(int32_t fontNumber, const std::wstring& text);

    const platform::gdi::LogFont* GetLogFont(int32_t number) const { return registry_.Get(number); }
    int32_t RegisterLogFont(const platform::gdi::LogFont& description) { return registry_.Register(description); }
    void SetLogFont0(const platform::gdi::LogFont& description) { registry_.SetRegular(description); }
    void SetLogFont1(const platform::gdi::LogFont& description) { registry_.SetBold(description); }

    uint32_t GetTextColor() const { return registry_.GetColour1(); }
    uint32_t GetHaloColor() const { return registry_.GetColour2(); }
    void SetTextColor(uint32_t colour) { registry_.SetColour1(colour); }
    void SetHaloColor(uint32_t colour) { registry_.SetColour2(colour); }
    void SetDayColors(bool day);

    // (Re)makes the built-in fonts and the measuring device context.
    void CreateDC();
    void ReleaseDC();
    bool HasDC() const { return dc_ != nullptr; }

    KeyedObjectCache<FontKey>& Objects() { return fonts_; }

private:
    // The font of a key at the screen's resolution; null when it cannot be made, with
    // `hopeless` set when the number has no description.
    platform::gdi::HFONT MakeFont(const FontKey& key, bool& hopeless);

    IGdiObjectFactory& factory_;
    KeyedObjectCache<FontKey> fonts_;
    platform::gdi::HDC dc_ = nullptr;
    platform::gdi::HGDIOBJ previousFont_ = nullptr;
    GdiObjectRef default0_;
    GdiObjectRef default1_;
    FontRegistry registry_;
    std::u16string units_;  // the text being measured, reused
};
