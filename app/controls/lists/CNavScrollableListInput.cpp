// Clicks on the scroll buttons and the rows, the held button's repeat, keys and the focus.
#include <cstdint>

#include "app/controls/base/ControlTexts.h"
#include "app/controls/lists/CNavScrollBar.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/lists/CNavSelectionControl.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIImageButton.h"
#include "gui/framework/CGUITimer.h"

namespace {

// Turns presses, keys and focus moves into scroll steps and selections. DoClick sets the stepping
// state for the pressed button and runs one DoAnimate step; DoLongClick does the same and then
// lets the timer repeat it until the release or a key. Focus moves end in ScrollToEntry, so the
// row with the focus comes into the window. Both paths share firstVisible_ and animationState_
// with the scrolling and animation code.
constexpr int32_t kOneStep = 1 << 16;
constexpr int32_t kFocusUp = 2;
constexpr int32_t kFocusDown = 3;

CGUIObject* FocusedObject() {
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    return handler ? handler->GetFocussedObject() : nullptr;
}

// The pressed or focused object is often a part inside a row, so composite entries are searched
// too. The composite check must come first, as the static_cast relies on it.
bool Holds(CGUIObject* entry, CGUIObject* object) {
    return entry == object || (entry->IsCompositeObject() && static_cast<CGUICompositeObject*>(entry)->ContainsObject(object));
}

}  // namespace

bool CNavScrollableList::DoClick(const int32_t&, const int32_t&) {
    StopAnimation();
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    CGUIObject* pressed = handler ? handler->GetPressedObject() : nullptr;
    if (pressed && pressed == UpButton()) {
        // The state stays set after this one step, and DoLongClick depends on that: its timer
        // calls go on in the same direction.
        animationState_ = kSteppingUp;
        DoAnimate(kOneStep);
    } else if (pressed && pressed == DownButton()) {
        animationState_ = kSteppingDown;
        DoAnimate(kOneStep);
    }
    const int32_t entries = GetNumberOfEntries();
    if (pressed && scrollBar_ && !scrollBar_->ContainsObject(pressed) && entries > 0) {
        // The row must lie 0 to 3 places below firstVisible_. With firstVisible_ at 3, entry 6
        // gives 3 and is taken, entry 7 gives 4 and is refused, and entry 2 gives -1, which is
        // huge as unsigned and refused too.
        for (int32_t i = 0; i < entries; ++i) {
            CGUIObject* entry = GetEntry(i);
            if (!Holds(entry, pressed)) continue;
            // Rows past the four shown are not the user's choice.
            if (static_cast<uint32_t>(i - firstVisible_) >= static_cast<uint32_t>(kShownRows)) return false;
            selected_ = i;
            if (selectionMode_) SelectEntry(entry);
            break;
        }
    }
    if (scrollBar_) BringObjectToFront(scrollBar_);
    return false;
}

bool CNavScrollableList::DoLongClick(const int32_t& x, const int32_t& y) {
    if (pageWise_) return false;
    CGUITimer* timer = CGUITimer::GetInstance();
    if (timer) timer->RemoveAnimationCallback(this);
    DoClick(x, y);
    // Registered only after DoClick, whose StopAnimation would take the list off the timer again.
    // When a row rather than a scroll button is held, the state is idle and the calls do nothing.
    if (timer) timer->AddAnimationCallback(this, static_cast<uint32_t>(repeatInterval_));
    return false;
}

bool CNavScrollableList::DoButtonUp(const int32_t&, const int32_t&) {
    StopAnimation();
    return true;
}

bool CNavScrollableList::DoUserEvent(CGUIEvent* event) {
    // Keys leave an opening or closing running; going idle here would freeze the height halfway.
    if (animationState_ == kOpening || animationState_ == kClosing) return false;
    if (event && (event->GetType() == CGUIEvent::kKeyPressed || event->GetType() == CGUIEvent::kKeyReleased)) {
        // The timer keeps calling; its calls do nothing from now on.
        animationState_ = kIdle;
    }
    return false;
}

