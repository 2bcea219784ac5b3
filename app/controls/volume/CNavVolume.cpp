#include "app/controls/volume/CNavVolume.h"

#include <algorithm>
#include <utility>

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/buttons/CNavGenericButtonToggle.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/controls/ChildRole.h"

namespace {

constexpr int32_t kChildCount = 3;
// Places of the parts built in code, in pixels inside the control.
constexpr int32_t kDownButtonY = 122;
constexpr int32_t kMuteToggleY = 160;
// Extra pixels below the bars of a control built in code; bar spacings counted into its height.
constexpr int32_t kBuiltExtraHeight = 7;
constexpr int32_t kBuiltSpacings = 9;
// The bars' distance from the left edge, in pixels.
constexpr int32_t kBarX = 5;
constexpr int32_t kOpaque = 255;

constexpr int32_t Px(int32_t pixels) { return pixels << 16; }

CGfxWrap& Gfx() { return *CGfxWrap::GetInstance(); }

// The spacing comes from the dialog file: pixel sums wrap in 32 bits as coordinates do.
int32_t Wrapped(int64_t pixels) { return static_cast<int32_t>(pixels); }

int32_t Sub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }

// An image stretched to its own size times the screen scale factors, opaque.
void DrawScaled(int32_t imageId, int32_t x, int32_t y) {
    Gfx().BlitImg(imageId, x, y, ScaledPixelsX(Gfx().GetImgWidth(imageId)), ScaledPixelsY(Gfx().GetImgHeight(imageId)),
                  true, kOpaque);
}

}  // namespace

CNavVolume::CNavVolume() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

CNavVolume::CNavVolume(const int32_t& x, const int32_t& y, const int32_t& stepCount, const int32_t& barSpacing,
                       const Images& images, const MuteImages& muteImages, CGUICompositeObject* parent,
                       const int32_t& objectId)
    : CGUICompositeObject(x, y, 0, 0, parent, objectId),
      steps_(static_cast<int16_t>(stepCount), 0),
      images_(images),
      barSpacing_(barSpacing) {
    held_.Replace({images[kBackground], images[kBarOn], images[kBarOff], images[kDownStandard]});
    const CGUIString noLabel("");
    auto* up = new CNavGenericButton(0, 0, 0, 0, 0, 0, noLabel, noLabel, this, kUpButton, nullptr, false);
    up->CGUIImageButton::SetImages(images[kUpStandard], images[kUpPressed], images[kUpStandard], images[kUpStandard],
                                   images[kUpFocused]);
    up->SetImages(images[kUpIcon], images[kUpIconPressed], images[kUpIcon], images[kUpIcon], images[kUpIcon]);
    auto* down =
        new CNavGenericButton(0, Px(kDownButtonY), 0, 0, 0, 0, noLabel, noLabel, this, kDownButton, nullptr, false);
    down->CGUIImageButton::SetImages(images[kDownStandard], images[kDownPressed], images[kDownStandard],
                                     images[kDownStandard], images[kDownFocused]);
    down->SetImages(images[kDownIcon], images[kDownIconPressed], images[kDownIcon], images[kDownIcon],
                    images[kDownIcon]);
    auto* mute = new CNavGenericButtonToggle(0, Px(kMuteToggleY), 0, 0, 0, 0, noLabel, noLabel, this, kMuteToggle,
                                             nullptr);
    mute->SetToggleImages(muteImages[0], muteImages[1], muteImages[2], muteImages[3], muteImages[4], muteImages[5],
                          muteImages[6]);
    upButton_ = up;
    downButton_ = down;
    muteToggle_ = mute;
    // Sized once their images are held, so that the sizes are known.
    CGfxWrap& gfx = Gfx();
    const int32_t muteFirst = mute->GetToggleImages()[0];
    const std::pair<CGUIObject*, int32_t> sizedBy[] = {
        {up, images[kUpStandard]}, {down, images[kDownStandard]}, {mute, muteFirst}};
    for (const auto& [part, image] : sizedBy) {
        part->SetWidth(Px(gfx.GetImgWidth(image)));
        part->SetHeight(Px(gfx.GetImgHeight(image)));
    }
    const int32_t heightPixels = gfx.GetImgHeight(muteFirst) + gfx.GetImgHeight(images[kDownStandard]) +
                                 gfx.GetImgHeight(images[kUpStandard]) +
                                 stepCount * gfx.GetImgHeight(images[kBarOff]) + kBuiltSpacings * barSpacing +
                                 kBuiltExtraHeight;
    SetWidth(Px(gfx.GetImgWidth(images[kUpStandard])));
    SetHeight(Px(heightPixels));
    SetDisabled(false, false);
    SetFocussable(false);
}

