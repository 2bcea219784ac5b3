/*
 * Fills the same ten flag bytes in two ways, GetData for the button and GetMenuState for the
 * target selection dialog. Both write every byte, so a reused record keeps nothing old, and both
 * take bytes 5 to 7 from the stored targets. They differ in the sources of bytes 0, 2, 8 and 9.
 */
#include "app/formatters/status/CEnterDestinationButtonFormatter.h"

#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/status/GpsPositionSource.h"
#include "app/formatters/status/StoredTargetFlags.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "engine/routing/position/IGPSPosition.h"

namespace {

constexpr int kUsMapKind = 1;

void SetStoredTargets(EnterDestinationState& state) {
    const StoredTargetFlags stored = ReadStoredTargetFlags();
    state.bytes[5] = stored.hasHome;
    state.bytes[6] = stored.hasFavorites;
    state.bytes[7] = stored.hasRecent;
}

// The controller's last position is (0, 0), that is, none was ever known.
bool NoLastPosition() {
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    float longitude = 0.0f;
    float latitude = 0.0f;
    // The answer rests on the call's return value, not on the coordinates; a missing controller
    // counts as no position.
    return !controller || !controller->GetLastGpsPosition(longitude, latitude);
}

}  // namespace

bool CEnterDestinationButtonFormatter::GetData(FormatterRecord& record) {
    auto* state = dynamic_cast<EnterDestinationState*>(&record);
    if (state == nullptr) return false;
    const quor::IntfPtr<IGPSPosition> position = CurrentGpsPosition();
    auto& bytes = state->bytes;
    bytes[0] = AddressDbFeatureByte5();
    bytes[1] = 0;
    // Tells only whether a position object exists; one without a fix leaves this at 0 and shows up
    // in bytes 8 and 9.
    bytes[2] = position ? 0 : 1;
    bytes[3] = IsTmcStateZero() ? 1 : 0;
    bytes[4] = 1;
    SetStoredTargets(*state);
    // The null test comes first because it guards the call after it. A missing position and a fix
    // kind other than kFix both give 1.
    bytes[8] = !position || position->GetFixKind() != IGPSPosition::kFix ? 1 : 0;
    bytes[9] = bytes[8];
    return true;
}

bool CTargetSelectionMenuFormatter::GetMenuState(EnterDestinationState& state) {
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    auto& bytes = state.bytes;
    bytes[0] = controller && controller->Core().GetMapKind() == kUsMapKind ? 1 : 0;
    bytes[1] = 0;
    bytes[2] = 0;
    bytes[3] = IsTmcStateZero() ? 1 : 0;
    bytes[4] = 1;
    SetStoredTargets(state);
    const bool noLastPosition = NoLastPosition();
    const quor::IntfPtr<IGPSPosition> position = CurrentGpsPosition();
    const bool matched = position && position->IsMatchedToRoad();
    // Zero needs both a known last position and a road match, while byte 9 looks at the last
    // position alone. A known position off the road thus gives 1 here and 0 there.
    bytes[8] = !noLastPosition && matched ? 0 : 1;
    bytes[9] = noLastPosition ? 1 : 0;
    return true;
}
