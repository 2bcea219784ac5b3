#pragma once
// Which of an element's areas carries a given name.
#include <vector>

#include "engine/mapdb/areas/AreaId.h"

class IAreaNameSource;
class IMapElement;

// The first id of ids (ids of -1 skipped) whose area name equals name under the primary
// collation; -1 without a name source or with a null or empty name.
AreaId FindAreaIdByName(const std::vector<AreaId>& ids, const wchar_t* name, IAreaNameSource* areas);
// Over the element's areas of kinds 2, 1 and 20 joined in that order: the one named name,
// else the first of them; -1 when there is none or without element or name source.
AreaId PickAreaIdByName(IMapElement* element, const wchar_t* name, IAreaNameSource* areas);
