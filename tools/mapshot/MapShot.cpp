/*
 * Draws a map frame into a new bitmap without a window. Open gives the level file to the render
 * map; each Draw then builds a projection from the view and takes the shared layer through night
 * mode, BeginDraw, the map's drawing and EndDraw, in that order. The first step that fails ends
 * the call with an empty frame and a message.
 */
#include "tools/mapshot/MapShot.h"

#include "engine/render/view/LinearProjection.h"
#include "engine/render/view/TiltedProjection.h"
#include "platform/host/HostOptions.h"
#include "platform/text/FontEngine.h"

namespace mapshot {

namespace {

constexpr size_t kCacheBlocks = 512;
// The perspective's eye distance in hundredths of a pixel: the 150 pixels of the drawing
// engine's auto-zoom table.
constexpr int32_t kViewDistance = 150 * 100;
// Bounds of the world in millionths of a degree.
const GeoRectMicro kWorld{-180000000, -90000000, 180000000, 90000000};

}  // namespace

std::shared_ptr<platform::text::FontEngine> ProgramFontEngine() {
    platform::host::HostOptions options;
    std::string error;
    const char* const argv[] = {"mapshot"};
    // Only the environment speaks here: the tool's own switches are not the program's.
    if (!platform::host::ParseHostOptions(1, argv, platform::host::ProcessEnvironment, options, error)) options = {};
    // Options that do not parse were reset to the defaults above, so an engine is asked for in
    // either case.
    return platform::host::MakeFontEngine(options);
}

MapShot::MapShot()
    : cache_(FileCache::Create(kCacheBlocks)), render_(std::make_unique<RenderMapImpl>(cache_)),
      options_(CreateMapDrawOptions()) {
    options_->labelPass = true;
}

bool MapShot::Open(const std::wstring& levelFile) { return render_->Open(levelFile.c_str(), 0); }

IBitmapContextFPtr MapShot::Draw(const ShotView& view, std::string& error) {
    auto flat = std::make_unique<LinearProjection>(kWorld);
    if (view.width <= 0 || view.height <= 0 || !flat->SetScale(view.metresPerPixel)) {
        error = "bad frame size or scale";
        return {};
    }
    flat->SetCenter(view.centre);
    flat->SetScreenSize(view.width, view.height);
    flat->SetRotation(view.heading);
    std::unique_ptr<IProjection> projection = std::move(flat);
    // The perspective takes over the flat projection, so centre, scale and heading must be set
    // before this point. Only the screen size is given to both.
    if (view.tilt != 0) {
        auto tilted = std::make_unique<PerspectiveProjection>(std::move(projection));
        tilted->SetScreenSize(view.width, view.height);
        tilted->SetViewDistance(kViewDistance);
        if (!tilted->SetTilt(view.tilt)) {
            error = "bad tilt";
            return {};
        }
        projection = std::move(tilted);
    }
    const auto scale = static_cast<float>(projection->GetScale());
    // One scale serves the night mode and the drawing. The chain stops at the first failure, so
    // the map is not drawn on a layer that did not begin.
    if (!render_->SetNightMode(scale, view.night) ||
        layer_.BeginDraw(options_, ScreenRect{0, 0, view.width, view.height}, *projection, false) < 0 ||
        !render_->Draw(layer_, scale, nullptr)) {
        error = "the map does not draw";
        return {};
    }
    IBitmapContextFPtr frame = CreateBitmapContext(view.width, view.height);
    if (!frame || layer_.EndDraw(*frame) != 1) {
        error = "the frame cannot be made";
        return {};
    }
    return frame;
}

}  // namespace mapshot
