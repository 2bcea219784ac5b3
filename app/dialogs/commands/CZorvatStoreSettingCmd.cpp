/*
 * Turns a numeric setting code into a write to the settings store, followed by the side effects
 * that code needs. Do first fetches the typed text if the code is the phone number's, then
 * StoreValue looks the code up in a table built on first use from kTable, writes the value and
 * saves. Language and brightness effects come after that, and the follow-up is queued last. Code 0
 * stores nothing, and the follow-up is removed on destruction only if it came from the stream.
 */
#include "app/dialogs/commands/CZorvatStoreSettingCmd.h"

#include <algorithm>
#include <iterator>

#include "app/controls/base/ControlStream.h"
#include "app/controls/fields/CNavKeyInputField.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/controller/CNavAppController.h"
#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIFactory.h"

// Named, so that the names stay apart from those of the other files of a unity batch.
namespace storesettingcmd {

constexpr int kUser = SettingsStore::kUserSettings;
constexpr int kLanguage = SettingsStore::kUserSettingsLanguage;

struct TableRow {
    int32_t code;
    const char* key;
    const char* value;
    int32_t document;
};

constexpr const char* kLanguageKey = "/Settings/Language";
constexpr const char* kDistanceUnitKey = "/Settings/DistanceUnit";
constexpr const char* kBrightnessKey = "/Settings/Display/Brightness";
constexpr const char* kAutoRunKey = "/Settings/DemoMode/AutoRun";

// Each code is one choice: 842 writes "1" to the distance unit, 844 writes "0" to the same key.
// The codes must be unique, as the map built from these rows keeps only the last row of a repeated
// code. A non-empty command text takes the place of the value column.
constexpr TableRow kTable[] = {
    {811, kLanguageKey, "1", kLanguage},
    {813, kLanguageKey, "21", kLanguage},
    {815, kLanguageKey, "3", kLanguage},
    {817, kLanguageKey, "2", kLanguage},
    {819, kLanguageKey, "5", kLanguage},
    {821, kLanguageKey, "4", kLanguage},
    {822, kLanguageKey, "22", kLanguage},
    {823, kLanguageKey, "8", kLanguage},
    {825, kLanguageKey, "6", kLanguage},
    {827, kLanguageKey, "7", kLanguage},
    {829, kLanguageKey, "24", kLanguage},
    {831, kLanguageKey, "20", kLanguage},
    {833, kLanguageKey, "23", kLanguage},
    {834, kLanguageKey, "29", kLanguage},
    {835, kLanguageKey, "11", kLanguage},
    {836, kLanguageKey, "32", kLanguage},
    {837, kLanguageKey, "26", kLanguage},
    {838, kLanguageKey, "10", kLanguage},
    {839, kLanguageKey, "9", kLanguage},
    {840, kLanguageKey, "12", kLanguage},
    {842, kDistanceUnitKey, "1", kLanguage},
    {844, kDistanceUnitKey, "0", kLanguage},
    {856, "/Settings/TimeFormat", "1", kUser},
    {858, "/Settings/TimeFormat", "0", kUser},
    {849, "/Settings/SummerTime", "1", kUser},
    {851, "/Settings/SummerTime", "0", kUser},
    {870, kBrightnessKey, "0", kUser},
    {872, kBrightnessKey, "1", kUser},
    {874, kBrightnessKey, "2", kUser},
    {886, "/Settings/Display/AddressInputOrder", "1", kUser},
    {888, "/Settings/Display/AddressInputOrder", "0", kUser},
    {986, "/Settings/Display/AddressInputStyle", "1", kUser},
    {987, "/Settings/Display/AddressInputStyle", "0", kUser},
    {1026, "/Settings/Bluetooth/Presets/Preset4/Number", "0", kUser},
    {1015, "/Settings/TimeZone", "dummy value", kUser},
    {1021, "/Settings/StartupSettingComplete", "1", kUser},
    {1139, kAutoRunKey, "0", kUser},
    {1140, kAutoRunKey, "1", kUser},
};

constexpr int32_t kBrightnessCodes[] = {870, 872, 874};
// Codes after which the settings pages, the time format and the favourite POIs are read anew.
constexpr int32_t kReloadCodes[] = {1139, 1140, 1021};

// The codes that store a language.
bool IsLanguageCode(int32_t code) {
    // The keys are compared as pointers, not as strings, so a language row has to use kLanguageKey
    // itself rather than repeat the literal. The document column would not do as a test: 842 and
    // 844 also write to kLanguage but choose a distance unit.
    return std::any_of(std::begin(kTable), std::end(kTable),
                       [code](const TableRow& row) { return row.code == code && row.key == kLanguageKey; });
}

template <size_t N>
bool IsOneOf(int32_t code, const int32_t (&codes)[N]) {
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

}  // namespace storesettingcmd

CZorvatStoreSettingCmd::CZorvatStoreSettingCmd() : CZorvatStoreSettingCmd(0, CGUIString(""), nullptr) {}

CZorvatStoreSettingCmd::CZorvatStoreSettingCmd(int32_t settingCode, const CGUIString& text, CGUICommand* followUp)
    : CGUICommand(0), settingCode_(settingCode), text_(text), followUp_(followUp) {}

CZorvatStoreSettingCmd::~CZorvatStoreSettingCmd() {
    if (ownsFollowUp_) RemoveFromCommandHandler(followUp_);
}

std::map<int32_t, SettingTableEntry>& CZorvatStoreSettingCmd::Table() const {
    // Filled once per command; table_ is mutable so that the const GetSettingTable can fill it
    // too.
    if (table_.empty()) {
        for (const storesettingcmd::TableRow& row : storesettingcmd::kTable) {
            table_[row.code] = SettingTableEntry{CGUIString(row.key), CGUIString(row.value), row.document};
        }
    }
    return table_;
}

void CZorvatStoreSettingCmd::ReadFromStream() {
    ReadControlVersion("CZorvatStoreSettingCmd::ReadFromStream");
    settingCode_ = ReadControlInt();
    if (ownsFollowUp_) RemoveFromCommandHandler(followUp_);
    // Both fields are reset before the load, so that if reading the next command throws, the
    // destructor does not remove the old follow-up a second time.
    followUp_ = nullptr;
    ownsFollowUp_ = false;
    followUp_ = CGUIFactory::LoadCommandFromStream();
    ownsFollowUp_ = followUp_ != nullptr;
}

void CZorvatStoreSettingCmd::Do() {
    bool store = true;
    if (settingCode_ == kPhoneNumberCode) {
        // Without the phone number field there is nothing typed: storing "0" would wipe the
        // preset.
        CGUI* root = CGUI::GetInstance();
        auto* input = root ? dynamic_cast<CNavKeyInputField*>(root->GetObjectByID(kPhoneNumberInput)) : nullptr;
        if (input != nullptr) {
            text_ = input->GetInputText();
        } else {
            // Only the write is skipped; the follow-up is still queued.
            store = false;
        }
    }
    if (store) StoreValue();
    if (storesettingcmd::IsLanguageCode(settingCode_))
        SettingsStore::SetLanguageAppliedFlag(true);
    // ApplyBrightness is given no value, so the new level has to be in the store before this
    // point.
    if (storesettingcmd::IsOneOf(settingCode_, storesettingcmd::kBrightnessCodes)) {
        if (const CountedPtr<SettingsStore> settings = SettingsStore::GetInstance()) settings->ApplyBrightness();
    }
    if (followUp_ != nullptr) QueueCommand(followUp_);
}

void CZorvatStoreSettingCmd::StoreValue() {
    // 0 is the code of a default-constructed command that has not read its stream.
    if (settingCode_ == 0) return;
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    std::map<int32_t, SettingTableEntry>& table = Table();
    const auto entry = table.find(settingCode_);
    if (entry != table.end() && store) {
        // The text goes into this command's own copy of the table, so kTable and other commands
        // keep their values.
        if (!text_.IsEmpty()) entry->second.value = text_;
        static_cast<void>(store->SetString(entry->second.document, GUIStringToWString(entry->second.key),
                                           GUIStringToWString(entry->second.value)));
        static_cast<void>(store->Save());
    }
    // The changed mark is set even when there is no store instance. The cached values are reset
    // before the favourites are loaded, so the load comes after the old ones are dropped.
    if (storesettingcmd::IsOneOf(settingCode_, storesettingcmd::kReloadCodes)) {
        SettingsStore::MarkSettingsChanged();
        if (store) store->ResetCachedInt();
        if (const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) {
            static_cast<void>(controller->LoadFavoritePOIs());
        }
    }
}
