#pragma once
// The device edition's horizontal volume bar: a mute toggle (808), a softer button (806), a
// strip of level bars and a louder button (807). Like the program's volume bar a click only
// asks for the volume one step off or the mute state; the device volume filler sets the
// level and the mute state shown.
#include <array>
#include <cstdint>

#include "app/controls/volume/VolumeSteps.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/controls/HeldImages.h"

class CNavGenericButtonToggle;

class CZorvatVolume : public CGUICompositeObject {
public:
    static constexpr int32_t kMuteToggle = 808;
    static constexpr int32_t kLouderButton = 807;
    static constexpr int32_t kSofterButton = 806;
    // The mute toggle's icons in the argument order of SetToggleIcons.
    static constexpr std::array<int32_t, 5> kMutedIcons = {387, 388, 387, 387, 387};
    static constexpr std::array<int32_t, 5> kUnmutedIcons = {388, 388, 388, 388, 388};

    CZorvatVolume();
    ~CZorvatVolume() override;

    // Version, step count (1 to 100), the buttons' ten images, background, spare and bar
    // images, bar spacing, level (outside 0 to the step count it becomes 0), margin, then
    // the composite, whose first three children are the mute toggle, the louder and the
    // softer button.
    void ReadFromStream() override;

    int16_t GetLevel() const { return steps_.Level(); }
    int16_t GetStepCount() const { return steps_.StepCount(); }
    // Ignored outside 0 to the step count; invalidates.
    void SetLevel(int32_t level);
    // The toggle's state and its icons for that state.
    void SetMuted(bool muted);
    bool IsMuted() const;

    // The background strip and, unless muted, the bars; the composite draws the parts.
    bool DoDraw() override;
    bool DoClick(const int32_t& x, const int32_t& y) override;
    // Move the level only, not the volume.
    bool DoStepUp() override;
    bool DoStepDown() override;

private:
    enum Image { kBackground = 0, kSpare = 1, kBar = 2 };

    VolumeSteps steps_;
    // Kept as read: the buttons bring their own images.
    std::array<int32_t, 10> buttonImages_{};
    int32_t barSpacing_ = 0;
    int32_t margin_ = 0;
    HeldImages<3> held_;
    CNavGenericButtonToggle* muteToggle_ = nullptr;
    CGUIObject* louder_ = nullptr;
    CGUIObject* softer_ = nullptr;
};
