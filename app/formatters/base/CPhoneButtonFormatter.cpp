#include "app/formatters/base/CPhoneButtonFormatter.h"

#include <string>

#include "app/formatters/base/PhoneEntry.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/components/BluetoothAccess.h"
#include "libs/hwabstraction/BluetoothPhone.h"

namespace {

// The contact text of the current target while guidance runs to a POI; empty otherwise.
std::wstring CurrentPoiContactText() {
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    if (!controller || !controller->Core().IsGuidanceActive()) return {};
    const IRouteManagerPtr plan = controller->GetRouteManager();
    ITargetPtr target;
    if (!plan || !plan->GetCurrentTarget(&target) || !target) return {};
    const GeoResultPtr result = target->GetSearchResult(false);
    if (!result || result->GetKind() != GeoResult::kPoi) return {};
    std::wstring text;
    ResultAttributes* attributes = result->GetAttributes();
    if (attributes == nullptr || !attributes->GetText(ResultAttributes::kContactText, text)) return {};
    return text;
}

int32_t ButtonState() {
    const CountedPtr<BluetoothAccess> manager = GetBluetoothAccess();
    if (!manager) return PhoneButtonState::kNotConnected;
    const bool connected = manager->IsConnected();
    if (IsBluetoothRunning() && connected) {
        if (!manager->IsCallActive()) return PhoneButtonState::kConnected;
        return manager->IsAudioOnDevice() ? PhoneButtonState::kCallWithAudio : PhoneButtonState::kCallWithoutAudio;
    }
    return connected ? PhoneButtonState::kStoppedConnected : PhoneButtonState::kNotConnected;
}

}  // namespace

bool CPhoneButtonFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<PhoneButtonState*>(&record);
    if (data == nullptr) return false;
    data->hasPhoneNumber = FindPhoneEntry(CurrentPoiContactText()).empty() ? 0 : 1;
    data->state = ButtonState();
    return true;
}
