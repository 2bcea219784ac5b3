#include "gui/framework/CGUIEventHandler.h"

#include <memory>

#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIAttachedBehaviour.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIObject.h"

namespace {
std::unique_ptr<CGUIEventHandler> g_eventHandler;
}

CGUIEventHandler* CGUIEventHandler::CreateInstance() {
    if (!g_eventHandler) g_eventHandler.reset(new CGUIEventHandler());
    return g_eventHandler.get();
}

CGUIEventHandler* CGUIEventHandler::GetInstance() { return g_eventHandler.get(); }
void CGUIEventHandler::DeleteInstance() { g_eventHandler.reset(); }

CGUIEventHandler::~CGUIEventHandler() = default;

void CGUIEventHandler::SetFocussedObject(CGUIObject* object) {
    if (!object && focused_) static_cast<void>(focused_->ReleaseFocus());
    focused_ = object;
}

CGUIObject* CGUIEventHandler::GetModalDialog() const {
    return modalDialogs_.GetLast() ? modalDialogs_.GetLast()->element : nullptr;
}

bool CGUIEventHandler::IsInModalStack(CGUIObject* object) const { return modalDialogs_.Contains(object); }

void CGUIEventHandler::SetInputBlocked(bool on) {
    inputBlocked_ = on;
    if (!on) pressed_ = nullptr;
}

void CGUIEventHandler::ObjectDestroyed(CGUIObject* object) {
    if (highlighted_ == object) highlighted_ = nullptr;
    if (focused_ == object) SetFocussedObject(nullptr);
    if (previousHighlighted_ == object) previousHighlighted_ = nullptr;
    if (pressed_ == object) pressed_ = nullptr;
    if (underPointer_ == object) underPointer_ = nullptr;
    if (IsInModalStack(object)) ReleaseModalDialog(object);
    if (dispatchCursor_ == object) dispatchCursor_ = nullptr;
}

namespace {
// Event pixels as 16.16 values; through unsigned so negative positions shift cleanly.
int32_t ToFixed(int32_t pixels) { return static_cast<int32_t>(static_cast<uint32_t>(pixels) << 16); }

void Invalidate(CGUIObject* object) {
    if (object) object->InvalidateArea();
}
}  // namespace

template <typename Reaction>
void CGUIEventHandler::OfferChain(CGUIObject* object, Reaction reaction) {
    // The cursor doubles as the liveness check: ObjectDestroyed clears it.
    for (dispatchCursor_ = object; dispatchCursor_;) {
        CGUIObject* current = dispatchCursor_;
        if (CGUIAttachedBehaviour* behaviour = current->GetBehaviour(); behaviour && reaction(*behaviour)) break;
        if (dispatchCursor_ != current) break;
        if (reaction(static_cast<CGUIBehaviour&>(*current)) || dispatchCursor_ != current) break;
        dispatchCursor_ = current->GetParent();
    }
    dispatchCursor_ = nullptr;
}

bool CGUIEventHandler::OfferUserEvent(CGUIEvent* event) {
    bool ended = false;
    for (dispatchCursor_ = focused_; dispatchCursor_ && !ended;) {
        CGUIObject* current = dispatchCursor_;
        CGUIAttachedBehaviour* behaviour = current->GetBehaviour();
        // An object destroyed by its own reaction ends the dispatch as if it consumed the event.
        ended = (behaviour && behaviour->DoUserEvent(event)) || dispatchCursor_ != current;
        if (ended) break;
        ended = static_cast<CGUIBehaviour&>(*current).DoUserEvent(event) || dispatchCursor_ != current;
        if (ended || current == GetModalDialog()) break;
        dispatchCursor_ = current->GetParent();
    }
    dispatchCursor_ = nullptr;
    return ended;
}

bool CGUIEventHandler::IsInsideModal(CGUIObject* object) const {
    CGUIObject* modal = GetModalDialog();
    return !modal || object == modal || (object && object->IsDescendantOf(modal));
}

CGUIObject* CGUIEventHandler::HitTest(int32_t x, int32_t y) {
    CGUI* root = CGUI::GetInstance();
    return root ? root->GetObjectAtPoint(ToFixed(x), ToFixed(y)) : nullptr;
}

