// The bitmap context: created contexts with both representations over one DIB section,
// attaching kit and GDI objects, colour-key masks, blits on every path, and ownership.
#include "foundation/gfx/IBitmapContext.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gfx/PixelFormat.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitInstance.h"
#include "platform/kit/KitTarget.h"

namespace {

namespace gdi = platform::gdi;
using gfx::PixelFormat;

// Colours as 565 words, the raw form that GetPixel returns for the kit bitmaps here, so that
// expectations compare exact stored values and need no conversion.
constexpr uint16_t kRed = gfx::Pack565(255, 0, 0);
constexpr uint16_t kBlue = gfx::Pack565(0, 0, 255);
constexpr uint16_t kGrey = gfx::Pack565(96, 96, 96);
// Marks memory that belongs to no picture. It differs from the colours and the key used in the
// tests, so a stray read or write shows up in the comparison.
constexpr uint16_t kSentinel = 0xA5A5;

// The value is a raw pixel of the given format: a 565 word for pictures, a byte from 0 to 255 for
// A8 masks. If the kit refuses the size the result is null, and the fill is skipped.
std::unique_ptr<kit::KitBitmap> Solid(int32_t w, int32_t h, uint32_t value, PixelFormat format = PixelFormat::RGB565) {
    auto bitmap = kit::KitBitmap::Create(format, w, h);
    if (bitmap) bitmap->Pixels().Fill(bitmap->Pixels().Bounds(), value);
    return bitmap;
}

// Reads through the kit bitmap, so the context must have one. For contexts made by GdiOnly,
// GetKitBitmap gives null, and their pixels have to be read with gdi::GetPixel.
uint32_t At(const IBitmapContext& c, int32_t x, int32_t y) { return c.GetKitBitmap()->Pixels().GetPixel(x, y); }

// Fills the whole surface, including the columns that the rounding of the width adds: a context
// asked for 61 pixels gets 64 filled.
void Fill(const IBitmapContext& c, uint32_t value) {
    const gfx::Surface& s = c.GetKitBitmap()->Pixels();
    s.Fill(s.Bounds(), value);
}

// A 565 DIB section of its own, for contexts attached to GDI objects.
gdi::HBITMAP Section(int32_t w, int32_t h) {
    // With kBiBitfields the three channel masks must follow the header directly, so both lie in
    // one struct that is passed as a BitmapInfo.
    struct {
        gdi::BitmapInfoHeader h;
        uint32_t masks[3];
    } info{};
    info.h.biWidth = w;
    // A negative height asks for top-down rows, the same row order as in the sections of created
    // contexts.
    info.h.biHeight = -h;
    info.h.biBitCount = 16;
    info.h.biCompression = gdi::kBiBitfields;
    info.masks[0] = 0xF800;
    info.masks[1] = 0x07E0;
    info.masks[2] = 0x001F;
    return gdi::CreateDIBSection(nullptr, reinterpret_cast<const gdi::BitmapInfo*>(&info), gdi::kDibRgbColors,
                                 nullptr, nullptr, 0);
}

// Gives a context that has a DC and a bitmap but no kit bitmap, which forces the blits onto their
// GDI paths. The context owns the section, so callers have nothing to delete.
IBitmapContextFPtr GdiOnly(int32_t w, int32_t h) {
    IBitmapContextFPtr c = CreateBitmapContext();
    gdi::HBITMAP bitmap = Section(w, h);
    // Ownership passes over only when the attach succeeds. After a refusal the section still
    // belongs to this function and has to be deleted here, or the counts of live GDI objects would
    // no longer match.
    if (!c->AttachGDIObject(bitmap, true)) {
        gdi::DeleteObject(bitmap);
        return {};
    }
    return c;
}

TEST(BitmapContext, CreatedContextRoundsTheWidthAndDescribesItsSection) {
    struct Case {
        int32_t width, height, rounded;
    };
    // Widths go up to the next multiple of 4, so 61 becomes 64 and 1 becomes 4, while 64 stays as
    // it is. Heights are not rounded.
    for (const Case c : {Case{61, 30, 64}, Case{101, 50, 104}, Case{64, 1, 64}, Case{1, 3, 4}}) {
        // Baseline for the kit's use count: a live context adds one to it, and dropping the
        // context must take that one away again.
        const uint32_t instances = kit::KitInstance::AcquireCount();
        IBitmapContextFPtr ctx = CreateBitmapContext(c.width, c.height);
        ASSERT_TRUE(ctx) << c.width;
        EXPECT_EQ(ctx->GetWidth(), c.rounded);
        EXPECT_EQ(ctx->GetHeight(), c.height);
        // The valid rectangle keeps the size that was asked for. For the first case it is 61 wide
        // although GetWidth says 64, so code that needs the picture's real edge must use this
        // rectangle.
        EXPECT_EQ(ctx->GetValidRect(), (gfx::IntRect{0, 0, c.width, c.height}));
        // Contexts with GDI objects alone report 0x301 and those with a kit bitmap alone 0x302 in
        // the tests below; a created context has both and reports 0x303.
        EXPECT_EQ(ctx->GetKind(), 0x303u);
        EXPECT_EQ(ctx->GetOwnership(), 0x303u);
        const BitmapContextHeader* header = ctx->GetBitmapHeader();
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->header.biSize, 40u);
        EXPECT_EQ(header->header.biWidth, c.rounded);
        // Negative for top-down rows, which the test that indexes the bits directly relies on.
        EXPECT_EQ(header->header.biHeight, -c.height);
        EXPECT_EQ(header->header.biPlanes, 1);
        EXPECT_EQ(header->header.biBitCount, 16);
        EXPECT_EQ(header->header.biCompression, 3u);
        EXPECT_EQ(header->header.biSizeImage, 0u);
        EXPECT_EQ(header->masks[0], 0xF800u);
        EXPECT_EQ(header->masks[1], 0x07E0u);
        EXPECT_EQ(header->masks[2], 0x001Fu);
        EXPECT_EQ(ctx->GetKitBitmap()->Format(), PixelFormat::RGB565);
        EXPECT_EQ(ctx->GetKitBitmap()->Width(), c.rounded);
        // The kit image draws into the context's own bitmap, not into a copy, so what it draws is
        // visible through GetBits and the DC at once.
        EXPECT_EQ(&ctx->GetKitImage()->Bitmap(), ctx->GetKitBitmap());
        EXPECT_EQ(gdi::GetObjectType(ctx->GetDC()), gdi::kObjMemDc);
        EXPECT_EQ(kit::KitInstance::AcquireCount(), instances + 1);
        // Letting go of the pointer destroys the context, which the count checked next depends on.
        ctx = nullptr;
        EXPECT_EQ(kit::KitInstance::AcquireCount(), instances);
    }
}

