#pragma once
// Forward declarations of route plans and the catalogue of saved routes.
#include "foundation/pointers/IntfPtr.h"

class IRouteFileIterator;
class IRouteManager;
class IRouteStorage;
class RouteFileIterator;
class RouteManagerImpl;
class RoutePlanCoreLink;
class RouteStorage;

using IRouteFileIteratorPtr = quor::IntfPtr<IRouteFileIterator>;
using IRouteManagerPtr = quor::IntfPtr<IRouteManager>;
using IRouteStoragePtr = quor::IntfPtr<IRouteStorage>;
