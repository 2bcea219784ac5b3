/*
 * Draws GUI primitives and images through the 2-D kit onto one screen bitmap, and keeps decoded
 * pictures in a table indexed by image ID. Init sets up the table and the kit; CreateScreen or a
 * subclass then passes a bitmap to AdoptScreen, and the drawing calls do nothing until target_
 * exists. The bitmap stays locked between frames: Refresh unlocks it, flips an owned screen and
 * locks it again. LoadImg and SetImage fill the table that BlitImgExt and the size queries read.
 * Screen coordinates are 16.16 fixed point, so a shift by 16 gives whole pixels.
 */
#include "gui/framework/CGfxWrapeGML.h"

#include <algorithm>
#include <exception>
#include <new>

#include "foundation/errors/CGUIException.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/gfx/BmpKeyColour.h"
#include "foundation/gfx/GUIBitmapPair.h"
#include "foundation/streams/CGUIStream.h"
#include "foundation/strings/CGUIString.h"
#include "foundation/threads/CGUISemaphore.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "gui/framework/EllipsePolygonBuilder.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitInstance.h"
#include "platform/kit/KitModes.h"
#include "platform/kit/KitScreen.h"
#include "platform/kit/KitTarget.h"

namespace {

// Pictures are decoded to RGB565 with their transparency in a separate A8 bitmap, which is why the
// blits choose between a masked and a plain call.
constexpr gfx::PixelFormat kImageFormat = gfx::PixelFormat::RGB565;  // kit format 6
constexpr gfx::PixelFormat kAlphaFormat = gfx::PixelFormat::A8;      // kit format 2
constexpr uint32_t kBlitFlags = kit::kModeBlitHonoursClip;           // 0x40000
constexpr uint32_t kFilledPolygon = kit::kModeAntiAliased | kit::kModeFill;     // 0x10004
constexpr uint32_t kOutlinePolygon = kit::kModeAntiAliased | kit::kModeOutline;  // 0x10002
constexpr int32_t kEllipseSegments = 64;
// Angles are 16.16 fixed point too: 360 degrees is 23592960.
constexpr int32_t kFullTurn = 360 << 16;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int32_t kBytesPerPixel = 4;
constexpr int32_t kBytesPerPixelWithAlpha = 5;

// Logs the message and returns the exception instead of throwing it, so callers write "throw
// Fail(...)".
CGUIException Fail(const CGUIString& message) { return CGUITrace::GetInstance().LogError("ERROR: ", message); }
// For problems that must not interrupt the caller: the message is logged and the exception object
// dropped.
void GfxWrapeGMLLogOnly(const CGUIString& message) { (void)CGUITrace::GetInstance().LogError("ERROR: ", message); }

// Function-local statics are initialised once even when several threads arrive together, so Create
// has run before the first Wait.
CGUISemaphore& DecodeSemaphore() {
    static CGUISemaphore semaphore;
    static const bool created = semaphore.Create(CGfxWrapeGML::kSemaphoreName);
    (void)created;
    return semaphore;
}

// Releases the semaphore on every way out of a decode.
struct SemaphoreHold {
    SemaphoreHold() { (void)DecodeSemaphore().Wait(-1); }
    ~SemaphoreHold() { (void)DecodeSemaphore().Release(); }
    SemaphoreHold(const SemaphoreHold&) = delete;
    SemaphoreHold& operator=(const SemaphoreHold&) = delete;
};

// Whether the rest of the stream is a BMP file; the stream stays where it was.
bool IsBmpStream(CGUIStream& stream) {
    // Remembers the position because the picture need not start at byte 0. With fewer than two
    // bytes left the answer is false, and the position is put back in that case too.
    const uint32_t at = stream.GetPosition();
    char magic[2] = {};
    const bool read = stream.ReadBytes(magic, sizeof magic) == sizeof magic;
    (void)stream.Seek(static_cast<int32_t>(at), CGUIStream::kFromStart);
    return read && magic[0] == 'B' && magic[1] == 'M';
}

// The key colour's pixels of a BMP picture become transparent; a picture without any keeps
// no mask, so that it is still blitted plainly.
void MaskBmpKeyColour(GUIBitmapPair& entry) {
    kit::KitBitmap* bitmap = entry.Bitmap();
    // A mask that Load already made is kept, so the key colour does not overwrite it.
    if (bitmap == nullptr || entry.Mask() != nullptr) return;
    std::unique_ptr<kit::KitBitmap> mask = bitmap->CreateKeyMask(bitmap->MakeColour(kBmpKeyColour));
    if (!mask) return;
    for (int32_t y = 0; y < mask->Height(); ++y) {
        for (int32_t x = 0; x < mask->Width(); ++x) {
            // A mask pixel of 0 marks a key-coloured one. The first hit hands the mask over and
            // ends the function, so the moved-from pointer is not read again; if the scan finds
            // none, the mask is freed on return.
            if (mask->Pixels().GetPixel(x, y) == 0) return entry.SetMask(std::move(mask));
        }
    }
}

}  // namespace

