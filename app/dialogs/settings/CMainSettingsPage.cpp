#include "app/dialogs/settings/CMainSettingsPage.h"

#include <algorithm>
#include <cwchar>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs/commands/CHandleSettingOptionsCommands.h"
#include "app/dialogs/commands/CSetMenuAnimationPropertyCmd.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/dialogs/settings/SettingsItems.h"
#include "app/dialogs/settings/SettingsPageEngine.h"
#include "app/formatters/device/CUpdateDayNightModeCmd.h"
#include "app/formatters/device/VolumeCommands.h"
#include "app/formatters/route/RouteEngine.h"
#include "engine/guidance/speech/CAutoVolumeTable.h"
#include "engine/mapdb/functionality/PoiOvermapEntry.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/settings/CSelectEntry.h"
#include "foundation/settings/CSettingsListEntry.h"
#include "foundation/settings/SettingsStore.h"
#include "foundation/settings/SettingsStoreHost.h"
#include "gui/framework/CGUICommandHandler.h"
#include "platform/drivers/BacklightDriver.h"
#include "platform/drivers/StreamDriver.h"
#include "platform/files/File.h"

namespace {

constexpr int kMainUser = SettingsStore::kUserSettings;
constexpr int kMainLanguageDoc = SettingsStore::kUserSettingsLanguage;
constexpr int kMainApplication = SettingsStore::kApplicationSettings;
constexpr int kMainTextRows = CEntryRepresentation::kTextList;
constexpr int kMainIconRows = CEntryRepresentation::kTextNumberList;
constexpr int kMainLevelRows = CEntryRepresentation::kLevelBar;

constexpr int kLitStep = 558;
constexpr int kUnlitStep = 557;
constexpr int kVolumeLevels = 8;
constexpr int kBrightnessLevels = 10;
constexpr int kFullVolume = 100;
constexpr int kSpeedDependentCeiling = 60;
constexpr int kLevelToPercent = 10;
constexpr unsigned kBrightnessMaximum = 100;
constexpr unsigned kDayNightDevice = 3;
constexpr int kWarnerOvermapType = 1;
constexpr size_t kMainKeyCapacity = 256;

constexpr wchar_t kVolumeKey[] = L"/Settings/Sound/Volume";
constexpr wchar_t kDelayedVoiceKey[] = L"/Settings/Sound/DelayedVoice";
constexpr wchar_t kSpeedDependentKey[] = L"/Settings/Sound/SpeedDependent";
constexpr wchar_t kSpeedDependentTable[] = L"/Settings/Sound/SpeedDependent@ID='%i'";
constexpr wchar_t kAutoZoom3DKey[] = L"/Settings/AutoZoom/AutoZoom3D";
constexpr wchar_t kAutoZoom2DKey[] = L"/Settings/AutoZoom/AutoZoom2D";
constexpr wchar_t kDistanceUnitKey[] = L"/Settings/DistanceUnit";
constexpr wchar_t kTimeFormatKey[] = L"/Settings/TimeFormat";
constexpr wchar_t kMainLanguageKey[] = L"/Settings/Language";
constexpr wchar_t kSoundPathKey[] = L"/Settings/SoundPath";
constexpr wchar_t kBrightnessKey[] = L"/Settings/Display/Brightness";
constexpr wchar_t kBrightnessDayKey[] = L"/Settings/Display/BrightnessDay";
constexpr wchar_t kBrightnessNightKey[] = L"/Settings/Display/BrightnessNight";
constexpr wchar_t kMenuAnimationKey[] = L"/Settings/MenueAnmiation";
constexpr wchar_t kInfoShownKey[] = L"/Settings/InfoShown";
constexpr wchar_t kDummyKey[] = L"/Settings/DUMMY";

// Labels the row update recognises.
constexpr int kVolumeLabel = 749;
constexpr int kDayLevelLabel = 220;
constexpr int kNightLevelLabel = 221;
constexpr int kLanguageLabel = 621;
constexpr int kDistanceLabel = 212;
constexpr int kBrightnessLabel = 754;
constexpr int kAddressStyleLabel = 756;
constexpr int kPoiWarnerActionEntry = 820;

// Switches the action items queue: dialog identifier, switch type, dialog.
constexpr int32_t kSwitchFrom = 11;
constexpr int32_t kAddressDialog = 1124;

struct IntChoice {
    int value;
    int text;
};

CountedPtr<SettingsStore> Store() { return SettingsStore::GetInstance(); }

int ReadInt(int document, const wchar_t* key, int fallback) {
    int32_t value = fallback;
    const CountedPtr<SettingsStore> store = Store();
    if (!store || !store->GetInt(document, key, value)) return fallback;
    return value;
}

bool ReadBool(int document, const wchar_t* key, bool fallback) {
    bool value = fallback;
    const CountedPtr<SettingsStore> store = Store();
    if (!store || !store->GetBool(document, key, value)) return fallback;
    return value;
}

// Queued for one run; the handler deletes it afterwards.
void QueueOnce(CGUICommand* command) {
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    if (handler == nullptr || !handler->AddCommand(command)) {
        delete command;
        return;
    }
    handler->RemoveCommand(command);
}

std::unique_ptr<CIntSettingsItem> IntItem(int label, const wchar_t* key, int document, std::initializer_list<IntChoice> choices,
                                          int entryId = 0) {
    auto item = std::make_unique<CIntSettingsItem>(CSettingsPage::GetText(label), kMainTextRows, document, key,
                                                   entryId != 0 ? entryId : label);
    for (const IntChoice& choice : choices) item->AddOption(CIntOption(choice.value, CSettingsPage::GetText(choice.text)));
    item->GetValueHandler().Load();
    return item;
}

std::unique_ptr<CBoolSettingsItem> BoolItem(int label, const wchar_t* key, int onText, int offText, int entryId) {
    auto item = std::make_unique<CBoolSettingsItem>(CSettingsPage::GetText(label), kMainTextRows, kMainUser, key, entryId);
    item->AddOption(CBoolOption(true, CSettingsPage::GetText(onText)));
    item->AddOption(CBoolOption(false, CSettingsPage::GetText(offText)));
    item->GetValueHandler().Load();
    return item;
}

std::unique_ptr<CBoolSettingsItem> OnOffItem(int label, const wchar_t* key) { return BoolItem(label, key, 126, 127, label); }

// Its value is no setting: every change asks for the item's command.
std::unique_ptr<CBoolSettingsItem> ActionItem(int label) {
    auto item = std::make_unique<CBoolSettingsItem>(CSettingsPage::GetText(label), kMainTextRows, kMainUser, kDummyKey, label);
    item->AddOption(CBoolOption(true, std::wstring()));
    item->AddOption(CBoolOption(false, std::wstring()));
    item->GetValueHandler().Load();
    return item;
}

std::unique_ptr<CLevelSettingsItem> LevelItem(int label, const wchar_t* key, int count, int step) {
    auto item = std::make_unique<CLevelSettingsItem>(CSettingsPage::GetText(label), kMainLevelRows, kMainUser, key, label);
    for (int level = 1; level <= count; ++level) item->AddOption(CLevelOption(level * step, kLitStep, false, kUnlitStep));
    return item;
}

// The value of the first selected step; 0 when none is.
int ShownLevel(const CLevelSettingsItem& item) {
    for (const CLevelOption& option : item.Options()) {
        if (option.selected) return option.value;
    }
    return 0;
}

const CSingleSelectEntry* SingleEntry(const CSettingsListEntry& row) {
    const CSelectEntry* entry = row.GetSelectEntry().Get();
    return entry != nullptr && entry->GetKind() == CSelectEntry::kSingle ? static_cast<const CSingleSelectEntry*>(entry)
                                                                         : nullptr;
}

// The value of the item's option at the row's index; false when there is none.
template <class Item, class Value>
bool RowValue(CSettingsItem* item, const CSettingsListEntry& row, Value& value) {
    const auto* typed = dynamic_cast<Item*>(item);
    const CSingleSelectEntry* single = SingleEntry(row);
    if (typed == nullptr || single == nullptr) return false;
    const int index = single->GetIndex();
    if (index < 0 || index >= typed->GetOptionCount()) return false;
    value = typed->Options()[static_cast<size_t>(index)].StoredValue();
    return true;
}

std::wstring SpeedDependentKey(int id) {
    wchar_t buffer[kMainKeyCapacity];
    const int written = std::swprintf(buffer, kMainKeyCapacity, kSpeedDependentTable, id);
    return written < 0 ? std::wstring() : std::wstring(buffer, static_cast<size_t>(written));
}

}  // namespace

