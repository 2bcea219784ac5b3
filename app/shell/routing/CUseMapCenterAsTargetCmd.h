#pragma once
// Takes the map element under the map centre as the last target, and its country or federal
// state as the context of address entry.
#include "gui/framework/CGUICommand.h"

class CUseMapCenterAsTargetCmd final : public CGUICommand {
public:
    void Do() override;
};
