/*
 * Names the overmap types without defining them, so headers can use pointers and references to
 * them without including each other.
 */
#pragma once
// Forward declarations of the POI overmap information and the extended POI manager.
#include "foundation/pointers/RefCntPtr.h"

// The bare template name is enough for the list aliases below; a member or local variable of such
// a list needs the full template.
template <typename T>
class CGUIObjectList;

class DynamicImageRegistry;
class ExtPoiCoreLink;
class ExtPoiManager;
class IPoiOvermapFiles;
class PoiInfoBlock;
class PoiInfoList;
class PoiInfoPage;
class PoiInfoPageBuilder;
class PoiOvermapInfo;
class PoiPageElement;
struct PoiInfoListEntry;
struct PoiOvermapDocuments;
struct PoiOvermapGeneral;

using PoiPageElementPtr = quor::RefCntPtr<PoiPageElement>;
using PoiInfoBlockPtr = quor::RefCntPtr<PoiInfoBlock>;
using PoiInfoPagePtr = quor::RefCntPtr<PoiInfoPage>;
using PoiPageElementList = CGUIObjectList<PoiPageElementPtr>;
using PoiInfoBlockList = CGUIObjectList<PoiInfoBlockPtr>;
using PoiInfoPageList = CGUIObjectList<PoiInfoPagePtr>;
