#pragma once
// The block dialog (182): its six buttons labelled with the blocking distances, and the
// map interface's six block meters set to them. Runs once per opening of the dialog.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CBlockDlgFillerCmd : public CBaseFillerCmd {
public:
    static constexpr int32_t kFirstButton = 197;

    CBlockDlgFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);

    // Removes itself after the run, also after a failure.
    void Do() override;

private:
    void Fill();
};
