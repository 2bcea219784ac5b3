#pragma once
// Draws the schematic manoeuvre pictures: for each pictogram of an advice a junction
// sketch (entry arm from the bottom, the other roads, the route to the exit with an arrow
// head), a roundabout, a U-turn or a configured picture. Pictogram 0 goes into the primary
// picture, every further one into the secondary. The painter draws into bitmaps of its own
// and copies them into the targets at the end, so a target never shows half a picture.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/schematic/PictureSize.h"
#include "engine/render/schematic/SchematicGeometry.h"
#include "engine/render/schematic/SchematicStyle.h"
#include "engine/routing/component/Pictogram.h"
#include "foundation/gfx/Forward.h"
#include "platform/kit/KitVertexBuffer.h"

class IAdvice;
namespace kit {
class KitTarget;
}

class SchematicPainter {
public:
    SchematicPainter() = default;
    virtual ~SchematicPainter();
    SchematicPainter(const SchematicPainter&) = delete;
    SchematicPainter& operator=(const SchematicPainter&) = delete;

    // The number of pictograms drawn (0 without any: the targets stay as they were). A
    // missing target is not drawn into.
    virtual int32_t Draw(const IAdvice* advice, IBitmapContext* primaryTarget, PictureSize primarySize,
                         IBitmapContext* secondaryTarget, PictureSize secondarySize);
    virtual void SetStyles(const SchematicStyle& primary, const SchematicStyle& secondary);

    const SchematicStyle& PrimaryStyle() const { return primaryStyle_; }
    const SchematicStyle& SecondaryStyle() const { return secondaryStyle_; }

private:
    // One picture being drawn: its kit target, style and centre.
    struct Pen {
        kit::KitTarget& target;
        const SchematicStyle& style;
        gfx::Point16 centre;
    };
    // Kind 10's roundabout: none, the arc clockwise (1) or anticlockwise (2).
    enum Roundabout : int32_t { kNoRoundabout = 0 };

    [[nodiscard]] static bool EnsureBitmap(IBitmapContextFPtr& bitmap, PictureSize& have, PictureSize wanted);
    void Clear(IBitmapContext& bitmap, const SchematicStyle* style);
    void DrawElement(Pen& pen, IBitmapContext& bitmap, const Pictogram& element);
    void Junction(Pen& pen, int32_t exit, const std::vector<int32_t>& branches, const std::vector<int32_t>& second,
                  int32_t roundabout);
    void UTurn(Pen& pen, bool right);
    static void Picture(IBitmapContext& bitmap, const IBitmapContextFPtr& picture);
    void Arc(Pen& pen, gfx::Point16 centre, int32_t radius, int32_t from, int32_t to, int32_t mode, int32_t width,
             uint32_t colour);
    static void Line(Pen& pen, gfx::Point16 from, gfx::Point16 to, int32_t width, uint32_t colour);
    static void ArrowFill(Pen& pen, const std::array<gfx::Point16, 5>& head, uint32_t colour);
    static void ArrowOutline(Pen& pen, const std::array<gfx::Point16, 5>& head, int32_t width, uint32_t colour);
    static uint32_t Colour(const Pen& pen, uint32_t bgr);

    IBitmapContextFPtr primary_;
    IBitmapContextFPtr secondary_;
    PictureSize primarySize_;
    PictureSize secondarySize_;
    PictogramList elements_;
    SchematicStyle primaryStyle_ = SchematicStyle::PrimaryDefaults();
    SchematicStyle secondaryStyle_ = SchematicStyle::SecondaryDefaults();
    // Kept from draw to draw: no allocation per picture.
    std::vector<ArcChord> chords_;
    kit::KitVertexBuffer arcPoints_;
    std::vector<int32_t> branches_;
    std::vector<int32_t> second_;
};
