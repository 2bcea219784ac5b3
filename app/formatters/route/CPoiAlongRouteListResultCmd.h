#pragma once
// The list popups' callback in the search for POIs along the route: a chosen entry becomes
// the search selection and is committed; then the flow's next step runs and the list's
// search is taken away.
#include <cstdint>

#include "app/formatters/input/CSearchResultCallbackCmd.h"

class CPoiAlongRouteListResultCmd final : public CSearchResultCallbackCmd {
public:
    // 1 the categories along the route, 2 the subcategories of the chosen one.
    explicit CPoiAlongRouteListResultCmd(int32_t step) : step_(step) {}
    void Do() override;

private:
    int32_t step_;
};
