#pragma once
// The schematic view of the next manoeuvre on the map screen: a background, the picture
// that the schematic drawer rendered (or an overlay image in its place), a bar of image
// segments that fills from the bottom as the manoeuvre nears, and up to two texts. It is a
// button: a click posts its command.
#include <cstdint>
#include <memory>

#include "app/controls/base/ControlImages.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIRect.h"

class CGfxWrap;
class CGUIText;

class CNavSchematic : public CGUIButton {
public:
    static constexpr int32_t kMainSource = 0;
    static constexpr int32_t kSecondarySource = 1;
    // The bar counts its segments in 8 bits.
    static constexpr int32_t kMaxSegments = 255;

    CNavSchematic();
    ~CNavSchematic() override;

    // None of the setters redraws; the caller invalidates.
    void SetBarPercent(int32_t percent) { barPercent_ = percent; }
    void SetBarHidden(bool hidden) { barHidden_ = hidden; }
    void SetBackgroundImage(int32_t imageId);
    void SetOverlayImage(int32_t imageId);
    void SetBarImages(int32_t emptyImageId, int32_t fullImageId);
    void SetBarPosition(int32_t x, int32_t y);
    void SetSchematicArea(int32_t x, int32_t y, int32_t width, int32_t height);
    // The schematic area in absolute screen coordinates.
    CGUIRect GetSchematicRect() const;

    int32_t GetSource() const { return source_; }
    int32_t GetBarPercent() const { return barPercent_; }
    bool IsBarHidden() const { return barHidden_; }
    int32_t GetSegmentCount() const { return segmentCount_; }
    CGUIText* GetSecondText() const { return secondText_.get(); }

    // Version, images, bar, area, overlay, source, second text, then the button's.
    void ReadFromStream() override;
    // Drawing errors are logged, never passed on.
    bool DoDraw() override;

private:
    void DrawPicture(CGfxWrap& gfx);
    void DrawBar(CGfxWrap& gfx);

    int32_t source_ = kMainSource;
    HeldImages<1> background_;
    HeldImages<2> bar_;  // empty, full
    HeldImages<1> overlay_;
    int32_t barX_ = 0;
    int32_t barY_ = 0;
    int32_t segmentCount_ = 0;
    int32_t barPercent_ = 0;
    bool barHidden_ = false;
    int32_t areaX_ = 0;
    int32_t areaY_ = 0;
    int32_t areaWidth_ = 0;
    int32_t areaHeight_ = 0;
    std::unique_ptr<CGUIText> secondText_;
};
