/*
 * Stores the number typed into field 719 as Bluetooth preset 4 under the label Home, then queues
 * the switch away from the current dialog.
 */
#include "app/dialogs/commands/CZorvatStoreHomeNumberCmd.h"

#include <string>

#include "app/controls/fields/CNavKeyInputField.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/settings/SettingsStore.h"
#include "foundation/strings/CGUIString.h"

namespace {

constexpr int32_t kHomeNumberField = 719;
constexpr int kHomeNumberDocument = 1;  // "UserSettings.xml"
constexpr const wchar_t* kHomeNumberLabelKey = L"/Settings/Bluetooth/Presets/Preset4/Label";
constexpr const wchar_t* kHomeNumberNumberKey = L"/Settings/Bluetooth/Presets/Preset4/Number";
constexpr const wchar_t* kHomeNumberLabel = L"Home";
constexpr int32_t kHomeNumberBackSwitch = 3;

}  // namespace

void CZorvatStoreHomeNumberCmd::Do() {
    // In any other mode nothing happens at all, not even the dialog switch; the same holds when
    // the field is missing.
    if (mode_ != kStoreMode) return;
    auto* field = dynamic_cast<CNavKeyInputField*>(mapcommands::Find(kHomeNumberField));
    if (field == nullptr) return;
    const std::wstring number = GUIStringToWString(field->GetInputText());
    // Written to the store only: the files follow at its next save.
    if (!number.empty()) {
        // Without a store the number is dropped, and with an empty field an earlier preset stays
        // as it is; in both cases the dialog still switches.
        if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
            static_cast<void>(store->SetString(kHomeNumberDocument, kHomeNumberLabelKey, kHomeNumberLabel));
            static_cast<void>(store->SetString(kHomeNumberDocument, kHomeNumberNumberKey, number));
        }
    }
    // The switch needs the dialog it starts from, so the type is read from the stack here rather
    // than fixed to one dialog.
    const int32_t current = CDialogStateStack::GetInstance()->GetCurrentType();
    mapcommands::Queue(new ZorvatSwitchDialogCommand(current, kHomeNumberBackSwitch, 0, nullptr, true));
}
