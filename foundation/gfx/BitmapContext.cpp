/*
 * Gives one picture up to two representations, a GDI device context with its bitmap and a kit
 * bitmap with its drawing target, and copies between such contexts. An empty context is filled by
 * Create or by one attach call; kind_ then tells which representations exist, ownership_ which GDI
 * handles are to be deleted, and owning pointers hold the kit objects. Detach releases it all and
 * leaves the context ready to be filled again. Blit takes the kit when both sides have it, GDI
 * when both have that, and otherwise goes through a temporary that has both.
 */
#include "foundation/gfx/BitmapContext.h"

#include <cstdlib>
#include <new>

#include "platform/gdi/Gdi.h"
#include "platform/gfx/Surface.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitInstance.h"
#include "platform/kit/KitTarget.h"

namespace gdi = platform::gdi;

namespace {

constexpr uint32_t kBothRepresentations =
    kBitmapContextGdi | kBitmapContextKit | kBitmapContextHasDc | kBitmapContextHasBitmap;
constexpr uint32_t kOwnsEverything = 0x303;
constexpr uint32_t kKitOnly = kBitmapContextKit | kBitmapContextHasDc | kBitmapContextHasBitmap;
constexpr uint32_t kGdiWithDc = kBitmapContextGdi | kBitmapContextHasDc;
// Rows of 16-bit pixels stay 32-bit aligned.
constexpr int64_t kWidthStep = 4;
constexpr uint16_t kBitsPerPixel = 16;
// Red, green and blue from the high bit down: five, six and five bits.
constexpr uint32_t kMasks565[3] = {0xF800, 0x07E0, 0x001F};
constexpr uint32_t kNoFlags = 0;
constexpr uint8_t kOpaque = 255;

// The opacity of a masked blit: 255 - 245 t, cut to a byte. Values of t outside 0..1 stay
// inside the byte instead of wrapping.
uint8_t MaskedOpacity(float transparency) {
    if (transparency == 0.0f) return kOpaque;
    // 0.5 gives 132.5, cut to 132; full transparency still leaves 10 of 255.
    const double alpha = 255.0 - 245.0 * static_cast<double>(transparency);
    // The negated test also catches NaN, which must not reach the cast.
    if (!(alpha > 0.0)) return 0;
    if (alpha >= 255.0) return kOpaque;
    return static_cast<uint8_t>(alpha);
}

}  // namespace

BitmapContext::~BitmapContext() { Detach(); }

void BitmapContext::SetSize(int32_t width, int32_t height) {
    width_ = width;
    height_ = height;
    validRect_ = gfx::IntRect{0, 0, width, height};
}

bool BitmapContext::Create(gdi::HDC compatible, int32_t width, int32_t height) {
    if (kind_ != 0 || width <= 0 || height <= 0) return false;
    // A width of 101 becomes 104, which the context reports as its width, while the valid
    // rectangle keeps 101. The 64-bit arithmetic stops a huge width from overflowing before the
    // size check.
    const int64_t rounded = (int64_t{width} + kWidthStep - 1) / kWidthStep * kWidthStep;
    if (!gfx::IsBitmapSizeAllowed(rounded, height)) return false;
    header_.reset(new (std::nothrow) BitmapContextHeader());
    if (!header_) return false;
    // From here on a failure leaves what was made to Detach.
    attached_ = true;
    // Ownership is claimed before any handle exists; Detach tests the handles for null as well, so
    // those never made are skipped.
    ownership_ = kOwnsEverything;
    gdi::BitmapInfoHeader& h = header_->header;
    h.biWidth = static_cast<int32_t>(rounded);
    h.biHeight = -height;  // top-down rows
    h.biBitCount = kBitsPerPixel;
    h.biCompression = gdi::kBiBitfields;
    for (int i = 0; i < 3; ++i) header_->masks[i] = kMasks565[i];

    dc_ = gdi::CreateCompatibleDC(compatible);
    if (!dc_) return false;
    kind_ = kGdiWithDc;
    // With bitfield compression the three colour masks are read from right behind the header, so
    // header_ has to keep them there.
    gdiBitmap_ = gdi::CreateDIBSection(dc_, reinterpret_cast<const gdi::BitmapInfo*>(header_.get()),
                                       gdi::kDibRgbColors, &bits_, nullptr, 0);
    if (!gdiBitmap_) return false;
    previousObject_ = gdi::SelectObject(dc_, gdiBitmap_);
    if (!previousObject_) return false;
    // Detach selects the previous object back only when this flag is set, so it follows a
    // selection that worked.
    kind_ |= kBitmapContextHasBitmap;
    // This kit bitmap is obtained from the DIB section and never put in ownedBitmap_; only the
    // target made on it below is owned.
    kitBitmap_ = gdi::GetDibKitBitmap(gdiBitmap_);
    if (!kitBitmap_) return false;
    ownedImage_.reset(new (std::nothrow) kit::KitTarget(*kitBitmap_));
    if (!ownedImage_) return false;
    kitImage_ = ownedImage_.get();
    (void)kit::KitInstance::Acquire();
    // Detach releases the kit instance only when this is set, so a failure further up gives back
    // nothing that was not acquired.
    holdsKitInstance_ = true;
    kind_ = kBothRepresentations;
    width_ = static_cast<int32_t>(rounded);
    height_ = height;
    validRect_ = gfx::IntRect{0, 0, width, height};
    return true;
}

