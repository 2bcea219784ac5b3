#pragma once
// Forward declarations of the advice generator holder and the interfaces it calls.

struct AdviceParams;
class AdviceGeneratorHolder;
class AdviceGeneratorFactory;
class IAdviceGenerator;
class IAdviceList;
class NavServerConfig;
class RouteResult;
