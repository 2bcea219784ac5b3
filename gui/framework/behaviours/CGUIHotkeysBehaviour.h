#pragma once
// Turns key presses that reach a dialog into clicks on controls inside it: a table maps
// key values to object IDs. Entries with the same key are tried in table order, so a
// later one can stand in for a control that is not available.
#include <cstdint>
#include <vector>

#include "gui/framework/CGUIAttachedBehaviour.h"

class CGUIHotkeysBehaviour : public CGUIAttachedBehaviour {
public:
    struct Entry {
        int32_t key;
        int32_t objectId;
        bool forced;  // clicked even when not available
    };

    explicit CGUIHotkeysBehaviour(CGUIObject* owner = nullptr) : CGUIAttachedBehaviour(owner) {}
    ~CGUIHotkeysBehaviour() override;

    // Class version, entry count, entries; appended to the table.
    void ReadFromStream() override;
    // Key presses (and type 0) go to HandleHotKeyContent; a failure there is logged and
    // answers false.
    bool DoUserEvent(CGUIEvent* event) override;
    // True when a control was clicked; a missing or plain owner or a missing control
    // logs and throws.
    bool HandleHotKeyContent(int32_t key);

    const std::vector<Entry>& GetEntries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};
