#pragma once
// Passes the key events of its object on to the behaviour of another object of the GUI
// tree, named by object ID in the dialog file, so that keys pressed while one object has
// the focus reach the hotkey table of a composite elsewhere.
#include <cstdint>

#include "gui/framework/CGUIAttachedBehaviour.h"

class CNavHotkeysIndirectBehaviour : public CGUIAttachedBehaviour {
public:
    // Indirect behaviours passing an event on to each other stop at this depth.
    static constexpr int32_t kMaxDepth = 8;

    CNavHotkeysIndirectBehaviour() = default;
    explicit CNavHotkeysIndirectBehaviour(int32_t targetId) : targetId_(targetId) {}

    // Class version (at most 1), target object ID.
    void ReadFromStream() override;
    // Key-down events (and type 0): the target's behaviour's answer; every failure is
    // logged and answers false.
    bool DoUserEvent(CGUIEvent* event) override;

    int32_t GetTargetID() const { return targetId_; }

private:
    int32_t targetId_ = 0;
};
