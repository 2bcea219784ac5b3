#pragma once
// The traffic receiver's status popup: frequency and state texts, the two traffic settings
// as settings controls, and in the device edition the reception level and the station
// search buttons.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CNavSettingsControl;
class CSettingsListEntry;

class CTMCStatusPopupFillerBase : public CBaseFillerCmd {
public:
    static constexpr int32_t kScanControl = 485;
    static constexpr int32_t kSecondControl = 486;
    static constexpr int32_t kFrequencyText = 481;
    static constexpr int32_t kStateText = 482;
    static constexpr int32_t kLevel = 992;
    static constexpr int32_t kSeekDown = 479;
    static constexpr int32_t kSeekUp = 480;
    // The settings control mode of a control filled with entries.
    static constexpr int32_t kEntriesMode = 3;

    void Do() override;

protected:
    CTMCStatusPopupFillerBase(int32_t objectId, std::unique_ptr<CFormatter> formatter, const char* className,
                              bool deviceEdition);

private:
    void Fill();
    [[noreturn]] void FailWith(const char* message) const;
    // The row's label, state and, for a single selection, its values; false for another kind.
    bool ShowRow(CNavSettingsControl& control, const CSettingsListEntry& row, uint32_t entryIndex);

    const char* className_;
    bool deviceEdition_;
};

// Filled for the popup handler (popup 477).
class CTMCStatusPopupFillerCmd final : public CTMCStatusPopupFillerBase {
public:
    CTMCStatusPopupFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
        : CTMCStatusPopupFillerBase(objectId, std::move(formatter), "CTMCStatusPopupFillerCmd", false) {}
};

// The device edition's popup (1105), with the reception level and the search buttons.
class CZorvatTMCStatusPopupFillerCmd final : public CTMCStatusPopupFillerBase {
public:
    CZorvatTMCStatusPopupFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
        : CTMCStatusPopupFillerBase(objectId, std::move(formatter), "CZorvatTMCStatusPopupFillerCmd", true) {}
};

// The traffic information selection popup: the filter buttons with their message counts.
class CTMCInformationSelectionFillerCmd final : public CBaseFillerCmd {
public:
    static constexpr int32_t kPopupMarker = 433;
    static constexpr int32_t kFilterCount = 5;

    CTMCInformationSelectionFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);
    void Do() override;

private:
    void Fill();
};
