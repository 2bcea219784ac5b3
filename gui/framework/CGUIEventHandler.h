#pragma once
// The process-wide holder of the focused, highlighted and pressed objects and of the
// modal-dialog stack. Objects ask it who is focused; the dispatch of input events and the
// modal-stack rules build on these fields.
#include <cstdint>

#include "foundation/lists/CGUIObjectList.h"

class CGUIBehaviour;
class CGUIEvent;
class CGUIObject;

class CGUIEventHandler {
public:
    // The existing handler or a new one.
    static CGUIEventHandler* CreateInstance();
    static CGUIEventHandler* GetInstance();
    // No object is deleted.
    static void DeleteInstance();

    CGUIEventHandler(const CGUIEventHandler&) = delete;
    CGUIEventHandler& operator=(const CGUIEventHandler&) = delete;
    virtual ~CGUIEventHandler();

    // Turns one event (or none) into reactions of the objects. Exceptions from reactions
    // pass to the caller.
    void HandleEvent(CGUIEvent* event);

    CGUIObject* GetFocussedObject() const { return focused_; }
    // With none, the focused object is asked to release the focus first (its answer is
    // not used). The new object is not notified: RequestFocus does that.
    void SetFocussedObject(CGUIObject* object);
    CGUIObject* GetHighlightedObject() const { return highlighted_; }
    CGUIObject* GetPressedObject() const { return pressed_; }
    // The top of the modal-dialog stack, or none.
    CGUIObject* GetModalDialog() const;
    bool IsInModalStack(CGUIObject* object) const;
    // Puts the dialog on top of the stack (once), drops a pressed object outside it and
    // moves the focus into it. None logs and throws, the stack unchanged.
    void SetModalDialog(CGUIObject* dialog);
    // False when the dialog is not on the stack; otherwise the new top's rules apply.
    bool ReleaseModalDialog(CGUIObject* dialog);
    bool IsPointerMode() const { return pointerMode_; }
    void SetPointerMode(bool on) { pointerMode_ = on; }
    bool IsInputBlocked() const { return inputBlocked_; }
    // Clearing the block also clears the pressed object.
    void SetInputBlocked(bool on);
    // Clears every reference to the object (called by its destructor).
    void ObjectDestroyed(CGUIObject* object);

protected:
    CGUIEventHandler() = default;

private:
    // Offers a reaction to the object, its behaviour first, then up the parents until one
    // answers true. Ends early when the object offered is destroyed by its reaction.
    template <typename Reaction>
    void OfferChain(CGUIObject* object, Reaction reaction);
    // True when the user-event offer consumed the event.
    bool OfferUserEvent(CGUIEvent* event);
    bool IsInsideModal(CGUIObject* object) const;
    // The focus rule of a new top dialog: the focus moves into it or is cleared.
    void MoveFocusIntoModal(CGUIObject* dialog);
    void HandleKey(int32_t key);
    void HandlePointerMove(int32_t x, int32_t y);
    void HandlePointerPress(int32_t x, int32_t y);
    void HandlePointerRelease(int32_t x, int32_t y);
    void HandleDoublePress(int32_t x, int32_t y);
    void HandleLongPress(int32_t x, int32_t y);
    CGUIObject* HitTest(int32_t x, int32_t y);

    CGUIObject* previousHighlighted_ = nullptr;
    CGUIObject* focused_ = nullptr;
    CGUIObject* highlighted_ = nullptr;
    CGUIObject* pressed_ = nullptr;
    CGUIObject* underPointer_ = nullptr;
    CGUIObjectList<CGUIObject*> modalDialogs_;
    bool pointerDown_ = false;
    bool secondButton_ = false;
    int32_t lastPointerX_ = 0;
    int32_t lastPointerY_ = 0;
    bool pointerMode_ = true;
    bool inputBlocked_ = false;
    CGUIObject* dispatchCursor_ = nullptr;
};
