#include "app/formatters/map/CDirectionFieldFormatter.h"

#include "app/formatters/status/GpsPositionSource.h"
#include "engine/routing/position/GPSPositionData.h"
#include "engine/routing/position/IGPSPosition.h"

namespace {
constexpr int kDirectionValidFix = 2;
constexpr int32_t kHalfStep = 23;
constexpr int32_t kStep = 45;
constexpr int32_t kSteps = 8;
}  // namespace

int32_t DirectionIndexOfHeading(int32_t heading) {
    const int32_t step = (heading + kHalfStep) / kStep;
    if (step >= 1 && step < kSteps) return step;
    if (step == 0 || step == kSteps) return 0;
    return -1;
}

bool CDirectionFieldFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<DirectionFieldData*>(&record);
    if (data == nullptr) return false;
    quor::IntfPtr<IGPSPosition> position = CurrentGpsPosition();
    const GPSPositionData* fix = position && position->GetFixKind() == kDirectionValidFix ? position->GetData() : nullptr;
    if (fix == nullptr) {
        data->direction = kNoFix;
        return true;
    }
    const int32_t index = DirectionIndexOfHeading(fix->heading);
    if (index >= 0) data->direction = index;
    return true;
}
