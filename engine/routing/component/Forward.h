/*
 * Lets headers name these types by pointer or reference without including their definitions;
 * IAdvicePtr can be declared on the incomplete IAdvice, since shared_ptr needs the full type only
 * where it takes over a raw pointer.
 */
#pragma once
// Forward declarations of the routing component and the services it calls.
#include <memory>

class AnimatedRouteCalculationDrawer;
class IAdvice;
class IAppFunctionality;
class IDrawingContext;
class IRouteDrawingContext;
class IRouteDrawingSurface;
class IMapControl;
class IMapControlManager;
class INavAppController;
class IRouteCalculationDrawer;
class IRouteCalculationProgress;
class IRouting;
class MapControlListener;
class RouteAdviceList;
struct RouteAdviceEntry;
struct VoiceInfo;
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
