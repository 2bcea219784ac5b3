#pragma once
// The status bar's GPS icon state, from the GPS manager's current position object:
// {1, 0} without one, {0, 0} without receiver data, {4, reception} for a fix of the better
// kind, {2, reception} for other fixes, {1, 0} for the partial states.
#include <cstdint>
#include <functional>

#include "app/shell/CFormatter.h"
#include "foundation/pointers/IntfPtr.h"

class IGPSPosition;

struct StatusGPSRecord : FormatterRecord {
    int32_t state = 0;
    int32_t value = 0;
};

class CStatusGPSFormatter : public CFormatter {
public:
    static constexpr int32_t kNoReceiverData = 0;
    static constexpr int32_t kNoFix = 1;
    static constexpr int32_t kFix = 2;
    static constexpr int32_t kBetterFix = 4;
    // The fix quality of the better fix kind.
    static constexpr int16_t kBetterFixQuality = 1;
    // Both fix kinds give a position: whoever waits for a fix takes either.
    static constexpr bool IsFix(int32_t state) { return state == kFix || state == kBetterFix; }

    // Null when there is no position object.
    using PositionSource = std::function<quor::IntfPtr<IGPSPosition>()>;

    // Empty source: the navigation core's GPS manager.
    explicit CStatusGPSFormatter(PositionSource source = {});

    // Fills a StatusGPSRecord; always true.
    bool GetData(FormatterRecord& record) override;

private:
    PositionSource source_;
};
