#include "gui/framework/CGUICompositeObject.h"

#include <optional>

#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/FocusWalk.h"

CGUICompositeObject::CGUICompositeObject(const int32_t& x, const int32_t& y, const int32_t& width,
                                         const int32_t& height, CGUICompositeObject* parent,
                                         const int32_t& objectId)
    : CGUIObject(x, y, width, height, parent, objectId) {
    SetFocussable(false, false);
    SetDisabled(true, true);
}

CGUICompositeObject::~CGUICompositeObject() { Exit(); }

void CGUICompositeObject::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    CheckClassVersion("CGUICompositeObject::ReadFromStream", reader.ReadInt());
    CGUIObject::ReadFromStream();
    const int32_t count = reader.ReadInt();
    for (int32_t i = 0; i < count; ++i) AddObject(CGUIFactory::GetInstance()->LoadDialogFromStream());
}

CGUIObject* CGUICompositeObject::GetObjectAtPoint(const int32_t& x, const int32_t& y) {
    const int32_t x1 = FixAdd(GetDrawnX(), parentOriginX_);
    const int32_t y1 = FixAdd(GetDrawnY(), parentOriginY_);
    if (x < x1 || y < y1 || x > FixAdd(x1, GetDrawnWidth()) || y > FixAdd(y1, GetDrawnHeight())) return nullptr;
    for (auto* node = drawingOrder_.GetLast(); node; node = node->previous) {
        CGUIObject* child = node->element;
        const int32_t cx1 = child->GetAbsXPos();
        const int32_t cy1 = child->GetAbsoluteY();
        if (x < cx1 || y < cy1 || x > child->GetAbsXPosREdge() || y > child->GetAbsoluteBottom() ||
            child->IsInvisible()) {
            continue;
        }
        if (CGUIObject* hit = child->GetObjectAtPoint(x, y)) return hit;
        if (child->IsCompositeObject() && !static_cast<CGUICompositeObject*>(child)->clickThrough_) return child;
    }
    return (IsInvisible() || clickThrough_) ? nullptr : this;
}

bool CGUICompositeObject::FocusFirstObject() {
    if (RequestFocus()) return true;
    for (auto it = children_.Begin(); it.IsValid(); it.Next()) {
        if (it.Get()->FocusFirstObject()) return true;
    }
    return false;
}

bool CGUICompositeObject::HandleDraw(const CGUIRect& area) {
    if (!PrepareDraw()) return true;
    CGUIRect clip;
    if (!ClipForDraw(area, clip)) return false;
    DoDraw();
    DrawChildren(clip);
    return true;
}

void CGUICompositeObject::DrawChildren(const CGUIRect& area) {
    for (auto it = drawingOrder_.Begin(); it.IsValid(); it.Next()) it.Get()->HandleDraw(area);
}

bool CGUICompositeObject::DoDraw() { return false; }

CGUIObject* CGUICompositeObject::GetObjectByID(const int32_t& id) {
    if (id == 0) return nullptr;
    if (id == GetID()) return this;
    for (auto it = children_.Begin(); it.IsValid(); it.Next()) {
        if (CGUIObject* found = it.Get()->GetObjectByID(id)) return found;
    }
    return nullptr;
}

void CGUICompositeObject::UpdateLayout() {
    for (auto it = children_.Begin(); it.IsValid(); it.Next()) it.Get()->UpdateLayout();
}

bool CGUICompositeObject::IsCompositeObject() { return true; }

void CGUICompositeObject::SetWidth(const int32_t& width) {
    CGUIObject::SetWidth(width);
    UpdateLayout();
}

void CGUICompositeObject::SetHeight(const int32_t& height) {
    CGUIObject::SetHeight(height);
    UpdateLayout();
}

void CGUICompositeObject::AddObject(CGUIObject* object) {
    if (!object) {
        throw CGUITrace::GetInstance().LogError("ERROR: ",
                                                "CGUICompositeObject::AddObject: Trying to add NULL-pointer.\n");
    }
    // Only an object that names this composite as its parent can be held already, and
    // then mostly as the last child (SetParent below comes back here): long lists of
    // rows grow without a walk over all children.
    if (object->GetParent() == this && children_.FindLast(object).IsValid()) return;
    children_.PushBack(object);
    drawingOrder_.PushBack(object);
    // What SetParent does, without its call back into AddObject for the child now held.
    if (CGUICompositeObject* old = object->GetParent(); old && old != this) static_cast<void>(old->RemoveObject(object));
    object->LinkParent(this);
}