CGfxWrapeGML::CGfxWrapeGML() { (void)DecodeSemaphore(); }

CGfxWrapeGML::~CGfxWrapeGML() {
    // DeInit has released the entries; whatever it did not, goes with the table.
    DestroyScreen();
    // DeInit clears kit_ after its own Release, so the kit is not released twice.
    if (kit_) kit::KitInstance::Release();
}

bool CGfxWrapeGML::CreateInstance() { return Install(std::unique_ptr<CGfxWrap>(new CGfxWrapeGML())); }

std::unique_ptr<GUIBitmapPair> CGfxWrapeGML::LoadImageThreadsafe(CGUIStream* stream) {
    try {
        // Held inside the try block, so the semaphore is already released when the catch block
        // logs and throws.
        SemaphoreHold hold;
        if (!stream) return nullptr;
        auto entry = std::make_unique<GUIBitmapPair>();
        entry->SetOwned(true);
        const gfx::PixelFormat alpha = kAlphaFormat;
        // Must be asked before Load, which reads on from the current position.
        const bool bmp = IsBmpStream(*stream);
        if (!entry->Load(*stream, kImageFormat, &alpha)) return nullptr;
        if (bmp) MaskBmpKeyColour(*entry);
        return entry;
    } catch (...) {
        throw Fail("CGfxWrapeGML::LoadImageThreadsafe: Caught an exception.\n");
    }
}

bool CGfxWrapeGML::Init() {
    try {
        // Calling Init again replaces the table and frees the pictures in the old one. The kit is
        // acquired only while kit_ is null, which keeps one Release for each Acquire.
        images_ = std::make_unique<std::array<std::unique_ptr<GUIBitmapPair>, kImageTableSize>>();
    } catch (const std::bad_alloc&) {
        throw Fail("CGfxWrapeGML::Init: Could not initialize image buffer.\n");
    }
    if (!kit_) kit_ = &kit::KitInstance::Acquire();
    // The kit's decoders need no set-up.
    return true;
}

bool CGfxWrapeGML::DeInit() {
    // Walks every legal ID, loaded or not; UnloadImg returns early for an empty slot or a missing
    // table.
    for (int32_t id = kFirstImageId; id <= kLastImageId; ++id) UnloadImg(id);
    for (int32_t id = -1; id < kFontTableSize - 1; ++id) UnloadFont(id);
    DestroyScreen();
    if (kit_) {
        kit::KitInstance::Release();
        kit_ = nullptr;
    }
    return true;
}

void CGfxWrapeGML::LockScreen() {
    // locked_ keeps the kit's calls in pairs: a second LockScreen does nothing, and after a
    // refused lock UnlockScreen does nothing either.
    if (!bitmap_ || locked_) return;
    kit::KitLock lock;
    locked_ = bitmap_->Lock(lock);
}

void CGfxWrapeGML::UnlockScreen() {
    if (!bitmap_ || !locked_) return;
    const gfx::IntRect nothing{};
    bitmap_->Unlock(&nothing);
    locked_ = false;
}

bool CGfxWrapeGML::Refresh() {
    const CGUIRect area = GetInvalidatedRect();
    if (!area.IsValid() || !bitmap_) return true;
    if (locked_) {
        // The fractions are dropped: an edge at 10.75 (704512) becomes pixel 10.
        const gfx::IntRect dirty{area.GetX1() >> 16, area.GetY1() >> 16, area.GetX2() >> 16, area.GetY2() >> 16};
        bitmap_->Unlock(&dirty);
        locked_ = false;
    }
    // ownScreen_ is null when the pixels belong to someone else; then there is nothing to flip.
    if (ownScreen_) ownScreen_->Flip();
    LockScreen();
    return true;
}

