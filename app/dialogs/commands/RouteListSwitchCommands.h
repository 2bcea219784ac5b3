#pragma once
// The switches to the device edition's stored-route dialogs: the route list from which a
// route is loaded (81) and the one in which routes are deleted (79, in two presentations
// chosen by the button that led to it). Both fill the route list 983 from the search
// manager's information provider.
#include <cstdint>

#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"

class CZorvatSwitchToLoadRouteCommand final : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 81;

    CZorvatSwitchToLoadRouteCommand(const int32_t& oldDialogId, const int32_t& parentObjectId);
    // Throws nothing: a failure is logged and the user goes back to the old dialog.
    void Do() override;

private:
    void Wire();
};

class CZorvatSwitchToDeleteRoutesDialogCommand final : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 79;
    static constexpr int32_t kDeletePresentation = 985;
    static constexpr int32_t kSecondPresentation = 984;

    CZorvatSwitchToDeleteRoutesDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId,
                                             const int32_t& presentation);
    // A missing panel 985 (or, in a presentation, one of its objects) is logged and thrown.
    void Do() override;
    int32_t GetPresentation() const { return presentation_; }

private:
    int32_t presentation_;
};

// Queues the provider's search that fills the route list 983.
void QueueRouteListFill();
