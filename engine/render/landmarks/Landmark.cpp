/*
 * Loads a landmark's icon and its 3-D model, then draws one or the other. LoadObject has to run
 * before Draw for a model to appear; without one, and in views that aren't 3-D, Draw puts the icon
 * at the same position. For the model, DrawObject turns the projected screen position and the
 * map's rotation into the translation and matrix that LandmarkObject::Draw takes.
 */
#include "engine/render/landmarks/Landmark.h"

#include <cmath>
#include <vector>

#include "engine/render/canvas/FixVector.h"
#include "engine/render/canvas/IDrawingContext.h"
#include "engine/render/landmarks/FixGeometry.h"
#include "engine/render/landmarks/LandmarkFiles.h"
#include "engine/render/landmarks/LandmarkObject.h"
#include "engine/render/view/IProjection.h"
#include "foundation/errors/DebugTrace.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitImageLoader.h"
#include "platform/kit/KitTarget.h"

namespace {

constexpr uint32_t kIconKeyColour = 0x008080;  // RGB (128, 128, 0) as 0x00BBGGRR
constexpr int32_t kQuarterTurn = 102943;       // pi / 2 in 16.16
constexpr int32_t kFixedDegree = 1143;         // pi / 180 in 16.16, rounded down
constexpr gfx::PixelFormat kScreenFormat = gfx::PixelFormat::RGB565;

}  // namespace

Landmark::Landmark(bool fromArchive) : icon_(CreateBitmapContext()), fromArchive_(fromArchive) {}

Landmark::~Landmark() = default;

bool Landmark::LoadIcon() {
    if (iconFile.empty()) return false;
    kit::LoadedImage image;
    switch (LoadLandmarkImage(iconFile, fromArchive_, kScreenFormat, image)) {
        case LandmarkImageRead::kNoAccess:
            DebugTrace(L" No access to Icon stored in \"%ls\"", iconFile.c_str());
            return false;
        case LandmarkImageRead::kUndecodable:
            DebugTrace(L" Could not load icon stored in \"%ls\"", iconFile.c_str());
            return false;
        case LandmarkImageRead::kLoaded:
            break;
    }
    // Ownership of the bitmap passes on only once attaching has succeeded, so the pointer is
    // released after that; on failure the loaded image still holds it and frees it on return.
    if (!icon_ || !icon_->AttachKitBitmap(image.image.get(), true)) return false;
    (void)image.image.release();
    return icon_->SetTransparentColour(kIconKeyColour);
}

bool Landmark::LoadObject(IDrawingContext& context, int32_t mode) {
    const float scale = context.GetScale();
    if (object_ && scale == buildScale_) return true;
    // A changed scale needs a new model because the factor given to Build depends on it, and Build
    // fills a fresh object.
    buildScale_ = scale;
    object_ = quor::RefCntPtr<LandmarkObject>(new (std::nothrow) LandmarkObject());
    if (!object_) return false;
    // 1 / scale in 16.16; scales below 1/65536 (or not positive) build nothing.
    const int64_t scaled = static_cast<int64_t>(static_cast<double>(buildScale_) * 65536.0);
    if (!(buildScale_ > 0.0f) || scaled <= 0 || scaled > INT32_MAX) return false;
    // In 16.16, 2^32 / scaled is 1 / scale: scale 2.0 gives scaled 131072 and factor 32768, which
    // is 0.5. A scaled value of 1 or 2 gives 2^32 or 2^31, too large for 32 bits, and is turned
    // down next.
    const int64_t factor = (int64_t{1} << 32) / scaled;
    if (factor > INT32_MAX) return false;
    const kit::KitTarget* target = context.GetRenderTarget();
    const gfx::PixelFormat format = target != nullptr ? target->Bitmap().Format() : kScreenFormat;
    return object_->Build(objectFile, format, static_cast<int32_t>(factor), mode);
}

bool Landmark::UnloadObject() {
    const bool had = static_cast<bool>(object_);
    object_ = nullptr;
    return had;
}

void Landmark::Draw(IDrawingContext& context, int32_t mode) {
    if (object_ && context.Is3D()) {
        DrawObject(context, mode);
        return;
    }
    (void)context.DrawBitmap(position, icon_);
}

void Landmark::DrawObject(IDrawingContext& context, int32_t mode) {
    kit::KitTarget* screen = context.GetRenderTarget();
    if (screen == nullptr) return;
    ViewPoint at{0, 0};
    (void)context.ProjectPoint(position, at, 1);
    const int32_t halfWidth = gfx::ToFixed(context.GetWidth()) / 2;
    const int32_t halfHeight = gfx::ToFixed(context.GetHeight()) / 2;
    const FixMat3& camera = context.GetCameraRotation();
    FixVec3 offset{HundredthsToFix(at.x), HundredthsToFix(at.y), 0};
    FixVectorAdd(offset, offset, FixVec3{-halfWidth, -halfHeight, 0});
    FixVec3 v{};
    // The transpose of a rotation is its inverse, so this takes the offset from the screen's
    // centre back through the camera's rotation.
    FixMatrixApply(v, offset, kit::KitMath::Transpose(camera));
    const kit::KitCamera& kitCamera = screen->Camera();
    v[2] = kit::KitMath::Saturate(int64_t{v[2]} + gfx::Mul16(kitCamera.NearDistance(), kitCamera.ProjectionFactor()));
    const IProjection* projection = context.GetProjection();
    const double rotation = projection != nullptr ? projection->GetRotation() : 0.0;
    // Whole degrees, kept to 16 bits.
    const double turned = std::isfinite(rotation) ? std::fmod(-rotation, 65536.0) : 0.0;
    // The fmod keeps the value small enough for the cast to 32 bits to be defined. A rotation of
    // 90.7 becomes heading -90 and angle -102870; even heading 32767 times kFixedDegree fits 32
    // bits.
    const int16_t heading = static_cast<int16_t>(static_cast<int32_t>(turned));
    const int32_t angle = heading * kFixedDegree;
    const FixMat3 turn = kit::KitMath::RotationFromAngles(kQuarterTurn, angle, 0);
    object_->Draw(screen, screen, kit::KitMath::Product(camera, turn), v, mode);
}