const std::array<CMainSettingsPage::VoiceLanguage, 20> CMainSettingsPage::kVoiceLanguages = {{
    {1, L"\\english_sound.sfs", 602, 576},    {21, L"\\usenglish_sound.sfs", 615, 577},
    {12, L"\\czech_sound.sfs", 613, 578},     {9, L"\\danish_sound.sfs", 610, 579},
    {2, L"\\german_sound.sfs", 603, 584},     {4, L"\\spanish_sound.sfs", 605, 593},
    {22, L"\\usspanish_sound.sfs", 981, 588}, {3, L"\\french_sound.sfs", 604, 583},
    {20, L"\\greek_sound.sfs", 614, 585},     {5, L"\\italian_sound.sfs", 606, 587},
    {32, L"\\hungarian_sound.sfs", 620, 586}, {6, L"\\dutch_sound.sfs", 607, 580},
    {11, L"\\norwegian_sound.sfs", 612, 589}, {24, L"\\polish_sound.sfs", 617, 590},
    {7, L"\\portuguese_sound.sfs", 608, 591}, {29, L"\\russian_sound.sfs", 619, 592},
    {10, L"\\finnish_sound.sfs", 611, 581},   {8, L"\\swedish_sound.sfs", 609, 594},
    {23, L"\\turkish_sound.sfs", 616, 595},   {26, L"\\flemish_sound.sfs", 618, 582},
}};