TEST(BitmapContext, KitDrawingAndGdiMeetOnTheSamePixels) {
    IBitmapContextFPtr ctx = CreateBitmapContext(61, 30);
    ASSERT_TRUE(ctx);
    // The arguments are width, height, x, y. The rectangle covers columns 10 to 12 and rows 5 and
    // 6, so (12, 6) is its last pixel and (13, 5) the first one to the right of it.
    ctx->GetKitImage()->FillRect(3, 2, 10, 5, kRed, 0);
    const auto* bits = static_cast<const uint16_t*>(ctx->GetBits());
    EXPECT_EQ(bits[5 * 64 + 10], kRed);  // top-down rows of 64 pixels
    EXPECT_EQ(bits[6 * 64 + 12], kRed);
    EXPECT_EQ(bits[5 * 64 + 13], 0);

    IBitmapContextFPtr copy = CreateBitmapContext(61, 30);
    // Copies by GDI alone from one section to the other. The kit then reads the result, which
    // checks the sharing in the opposite direction.
    ASSERT_TRUE(gdi::BitBlt(copy->GetDC(), 0, 0, 61, 30, ctx->GetDC(), 0, 0, gdi::kSrcCopy));
    EXPECT_EQ(At(*copy, 10, 5), kRed);
    EXPECT_EQ(gdi::GetPixel(copy->GetDC(), 12, 6), gdi::Rgb(255, 0, 0));

    // The picture must be black before the text is drawn, as the loop below counts white pixels.
    Fill(*ctx, 0);
    gdi::SetTextColor(ctx->GetDC(), gdi::Rgb(255, 255, 255));
    // In opaque mode GDI would also paint the background of the character cell, white by default,
    // and pixels would count as lit even if no glyph was drawn.
    gdi::SetBkMode(ctx->GetDC(), gdi::kTransparent);
    ASSERT_TRUE(gdi::ExtTextOut(ctx->GetDC(), 2, 2, 0, nullptr, u"H", 1, nullptr));
    int lit = 0;
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 64; ++x) lit += At(*ctx, x, y) == 0xFFFF;
    EXPECT_GT(lit, 0);
}

