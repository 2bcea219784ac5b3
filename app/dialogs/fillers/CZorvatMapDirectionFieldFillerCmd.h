#pragma once
// The direction line of the map screen's speed field (173): the compass direction of
// travel, or the line hidden without a fix. Runs in every map mode.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CZorvatMapDirectionFieldFillerCmd : public CBaseFillerCmd {
public:
    // Texts 95 to 102: north, then clockwise in steps of 45 degrees.
    static constexpr int32_t kNorthTextId = 95;
    static constexpr int32_t kDirectionCount = 8;

    CZorvatMapDirectionFieldFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);

    void Do() override;

private:
    void Fill();
};
