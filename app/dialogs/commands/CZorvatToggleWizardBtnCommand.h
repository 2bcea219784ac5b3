#pragma once
// Switches a wizard between its two presentations 3 and 4 (house number and crossing):
// the icons swap, one view goes and the other comes to the front with the focus.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CZorvatToggleWizardBtnCommand final : public CGUICommand {
public:
    static constexpr int32_t kFirstImage = 474;
    static constexpr int32_t kSecondImage = 475;

    CZorvatToggleWizardBtnCommand() : CGUICommand(0) {}

    // Version (0 or 1), first icon, second icon, an unused int, wizard, panel, the views of
    // presentations 3 and 4, top object.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetWizard() const { return wizard_; }

private:
    int32_t firstIcon_ = 0;
    int32_t secondIcon_ = 0;
    int32_t unused_ = 0;
    int32_t wizard_ = 0;
    int32_t panel_ = 0;
    int32_t view3_ = 0;
    int32_t view4_ = 0;
    int32_t top_ = 0;
};
