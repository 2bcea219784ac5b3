#pragma once
// The bodies of the controller's route calculation workers. Each takes the controller as its
// argument, holds the calculation lock for its whole run and always ends through the common
// end (the map control manager told that the calculation finished).
#include <cstdint>

uint32_t RouteCalculationThread(void* controller);
uint32_t RoutePlanCalculationThread(void* controller);
uint32_t RouteSimulationThread(void* controller);
uint32_t DetourCalculationThread(void* controller);
uint32_t TMCRecalculationThread(void* controller);
