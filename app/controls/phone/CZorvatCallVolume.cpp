/*
 * Keeps a volume level in step with the hands-free device and shows it as a row of segments.
 * Reading from the stream takes the first level from the device. After that, clicks go through
 * DoClick to the step methods, which change the level, send the matching volume, update the grayed
 * buttons and ask for a redraw. SetLevel changes only the number shown.
 */
#include "app/controls/phone/CZorvatCallVolume.h"

#include <algorithm>

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGfxWrap.h"
#include "libs/hwabstraction/BluetoothPhone.h"

namespace {

constexpr int32_t kCallVolumeButtons = 2;
// Places inside the control, in pixels.
constexpr int32_t kCallIconX = 0, kCallIconY = 7;
constexpr int32_t kCallBarX = 96, kCallBarY = 4;
constexpr int32_t kCallSegmentX = 108, kCallSegmentY = 14;
// What the hardware library leaves unset counts as the lowest volume.
constexpr unsigned kCallUnsetVolume = 1;
constexpr unsigned kCallLoudestVolume = 15;

// Pixel places are relative to the control and become fixed point here. They are 64-bit so that a
// long row of segments is computed without 32-bit overflow.
void CallDrawAt(int32_t imageId, const CGUIObject& object, int64_t x, int64_t y) {
    CGfxWrap::GetInstance()->BlitImg(imageId, FixAdd(object.GetAbsXPos(), PixelsToFixed(x)),
                                     FixAdd(object.GetAbsoluteY(), PixelsToFixed(y)));
}

}  // namespace

CZorvatCallVolume::CZorvatCallVolume() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

CZorvatCallVolume::~CZorvatCallVolume() = default;

int16_t CZorvatCallVolume::LevelOfVolume(unsigned volume) {
    // The hands-free device reports it: above its loudest it counts as the loudest.
    const unsigned held = std::min(volume, kCallLoudestVolume);
    // Two thirds of the volume, rounded to the nearest level: 15 gives 10.5, cut to 10, and 4
    // gives 3.17, cut to 3. Volume 0 gives level 0.
    return static_cast<int16_t>(static_cast<int32_t>(held * 2.0 / 3.0 + 0.5));
}

// Integer division rounds down: level 5 gives 75 / 10 = 7. LevelOfVolume turns that back into 5,
// and levels 1 to 10 all survive this round trip.
unsigned CZorvatCallVolume::VolumeOfLevel(int32_t level) { return static_cast<unsigned>(level * 15 / 10); }

void CZorvatCallVolume::ReadFromStream() {
    static constexpr const char* kWhere = "CZorvatCallVolume::ReadFromStream";
    ReadControlVersionBlankEnd(kWhere);
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    const int16_t maxLevel = static_cast<int16_t>(reader.ReadShort());
    std::array<int32_t, 12> buttonImages{};
    for (int32_t& image : buttonImages) image = ReadControlInt();
    std::array<int32_t, 4> images{};
    for (int32_t& image : images) image = ReadControlInt();
    std::array<int32_t, 2> kept{};
    kept[0] = ReadControlInt();
    static_cast<void>(ReadControlInt());  // the level: the device's volume replaces it
    kept[1] = ReadControlInt();
    CGUICompositeObject::ReadFromStream();
    // Checked before the two children are fetched by position. The members below are set only
    // after this, so a dialog with too few buttons leaves them as they were.
    if (GetNumberOfChildren() < kCallVolumeButtons) {
        ThrowControlError(CGUIString(kWhere) + ": The louder and the softer button are needed, " +
                          CGUIString(GetNumberOfChildren()) + " children were read.\n");
    }
    louder_ = GetChild(0);
    softer_ = GetChild(1);
    maxLevel_ = maxLevel;
    buttonImages_ = buttonImages;
    keptInts_ = kept;
    held_.Replace(images);
    // Set beforehand, so that a call that writes nothing still yields level 1.
    unsigned volume = kCallUnsetVolume;
    hwzorvat::GetOutVolume(&volume);
    level_ = LevelOfVolume(volume);
    GrayAtEnds();
}

void CZorvatCallVolume::GrayAtEnds() {
    // With a maximum of 1 both apply, the louder button ends grayed.
    if (level_ == 1) {
        Gray(softer_, true);
        Gray(louder_, false);
    }
    if (level_ == maxLevel_) {
        Gray(softer_, false);
        Gray(louder_, true);
    }
}

void CZorvatCallVolume::Gray(CGUIObject* button, bool on) {
    if (button) button->SetGrayedOut(on);
}

void CZorvatCallVolume::SetLevel(int16_t level) {
    // Level 0 is accepted here and draws an empty bar, although stepping down stops at 1.
    if (level < 0 || level > maxLevel_) return;
    level_ = level;
    InvalidateArea();
}

bool CZorvatCallVolume::DoStepUp() {
    // Signed: a negative maximum from the file lets the level climb nowhere.
    if (level_ < maxLevel_) {
        ++level_;
        hwzorvat::SetOutVolume(VolumeOfLevel(level_));
        // Only the step that arrives at the maximum grays the louder button; the softer one is
        // enabled on each step up.
        if (level_ == maxLevel_) Gray(louder_, true);
        Gray(softer_, false);
        InvalidateArea();
    }
    return true;
}

bool CZorvatCallVolume::DoStepDown() {
    if (level_ > 1) {
        --level_;
        hwzorvat::SetOutVolume(VolumeOfLevel(level_));
        if (level_ == 1) Gray(softer_, true);
        Gray(louder_, false);
        InvalidateArea();
    }
    return true;
}

bool CZorvatCallVolume::DoClick(const int32_t&, const int32_t&) {
    // The click position is ignored. The object the press began on decides, recognised by its ID;
    // the stored button pointers serve only for graying.
    const CGUIObject* pressed = CGUIEventHandler::GetInstance()->GetPressedObject();
    if (pressed == nullptr) return false;
    if (pressed->GetID() == kLouderButton) return DoStepUp();
    if (pressed->GetID() == kSofterButton) return DoStepDown();
    return true;
}

bool CZorvatCallVolume::DoDraw() {
    CallDrawAt(held_[kIcon], *this, kCallIconX, kCallIconY);
    CallDrawAt(held_[kLevelBar], *this, kCallBarX, kCallBarY);
    if (level_ <= 0) return true;
    const int32_t segment = held_[kSegment];
    const int32_t segmentWidth = CGfxWrap::GetInstance()->GetImgWidth(segment);
    for (int32_t i = 0; i < level_; ++i) {
        // Segments stand one pixel apart: with a width of 8 they start at 108, 117 and 126.
        CallDrawAt(segment, *this, kCallSegmentX + i * (int64_t{segmentWidth} + 1), kCallSegmentY);
    }
    return true;
}