CMainSettingsPage::CMainSettingsPage() {
    lastValues_.fill(true);
    SettingsPageEngine& engine = CurrentSettingsPageEngine();
    IAppFunctionality* speech = engine.Speech();
    SettingsStore::SetMuteFlag(speech != nullptr && speech->IsMute() != 0);
    const CountedPtr<SettingsStore> store = Store();

    // The page shows the level of the current volume and counts that level's volume as
    // applied, so that opening the page changes nothing.
    auto volume = LevelItem(kVolumeLabel, kVolumeKey, kVolumeLevels, kFullVolume / kVolumeLevels);
    volumeLevelCount_ = volume->GetOptionCount();
    const int step = kFullVolume / volumeLevelCount_;
    int raw = speech != nullptr ? speech->GetVolume() : 0;
    if (raw < 0) raw = 0;
    if (store) store->SetInt(kMainUser, kVolumeKey, raw);
    int level = 0;
    if (raw != 0) {
        level = std::min(std::max(raw / step - 1, 0), volumeLevelCount_ - 1);
        currentVolume_ = step * (level + 1);
        SettingsStore::SetVolumeZeroFlag(false);
    } else {
        currentVolume_ = 0;
        SettingsStore::SetVolumeZeroFlag(true);
    }
    volume->GetValueHandler().ClearSelection();
    volume->GetValueHandler().Select(level);
    AddItem(std::move(volume));

    AddItem(BoolItem(215, kDelayedVoiceKey, 126, 127, 215));
    AddItem(IntItem(197, L"/Settings/Display/StandardView", kMainUser, {{0, 175}, {1, 176}}));
    AddItem(IntItem(622, L"/Settings/AutoZoom/ZoomFactor", kMainUser, {{1, 371}, {3, 373}, {2, 372}}));
    AddItem(OnOffItem(312, kAutoZoom3DKey));
    AddItem(OnOffItem(366, L"/Settings/Display/StreetNames3D"));
    AddItem(OnOffItem(219, kAutoZoom2DKey));
    AddItem(OnOffItem(365, L"/Settings/Display/StreetNames2D"));
    AddItem(IntItem(367, L"/Settings/Map/Orientation", kMainUser, {{1, 369}, {2, 368}}));
    AddItem(OnOffItem(750, L"/Settings/Display/HeightSpeed"));
    AddItem(OnOffItem(751, L"/Settings/Display/Distance"));
    AddItem(OnOffItem(752, L"/Settings/Display/Compass"));
    AddItem(OnOffItem(202, L"/Settings/Display/BorderInfo"));
    AddItem(OnOffItem(203, L"/Settings/Display/TrafficSigns"));
    AddItem(IntItem(kDistanceLabel, kDistanceUnitKey, kMainLanguageDoc, {{0, 182}, {1, 183}}));
    AddItem(IntItem(213, kTimeFormatKey, kMainUser, {{0, 184}, {1, 185}}));

    // Only languages whose voice archive is installed.
    std::wstring soundPath;
    if (!store || !store->GetString(kMainApplication, kSoundPathKey, soundPath) || soundPath.empty()) soundPath = L"sound";
    const std::wstring soundFolder = (store ? store->GetBasePath() : std::wstring()) + soundPath;
    auto languages = std::make_unique<CLanguageSettingsItem>(GetText(kLanguageLabel), kMainIconRows, kMainLanguageDoc,
                                                             kMainLanguageKey, 623);
    for (const VoiceLanguage& language : kVoiceLanguages) {
        if (!platform::FileExists(soundFolder + language.archive)) continue;
        languages->AddOption(CLanguageOption(language.language, TextAndNumber{GetText(language.caption), language.picture}));
    }
    languages->GetValueHandler().Load();
    AddItem(std::move(languages));
    if (store) store->SetPendingLanguage(ReadInt(kMainLanguageDoc, kMainLanguageKey, 0));

    AddItem(IntItem(753, L"/Settings/Display/Mapstyle", kMainUser, {{0, 811}, {1, 812}, {2, 813}}));
    AddItem(IntItem(kBrightnessLabel, kBrightnessKey, kMainUser, {{0, 811}, {1, 812}, {2, 813}}));
    brightnessMode_ = ReadInt(kMainUser, kBrightnessKey, 2);

    // A missing level counts as the one the row shows, so that opening the page applies nothing.
    auto day = LevelItem(kDayLevelLabel, kBrightnessDayKey, kBrightnessLevels, 1);
    day->GetValueHandler().Load();
    dayLevel_ = ReadInt(kMainUser, kBrightnessDayKey, ShownLevel(*day));
    AddItem(std::move(day));
    auto night = LevelItem(kNightLevelLabel, kBrightnessNightKey, kBrightnessLevels, 1);
    night->GetValueHandler().Load();
    nightLevel_ = ReadInt(kMainUser, kBrightnessNightKey, ShownLevel(*night));
    AddItem(std::move(night));

    AddItem(BoolItem(kAddressStyleLabel, L"/Settings/Display/AddressInputStyle", 817, 818, kAddressStyleLabel));
    if (engine.MapDataFlag() == 1) AddItem(BoolItem(856, L"/Settings/Display/AddressInputOrder", 858, 857, 0));
    AddItem(OnOffItem(760, L"/Settings/DemoMode/AutoRun"));

    AddPoiWarnerRows();

    AddItem(ActionItem(757));
    if (engine.HasBluetooth()) AddItem(ActionItem(758));
    AddItem(ActionItem(759));
    AddItem(ActionItem(579));
    AddItem(ActionItem(577));
    AddItem(ActionItem(761));
}

