#pragma once
// The abstract graphics wrapper every GUI drawing goes through. The base keeps the
// invalidated area, the clip rectangle, the font table and the line width; a platform
// wrapper derived from it touches the pixels. One instance is active at a time.
// Coordinates and sizes are 16.16 values unless a whole-pixel value is stated.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "gui/framework/CGUIRect.h"

class CGUIString;
class GUIBitmapPair;
class RecursiveLock;

class CGfxWrap {
public:
    // Font IDs -1 to 35: the table is indexed by font ID + 1.
    static constexpr int32_t kFontTableSize = 37;

    CGfxWrap();
    CGfxWrap(const CGfxWrap&) = delete;
    CGfxWrap& operator=(const CGfxWrap&) = delete;
    virtual ~CGfxWrap();

    static CGfxWrap* GetInstance();
    // False without an instance; otherwise the instance becomes the active one.
    static bool Activate();
    // Deletes the instance (clearing the active pointer when it points to it).
    static void DeleteInstance();

    virtual bool Init() = 0;
    virtual bool DeInit() = 0;
    virtual void LockScreen() = 0;
    virtual void UnlockScreen() = 0;
    virtual bool Refresh() = 0;
    virtual bool CreateScreen(int32_t width, int32_t height) = 0;  // whole pixels
    virtual void DestroyScreen() = 0;
    virtual int32_t GetScreenWidth() = 0;  // whole pixels
    virtual int32_t GetScreenHeight() = 0;
    virtual int32_t GetDpiX();
    virtual int32_t GetDpiY();
    // 0x00RRGGBB, split into the three-component form.
    virtual void SetForegroundColor(const uint32_t& colour);
    virtual void SetForegroundColor(const uint8_t& red, const uint8_t& green, const uint8_t& blue) = 0;
    // Returns the previous width.
    virtual int32_t SetLineWidth(const int32_t& width);
    virtual void Line(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2) = 0;
    virtual void Rect(const int32_t& x1, const int32_t& y1, int32_t x2, int32_t y2) = 0;
    virtual void FilledRect(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2) = 0;
    virtual void Ellipse(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2,
                         bool filled) = 0;
    virtual void Text(const int32_t& x, const int32_t& y, const CGUIString& text) = 0;
    // Clip = the rectangle cut to the invalidated area.
    virtual void SetCliprect(const CGUIRect& rect);
    virtual void ResetCliprect();
    virtual CGUIRect GetCliprect();
    virtual void SetInvalidatedRect(const CGUIRect& rect);
    // Replaces the area: normalised, then cut to the GUI root's rectangle.
    virtual void SetInvalidatedRect(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2);
    virtual CGUIRect GetInvalidatedRect();
    virtual void ResetInvalidatedRect();
    virtual void LoadImg(const CGUIString& path, const int32_t& imageId);
    virtual void UnloadImg(const int32_t& imageId);
    virtual int32_t ComputeImageSize(const int32_t& imageId);
    // The whole image at its own size.
    virtual void BlitImg(const int32_t& imageId, const int32_t& x, const int32_t& y);
    // Source in whole pixels, target in 16.16; alpha 0..255.
    virtual void BlitImgExt(const int32_t& imageId, const int32_t& sourceX, const int32_t& sourceY,
                            const int32_t& sourceWidth, const int32_t& sourceHeight, const int32_t& x,
                            const int32_t& y, const int32_t& width, const int32_t& height, const int32_t& alpha);
    // Into a box: stretched whole, or unstretched the top-left min(image, box). ID 0 draws nothing.
    virtual void BlitImg(const int32_t& imageId, const int32_t& x, const int32_t& y, const int32_t& width,
                         const int32_t& height, bool stretch, const int32_t& alpha);
    virtual int32_t GetImgWidth(const int32_t& imageId) = 0;  // whole pixels
    virtual int32_t GetImgHeight(const int32_t& imageId) = 0;
    virtual bool RegisterFont(const int32_t& fontId, const char* path, const int32_t& size, const int32_t& style);
    virtual void SetFont(const int32_t& fontId);
    virtual void SetFontSize(const float& size);
    virtual int32_t GetFontSize(const int32_t& fontId);
    // Null for an empty entry.
    virtual const char* GetFontPath(const int32_t& fontId);
    virtual int32_t GetFontStyle(const int32_t& fontId);
    virtual void SetFontAttribute(const float& value);
    // The base leaves both outputs unchanged.
    virtual void GetTextDimensions(const CGUIString& text, int32_t& width, int32_t& height);
    virtual void LoadFont(const int32_t& fontId);
    virtual void UnloadFont(const int32_t& fontId);
    virtual int32_t GetHorizontalTextOffset(const int32_t& alignment);
    virtual int32_t GetVerticalTextOffset(const int32_t& alignment);
    // None in the base.
    virtual GUIBitmapPair* GetImage(const int32_t& imageId);

    // A copy of a screen area; only the wrapper that made it puts it back.
    class ScreenCopy {
    public:
        virtual ~ScreenCopy() = default;
    };
    // The pixels under the rectangle; null where the wrapper keeps no screen of its own.
    virtual std::unique_ptr<ScreenCopy> CopyScreenArea(const CGUIRect& rect);
    virtual void RestoreScreenArea(const ScreenCopy& copy, const int32_t& x, const int32_t& y);

    // Held by the GUI thread's draw pass and by every other thread that draws straight to
    // the screen (clip, draw and refresh as one), so their clip and invalidated areas never mix.
    RecursiveLock& DrawingLock() const { return *drawingLock_; }

    int32_t GetCurrentFont() const { return currentFont_; }
    int32_t GetLineWidth() const { return lineWidth_; }

protected:
    // For the creators of derived wrappers: false (and the wrapper deleted) when an
    // instance exists already; otherwise it becomes the instance and the active one.
    static bool Install(std::unique_ptr<CGfxWrap> wrapper);

private:
    struct FontEntry {
        std::string path;
        int32_t fontId;
        int32_t size;
        int32_t style;
    };
    // The entry of a checked font ID (null when empty); throws with the caller's message.
    FontEntry* CheckedFont(int32_t fontId, const char* message);

    std::unique_ptr<RecursiveLock> drawingLock_;
    CGUIRect invalidated_;
    CGUIRect clip_;
    std::array<std::unique_ptr<FontEntry>, kFontTableSize> fonts_;
    int32_t currentFont_ = 0;
    int32_t lineWidth_ = 0x10000;
};
