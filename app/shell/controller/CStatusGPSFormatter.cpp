#include "app/shell/controller/CStatusGPSFormatter.h"

#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/position/IGPSPosition.h"
#include "navcore/core/RariDidCoreImpl.h"

namespace {

quor::IntfPtr<IGPSPosition> CorePosition() {
    if (!RariDidCoreImpl::HasInstance()) return nullptr;
    RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
    quor::IntfPtr<IGPSManager> manager = core ? core->GetGPSManager(false) : nullptr;
    return manager ? manager->GetPositionObject() : nullptr;
}

}  // namespace

CStatusGPSFormatter::CStatusGPSFormatter(PositionSource source) : source_(std::move(source)) {}

bool CStatusGPSFormatter::GetData(FormatterRecord& record) {
    auto* status = dynamic_cast<StatusGPSRecord*>(&record);
    if (status == nullptr) return false;
    status->state = kNoFix;
    status->value = 0;
    const quor::IntfPtr<IGPSPosition> position = source_ ? source_() : CorePosition();
    if (!position) return true;
    const int kind = position->GetFixKind();
    if (kind == IGPSPosition::kNoFix) {
        status->state = kNoReceiverData;
    } else if (kind == IGPSPosition::kFix) {
        status->state = position->GetFixQuality() == kBetterFixQuality ? kBetterFix : kFix;
        const GPSPositionData* data = position->GetData();
        status->value = data ? data->count : 0;
    }
    return true;
}