void CMainSettingsPage::AddPoiWarnerRows() {
    SettingsPageEngine& engine = CurrentSettingsPageEngine();
    std::vector<PoiOvermapEntryPtr> overmaps;
    if (!engine.PoiOvermaps(overmaps)) return;
    MapSelection selection;
    selection.needsArea = false;
    selection.countryCategories = false;
    selection.mainDataPosition = -1;
    selection.allCategoriesFirst = false;
    for (const PoiOvermapEntryPtr& overmap : overmaps) {
        if (overmap && overmap->GetOvermapType() == kWarnerOvermapType) {
            selection.dataSets.emplace_back(new PoiOvermapEntry(*overmap));
            break;
        }
    }
    if (selection.dataSets.empty()) return;

    AddItem(ActionItem(kPoiWarnerActionEntry));
    auto categories = std::make_unique<CPoiCategoriesSettingsItem>(GetText(666), kMainIconRows, kMainUser,
                                                                   L"/Settings/POIWarner/PoiWarner", 666);
    const ITargetPtr target = CurrentRouteEngine().CreateTarget();
    if (target) {
        for (const GeoResultPtr& result : engine.PoiCategories(selection)) {
            if (!result || result->Name().empty()) continue;
            target->SetSearchResult(result);
            std::wstring stored;
            target->ToString(&stored);
            categories->AddOption(CPoiCategoryOption(stored, result->Name(), engine.PoiIcon(result)));
        }
    }
    categories->GetValueHandler().LoadForMapSelection(selection);
    AddItem(std::move(categories));
    AddItem(BoolItem(208, L"/Settings/POIWarner/Flash", 126, 127, kInfoShownCode));
}

