#pragma once
// A GUI object that owns other objects. Children are kept in child order (search, stream
// and focus order) and in drawing order (later drawn on top, hit first).
#include <cstdint>

#include "foundation/lists/CGUIObjectList.h"
#include "gui/framework/CGUIObject.h"

class CGUICompositeObject : public CGUIObject {
public:
    // The composite and its future children start not focussable and disabled.
    CGUICompositeObject(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                        CGUICompositeObject* parent, const int32_t& objectId);
    // Deletes the children.
    ~CGUICompositeObject() override;

    // Version, object attributes, child count, then each child as an element.
    void ReadFromStream() override;

    CGUIObject* GetObjectAtPoint(const int32_t& x, const int32_t& y) override;
    bool FocusFirstObject() override;
    // Draws itself, then the children in drawing order.
    bool HandleDraw(const CGUIRect& area) override;
    bool DoDraw() override;
    CGUIObject* GetObjectByID(const int32_t& id) override;
    // Passes the call to every child; its own layouter is not consulted.
    void UpdateLayout() override;
    bool IsCompositeObject() override;
    // Into the first (last) child, or on as a plain object when there is none.
    bool FocusNext() override;
    bool FocusPrevious() override;
    // The composite's part of a focus walk after (before) the given child; none starts the
    // walk here. Wraps round when this composite is the scope and cycles.
    bool FocusNextAfter(CGUIObject* child, bool descend) override;
    bool FocusPreviousBefore(CGUIObject* child, bool descend) override;
    // Offers itself, then every child depth first.
    void CollectFocusCandidate(int32_t direction) override;

    // Store the size, then lay the children out again.
    void SetWidth(const int32_t& width) override;
    void SetHeight(const int32_t& height) override;
    // Null logs and throws; a child already held is left alone.
    virtual void AddObject(CGUIObject* object);
    // False for a non-child; the object is not deleted.
    virtual bool RemoveObject(CGUIObject* object);
    // Recursive setters: the children's value through the whole subtree, the own value last.
    virtual void SetDisabled(bool own, bool children);
    virtual void SetInvisible(bool own, bool children);
    virtual void SetGrayedOut(bool own, bool children);
    virtual void SetFocussable(bool own, bool children);
    using CGUIObject::SetDisabled;
    using CGUIObject::SetFocussable;
    using CGUIObject::SetGrayedOut;
    using CGUIObject::SetInvisible;
    // None when the index is not below the child count.
    virtual CGUIObject* GetChild(int32_t index);
    virtual CGUIObject* GetChildInDrawingOrder(int32_t index);
    // Deletes every child and empties both lists.
    virtual void Exit();
    // -1 for a non-child.
    virtual int32_t GetChildIndex(CGUIObject* object);
    virtual int32_t GetDrawingOrderIndex(CGUIObject* object);
    virtual int32_t GetNumberOfChildren();
    virtual void SetCyclicFocus(bool on) { cyclicFocus_ = on; }

    bool HasCyclicFocus() const { return cyclicFocus_; }
    // Moves a child to the end of the drawing order and invalidates it.
    void BringObjectToFront(CGUIObject* child);
    // Moves a child to the index in the child order (the end for an index beyond it); the
    // drawing order stays. Nothing for a non-child.
    void MoveChild(CGUIObject* child, int32_t index);
    // The composite itself or anything in its subtree.
    bool ContainsObject(CGUIObject* object);
    void SetClickThrough(bool on) { clickThrough_ = on; }
    bool IsClickThrough() const { return clickThrough_; }

protected:
    // The child count without a virtual call, for owners that count on every add.
    int32_t ChildCount() const { return children_.GetCount(); }
    // Every child's HandleDraw with the area, in drawing order: for composites that clip
    // their children apart from themselves.
    void DrawChildren(const CGUIRect& area);

private:
    // Forward and backward walks share one body; these name the direction's steps.
    struct WalkDirection;
    static const WalkDirection& Forward();
    static const WalkDirection& Backward();
    bool Step(const WalkDirection& way);
    bool Walk(CGUIObject* child, bool descend, const WalkDirection& way);

    // A composite child gets the children's value for both arguments, any other child
    // the plain setter.
    void SetChildrenRecursively(bool children, void (CGUIObject::*plain)(bool),
                                void (CGUICompositeObject::*recursive)(bool, bool));

    // Pooled: lists of rows add and drop thousands of children.
    CGUIObjectList<CGUIObject*> children_{CGUIObjectListNodes::kPooled};
    CGUIObjectList<CGUIObject*> drawingOrder_{CGUIObjectListNodes::kPooled};
    bool cyclicFocus_ = false;
    bool clickThrough_ = false;
};
