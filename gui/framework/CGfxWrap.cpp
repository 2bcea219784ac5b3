#include "gui/framework/CGfxWrap.h"

#include <algorithm>

#include "foundation/errors/CGUITrace.h"
#include "foundation/strings/CGUIString.h"
#include "foundation/threads/RecursiveLock.h"
#include "gui/framework/CGUIObject.h"
#include "gui/framework/CGUIRootArea.h"

namespace {

constexpr int32_t kDefaultDpi = 72;
constexpr int32_t kOpaque = 255;

std::unique_ptr<CGfxWrap> g_instance;
CGfxWrap* g_active = nullptr;
CGUIObject* g_root = nullptr;

CGUIException GfxError(const CGUIString& message) { return CGUITrace::GetInstance().LogError("ERROR: ", message); }

}  // namespace

void SetGUIRootObject(CGUIObject* root) { g_root = root; }
CGUIObject* GetGUIRootObject() { return g_root; }

CGfxWrap::CGfxWrap() : drawingLock_(std::make_unique<RecursiveLock>()) {}
CGfxWrap::~CGfxWrap() = default;

std::unique_ptr<CGfxWrap::ScreenCopy> CGfxWrap::CopyScreenArea(const CGUIRect&) { return nullptr; }
void CGfxWrap::RestoreScreenArea(const ScreenCopy&, const int32_t&, const int32_t&) {}

CGfxWrap* CGfxWrap::GetInstance() { return g_active; }

bool CGfxWrap::Activate() {
    if (!g_instance) return false;
    g_active = g_instance.get();
    return true;
}

void CGfxWrap::DeleteInstance() {
    if (!g_instance) return;
    if (g_active == g_instance.get()) g_active = nullptr;
    g_instance.reset();
}

bool CGfxWrap::Install(std::unique_ptr<CGfxWrap> wrapper) {
    if (g_instance) return false;
    g_instance = std::move(wrapper);
    return Activate();
}

int32_t CGfxWrap::GetDpiX() { return kDefaultDpi; }
int32_t CGfxWrap::GetDpiY() { return kDefaultDpi; }

void CGfxWrap::SetForegroundColor(const uint32_t& colour) {
    SetForegroundColor(static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                       static_cast<uint8_t>(colour));
}

int32_t CGfxWrap::SetLineWidth(const int32_t& width) {
    const int32_t previous = lineWidth_;
    lineWidth_ = width;
    return previous;
}

void CGfxWrap::SetCliprect(const CGUIRect& rect) {
    const RecursiveLockGuard drawing(*drawingLock_);
    clip_ = rect;
    clip_.Intersect(invalidated_);
}

void CGfxWrap::ResetCliprect() { clip_ = CGUIRect(); }
CGUIRect CGfxWrap::GetCliprect() { return clip_; }

void CGfxWrap::SetInvalidatedRect(const CGUIRect& rect) {
    SetInvalidatedRect(rect.GetX1(), rect.GetY1(), rect.GetX2(), rect.GetY2());
}

// The invalidated area under the drawing lock: a thread that draws straight to the screen
// (an animator) saves and puts back the GUI thread's pending area while it draws.
void CGfxWrap::SetInvalidatedRect(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2) {
    const RecursiveLockGuard drawing(*drawingLock_);
    invalidated_ = CGUIRect(x1, y1, x2, y2);
    if (g_root) invalidated_.Intersect(g_root->GetAbsoluteRect());
}

CGUIRect CGfxWrap::GetInvalidatedRect() {
    const RecursiveLockGuard drawing(*drawingLock_);
    return invalidated_;
}

void CGfxWrap::ResetInvalidatedRect() {
    const RecursiveLockGuard drawing(*drawingLock_);
    invalidated_ = CGUIRect();
}

void CGfxWrap::LoadImg(const CGUIString&, const int32_t&) {}
void CGfxWrap::UnloadImg(const int32_t&) {}
int32_t CGfxWrap::ComputeImageSize(const int32_t&) { return 0; }

void CGfxWrap::BlitImg(const int32_t& imageId, const int32_t& x, const int32_t& y) {
    const int32_t width = GetImgWidth(imageId);
    const int32_t height = GetImgHeight(imageId);
    BlitImgExt(imageId, 0, 0, width, height, x, y, width << 16, height << 16, kOpaque);
}

void CGfxWrap::BlitImgExt(const int32_t&, const int32_t&, const int32_t&, const int32_t&, const int32_t&,
                          const int32_t&, const int32_t&, const int32_t&, const int32_t&, const int32_t&) {}

void CGfxWrap::BlitImg(const int32_t& imageId, const int32_t& x, const int32_t& y, const int32_t& width,
                       const int32_t& height, bool stretch, const int32_t& alpha) {
    if (imageId == 0) return;
    const int32_t imageWidth = GetImgWidth(imageId);
    const int32_t imageHeight = GetImgHeight(imageId);
    if (stretch) {
        BlitImgExt(imageId, 0, 0, imageWidth, imageHeight, x, y, width, height, alpha);
        return;
    }
    const int32_t drawnWidth = std::min(imageWidth << 16, width);
    const int32_t drawnHeight = std::min(imageHeight << 16, height);
    BlitImgExt(imageId, 0, 0, drawnWidth >> 16, drawnHeight >> 16, x, y, drawnWidth, drawnHeight, alpha);
}

CGfxWrap::FontEntry* CGfxWrap::CheckedFont(int32_t fontId, const char* message) {
    if (fontId < -1 || fontId >= kFontTableSize - 1) throw GfxError(message + CGUIString(fontId) + ".\n");
    return fonts_[fontId + 1].get();
}

bool CGfxWrap::RegisterFont(const int32_t& fontId, const char* path, const int32_t& size, const int32_t& style) {
    // Outside the table there is no entry to build.
    if (fontId < -1 || fontId >= kFontTableSize - 1 || !path) {
        throw GfxError("CGfxWrap: Could not instantiate font table.\n");
    }
    fonts_[fontId + 1] = std::make_unique<FontEntry>(FontEntry{path, fontId, size, style});
    return true;
}

void CGfxWrap::SetFont(const int32_t& fontId) {
    CheckedFont(fontId, "CGfxWrap::SetFont: Invalid font ID ");
    currentFont_ = fontId;
}

void CGfxWrap::SetFontSize(const float&) {}

int32_t CGfxWrap::GetFontSize(const int32_t& fontId) {
    const FontEntry* entry = CheckedFont(fontId, "CGfxWrap::GetFontSize: Invalid font Id ");
    return entry ? entry->size : 0;
}

const char* CGfxWrap::GetFontPath(const int32_t& fontId) {
    const FontEntry* entry = CheckedFont(fontId, "CGfxWrap::GetFontPath: Invalid font ID ");
    return entry ? entry->path.c_str() : nullptr;
}

int32_t CGfxWrap::GetFontStyle(const int32_t& fontId) {
    const FontEntry* entry = CheckedFont(fontId, "CGfxWrap::GetFontStyle: Invalid font ID ");
    return entry ? entry->style : 0;
}

void CGfxWrap::SetFontAttribute(const float&) {}
void CGfxWrap::GetTextDimensions(const CGUIString&, int32_t&, int32_t&) {}
void CGfxWrap::LoadFont(const int32_t&) {}
void CGfxWrap::UnloadFont(const int32_t&) {}
int32_t CGfxWrap::GetHorizontalTextOffset(const int32_t&) { return 0; }
int32_t CGfxWrap::GetVerticalTextOffset(const int32_t&) { return 0; }
GUIBitmapPair* CGfxWrap::GetImage(const int32_t&) { return nullptr; }