void CGUIEventHandler::HandleEvent(CGUIEvent* event) {
    if (!focused_) {
        if (CGUI* root = CGUI::GetInstance()) root->FocusFirstObject();
    }
    if (!event || inputBlocked_) return;
    if (focused_ && OfferUserEvent(event)) return;
    const int32_t x = event->GetFirst();
    const int32_t y = event->GetSecond();
    switch (event->GetType()) {
        case CGUIEvent::kKeyPressed: HandleKey(event->GetSecond()); break;
        case CGUIEvent::kKeyReleased:
            Invalidate(pressed_);
            pressed_ = nullptr;
            break;
        case CGUIEvent::kPointerMoved: HandlePointerMove(x, y); break;
        case CGUIEvent::kPointerReleased: HandlePointerRelease(x, y); break;
        case CGUIEvent::kPointerPressed: HandlePointerPress(x, y); break;
        case CGUIEvent::kDoublePressed: HandleDoublePress(x, y); break;
        case CGUIEvent::kLongPressed: HandleLongPress(x, y); break;
        case CGUIEvent::kSecondButtonReleased:
            secondButton_ = false;
            pointerMode_ = true;
            break;
        case CGUIEvent::kSecondButtonPressed:
            secondButton_ = true;
            pointerMode_ = true;
            break;
        default: break;
    }
}

void CGUIEventHandler::HandleKey(int32_t key) {
    pointerMode_ = false;
    if (key == CGUIEvent::kEscape) {
        if (CGUI* root = CGUI::GetInstance()) root->Quit();
        return;
    }
    if (!focused_) return;
    CGUI* root = CGUI::GetInstance();
    switch (key) {
        case CGUIEvent::kEnter: {
            pressed_ = focused_;
            // The raw -1 (not -1.0) marks a click by key; not limited by the modal dialog.
            OfferChain(focused_, [](CGUIBehaviour& b) { return b.DoClick(-1, -1); });
            break;
        }
        case CGUIEvent::kDown:
        case CGUIEvent::kUp:
        case CGUIEvent::kLeft:
        case CGUIEvent::kRight: {
            static constexpr CGUIObject::Neighbour kSlot[] = {CGUIObject::kDown, CGUIObject::kUp, CGUIObject::kLeft,
                                                              CGUIObject::kRight};
            static constexpr int32_t kDirection[] = {CGUI::kDown, CGUI::kUp, CGUI::kLeft, CGUI::kRight};
            const int32_t index = key - CGUIEvent::kDown;
            if (root && focused_->GetNeighbour(kSlot[index]) != CGUIObject::kNoNeighbour) {
                root->MoveFocus(kDirection[index]);
            }
            break;
        }
        default: break;
    }
    Invalidate(focused_);
}

void CGUIEventHandler::HandlePointerMove(int32_t x, int32_t y) {
    pointerMode_ = true;
    if (pointerDown_) {
        const int32_t dx = ToFixed(static_cast<int32_t>(static_cast<uint32_t>(x) - static_cast<uint32_t>(lastPointerX_)));
        const int32_t dy = ToFixed(static_cast<int32_t>(static_cast<uint32_t>(y) - static_cast<uint32_t>(lastPointerY_)));
        const int32_t fx = ToFixed(x);
        const int32_t fy = ToFixed(y);
        if (pressed_ && pressed_->IsVisible()) {
            OfferChain(pressed_, [&](CGUIBehaviour& b) { return b.DoDrag(dx, dy, fx, fy); });
        }
    } else {
        underPointer_ = HitTest(x, y);
        highlighted_ = (underPointer_ && underPointer_->IsUsable()) ? underPointer_ : nullptr;
        if (highlighted_ && !IsInsideModal(highlighted_)) highlighted_ = nullptr;
        if (previousHighlighted_ != highlighted_) {
            Invalidate(previousHighlighted_);
            if (underPointer_ && underPointer_->IsUsable()) underPointer_->InvalidateArea();
        }
    }
    lastPointerX_ = x;
    lastPointerY_ = y;
    previousHighlighted_ = highlighted_;
}

