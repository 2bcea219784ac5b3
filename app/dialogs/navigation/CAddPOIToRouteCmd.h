#pragma once
// A POI button along the route runs the same chain as any listed destination.
#include "app/dialogs/navigation/CNavNavigateToResultCmd.h"

using CAddPOIToRouteCmd = CNavNavigateToResultCmd;
