/*
 * Carries out one settings option, chosen by the number in option_, which comes from the
 * constructor or from the stream. The factory restore takes two steps: AskFactorySettings queues a
 * question whose yes button holds a second command of this class, and that one runs
 * RestoreFactorySettings. The restore saves the language, loads the defaults, passes the volume to
 * the device, writes the language back and queues a refill of the settings dialog. ShowVersionInfo
 * joins the build number and the driver's platform version into a message box.
 */
#include "app/dialogs/commands/CHandleSettingOptionsCommands.h"

#include <cstdio>
#include <memory>

#include "app/controls/base/ControlStream.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/commands/DeviceSettingsAccess.h"
#include "app/dialogs/commands/SettingsCommandSteps.h"
#include "app/dialogs/fillers/CSettingsDialogFillerCmd.h"
#include "app/formatters/base/CSettingsPageFormatter.h"
#include "app/shell/LocalisedText.h"
#include "app/shell/QueueCommand.h"
#include "foundation/components/BluetoothAccess.h"
#include "foundation/settings/SettingsStore.h"
#include "platform/drivers/DeviceInfoDriver.h"
#include "platform/drivers/StreamDriver.h"

// Named, so that the names stay apart from those of the other files of a unity batch.
namespace settingoptions {

constexpr const wchar_t* kBuildText = L"build-317";
// "build-" goes.
constexpr size_t kBuildPrefixLength = 6;
constexpr const wchar_t* kVersionPrefix = L"Version: 2.1.03 (";
constexpr const wchar_t* kPlatformPrefix = L")\nPlatform: ";
constexpr const wchar_t* kUnknownPlatform = L"unknown";
// Both the size of the answer buffer and the exact number of bytes the driver must return.
constexpr uint32_t kVersionAnswerSize = 4;

constexpr int32_t kOkText = 357;
constexpr int32_t kFactoryQuestionText = 586;
constexpr int32_t kNoText = 127;
constexpr int32_t kYesText = 126;

constexpr const wchar_t* kLanguageKey = L"/Settings/Language";
constexpr const wchar_t* kVolumeKey = L"/Settings/Sound/Volume";
constexpr int32_t kDefaultVolume = 12;
constexpr int kMainSettingsPage = 2;

}  // namespace settingoptions

CHandleSettingOptionsCommands::CHandleSettingOptionsCommands(int32_t option) : CGUICommand(0), option_(option) {}

void CHandleSettingOptionsCommands::ReadFromStream() {
    ReadControlVersion("CHandleSettingOptionsCommands::ReadFromStream");
    option_ = ReadControlInt();
}

// Unknown numbers, and kNoAction before the stream has been read, reach the default case and do
// nothing.
void CHandleSettingOptionsCommands::Do() {
    switch (option_) {
        case kVersionInfo: ShowVersionInfo(); break;
        case kCalibrateTouchscreen: static_cast<void>(CurrentDeviceSettingsAccess().CalibrateTouchscreen()); break;
        case kAskFactorySettings: AskFactorySettings(); break;
        case kRestoreFactorySettings: RestoreFactorySettings(); break;
        default: break;
    }
}