bool CMainSettingsPage::ActionChanged(Action action, bool value) {
    bool& last = lastValues_[static_cast<size_t>(action)];
    if (value == last) return false;
    last = value;
    return true;
}

void CMainSettingsPage::OnAddressInputAction(const SettingsRowList& rows) {
    const std::wstring style = GetText(kAddressStyleLabel);
    for (const CountedPtr<CSettingsListEntry>& row : rows) {
        if (!row || GUIStringToWString(row->GetLabel()) != style) continue;
        const CSingleSelectEntry* single = SingleEntry(*row);
        const int32_t type = single != nullptr && single->GetIndex() != 0 ? 7 : 67;
        QueueOnce(new CNavSwitchDialogCommand(kSwitchFrom, type, kAddressDialog, nullptr, true));
    }
}

bool CMainSettingsPage::UpdateRows(SettingsRowList& rows) {
    // Labels in the order in which they are compared; the first match decides.
    static constexpr int kLabels[] = {kVolumeLabel, kDayLevelLabel, kNightLevelLabel, kLanguageLabel, kDistanceLabel,
                                      577, 761, 579, 759, 757, 758, kBrightnessLabel};
    std::vector<std::wstring> texts;
    for (int label : kLabels) texts.push_back(GetText(label));

    const size_t count = std::min(rows.size(), GetItemCount());
    for (size_t position = 0; position < count; ++position) {
        const CSettingsListEntry* row = rows[position].Get();
        CSettingsItem* item = GetItem(position);
        if (row == nullptr || item == nullptr) continue;
        const CSingleSelectEntry* single = SingleEntry(*row);
        if (single == nullptr) continue;
        int label = 0;
        if (row->GetEntryId() == kPoiWarnerActionEntry) {
            label = kPoiWarnerActionEntry;
        } else {
            const std::wstring text = GUIStringToWString(row->GetLabel());
            for (size_t i = 0; i < texts.size() && label == 0; ++i) {
                if (!text.empty() && text == texts[i]) label = kLabels[i];
            }
        }
        const int index = single->GetIndex();
        bool flag = false;
        int value = 0;
        switch (label) {
            case kVolumeLabel: {
                const int volume = SettingsStore::IsVolumeZeroFlag() ? 0 : kFullVolume / volumeLevelCount_ * (index + 1);
                if (volume != currentVolume_) {
                    currentVolume_ = volume;
                    QueueOnce(new CSetVolumeCmd(volume));
                }
                break;
            }
            case kDayLevelLabel:
            case kNightLevelLabel: {
                int& stored = label == kDayLevelLabel ? dayLevel_ : nightLevel_;
                if (index + 1 != stored) {
                    stored = index + 1;
                    if (const std::shared_ptr<SettingsStore::Host> host = SettingsStore::GetHost()) {
                        host->SetBrightness(static_cast<unsigned>(stored * kLevelToPercent), kBrightnessMaximum);
                    }
                }
                break;
            }
            case kPoiWarnerActionEntry:
                if (RowValue<CBoolSettingsItem>(item, *row, flag) && ActionChanged(kPoiWarnerAction, flag)) {
                    QueueOnce(new ZorvatSwitchDialogCommand(kSwitchFrom, 76, 946, nullptr, true));
                }
                break;
            case 577:
            case 761:
            case 579: {
                const Action action = label == 577 ? kOption0 : label == 761 ? kOption1 : kOption2;
                if (RowValue<CBoolSettingsItem>(item, *row, flag) && ActionChanged(action, flag)) {
                    QueueOnce(new CHandleSettingOptionsCommands(action - kOption0));
                }
                break;
            }
            case 759:
                if (RowValue<CBoolSettingsItem>(item, *row, flag) && ActionChanged(kSwitch55, flag)) {
                    QueueOnce(new ZorvatSwitchDialogCommand(kSwitchFrom, 55, 0, nullptr, true));
                }
                break;
            case 757:
                if (RowValue<CBoolSettingsItem>(item, *row, flag) && ActionChanged(kAddressInput, flag)) {
                    OnAddressInputAction(rows);
                }
                break;
            case 758:
                if (RowValue<CBoolSettingsItem>(item, *row, flag) && ActionChanged(kBluetooth, flag)) {
                    QueueOnce(new CNavSwitchDialogCommand(kSwitchFrom, 88, kAddressDialog, nullptr, true));
                }
                break;
            case kBrightnessLabel:
                if (RowValue<CIntSettingsItem>(item, *row, value) && value != brightnessMode_) {
                    brightnessMode_ = value;
                    ProgramBacklight(value);
                }
                break;
            default:
                break;
        }
    }
    return true;
}