// The context makes and owns a target for the bitmap even when the bitmap itself stays the
// caller's. On failure nothing has been taken over, so the caller keeps the bitmap whatever own
// says.
bool BitmapContext::AttachKitBitmap(kit::KitBitmap* bitmap, bool own) {
    if (kind_ != 0 || !bitmap) return false;
    std::unique_ptr<kit::KitTarget> image(new (std::nothrow) kit::KitTarget(*bitmap));
    if (!image) return false;
    ownedImage_ = std::move(image);
    kitImage_ = ownedImage_.get();
    kitBitmap_ = bitmap;
    if (own) {
        // Image and bitmap are one object: both levels are the context's.
        ownedBitmap_.reset(bitmap);
        ownership_ = kBitmapContextOwnsDcLevel | kBitmapContextOwnsBitmapLevel;
    }
    // The two level flags stand for the kit's target and bitmap here; dc_ and gdiBitmap_ stay
    // null. Code that needs a GDI handle has to look at kBitmapContextGdi or at the handle.
    kind_ = kKitOnly;
    SetSize(bitmap->Width(), bitmap->Height());
    attached_ = true;
    return true;
}

// With own set, only the target passes to the context; its bitmap is reached through it and
// ownedBitmap_ stays empty.
bool BitmapContext::AttachKitBitmap(kit::KitTarget* image, bool own) {
    if (kind_ != 0 || !image) return false;
    kitImage_ = image;
    kitBitmap_ = &image->Bitmap();
    if (own) {
        ownedImage_.reset(image);
        ownership_ = kBitmapContextOwnsBitmapLevel;
    }
    kind_ = kKitOnly;
    SetSize(kitBitmap_->Width(), kitBitmap_->Height());
    attached_ = true;
    return true;
}

bool BitmapContext::AttachGDIObject(gdi::HGDIOBJ object, bool own) {
    if (kind_ != 0) return false;
    auto sizeOf = [this](gdi::HGDIOBJ bitmap) {
        gdi::Bitmap bm;
        // The size is taken only when the whole structure was filled in; abs drops the sign a
        // height may carry.
        if (gdi::GetObject(bitmap, sizeof bm, &bm) == sizeof bm) SetSize(bm.bmWidth, std::abs(bm.bmHeight));
    };
    switch (gdi::GetObjectType(object)) {
        case gdi::kObjDc:
            dc_ = reinterpret_cast<gdi::HDC>(object);
            kind_ = kGdiWithDc;
            ownership_ = 0;  // a window's DC stays its window's
            break;
        case gdi::kObjMemDc: {
            dc_ = reinterpret_cast<gdi::HDC>(object);
            kind_ = kGdiWithDc;
            ownership_ = own ? kBitmapContextOwnsDcLevel : 0;
            // The bitmap already selected in the DC is taken along. previousObject_ stays null,
            // because this context selected nothing itself.
            gdiBitmap_ = gdi::GetCurrentObject(dc_, gdi::kObjBitmap);
            if (gdiBitmap_) {
                sizeOf(gdiBitmap_);
                kind_ |= kBitmapContextHasBitmap;
                if (own) ownership_ |= kBitmapContextOwnsBitmapLevel;
            }
            break;
        }
        case gdi::kObjBitmap: {
            // A bare bitmap needs a DC to be drawn through. This one belongs to the context in any
            // case; own decides about the bitmap alone.
            gdi::HDC dc = gdi::CreateCompatibleDC(nullptr);
            if (!dc) return false;
            gdi::HGDIOBJ previous = gdi::SelectObject(dc, object);
            // Selecting fails, for instance, when the bitmap is already selected into another DC.
            // No member has been set yet, so deleting the new DC is all the cleanup needed.
            if (!previous) {
                gdi::DeleteDC(dc);
                return false;
            }
            dc_ = dc;
            gdiBitmap_ = object;
            previousObject_ = previous;
            kind_ = kGdiWithDc | kBitmapContextHasBitmap;
            ownership_ = kBitmapContextOwnsDcLevel | (own ? kBitmapContextOwnsBitmapLevel : 0);
            sizeOf(object);
            break;
        }
        default: return false;
    }
    attached_ = true;
    return true;
}