TEST(BitmapContext, SizesOutsideTheKitsLimitsGiveNoContext) {
    // Refused sizes must leave no section or DC behind, so the live objects are counted before and
    // after.
    const gdi::GdiCounts before = gdi::LiveGdiObjects();
    struct Case {
        int32_t width, height;
    };
    // Each of these must give a null context. INT32_MAX cannot be rounded up to a multiple of 4
    // within int32_t, so the limit has to apply without relying on that sum. 8192 x 8192 fails
    // even though a width of 8192 passes with a height of 1 below.
    for (const Case c : {Case{0, 10}, Case{10, 0}, Case{-4, 10}, Case{10, -1}, Case{8193, 1}, Case{1, 8193},
                         Case{8192, 8192}, Case{INT32_MAX, 1}, Case{INT32_MIN, 1}}) {
        EXPECT_FALSE(CreateBitmapContext(c.width, c.height)) << c.width << " x " << c.height;
    }
    // The context is a temporary that dies at the end of this statement, so it does not show in
    // the final count.
    EXPECT_TRUE(CreateBitmapContext(8189, 1));  // rounds to the largest side
    // A handle whose DC is already deleted: creating a context from it has to fail and give back
    // whatever was made on the way.
    gdi::HDC stale = gdi::CreateCompatibleDC(nullptr);
    gdi::DeleteDC(stale);
    EXPECT_FALSE(CreateBitmapContext(stale, 10, 10));
    EXPECT_EQ(gdi::LiveGdiObjects(), before);
}

TEST(BitmapContext, AttachingKitObjectsSetsKindSizeAndOwnership) {
    IBitmapContextFPtr empty = CreateBitmapContext();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->GetKind(), 0u);
    EXPECT_EQ(empty->GetKitBitmap(), nullptr);
    // With nothing attached, Detach reports false rather than succeeding without effect.
    EXPECT_FALSE(empty->Detach());

    // Image and bitmap one object, owned: both levels.
    IBitmapContextFPtr owned = CreateBitmapContext();
    auto bitmap = Solid(7, 5, kRed);
    // The unique_ptr keeps the bitmap until the attach has succeeded. If the assertion ends the
    // test early, the bitmap is still freed; after success it must be released, or it would be
    // deleted twice.
    ASSERT_TRUE(owned->AttachKitBitmap(bitmap.get(), true));
    kit::KitBitmap* ownedBitmap = bitmap.release();
    EXPECT_EQ(owned->GetKind(), 0x302u);
    // Compare the target below: an owned bitmap gives 0x300, an owned drawing target over somebody
    // else's bitmap just 0x200.
    EXPECT_EQ(owned->GetOwnership(), 0x300u);
    EXPECT_EQ(owned->GetWidth(), 7);
    EXPECT_EQ(owned->GetHeight(), 5);
    EXPECT_EQ(owned->GetKitBitmap(), ownedBitmap);
    EXPECT_EQ(&owned->GetKitImage()->Bitmap(), ownedBitmap);

    // In use: refused, nothing changes.
    auto other = Solid(3, 3, kBlue);
    // A refused attach takes no ownership even when asked to, so the bitmap stays with the
    // unique_ptr and serves the target below.
    EXPECT_FALSE(owned->AttachKitBitmap(other.get(), true));
    EXPECT_FALSE(owned->AttachGDIObject(gdi::GetStockObject(gdi::kBlackPen), false));
    EXPECT_EQ(owned->GetKitBitmap(), ownedBitmap);
    EXPECT_EQ(owned->GetWidth(), 7);
    EXPECT_EQ(owned->GetOwnership(), 0x300u);

    // A drawing target, owned: only the bitmap level; its bitmap stays the caller's.
    IBitmapContextFPtr target = CreateBitmapContext();
    // The target draws into the other bitmap without owning it, so that bitmap has to outlive both
    // the target and the context that holds it.
    auto image = std::make_unique<kit::KitTarget>(*other);
    ASSERT_TRUE(target->AttachKitBitmap(image.get(), true));
    (void)image.release();
    EXPECT_EQ(target->GetKind(), 0x302u);
    EXPECT_EQ(target->GetOwnership(), 0x200u);
    // The context reports the bitmap underneath the drawing target, so pixels are reached in the
    // same way for both kinds of attachment.
    EXPECT_EQ(target->GetKitBitmap(), other.get());
    // Detach deletes the owned target and resets kind and size. The bitmap is read afterwards to
    // show that it was not deleted along with it.
    EXPECT_TRUE(target->Detach());
    EXPECT_EQ(target->GetKind(), 0u);
    EXPECT_EQ(target->GetWidth(), 0);
    EXPECT_EQ(other->Pixels().GetPixel(0, 0), kBlue);  // still there

    IBitmapContextFPtr borrowed = CreateBitmapContext();
    ASSERT_TRUE(borrowed->AttachKitBitmap(other.get(), false));
    EXPECT_EQ(borrowed->GetOwnership(), 0u);
}