void CGUIEventHandler::HandlePointerPress(int32_t x, int32_t y) {
    pointerMode_ = true;
    pointerDown_ = true;
    Invalidate(pressed_);
    underPointer_ = HitTest(x, y);
    if (!underPointer_) {
        pressed_ = nullptr;
    } else if (!IsInsideModal(underPointer_)) {
        pressed_ = underPointer_ = nullptr;
    } else if (underPointer_->AcceptsInput()) {
        const int32_t fx = ToFixed(x);
        const int32_t fy = ToFixed(y);
        OfferChain(underPointer_, [&](CGUIBehaviour& b) { return b.DoButtonDown(fx, fy); });
        // The reaction may have destroyed it (the field is then none) or made it unusable.
        if (underPointer_ && underPointer_->AcceptsInput()) {
            pressed_ = underPointer_;
            pressed_->InvalidateArea();
        }
    }
    lastPointerX_ = x;
    lastPointerY_ = y;
}

void CGUIEventHandler::HandlePointerRelease(int32_t x, int32_t y) {
    pointerDown_ = false;
    pointerMode_ = true;
    Invalidate(pressed_);
    underPointer_ = HitTest(x, y);
    const int32_t fx = ToFixed(x);
    const int32_t fy = ToFixed(y);
    if (underPointer_) {
        if (underPointer_ == pressed_ && IsInsideModal(underPointer_) && underPointer_->AcceptsInput()) {
            OfferChain(underPointer_, [&](CGUIBehaviour& b) { return b.DoClick(fx, fy); });
            if (underPointer_) underPointer_->RequestFocus();
        } else if (pressed_ && IsInsideModal(pressed_) && pressed_->AcceptsInput()) {
            OfferChain(pressed_, [&](CGUIBehaviour& b) { return b.DoButtonUp(fx, fy); });
        }
    }
    pressed_ = nullptr;
}

void CGUIEventHandler::HandleDoublePress(int32_t x, int32_t y) {
    pointerMode_ = true;
    underPointer_ = HitTest(x, y);
    if (!underPointer_ || !IsInsideModal(underPointer_) || !underPointer_->AcceptsInput()) return;
    underPointer_->InvalidateArea();
    pressed_ = underPointer_;
    const int32_t fx = ToFixed(x);
    const int32_t fy = ToFixed(y);
    OfferChain(underPointer_, [&](CGUIBehaviour& b) { return b.DoDoubleClick(fx, fy); });
    if (underPointer_) underPointer_->RequestFocus();
}

void CGUIEventHandler::HandleLongPress(int32_t x, int32_t y) {
    pointerMode_ = true;
    underPointer_ = HitTest(x, y);
    Invalidate(underPointer_);
    if (!underPointer_ || underPointer_ != pressed_ || !IsInsideModal(underPointer_) || !underPointer_->AcceptsInput()) {
        return;
    }
    const int32_t fx = ToFixed(x);
    const int32_t fy = ToFixed(y);
    OfferChain(underPointer_, [&](CGUIBehaviour& b) { return b.DoLongClick(fx, fy); });
    if (underPointer_) underPointer_->RequestFocus();
}

void CGUIEventHandler::SetModalDialog(CGUIObject* dialog) {
    if (!dialog) {
        throw CGUITrace::GetInstance().LogError(
            "ERROR: ",
            "CGUIEventHandler::SetModalDialog: If you want to release the modal dialog, use "
            "CGUIEventHandler::ReleaseModalDialog().\n");
    }
    modalDialogs_.Remove(modalDialogs_.Find(dialog));
    modalDialogs_.PushBack(dialog);
    if (pressed_ && !IsInsideModal(pressed_)) pressed_ = nullptr;
    MoveFocusIntoModal(dialog);
}

void CGUIEventHandler::MoveFocusIntoModal(CGUIObject* dialog) {
    if (!focused_ || IsInsideModal(focused_)) return;
    if (dialog->FocusFirstObject()) return;
    if (focused_) static_cast<void>(focused_->ReleaseFocus());
    focused_ = nullptr;
}

bool CGUIEventHandler::ReleaseModalDialog(CGUIObject* dialog) {
    if (!modalDialogs_.Remove(modalDialogs_.Find(dialog))) return false;
    if (CGUIObject* top = GetModalDialog()) {
        SetModalDialog(top);
        MoveFocusIntoModal(top);
    }
    return true;
}
