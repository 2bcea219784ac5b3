#pragma once
// A small level display of up to five bar pictures standing on one base line over a
// background picture: the traffic-message status popup shows the reception with it.
#include <array>
#include <cstdint>

#include "gui/framework/CGUIObject.h"
#include "gui/framework/controls/HeldImages.h"

class CZorvatLevelIndicator : public CGUIObject {
public:
    static constexpr int32_t kBarCount = 5;

    CZorvatLevelIndicator();
    ~CZorvatLevelIndicator() override;

    // Version, maximum level (0 to 5), level (outside 0 to the maximum it becomes 0), bar
    // spacing, background and five bar images, then the object's attributes.
    void ReadFromStream() override;

    int16_t GetLevel() const { return level_; }
    int16_t GetMaxLevel() const { return maxLevel_; }
    // Ignored outside 0 to the maximum level; invalidates.
    void SetLevel(int16_t level);

    bool DoDraw() override;

private:
    int16_t level_ = 0;
    int16_t maxLevel_ = 0;
    int16_t spacing_ = 0;
    // The background, then bars 1 to 5.
    HeldImages<1 + kBarCount> held_;
};
