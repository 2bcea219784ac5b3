#pragma once
// The junction picture file whose pictures come out as bitmap contexts: each picture is
// decoded by the kit's image loader into a 565 kit bitmap (kit format 6) with an 8-bit
// mask (format 2) when the image has transparency, attached to a new context that owns
// them. The junction view drawer sets its target bitmap as the graphics context before
// it takes pictures; without one every picture is empty.
#include <memory>

#include "engine/guidance/pictures/JunctionPictureFile.h"
#include "platform/kit/Forward.h"

class JunctionBitmapFile final : public JunctionPictureFile {
public:
    explicit JunctionBitmapFile(std::unique_ptr<IDataFile> file);
    ~JunctionBitmapFile() override;

    // Not owned; null takes it away.
    void SetGraphicsContext(kit::KitBitmap* context) { graphicsContext_ = context; }
    kit::KitBitmap* GraphicsContext() const { return graphicsContext_; }

    IBitmapContextFPtr DecodePicture(const uint8_t* bytes, uint32_t size) override;

private:
    kit::KitBitmap* graphicsContext_ = nullptr;
};
