#pragma once
// An entry of the address book's options popup: option 0 makes the stored destination
// selected in the search manager the home address; the other options do nothing here.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavAddressBookOptionsCmd final : public CGUICommand {
public:
    static constexpr int32_t kSetHome = 0;

    CNavAddressBookOptionsCmd() : CGUICommand(0) {}
    // The command (may be null) is owned and never run.
    CNavAddressBookOptionsCmd(int32_t option, CGUICommand* command)
        : CGUICommand(0), option_(option), command_(command) {}
    ~CNavAddressBookOptionsCmd() override;

    // Version, option, command.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetOption() const { return option_; }
    CGUICommand* GetCommand() const { return command_; }

private:
    int32_t option_ = 0;
    CGUICommand* command_ = nullptr;
};
