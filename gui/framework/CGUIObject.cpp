#include "gui/framework/CGUIObject.h"

#include <optional>
#include <string>

#include "foundation/errors/CGUITrace.h"
#include "foundation/threads/RecursiveLock.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIAttachedBehaviour.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUILayouter.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/FixedPoint.h"
#include "gui/framework/FocusWalk.h"

namespace {
constexpr int32_t kFixedTwo = 0x20000;
}

CGUIObject::CGUIObject() = default;

CGUIObject::CGUIObject(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                       CGUICompositeObject* parent, const int32_t& objectId)
    : x_(x),
      y_(y),
      width_(width),
      height_(height),
      objectId_(objectId),
      drawnWidth_(width),
      drawnHeight_(height),
      drawnX_(x),
      drawnY_(y) {
    if (parent) parent->AddObject(this);
    InvalidateArea();
}

CGUIObject::~CGUIObject() {
    if (parent_) parent_->RemoveObject(this);
    if (CGUIEventHandler* handler = CGUIEventHandler::GetInstance()) handler->ObjectDestroyed(this);
    InvalidateArea();
    delete behaviour_;
    delete layouter_;
}

void CGUIObject::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    CheckClassVersion("CGUIObject::ReadFromStream", reader.ReadInt());
    drawnX_ = x_ = FloatToFixed(reader.ReadFloat());
    drawnY_ = y_ = FloatToFixed(reader.ReadFloat());
    drawnWidth_ = width_ = FloatToFixed(reader.ReadFloat());
    drawnHeight_ = height_ = FloatToFixed(reader.ReadFloat());
    objectId_ = reader.ReadInt();
    focussable_ = reader.ReadBool();
    invisible_ = reader.ReadBool();
    grayedOut_ = reader.ReadBool();
    disabled_ = reader.ReadBool();
    if (reader.ReadBool()) {
        // Streamed right, left, up, down; stored right, left, down, up.
        neighbours_[kRight] = reader.ReadInt();
        neighbours_[kLeft] = reader.ReadInt();
        neighbours_[kUp] = reader.ReadInt();
        neighbours_[kDown] = reader.ReadInt();
    }
    if (CGUIAttachedBehaviour* behaviour = CGUIFactory::LoadBehaviourFromStream()) SetBehaviour(behaviour);
    if (CGUILayouter* layouter = CGUIFactory::LoadLayouterFromStream()) layouter->SetObject(this);
    InvalidateArea();
}

void CGUIObject::Create(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                        CGUICompositeObject* parent) {
    // Only for objects not yet placed: the old parent is not told.
    if (parent != parent_) parent_ = nullptr;
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
    if (parent) parent->AddObject(this);
}

void CGUIObject::SetParent(CGUICompositeObject* parent) {
    if (parent == parent_) return;
    if (parent_) parent_->RemoveObject(this);
    parent_ = parent;
    if (parent) parent->AddObject(this);
}

CGUIObject* CGUIObject::GetObjectAtPoint(const int32_t& x, const int32_t& y) {
    if (invisible_) return nullptr;
    const int32_t x1 = FixAdd(drawnX_, parentOriginX_);
    const int32_t y1 = FixAdd(drawnY_, parentOriginY_);
    const CGUIRect drawn(x1, y1, FixAdd(x1, drawnWidth_), FixAdd(y1, drawnHeight_));
    if (!drawn.IsValid()) return nullptr;
    const bool inside = x >= drawn.GetX1() && x <= drawn.GetX2() && y >= drawn.GetY1() && y <= drawn.GetY2();
    return inside ? this : nullptr;
}

bool CGUIObject::FocusFirstObject() { return RequestFocus(); }

bool CGUIObject::PrepareDraw() {
    UpdateAbsolutePosition();
    if (parent_) {
        drawnX_ = x_;
        drawnY_ = y_;
        drawnWidth_ = width_;
        drawnHeight_ = height_;
    }
    return !invisible_;
}

bool CGUIObject::ClipForDraw(const CGUIRect& area, CGUIRect& clip) {
    clip = GetAbsoluteRect();
    clip.Intersect(area);
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    if (!gfx || !clip.Overlaps(gfx->GetInvalidatedRect())) return false;
    gfx->SetCliprect(clip);
    return true;
}

bool CGUIObject::HandleDraw(const CGUIRect& area) {
    if (!PrepareDraw()) return true;
    CGUIRect clip;
    return ClipForDraw(area, clip) && DoDraw();
}

bool CGUIObject::DoDraw() { return false; }
void CGUIObject::DoAnimate(int32_t) {}

bool CGUIObject::RequestFocus() {
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    if (!handler || !IsFocussable()) return false;
    CGUIObject* focused = handler->GetFocussedObject();
    if (focused == this) return true;
    if (focused && !focused->ReleaseFocus()) return false;
    handler->SetFocussedObject(this);
    FocusGained();
    return true;
}

