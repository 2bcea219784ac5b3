#pragma once
// What the route-planning screen and the simulation dialog show of the route plan.
#include <array>
#include <cstdint>

#include "app/shell/CFormatter.h"
#include "foundation/strings/CGUIString.h"

struct RoutePlanInfoRecord : FormatterRecord {
    // 0 while guidance is active, 1 otherwise.
    int32_t guidanceState = 1;
    // The target marked on the map.
    std::array<CGUIString, 3> lines;
    int32_t listCaption = 0;
};

class CRoutePlanInfoFormatter final : public CFormatter {
public:
    static constexpr int32_t kPlanCaption = 768;
    static constexpr int32_t kEmptyPlanCaption = 765;

    // Caption and state are written first; false without a target on the map.
    bool GetData(FormatterRecord& record) override;
};

struct SimulationDistanceRecord : FormatterRecord {
    CGUIString text;
};

class CSimulationDistanceFormatter final : public CFormatter {
public:
    static constexpr const wchar_t* kMaxDistKey = L"/Settings/Simulation/MaxDist";
    static constexpr int32_t kDefaultMaxDist = 100000;
    static constexpr int32_t kSinglePointText = 553;
    static constexpr int32_t kTooLongText = 594;
    static constexpr int32_t kTooLongTailText = 595;

    // False without a route plan; a plan within the maximum leaves the text as it was.
    bool GetData(FormatterRecord& record) override;
};