TEST(BitmapContext, AttachingGdiObjectsTakesTheBitmapsSize) {
    const gdi::GdiCounts before = gdi::LiveGdiObjects();
    {
        // A memory DC with a section selected, not owned: the caller cleans up.
        gdi::HDC dc = gdi::CreateCompatibleDC(nullptr);
        gdi::HBITMAP section = Section(40, 20);
        // The bitmap selected before is kept because it has to go back in before the section can
        // be deleted: GDI does not delete a bitmap that is selected into a DC.
        gdi::HGDIOBJ previous = gdi::SelectObject(dc, section);
        IBitmapContextFPtr ctx = CreateBitmapContext();
        ASSERT_TRUE(ctx->AttachGDIObject(dc, false));
        EXPECT_EQ(ctx->GetKind(), 0x301u);
        EXPECT_EQ(ctx->GetOwnership(), 0u);
        // The size comes from the bitmap selected into the DC, so the section must be selected
        // before the DC is attached.
        EXPECT_EQ(ctx->GetWidth(), 40);
        EXPECT_EQ(ctx->GetHeight(), 20);
        EXPECT_EQ(ctx->GetDC(), dc);
        EXPECT_FALSE(ctx->AttachGDIObject(dc, false));
        // The DC was borrowed, so it must still be a valid memory DC once the context is gone.
        ctx = nullptr;
        EXPECT_EQ(gdi::GetObjectType(dc), gdi::kObjMemDc);
        gdi::SelectObject(dc, previous);
        EXPECT_TRUE(gdi::DeleteObject(section));
        EXPECT_TRUE(gdi::DeleteDC(dc));
    }
    {
        // A bitmap gets a DC of the context's own; owned, both go with the context.
        IBitmapContextFPtr ctx = CreateBitmapContext();
        // The handle is not kept, so the context is its one owner. The comparison of live objects
        // at the end shows whether the section and the DC made for it were both deleted.
        ASSERT_TRUE(ctx->AttachGDIObject(Section(12, 9), true));
        EXPECT_EQ(ctx->GetKind(), 0x301u);
        EXPECT_EQ(ctx->GetOwnership(), 0x300u);
        EXPECT_EQ(ctx->GetWidth(), 12);
        EXPECT_EQ(ctx->GetHeight(), 9);
        EXPECT_EQ(ctx->GetKitBitmap(), nullptr);
        // The mask is built from kit pixels; a context with GDI objects alone has none and refuses
        // the key.
        EXPECT_FALSE(ctx->SetTransparentColour(0));
    }
    {
        gdi::HBITMAP section = Section(4, 4);
        IBitmapContextFPtr ctx = CreateBitmapContext();
        ASSERT_TRUE(ctx->AttachGDIObject(section, false));
        // The bitmap is borrowed, but the DC made for it is the context's own: 0x100 against the
        // 0x300 of the owned bitmap above.
        EXPECT_EQ(ctx->GetOwnership(), 0x100u);
        ctx = nullptr;
        EXPECT_TRUE(gdi::DeleteObject(section));  // selected out again
    }
    IBitmapContextFPtr ctx = CreateBitmapContext();
    // An object that is neither a DC nor a bitmap is refused, and so is a null handle. The context
    // stays empty and could still take another object.
    EXPECT_FALSE(ctx->AttachGDIObject(gdi::GetStockObject(gdi::kWhiteBrush), true));
    EXPECT_FALSE(ctx->AttachGDIObject(gdi::HGDIOBJ{}, true));
    EXPECT_EQ(ctx->GetKind(), 0u);
    EXPECT_EQ(gdi::LiveGdiObjects(), before);
}

