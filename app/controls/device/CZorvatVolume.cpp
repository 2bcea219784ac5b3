/*
 * Draws a volume strip between child buttons and turns clicks into queued requests. The level and
 * its limits live in steps_, while the mute state is kept by the toggle child, which IsMuted asks
 * each time. ReadFromStream binds the children by position, and DoDraw uses their widths to place
 * the strip. SetLevel and the step methods redraw only when steps_ reports a change.
 */
#include "app/controls/device/CZorvatVolume.h"

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "app/controls/buttons/CNavGenericButtonToggle.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/controls/ChildRole.h"

namespace {

constexpr int32_t kZorvatVolumeParts = 3;

}  // namespace

CZorvatVolume::CZorvatVolume() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

CZorvatVolume::~CZorvatVolume() = default;

void CZorvatVolume::ReadFromStream() {
    static constexpr const char* kWhere = "CZorvatVolume::ReadFromStream";
    ReadControlVersionBlankEnd(kWhere);
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    const int16_t stepCount = VolumeSteps::ReadStepCount(kWhere);
    std::array<int32_t, 10> buttonImages{};
    for (int32_t& image : buttonImages) image = ReadControlInt();
    std::array<int32_t, 3> images{};
    for (int32_t& image : images) image = ReadControlInt();
    const int32_t barSpacing = ReadControlInt();
    const int32_t level = static_cast<int16_t>(reader.ReadShort());
    const int32_t margin = ReadControlInt();
    CGUICompositeObject::ReadFromStream();
    // The children exist only once the composite has been read, and the check comes before any
    // field is set. It also guarantees that indexes 0, 1 and 2 exist for the lookups below.
    if (GetNumberOfChildren() < kZorvatVolumeParts) {
        ThrowControlError(CGUIString(kWhere) + ": The mute toggle and the louder and softer buttons are needed, " +
                          CGUIString(GetNumberOfChildren()) + " children were read.\n");
    }
    muteToggle_ = TakeChildAs<CNavGenericButtonToggle>(*this, 0, kWhere, "toggle button");
    louder_ = GetChild(1);
    softer_ = GetChild(2);
    // The level is checked against the step count just read, so both go in together.
    steps_ = VolumeSteps(stepCount, level);
    buttonImages_ = buttonImages;
    barSpacing_ = barSpacing;
    margin_ = margin;
    held_.Replace(images);
}

void CZorvatVolume::SetLevel(int32_t level) {
    if (steps_.Set(level)) InvalidateArea();
}

void CZorvatVolume::SetMuted(bool muted) {
    if (!muteToggle_) return;
    muteToggle_->SetToggled(muted);
    // The toggle state and its icons change together, so the picture matches what IsMuted returns.
    const std::array<int32_t, 5>& icons = muted ? kMutedIcons : kUnmutedIcons;
    muteToggle_->SetToggleIcons(icons[0], icons[1], icons[2], icons[3], icons[4]);
}

// Without a toggle the control counts as not muted.
bool CZorvatVolume::IsMuted() const { return muteToggle_ && muteToggle_->IsSelected(); }

bool CZorvatVolume::DoDraw() {
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    const int32_t margin = PixelsToFixed(margin_);
    const int32_t toggleWidth = muteToggle_ ? muteToggle_->GetWidth() : 0;
    const int32_t softerWidth = softer_ ? softer_->GetWidth() : 0;
    // The half is a signed division of the 16.16 sum.
    const int32_t half = FixAdd(margin, GetRelativeX()) / 2;
    // From the left come the toggle, half of margin plus relative x, the softer button and the
    // margin. With absolute x 100, widths 40 and 30, margin 4 and relative x 20, the half is 12
    // and the strip starts at 186.
    const int32_t stripX = FixAdd(FixAdd(FixAdd(FixAdd(GetAbsXPos(), toggleWidth), half), softerWidth), margin);
    const int32_t stripY = FixAdd(GetAbsoluteY(), margin);
    const int32_t background = held_[kBackground];
    gfx.BlitImg(background, stripX, stripY);
    // Muted or at level 0, only the empty strip is shown.
    if (IsMuted() || steps_.Level() <= 0) return true;
    const int32_t bar = held_[kBar];
    const int64_t barWidth = gfx.GetImgWidth(bar);
    const int64_t steps = steps_.StepCount();
    // Pixels left over on one side of a full row of bars. A background of 120 with 20 bars of
    // width 4 and spacing 1 leaves 120 - 80 - 21 = 19, halved to 9.
    const int64_t horizontal = (gfx.GetImgWidth(background) - steps * barWidth - (steps + 1) * barSpacing_) / 2;
    const int64_t vertical = (int64_t{gfx.GetImgHeight(background)} - gfx.GetImgHeight(bar)) / 2;
    const int32_t barY = FixAdd(stripY, PixelsToFixed(vertical));
    for (int32_t i = 0; i < steps_.Level(); ++i) {
        // With 9 pixels left over and bars 4 wide, the bars start at 10, 15, 20 and so on from the
        // strip's edge.
        gfx.BlitImg(bar, FixAdd(stripX, PixelsToFixed(horizontal + 1 + i * (barWidth + 1))), barY);
    }
    return true;
}

bool CZorvatVolume::DoClick(const int32_t&, const int32_t&) {
    // The toggle has inverted itself on this click before passing it on.
    steps_.QueueClick({kLouderButton, kSofterButton, kMuteToggle}, IsMuted(), "CZorvatVolume::DoClick");
    return true;
}

bool CZorvatVolume::DoStepUp() {
    if (steps_.Up()) InvalidateArea();
    return true;
}

bool CZorvatVolume::DoStepDown() {
    if (steps_.Down()) InvalidateArea();
    return true;
}
