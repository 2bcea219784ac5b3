#pragma once
// The switches to the device edition's POI searches in a city (dialog 75) and in a country
// (dialog 74): after the exchange the search state and next dialog of the search dialog,
// the keyboard, the OK button by language, and the input lists wired to their searches.
#include <cstdint>

#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"

class CZorvatSwitchToPoiSearchCityDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 75;

    CZorvatSwitchToPoiSearchCityDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId,
                                              const int32_t& triggerObjectId);
    void Do() override;
    int32_t GetTriggerObjectId() const { return triggerObjectId_; }

private:
    int32_t triggerObjectId_;
};

class CZorvatSwitchToPoiSearchNationDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 74;

    CZorvatSwitchToPoiSearchNationDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId,
                                                const int32_t& triggerObjectId);
    void Do() override;
    int32_t GetTriggerObjectId() const { return triggerObjectId_; }

private:
    int32_t triggerObjectId_;
};
