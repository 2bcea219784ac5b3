#pragma once
// The switches to the device edition's single-purpose dialogs: the country information page
// (106), the list of destinations to delete (90), the demo (87, or 108 on device model 1)
// and the disclaimer of a first start (107).
#include <cstdint>

#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"

class CZorvatSwitchToCountryInfoDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 106;

    CZorvatSwitchToCountryInfoDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId);
    void Do() override;
};

class CZorvatSwitchToDeleteRecentTargetsDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 90;

    CZorvatSwitchToDeleteRecentTargetsDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId);
    // A missing list container (1113) is logged and thrown.
    void Do() override;
};

class CZorvatSwitchToDemoDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 87;

    CZorvatSwitchToDemoDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId);
    void Do() override;

protected:
    CZorvatSwitchToDemoDialogCommand(const int32_t& oldDialogId, const int32_t& newDialogId,
                                     const int32_t& parentObjectId);
};

class CZorvatSwitchToDemoModel1DialogCommand : public CZorvatSwitchToDemoDialogCommand {
public:
    static constexpr int32_t kDialogId = 108;

    CZorvatSwitchToDemoModel1DialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId);
};

class CZorvatSwitchToDisclaimerDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 107;
    // 15 s, in 16.16 milliseconds.
    static constexpr int32_t kButtonDelay = 15000 << 16;

    CZorvatSwitchToDisclaimerDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId);
    // A missing page (1148) or button (1129) is logged and thrown.
    void Do() override;
};
