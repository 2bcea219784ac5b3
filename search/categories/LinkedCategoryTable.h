#pragma once
// The open map's POI category table as a search reaches it through its core link: from the
// record link where the link is one, else from the map functionality. Null while the core
// is closed or the map has no table.
class IRariDidCoreLink;
class PoiCategoryTableImpl;

PoiCategoryTableImpl* LinkedCategoryTable(IRariDidCoreLink* link);
