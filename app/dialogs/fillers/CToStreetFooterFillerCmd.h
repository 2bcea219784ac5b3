#pragma once
// The lower line of the map screen's street footer (170): the street the route leads into.
// Three instances share the line, each queued by another event.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CToStreetFooterFillerCmd : public CBaseFillerCmd {
public:
    CToStreetFooterFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);

    void Do() override;
};
