/*
 * Fills the record from two user settings, a feature byte of the address database and the dialog
 * stack, all read anew on each call.
 */
#include "app/formatters/status/CAddressInputStyleFormatter.h"

#include "app/formatters/status/CoreComponents.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/settings/SettingsStore.h"

namespace {
constexpr const wchar_t* kInputStyleKey = L"/Settings/Display/AddressInputStyle";
constexpr const wchar_t* kInputOrderKey = L"/Settings/Display/AddressInputOrder";
}  // namespace

bool CAddressInputStyleFormatter::GetData(FormatterRecord& record) {
    auto* style = dynamic_cast<AddressInputStyle*>(&record);
    if (style == nullptr) return false;
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    bool inputStyle = false;
    // Set back to false on failure, so the result does not depend on what a failed read left in
    // the variable.
    if (!store || !store->GetBool(SettingsStore::kUserSettings, kInputStyleKey, inputStyle)) inputStyle = false;
    style->inputStyle = inputStyle;
    if (AddressDbFeatureByte5() != 0) {
        if (store) static_cast<void>(store->GetBool(SettingsStore::kUserSettings, kInputOrderKey, style->inputOrder));
    } else {
        // Without the feature the stored order is not even read, so a setting of true has no
        // effect.
        style->inputOrder = false;
    }
    const CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    style->dialogStateType = stack ? stack->GetCurrentType() : 0;
    return true;
}
