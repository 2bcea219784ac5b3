#pragma once
// Forward declarations of the routing component and the services it calls.
#include <memory>

class IAdvice;
class IAppFunctionality;
class IMapControl;
class IRouteCalculationDrawer;
class IRouting;
class RoutingCoreLink;
class RoutingEvents;
class RoutingImpl;
class RoutingTaskThread;
class SignPostInfo;
struct SignpostBlock;
struct JunctionViewRecord;
struct Pictogram;
struct SpeedLimitData;
struct SpeedLimitInfo;

using IAdvicePtr = std::shared_ptr<IAdvice>;