// The key is compared pixel by pixel in the bitmap's own format: rows padded or borrowed
// from a wider buffer do not shift the pixels read.
TEST(BitmapContext, ColourKeyMaskMarksExactlyTheKeyPixels) {
    constexpr uint16_t kKey = gfx::Pack565(128, 128, 0);
    struct Case {
        int32_t width, height, pitchPixels;
    };
    // The pitch varies against the width. With 5 pixels in rows of 16, code that stepped by the
    // width would read pixel 5, a sentinel, as the start of row 1, where the key is expected. The
    // 3 x 3 case has rows of 6 bytes, which are not a multiple of 4.
    for (const Case c : {Case{5, 4, 16}, Case{1, 6, 2}, Case{3, 3, 3}, Case{8, 2, 8}}) {
        std::vector<uint16_t> buffer(static_cast<size_t>(c.pitchPixels) * c.height + 8, kSentinel);
        auto bitmap = kit::KitBitmap::Borrow(PixelFormat::RGB565, c.width, c.height, buffer.data(), c.pitchPixels * 2);
        ASSERT_TRUE(bitmap);
        // A chequerboard: pixels with an odd sum of x and y hold the key. A shift by a single
        // pixel would turn the pattern over and fail nearly everywhere.
        for (int32_t y = 0; y < c.height; ++y)
            for (int32_t x = 0; x < c.width; ++x) bitmap->Pixels().SetPixel(x, y, (x + y) % 2 ? kKey : kGrey);
        IBitmapContextFPtr ctx = CreateBitmapContext();
        ASSERT_TRUE(ctx->AttachKitBitmap(bitmap.get(), false));
        // The key is given as a GDI colour with red in the low byte, while the bitmap holds 565
        // words, so the key must be converted before pixels are compared with it.
        ASSERT_TRUE(ctx->SetTransparentColour(0x008080));  // 0xBBGGRR: red 128, green 128
        const kit::KitBitmap* mask = ctx->GetMask();
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(mask->Format(), PixelFormat::A8);
        ASSERT_EQ(mask->Width(), c.width);
        ASSERT_EQ(mask->Height(), c.height);
        for (int32_t y = 0; y < c.height; ++y)
            for (int32_t x = 0; x < c.width; ++x)
                EXPECT_EQ(mask->Pixels().GetPixel(x, y), (x + y) % 2 ? 0x00u : 0xFFu) << c.width << ": " << x << "," << y;
        // Building the mask may lock the bitmap to read it, but must not leave it locked.
        EXPECT_FALSE(bitmap->IsLocked());
    }
    EXPECT_FALSE(CreateBitmapContext()->SetTransparentColour(0x008080));
}

// A 4 x 4 kit picture of the colour with a mask of the given value, attached as a decoded
// picture is.
IBitmapContextFPtr MaskedPicture(uint16_t colour, uint8_t maskValue, int32_t w = 4, int32_t h = 4) {
    IBitmapContextFPtr c = CreateBitmapContext();
    auto bitmap = Solid(w, h, colour);
    // On failure the bitmap is still held by the unique_ptr and goes with it; the caller sees a
    // null pointer.
    if (!c->AttachKitBitmap(bitmap.get(), true)) return {};
    (void)bitmap.release();
    // The context takes the mask over, so the raw pointer is handed on and not freed here.
    c->SetMask(Solid(w, h, maskValue, PixelFormat::A8).release());
    return c;
}