bool CGUICompositeObject::RemoveObject(CGUIObject* object) {
    // Children are held once each: a composite emptied from its first child (Exit) or
    // from its last (lists of rows) finds each one at once.
    const auto position = children_.FindFromEnds(object);
    if (!position.IsValid()) return false;
    if (object->IsFocussed()) static_cast<void>(object->ReleaseFocus());
    children_.Remove(position);
    drawingOrder_.Remove(drawingOrder_.FindFromEnds(object));
    // Only the link is left: SetParent would ask this composite again to remove the object
    // it no longer holds, a walk over every child.
    object->LinkParent(nullptr);
    return true;
}

void CGUICompositeObject::SetChildrenRecursively(bool children, void (CGUIObject::*plain)(bool),
                                                 void (CGUICompositeObject::*recursive)(bool, bool)) {
    for (auto it = children_.Begin(); it.IsValid(); it.Next()) {
        CGUIObject* child = it.Get();
        if (child->IsCompositeObject()) {
            (static_cast<CGUICompositeObject*>(child)->*recursive)(children, children);
        } else {
            (child->*plain)(children);
        }
    }
}

// The own flag goes last, through CGUIObject's setter rather than a derived override.
void CGUICompositeObject::SetDisabled(bool own, bool children) {
    SetChildrenRecursively(children, &CGUIObject::SetDisabled, &CGUICompositeObject::SetDisabled);
    CGUIObject::SetDisabled(own);
}
void CGUICompositeObject::SetInvisible(bool own, bool children) {
    SetChildrenRecursively(children, &CGUIObject::SetInvisible, &CGUICompositeObject::SetInvisible);
    CGUIObject::SetInvisible(own);
}
void CGUICompositeObject::SetGrayedOut(bool own, bool children) {
    SetChildrenRecursively(children, &CGUIObject::SetGrayedOut, &CGUICompositeObject::SetGrayedOut);
    CGUIObject::SetGrayedOut(own);
}
void CGUICompositeObject::SetFocussable(bool own, bool children) {
    SetChildrenRecursively(children, &CGUIObject::SetFocussable, &CGUICompositeObject::SetFocussable);
    CGUIObject::SetFocussable(own);
}

CGUIObject* CGUICompositeObject::GetChild(int32_t index) {
    CGUIObject* const* child = children_.At(index);
    return child ? *child : nullptr;
}

CGUIObject* CGUICompositeObject::GetChildInDrawingOrder(int32_t index) {
    CGUIObject* const* child = drawingOrder_.At(index);
    return child ? *child : nullptr;
}

void CGUICompositeObject::Exit() {
    // Each child's destructor takes it out of both lists.
    while (CGUIObject* child = GetChild(0)) delete child;
    children_.RemoveAll();
    drawingOrder_.RemoveAll();
}

int32_t CGUICompositeObject::GetChildIndex(CGUIObject* object) { return children_.IndexOf(object); }
int32_t CGUICompositeObject::GetDrawingOrderIndex(CGUIObject* object) { return drawingOrder_.IndexOf(object); }
int32_t CGUICompositeObject::GetNumberOfChildren() { return children_.GetCount(); }

void CGUICompositeObject::BringObjectToFront(CGUIObject* child) {
    if (!child) return;
    drawingOrder_.Remove(drawingOrder_.Find(child));
    drawingOrder_.PushBack(child);
    child->InvalidateArea();
}

void CGUICompositeObject::MoveChild(CGUIObject* child, int32_t index) {
    if (!children_.Remove(children_.FindLast(child))) return;
    auto* at = children_.GetFirst();
    for (int32_t i = 0; at && i < index; ++i) at = at->next;
    children_.InsertBefore(child, CGUIObjectList<CGUIObject*>::Iterator(at));
}

bool CGUICompositeObject::ContainsObject(CGUIObject* object) {
    if (object == this) return true;
    for (auto it = children_.Begin(); it.IsValid(); it.Next()) {
        CGUIObject* child = it.Get();
        if (child == object) return true;
        if (child->IsCompositeObject() && static_cast<CGUICompositeObject*>(child)->ContainsObject(object)) return true;
    }
    return false;
}

