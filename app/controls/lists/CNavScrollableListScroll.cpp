// Stepping the list by whole entries.
#include <cstdint>

#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/lists/CNavScrollBar.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIImageButton.h"
#include "gui/framework/CGUITimer.h"
#include "gui/framework/FixedPoint.h"
#include "app/search/CurrentSearchCommands.h"

// Scrolls by shifting all entries by one entry's height plus the gap, then showing or hiding each
// by its new position. firstVisible_ moves with each shift and must stay in step with the
// positions. Both directions finish by setting the buttons, refreshing the page texts and
// redrawing.
void CNavScrollableList::ScrollDown(uint32_t steps) {
    const int32_t entries = GetNumberOfEntries();
    if (entries <= 0) return;
    CGUIObject* last = GetEntry(entries - 1);
    for (uint32_t step = 0; step < steps; ++step) {
        CGUIObject* top = GetEntry(firstVisible_);
        if (scrollPastEnd_) {
            if (last->GetRelativeY() < 0) break;
        } else if ((!pageWise_ && IsEntryFullyVisible(entries - 1)) ||
                   (top && last->GetRelativeY() <= top->GetRelativeY())) {
            break;
        }
        // Past the last entry there is nothing to step by.
        if (!top) break;
        // With a top entry of 40 pixels and a gap of 2, everything moves up 42 and the next entry
        // lands where the top one was.
        MoveEntries(FixSub(0, FixAdd(top->GetHeight(), gap_)));
        if (CGUIObject* newTop = GetEntry(firstVisible_ + 1)) {
            const int32_t windowTop = newTop->GetRelativeY();
            for (int32_t i = 0; i < entries; ++i) ShowInWindow(GetEntry(i), windowTop);
        }
        // When scrolling past the end, this can reach the number of entries, where no top entry
        // exists; ScrollUp then starts again from the last one.
        ++firstVisible_;
    }
    GrayUpButton(false);
    bool end = false;
    if (!scrollPastEnd_) {
        end = IsEntryFullyVisible(entries - 1);
    } else if (pageWise_) {
        end = GetAbsoluteBottom() >= last->GetAbsoluteBottom();
    } else {
        end = last->GetRelativeY() < 0;
    }
    // DoAnimate reads the grayed button to end a repeat. A call made when already at the end gets
    // here too and queues the search command again.
    if (end) {
        GrayDownButton(true);
        if (resumeSearch_) {
            if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) {
                static_cast<void>(handler->AddCommand(new NavigationManagement::CResumeCurSearchCmd()));
            }
        }
    }
    if (pageLabelTextId_ != 0) UpdatePageTexts(pageLabelTextId_);
    InvalidateArea();
}

void CNavScrollableList::ScrollUp(uint32_t steps) {
    const int32_t entries = GetNumberOfEntries();
    if (entries <= 0) return;
    for (uint32_t step = 0; step < steps; ++step) {
        if (GetEntry(0)->GetRelativeY() >= EntryAreaTop()) break;
        CGUIObject* newTop = GetEntry(firstVisible_ - 1);
        if (!newTop) break;
        // The distance is the height of the entry coming in, not of the one at the top now.
        MoveEntries(FixAdd(newTop->GetHeight(), gap_));
        const int32_t windowTop = newTop->GetRelativeY();
        for (int32_t i = entries - 1; i >= 0; --i) ShowInWindow(GetEntry(i), windowTop);
        --firstVisible_;
        // In this layout entry 0 stays shown even when it lies above the window.
        if (layout_ == kBarTop) GetEntry(0)->SetInvisible(false);
    }
    if (!IsEntryFullyVisible(entries - 1)) GrayDownButton(false);
    if (firstVisible_ == 0) {
        if (CGUITimer* timer = CGUITimer::GetInstance()) timer->RemoveAnimationCallback(this);
        animationState_ = kIdle;
        GrayUpButton(true);
    }
    if (pageLabelTextId_ != 0) UpdatePageTexts(pageLabelTextId_);
    InvalidateArea();
}
