#pragma once
// The schematic view's pictures (which lower object shows, its distance and progress bar),
// the scrolling mode's focus point handed to the map once per mode change, and the
// additional map popup's filler, which fills nothing and leaves with its popup.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CSchematicFillerCmd : public CBaseFillerCmd {
public:
    static constexpr int32_t kUpperSchematic = 177;
    // By layout 0, 1 and 2; 176 is the destination-reached picture without texts.
    static constexpr int32_t kLowerObjects[3] = {176, 175, 174};

    CSchematicFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);
    void Do() override;
};

class CScrollingModeFillerCmd : public CBaseFillerCmd {
public:
    CScrollingModeFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);
    void Do() override;
};

class CMapPopupAdditionalFillerCmd : public CBaseFillerCmd {
public:
    CMapPopupAdditionalFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);
    // Only the base step: the filler ends once its popup has gone.
    void Do() override;
};
