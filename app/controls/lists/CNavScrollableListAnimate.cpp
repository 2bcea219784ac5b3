// Opening and closing the list, the timer's steps and jumps to an entry.
#include <algorithm>
#include <cstdint>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/lists/CNavScrollBar.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIImageButton.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUITimer.h"

namespace {

// Grows and shrinks the list's height over timer calls, repeats scroll steps and brings a given
// entry into the window. Open and Close set animationState_ and register with the timer; DoAnimate
// then acts on that state alone, so a call in the idle state does nothing. Heights and steps are
// 16.16 fixed point: one pixel is 65536. Close with clear sets firstVisible_ to -1, which tells
// the final closing step to remove the entries.
constexpr int32_t kNavScrollableListAnimateOnePixel = 1 << 16;
constexpr int32_t kAnimationProperty = 2;  // 0: openings and closings complete in one step
// Parents that draw around the list and must be drawn again once it is open.
constexpr int32_t kRedrawnParents[] = {49, 50, 51, 52, 122, 123, 124, 131, 140, 526};

constexpr int32_t kRenumberedList = 67;
// A row with ID 1081 keeps it in any shown place, one with ID 1080 only as the first shown row.
constexpr int32_t kKeptRowId = 1081;
constexpr int32_t kKeptFirstRowId = 1080;
constexpr int32_t kFirstShownRowId = 1082;
constexpr int32_t kRouteListDialog = 6;
constexpr int32_t kRouteListParent = 1;

void LeaveTimer(CGUIObject* object) {
    if (CGUITimer* timer = CGUITimer::GetInstance()) timer->RemoveAnimationCallback(object);
}

// The interval must not be negative: the cast would turn -1 into 4294967295 ms.
void JoinTimer(CGUIObject* object, int32_t intervalMs) {
    if (CGUITimer* timer = CGUITimer::GetInstance()) timer->AddAnimationCallback(object, static_cast<uint32_t>(intervalMs));
}

}  // namespace

void CNavScrollableList::ScrollToEntry(const int32_t& index) {
    const int32_t entries = GetNumberOfEntries();
    if (entries <= 0) return;
    // The unsigned compare catches negative indexes too: with 5 entries, -1 becomes 4294967295, is
    // above 4 and gives entry 4.
    const int32_t target = static_cast<uint32_t>(index) > static_cast<uint32_t>(entries - 1) ? entries - 1 : index;
    CGUIObject* entry = GetEntry(target);
    const uint32_t pageSteps = static_cast<uint32_t>(std::max(entriesPerPage_, 0));
    // Each pass must move the entry: a page of 0 entries (or rows of no height) would not.
    const auto step = [&](bool up) {
        const int32_t before = entry->GetRelativeY();
        const int32_t page = currentPage_;
        if (pageWise_) {
            // The page number changes before the scroll because ScrollUp and ScrollDown write the
            // page texts themselves; a step that moved nothing puts it back below.
            currentPage_ += up ? -1 : 1;
            up ? ScrollUp(pageSteps) : ScrollDown(pageSteps);
        } else {
            up ? ScrollUp(1) : ScrollDown(1);
        }
        if (entry->GetRelativeY() != before) return true;
        currentPage_ = page;
        return false;
    };
    // The top entry is fetched again after each step, since scrolling changes firstVisible_. With
    // firstVisible_ at -1 there is no top and the loop is skipped.
    for (CGUIObject* top = GetEntry(firstVisible_); top && entry->GetRelativeY() < top->GetRelativeY();
         top = GetEntry(firstVisible_)) {
        if (!step(true)) break;
    }
    // Only the entry's top edge has to be inside the window. With a visible height of 200 pixels
    // and steps of 50, an entry at 250 moves to 200, then 150, and stops there.
    while (entry->GetRelativeY() >= visibleHeight_) {
        if (!step(false)) break;
    }
    // Needed after a step that moved nothing: the scroll had already written the texts with the
    // page number that was then taken back.
    if (pageLabelTextId_ != 0) UpdatePageTexts(pageLabelTextId_);
}

void CNavScrollableList::Open(const int32_t& duration) {
    open_ = true;
    if (duration == 0) {
        CGUICompositeObject::SetHeight(visibleHeight_);
        return;
    }
    LeaveTimer(this);
    if (visibleHeight_ <= 0) return;
    animationState_ = kOpening;
    // At least one pixel, so the division below cannot be by zero. 400 ms over 200 pixels gives a
    // call every 2 ms.
    const int32_t pixels = std::max(visibleHeight_, kNavScrollableListAnimateOnePixel) >> 16;
    JoinTimer(this, duration / pixels);
}

void CNavScrollableList::Close(const int32_t& duration, bool clear) {
    CGUICompositeObject::SetDisabled(true, true);
    GrayUpButton(true);
    GrayDownButton(true);
    const int32_t height = GetHeight();
    const int32_t pixels = height >> 16;
    if (height > 0) {
        LeaveTimer(this);
        animationState_ = kClosing;
        if (pixels > 0) JoinTimer(this, duration / pixels);
    } else {
        // An opening that has not grown yet ends here: its steps would open the list again
        // after the close, over whatever lies below it.
        StopAnimation();
    }
    open_ = false;
    // Must come before the direct AnimateClosing call below, which reads this mark when the height
    // reaches 0.
    if (clear) firstVisible_ = -1;
    // Less than a pixel left: nothing to animate, the closing ends here.
    if (height > 0 && pixels == 0) AnimateClosing(0, false);
}

