/*
 * Lets headers name the database's classes and its counted pointer without including their
 * definitions.
 */
#pragma once
// Forward declarations of the map database.
#include "foundation/pointers/RefCntPtr.h"

class MapDatabase;
class MapElement;
class MapShapeView;
class OwnedMapShape;
class RectCursor;
class CodeRangeCursor;
struct SignpostEntry;

using MapDatabasePtr = quor::RefCntPtr<MapDatabase>;

namespace RetrievalEngine {
class IRetrievalEngine;
}
