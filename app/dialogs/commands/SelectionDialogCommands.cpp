/*
 * Each command switches to its dialog through the base class and then brings stored settings into
 * effect or sets up the new dialog's objects. The settings applied are often not those the dialog
 * is named after: the distance unit dialog applies language and sound, and the dimmer dialog
 * applies the distance unit. Values come from the settings store with a default for each, so a
 * missing store does not stop a switch. A missing required object does, through Fail, but only
 * after the base class has switched.
 */
#include "app/dialogs/commands/SelectionDialogCommands.h"

#include <cstdio>
#include <memory>
#include <string>

#include "app/controls/animator/CNavPictureAnimator.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/commands/DeviceSettingsAccess.h"
#include "app/dialogs/commands/SettingsCommandSteps.h"
#include "app/dialogs/fillers/PopupLabelFillers.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/dialogs/navigation/CZorvatCloseAnimatePopupMenuCommand.h"
#include "app/formatters/map/MapStatusFormatters.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/states/CDialogStateStack.h"
#include "engine/guidance/speech/CAutoVolumeTable.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/settings/SettingsStore.h"
#include "foundation/threads/CGUITime.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUICompositeObject.h"
#include "platform/files/File.h"
#include "platform/process/ProgramPath.h"

// Named, so that the names stay apart from those of the other files of a unity batch.
namespace selectiondialogs {

// Which document a key is read from matters: language and distance unit come from
// kLanguageDocument, the speed profile, volume, mute and address input style from kUser, and the
// sound path and volume tables from kApplication.
constexpr int kUser = SettingsStore::kUserSettings;
constexpr int kLanguageDocument = SettingsStore::kUserSettingsLanguage;
constexpr int kApplication = SettingsStore::kApplicationSettings;

constexpr const wchar_t* kSoundPathKey = L"/Settings/SoundPath";
constexpr const wchar_t* kDefaultSoundFolder = L"sound";
constexpr const wchar_t* kArchiveSuffix = L"_sound.sfs";
constexpr int kAnimationPollMs = 10;
// The animation's thread stops at once; this only keeps a stuck one from hanging the GUI.
constexpr int kAnimationPollBound = 500;

constexpr const wchar_t* kLanguageKey = L"/Settings/Language";
constexpr int32_t kDefaultLanguage = 2;
constexpr const wchar_t* kSpeedDependentKey = L"/Settings/Sound/SpeedDependent";
constexpr const wchar_t* kVolumeTableKey = L"/Settings/Sound/SpeedDependent@ID='%i'";
constexpr size_t kVolumeTableKeyLength = 256;
constexpr const wchar_t* kVolumeKey = L"/Settings/Sound/Volume";
constexpr int32_t kDefaultVolume = 100;
constexpr const wchar_t* kMuteKey = L"/Settings/Sound/Mute";

constexpr int32_t kTargetActionMode = 3;
constexpr int32_t kTimeZonePopupFromStart = 1008;
constexpr int32_t kTimeZonePopup = 1009;
constexpr const wchar_t* kAddressInputStyleKey = L"/Settings/Display/AddressInputStyle";
constexpr int32_t kWizardDialog = 67;
constexpr int32_t kTargetInputDialog = 7;

constexpr const wchar_t* kDistanceUnitKey = L"/Settings/DistanceUnit";

// The fallback is put into the value first, so it is what comes back without a store or when
// GetInt leaves the value untouched.
int32_t ReadInt(int document, const wchar_t* key, int32_t fallback) {
    int32_t value = fallback;
    if (const CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) store->GetInt(document, key, value);
    return value;
}

// Called after the base switch, to make sure that the new dialog really has its object. The class
// name only goes into the message.
void CheckObject(int32_t id, const char* className) {
    if (settingscmd::FindObject(id) == nullptr) {
        settingscmd::Fail(std::string(className) + "::Do: Cannot get object handle.\n");
    }
}

}  // namespace selectiondialogs

// --- Language list.

