#pragma once
// One advice of the guidance's advice list as routing reads it: its texts, where it stands
// on the route, its lanes and its sign post. The guidance builds the advices; the further
// read operations join in their order when it does.
#include <cstdint>
#include <string>

#include "engine/mapdb/route/IRouteIterator.h"
#include "engine/routing/display/LaneInfo.h"

// The sign post an advice announces; id -1 when there is none.
struct SignpostBlock {
    bool found = false;
    int32_t id = -1;
    std::wstring text;
    std::wstring shortText;
    std::wstring extraText;
};

class IAdvice {
public:
    // Marks the arrival at a target in an advice's texts.
    static constexpr wchar_t kArrivalMark = L'@';

    virtual ~IAdvice() = default;
    // Texts may be null. A "@" marks the arrival at a target; only what stands before the
    // first one is shown or spoken.
    virtual const wchar_t* GetDisplayText() const = 0;
    virtual const wchar_t* GetSpokenText() const = 0;
    // A walk standing at the advice's place on the route (null when the advice has none).
    virtual void GetCursor(RouteIteratorPtr& out) const = 0;
    virtual const LaneInfo* GetLaneInfo() const = 0;
    virtual const SignpostBlock* GetSignpost() const = 0;
};
