#pragma once
// The volume bar: a column of level bars between a volume-up and a volume-down button, with
// a mute toggle. A click on a part only asks for the new volume or mute state; the volume
// filler sets the level and the mute state shown, so the bar follows the volume in force.
// Read from a dialog file it takes its first three children as the up button, the down
// button and the mute toggle; built in code it makes them.
#include <array>
#include <cstdint>

#include "app/controls/base/ControlImages.h"
#include "app/controls/volume/VolumeSteps.h"
#include "gui/framework/CGUICompositeObject.h"

class CNavGenericButtonToggle;

class CNavVolume : public CGUICompositeObject {
public:
    static constexpr int32_t kUpButton = 145;
    static constexpr int32_t kDownButton = 146;
    static constexpr int32_t kMuteToggle = 147;
    static constexpr int32_t kMaxStepCount = VolumeSteps::kMaxStepCount;

    // The images in stream order: background; up button standard, focused, pressed, icon
    // standard, icon pressed; the same five of the down button; bar on; bar off.
    enum Image {
        kBackground = 0,
        kUpStandard = 1,
        kUpFocused = 2,
        kUpPressed = 3,
        kUpIcon = 4,
        kUpIconPressed = 5,
        kDownStandard = 6,
        kDownFocused = 7,
        kDownPressed = 8,
        kDownIcon = 9,
        kDownIconPressed = 10,
        kBarOn = 11,
        kBarOff = 12,
        kImageCount = 13
    };
    using Images = std::array<int32_t, kImageCount>;
    // The mute toggle's seven images in the order of CNavGenericButtonToggle::SetToggleImages.
    using MuteImages = std::array<int32_t, 7>;

    // No children, step count 0, level 0, no images: for the factories.
    CNavVolume();
    // Makes the up button (145), the down button (146) and the mute toggle (147) at fixed
    // pixel places, each as large as its first image; the control is as wide as the up
    // button's image and as high as its parts and bars. Spacing in whole pixels.
    CNavVolume(const int32_t& x, const int32_t& y, const int32_t& stepCount, const int32_t& barSpacing,
               const Images& images, const MuteImages& muteImages, CGUICompositeObject* parent,
               const int32_t& objectId);
    ~CNavVolume() override;

    // Version, step count (1 to 100), thirteen images and the bar spacing, level (outside
    // 0 to the step count it becomes 0), then the composite, whose third child must be the
    // mute toggle.
    void ReadFromStream() override;

    int32_t GetStepCount() const { return steps_.StepCount(); }
    int32_t GetLevel() const { return steps_.Level(); }
    // Ignored outside 0 to the step count; invalidates.
    void SetLevel(const int32_t& level);
    // The volume (0 to 100) that the level shows. The volume filler sets it with the level,
    // so that a step of the volume starts from the volume in force rather than from the
    // level rounded to whole steps. Before it is set: the level's own volume.
    void SetVolume(int32_t volume);
    int32_t GetVolume() const;
    // No redraw.
    void SetMuted(bool muted);
    bool IsMuted() const;

    // The background and the bars; the composite draws the parts over them.
    bool DoDraw() override;
    // A click on a part, offered on by the part: queues the new volume or mute state.
    bool DoClick(const int32_t& x, const int32_t& y) override;
    // Move the level only, not the volume.
    bool DoStepUp() override;
    bool DoStepDown() override;

private:
    CGUIObject* upButton_ = nullptr;
    CGUIObject* downButton_ = nullptr;
    CNavGenericButtonToggle* muteToggle_ = nullptr;
    VolumeSteps steps_;
    Images images_{};
    int32_t barSpacing_ = 0;
    int32_t volume_ = kVolumeUnset;
    static constexpr int32_t kVolumeUnset = -1;
    // Background, bar on, bar off and, built in code, the down button's standard image.
    HeldImages<4> held_;
};
