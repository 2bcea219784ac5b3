#pragma once
// The clock and the volume of the device's status bar: the local time with its AM/PM text
// (12-hour mode), and the loudspeaker volume on the volume control and the volume buttons.
#include <cstdint>
#include <memory>

#include "app/dialogs/fillers/CVolumeFillerCmd.h"
#include "app/shell/CBaseFillerCmd.h"

class CZorvatTimeFillerCmd final : public CBaseFillerCmd {
public:
    // The AM/PM text field beside the clock, in the clock's container.
    static constexpr int32_t kAmPmField = 641;

    CZorvatTimeFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);
    void Do() override;

private:
    void Fill();
};

class CZorvatVolumeFillerCmd final : public CVolumeFillerCmd {
public:
    // The volume buttons whose icons follow the volume.
    static constexpr int32_t kVolumeButtons[] = {152, 153, 809};
    static constexpr int32_t kMutedImage = 388;
    static constexpr int32_t kSoundImage = 405;
    static constexpr int32_t kSoundGrayedImage = 406;

    CZorvatVolumeFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);
    void Do() override;

private:
    void Fill();
};