bool CGfxWrapeGML::CreateScreen(int32_t width, int32_t height) {
    std::unique_ptr<kit::KitScreen> screen = kit_ ? kit_->CreateScreen(kImageFormat, width, height) : nullptr;
    if (!screen) throw Fail("CGfxWrapeGML::CreateScreen: Could not create screen.\n");
    // The reference is taken before the move because arguments are evaluated in no fixed order:
    // with *screen written inside the call, the pointer could already be empty.
    kit::KitBitmap& bitmap = *screen;
    AdoptScreen(std::move(screen), bitmap, width, height);
    return true;
}

void CGfxWrapeGML::AdoptScreen(std::unique_ptr<kit::KitScreen> owned, kit::KitBitmap& bitmap, int32_t width,
                               int32_t height) {
    // The old target and screen go first. After that the order counts as well: MakeColour needs
    // the new target_, and LockScreen needs bitmap_.
    DestroyScreen();
    ownScreen_ = std::move(owned);
    bitmap_ = &bitmap;
    target_ = std::make_unique<kit::KitTarget>(bitmap);
    colour_ = target_->MakeColour(kWhite);
    screenWidth_ = width;
    screenHeight_ = height;
    LockScreen();
}

void CGfxWrapeGML::DestroyScreen() {
    // Unlocking needs bitmap_, and the target draws on the bitmap, so both steps come before the
    // screen that owns the pixels is destroyed. A repeated call finds null pointers and does
    // nothing.
    UnlockScreen();
    target_.reset();
    ownScreen_.reset();
    bitmap_ = nullptr;
}

void CGfxWrapeGML::SetForegroundColor(const uint8_t& red, const uint8_t& green, const uint8_t& blue) {
    // Without a target the colour is dropped, not remembered; AdoptScreen starts with white.
    if (target_) colour_ = target_->MakeColour(red, green, blue);
}

void CGfxWrapeGML::Line(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2) {
    if (target_) target_->DrawLine({x1, y1}, {x2, y2}, colour_, 0, GetLineWidth(), 0);
}

void CGfxWrapeGML::Rect(const int32_t& x1, const int32_t& y1, int32_t x2, int32_t y2) {
    // The outline stays inside the exclusive bounds.
    x2 -= 0x10000;
    // One pixel is 0x10000: with bounds 0 to 10 the right and bottom lines lie at 9.
    y2 -= 0x10000;
    Line(x1, y1, x2, y1);
    Line(x2, y1, x2, y2);
    Line(x2, y2, x1, y2);
    Line(x1, y2, x1, y1);
}

void CGfxWrapeGML::FilledRect(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2) {
    if (!target_ || x2 < x1 || y2 < y1) return;
    // The size comes from the difference, not from the rounded edges: x1 = 0.5 and x2 = 2.5 give
    // left 0 and width 2. Equal edges give size 0; reversed ones have returned above.
    target_->FillRect((x2 - x1) >> 16, (y2 - y1) >> 16, x1 >> 16, y1 >> 16, colour_, 0);
}

void CGfxWrapeGML::Ellipse(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2,
                           bool filled) {
    if (!target_) return;
    // Equal width and height make a circle, which the kit fills directly. Outlines and unequal
    // extents go through the 64-segment polygon below.
    if (filled && x2 - x1 == y2 - y1) {
        // Works in 64 bits since the sum of two coordinates can exceed 32. For x1 = 10 and x2 = 30
        // pixels the centre is 20 and the radius 10, both still in 16.16.
        const auto half = [](int64_t v) { return static_cast<int32_t>((v << 16) / (2 << 16)); };
        target_->FilledDot(half(int64_t{x1} + x2), half(int64_t{y1} + y2), half(int64_t{x2} - x1), colour_, 0);
        return;
    }
    const std::vector<gfx::Point16> polygon = EllipsePolygonBuilder::Build(
        x1, y1, x2, y2, EllipsePolygonBuilder::kChord, kEllipseSegments, 0, kFullTurn, 0);
    target_->FillPolygon(polygon.data(), polygon.size(), colour_, filled ? kFilledPolygon : kOutlinePolygon);
}

void CGfxWrapeGML::Text(const int32_t&, const int32_t&, const CGUIString&) {}

