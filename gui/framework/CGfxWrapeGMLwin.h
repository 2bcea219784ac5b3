#pragma once
// The graphics wrapper bound to a window: the kit draws into a DIB section selected into
// a memory DC, text is drawn and measured with GDI on that DC in the font table's fonts,
// a GDI clip region follows the clip rectangle, and Refresh copies the invalidated part
// to the window.
#include <array>
#include <cstdint>
#include <vector>

#include "gui/framework/CGfxWrapeGML.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/windows/Window.h"

class CGfxWrapeGMLwin : public CGfxWrapeGML {
public:
    static constexpr size_t kHeaderBlockSize = 1064;  // 40-byte header, masks or colour table
    static constexpr int32_t kMaxFontSize = 72;
    static constexpr size_t kMaxFaceLength = 31;

    // False (the first instance kept) when a wrapper exists already.
    static bool CreateInstance(platform::WindowHandle window);
    // The DIB header block for a screen: throws on a depth or compression it cannot make.
    static std::vector<uint8_t> CreateBitmapInfoHeader(uint32_t bitsPerPixel, uint32_t compression, int32_t width,
                                                       int32_t height);

    ~CGfxWrapeGMLwin() override;

    bool Refresh() override;
    // The size comes from the window.
    bool CreateScreen(int32_t width, int32_t height) override;
    using CGfxWrapeGML::SetForegroundColor;
    void SetForegroundColor(const uint8_t& red, const uint8_t& green, const uint8_t& blue) override;
    void Text(const int32_t& x, const int32_t& y, const CGUIString& text) override;
    void SetCliprect(const CGUIRect& rect) override;
    void SetFont(const int32_t& fontId) override;
    // A string without a buffer (capacity 0) is the null string: 0 and 0.
    void GetTextDimensions(const CGUIString& text, int32_t& width, int32_t& height) override;
    void LoadFont(const int32_t& fontId) override;
    void UnloadFont(const int32_t& fontId) override;
    int32_t GetVerticalTextOffset(const int32_t& alignment) override;

    platform::gdi::HDC MemoryDC() const { return memoryDc_; }
    platform::gdi::HFONT GdiFont(int32_t fontId) const;
    uint32_t TextBufferCapacity() const { return textCapacity_; }

protected:
    explicit CGfxWrapeGMLwin(platform::WindowHandle window);

private:
    void CreateMemoryDC(int32_t width, int32_t height);
    void UpdateDrawingEnvironment();
    void ReleaseDrawingEnviroment();
    void ReleaseSelected(platform::gdi::HGDIOBJ initial, platform::gdi::HGDIOBJ& current, const char* message);

    platform::gdi::HDC memoryDc_ = nullptr;
    platform::gdi::HBITMAP dib_ = nullptr;
    platform::gdi::HGDIOBJ initialBitmap_ = nullptr;
    platform::gdi::HDC windowDc_ = nullptr;
    platform::WindowHandle window_ = nullptr;
    void* dibPixels_ = nullptr;
    std::array<platform::gdi::HFONT, kFontTableSize> gdiFonts_{};
    platform::gdi::HGDIOBJ initialFont_ = nullptr;
    platform::gdi::COLORREF colour_ = 0;
    platform::gdi::HPEN pen_ = nullptr;
    platform::gdi::HGDIOBJ initialPen_ = nullptr;
    platform::gdi::HBRUSH brush_ = nullptr;
    platform::gdi::HGDIOBJ initialBrush_ = nullptr;
    std::vector<char16_t> textBuffer_;
    uint32_t textCapacity_ = 0;
    platform::gdi::TextMetricW metrics_{};
};

// The framework's sleep: suspends the calling thread for the given milliseconds.
void CGUISleep(uint32_t milliseconds);