struct CGUICompositeObject::WalkDirection {
    bool (CGUIObject::*step)();
    bool (CGUICompositeObject::*after)(CGUIObject*, bool);
    // The first child in walking order and the one after a given node.
    CGUIObjectListNode<CGUIObject*>* (*first)(const CGUIObjectList<CGUIObject*>&);
    CGUIObjectListNode<CGUIObject*>* (*following)(CGUIObjectListNode<CGUIObject*>*);
};


bool CGUICompositeObject::FocusNext() { return Step(Forward()); }
bool CGUICompositeObject::FocusPrevious() { return Step(Backward()); }
bool CGUICompositeObject::FocusNextAfter(CGUIObject* child, bool descend) { return Walk(child, descend, Forward()); }
bool CGUICompositeObject::FocusPreviousBefore(CGUIObject* child, bool descend) {
    return Walk(child, descend, Backward());
}

bool CGUICompositeObject::Step(const WalkDirection& way) {
    if (auto* node = way.first(children_)) return (node->element->*way.step)();
    return way.step == &CGUIObject::FocusNext ? CGUIObject::FocusNext() : CGUIObject::FocusPrevious();
}

bool CGUICompositeObject::Walk(CGUIObject* child, bool descend, const WalkDirection& way) {
    using focuswalk::Try;
    CGUICompositeObject* parent = GetParent();
    const bool isScope = focuswalk::GetScope() == this;
    if (!child) {
        if (const std::optional<bool> decided = focuswalk::Begin(this)) return *decided;
        if (!children_.IsEmpty()) return (this->*way.step)();
        if (parent && !IsFocusStop() && !cyclicFocus_) return (parent->*way.after)(this, true);
        if (!parent && !IsFocussable()) CGUIEventHandler::GetInstance()->SetFocussedObject(nullptr);
        return false;
    }
    if (!children_.IsEmpty()) {
        CGUIObjectListNode<CGUIObject*>* node = children_.Find(child).GetNode();
        if (!node) return false;
        if (!descend) return (child->*way.step)();
        if (CGUIObjectListNode<CGUIObject*>* next = way.following(node)) return (this->*way.after)(next->element, false);
        const bool hadFocus = IsFocussed();
        const Try tried = focuswalk::TryObject(this);
        if ((isScope && cyclicFocus_) || !parent) {
            if (tried != Try::kRefused) return tried == Try::kTaken;
            return (this->*way.step)();
        }
        if (!isScope || !IsFocusStop()) {
            if (tried != Try::kRefused) return tried == Try::kTaken;
            return (parent->*way.after)(this, true);
        }
        return tried == Try::kTaken && !hadFocus;
    }
    if (isScope && (IsFocusStop() || cyclicFocus_)) return focuswalk::TryObject(this) == Try::kTaken;
    if (!parent) return false;
    switch (focuswalk::TryObject(this)) {
        case Try::kTaken: return true;
        case Try::kGiveUp: return false;
        case Try::kRefused: break;
    }
    return (parent->*way.after)(this, true);
}

void CGUICompositeObject::CollectFocusCandidate(int32_t direction) {
    CGUIObject::CollectFocusCandidate(direction);
    for (auto it = children_.Begin(); it.IsValid(); it.Next()) it.Get()->CollectFocusCandidate(direction);
}

namespace {
using Node = CGUIObjectListNode<CGUIObject*>;
}

const CGUICompositeObject::WalkDirection& CGUICompositeObject::Forward() {
    static const CGUICompositeObject::WalkDirection way{
        &CGUIObject::FocusNext, &CGUICompositeObject::FocusNextAfter,
        [](const CGUIObjectList<CGUIObject*>& list) { return list.GetFirst(); }, [](Node* node) { return node->next; }};
    return way;
}

const CGUICompositeObject::WalkDirection& CGUICompositeObject::Backward() {
    static const CGUICompositeObject::WalkDirection way{
        &CGUIObject::FocusPrevious, &CGUICompositeObject::FocusPreviousBefore,
        [](const CGUIObjectList<CGUIObject*>& list) { return list.GetLast(); },
        [](Node* node) { return node->previous; }};
    return way;
}