CNavVolume::~CNavVolume() = default;

void CNavVolume::ReadFromStream() {
    static constexpr const char* kWhere = "CNavVolume::ReadFromStream";
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    ReadControlVersionBlankEnd(kWhere);
    const int16_t stepCount = VolumeSteps::ReadStepCount(kWhere);
    Images images{};
    for (int32_t& image : images) image = ReadControlInt();
    const int32_t barSpacing = ReadControlInt();
    const int32_t level = static_cast<int16_t>(reader.ReadShort());
    CGUICompositeObject::ReadFromStream();
    if (GetNumberOfChildren() < kChildCount) {
        ThrowControlError(CGUIString(kWhere) + ": The up and down buttons and the mute toggle are needed, " +
                          CGUIString(GetNumberOfChildren()) + " children were read.\n");
    }
    upButton_ = GetChild(0);
    downButton_ = GetChild(1);
    muteToggle_ = TakeChildAs<CNavGenericButtonToggle>(*this, 2, kWhere, "toggle button");
    steps_ = VolumeSteps(stepCount, level);
    images_ = images;
    barSpacing_ = barSpacing;
    held_.Replace({images[kBackground], images[kBarOn], images[kBarOff], 0});
}

void CNavVolume::SetLevel(const int32_t& level) {
    if (steps_.Set(level)) InvalidateArea();
}

void CNavVolume::SetVolume(int32_t volume) { volume_ = std::clamp(volume, 0, 100); }

int32_t CNavVolume::GetVolume() const {
    if (volume_ != kVolumeUnset) return volume_;
    const int32_t steps = steps_.StepCount();
    return steps > 0 ? std::min(100, steps_.Level() * (100 / steps)) : 0;
}

void CNavVolume::SetMuted(bool muted) {
    if (muteToggle_) muteToggle_->SetToggled(muted);
}

bool CNavVolume::IsMuted() const { return muteToggle_ && muteToggle_->IsSelected(); }

bool CNavVolume::DoDraw() {
    CGfxWrap& gfx = Gfx();
    const int32_t x = GetAbsXPos();
    const int32_t y = GetAbsoluteY();
    const int32_t background = images_[kBackground];
    DrawScaled(background, x, FixAdd(y, ScaledPixelsY(gfx.GetImgHeight(images_[kUpStandard]))));
    const int32_t barHeightOn = gfx.GetImgHeight(images_[kBarOn]);
    const int32_t stepCount = steps_.StepCount();
    const int32_t centring = Wrapped(
        (int64_t{stepCount} * barHeightOn + int64_t{stepCount - 1} * barSpacing_ - gfx.GetImgHeight(background)) / 2);
    const int32_t muteHeight = muteToggle_ ? gfx.GetImgHeight(muteToggle_->GetToggleImages()[0]) : 0;
    const int32_t firstHeight = upButton_ ? upButton_->GetHeight() : 0;
    // Bar 0 is the lowest: the bars stand on the mute toggle and the first part's height.
    const int32_t base = Sub(Sub(FixAdd(FixAdd(y, ScaledPixelsY(centring)), GetHeight()), ScaledPixelsY(muteHeight)),
                             FixAdd(firstHeight, ScaledPixelsY(barSpacing_)));
    const int32_t barX = FixAdd(x, ScaledPixelsX(kBarX));
    for (int32_t i = 0; i < stepCount; ++i) {
        const int32_t bar = i < steps_.Level() ? images_[kBarOn] : images_[kBarOff];
        const int32_t barHeight = gfx.GetImgHeight(bar);
        const int32_t barY =
            Sub(Sub(base, ScaledPixelsY(barHeight)), ScaledPixelsY(Wrapped(i * (int64_t{barHeight} + barSpacing_))));
        DrawScaled(bar, barX, barY);
    }
    return true;
}

bool CNavVolume::DoClick(const int32_t&, const int32_t&) {
    // The toggle has inverted itself on this click before passing it on.
    steps_.QueueClick({kUpButton, kDownButton, kMuteToggle}, IsMuted(), "CNavVolume::DoClick");
    return true;
}

bool CNavVolume::DoStepUp() {
    if (steps_.Up()) InvalidateArea();
    return true;
}

bool CNavVolume::DoStepDown() {
    if (steps_.Down()) InvalidateArea();
    return true;
}
