/*
 * Shows a level as a row of bars over a background picture. ReadFromStream checks the maximum and
 * the level and then fills the fields, SetLevel changes the level within that maximum and asks for
 * a redraw, and DoDraw places the bars from the level, the spacing and the image sizes.
 */
#include "app/controls/device/CZorvatLevelIndicator.h"

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGfxWrap.h"

namespace {

// The first bar's distance from the left edge and the base line's from the bottom, in pixels.
constexpr int32_t kIndicatorFirstBarX = 7;
constexpr int32_t kIndicatorBaseLine = 4;

}  // namespace

CZorvatLevelIndicator::CZorvatLevelIndicator() : CGUIObject(0, 0, 0, 0, nullptr, 0) {}

CZorvatLevelIndicator::~CZorvatLevelIndicator() = default;

void CZorvatLevelIndicator::ReadFromStream() {
    static constexpr const char* kWhere = "CZorvatLevelIndicator::ReadFromStream";
    ReadControlVersionBlankEnd(kWhere);
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    const int32_t maxLevel = static_cast<int16_t>(reader.ReadShort());
    if (maxLevel < 0 || maxLevel > kBarCount) {
        ThrowControlError(CGUIString(kWhere) + ": The maximum level " + CGUIString(maxLevel) +
                          " is outside 0 to 5.\n");
    }
    int32_t level = static_cast<int16_t>(reader.ReadShort());
    if (level < 0 || level > maxLevel) level = 0;
    const int16_t spacing = static_cast<int16_t>(reader.ReadShort());
    std::array<int32_t, 1 + kBarCount> images{};
    // Slot 0 is the background and slot k is bar k, which lets DoDraw index by level directly.
    for (int32_t& image : images) image = ReadControlInt();
    CGUIObject::ReadFromStream();
    // The fields change only after the base class has read its part, so an exception up to here
    // leaves the old state in place.
    maxLevel_ = static_cast<int16_t>(maxLevel);
    level_ = static_cast<int16_t>(level);
    spacing_ = spacing;
    held_.Replace(images);
}

void CZorvatLevelIndicator::SetLevel(int16_t level) {
    if (level < 0 || level > maxLevel_) return;
    level_ = level;
    InvalidateArea();
}

bool CZorvatLevelIndicator::DoDraw() {
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    const int32_t x = GetAbsXPos();
    gfx.BlitImg(held_[0], x, GetAbsoluteY());
    // Level 0 shows the background alone; the upper bound keeps the index inside held_.
    if (level_ < 1 || level_ > kBarCount) return true;
    // The bottom in whole pixels.
    const int32_t bottom = FixAdd(GetAbsoluteY(), GetHeight() & ~0xFFFF);
    // The first bar's width sets the step for the whole row, even if later bars differ in width.
    const int64_t firstWidth = gfx.GetImgWidth(held_[1]);
    for (int32_t k = 1; k <= level_; ++k) {
        const int32_t image = held_[static_cast<size_t>(k)];
        // With spacing 2 and a first bar 6 pixels wide, bars 1, 2 and 3 start at 9, 17 and 25.
        const int64_t left = kIndicatorFirstBarX + int64_t{k} * spacing_ + (k - 1) * firstWidth;
        // The bar's own height is part of the distance, so bars of different heights share a lower
        // edge: with spacing 2 it lies 6 pixels above the bottom.
        const int64_t up = kIndicatorBaseLine + int64_t{spacing_} + gfx.GetImgHeight(image);
        gfx.BlitImg(image, FixAdd(x, PixelsToFixed(left)), static_cast<int32_t>(static_cast<uint32_t>(bottom) -
                                                                      static_cast<uint32_t>(PixelsToFixed(up))));
    }
    return true;
}
