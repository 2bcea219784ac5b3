#pragma once
// The hands-free speaker volume of a call: an icon, a level bar and a louder (802) and a
// softer (803) button that set the device's speaker volume a level at a time. It starts
// from the volume the hardware library reports when it is read from the dialog file.
#include <array>
#include <cstdint>

#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/controls/HeldImages.h"

class CZorvatCallVolume : public CGUICompositeObject {
public:
    static constexpr int32_t kLouderButton = 802;
    static constexpr int32_t kSofterButton = 803;

    CZorvatCallVolume();
    ~CZorvatCallVolume() override;

    // Version, maximum level, the buttons' twelve images, level bar, spare, segment and icon
    // images, a kept int, the level, a kept int, then the composite, whose first two
    // children are the louder and the softer button. The level then follows the device.
    void ReadFromStream() override;

    int16_t GetLevel() const { return level_; }
    int16_t GetMaxLevel() const { return maxLevel_; }
    // Ignored below 0 and above the maximum; neither the device nor the buttons change.
    void SetLevel(int16_t level);

    bool DoDraw() override;
    // A click begun on 802 steps up, on 803 down; without a pressed object it is not handled.
    bool DoClick(const int32_t& x, const int32_t& y) override;
    // Stop at the maximum (compared signed) and at 1, handled either way.
    bool DoStepUp() override;
    bool DoStepDown() override;

    // The device's speaker volume (0 to 15, above 15 taken as 15) as a level, and a level as
    // the volume.
    static int16_t LevelOfVolume(unsigned volume);
    static unsigned VolumeOfLevel(int32_t level);

private:
    void Gray(CGUIObject* button, bool on);
    // The buttons' look at level 1 and at the maximum.
    void GrayAtEnds();

    enum Image { kLevelBar = 0, kSpare = 1, kSegment = 2, kIcon = 3 };

    int16_t maxLevel_ = 0;
    int16_t level_ = 0;
    // Kept as read: the buttons bring their own images.
    std::array<int32_t, 12> buttonImages_{};
    std::array<int32_t, 2> keptInts_{};
    HeldImages<4> held_;
    CGUIObject* louder_ = nullptr;
    CGUIObject* softer_ = nullptr;
};
