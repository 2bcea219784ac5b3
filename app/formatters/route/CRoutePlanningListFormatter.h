#pragma once
// The rows of the route-planning list: one per target of the route plan that has display
// lines, then the closing row; an empty plan gives its two fixed rows, the second greyed.
#include <cstdint>

#include "app/shell/CFormatter.h"
#include "foundation/lists/CGUIObjectList.h"
#include "foundation/strings/CGUIString.h"

struct RoutePlanningRow {
    CGUIString firstLine;
    CGUIString secondLine;
    // 1: shown greyed out and not focusable.
    uint8_t grayedOut = 0;
};

using RoutePlanningRowList = CGUIObjectList<RoutePlanningRow>;

class CRoutePlanningListFormatter final : public CFormatter {
public:
    static constexpr int32_t kEmptyPlanText = 338;
    static constexpr int32_t kEmptyPlanHintText = 339;
    static constexpr int32_t kClosingText = 44;
    static constexpr int kLinesPerTarget = 2;

    // Fills the empty list; a list that holds rows is logged and thrown (CGUIException),
    // unchanged. Without a route plan the list stays empty.
    void GetEntries(RoutePlanningRowList& rows);
    // The list is all there is to show.
    bool GetData(FormatterRecord&) override { return false; }
};