std::wstring CHandleSettingOptionsCommands::PlatformVersion() {
    const std::unique_ptr<platform::StreamDriverHandle> driver =
        platform::StreamDriverHandle::Open(platform::kDeviceInfoDriverName);
    if (!driver) return settingoptions::kUnknownPlatform;
    uint8_t answer[settingoptions::kVersionAnswerSize] = {};
    uint32_t returned = 0;
    // Only a whole answer counts: a short one would leave part of the version unset.
    if (!driver->IoControl(platform::kInfoGetVersion, nullptr, 0, answer, settingoptions::kVersionAnswerSize,
                           &returned) ||
        returned != settingoptions::kVersionAnswerSize) {
        return settingoptions::kUnknownPlatform;
    }
    // The bytes are joined lowest first, whatever the byte order of the processor. An answer of 1,
    // 0, 5, 0 gives 0x00050001, which prints as "5.1": the upper half is the major number, the
    // lower half the minor.
    const uint32_t value = static_cast<uint32_t>(answer[0]) | static_cast<uint32_t>(answer[1]) << 8 |
                           static_cast<uint32_t>(answer[2]) << 16 | static_cast<uint32_t>(answer[3]) << 24;
    // Room for any two 16-bit numbers.
    wchar_t text[16];
    // The limit counts wide characters, not bytes. The longest text, "65535.65535", needs 12 of
    // the 16 with its terminator.
    std::swprintf(text, sizeof text / sizeof text[0], L"%u.%u", value >> 16, value & 0xFFFFu);
    return text;
}

void CHandleSettingOptionsCommands::ShowVersionInfo() {
    // Dropping six characters from "build-317" leaves "317", so the box begins with "Version:
    // 2.1.03 (317)"; the closing bracket is the first character of the platform prefix.
    const std::wstring build = std::wstring(settingoptions::kBuildText).substr(settingoptions::kBuildPrefixLength);
    settingscmd::QueueMessageBox(
        settingoptions::kVersionPrefix + build + settingoptions::kPlatformPrefix + PlatformVersion(),
        settingoptions::kOkText, nullptr);
}

void CHandleSettingOptionsCommands::AskFactorySettings() {
    // The no label is paired with a null command, so only the yes button leads on to the restore.
    settingscmd::QueueMessageBox(LocalisedText(settingoptions::kFactoryQuestionText), settingoptions::kNoText, nullptr,
                                 settingoptions::kYesText, new CHandleSettingOptionsCommands(kRestoreFactorySettings));
}

void CHandleSettingOptionsCommands::RestoreFactorySettings() {
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store) return;
    // Read before LoadDefaults and written back near the end. Read after the load, it could
    // already be the default language instead of the user's.
    int32_t language = 0;
    store->GetInt(SettingsStore::kUserSettingsLanguage, settingoptions::kLanguageKey, language);
    const int loaded = store->LoadDefaults();
    if (loaded != SettingsStore::kLoadOk) {
        // The user's settings are still in place: nothing of them is changed.
        settingscmd::LogError("CHandleSettingOptionsCommands::Do: The default settings could not be loaded (" +
                              std::to_string(loaded) + ").\n");
        return;
    }
    int32_t volume = settingoptions::kDefaultVolume;
    store->GetInt(SettingsStore::kUserSettings, settingoptions::kVolumeKey, volume);
    DeviceSettingsAccess& device = CurrentDeviceSettingsAccess();
    if (volume != device.GetSpeechVolume()) {
        device.SetSpeechVolume(volume);
        // The speech volume has been set by now even during a call; only the device volume is held
        // back. Without a Bluetooth object there counts as being no call. A negative volume
        // becomes 0 before the cast, since -1 would turn into a huge unsigned number.
        const CountedPtr<BluetoothAccess> bluetooth = GetBluetoothAccess();
        // A call keeps the loudspeaker at the call's volume.
        if (!(bluetooth && bluetooth->IsCallActive()))
            device.SetDeviceVolume(static_cast<unsigned>(volume < 0 ? 0 : volume));
    }
    store->SetInt(SettingsStore::kUserSettingsLanguage, settingoptions::kLanguageKey, language);
    // If the object found is not such a list, the cast gives null and the clearing is skipped; the
    // filler is queued either way. Clearing first means the old entries are gone when the filler
    // runs.
    if (auto* list = dynamic_cast<CNavScrollableList*>(settingscmd::FindObject(kSettingsList)))
        list->RemoveAllEntries();
    QueueCommand(new CSettingsDialogFillerCmd(
        kSettingsDialog, std::make_unique<CSettingsPageFormatter>(settingoptions::kMainSettingsPage)));
}
