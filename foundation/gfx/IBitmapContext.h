#pragma once
// The picture type that the map side and the GUI side hand to each other. One set of
// pixels carries a GDI representation (a memory DC with a bitmap selected into it), a kit
// representation (a kit bitmap and a drawing target on it), or both over the same pixels,
// so that GDI text and kit drawing meet on one picture. Contexts travel between threads
// through IBitmapContextFPtr; only its count is thread-safe, users serialise the rest.
#include <cstdint>

#include "foundation/gfx/Forward.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gfx/IntRect.h"
#include "platform/kit/Forward.h"

// Kind flags.
constexpr uint32_t kBitmapContextGdi = 0x1;
constexpr uint32_t kBitmapContextKit = 0x2;
constexpr uint32_t kBitmapContextHasDc = 0x100;
constexpr uint32_t kBitmapContextHasBitmap = 0x200;  // a bitmap is selected into the DC

// Ownership flags: what Detach releases.
constexpr uint32_t kBitmapContextOwnsDcLevel = 0x100;      // DC, kit bitmap, kit instance, header
constexpr uint32_t kBitmapContextOwnsBitmapLevel = 0x200;  // GDI bitmap, kit image

// The DIB header of a created context, as CreateDIBSection takes it: the header, then the
// red, green and blue masks of 565.
struct BitmapContextHeader {
    platform::gdi::BitmapInfoHeader header;
    uint32_t masks[3] = {};
};

class IBitmapContext {
public:
    virtual ~IBitmapContext() = default;

    virtual uint32_t GetKind() const = 0;
    virtual int32_t GetWidth() const = 0;
    virtual int32_t GetHeight() const = 0;
    // (0, 0) and the size asked for, before the width was rounded up.
    virtual gfx::IntRect GetValidRect() const = 0;

    // Both refuse a context in use (kind not 0). A bare bitmap gets a drawing target of the
    // context's own; with own the context deletes the bitmap (or the given target) on Detach.
    [[nodiscard]] virtual bool AttachKitBitmap(kit::KitBitmap* bitmap, bool own) = 0;
    [[nodiscard]] virtual bool AttachKitBitmap(kit::KitTarget* image, bool own) = 0;
    // A window DC, a memory DC or a bitmap (selected into a new memory DC).
    [[nodiscard]] virtual bool AttachGDIObject(platform::gdi::HGDIOBJ object, bool own) = 0;
    [[nodiscard]] bool AttachGDIObject(platform::gdi::HDC dc, bool own) {
        return AttachGDIObject(reinterpret_cast<platform::gdi::HGDIOBJ>(dc), own);
    }
    // The context takes the mask (an 8-bit kit bitmap with the image's coordinates) and
    // deletes the one it had.
    virtual void SetMask(kit::KitBitmap* mask) = 0;
    // A new mask from a colour key 0x00BBGGRR: 0x00 where the pixel is the key, 0xFF
    // elsewhere. False without a kit representation.
    [[nodiscard]] virtual bool SetTransparentColour(uint32_t colour) = 0;
    // Releases what is owned and empties the context; false when nothing is attached.
    virtual bool Detach() = 0;
    // Copies the source rectangle into this context's rectangle, stretched when the sizes
    // differ, through the source's mask with opacity trunc(255 - 245 t) when t is not 0.
    // Whatever the rectangles, only pixels inside both pictures are read and written.
    [[nodiscard]] virtual bool Blit(const IBitmapContext& source, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                                    int32_t dx, int32_t dy, int32_t dw, int32_t dh, float transparency) = 0;

    virtual platform::gdi::HDC GetDC() const = 0;
    // Replaces the DC (ownership unchanged); returns the previous one.
    virtual platform::gdi::HDC SetDC(platform::gdi::HDC dc) = 0;
    // Select the previously held object back into the DC, and the bitmap again; false when
    // there is nothing to select or the DC refuses.
    virtual bool DeselectBitmap() = 0;
    virtual bool SelectBitmap() = 0;

    virtual kit::KitBitmap* GetKitBitmap() const = 0;
    virtual kit::KitTarget* GetKitImage() const = 0;
    virtual kit::KitBitmap* GetMask() const = 0;
    virtual const BitmapContextHeader* GetBitmapHeader() const = 0;
    virtual void* GetBits() const = 0;
    virtual uint32_t GetOwnership() const = 0;
};

// Both representations over one 565 DIB section, the width rounded up to a multiple of 4,
// the DC compatible with the screen or with the given DC. Empty for a size outside 1 to
// the kit's limits, a DC that is not one, or no memory.
IBitmapContextFPtr CreateBitmapContext(int32_t width, int32_t height);
IBitmapContextFPtr CreateBitmapContext(platform::gdi::HDC dc, int32_t width, int32_t height);
// An empty context (kind 0) that an Attach fills.
IBitmapContextFPtr CreateBitmapContext();
