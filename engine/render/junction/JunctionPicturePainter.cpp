/*
 * Reads junction pictures from a file, usually inside a mounted archive, and layers them into a
 * target bitmap. Open must succeed before Draw can do anything, and the layout set last applies to
 * the next Draw. Draw first lays the background, which also fixes the composed size that later
 * overlays are cut to, then the overlays, the mirroring and the extra overlay. The last background
 * is kept between draws and dropped by Close.
 */
#include "engine/render/junction/JunctionPicturePainter.h"

#include <algorithm>

#include "engine/guidance/pictures/JunctionBitmapFile.h"
#include "engine/routing/component/JunctionViewRecord.h"
#include "foundation/files/DataFileSelectors.h"
#include "foundation/files/SfsFile.h"
#include "foundation/files/Win32File.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitTarget.h"

namespace {
// Overlay positions that name no picture.
constexpr int32_t kNoPicture = 0;
constexpr int32_t kNoOptionalPicture = -1;
// Backgrounds of tunnels (day and night) never show the second overlay.
constexpr int32_t kTunnelDay = 4;
constexpr int32_t kTunnelNight = 5;

// Rectangles are worked out in 64 bits, where differences of 32-bit coordinates cannot overflow,
// and brought back to 32 bits here.
int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
}  // namespace

JunctionPicturePainter::JunctionPicturePainter() = default;

JunctionPicturePainter::~JunctionPicturePainter() { Close(); }

bool JunctionPicturePainter::Open(const wchar_t* picturesPath, const wchar_t* archivePath) {
    Close();
    if (!picturesPath) return false;
    std::unique_ptr<IDataFile> file;
    if (archivePath) {
        // With an archive, the picture path is looked up inside it, so mounting has to come first.
        if (!mount_.Mount(archivePath)) return false;
        auto entry = std::make_unique<SfsFile>();
        (void)entry->Open(picturesPath, kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess);
        file = std::move(entry);
    } else {
        file = std::make_unique<Win32File>(picturesPath, kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess);
    }
    if (file->IsOpen()) pictures_ = std::make_unique<JunctionBitmapFile>(std::move(file));
    return pictures_ && pictures_->IsValid();
}

void JunctionPicturePainter::Close() {
    // The kept background belongs to the file being closed; the same entry number in the next file
    // may be another picture.
    background_ = nullptr;
    backgroundEntry_ = kNoBackground;
    // The picture set holds a file that may lie inside the archive, so it goes before the archive
    // is unmounted.
    pictures_.reset();
    (void)mount_.UnmountAll();
}

bool JunctionPicturePainter::Draw(const JunctionViewRecord& info, IBitmapContext* target) {
    if (!target || !pictures_ || !pictures_->IsValid() || !target->GetKitImage()) return false;
    const gfx::IntRect shown = target->GetValidRect();
    if (shown.Width() <= 0 || shown.Height() <= 0 || info.activeElement == -1) return false;
    pictures_->SetGraphicsContext(target->GetKitBitmap());
    Extent composed{shown.Width(), shown.Height()};
    // From here on a failure only clears ok and does not return, so that the graphics context is
    // taken back at the end in each case.
    bool ok = Background(info.environment, *target, composed);
    const int32_t ox = layout_.originX, oy = layout_.originY;
    // The first and third overlays are required: position 0 or -1 makes the whole draw fail. The
    // second may be left out with -1, but 0 fails there too.
    ok = ok && Overlay(info.entryValueA, ox, oy, *target, composed);
    if (ok && info.entryValueB != kNoOptionalPicture && info.environment != kTunnelDay &&
        info.environment != kTunnelNight)
        ok = Overlay(info.entryValueB, ox, oy, *target, composed);
    ok = ok && Overlay(info.entryValueC, ox, oy, *target, composed);
    // Mirrors what has been composed so far. The extra overlay follows afterwards and therefore
    // keeps its own orientation.
    if (ok && info.entryFlag) {
        kit::KitTarget& kit = *target->GetKitImage();
        ok = kit.BeginDraw();
        if (ok) {
            ok = kit.Mirror();
            // Ends the drawing even when the mirroring failed, to match BeginDraw.
            kit.EndDraw();
        }
    }
    if (ok && info.entryValueD != kNoOptionalPicture)
        ok = Overlay(info.entryValueD, layout_.secondOriginX, layout_.secondOriginY, *target, composed);
    // The target may go before the next draw sets it again.
    pictures_->SetGraphicsContext(nullptr);
    return ok;
}

