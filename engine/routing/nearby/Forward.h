#pragma once
// Forward declarations of the map element searches around a position.
#include "foundation/pointers/RefCntPtr.h"

class GeoResult;
class IAreaNameSource;
class IElementSearchMap;
class IResultChainParser;
class IResultResolver;
class ResultAttributes;
class ResultElementResolver;
class ServerObjectCoreLink;

using GeoResultPtr = quor::RefCntPtr<GeoResult>;
