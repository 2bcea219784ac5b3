#pragma once
// The signpost header of the navigation view (172): the sign of the next manoeuvre, or,
// while there is none, the status indicator (305) in its place. The header goes with its
// filler.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CHeaderFillerCmd : public CBaseFillerCmd {
public:
    static constexpr int32_t kHeaderObject = 172;
    static constexpr int32_t kStatusIndicatorObject = 305;

    CHeaderFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);
    // Hides a visible header and re-stacks its parent.
    ~CHeaderFillerCmd() override;

    void Do() override;

private:
    void Fill();
};
