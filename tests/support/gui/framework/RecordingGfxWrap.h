#pragma once
// A graphics wrapper for tests: logs every call as a line ("FilledRect 0,0,10,10" with
// 16.16 values in whole pixels where they are whole, else in hex), keeps image sizes and
// load counts per image ID, and measures text in the fixed cells of the platform's
// fixed-cell font (the height is never 0 unless a test sets it). With EnableFrame it also draws rectangles and
// text into a 565 frame, inside the clip rectangle, for golden-frame comparisons.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "gui/framework/CGfxWrap.h"
#include "platform/gfx/Surface.h"
#include "platform/text/FontEngine.h"

namespace testsupport {

class RecordingGfxWrap : public CGfxWrap {
public:
    // The cell height of the measuring and drawing font, in pixels.
    static constexpr int32_t kCellHeight = 16;

    // Installs a new instance as the active wrapper with a screen of that size; null when
    // a wrapper exists already. CGfxWrap::DeleteInstance removes it.
    static RecordingGfxWrap* CreateInstance(int32_t screenWidth = 480, int32_t screenHeight = 272);

    RecordingGfxWrap(int32_t screenWidth, int32_t screenHeight);

    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() {
        const std::lock_guard hold(callsLock_);
        calls_.clear();
    }
    // Calls whose line starts with prefix.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const;
    // Size an image ID answers once loaded (pixels). A size entry for image 0 makes its
    // size queries throw, as the device's wrapper does for an image that is not set.
    void SetImageSize(int32_t imageId, int32_t width, int32_t height);
    int32_t LoadCount(int32_t imageId) const;
    // Sizes and blits of that image throw CGUIException from now on, as the device's
    // wrapper does for an image that is not set (0 = none).
    void SetFailingImage(int32_t imageId) { failingImage_ = imageId; }
    bool IsLoaded(int32_t imageId) const;
    // Pixels of one character cell.
    int32_t CellWidth() const;
    // The text height measured from now on, in pixels (the font's cell height until set).
    void SetTextHeight(int32_t pixels) { textHeight_ = pixels; }
    // What texts measure while the font is current, in pixels: the width of each character
    // and the height. Fonts without metrics measure as above.
    void SetFontMetrics(int32_t fontId, int32_t characterWidth, int32_t height);
    // A screen-sized 565 frame (black) that the drawing calls paint from now on.
    [[nodiscard]] bool EnableFrame();
    const gfx::Surface& Frame() const { return frame_; }

    bool Init() override;
    bool DeInit() override;
    void LockScreen() override;
    void UnlockScreen() override;
    bool Refresh() override;
    bool CreateScreen(int32_t width, int32_t height) override;
    void DestroyScreen() override;
    int32_t GetScreenWidth() override { return screenWidth_; }
    int32_t GetScreenHeight() override { return screenHeight_; }
    using CGfxWrap::SetForegroundColor;
    void SetForegroundColor(const uint8_t& red, const uint8_t& green, const uint8_t& blue) override;
    int32_t SetLineWidth(const int32_t& width) override;
    void Line(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2) override;
    void Rect(const int32_t& x1, const int32_t& y1, int32_t x2, int32_t y2) override;
    void FilledRect(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2) override;
    void Ellipse(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2, bool filled) override;
    void Text(const int32_t& x, const int32_t& y, const CGUIString& text) override;
    void SetCliprect(const CGUIRect& rect) override;
    void LoadImg(const CGUIString& path, const int32_t& imageId) override;
    void UnloadImg(const int32_t& imageId) override;
    void BlitImgExt(const int32_t& imageId, const int32_t& sourceX, const int32_t& sourceY,
                    const int32_t& sourceWidth, const int32_t& sourceHeight, const int32_t& x, const int32_t& y,
                    const int32_t& width, const int32_t& height, const int32_t& alpha) override;
    int32_t GetImgWidth(const int32_t& imageId) override;
    int32_t GetImgHeight(const int32_t& imageId) override;
    void GetTextDimensions(const CGUIString& text, int32_t& width, int32_t& height) override;
    void LoadFont(const int32_t& fontId) override;
    // "CopyScreen x1,y1,x2,y2" and "RestoreScreen x,y" (16.16 shown as the other calls).
    std::unique_ptr<ScreenCopy> CopyScreenArea(const CGUIRect& rect) override;
    void RestoreScreenArea(const ScreenCopy& copy, const int32_t& x, const int32_t& y) override;
    void UnloadFont(const int32_t& fontId) override;

private:
    struct Image {
        int32_t width = 0;
        int32_t height = 0;
        int32_t loads = 0;
        bool loaded = false;
    };
    void Log(const std::string& name, std::initializer_list<int32_t> values, const std::string& text = "");
    // Animator threads draw too: the call log takes one line at a time.
    void Append(std::string line);
    // Fills whole pixels [x1, x2) x [y1, y2) cut to the clip rectangle, when a frame is on.
    void Paint(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void FailIfFailing(int32_t imageId, const char* call) const;

    int32_t screenWidth_;
    int32_t screenHeight_;
    std::vector<std::string> calls_;
    mutable std::mutex callsLock_;
    std::map<int32_t, Image> images_;
    struct Metrics {
        int32_t characterWidth = 0;
        int32_t height = 0;
    };
    std::map<int32_t, Metrics> fontMetrics_;
    std::shared_ptr<platform::text::FontFace> font_;
    gfx::Surface frame_;
    uint32_t colour_ = 0;
    int32_t textHeight_ = -1;
    int32_t failingImage_ = 0;
};

// "12" for a whole 16.16 value, "0x18000" otherwise.
std::string FixedText(int32_t value);

}  // namespace testsupport
