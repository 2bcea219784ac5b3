#pragma once
// Forward declarations of the ADAS records and POI descriptions.
#include "foundation/pointers/RefCntPtr.h"

class AdasInfo;
class AdasTextIterator;
class PoiDescription;
struct AdasGroupEntry;
struct AdasSignRef;
struct AdasTextEntry;

using AdasInfoPtr = quor::RefCntPtr<AdasInfo>;
using AdasTextIteratorPtr = quor::RefCntPtr<AdasTextIterator>;
using PoiDescriptionPtr = quor::RefCntPtr<PoiDescription>;
