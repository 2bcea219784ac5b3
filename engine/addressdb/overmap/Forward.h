#pragma once
// Forward declarations of the overmap drawer and its parts.
#include "foundation/pointers/RefCntPtr.h"

class OvermapDrawer;
class OvermapRegistry;
class OvermapEntry;
class OvermapElement;
class OvermapVisitor;
class MergedElementIterator;
class MergedIdCursor;

using OvermapDrawerPtr = quor::RefCntPtr<OvermapDrawer>;
