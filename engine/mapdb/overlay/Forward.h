#pragma once
// Forward declarations of the interfaces through which maps hand out their elements.
#include <cstdint>
#include <set>

#include "foundation/pointers/RefCntPtr.h"

class IMapElement;
class IMapShape;
class IElementIterator;
class IShapeIterator;
class IMapOverlay;
class MapDataComponentBase;
namespace MapDrawer {
class IMapDrawer;
class IDrawTarget;
class IDrawVisitor;
}  // namespace MapDrawer

// A set of 32-bit type codes.
using IntKeyMap = std::set<int32_t>;

using IMapElementPtr = quor::RefCntPtr<IMapElement>;
using IMapShapePtr = quor::RefCntPtr<IMapShape>;
using IElementIteratorPtr = quor::RefCntPtr<IElementIterator>;
using IShapeIteratorPtr = quor::RefCntPtr<IShapeIterator>;
