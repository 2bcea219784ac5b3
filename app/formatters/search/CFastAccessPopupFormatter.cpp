/*
 * Defines constructor and destructor where the included GeoResultProxy header is visible.
 */
#include "app/formatters/search/CFastAccessPopupFormatter.h"

#include "search/results/GeoResultProxy.h"

CFastAccessPopupFormatter::CFastAccessPopupFormatter() = default;
CFastAccessPopupFormatter::~CFastAccessPopupFormatter() = default;
