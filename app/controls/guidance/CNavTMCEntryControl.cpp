/*
 * Draws one list row on top of the extended generic button. DoDraw lets the button paint itself
 * with its icons taken off, then paints the filled and outlined box, its text and the icon in that
 * order, and last the event images from left to right. RowIconRestore puts the icon back as soon
 * as the button is drawn, so the next draw finds it again. The row holds one use per event image
 * from AddImage until its destructor.
 */
#include "app/controls/guidance/CNavTMCEntryControl.h"

#include "app/controls/base/ControlStream.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ControlLabel.h"
#include "gui/framework/FixedPoint.h"

namespace {

constexpr int32_t kRowFixedTwo = 0x20000;
constexpr int32_t kRowOpaque = 255;

// Gives the icons back to the button and the row's extra use of the icon back to the
// resource manager, also when the button's drawing throws.
class RowIconRestore {
public:
    RowIconRestore(CNavGenericButtonExt& button, int32_t icon, bool held) : button_(button), icon_(icon), held_(held) {}
    // The icons go back first and the extra use last: the other way round the icon could be
    // unloaded just before the button takes it again.
    ~RowIconRestore() {
        try {
            button_.SetIconImages(icon_, icon_, icon_, icon_, icon_);
        } catch (...) {
            // The icon was held before, so it is a valid ID.
        }
        if (held_) CGUIResourceManager::GiveBackImageUse(icon_);
    }
    RowIconRestore(const RowIconRestore&) = delete;
    RowIconRestore& operator=(const RowIconRestore&) = delete;

private:
    CNavGenericButtonExt& button_;
    int32_t icon_;
    bool held_;
};

}  // namespace

CNavTMCEntryControl::CNavTMCEntryControl() = default;

CNavTMCEntryControl::~CNavTMCEntryControl() {
    // An image added twice stands in the list twice and is given back twice, matching the requests
    // in AddImage.
    for (int32_t image : events_) CGUIResourceManager::GiveBackImageUse(image);
}

void CNavTMCEntryControl::SetFillColor(uint32_t colour) {
    fill_ = colour;
    InvalidateArea();
}

void CNavTMCEntryControl::SetOutlineColor(uint32_t colour) {
    outline_ = colour;
    if (fourthText_) fourthText_->SetTextColors(colour, colour, colour, colour);
    InvalidateArea();
}

void CNavTMCEntryControl::AddImage(int32_t imageId) {
    // Requested before it is stored, so a request that throws leaves no entry for the destructor
    // to give back.
    CGUIResourceManager::GetInstance()->RequestImageResource(imageId);
    events_.push_back(imageId);
    InvalidateArea();
}

CGUIText* CNavTMCEntryControl::SetFourthText(const CGUIString& text) {
    if (fourthText_) {
        fourthText_->SetText(text);
    } else {
        fourthText_ = std::make_unique<CGUIText>(this, text, 0, 0, true);
    }
    return fourthText_.get();
}

void CNavTMCEntryControl::ReadFromStream() {
    ReadControlVersion("CNavTMCEntryControl::ReadFromStream");
    gap_ = ReadControlFixedX();
    inset_ = ReadControlFixedX();
    outlineWidth_ = ReadControlFixedX();
    fourthText_ = LoadOwnedLabel(this);
    CNavGenericButtonExt::ReadFromStream();
}

void CNavTMCEntryControl::DrawButtonWithoutIcons(int32_t icon) {
    const bool held = holdIcon_ && icon != 0;
    if (held) CGUIResourceManager::GetInstance()->RequestImageResource(icon);
    // Built before the icons are cleared, so they also come back if the clearing itself throws.
    const RowIconRestore restore(*this, icon, held);
    SetIconImages(0, 0, 0, 0, 0);
    CNavGenericButtonExt::DoDraw();
}

bool CNavTMCEntryControl::DoDraw() {
    const int32_t icon = GetIconImage();
    DrawButtonWithoutIcons(icon);
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    const int32_t x = FixAdd(GetAbsXPos(), GetIconX());
    const int32_t y = FixAdd(GetAbsoluteY(), GetIconY());
    const int32_t w = icon != 0 ? ScaledPixelsX(gfx.GetImgWidth(icon)) : 0;
    const int32_t h = icon != 0 ? ScaledPixelsY(gfx.GetImgHeight(icon)) : 0;
    // Without a text neither box nor icon is drawn, yet the icon's width still moves the event
    // images to the right.
    if (fourthText_ && !fourthText_->GetTextString().IsEmpty()) {
        gfx.SetForegroundColor(fill_);
        gfx.FilledRect(x, y, FixAdd(x, w), FixAdd(y, h));
        gfx.SetForegroundColor(outline_);
        static_cast<void>(gfx.SetLineWidth(outlineWidth_));
        gfx.Rect(FixAdd(x, inset_), FixAdd(y, inset_), FixAdd(x, w) - inset_, FixAdd(y, h) - inset_);
        fourthText_->Draw();
        if (icon != 0) gfx.BlitImg(icon, x, y, w, h, true, kRowOpaque);
    }
    // With x 10, icon width 60, gap 4 and images 20 wide, the first image starts at 74 and the
    // second at 98.
    int32_t running = FixAdd(x, w);
    for (int32_t image : events_) {
        running = FixAdd(running, gap_);
        const int32_t width = ScaledPixelsX(gfx.GetImgWidth(image));
        const int32_t height = ScaledPixelsY(gfx.GetImgHeight(image));
        // A 24 pixel image in a 40 pixel row starts (40 - 24) / 2 = 8 pixels below the row's top.
        const int32_t top = FixAdd(GetAbsoluteY(), FixDiv(GetHeight() - height, kRowFixedTwo));
        gfx.BlitImg(image, running, top, width, height, true, kRowOpaque);
        running = FixAdd(running, width);
    }
    return true;
}
