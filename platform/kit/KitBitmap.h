#pragma once
// A kit bitmap: its own pixels, or someone else's (a DIB section) given by where they lie.
// Locking hands out the pixel pointer, pitch, size and format; unlocking may name the
// rectangle that changed.
#include <cstdint>
#include <memory>

#include "platform/gfx/IntRect.h"
#include "platform/gfx/PixelFormat.h"
#include "platform/gfx/Surface.h"

namespace kit {

struct KitLock {
    uint8_t* pixels = nullptr;
    int32_t pitch = 0;  // bytes from one row to the next; negative for bottom-up memory
    int32_t width = 0;
    int32_t height = 0;
    gfx::PixelFormat format = gfx::PixelFormat::RGB565;
};

class KitBitmap {
public:
    virtual ~KitBitmap() = default;
    KitBitmap(const KitBitmap&) = delete;
    KitBitmap& operator=(const KitBitmap&) = delete;

    // Null for a size outside 1..8192 per side (32 M pixels at most), a format the kit does
    // not draw on (1, 2, 3, 4, 6) or no memory.
    static std::unique_ptr<KitBitmap> Create(gfx::PixelFormat format, int32_t width, int32_t height);
    // Over pixels the caller keeps alive (pitch may be negative).
    static std::unique_ptr<KitBitmap> Borrow(gfx::PixelFormat format, int32_t width, int32_t height, void* pixels,
                                             int32_t pitch);

    gfx::PixelFormat Format() const { return surface_.Format(); }
    int32_t Width() const { return surface_.Width(); }
    int32_t Height() const { return surface_.Height(); }
    const gfx::Surface& Pixels() const { return surface_; }

    [[nodiscard]] bool Lock(KitLock& out);
    // dirty: the changed rectangle, or null for all of it.
    void Unlock(const gfx::IntRect* dirty = nullptr);
    bool IsLocked() const { return locks_ > 0; }
    // Union of the rectangles given to Unlock since the last TakeDirty.
    gfx::IntRect TakeDirty();

    // The bitmap's colour operation: a native value from red, green and blue bytes.
    uint32_t MakeColour(uint8_t r, uint8_t g, uint8_t b) const;
    uint32_t MakeColour(uint32_t rgb) const;  // 0x00RRGGBB

    // Reverses every row; formats 1, 3, 4 and 6 only.
    [[nodiscard]] bool Mirror();
    // A mask of the same size (format 2): 0x00 where the pixel equals the native key, 0xFF
    // elsewhere.
    std::unique_ptr<KitBitmap> CreateKeyMask(uint32_t nativeKey) const;

protected:
    KitBitmap() = default;
    gfx::Surface surface_;

private:
    int locks_ = 0;
    gfx::IntRect dirty_;
};

}  // namespace kit