// The context takes the mask over and deletes the one it held; null leaves it without a mask.
void BitmapContext::SetMask(kit::KitBitmap* mask) { mask_.reset(mask); }

bool BitmapContext::SetTransparentColour(uint32_t colour) {
    if (!(kind_ & kBitmapContextKit) || !kitBitmap_) return false;
    // The old mask goes first, so a failure below leaves the context with no mask rather than an
    // outdated one.
    mask_.reset();
    // The colour's bytes are passed from the lowest up: 0x030201 gives 1, 2, 3.
    const uint32_t key = kitBitmap_->MakeColour(static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
                                                static_cast<uint8_t>(colour >> 16));
    kit::KitLock lock;
    if (!kitBitmap_->Lock(lock)) return false;
    // Pixels are compared by the bitmap's own format, so padded rows do not matter.
    mask_ = kitBitmap_->CreateKeyMask(key);
    const gfx::IntRect unchanged;
    kitBitmap_->Unlock(&unchanged);
    return mask_ != nullptr;
}

// Returns false when nothing is attached, so the destructor has nothing left to do after an
// explicit call.
bool BitmapContext::Detach() {
    if (!attached_) return false;
    // Kit side: the target before the bitmap it draws on.
    ownedImage_.reset();
    mask_.reset();
    ownedBitmap_.reset();
    if (holdsKitInstance_) kit::KitInstance::Release();
    holdsKitInstance_ = false;
    header_.reset();
    kitBitmap_ = nullptr;
    kitImage_ = nullptr;
    // GDI side. The DC goes before the bitmap: a bitmap still selected somewhere cannot be
    // deleted, and a DC attached as it was has no previous object to select back.
    if ((kind_ & kBitmapContextHasBitmap) && previousObject_) (void)gdi::SelectObject(dc_, previousObject_);
    // Handles that were only borrowed are forgotten, not deleted.
    if (dc_ && (ownership_ & kBitmapContextOwnsDcLevel)) gdi::DeleteDC(dc_);
    if (gdiBitmap_ && (ownership_ & kBitmapContextOwnsBitmapLevel)) gdi::DeleteObject(gdiBitmap_);
    gdiBitmap_ = nullptr;
    dc_ = nullptr;
    previousObject_ = nullptr;
    bits_ = nullptr;
    kind_ = 0;
    SetSize(0, 0);
    // Attaching a borrowed kit object does not write ownership_, so it has to be back at 0 for the
    // next use.
    ownership_ = 0;
    attached_ = false;
    return true;
}

bool BitmapContext::Blit(const IBitmapContext& source, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t dx,
                         int32_t dy, int32_t dw, int32_t dh, float transparency) {
    const uint32_t from = source.GetKind();
    if (kind_ == 0 || from == 0) return false;
    // The kit comes first because KitBlit is what applies the source's mask and the transparency;
    // the GDI calls below copy the pixels as they are.
    if ((kind_ & kBitmapContextKit) && (from & kBitmapContextKit))
        return KitBlit(source, sx, sy, sw, sh, dx, dy, dw, dh, transparency);
    if (!(kind_ & kBitmapContextGdi) || !(from & kBitmapContextGdi))
        return BlitThroughTemporary(source, sx, sy, sw, sh, dx, dy, dw, dh, transparency);
    if (sw != dw || sh != dh) return gdi::StretchBlt(dc_, dx, dy, dw, dh, source.GetDC(), sx, sy, sw, sh, gdi::kSrcCopy);
    return gdi::BitBlt(dc_, dx, dy, dw, dh, source.GetDC(), sx, sy, gdi::kSrcCopy);
}

