#pragma once
// The traffic dialogs' one-shot commands; each leaves the command handler at the end of
// its run.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

// Remembers the message that the next map command shows.
class CSetTmcMessageToShowCmd final : public CGUICommand {
public:
    explicit CSetTmcMessageToShowCmd(uint32_t key) : CGUICommand(0), key_(key) {}
    void Do() override;
    uint32_t GetKey() const { return key_; }

private:
    uint32_t key_;
};

// Sets the user's avoid choice for one message (compare form) or flips it.
class CToggleTMCMessageCmd final : public CGUICommand {
public:
    // Leaves the message avoided (avoid) or not, as far as its kind allows.
    CToggleTMCMessageCmd(uint32_t key, bool avoid) : CGUICommand(0), key_(key), avoid_(avoid), compare_(true) {}
    explicit CToggleTMCMessageCmd(uint32_t key) : CGUICommand(0), key_(key) {}
    void Do() override;

    uint32_t GetKey() const { return key_; }
    bool IsAvoid() const { return avoid_; }
    bool IsCompare() const { return compare_; }

private:
    uint32_t key_;
    bool avoid_ = false;
    bool compare_ = false;
};

// Applies the user's avoid choices, unless messages colliding with the route wait.
class CApplyTMCChangesCmd final : public CGUICommand {
public:
    CApplyTMCChangesCmd() : CGUICommand(0) {}
    void Do() override;
};

// Chooses the traffic dialog's list mode; modes outside 0 to 4 are ignored.
class CSetTMCListModeCmd final : public CGUICommand {
public:
    explicit CSetTMCListModeCmd(int32_t mode) : CGUICommand(0), mode_(mode) {}
    void Do() override;
    int32_t GetMode() const { return mode_; }

private:
    int32_t mode_;
};
