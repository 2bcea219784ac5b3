#pragma once
// Shows the on-screen keyboard (object 341) with its first layout, the keyboard itself
// disabled so that only its keys take clicks, or hides it (layout 0).
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavShowHideKeyboardCmd : public CGUICommand {
public:
    static constexpr int32_t kKeyboardObjectId = 341;

    explicit CNavShowHideKeyboardCmd(bool show) : CGUICommand(0), show_(show) {}
    void Do() override;
    bool Shows() const { return show_; }

private:
    bool show_;
};