bool CGUIObject::ReleaseFocus() {
    if (IsFocussed()) InvalidateArea();
    return parent_ ? parent_->ReleaseFocus() : true;
}

CGUIObject* CGUIObject::GetObjectByID(const int32_t& id) { return (id != 0 && id == objectId_) ? this : nullptr; }

void CGUIObject::UpdateLayout() {
    if (layouter_) layouter_->Relayout();
}

bool CGUIObject::IsFocussable() { return AcceptsInput() && focussable_; }
bool CGUIObject::IsUsable() { return !grayedOut_ && !invisible_ && !disabled_; }
bool CGUIObject::IsVisible() { return !invisible_; }

bool CGUIObject::AcceptsInput() {
    if (!IsUsable()) return false;
    for (CGUIObject* up = parent_; up; up = up->parent_) {
        if (up->invisible_) return false;
    }
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    CGUIObject* modal = handler ? handler->GetModalDialog() : nullptr;
    return !modal || modal == this || IsDescendantOf(modal);
}

namespace {
template <CGUIObject* (CGUIEventHandler::*which)() const>
bool HandlerHolds(const CGUIObject* object) {
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    return handler && (handler->*which)() == object;
}
}  // namespace

bool CGUIObject::IsFocussed() { return HandlerHolds<&CGUIEventHandler::GetFocussedObject>(this); }
bool CGUIObject::IsHighlighted() { return HandlerHolds<&CGUIEventHandler::GetHighlightedObject>(this); }
bool CGUIObject::IsPressed() { return HandlerHolds<&CGUIEventHandler::GetPressedObject>(this); }
bool CGUIObject::IsGrayedOut() { return grayedOut_; }
bool CGUIObject::IsInvisible() { return invisible_; }
bool CGUIObject::IsDisabled() { return disabled_; }

void CGUIObject::DropFocusIfFocussed(bool value, bool current) {
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    if (handler && value && !current && handler->GetFocussedObject() == this) handler->SetFocussedObject(nullptr);
}

void CGUIObject::SetGrayedOut(bool value) {
    DropFocusIfFocussed(value, grayedOut_);
    if (value == grayedOut_) return;
    grayedOut_ = value;
    InvalidateArea();
}

void CGUIObject::SetDisabled(bool value) {
    DropFocusIfFocussed(value, disabled_);
    disabled_ = value;
}

void CGUIObject::SetInvisible(bool value) {
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    CGUIObject* focused = handler ? handler->GetFocussedObject() : nullptr;
    if (focused && value && !invisible_ && (focused == this || focused->IsDescendantOf(this))) {
        handler->SetFocussedObject(nullptr);
    }
    if (value == invisible_) return;
    // Both hiding and showing redraw the area.
    InvalidateArea();
    invisible_ = value;
    InvalidateArea();
}

void CGUIObject::SetFocussable(bool value) {
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    if (handler && !value && focussable_ && handler->GetFocussedObject() == this) handler->SetFocussedObject(nullptr);
    focussable_ = value;
}

void CGUIObject::SetFocusStop(bool value) { focusStop_ = value; }
bool CGUIObject::IsFocusStop() { return focusStop_; }
bool CGUIObject::IsCompositeObject() { return false; }
void CGUIObject::FocusGained() { InvalidateArea(); }

CGUIRect CGUIObject::GetAbsoluteRect() const {
    return CGUIRect(GetAbsXPos(), GetAbsoluteY(), GetAbsXPosREdge(), GetAbsoluteBottom());
}

int32_t CGUIObject::GetCenterX() const {
    return FixAdd(FixAdd(drawnX_, parentOriginX_), FixDiv(drawnWidth_, kFixedTwo));
}
int32_t CGUIObject::GetCenterY() const {
    return FixAdd(FixAdd(drawnY_, parentOriginY_), FixDiv(drawnHeight_, kFixedTwo));
}

bool CGUIObject::IsDescendantOf(const CGUIObject* object) const {
    if (!object) return false;
    for (const CGUIObject* up = parent_; up; up = up->parent_) {
        if (up == object) return true;
    }
    return false;
}

void CGUIObject::SetBehaviour(CGUIAttachedBehaviour* behaviour) {
    if (behaviour == behaviour_) return;
    delete behaviour_;
    behaviour_ = behaviour;
    if (behaviour) behaviour->SetOwner(this);
}

void CGUIObject::UpdateAbsolutePosition() {
    if (!parent_) return;
    parentOriginX_ = parent_->GetAbsXPos();
    parentOriginY_ = parent_->GetAbsoluteY();
}

