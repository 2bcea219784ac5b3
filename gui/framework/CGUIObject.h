#pragma once
// A rectangular screen element: position relative to its parent, object ID, state flags,
// an optional attached behaviour and layouter. Every dialog is a tree of these.
// Coordinates and sizes are 16.16 values.
#include <cstdint>

#include "gui/framework/CGUIBehaviour.h"
#include "gui/framework/CGUIRect.h"
#include "gui/framework/FixedPoint.h"

class CGUIAttachedBehaviour;
class CGUICompositeObject;
class CGUILayouter;

class CGUIObject : public virtual CGUIBehaviour {
public:
    // Neighbour value meaning: no focus move in that direction.
    static constexpr int32_t kNoNeighbour = -4;
    // Neighbour slots in storage order.
    enum Neighbour { kRight = 0, kLeft = 1, kDown = 2, kUp = 3 };

    // Geometry 0, no parent, ID 0, no invalidation: for objects read from a stream.
    CGUIObject();
    // Adds itself to the parent and invalidates its area.
    CGUIObject(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
               CGUICompositeObject* parent, const int32_t& objectId);
    // Detaches from the parent and the event handler, invalidates, deletes behaviour and layouter.
    ~CGUIObject() override;

    void ReadFromStream() override;

    virtual void Create(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                        CGUICompositeObject* parent);
    virtual void SetParent(CGUICompositeObject* parent);
    // Edges count as inside; invisible objects and objects without area are never hit.
    virtual CGUIObject* GetObjectAtPoint(const int32_t& x, const int32_t& y);
    virtual bool FocusFirstObject();
    virtual bool HandleDraw(const CGUIRect& area);
    virtual bool DoDraw();
    virtual void DoAnimate(int32_t intervals);
    virtual bool RequestFocus();
    virtual bool ReleaseFocus();
    // Never finds ID 0.
    virtual CGUIObject* GetObjectByID(const int32_t& id);
    virtual void UpdateLayout();
    virtual bool IsFocussable();
    virtual bool IsUsable();
    virtual bool IsVisible();
    virtual bool AcceptsInput();
    virtual bool IsFocussed();
    virtual bool IsHighlighted();
    virtual bool IsPressed();
    virtual bool IsGrayedOut();
    virtual bool IsInvisible();
    virtual bool IsDisabled();
    virtual void SetGrayedOut(bool value);
    virtual void SetInvisible(bool value);
    virtual void SetDisabled(bool value);
    virtual void SetFocussable(bool value);
    virtual void SetFocusStop(bool value);
    virtual bool IsFocusStop();
    // The stored flag alone (IsFocussable also asks whether the object accepts input).
    bool HasFocussableFlag() const { return focussable_; }
    virtual bool IsCompositeObject();
    virtual void FocusGained();

    // Focus walks in child order: the walk starts with FocusNextAfter(none) on the focused
    // object and is passed between the objects.
    virtual bool FocusNext();
    virtual bool FocusPrevious();
    bool FocusNextAfter(CGUIObject* object, bool descend) override;
    bool FocusPreviousBefore(CGUIObject* object, bool descend) override;
    // Directional search (CGUI::Direction): whether this object's centre lies in the
    // direction seen from the focused object's centre; each exact diagonal belongs to one
    // direction.
    bool IsInDirection(int32_t direction);
    // Offers this object to the root's search as the nearest candidate in the direction.
    virtual void CollectFocusCandidate(int32_t direction);

    int32_t GetRelativeX() const { return x_; }
    int32_t GetRelativeY() const { return y_; }
    void SetRelativeX(const int32_t& x) { x_ = x; }
    void SetRelativeY(const int32_t& y) { y_ = y; }
    int32_t GetWidth() const { return width_; }
    int32_t GetHeight() const { return height_; }
    virtual void SetWidth(const int32_t& width) { width_ = width; }
    virtual void SetHeight(const int32_t& height) { height_ = height; }
    int32_t GetAbsXPos() const { return FixAdd(parentOriginX_, x_); }
    int32_t GetAbsoluteY() const { return FixAdd(parentOriginY_, y_); }
    int32_t GetAbsXPosREdge() const { return FixAdd(GetAbsXPos(), width_); }
    int32_t GetAbsoluteBottom() const { return FixAdd(GetAbsoluteY(), height_); }
    // The absolute rectangle from the cached parent origin and the current geometry.
    CGUIRect GetAbsoluteRect() const;
    int32_t GetCenterX() const;
    int32_t GetCenterY() const;
    CGUICompositeObject* GetParent() const { return parent_; }
    int32_t GetID() const { return objectId_; }
    void SetID(const int32_t& id) { objectId_ = id; }
    // True when object is one of this object's ancestors.
    bool IsDescendantOf(const CGUIObject* object) const;
    // Replaces (and deletes) the current behaviour; becomes the new one's owner.
    void SetBehaviour(CGUIAttachedBehaviour* behaviour);
    CGUIAttachedBehaviour* GetBehaviour() const { return behaviour_; }
    // The previous layouter is not deleted.
    void SetLayouter(CGUILayouter* layouter) { layouter_ = layouter; }
    CGUILayouter* GetLayouter() const { return layouter_; }
    void UpdateAbsolutePosition();
    int32_t GetNeighbour(Neighbour which) const { return neighbours_[which]; }
    void SetNeighbour(Neighbour which, int32_t id) { neighbours_[which] = id; }
    int32_t GetDrawnX() const { return drawnX_; }
    int32_t GetDrawnY() const { return drawnY_; }
    int32_t GetDrawnWidth() const { return drawnWidth_; }
    int32_t GetDrawnHeight() const { return drawnHeight_; }

    // Adds the object's screen area, cut to the parent, to the invalidated area.
    void InvalidateArea();

protected:
    // The part of HandleDraw every object does: position, drawn geometry, visibility.
    // Returns false when the object is invisible (nothing more to draw).
    bool PrepareDraw();
    // clip = the absolute rectangle cut to area; when it overlaps the invalidated area it
    // becomes the wrapper's clip rectangle and the result is true.
    bool ClipForDraw(const CGUIRect& area, CGUIRect& clip);
    // Stores the parent link only (the composite keeps its lists).
    void LinkParent(CGUICompositeObject* parent) { parent_ = parent; }
    void StoreGrayedOut(bool value) { grayedOut_ = value; }
    void StoreInvisible(bool value) { invisible_ = value; }
    void StoreDisabled(bool value) { disabled_ = value; }
    void StoreFocussable(bool value) { focussable_ = value; }

private:
    friend class CGUICompositeObject;
    // Clears the focus when value hides or blocks this focused object.
    void DropFocusIfFocussed(bool value, bool current);

    int32_t x_ = 0;
    int32_t y_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
    CGUICompositeObject* parent_ = nullptr;
    CGUIAttachedBehaviour* behaviour_ = nullptr;
    CGUILayouter* layouter_ = nullptr;
    int32_t objectId_ = 0;
    int32_t neighbours_[4] = {0, 0, 0, 0};
    int32_t drawnWidth_ = 0;
    int32_t drawnHeight_ = 0;
    int32_t drawnX_ = 0;
    int32_t drawnY_ = 0;
    int32_t parentOriginX_ = 0;
    int32_t parentOriginY_ = 0;
    bool focusStop_ = false;
    bool focussable_ = true;
    bool grayedOut_ = false;
    bool invisible_ = false;
    bool disabled_ = false;
};
