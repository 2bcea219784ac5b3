#pragma once
// Picks the source of the route-list dialog (0 the stored targets, 1 and 2 routes, with an
// optional folder); other kinds change nothing. Removes itself after its run.
#include <cstdint>
#include <string>

#include "gui/framework/CGUICommand.h"

class CSelectRouteListCmd : public CGUICommand {
public:
    CSelectRouteListCmd(int32_t kind, std::wstring folder) : CGUICommand(0), kind_(kind), folder_(std::move(folder)) {}
    void Do() override;

private:
    int32_t kind_;
    std::wstring folder_;
};
