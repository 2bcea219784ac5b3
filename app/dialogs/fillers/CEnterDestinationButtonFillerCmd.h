#pragma once
// Gives a destination button one of two prepared commands, as the formatter's choice flag
// says, and discards the other. The button keeps the chosen one; a later run with both
// commands spent leaves the button alone.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CEnterDestinationButtonFillerCmd final : public CBaseFillerCmd {
public:
    // Both commands may be null; the command handler owns them, as every command.
    CEnterDestinationButtonFillerCmd(int32_t objectId, CGUICommand* whenSet, CGUICommand* whenClear,
                                     std::unique_ptr<CFormatter> formatter);

    void Do() override;

private:
    void Fill();

    CGUICommand* whenSet_;
    CGUICommand* whenClear_;
};