void CGfxWrapeGML::SetCliprect(const CGUIRect& rect) {
    CGfxWrap::SetCliprect(rect);
    if (!target_) return;
    const CGUIRect clip = GetCliprect();
    if (clip.IsValid()) {
        const int32_t left = std::max(clip.GetX1(), 0) >> 16;
        // The screen size is widened before the shift because 32768 << 16 no longer fits in 32
        // bits. On a screen 800 wide, a clip from -5 to 900 gives left 0 and right 800.
        const int32_t right = static_cast<int32_t>(std::min<int64_t>(int64_t{screenWidth_} << 16,
                                                                     std::max(clip.GetX2(), 0)) >> 16);
        const int32_t top = std::max(clip.GetY1(), 0) >> 16;
        const int32_t bottom = static_cast<int32_t>(std::min<int64_t>(int64_t{screenHeight_} << 16,
                                                                      std::max(clip.GetY2(), 0)) >> 16);
        if (right - left > 0 && bottom - top > 0) {
            // SetClip takes the last pixel inside, not the edge after it, so 0 to 800 is passed as
            // 0 to 799.
            target_->SetClip(left, top, right - 1, bottom - 1);
            return;
        }
    }
    // An invalid or off-screen clip must not leave the previous one in force, so the area shrinks
    // to the corner.
    target_->SetClip(0, 0, 0, 0);
}

std::unique_ptr<GUIBitmapPair>* CGfxWrapeGML::Slot(int32_t imageId, const char* caller) {
    if (!IsLegalImageId(imageId)) {
        // The table has no entry there: refuse instead of reaching past it.
        GfxWrapeGMLLogOnly(CGUIString(caller) + ": Illegal image ID (" + CGUIString(imageId) + ") supplied.\n");
        return nullptr;
    }
    if (!images_) return nullptr;
    // ID -47 is index 0, ID 0 is index 47 and ID 1703 is index 1750, the last.
    return &(*images_)[static_cast<size_t>(imageId - kFirstImageId)];
}

void CGfxWrapeGML::LoadImg(const CGUIString& path, const int32_t& imageId) {
    std::unique_ptr<GUIBitmapPair>* slot = Slot(imageId, "CGfxWrapeGML::LoadImg");
    // A filled slot is kept, so a picture must be unloaded before another can take its ID.
    if (!slot || *slot) return;
    try {
        CGUIResourceFileHandler* files = CGUIResourceFileHandler::GetInstance();
        CGUIStream* stream = files ? files->Open(path) : nullptr;
        if (stream) {
            std::unique_ptr<GUIBitmapPair> entry;
            try {
                // The inner try closes the stream after a failed decode, before the outer one
                // turns the error into LoadImg's own exception. A null result is no exception: the
                // slot stays empty and the failure is logged below.
                entry = LoadImageThreadsafe(stream);
            } catch (...) {
                (void)stream->Rewind();
                files->Close(stream);
                throw;
            }
            *slot = std::move(entry);
            (void)stream->Rewind();
            files->Close(stream);
        }
        if (!*slot) GfxWrapeGMLLogOnly("CGfxWrapeGML::LoadImg: eGML could not load image '" + path + "'.\n");
    } catch (...) {
        throw Fail("CGfxWrapeGML::LoadImg: Problem while loading image.\n");
    }
}

void CGfxWrapeGML::UnloadImg(const int32_t& imageId) {
    std::unique_ptr<GUIBitmapPair>* slot = Slot(imageId, "CGfxWrapeGML::UnloadImg");
    if (!slot || !*slot) return;
    (*slot)->Release();
    slot->reset();
}

const GUIBitmapPair* CGfxWrapeGML::SizedEntry(int32_t imageId, const char* illegalMessage, const char* dummyMessage,
                                              bool& legal) {
    legal = IsLegalImageId(imageId);
    if (!legal) {
        GfxWrapeGMLLogOnly(CGUIString(illegalMessage) + CGUIString(imageId) + ") supplied.\n");
        return nullptr;
    }
    if (!images_) return nullptr;
    const GUIBitmapPair* entry = (*images_)[static_cast<size_t>(imageId - kFirstImageId)].get();
    if (entry && imageId == DUMMY_IMAGE) throw Fail(dummyMessage);
    return entry;
}

int32_t CGfxWrapeGML::GetImgWidth(const int32_t& imageId) {
    bool legal = false;
    const GUIBitmapPair* entry =
        SizedEntry(imageId, "CGfxWrapeGML::GetImgWidth: Illegal image ID (",
                   "CGfxWrapeGML::GetImgWidth: Tried to acess DUMMY_IMAGE! ImageResource is not set!\n", legal);
    return entry && entry->Bitmap() ? entry->Bitmap()->Width() : 0;
}

