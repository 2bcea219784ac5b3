/*
 * Sets up pixel memory, owned or borrowed, and fills rectangles in it. Allocate and Borrow first
 * reset the object and set its fields only after the last check, so a refused call leaves an empty
 * surface. Fill cuts its rectangle to the bounds, then picks how to write the rows by pixel size,
 * alignment and, on x86-64, processor support.
 */
#include "platform/gfx/Surface.h"

#include <algorithm>
#include <cstring>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif
#include <new>

namespace gfx {
namespace {

void Store16Bytes(uint8_t* p, uint64_t word) {
    std::memcpy(p, &word, 8);
    std::memcpy(p + 8, &word, 8);
}

// A row of 16-bit pixels: an unaligned 16-byte store at each end and aligned ones between,
// overlapping where they meet (the same value either way).
inline void Fill16(uint8_t* p, int32_t count, uint16_t value) {
    // Eight pixels are 16 bytes, the least the two end stores can cover without leaving the row.
    // From an odd address, stepping to a 16-byte boundary would start in the middle of a pixel and
    // swap its bytes.
    if (count < 8 || (reinterpret_cast<uintptr_t>(p) & 1) != 0) {
        for (; count > 0; --count, p += 2) std::memcpy(p, &value, 2);
        return;
    }
    const uint64_t word = value * 0x0001000100010001ULL;
    uint8_t* const end = p + 2 * static_cast<ptrdiff_t>(count);
    Store16Bytes(p, word);
    // The next boundary lies at most 16 bytes on, within what the first store covered. With p 6
    // bytes past a boundary and 20 pixels, q is p + 10: the stores cover bytes 0-16, 10-26 and,
    // from the end, 24-40.
    uint8_t* q = p + (16 - (reinterpret_cast<uintptr_t>(p) & 15));
    for (; q + 128 <= end; q += 128)
        for (int i = 0; i < 128; i += 16) Store16Bytes(q + i, word);
    for (; q + 32 <= end; q += 32) {
        Store16Bytes(q, word);
        Store16Bytes(q + 16, word);
    }
    if (q + 16 <= end) Store16Bytes(q, word);
    Store16Bytes(end - 16, word);
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same at 32 bytes a store, where the processor has them: a frame's clear was held to
// one 16-byte store a cycle.
[[gnu::target("avx")]] void Fill16Wide(uint8_t* p, int32_t count, uint16_t value) {
    // Needs at least 16 pixels, since both unaligned stores are a full 32 bytes, and an even
    // address; Fill tests both.
    const __m256i v = _mm256_set1_epi16(static_cast<short>(value));
    uint8_t* const end = p + 2 * static_cast<ptrdiff_t>(count);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
    uint8_t* q = p + (32 - (reinterpret_cast<uintptr_t>(p) & 31));
    for (; q + 128 <= end; q += 128) {
        _mm256_store_si256(reinterpret_cast<__m256i*>(q), v);
        _mm256_store_si256(reinterpret_cast<__m256i*>(q + 32), v);
        _mm256_store_si256(reinterpret_cast<__m256i*>(q + 64), v);
        _mm256_store_si256(reinterpret_cast<__m256i*>(q + 96), v);
    }
    for (; q + 32 <= end; q += 32) _mm256_store_si256(reinterpret_cast<__m256i*>(q), v);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(end - 32), v);
}

bool HasWideStores() {
    static const bool has = __builtin_cpu_supports("avx");
    return has;
}
#endif

}  // namespace

bool IsBitmapSizeAllowed(int64_t width, int64_t height) {
    // 8192 x 4096 is exactly the pixel limit and passes; 8192 x 8192 does not.
    return width >= 1 && height >= 1 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
           width * height <= kMaxBitmapPixels;
}

bool Surface::Allocate(PixelFormat format, int32_t width, int32_t height) {
    *this = Surface();
    if (!IsBitmapSizeAllowed(width, height) || BitsPerPixel(format) == 0) return false;
    // Bits rounded up to whole 32-bit words: 3 pixels of 16 bits are 48 bits, so 2 words or 8
    // bytes a row.
    const int64_t rowBytes = ((static_cast<int64_t>(width) * BitsPerPixel(format) + 31) / 32) * 4;
    const size_t words = static_cast<size_t>(rowBytes / 4 * height);
    owned_.reset(new (std::nothrow) uint32_t[words]());
    if (!owned_) return false;
    pixels_ = reinterpret_cast<uint8_t*>(owned_.get());
    format_ = format;
    width_ = width;
    height_ = height;
    stride_ = static_cast<int32_t>(rowBytes);
    bytesPerPixel_ = gfx::BytesPerPixel(format);
    return true;
}

bool Surface::Borrow(PixelFormat format, int32_t width, int32_t height, void* pixels, int32_t stride) {
    *this = Surface();
    if (!pixels || !IsBitmapSizeAllowed(width, height) || BitsPerPixel(format) == 0) return false;
    const int64_t rowBytes = (static_cast<int64_t>(width) * BitsPerPixel(format) + 7) / 8;
    // Widened before negating, as the lowest 32-bit value has no positive counterpart. The stride
    // must span a row but needs no 4-byte padding.
    if ((stride >= 0 ? stride : -static_cast<int64_t>(stride)) < rowBytes) return false;
    pixels_ = static_cast<uint8_t*>(pixels);
    format_ = format;
    width_ = width;
    height_ = height;
    stride_ = stride;
    bytesPerPixel_ = gfx::BytesPerPixel(format);
    return true;
}

void Surface::Fill(const IntRect& rect, uint32_t value) const {
    const IntRect r = rect.Intersect(Bounds());
    if (r.IsEmpty() || bytesPerPixel_ == 0) return;
    if (bytesPerPixel_ == 2) {
        const auto v = static_cast<uint16_t>(value);
        uint8_t* p = At(r.left, r.top);
#if defined(__x86_64__) && defined(__GNUC__)
        // An even stride keeps every row's address even when the first is, so one test serves the
        // whole rectangle.
        if (r.Width() >= 16 && (reinterpret_cast<uintptr_t>(p) & 1) == 0 && (stride_ & 1) == 0 && HasWideStores()) {
            for (int32_t y = r.top; y < r.bottom; ++y, p += stride_) Fill16Wide(p, r.Width(), v);
            return;
        }
#endif
        for (int32_t y = r.top; y < r.bottom; ++y, p += stride_) Fill16(p, r.Width(), v);
        return;
    }
    for (int32_t y = r.top; y < r.bottom; ++y) {
        uint8_t* p = At(r.left, y);
        switch (bytesPerPixel_) {
            case 1: std::memset(p, static_cast<int>(value & 0xFF), static_cast<size_t>(r.Width())); break;
            case 4:
                // Borrowed rows may start at any address, and a 32-bit store needs an aligned one;
                // other rows go pixel by pixel.
                if (reinterpret_cast<uintptr_t>(p) % 4 == 0) {
                    std::fill_n(reinterpret_cast<uint32_t*>(p), r.Width(), value);
                    break;
                }
                [[fallthrough]];
            default:
                for (int32_t x = 0; x < r.Width(); ++x) StorePixel(p + x * bytesPerPixel_, bytesPerPixel_, value);
                break;
        }
    }
}

}  // namespace gfx