const CZorvatSwitchToLanguageSelectionDialogCommand::Language
    CZorvatSwitchToLanguageSelectionDialogCommand::kLanguages[kLanguageCount] = {
        {811, L"english"},   {813, L"usenglish"}, {840, L"czech"},     {839, L"danish"},  {825, L"dutch"},
        {838, L"finnish"},   {837, L"flemish"},   {815, L"french"},    {817, L"german"},  {831, L"greek"},
        {836, L"hungarian"}, {819, L"italian"},   {835, L"norwegian"}, {829, L"polish"},  {827, L"portuguese"},
        {834, L"russian"},   {821, L"spanish"},   {823, L"swedish"},   {833, L"turkish"}, {822, L"usspanish"},
};

CZorvatSwitchToLanguageSelectionDialogCommand::CZorvatSwitchToLanguageSelectionDialogCommand(
    const int32_t& oldDialogId, const int32_t& parentObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId) {}

void CZorvatSwitchToLanguageSelectionDialogCommand::Do() {
    // Only a switch that comes from no dialog, with the old id -1, has the busy animation to clear
    // away. That is done before the base switch, so it is gone when the new dialog comes up.
    if (GetOldDialogId() == -1) StopBusyAnimation();
    CNavBaseSwitchDialogCommand::Do();
    CGUIObject* panel = settingscmd::FindObject(kPanel);
    if (panel == nullptr)
        settingscmd::Fail("CZorvatSwitchToLanguageSelectionDialogCommand::Do: Cannot get object handle.\n");
    // Queued rather than run here, so the button gets its text after this Do has finished with the
    // list.
    QueueCommand(
        new CLanguageDialogBtnFillerCmd(kLanguageButton, std::make_unique<CStartupSettingCompleteFormatter>()));
    ShowAvailableLanguages(panel);
    settingscmd::InvalidateScreen();
}

// The order matters: the animation is stopped, its end is waited for, it is taken out of its
// parent and only then deleted.
void CZorvatSwitchToLanguageSelectionDialogCommand::StopBusyAnimation() {
    auto* animation = dynamic_cast<CNavPictureAnimator*>(settingscmd::FindObject(kBusyAnimation));
    if (animation == nullptr) return;
    animation->StopAnimation(true);
    // Ends at the first poll that finds the animation stopped. With 500 polls of 10 ms the wait is
    // at most about 5 seconds.
    for (int i = 0; i < selectiondialogs::kAnimationPollBound && animation->IsRunning(); ++i) {
        static_cast<void>(CGUITime::Wait(selectiondialogs::kAnimationPollMs, false));
    }
    // Taken out first, so that the parent keeps no pointer to the deleted object. An animation
    // without a parent is just deleted.
    if (CGUICompositeObject* parent = animation->GetParent()) parent->RemoveObject(animation);
    delete animation;
}

std::wstring CZorvatSwitchToLanguageSelectionDialogCommand::SoundFolder() {
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store) return selectiondialogs::kDefaultSoundFolder;
    std::wstring soundPath;
    store->GetString(selectiondialogs::kApplication, selectiondialogs::kSoundPathKey, soundPath);
    return store->GetBasePath() + (soundPath.empty() ? std::wstring(selectiondialogs::kDefaultSoundFolder) : soundPath);
}

// A language is offered if its sound archive is there. The dialog's list already holds an entry
// for the languages, and this shows or removes them.
void CZorvatSwitchToLanguageSelectionDialogCommand::ShowAvailableLanguages(CGUIObject* panel) {
    auto* composite = dynamic_cast<CGUICompositeObject*>(panel);
    auto* list = composite ? dynamic_cast<CNavScrollableList*>(composite->GetObjectByID(kList)) : nullptr;
    // A dialog without its list shows no languages to choose from.
    if (list == nullptr) return;
    const std::wstring folder = SoundFolder();
    // Entries are found by id and not by position, so removing one does not disturb the lookups
    // that follow.
    for (int row = kLanguageCount - 1; row >= 0; --row) {
        // For the folder \App\sound and the row german this gives \App\sound\german_sound.sfs.
        const std::wstring archive = folder + L"\\" + kLanguages[row].name + selectiondialogs::kArchiveSuffix;
        CGUIObject* entry = list->GetObjectByID(kLanguages[row].entryId);
        if (entry == nullptr) continue;
        // The archive may be a file or a folder of that name; either one makes the language
        // available.
        if (platform::FileExists(archive) || platform::DirectoryExists(archive)) {
            entry->SetInvisible(false);
        } else {
            // Removed from the list and not merely hidden, so the entry no longer belongs to the
            // list's rows.
            list->RemoveEntry(entry);
        }
    }
}