// The kit cuts every blit to both bitmaps and to the mask, so rectangles taken from file
// data need no checks here.
bool BitmapContext::KitBlit(const IBitmapContext& source, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t dx,
                            int32_t dy, int32_t dw, int32_t dh, float transparency) {
    const kit::KitBitmap* picture = source.GetKitBitmap();
    if (!kitImage_ || !picture) return false;
    if (!kitImage_->BeginDraw()) return false;
    const bool stretch = sw != dw || sh != dh;
    const kit::KitBitmap* mask = source.GetMask();
    // Held until after EndDraw, so that a failed blit still closes the drawing begun above.
    bool done;
    // Without a mask the picture is drawn opaque and transparency has no effect.
    if (!mask) {
        done = stretch ? kitImage_->Stretchblit(*picture, sw, sh, sx, sy, dw, dh, dx, dy, kNoFlags, kOpaque)
                       : kitImage_->Blit(*picture, sw, sh, sx, sy, dx, dy, kNoFlags, kOpaque);
    } else {
        const uint8_t opacity = MaskedOpacity(transparency);
        done = stretch ? kitImage_->StretchblitAlpha(*picture, *mask, sw, sh, sx, sy, dw, dh, dx, dy, kNoFlags, opacity)
                       : kitImage_->BlitAlpha(*picture, *mask, sw, sh, sx, sy, dx, dy, kNoFlags, opacity);
    }
    kitImage_->EndDraw();
    return done;
}

// One side has no kit bitmap and the other no DC: meet in a context that has both.
bool BitmapContext::BlitThroughTemporary(const IBitmapContext& source, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                                         int32_t dx, int32_t dy, int32_t dw, int32_t dh, float transparency) {
    // Create gives the temporary both representations, so each Blit below finds one in common and
    // does not come back here. Create also refuses a source size of zero or less, which ends the
    // call with false.
    IBitmapContextFPtr between = CreateBitmapContext(sw, sh);
    if (!between) return false;
    // A masked source shows what lies under it.
    if (source.GetMask()) (void)between->Blit(*this, dx, dy, dw, dh, 0, 0, sw, sh, 0.0f);
    // The transparency is applied in this step, which is why the final copy passes 0.
    if (!between->Blit(source, sx, sy, sw, sh, 0, 0, sw, sh, transparency)) return false;
    // The temporary has no mask, so the composed picture is copied whole.
    return Blit(*between, 0, 0, sw, sh, dx, dy, dw, dh, 0.0f);
}

// Only the handle is exchanged: kind_, ownership_ and the selected bitmap stay as they were.
// Detach acts on whichever DC is in place when it runs.
gdi::HDC BitmapContext::SetDC(gdi::HDC dc) {
    gdi::HDC previous = dc_;
    dc_ = dc;
    return previous;
}

// Frees the bitmap so that it can be selected into another DC. What comes out is kept in
// gdiBitmap_ for SelectBitmap to put back.
bool BitmapContext::DeselectBitmap() {
    if (!dc_ || !previousObject_) return false;
    gdi::HGDIOBJ was = gdi::SelectObject(dc_, previousObject_);
    if (!was) return false;
    gdiBitmap_ = was;
    return true;
}

bool BitmapContext::SelectBitmap() {
    if (!dc_ || !gdiBitmap_) return false;
    gdi::HGDIOBJ was = gdi::SelectObject(dc_, gdiBitmap_);
    if (!was) return false;
    // The object pushed out now is the one that DeselectBitmap and Detach will select back.
    previousObject_ = was;
    return true;
}

IBitmapContextFPtr CreateBitmapContext(gdi::HDC dc, int32_t width, int32_t height) {
    IBitmapContextFPtr context = CreateBitmapContext();
    // The cast holds because CreateBitmapContext() makes exactly this class.
    if (!context || !static_cast<BitmapContext*>(context.Get())->Create(dc, width, height)) return {};
    return context;
}

// With a null DC the memory DC is made compatible with the screen.
IBitmapContextFPtr CreateBitmapContext(int32_t width, int32_t height) { return CreateBitmapContext(nullptr, width, height); }

// A failed allocation gives a pointer that holds null, which the overload with a DC tests for.
IBitmapContextFPtr CreateBitmapContext() { return IBitmapContextFPtr(new (std::nothrow) BitmapContext()); }
