#pragma once
// The nearby list popup's title: the name of the favourite POI category whose search is
// current, with a colon (record FavoritePoiTitle); false without such a search.
#include "app/formatters/search/CFavoritePoiTitleFormatter.h"

class CFastAccessPopupTitleFormatter final : public CFavoritePoiTitleFormatter {};