TEST(BitmapContext, MaskedBlitDrawsWithTheTransparencysOpacity) {
    // Over these greens a black source tells opacity 132 from 131 and from 133.
    constexpr uint16_t kGreen6 = 6 << 5, kGreen8 = 8 << 5;
    // A 565 channel has few levels, so neighbouring opacities often blend to the same word. These
    // checks make sure that the chosen backgrounds tell 132 apart from both neighbours; without
    // that, an opacity off by one could pass.
    static_assert(gfx::Blend565(0, kGreen6, 132) != gfx::Blend565(0, kGreen6, 133));
    static_assert(gfx::Blend565(0, kGreen8, 132) != gfx::Blend565(0, kGreen8, 131));
    struct Case {
        float transparency;
        uint32_t opacity;
    };
    // The pairs fit 255 - 245 * transparency, cut to an integer: 0.5 gives 132.5 and so 132, 0.25
    // gives 193.75 and so 193. Even full transparency leaves an opacity of 10, so the picture
    // never vanishes.
    for (const Case c : {Case{0.0f, 255}, Case{0.5f, 132}, Case{1.0f, 10}, Case{0.25f, 193}}) {
        for (const uint16_t under : {kBlue, kGreen6, kGreen8}) {
            IBitmapContextFPtr source = MaskedPicture(0, 255);
            IBitmapContextFPtr target = CreateBitmapContext(8, 8);
            Fill(*target, under);
            ASSERT_TRUE(target->Blit(*source, 0, 0, 4, 4, 2, 2, 4, 4, c.transparency));
            // The 4 x 4 picture lands on columns and rows 2 to 5. Both corners must be blended,
            // and the pixels just outside, (6, 6) and (1, 2), must keep the background.
            EXPECT_EQ(At(*target, 2, 2), gfx::Blend565(0, under, c.opacity)) << c.transparency << " over " << under;
            EXPECT_EQ(At(*target, 5, 5), gfx::Blend565(0, under, c.opacity));
            EXPECT_EQ(At(*target, 6, 6), under);
            EXPECT_EQ(At(*target, 1, 2), under);
        }
    }
    // Without a mask the transparency is not looked at.
    IBitmapContextFPtr plain = CreateBitmapContext(4, 4);
    Fill(*plain, kRed);
    IBitmapContextFPtr target = CreateBitmapContext(8, 8);
    ASSERT_TRUE(target->Blit(*plain, 0, 0, 4, 4, 0, 0, 4, 4, 0.5f));
    EXPECT_EQ(At(*target, 3, 3), kRed);
    // A clear mask leaves the target as it was.
    IBitmapContextFPtr clear = MaskedPicture(kRed, 0);
    ASSERT_TRUE(target->Blit(*clear, 0, 0, 4, 4, 4, 4, 4, 4, 0.0f));
    // The blit before this one covered columns and rows 0 to 3, so this pixel still has the zero
    // of a new context.
    EXPECT_EQ(At(*target, 5, 5), 0u);
}

TEST(BitmapContext, DifferentSizesStretch) {
    IBitmapContextFPtr source = CreateBitmapContext(20, 10);
    source->GetKitImage()->FillRect(10, 10, 0, 0, kRed, 0);
    source->GetKitImage()->FillRect(10, 10, 10, 0, kBlue, 0);
    IBitmapContextFPtr target = CreateBitmapContext(40, 20);
    Fill(*target, kGrey);
    // Scales by 1.5. Target column 14 comes from source column 9, still red, and column 15 from
    // column 10, the first blue one. The exact colours on both sides also show that neighbouring
    // pixels are not mixed.
    ASSERT_TRUE(target->Blit(*source, 0, 0, 20, 10, 0, 0, 30, 15, 0.0f));
    EXPECT_EQ(At(*target, 0, 0), kRed);
    EXPECT_EQ(At(*target, 14, 14), kRed);
    EXPECT_EQ(At(*target, 15, 0), kBlue);
    EXPECT_EQ(At(*target, 29, 14), kBlue);
    EXPECT_EQ(At(*target, 30, 0), kGrey);
    EXPECT_EQ(At(*target, 0, 15), kGrey);
}

TEST(BitmapContext, GdiOnlyContextsBlitThroughTheirDcs) {
    const gdi::GdiCounts before = gdi::LiveGdiObjects();
    {
        IBitmapContextFPtr source = GdiOnly(20, 10);
        IBitmapContextFPtr target = GdiOnly(40, 20);
        ASSERT_TRUE(source && target);
        gdi::SetPixel(source->GetDC(), 0, 0, gdi::Rgb(255, 0, 0));
        gdi::SetPixel(source->GetDC(), 19, 9, gdi::Rgb(0, 0, 255));
        // Equal sizes first, moved by one pixel, so source corner (19, 9) arrives at (20, 10).
        ASSERT_TRUE(target->Blit(*source, 0, 0, 20, 10, 1, 1, 20, 10, 0.0f));
        EXPECT_EQ(gdi::GetPixel(target->GetDC(), 1, 1), gdi::Rgb(255, 0, 0));
        EXPECT_EQ(gdi::GetPixel(target->GetDC(), 20, 10), gdi::Rgb(0, 0, 255));
        // Now doubled, so each source pixel covers a block of 2 x 2: the first reaches (1, 1) and
        // the last (39, 19). Target (20, 1) comes from source (10, 0), which was never set.
        ASSERT_TRUE(target->Blit(*source, 0, 0, 20, 10, 0, 0, 40, 20, 0.0f));
        EXPECT_EQ(gdi::GetPixel(target->GetDC(), 1, 1), gdi::Rgb(255, 0, 0));
        EXPECT_EQ(gdi::GetPixel(target->GetDC(), 39, 19), gdi::Rgb(0, 0, 255));
        EXPECT_EQ(gdi::GetPixel(target->GetDC(), 20, 1), 0u);
    }
    EXPECT_EQ(gdi::LiveGdiObjects(), before);
}