void CGUIObject::InvalidateArea() {
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    if (invisible_ || !gfx) return;
    CGUIRect area = GetAbsoluteRect();
    if (parent_) area.Intersect(parent_->GetAbsoluteRect());
    // One step under the drawing lock, so an animator's save and restore cannot drop it.
    const RecursiveLockGuard drawing(gfx->DrawingLock());
    CGUIRect invalidated = gfx->GetInvalidatedRect();
    invalidated.Union(area);
    gfx->SetInvalidatedRect(invalidated);
}

namespace {

using FocusStep = bool (CGUIObject::*)();
using FocusAfter = bool (CGUICompositeObject::*)(CGUIObject*, bool);

// Logs a failure escaping a focus walk the way the device's module did.
bool FocusWalkFailed(int line) {
    const std::string text = "General Exception caught in module core\\guiobject, line number " + std::to_string(line) + "!";
    CGUITrace::GetInstance().LogError("ERROR: ", text.c_str());
    return false;
}

// FocusNext or FocusPrevious of a plain object.
bool StepPlain(CGUIObject* self, FocusAfter after) {
    CGUICompositeObject* parent = self->GetParent();
    if (!parent) return false;
    switch (focuswalk::TryObject(self)) {
        case focuswalk::Try::kTaken: return true;
        case focuswalk::Try::kGiveUp: return false;
        case focuswalk::Try::kRefused: break;
    }
    return (parent->*after)(self, true);
}

// FocusNextAfter or FocusPreviousBefore of a plain object.
bool WalkPlain(CGUIObject* self, CGUIObject* object, FocusAfter after) {
    CGUICompositeObject* parent = self->GetParent();
    if (object) {
        switch (focuswalk::TryObject(self)) {
            case focuswalk::Try::kTaken: return true;
            case focuswalk::Try::kGiveUp: return false;
            case focuswalk::Try::kRefused: break;
        }
        if (parent && (focuswalk::GetScope() != self || !self->IsFocusStop())) return (parent->*after)(self, true);
        return false;
    }
    if (const std::optional<bool> decided = focuswalk::Begin(self)) return *decided;
    if (parent) return !self->IsFocusStop() && (parent->*after)(self, true);
    if (!self->IsFocussable()) CGUIEventHandler::GetInstance()->SetFocussedObject(nullptr);
    return false;
}

}  // namespace

bool CGUIObject::FocusNext() { return StepPlain(this, &CGUICompositeObject::FocusNextAfter); }
bool CGUIObject::FocusPrevious() { return StepPlain(this, &CGUICompositeObject::FocusPreviousBefore); }

bool CGUIObject::FocusNextAfter(CGUIObject* object, bool) {
    try {
        return WalkPlain(this, object, &CGUICompositeObject::FocusNextAfter);
    } catch (...) {
        return FocusWalkFailed(686);
    }
}

bool CGUIObject::FocusPreviousBefore(CGUIObject* object, bool) {
    try {
        return WalkPlain(this, object, &CGUICompositeObject::FocusPreviousBefore);
    } catch (...) {
        return FocusWalkFailed(812);
    }
}

bool CGUIObject::IsInDirection(int32_t direction) {
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    CGUIObject* focused = handler ? handler->GetFocussedObject() : nullptr;
    if (!focused) {
        if (CGUI* root = CGUI::GetInstance()) root->ClearBestCandidate();
        return false;
    }
    // Whole pixels, rounded down; 64 bits so far-apart centres do not overflow.
    const int64_t dx = (int64_t{GetCenterX()} - focused->GetCenterX()) >> 16;
    const int64_t dy = (int64_t{focused->GetCenterY()} - GetCenterY()) >> 16;
    switch (direction) {
        case CGUI::kLeft: return dx < 0 && (dy > 0 ? -dx >= dy : -dx > -dy);
        case CGUI::kRight: return dx > 0 && (dy >= 0 ? dx > dy : dx >= -dy);
        case CGUI::kUp: return dy > 0 && (dx > 0 ? dx <= dy : -dx < dy);
        case CGUI::kDown: return dy < 0 && (dx >= 0 ? dx < -dy : -dx <= -dy);
        default: return false;
    }
}

void CGUIObject::CollectFocusCandidate(int32_t direction) {
    CGUI* root = CGUI::GetInstance();
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    if (!root || !handler || handler->GetFocussedObject() == this || !IsFocussable() || !IsInDirection(direction)) {
        return;
    }
    CGUIObject* focused = handler->GetFocussedObject();
    const auto dx = static_cast<uint32_t>((int64_t{GetCenterX()} - focused->GetCenterX()) >> 16);
    const auto dy = static_cast<uint32_t>((int64_t{focused->GetCenterY()} - GetCenterY()) >> 16);
    // Unsigned 32-bit like the device: comparisons with the root's bounds stay the same.
    const uint32_t distance = dx * dx + dy * dy;
    if (distance > root->GetBestDistance() || distance < root->GetLowerBound() || root->IsRefusedCandidate(this)) {
        return;
    }
    root->SetBestCandidate(this, distance);
}