// The background seen from the origin, cut to the target; what it covers is the composed
// size. Without one the whole target takes the layout's colour.
bool JunctionPicturePainter::Background(int32_t entry, IBitmapContext& target, Extent& composed) {
    // Junction after junction shows the same background: decoded once, not for every view.
    if (entry != backgroundEntry_ || !background_) {
        background_ = pictures_->GetPicture(entry);
        // A picture that could not be had is not remembered, so the next draw asks for it again.
        backgroundEntry_ = background_ ? entry : kNoBackground;
    }
    const IBitmapContextFPtr& picture = background_;
    if (!picture) {
        kit::KitTarget& kit = *target.GetKitImage();
        if (!kit.BeginDraw()) return false;
        kit.Clear(kit.MakeColour(layout_.backgroundColor));
        kit.EndDraw();
        return true;
    }
    const gfx::IntRect size = picture->GetValidRect();
    const int64_t sx = layout_.originX, sy = layout_.originY;
    // An origin left of or above the picture shows it from its corner on.
    const int64_t x0 = std::max<int64_t>(sx, 0), y0 = std::max<int64_t>(sy, 0);
    // With a picture 800 wide, origin 300 and a target 600 wide, the composed width is 500. With
    // origin -50 it is 600, and the picture starts at target x 50 with 550 columns.
    composed.width = Clamp32(std::clamp<int64_t>(int64_t{size.Width()} - sx, 0, composed.width));
    composed.height = Clamp32(std::clamp<int64_t>(int64_t{size.Height()} - sy, 0, composed.height));
    const int64_t dx = x0 - sx, dy = y0 - sy;
    const int32_t w = Clamp32(std::min<int64_t>(composed.width - dx, size.Width() - x0));
    const int32_t h = Clamp32(std::min<int64_t>(composed.height - dy, size.Height() - y0));
    // Nothing visible is no failure. An origin beyond the picture leaves a composed size of 0,
    // which cuts the overlays away as well.
    if (w <= 0 || h <= 0) return true;
    return target.Blit(*picture, Clamp32(x0), Clamp32(y0), w, h, Clamp32(dx), Clamp32(dy), w, h, 0.0f);
}

bool JunctionPicturePainter::Overlay(int32_t position, int32_t originX, int32_t originY, IBitmapContext& target,
                                     const Extent& composed) {
    if (position == kNoPicture || position == kNoOptionalPicture) return false;
    JunctionPicturePlacement place;
    const IBitmapContextFPtr picture = pictures_->GetPictureAt(static_cast<uint32_t>(position), &place);
    if (!picture) return false;
    const gfx::IntRect size = picture->GetValidRect();
    const int64_t x = place.x, y = place.y;
    // Of the two offsets per axis at most one is above 0. An anchor at 100 seen from origin 300
    // skips the picture's first 200 columns; an anchor at 400 is drawn whole from target x 100, if
    // it fits.
    const int64_t sx = std::max<int64_t>(originX - x, 0), sy = std::max<int64_t>(originY - y, 0);
    const int64_t dx = std::max<int64_t>(x - originX, 0), dy = std::max<int64_t>(y - originY, 0);
    const int64_t w = std::min<int64_t>(composed.width - dx, size.Width() - sx);
    const int64_t h = std::min<int64_t>(composed.height - dy, size.Height() - sy);
    // Wholly outside the shown part: nothing of it to draw.
    if (w <= 0 || h <= 0) return true;
    return target.Blit(*picture, Clamp32(sx), Clamp32(sy), Clamp32(w), Clamp32(h), Clamp32(dx), Clamp32(dy), Clamp32(w),
                       Clamp32(h), 0.0f);
}
