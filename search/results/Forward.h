#pragma once
// Forward declarations of the search services' result registry and chain reader.
#include "foundation/pointers/CountedPtr.h"

class GeoResultProxy;
class ResultChainParser;

using GeoResultProxyPtr = CountedPtr<GeoResultProxy>;
