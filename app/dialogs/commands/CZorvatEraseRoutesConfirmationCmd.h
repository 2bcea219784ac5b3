#pragma once
// The erase button (1111) of the delete-routes dialog: counts the checked routes and asks
// before an erase command deletes them.
#include <cstdint>
#include <string>

#include "gui/framework/CGUICommand.h"

class CZorvatEraseRoutesConfirmationCmd final : public CGUICommand {
public:
    static constexpr int32_t kRouteList = 983;
    static constexpr int32_t kOneRouteText = 1035;
    static constexpr int32_t kRoutesText = 997;
    static constexpr int32_t kCancelText = 29;
    static constexpr int32_t kEraseText = 113;
    static constexpr size_t kMessageLimit = 256;

    CZorvatEraseRoutesConfirmationCmd() : CGUICommand(0) {}

    void ReadFromStream() override;
    void Do() override;
};

// The question for that many checked routes, from the loaded language's texts.
std::wstring EraseRoutesQuestion(int32_t checked);
