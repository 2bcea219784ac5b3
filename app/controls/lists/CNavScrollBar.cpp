/*
 * Lays out and draws two buttons over an optional background image. The bar's size comes from that
 * image, and the buttons' places follow from the bar's size and the stored gap, so a change of
 * size has to be followed by a new layout. Reading from a stream only stores the gap and the
 * image; it runs no layout of its own.
 */
#include "app/controls/lists/CNavScrollBar.h"

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/FixedPoint.h"

namespace {

constexpr int32_t kScrollBarOverhang = 9 << 16;
constexpr int32_t kScrollBarOpaque = 255;
// The fixed-point number 2, used as a divisor when centring.
constexpr int32_t kScrollBarHalf = 2 << 16;

CNavGenericButton* MakeBarButton(CNavScrollBar* bar) {
    return new CNavGenericButton(0, 0, 0, 0, 0, 0, 0, 0, bar, 0, nullptr, false);
}

}  // namespace

CNavScrollBar::CNavScrollBar() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

CNavScrollBar::CNavScrollBar(const int32_t& x, const int32_t& y, CGUICompositeObject* parent,
                             const int32_t& objectId)
    : CGUICompositeObject(x, y, 0, 0, parent, objectId) {
    up_ = MakeBarButton(this);
    down_ = MakeBarButton(this);
}

CNavScrollBar::~CNavScrollBar() {
    // Nothing is deleted here: the buttons were created as children of this composite, and these
    // are only shortcuts to them.
    up_ = nullptr;
    down_ = nullptr;
}

void CNavScrollBar::ReadFromStream() {
    CheckClassVersionWithText("CNavScrollBar::ReadFromStream: Incompatible class version! Current Version is ",
                              ReadControlInt());
    gap_ = ReadControlFixed();
    background_.Replace({ReadControlInt()});
    CGUICompositeObject::ReadFromStream();
    // Owners use both buttons without asking; a file without them is refused here.
    auto* up = dynamic_cast<CGUIImageButton*>(GetChild(0));
    auto* down = dynamic_cast<CGUIImageButton*>(GetChild(1));
    // Both casts are checked before the members are set, so up_ and down_ change together or not
    // at all.
    if (!up || !down) {
        ThrowControlError("CNavScrollBar::ReadFromStream: The first two children must be image buttons.\n");
    }
    up_ = up;
    down_ = down;
}

void CNavScrollBar::SetButtonGap(const int32_t& gap) {
    gap_ = gap;
    if (up_) up_->SetRelativeY(gap);
    // Measured from the bottom edge: a bar 200 high with gap 5 and a button 30 high puts it at y
    // 165. This uses the current heights, so it must run again when they change.
    if (down_) down_->SetRelativeY(FixSub(FixSub(GetHeight(), gap), down_->GetHeight()));
}

void CNavScrollBar::SetBackgroundImage(const int32_t& imageId) {
    background_.Replace({imageId});
    // Without an image the bar keeps its size, and gap_ stays stored but is not applied.
    if (imageId == 0) {
        if (up_) {
            up_->SetRelativeX(0);
            up_->SetRelativeY(0);
        }
        if (down_) {
            down_->SetRelativeX(0);
            down_->SetRelativeY(FixSub(GetHeight(), down_->GetHeight()));
        }
        InvalidateArea();
        return;
    }
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    // The bar is sized first because the centring and the gap below read its width and height.
    // Image sizes are whole pixels, hence the shift to fixed point.
    CGUICompositeObject::SetWidth(gfx.GetImgWidth(imageId) << 16);
    CGUICompositeObject::SetHeight(gfx.GetImgHeight(imageId) << 16);
    for (CGUIImageButton* button : {up_, down_}) {
        if (!button) continue;
        // A button without a standard image has no size to take: it keeps its own.
        if (const int32_t image = button->GetStandardImage()) {
            // The qualified call goes straight to the CGUIObject setter, past any override in the
            // button's class.
            button->CGUIObject::SetWidth(gfx.GetImgWidth(image) << 16);
            button->CGUIObject::SetHeight(gfx.GetImgHeight(image) << 16);
        }
        // Centres the button: a bar 40 wide and a button 30 wide give x 5.
        button->SetRelativeX(FixDiv(FixSub(GetWidth(), button->GetWidth()), kScrollBarHalf));
    }
    // Comes last, as the down button's y depends on the new heights of both bar and button.
    SetButtonGap(gap_);
}

bool CNavScrollBar::DoDraw() {
    const int32_t image = background_[0];
    if (image == 0) return true;
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    gfx.BlitImg(image, GetAbsXPos(), GetAbsoluteY(), ScaledPixelsX(gfx.GetImgWidth(image)),
                ScaledPixelsY(gfx.GetImgHeight(image)), true, kScrollBarOpaque);
    return true;
}

bool CNavScrollBar::HandleDraw(const CGUIRect& area) {
    const CGUIRect extended(area.GetX1(), area.GetY1(), area.GetX2(), FixAdd(area.GetY2(), kScrollBarOverhang));
    if (!PrepareDraw()) return true;
    CGUIRect clip;
    // The background is drawn before the children so that the buttons lie on top of it. The clip
    // is then worked out again, and that second result is what the children get.
    if (ClipForDraw(extended, clip)) DoDraw();
    if (!ClipForDraw(extended, clip)) return false;
    DrawChildren(clip);
    return true;
}