int32_t CGfxWrapeGML::GetImgHeight(const int32_t& imageId) {
    bool legal = false;
    const GUIBitmapPair* entry =
        SizedEntry(imageId, "CGfxWrapeGML::GetImgHeight: Illegal ImageID (",
                   "CGfxWrapeGML::GetImgHeight: Tried to access DUMMY_IMAGE! ImageResource is not set!\n", legal);
    return entry && entry->Bitmap() ? entry->Bitmap()->Height() : 0;
}

int32_t CGfxWrapeGML::ComputeImageSize(const int32_t& imageId) {
    bool legal = false;
    const GUIBitmapPair* entry =
        SizedEntry(imageId, "CGfxWrapeGML::ComputeImageSize: Illegal ImageID (",
                   "CGfxWrapeGML::GetImgHeight: Tried to access DUMMY_IMAGE! ImageResource is not set!\n", legal);
    if (!entry || !entry->Bitmap()) return 0;
    const int32_t pixels = entry->Bitmap()->Width() * entry->Bitmap()->Height();
    // A picture of 100 x 50 counts as 20000 bytes, or 25000 with a mask.
    return pixels * (entry->Mask() ? kBytesPerPixelWithAlpha : kBytesPerPixel);
}

void CGfxWrapeGML::BlitImgExt(const int32_t& imageId, const int32_t& sourceX, const int32_t& sourceY,
                              const int32_t& sourceWidth, const int32_t& sourceHeight, const int32_t& x,
                              const int32_t& y, const int32_t& width, const int32_t& height, const int32_t& alpha) {
    if (imageId == DUMMY_IMAGE || !target_) return;
    const GUIBitmapPair* entry = GetImage(imageId);
    if (!entry || !entry->Bitmap()) return;
    const kit::KitBitmap& image = *entry->Bitmap();
    const kit::KitBitmap* mask = entry->Mask();
    // 300 becomes 255 and -5 becomes 0; a bare cast would wrap 300 to 44.
    const auto opacity = static_cast<uint8_t>(std::clamp(alpha, 0, 255));
    // Source sizes are whole pixels but target sizes are 16.16, so the source is shifted, in 64
    // bits against overflow. A source width of 100 matches 6553600; a target of 100.5 pixels does
    // not match and is stretched to 100.
    const bool unscaled = int64_t{width} == int64_t{sourceWidth} << 16 && int64_t{height} == int64_t{sourceHeight} << 16;
    if (unscaled) {
        if (mask) {
            (void)target_->BlitAlpha(image, *mask, sourceWidth, sourceHeight, sourceX, sourceY, x >> 16, y >> 16,
                                     kBlitFlags, opacity);
        } else {
            (void)target_->Blit(image, sourceWidth, sourceHeight, sourceX, sourceY, x >> 16, y >> 16, kBlitFlags,
                                opacity);
        }
        return;
    }
    if (mask) {
        (void)target_->StretchblitAlpha(image, *mask, sourceWidth, sourceHeight, sourceX, sourceY, width >> 16,
                                        height >> 16, x >> 16, y >> 16, kBlitFlags, opacity);
    } else {
        (void)target_->Stretchblit(image, sourceWidth, sourceHeight, sourceX, sourceY, width >> 16, height >> 16,
                                   x >> 16, y >> 16, kBlitFlags, opacity);
    }
}

GUIBitmapPair* CGfxWrapeGML::SetImage(std::unique_ptr<GUIBitmapPair>& entry, const int32_t& imageId) {
    std::unique_ptr<GUIBitmapPair>* slot = Slot(imageId, "CGfxWrapeGML::SetImage");
    if (!slot) return nullptr;
    // Null is returned for a stored entry and for a refused one alike; the caller can tell them
    // apart by its own pointer, which a store leaves empty.
    if (*slot) return slot->get();
    *slot = std::move(entry);
    return nullptr;
}

GUIBitmapPair* CGfxWrapeGML::GetImage(const int32_t& imageId) {
    std::unique_ptr<GUIBitmapPair>* slot = Slot(imageId, "CGfxWrapeGML::GetImage");
    return slot ? slot->get() : nullptr;
}
