#pragma once
// The root of the GUI object tree. This part holds what input handling needs of it: the
// one instance, the quit request, the first focus and the directional focus move with
// the state of its search; the services and the main loop build on it.
#include <cstdint>

#include "foundation/lists/CGUIObjectList.h"
#include "gui/framework/CGUICompositeObject.h"

class CGUI : public CGUICompositeObject {
public:
    // Directions of MoveFocus and of the directional search.
    enum Direction : int32_t { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };

    // No parent. A second root logs and throws.
    CGUI(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height, const int32_t& objectId);
    ~CGUI() override;

    // The one root, or none.
    static CGUI* GetInstance();

    // The composite's first focus; when nothing took it, the handler's focus is cleared.
    bool FocusFirstObject() override;
    // Ends the main loop after the iteration in progress.
    virtual void Quit();
    bool IsRunning() const { return running_; }
    // True when an object took the focus: the neighbour ID first, then the nearest
    // candidate in the direction that accepts it.
    bool MoveFocus(int32_t direction);

    // The directional search's state, kept here for CollectFocusCandidate.
    uint32_t GetBestDistance() const { return bestDistance_; }
    uint32_t GetLowerBound() const { return lowerBound_; }
    CGUIObject* GetBestCandidate() const { return bestCandidate_; }
    void SetBestCandidate(CGUIObject* candidate, uint32_t distance);
    void ClearBestCandidate() { bestCandidate_ = nullptr; }
    bool IsRefusedCandidate(CGUIObject* object) const { return refused_.Contains(object); }

private:
    void ResetSearch();

    bool running_ = false;
    bool suspended_ = false;
    uint32_t bestDistance_ = UINT32_MAX;
    CGUIObject* bestCandidate_ = nullptr;
    uint32_t lowerBound_ = 0;
    CGUIObjectList<CGUIObject*> refused_;
};
