/*
 * Shows one content object through a fixed window and scrolls it by changing the content's
 * relative y. The scroll bar is child 0 and the content comes after it, which both the stream
 * reader and the check for a second content rely on. Putting content in derives the step and the
 * buttons' first gray state; DoClick then uses that step and updates the state after each move.
 * Positions and sizes are 16.16 fixed point.
 */
#include "app/controls/lists/CNavPageView.h"

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/lists/CNavScrollBar.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/FixedPoint.h"
#include "gui/framework/CGUIImageButton.h"

namespace {

constexpr int32_t kPageBarInset = 32 << 16;  // the bar's distance from the right edge, unscaled
constexpr int32_t kPageIconX = 3 << 16;
constexpr int32_t kPageIconY = 2 << 16;
constexpr int32_t kPageButtonGap = 5 << 16;
constexpr int32_t kFixedOne = 0x10000;

void SetGrayed(CGUIImageButton* button, bool grayed) {
    if (button) button->SetGrayedOut(grayed);
}

}  // namespace

CNavPageView::CNavPageView() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

CNavPageView::CNavPageView(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                           CGUICompositeObject* parent, const int32_t& objectId)
    : CGUICompositeObject(x, y, width, height, parent, objectId) {
    CreateScrollBar();
}

void CNavPageView::CreateScrollBar() {
    scrollBar_ = new CNavScrollBar(FixSub(GetWidth(), kPageBarInset), 0, this, 0);
    for (CGUIImageButton* button : {scrollBar_->GetDownButton(), scrollBar_->GetUpButton()}) {
        if (!button) continue;
        button->SetImages(0, 0, 0, 0, 0);
        if (auto* generic = dynamic_cast<CNavGenericButton*>(button)) {
            generic->SetImages(0, 0, 0, 0, 0);
            generic->SetIconOffset(kPageIconX, kPageIconY);
        }
        button->SetGrayedOut(true);
    }
    // The gap goes first: SetBackgroundImage(0) then puts the buttons flush with the edges. In the
    // other order they would stay 5 pixels in.
    scrollBar_->SetButtonGap(kPageButtonGap);
    scrollBar_->SetBackgroundImage(0);
}

void CNavPageView::ReadFromStream() {
    CheckClassVersionWithTexts("CNavPageView::ReadFromStream:             Incompatible class version! Current version is ",
                               ", read version is", ".\n", ReadControlInt());
    CGUICompositeObject::ReadFromStream();
    scrollBar_ = dynamic_cast<CNavScrollBar*>(GetChild(0));
    if (!scrollBar_) ThrowControlError("CNavPageView::ReadFromStream: The first child is not a scroll bar.\n");
    scrollBar_->SetInvisible(false, false);
}

bool CNavPageView::RemoveObject(CGUIObject* object) {
    if (!CGUICompositeObject::RemoveObject(object)) return false;
    // DoClick tests both pointers for null, so they are dropped as soon as the base confirms the
    // removal. With the content gone only the bar counts as a child, and new content is accepted.
    if (object == scrollBar_) scrollBar_ = nullptr;
    if (object == content_) content_ = nullptr;
    return true;
}

void CNavPageView::ExchangeContentObject(CGUIObject* content, double scrollFraction) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(scrollFraction > 0.0 && scrollFraction <= 1.0)) {
        ThrowControlError(
            "CNavPageView::ExchangeContentObject: the vScroolPercentage parameter is not in (0.0 .. 1.0] range.\n");
    }
    // Stored before the call, which derives step_ from it. The field starts at 0, so without a
    // fraction the step would be 0.
    fraction_ = scrollFraction;
    ExchangeContentObject(content);
}

// Content at y -100 and 500 high in a view 300 high gives 100 still below the edge; zero or less
// means the bottom is in view. Needs content_ set.
int32_t CNavPageView::Overflow() const {
    // Summed wide: the file's place and height may each be near the 32-bit limits.
    return static_cast<int32_t>(int64_t{content_->GetRelativeY()} + content_->GetHeight() - GetHeight());
}

void CNavPageView::ExchangeContentObject(CGUIObject* content) {
    // The bar is a child itself: a count of 1 is a view without content.
    if (GetNumberOfChildren() > 1) {
        ThrowControlError("CNavPageView::ExchangeContentObject: By design only one object is allowed to be added.\n");
    }
    if (!content) ThrowControlError("CNavPageView::ExchangeContentObject: Trying to add NULL pointer.\n");
    CGUIImageButton* up = scrollBar_ ? scrollBar_->GetUpButton() : nullptr;
    CGUIImageButton* down = scrollBar_ ? scrollBar_->GetDownButton() : nullptr;
    SetGrayed(up, true);
    SetGrayed(down, true);
    AddObject(content);
    content_ = content;
    if (content_->GetRelativeY() < 0) SetGrayed(up, false);
    if (Overflow() >= 1) SetGrayed(down, false);
    step_ = 0;
    // A view without height has no page to step by.
    if (GetHeight() > 0 && FixDiv(content_->GetHeight(), GetHeight()) > kFixedOne) {
        // A view 200 pixels high with fraction 0.75 steps by 150 pixels. Content no taller than
        // the view keeps step 0.
        step_ = static_cast<int32_t>(static_cast<double>(GetHeight()) * fraction_);
    }
    InvalidateArea();
}

bool CNavPageView::DoClick(const int32_t&, const int32_t&) {
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    if (!handler || !scrollBar_ || !content_) return false;
    CGUIObject* pressed = handler->GetPressedObject();
    CGUIImageButton* up = scrollBar_->GetUpButton();
    CGUIImageButton* down = scrollBar_->GetDownButton();
    // The null test keeps an absent pressed object from matching an absent button.
    if (pressed && pressed == down) {
        if (Overflow() > 0) {
            // The whole step is taken even if less is left, so up clicks retrace the same
            // positions: 0, -150, -300, then -150 and 0.
            content_->SetRelativeY(FixSub(content_->GetRelativeY(), step_));
            InvalidateArea();
            SetGrayed(up, false);
            SetGrayed(down, Overflow() < 1);
        }
    } else if (pressed && pressed == up) {
        if (content_->GetRelativeY() < 0) {
            content_->SetRelativeY(FixAdd(content_->GetRelativeY(), step_));
            InvalidateArea();
            SetGrayed(down, false);
            SetGrayed(up, content_->GetRelativeY() >= 0);
        }
    }
    return false;
}