void CNavScrollableList::StopAnimation() {
    animationState_ = kIdle;
    LeaveTimer(this);
}

void CNavScrollableList::DoAnimate(int32_t step) {
    CGUIProperties* properties = CGUIProperties::GetInstance();
    // Without the properties object the height changes in a single step, as with the property at
    // 0.
    const bool animated = properties && properties->GetGlobalIntegerProperty(kAnimationProperty) != 0;
    const uint32_t pageSteps = static_cast<uint32_t>(std::max(entriesPerPage_, 0));
    switch (animationState_) {
        case kOpening: AnimateOpening(step, animated); break;
        case kClosing: AnimateClosing(step, animated); break;
        case kSteppingDown:
            if (!pageWise_) {
                ScrollDown(1);
            } else if (entriesPerPage_ > 0) {
                ++currentPage_;
                ScrollDown(pageSteps);
            }
            RenumberShownRows();
            // At the end the down button is grayed and takes no release, which would end
            // the repeat: it ends here, as it does at the top.
            if (DownButton() && DownButton()->IsGrayedOut()) StopAnimation();
            break;
        // The top needs no check here: ScrollUp leaves the timer and goes idle itself once
        // firstVisible_ is 0.
        case kSteppingUp:
            if (!pageWise_) {
                ScrollUp(1);
            } else if (entriesPerPage_ > 0) {
                --currentPage_;
                ScrollUp(pageSteps);
            }
            RenumberShownRows();
            break;
        default: break;
    }
}

void CNavScrollableList::AnimateOpening(int32_t step, bool animated) {
    int32_t height = visibleHeight_;
    if (animated && step >= kNavScrollableListAnimateOnePixel) {
        // The sum is taken in 64 bits so that a large step cannot overflow before it is capped.
        // From 190 pixels, a step of 16 gives 206, cut to a visible height of 200, which ends the
        // opening.
        height = static_cast<int32_t>(std::min<int64_t>(int64_t{GetHeight()} + step, visibleHeight_));
    }
    CGUICompositeObject::SetHeight(height);
    if (height >= visibleHeight_) {
        LeaveTimer(this);
        animationState_ = kIdle;
        CGUICompositeObject::SetHeight(visibleHeight_);
        // Takes back the disabling done by Close, so the list accepts input only once it is fully
        // open.
        CGUICompositeObject::SetDisabled(false, false);
        const int32_t entries = GetNumberOfEntries();
        // Scrolling down is offered only when the last entry starts at or below the window's lower
        // edge.
        if (entries > 0 && GetEntry(entries - 1)->GetRelativeY() >= visibleHeight_) GrayDownButton(false);
        if (CGUIObject* parent = GetParent()) {
            if (std::find(std::begin(kRedrawnParents), std::end(kRedrawnParents), parent->GetID()) !=
                std::end(kRedrawnParents)) {
                parent->InvalidateArea();
            }
        }
    }
    InvalidateArea();
}

void CNavScrollableList::AnimateClosing(int32_t step, bool animated) {
    int32_t height = 0;
    // A step under one pixel, such as the 0 passed by Close, leaves the height at 0 and finishes
    // at once.
    if (animated && step >= kNavScrollableListAnimateOnePixel) height = static_cast<int32_t>(std::max<int64_t>(int64_t{GetHeight()} - step, 0));
    CGUICompositeObject::SetHeight(height);
    if (height <= 0) {
        LeaveTimer(this);
        animationState_ = kIdle;
        CGUICompositeObject::SetHeight(0);
        if (firstVisible_ == -1) RemoveAllEntries();
    }
    // The parent is redrawn on each step because the strip the list has just given up now lies
    // outside the list's own area.
    if (CGUIObject* parent = GetParent()) parent->InvalidateArea();
}

void CNavScrollableList::RenumberShownRows() {
    if (GetID() != kRenumberedList || firstVisible_ < 0) return;
    for (int32_t row = 0; row < kShownRows; ++row) {
        CGUIObject* entry = GetEntry(firstVisible_ + row);
        if (!entry) continue;
        const int32_t id = entry->GetID();
        if (id == kKeptRowId || (row == 0 && id == kKeptFirstRowId)) continue;
        // The ID follows the place in the window, not the entry: after one step down, the entry
        // that was 1083 becomes 1082, and its command is rebuilt to match.
        const int32_t newId = kFirstShownRowId + row;
        entry->SetID(newId);
        if (auto* button = dynamic_cast<CGUIButton*>(entry)) {
            button->SetCommand(ControlCommandMaker::MakeZorvatSwitchToRoutePlanningDialogCommand(
                kRouteListDialog, kRouteListParent, newId));
        }
    }
}
