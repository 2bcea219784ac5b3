#pragma once
// The graphics wrapper on the 2-D kit: the screen, the drawing primitives, the image
// table and the image decoding that other threads may use too. Text is the window back
// end's (CGfxWrapeGMLwin); the program creates that one.
#include <array>
#include <cstdint>
#include <memory>

#include "gui/framework/CGfxWrap.h"

class CGUIStream;

namespace kit {
class KitBitmap;
class KitInstance;
class KitScreen;
class KitTarget;
}  // namespace kit

class CGfxWrapeGML : public CGfxWrap {
public:
    static constexpr int32_t kFirstImageId = -47;
    static constexpr int32_t kLastImageId = 1703;
    static constexpr int32_t kImageTableSize = kLastImageId - kFirstImageId + 1;  // 1751
    // Stands for no image.
    static constexpr int32_t DUMMY_IMAGE = 0;
    static constexpr const char* kSemaphoreName = "GfxWrapeGMLSemaphore";

    // False (the first instance kept) when a wrapper exists already.
    static bool CreateInstance();
    // The one decoding routine, serialised by the named semaphore; any thread. Null for a
    // null stream or data that is no image.
    static std::unique_ptr<GUIBitmapPair> LoadImageThreadsafe(CGUIStream* stream);
    static bool IsLegalImageId(int32_t imageId) { return imageId >= kFirstImageId && imageId <= kLastImageId; }

    ~CGfxWrapeGML() override;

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
    void Line(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2) override;
    void Rect(const int32_t& x1, const int32_t& y1, int32_t x2, int32_t y2) override;
    void FilledRect(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2) override;
    void Ellipse(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2, bool filled) override;
    void Text(const int32_t& x, const int32_t& y, const CGUIString& text) override;
    void SetCliprect(const CGUIRect& rect) override;
    void LoadImg(const CGUIString& path, const int32_t& imageId) override;
    void UnloadImg(const int32_t& imageId) override;
    int32_t ComputeImageSize(const int32_t& imageId) override;
    using CGfxWrap::BlitImg;
    void BlitImgExt(const int32_t& imageId, const int32_t& sourceX, const int32_t& sourceY,
                    const int32_t& sourceWidth, const int32_t& sourceHeight, const int32_t& x, const int32_t& y,
                    const int32_t& width, const int32_t& height, const int32_t& alpha) override;
    int32_t GetImgWidth(const int32_t& imageId) override;
    int32_t GetImgHeight(const int32_t& imageId) override;
    // Stores the entry (taking it from `entry`) only when the slot is empty and returns the
    // slot's previous content: null means stored. An illegal ID stores nothing, leaves the
    // entry with the caller and returns null.
    virtual GUIBitmapPair* SetImage(std::unique_ptr<GUIBitmapPair>& entry, const int32_t& imageId);
    // Null when not loaded or for an illegal ID.
    GUIBitmapPair* GetImage(const int32_t& imageId) override;

    // The kit's drawing target over the screen (null without a screen): for tests and the
    // program's own drawing.
    kit::KitTarget* ScreenTarget() const { return target_.get(); }
    uint32_t DrawingColour() const { return colour_; }

protected:
    CGfxWrapeGML();
    // Makes `bitmap` (the screen's pixels) the drawing surface: white colour, the line
    // width, locked. `owned` is the kit screen when this wrapper made it (null for pixels
    // someone else owns).
    void AdoptScreen(std::unique_ptr<kit::KitScreen> owned, kit::KitBitmap& bitmap, int32_t width, int32_t height);
    kit::KitBitmap* ScreenBitmap() const { return bitmap_; }

private:
    // The entry of a legal ID, or null (logging `caller`'s illegal-ID message) for another.
    std::unique_ptr<GUIBitmapPair>* Slot(int32_t imageId, const char* caller);
    // The image bitmap of a size query's ID: null for an unloaded entry; throws for a
    // loaded DUMMY_IMAGE with `dummyMessage`.
    const GUIBitmapPair* SizedEntry(int32_t imageId, const char* illegalMessage, const char* dummyMessage,
                                    bool& legal);

    std::unique_ptr<std::array<std::unique_ptr<GUIBitmapPair>, kImageTableSize>> images_;
    kit::KitInstance* kit_ = nullptr;
    std::unique_ptr<kit::KitScreen> ownScreen_;
    kit::KitBitmap* bitmap_ = nullptr;
    std::unique_ptr<kit::KitTarget> target_;
    int32_t screenWidth_ = 0;
    int32_t screenHeight_ = 0;
    uint32_t colour_ = 0;
    bool locked_ = false;
};
