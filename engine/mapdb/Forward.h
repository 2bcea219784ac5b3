/*
 * Names the map database's classes and structs without defining them, and gives short names to the
 * counted pointers that hold some of them. The aliases alone need no complete type. Code that
 * calls into an object, or creates one, must include the header that defines it. A new alias needs
 * its class declared above it.
 */
#pragma once
// Forward declarations of the map database, for headers that only pass its objects around.
#include "foundation/pointers/RefCntPtr.h"

class FileCache;
class BlockCache;
class CachedFile;
class MappedCachedFile;
class BlockCachedFile;
class CachedFileObserver;
class DirtyBlockMarker;
class FsrPage;
class FsrFieldList;
class FsrKeyComparator;
class FsrPageIndex;
class FsrFile;
class FsrIterator;
class FsrCursor;
class FsrRecordCursor;
class FsrKeyValue;
class FsxFile;
class FsxCursor;
class TimeZoneInfoPtr;
struct TimeZoneInfo;
class ElementStore;
class ElementResultSet;
class ElementShape;
struct ElementType;
class PageLruCache;
class AreaDatabase;
class AreaTree;
class AreaCrossIndex;
struct AreaRecord;
class IAreaNameFiles;

using FileCachePtr = quor::RefCntPtr<FileCache>;
using CachedFilePtr = quor::RefCntPtr<CachedFile>;
using FsrPagePtr = quor::RefCntPtr<FsrPage>;
using CachedFileObserverPtr = quor::RefCntPtr<CachedFileObserver>;
using FsrFieldListPtr = quor::RefCntPtr<FsrFieldList>;
using FsrKeyComparatorPtr = quor::RefCntPtr<FsrKeyComparator>;
