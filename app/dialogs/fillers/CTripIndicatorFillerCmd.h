#pragma once
// The map screen's trip indicator (169): remaining distance and arrival time in its first
// info, or the whole indicator hidden. Acts only in the navigation view.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CTripIndicatorFillerCmd : public CBaseFillerCmd {
public:
    CTripIndicatorFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);

    void Do() override;

private:
    void Fill();
};
