#pragma once
// The device edition's destination menus: the menu of destination sources (99) and its
// second page (100), and the same menus for adding a stop to the route plan (101, drawn
// from dialog 99's file, and 102). Each stops the status bar's updates first.
#include <cstdint>

#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"

class CZorvatSwitchToDestinationMenuCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 99;
    static constexpr int32_t kRootObject = 1061;

    explicit CZorvatSwitchToDestinationMenuCommand(const int32_t& oldDialogId);
    void Do() override;

    int32_t GetTriggerObjectId() const { return triggerObjectId_; }

private:
    int32_t triggerObjectId_ = 0;
};

class CZorvatSwitchToRouteStopMenuCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 101;
    static constexpr int32_t kLoadedDialogId = 99;

    explicit CZorvatSwitchToRouteStopMenuCommand(const int32_t& oldDialogId);
    void Do() override;

    int32_t GetTriggerObjectId() const { return triggerObjectId_; }

private:
    // Rearranges dialog 99 into the stop menu.
    void Wire();

    int32_t triggerObjectId_ = 0;
};

class CZorvatSwitchToMoreDestinationsCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 100;
    static constexpr int32_t kRootObject = 1062;

    // The second value is not used.
    CZorvatSwitchToMoreDestinationsCommand(const int32_t& oldDialogId, const int32_t& unused,
                                           const int32_t& triggerObjectId);
    void Do() override;

    int32_t GetTriggerObjectId() const { return triggerObjectId_; }

protected:
    CZorvatSwitchToMoreDestinationsCommand(const int32_t& oldDialogId, const int32_t& newDialogId,
                                           const int32_t& triggerObjectId, bool routeStops);

private:
    int32_t triggerObjectId_;
    bool routeStops_ = false;
};

class CZorvatSwitchToMoreRouteStopsCommand : public CZorvatSwitchToMoreDestinationsCommand {
public:
    static constexpr int32_t kDialogId = 102;

    CZorvatSwitchToMoreRouteStopsCommand(const int32_t& oldDialogId, const int32_t& unused,
                                         const int32_t& triggerObjectId);
};

namespace destinationmenus {
// A position is known: a fix, or a last position other than (0, 0). With strict, the
// position object must also be there and report a fix.
bool PositionAvailable(bool strict);
}  // namespace destinationmenus