// A kit picture onto a context with only a DC meets in a temporary context with both: the
// target's pixels show through where the mask is clear.
TEST(BitmapContext, KitPictureOntoAGdiOnlyContextGoesThroughBoth) {
    IBitmapContextFPtr picture = CreateBitmapContext();
    auto bitmap = Solid(4, 2, kRed);
    ASSERT_TRUE(picture->AttachKitBitmap(bitmap.get(), true));
    (void)bitmap.release();
    auto mask = Solid(4, 2, 0xFF, PixelFormat::A8);
    // One clear mask pixel at the picture's corner. After the blit to (2, 3), the target pixel
    // there must still be blue while its neighbour turns red.
    mask->Pixels().SetPixel(0, 0, 0);
    picture->SetMask(mask.release());
    IBitmapContextFPtr target = GdiOnly(8, 8);
    const gdi::Rect all{0, 0, 8, 8};
    gdi::HBRUSH blue = gdi::CreateSolidBrush(gdi::Rgb(0, 0, 255));
    // A colour other than black is needed: if the temporary context did not start from the
    // target's own pixels, its black would show through the clear mask pixel.
    gdi::FillRect(target->GetDC(), &all, blue);
    gdi::DeleteObject(blue);
    ASSERT_TRUE(target->Blit(*picture, 0, 0, 4, 2, 2, 3, 4, 2, 0.0f));
    EXPECT_EQ(gdi::GetPixel(target->GetDC(), 2, 3), gdi::Rgb(0, 0, 255));
    EXPECT_EQ(gdi::GetPixel(target->GetDC(), 3, 3), gdi::Rgb(255, 0, 0));
    EXPECT_EQ(gdi::GetPixel(target->GetDC(), 5, 4), gdi::Rgb(255, 0, 0));
    EXPECT_EQ(gdi::GetPixel(target->GetDC(), 6, 4), gdi::Rgb(0, 0, 255));
}

TEST(BitmapContext, ContextsWithoutKindDoNotBlit) {
    IBitmapContextFPtr empty = CreateBitmapContext();
    IBitmapContextFPtr full = CreateBitmapContext(4, 4);
    // An empty context is tried as source and as target, since either one without content has to
    // make the blit fail.
    EXPECT_FALSE(full->Blit(*empty, 0, 0, 4, 4, 0, 0, 4, 4, 0.0f));
    EXPECT_FALSE(empty->Blit(*full, 0, 0, 4, 4, 0, 0, 4, 4, 0.0f));
}

