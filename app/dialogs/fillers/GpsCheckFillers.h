#pragma once
// The map screen's small check fillers: the centre-on-position button grayed without a GPS
// fix, object 154 grayed while a route is calculated, the one-shot GPS check that starts
// a route calculation (or the route to the picked target) once there is a fix, and the
// one-shot check that starts the route simulation or tells why it cannot.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CCenterGPSFillerCmd : public CBaseFillerCmd {
public:
    CCenterGPSFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);
    void Do() override;
};

class CCheckCalculationFillerCmd : public CBaseFillerCmd {
public:
    CCheckCalculationFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);
    void Do() override;
};

class CCheckGPSSignalFillerCmd : public CBaseFillerCmd {
public:
    // Starts the route calculation and returns to the navigation view.
    static constexpr int32_t kCalculateRoute = 0;
    // Takes the picked target as the destination and calculates the route to it.
    static constexpr int32_t kRouteToPickedTarget = 1;
    static constexpr int32_t kToolboxButton = 155;
    // The map control command that closes the toolbox and changes the map mode.
    static constexpr int32_t kCloseToolboxControl = 11;

    // No target object: the filler runs once.
    CCheckGPSSignalFillerCmd(std::unique_ptr<CFormatter> formatter, int32_t action);
    void Do() override;

    int32_t GetAction() const { return action_; }

private:
    void Check();
    void WaitForFix();

    int32_t action_;
};

class CCheckSimulationFillerCmd : public CBaseFillerCmd {
public:
    CCheckSimulationFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);
    void Do() override;

private:
    void Check();
};
