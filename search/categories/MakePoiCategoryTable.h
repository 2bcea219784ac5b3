#pragma once
// What the navigation core's map link hands the map functionality when it first asks for
// the category table.
#include <memory>

#include "foundation/components/IRariDidCoreLink.h"
#include "foundation/pointers/IntfPtr.h"

class PoiCategoryTable;

std::shared_ptr<PoiCategoryTable> MakePoiCategoryTable(quor::IntfPtr<IRariDidCoreLink> link);