// The junction view's rectangles come from file data: whatever they say, nothing outside
// both pictures is read or written.
TEST(BitmapContext, RectanglesReachingOutsideTouchOnlyPixelsInsideBoth) {
    // The picture lies inside a larger buffer with a margin of 4 pixels on every side. A write
    // that leaves the picture lands in the margin first, where it can be seen.
    constexpr int32_t kW = 16, kH = 12, kBorder = 4;
    constexpr int32_t kPitch = kW + 2 * kBorder;
    struct Case {
        int32_t sx, sy, sw, sh, dx, dy, dw, dh;
    };
    // Covers edges hanging over, sizes beyond the source, a negative width, and values such as
    // INT32_MAX - 2 plus 6 that overflow int32_t when added. In the stretched case, target column
    // 0 lies 100 into 300 and so maps to source column 2 + 100 * 6 / 300 = 4.
    const Case cases[] = {
        {0, 0, 6, 6, -3, -3, 6, 6},          {0, 0, 6, 6, 13, 9, 6, 6},
        {-5, -5, 12, 12, 0, 0, 12, 12},      {2, 2, 6, 6, -100, 5, 300, 40},
        {0, 0, 6, 6, INT32_MAX - 2, 0, 6, 6}, {0, 0, INT32_MAX, INT32_MAX, 0, 0, INT32_MAX, INT32_MAX},
        {INT32_MIN, INT32_MIN, 8, 8, 0, 0, 8, 8}, {0, 0, 6, 6, 0, 0, -6, 6},
        {5, 5, 6, 6, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
    };
    // Runs the cases with and without a mask, as both ways of drawing have to clip.
    for (bool masked : {false, true}) {
        for (const Case& c : cases) {
            std::vector<uint16_t> buffer(static_cast<size_t>(kPitch) * (kH + 2 * kBorder), kSentinel);
            // The first pixel is at index 4 * 24 + 4 = 100. The pitch is that of the whole buffer,
            // so the margin lies between the rows as well as around them.
            auto inner = kit::KitBitmap::Borrow(PixelFormat::RGB565, kW, kH, &buffer[kBorder * kPitch + kBorder],
                                                kPitch * 2);
            IBitmapContextFPtr target = CreateBitmapContext();
            ASSERT_TRUE(target->AttachKitBitmap(inner.get(), false));
            IBitmapContextFPtr source = masked ? MaskedPicture(kRed, 255, 8, 8) : CreateBitmapContext(8, 8);
            if (!masked) Fill(*source, kRed);
            (void)target->Blit(*source, c.sx, c.sy, c.sw, c.sh, c.dx, c.dy, c.dw, c.dh, 0.5f);
            // Whether such a blit succeeds or is refused is left open; what counts is that the
            // margin still holds the sentinel.
            for (int32_t y = 0; y < kH + 2 * kBorder; ++y) {
                for (int32_t x = 0; x < kPitch; ++x) {
                    const bool inside = x >= kBorder && x < kBorder + kW && y >= kBorder && y < kBorder + kH;
                    if (!inside) {
                        ASSERT_EQ(buffer[static_cast<size_t>(y) * kPitch + x], kSentinel) << c.dx << "," << c.dy;
                    }
                }
            }
        }
    }
}

TEST(BitmapContext, SelectingTheBitmapOutAndBackIn) {
    IBitmapContextFPtr ctx = CreateBitmapContext(8, 8);
    // Taken while the section is still selected, to recognise it again after the round trip.
    const gdi::HGDIOBJ section = gdi::GetCurrentObject(ctx->GetDC(), gdi::kObjBitmap);
    ASSERT_TRUE(ctx->DeselectBitmap());
    EXPECT_NE(gdi::GetCurrentObject(ctx->GetDC(), gdi::kObjBitmap), section);
    ASSERT_TRUE(ctx->SelectBitmap());
    EXPECT_EQ(gdi::GetCurrentObject(ctx->GetDC(), gdi::kObjBitmap), section);
    // After selecting back in, kit drawing must again be visible through the DC, so the section
    // has to be the same one and not a replacement.
    ctx->GetKitImage()->FillRect(1, 1, 3, 3, kRed, 0);
    EXPECT_EQ(gdi::GetPixel(ctx->GetDC(), 3, 3), gdi::Rgb(255, 0, 0));
    EXPECT_FALSE(CreateBitmapContext()->SelectBitmap());
}

TEST(BitmapContext, DetachAndDestructionReleaseExactlyWhatIsOwned) {
    const gdi::GdiCounts before = gdi::LiveGdiObjects();
    // Two separate balances are kept, GDI objects and kit use. Over 100 rounds even a small leak
    // on one path shows up in them.
    const uint32_t instances = kit::KitInstance::AcquireCount();
    for (int i = 0; i < 100; ++i) {
        IBitmapContextFPtr created = CreateBitmapContext(10 + i, 5);
        ASSERT_TRUE(created);
        ASSERT_TRUE(created->SetTransparentColour(0));
        ASSERT_TRUE(created->SetTransparentColour(0xFFFFFF));  // the first mask goes
        IBitmapContextFPtr picture = MaskedPicture(kRed, 200);
        // The offset stays between 0 and 6, so the 4 x 4 picture fits even into the narrowest
        // context, 12 pixels wide after rounding.
        ASSERT_TRUE(created->Blit(*picture, 0, 0, 4, 4, i % 7, 0, 4, 4, 0.5f));
        IBitmapContextFPtr gdiOnly = GdiOnly(6, 6);
        // Crosses from kit to GDI and stretches from 4 to 6 pixels, so the temporary context is
        // made and must be freed in each round.
        ASSERT_TRUE(gdiOnly->Blit(*picture, 0, 0, 4, 4, 0, 0, 6, 6, 0.0f));
        IBitmapContextFPtr copy = created;
        // Odd rounds release through Detach while two pointers still refer to the context; even
        // rounds leave it to the pointers' end. Neither way may free anything twice.
        if (i % 2) {
            ASSERT_TRUE(created->Detach());
        }
        // A context without a kit bitmap can be given a mask too, and has to free it when it goes.
        gdiOnly->SetMask(Solid(6, 6, 0, PixelFormat::A8).release());
    }
    // Checked after the loop, when the pointers of the last round are gone as well.
    EXPECT_EQ(gdi::LiveGdiObjects(), before);
    EXPECT_EQ(kit::KitInstance::AcquireCount(), instances);
}

}  // namespace