// --- Distance units.

CZorvatSwitchToDistanceunitSelectionDialogCommand::CZorvatSwitchToDistanceunitSelectionDialogCommand(
    const int32_t& oldDialogId, const int32_t& parentObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId) {}

void CZorvatSwitchToDistanceunitSelectionDialogCommand::Do() {
    CNavBaseSwitchDialogCommand::Do();
    if (const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) {
        controller->ConnectDeviceListeners();
    }
    CurrentDeviceSettingsAccess().StartResetIdleTimer();
    // Language and sound are applied before the object check, so they are in effect even if the
    // check then fails.
    ApplyLanguage();
    ApplySound();
    selectiondialogs::CheckObject(kCheckObject, "CZorvatSwitchToDistanceunitSelectionDialogCommand");
    settingscmd::InvalidateScreen();
}

void CZorvatSwitchToDistanceunitSelectionDialogCommand::ApplyLanguage() {
    const int32_t language = selectiondialogs::ReadInt(
        selectiondialogs::kLanguageDocument, selectiondialogs::kLanguageKey, selectiondialogs::kDefaultLanguage);
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    // Without a controller neither the texts nor the engine's language change; Do still goes on to
    // the sound.
    if (!controller) return;
    // A language file that cannot be loaded was logged and the texts stay; the voice and
    // the sound settings still follow the choice.
    try {
        // Only a CGUIException is swallowed. Any other exception leaves from here, before the
        // engine's language and the sound are set.
        controller->SelectLanguage(language);
    } catch (const CGUIException&) {
    }
    controller->SetEngineLanguage(language);
}

// Profile 0 means a fixed volume; any other value names the table that adapts the volume to the
// speed. Volume and mute are set in both cases, for the speech output and for the device.
void CZorvatSwitchToDistanceunitSelectionDialogCommand::ApplySound() {
    DeviceSettingsAccess& device = CurrentDeviceSettingsAccess();
    const int32_t profile = selectiondialogs::ReadInt(selectiondialogs::kUser, selectiondialogs::kSpeedDependentKey, 0);
    int32_t volume = selectiondialogs::ReadInt(selectiondialogs::kUser, selectiondialogs::kVolumeKey,
                                               selectiondialogs::kDefaultVolume);
    if (profile != 0) {
        device.SetSpeedDependentVolume(true);
        wchar_t key[selectiondialogs::kVolumeTableKeyLength];
        // Profile 2 gives the key /Settings/Sound/SpeedDependent@ID='2', under which the
        // application settings hold the steps as one string.
        std::swprintf(key, selectiondialogs::kVolumeTableKeyLength, selectiondialogs::kVolumeTableKey, profile);
        std::wstring steps;
        if (const CountedPtr<SettingsStore> store = SettingsStore::GetInstance())
            store->GetString(selectiondialogs::kApplication, key, steps);
        CAutoVolumeTable table;
        table.SetSteps(steps);
        device.SetAutoVolumeTable(table);
        // The limit holds only with a speed-dependent volume; a fixed volume is passed on as
        // stored. Only the local value is cut, and the stored setting keeps what the user chose.
        if (volume > kSpeedDependentVolumeLimit) volume = kSpeedDependentVolumeLimit;
    } else {
        device.SetSpeedDependentVolume(false);
    }
    device.SetSpeechVolume(volume);
    // The device takes an unsigned volume, and a stored -5 cast directly would become a huge
    // number, so negative values turn into 0 here.
    device.SetDeviceVolume(static_cast<unsigned>(volume < 0 ? 0 : volume));
    device.ForwardToAudioPlayer(0);
    // Without a store or a stored value the sound stays on.
    bool mute = false;
    if (const CountedPtr<SettingsStore> store = SettingsStore::GetInstance())
        store->GetBool(selectiondialogs::kUser, selectiondialogs::kMuteKey, mute);
    device.SetSpeechMute(mute);
    device.MuteDevice(mute);
}

// --- Time notation.

CZorvatSwitchToTimenotationSelectionDialogCommand::CZorvatSwitchToTimenotationSelectionDialogCommand(
    const int32_t& oldDialogId, const int32_t& parentObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId) {}

