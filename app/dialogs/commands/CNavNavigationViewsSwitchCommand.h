#pragma once
// Shows one of the five navigation views (0 to 4) of the map dialog in navigation mode; in
// another map mode nothing changes.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavNavigationViewsSwitchCommand final : public CGUICommand {
public:
    explicit CNavNavigationViewsSwitchCommand(int32_t view) : CGUICommand(0), view_(view) {}
    void Do() override;

    int32_t GetView() const { return view_; }

private:
    void SwitchView();

    int32_t view_;
};
