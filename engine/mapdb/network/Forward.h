#pragma once
// Forward declarations of the road-graph store, its streams and its cursors.

struct GraphAddress;
struct NodeRef;
class IMapFileStream;
class Win32Stream;
class SfsStream;
class CrtStream;
class SfsBufferStream;
class NodeRecord;
class CachedPage;
class GraphPageCache;
class RoadGraphStore;
class PagedRoadGraphStore;
class LoadedRoadGraphStore;
class RoadGraphLevels;
class GeometryProvider;
class PageIndexTree;
class NodePosition;
class RecordWalker;
class AreaWalker;
class NodeCursor;
class LinkCursor;
class PathSource;
class AttributeBlock;
class PathEntryIterator;
class ConditionIterator;