void CZorvatSwitchToTimenotationSelectionDialogCommand::Do() {
    // The state stack is prepared before the base switch, so the mode and the flag are already set
    // when the dialog changes.
    if (const CountedPtr<CDialogStateStack> states = CDialogStateStack::GetInstance()) {
        static_cast<void>(states->SetTargetActionMode(selectiondialogs::kTargetActionMode));
        states->SetFollowUpFlagA(true);
    }
    CNavBaseSwitchDialogCommand::Do();
    selectiondialogs::CheckObject(kCheckObject, "CZorvatSwitchToTimenotationSelectionDialogCommand");
    // The old dialog decides which popup opens over the new one: 64 and 88 give 1008, 7 and 67
    // give 1009, and any other gives none. The two sets do not overlap, so at most one popup
    // opens.
    const int32_t from = GetOldDialogId();
    CGeneralHelper& helper = CGeneralHelper::GetInstance();
    if (from == 64 || from == 88)
        helper.ExecuteOnce(
            upper::navOpenAnimatePopupCommandFor.Create(selectiondialogs::kTimeZonePopupFromStart, 0, nullptr, true));
    if (from == 7 || from == 67)
        helper.ExecuteOnce(
            upper::navOpenAnimatePopupCommandFor.Create(selectiondialogs::kTimeZonePopup, 0, nullptr, true));
    // Has to come before the button is set up, as the style it returns picks the button's target.
    // It also stores the base path on the way.
    const int32_t style = RecordProgramFolder();
    // A dialog without the next button, or with another kind of object under that id, is left as
    // it is and does not fail.
    if (auto* next = dynamic_cast<CGUIButton*>(settingscmd::FindObject(kNextButton))) {
        auto* close = new CZorvatCloseAnimatePopupMenuCommand(kNextButton, kNextButton,
                                                              selectiondialogs::kTimeZonePopup, 0, 0, nullptr);
        // The handler keeps the close command until the switch queues it.
        if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance())
            static_cast<void>(handler->RegisterCommand(close));
        // Style 0 leads to the target input dialog 7, any other value to the wizard dialog 67.
        const int32_t target = style != 0 ? selectiondialogs::kWizardDialog : selectiondialogs::kTargetInputDialog;
        // The close command goes along as the switch's follow-up, so pressing the button both
        // changes the dialog and closes the popup.
        next->SetCommand(new CNavSwitchDialogCommand(kDialogId, target, kNextButton, close, true));
    }
    settingscmd::InvalidateScreen();
}

// Does two things in one go: it stores the program's folder as the store's base path and returns
// the address input style. Without a store nothing is recorded and the style is 0.
int32_t CZorvatSwitchToTimenotationSelectionDialogCommand::RecordProgramFolder() {
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store) return 0;
    const std::wstring program = platform::GetProgramDevicePath();
    const size_t separator = program.rfind(L'\\');
    // The + 1 keeps the trailing backslash, which SoundFolder relies on: \App\nav.exe has its last
    // separator at index 4, so the first 5 characters, \App\, are kept. A path without a backslash
    // leaves the base path unchanged.
    if (separator != std::wstring::npos) store->SetBasePath(program.substr(0, separator + 1));
    int32_t style = 0;
    store->GetInt(selectiondialogs::kUser, selectiondialogs::kAddressInputStyleKey, style);
    return style;
}

// --- Dimmer.

CZorvatSwitchToDimmerSelectionDialogCommand::CZorvatSwitchToDimmerSelectionDialogCommand(const int32_t& oldDialogId,
                                                                                         const int32_t& parentObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId) {}

// Here the check comes before the setting, so with a missing object the distance unit is not
// applied.
void CZorvatSwitchToDimmerSelectionDialogCommand::Do() {
    CNavBaseSwitchDialogCommand::Do();
    selectiondialogs::CheckObject(kCheckObject, "CZorvatSwitchToDimmerSelectionDialogCommand");
    // The stored number becomes a flag: 0, which is also the default, gives false and any other
    // value true.
    CurrentDeviceSettingsAccess().SetDistanceUnit(
        selectiondialogs::ReadInt(selectiondialogs::kLanguageDocument, selectiondialogs::kDistanceUnitKey, 0) != 0);
    settingscmd::InvalidateScreen();
}