// Rows are matched by pointer, so the entry itself must be passed, not an object inside it: with
// an inner object no row matches and every single-select row is switched off.
void CNavScrollableList::SelectEntry(CGUIObject* entry) {
    if (!selectionMode_) {
        LogControlError("No NavSelection object !!!! \n");
        return;
    }
    const int32_t entries = GetNumberOfEntries();
    for (int32_t i = 0; i < entries; ++i) {
        auto* row = dynamic_cast<CNavSelectionControl*>(GetEntry(i));
        if (!row) continue;
        if (row->IsMultiSelect()) {
            if (row == entry) {
                row->ToggleSelected();
                break;
            }
            continue;
        }
        row->SetSelected(row == entry);
    }
    InvalidateArea();
}

void CNavScrollableList::EnsureFocusVisible() {
    CGUIObject* focused = FocusedObject();
    // The descendant check keeps a focus elsewhere from scrolling the list: IndexOfEntry would
    // give -1, which ScrollToEntry takes as the last entry.
    if (focused && focused->IsDescendantOf(this)) ScrollToEntry(IndexOfEntry(focused));
}

bool CNavScrollableList::FocusNextAfter(CGUIObject* object, bool descend) {
    // The base class moves the focus first; only then is it known which row to scroll to.
    const bool moved = CGUICompositeObject::FocusNextAfter(object, descend);
    EnsureFocusVisible();
    return moved;
}

bool CNavScrollableList::FocusPreviousBefore(CGUIObject* object, bool descend) {
    const bool moved = CGUICompositeObject::FocusPreviousBefore(object, descend);
    EnsureFocusVisible();
    return moved;
}

bool CNavScrollableList::FocusFirstEntry() {
    const bool moved = FocusEntryFrom(false);
    EnsureFocusVisible();
    return moved;
}

bool CNavScrollableList::FocusLastEntry() {
    const bool moved = FocusEntryFrom(true);
    EnsureFocusVisible();
    return moved;
}

// Hidden rows take no focus: each one tried is shown first and hidden again when it
// refuses. The one taken is scrolled into the window, which hides it on the way and so
// releases the focus: it takes it again there.
bool CNavScrollableList::FocusEntryFrom(bool fromLast) {
    const int32_t entries = GetNumberOfEntries();
    for (int32_t k = 0; k < entries; ++k) {
        const int32_t index = fromLast ? entries - 1 - k : k;
        CGUIObject* entry = GetEntry(index);
        const bool hidden = entry->IsInvisible();
        // The qualified call bypasses any override of SetInvisible, here and when the row is
        // hidden again.
        if (hidden) entry->CGUIObject::SetInvisible(false);
        if (entry->FocusFirstObject()) {
            ScrollToEntry(index);
            return entry->FocusFirstObject();
        }
        if (hidden) entry->CGUIObject::SetInvisible(true);
    }
    return false;
}

void CNavScrollableList::CollectFocusCandidate(int32_t direction) {
    int32_t target = -1;
    CGUIObject* focused = FocusedObject();
    if (focused && focused->IsDescendantOf(this)) {
        const int32_t index = IndexOfEntry(focused);
        const int32_t entries = GetNumberOfEntries();
        if (direction == kFocusUp && index > 0) {
            target = index - 1;
        } else if (direction == kFocusDown && static_cast<uint32_t>(index) < static_cast<uint32_t>(entries - 1)) {
            // From row 3 of 10, down gives 4; from row 9 the target stays -1 and nothing scrolls.
            // An index of -1 fails both tests, as it is the largest value when unsigned.
            target = index + 1;
        }
        // The neighbour may be hidden outside the window, so it is shown before the base class
        // collects candidates.
        if (CGUIObject* entry = GetEntry(target)) entry->SetInvisible(false);
    }
    CGUICompositeObject::CollectFocusCandidate(direction);
    if (target >= 0) ScrollToEntry(target);
}
