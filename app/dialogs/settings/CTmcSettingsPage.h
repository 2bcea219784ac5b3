#pragma once
// The traffic message page (type 5): how the tuner finds the traffic station, applied to
// the tuner as soon as it is chosen, and whether traffic messages recalculate the route,
// handed to the traffic manager when the page is saved.
#include <optional>

#include "foundation/settings/CSettingsPage.h"

class CIntSettingsItem;

class CTmcSettingsPage final : public CSettingsPage {
public:
    static constexpr int kPageType = 5;
    static constexpr int kScanLabel = 241;
    static constexpr int kScanEntry = 664;
    static constexpr int kRecalculationLabel = 244;
    static constexpr int kRecalculationEntry = 665;

    CTmcSettingsPage();

    int GetPageType() const override { return kPageType; }
    // A newly chosen scan mode is sent to the tuner and written; always true.
    bool UpdateRows(SettingsRowList& rows) override;
    // Nothing when clean; else the items, the recalculation mode and the files. True.
    bool Save() override;

private:
    void ApplyScanMode(int mode);

    CIntSettingsItem* scanModes_ = nullptr;
    // Unknown when the setting could not be read: the first build applies the row's mode.
    std::optional<int> currentScanMode_;
};
