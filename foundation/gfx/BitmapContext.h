#pragma once
// The one implementation of IBitmapContext. The kit bitmap of a created context is the
// DIB section's own (platform::gdi::GetDibKitBitmap), so kit drawing and GDI calls touch
// the same pixels with no copy; the section owns it, the context owns its drawing target.
#include <memory>

#include "foundation/gfx/IBitmapContext.h"

class BitmapContext final : public IBitmapContext {
public:
    BitmapContext() = default;
    ~BitmapContext() override;
    BitmapContext(const BitmapContext&) = delete;
    BitmapContext& operator=(const BitmapContext&) = delete;

    // Both representations over a new 565 section; false (and nothing kept) on failure.
    [[nodiscard]] bool Create(platform::gdi::HDC compatible, int32_t width, int32_t height);

    uint32_t GetKind() const override { return kind_; }
    int32_t GetWidth() const override { return width_; }
    int32_t GetHeight() const override { return height_; }
    gfx::IntRect GetValidRect() const override { return validRect_; }
    [[nodiscard]] bool AttachKitBitmap(kit::KitBitmap* bitmap, bool own) override;
    [[nodiscard]] bool AttachKitBitmap(kit::KitTarget* image, bool own) override;
    using IBitmapContext::AttachGDIObject;
    [[nodiscard]] bool AttachGDIObject(platform::gdi::HGDIOBJ object, bool own) override;
    void SetMask(kit::KitBitmap* mask) override;
    [[nodiscard]] bool SetTransparentColour(uint32_t colour) override;
    bool Detach() override;
    [[nodiscard]] bool Blit(const IBitmapContext& source, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t dx,
                            int32_t dy, int32_t dw, int32_t dh, float transparency) override;
    platform::gdi::HDC GetDC() const override { return dc_; }
    platform::gdi::HDC SetDC(platform::gdi::HDC dc) override;
    bool DeselectBitmap() override;
    bool SelectBitmap() override;
    kit::KitBitmap* GetKitBitmap() const override { return kitBitmap_; }
    kit::KitTarget* GetKitImage() const override { return kitImage_; }
    kit::KitBitmap* GetMask() const override { return mask_.get(); }
    const BitmapContextHeader* GetBitmapHeader() const override { return header_.get(); }
    void* GetBits() const override { return bits_; }
    uint32_t GetOwnership() const override { return ownership_; }

private:
    [[nodiscard]] bool KitBlit(const IBitmapContext& source, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                               int32_t dx, int32_t dy, int32_t dw, int32_t dh, float transparency);
    [[nodiscard]] bool BlitThroughTemporary(const IBitmapContext& source, int32_t sx, int32_t sy, int32_t sw,
                                            int32_t sh, int32_t dx, int32_t dy, int32_t dw, int32_t dh,
                                            float transparency);
    void SetSize(int32_t width, int32_t height);

    uint32_t kind_ = 0;
    platform::gdi::HBITMAP gdiBitmap_ = nullptr;
    platform::gdi::HDC dc_ = nullptr;
    platform::gdi::HGDIOBJ previousObject_ = nullptr;  // what the DC held before the bitmap
    int32_t width_ = 0;
    int32_t height_ = 0;
    gfx::IntRect validRect_;
    kit::KitBitmap* kitBitmap_ = nullptr;
    kit::KitTarget* kitImage_ = nullptr;
    std::unique_ptr<kit::KitBitmap> mask_;  // always the context's own
    bool holdsKitInstance_ = false;
    std::unique_ptr<BitmapContextHeader> header_;
    void* bits_ = nullptr;
    bool attached_ = false;
    uint32_t ownership_ = 0;
    // The kit objects the context deletes on Detach (the target before the bitmap under it).
    std::unique_ptr<kit::KitBitmap> ownedBitmap_;
    std::unique_ptr<kit::KitTarget> ownedImage_;
};
