#pragma once
// The text-changed command of the load-route dialog's name input: has the search manager's
// information provider look the typed text up and refills the list with what it finds,
// then queues the dialog's shared filler as every list search command does.
#include <cstdint>

#include "app/dialogs/navigation/CNavListSearchCommand.h"

class CRouteNameSearchCmd final : public CNavListSearchCommand {
public:
    explicit CRouteNameSearchCmd(int32_t value) : value_(value) {}
    void Do() override;

    int32_t GetValue() const { return value_; }

private:
    int32_t value_;
};
