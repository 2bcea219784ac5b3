/*
 * Creates a category table and gives it the core link before handing it out.
 */
#include "search/categories/MakePoiCategoryTable.h"

#include "search/categories/PoiCategoryTableImpl.h"

std::shared_ptr<PoiCategoryTable> MakePoiCategoryTable(quor::IntfPtr<IRariDidCoreLink> link) {
    auto table = std::make_shared<PoiCategoryTableImpl>();
    table->SetCoreLink(std::move(link));
    return table;
}