void CMainSettingsPage::ProgramBacklight(int mode) {
    const std::unique_ptr<platform::StreamDriverHandle> driver =
        platform::StreamDriverHandle::Open(platform::kBacklightDriverName);
    if (driver == nullptr) return;
    const auto send = [&driver](uint32_t code, int32_t value) {
        static_cast<void>(driver->IoControl(code, &value, sizeof(value), nullptr, 0));
    };
    send(platform::kBacklightSetDayLevel, dayLevel_);
    send(platform::kBacklightSetNightLevel, nightLevel_);
    const std::shared_ptr<SettingsStore::Host> host = SettingsStore::GetHost();
    if (mode == 0 || mode == 1) {
        send(platform::kBacklightSetMode, 0);
        const int level = mode == 0 ? dayLevel_ : nightLevel_;
        if (host) host->SetBrightness(static_cast<unsigned>(level * kLevelToPercent), kBrightnessMaximum);
    } else if (host && host->GetDeviceType() == kDayNightDevice) {
        QueueOnce(new CUpdateDayNightModeCmd());
    } else {
        send(platform::kBacklightSetMode, 1);
    }
}

bool CMainSettingsPage::Save() {
    const bool hasItems = CommitItems();
    SettingsPageEngine& engine = CurrentSettingsPageEngine();
    IAppFunctionality* speech = engine.Speech();
    const CountedPtr<SettingsStore> store = Store();
    const std::shared_ptr<SettingsStore::Host> host = SettingsStore::GetHost();

    const int speedDependent = ReadInt(kMainUser, kSpeedDependentKey, 0);
    if (speech != nullptr) {
        if (speedDependent != 0) {
            speech->SetAutoVolume(1);
            // A key that does not fit counts as missing: the table stays empty.
            const std::wstring key = SpeedDependentKey(speedDependent);
            std::wstring steps;
            if (key.empty() || !store || !store->GetString(kMainApplication, key, steps)) steps.clear();
            CAutoVolumeTable table;
            table.SetSteps(steps);
            speech->SetAutoVolumeTable(table);
            if (speech->GetVolume() > kSpeedDependentCeiling) {
                speech->SetVolume(kSpeedDependentCeiling);
                if (host) host->SetVolume(kSpeedDependentCeiling);
            }
        } else {
            speech->SetAutoVolume(0);
        }
        speech->SetImperialUnits(ReadInt(kMainLanguageDoc, kDistanceUnitKey, 0));
    }
    if (store) store->ApplyLanguage(ReadInt(kMainLanguageDoc, kMainLanguageKey, 0), false);
    engine.SetDelayedVoice(ReadBool(kMainUser, kDelayedVoiceKey, false));
    if (speech != nullptr && store) store->SetInt(kMainUser, kVolumeKey, speech->GetVolume());
    engine.ApplyAutoZoomSettings();
    const bool autoZoom = ReadBool(kMainUser, engine.Is3DView() ? kAutoZoom3DKey : kAutoZoom2DKey, true);
    engine.SetLayerCombination(autoZoom ? 2 : 1);
    if (store) store->ApplyBrightness();
    QueueOnce(new CUpdateDayNightModeCmd());
    engine.Set24Hours(ReadInt(kMainUser, kTimeFormatKey, 1) != 0);
    engine.ApplyPOIWarnerSettings();
    engine.LoadFavoritePOIs();
    QueueOnce(new CSetMenuAnimationPropertyCmd(ReadBool(kMainUser, kMenuAnimationKey, false)));
    if (store) store->Save();
    return hasItems;
}

bool CMainSettingsPage::HandleCommand(int code) {
    if (code == kInfoShownCode) {
        if (const CountedPtr<SettingsStore> store = Store()) store->SetInt(kMainUser, kInfoShownKey, 1);
        SettingsStore::RequestPageRefresh();
    }
    return true;
}
