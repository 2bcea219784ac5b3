/*
 * Builds seven routing rows, five of them from tables in the application settings, and keeps the
 * route type and the three road priorities in step with the chosen routing option. UpdateRows
 * finds the chosen option and passes it to FollowRoutingOption, which reads that option's profile
 * and adjusts the dependent rows. A change of option is held in routingOptionChanged_ until
 * UpdateRows reaches the route type row, which uses it up. Each adjustment sets both the row's
 * index and the selected flags of the item's options, so the two agree. Save commits and
 * recalculates only when something changed.
 */
#include "app/dialogs/settings/CRoutingSettingsPage.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "app/dialogs/settings/SettingsItems.h"
#include "app/shell/controller/CNavAppController.h"
#include "foundation/settings/CSettingsListEntry.h"
#include "foundation/settings/SettingsStore.h"

namespace {

constexpr int kUser = SettingsStore::kUserSettings;
constexpr int kApplication = SettingsStore::kApplicationSettings;
constexpr int kTextRows = CEntryRepresentation::kTextList;

constexpr wchar_t kRoutingOptionKey[] = L"/Settings/Routing/RoutingOption";
constexpr wchar_t kRouteTypeKey[] = L"/Settings/Routing/RouteType";
constexpr wchar_t kConsiderTmcKey[] = L"/Settings/Routing/ConsiderTMC";
constexpr wchar_t kHighwayKey[] = L"/Settings/Routing/Highway";
constexpr wchar_t kTollroadKey[] = L"/Settings/Routing/Tollroad";
constexpr wchar_t kFerryKey[] = L"/Settings/Routing/Ferry";
constexpr wchar_t kAutoContinueKey[] = L"/Settings/Navigation/AutoContinueToNextTarget";

constexpr wchar_t kRoutingOptionTable[] = L"/Settings/Routing/RoutingOption&@ID&Name";
constexpr wchar_t kRouteTypeTable[] = L"/Settings/Routing/RouteType&@ID&Name";
constexpr wchar_t kHighwayTable[] = L"/Settings/Routing/Highway/Priority&@ID&Name";
constexpr wchar_t kTollroadTable[] = L"/Settings/Routing/Tollroad/Priority&@ID&Name";
constexpr wchar_t kFerryTable[] = L"/Settings/Routing/Ferry/Priority&@ID&Name";

// The placeholder takes the routing option's id: option 3 reads
// "/Settings/Routing/RoutingOption@ID='3'/AllowedRouteType".
constexpr wchar_t kAllowedRouteTypes[] = L"/Settings/Routing/RoutingOption@ID='%i'/AllowedRouteType";
constexpr wchar_t kDefaultRouteType[] = L"/Settings/Routing/RoutingOption@ID='%i'/DefaultRouteType";
constexpr wchar_t kHighwayAllowed[] = L"/Settings/Routing/RoutingOption@ID='%i'/IsHighwayAllowed";
constexpr wchar_t kTollroadAllowed[] = L"/Settings/Routing/RoutingOption@ID='%i'/IsTollRoadAllowed";
constexpr wchar_t kFerryAllowed[] = L"/Settings/Routing/RoutingOption@ID='%i'/IsFerryAllowed";
constexpr size_t kKeyCapacity = 256;

// Texts of the option ids; an id beyond a table has an empty text.
constexpr int kRoutingOptionTexts[] = {330, 331, 332, 333, 334, 335, 336};
// The position is the route type's id, so the order matters although the text numbers are not
// ascending: id 0 shows text 327 and id 3 shows text 326.
constexpr int kRouteTypeTexts[] = {327, 329, 328, 326};
constexpr int kPriorityTexts[] = {323, 324, 325};
constexpr int kPriorityForbidden = 2;
constexpr int kPriorityAllowedAfterChange = 0;

template <size_t N>
std::wstring TableText(const int (&texts)[N], int id) {
    return id >= 0 && static_cast<size_t>(id) < N ? CSettingsPage::GetText(texts[id]) : std::wstring();
}

XmlIntStringMap ReadTable(const wchar_t* table) {
    XmlIntStringMap ids;
    if (const CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) store->GetIntStringMap(kApplication, table, ids);
    return ids;
}

// The profile key of a routing option; empty when it does not fit (then it counts as missing).
std::wstring ProfileKey(const wchar_t* format, int option) {
    wchar_t buffer[kKeyCapacity];
    const int written = std::swprintf(buffer, kKeyCapacity, format, option);
    // swprintf returns a negative number when the buffer is too small, not the length it would
    // have needed, so the sign is the whole check.
    return written < 0 ? std::wstring() : std::wstring(buffer, static_cast<size_t>(written));
}

bool ReadProfileInt(const wchar_t* format, int option, int32_t& value) {
    const std::wstring key = ProfileKey(format, option);
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    return !key.empty() && store && store->GetInt(kApplication, key, value);
}

// A missing flag counts as false.
bool ReadProfileFlag(const wchar_t* format, int option) {
    const std::wstring key = ProfileKey(format, option);
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    bool value = false;
    return !key.empty() && store && store->GetBool(kApplication, key, value) && value;
}

// A missing list counts as empty.
XmlIntList ReadAllowedRouteTypes(int option) {
    XmlIntList types;
    const std::wstring key = ProfileKey(kAllowedRouteTypes, option);
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (key.empty() || !store || !store->GetIntList(kApplication, key, types)) types.clear();
    return types;
}

CSingleSelectEntry* SingleOf(CSettingsListEntry* row) {
    if (row == nullptr) return nullptr;
    CSelectEntry* entry = row->GetSelectEntry().Get();
    // The kind is checked before the cast because static_cast does no check of its own; another
    // kind of entry gives null.
    return entry != nullptr && entry->GetKind() == CSelectEntry::kSingle ? static_cast<CSingleSelectEntry*>(entry) : nullptr;
}

// The first row of the entry id with a single select entry.
CSettingsListEntry* FindSingleRow(SettingsRowList& rows, int entryId) {
    for (const CountedPtr<CSettingsListEntry>& row : rows) {
        if (row && row->GetEntryId() == entryId && SingleOf(row.Get()) != nullptr) return row.Get();
    }
    return nullptr;
}

// Only the ids of the table are used; the labels come from the text list. A negative maxId keeps
// every id, even one whose label is then empty. With the route types' limit of 3, an id of 4 is
// dropped instead. The value is loaded once the options exist.
template <class Texts>
std::unique_ptr<CIntSettingsItem> TableItem(int label, const wchar_t* key, int entryId, const wchar_t* table,
                                            const Texts& texts, int maxId) {
    auto item = std::make_unique<CIntSettingsItem>(CSettingsPage::GetText(label), kTextRows, kUser, key, entryId);
    for (const auto& [id, name] : ReadTable(table)) {
        if (maxId >= 0 && id > maxId) continue;
        item->AddOption(CIntOption(id, TableText(texts, id)));
    }
    item->GetValueHandler().Load();
    return item;
}

std::unique_ptr<CBoolSettingsItem> SwitchItem(int label, const wchar_t* key, int entryId, int onText, int offText) {
    auto item = std::make_unique<CBoolSettingsItem>(CSettingsPage::GetText(label), kTextRows, kUser, key, entryId);
    item->AddOption(CBoolOption(true, CSettingsPage::GetText(onText)));
    item->AddOption(CBoolOption(false, CSettingsPage::GetText(offText)));
    item->GetValueHandler().Load();
    return item;
}

void DefaultRecalculation() {
    if (CNavAppController::HasInstance()) {
        // Without a controller there is no recalculation, and the page can still be saved.
        if (const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) controller->StartRecalculation();
    }
}

}  // namespace

// An empty callback is replaced by the default, so Save can call recalculate_ without a check.
CRoutingSettingsPage::CRoutingSettingsPage(Recalculation recalculate)
    : recalculate_(recalculate ? std::move(recalculate) : Recalculation(&DefaultRecalculation)) {
    auto routingOptions = TableItem(337, kRoutingOptionKey, kRoutingOptionEntry, kRoutingOptionTable,
                                    kRoutingOptionTexts, -1);
    // The raw pointer is taken before the move empties the unique_ptr. The item belongs to the
    // page from then on, and the pointer is only for reaching its options later.
    routingOptions_ = routingOptions.get();
    AddItem(std::move(routingOptions));
    int32_t current = 0;
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (store && store->GetInt(kUser, kRoutingOptionKey, current)) {
        currentRoutingOption_ = current;
    } else {
        // Without a stored option the one shown counts as applied, so that the first build
        // does not reset the rows that follow it.
        for (const CIntOption& option : routingOptions_->Options()) {
            if (option.selected) currentRoutingOption_ = option.value;
        }
    }

    auto routeTypes = TableItem(319, kRouteTypeKey, kRouteTypeEntry, kRouteTypeTable, kRouteTypeTexts,
                                static_cast<int>(std::size(kRouteTypeTexts)) - 1);
    routeTypes_ = routeTypes.get();
    AddItem(std::move(routeTypes));
    AddItem(SwitchItem(375, kConsiderTmcKey, kConsiderTmcEntry, 126, 127));
    auto highways = TableItem(320, kHighwayKey, kHighwayEntry, kHighwayTable, kPriorityTexts, -1);
    highways_ = highways.get();
    AddItem(std::move(highways));
    auto tollroads = TableItem(322, kTollroadKey, kTollroadEntry, kTollroadTable, kPriorityTexts, -1);
    tollroads_ = tollroads.get();
    AddItem(std::move(tollroads));
    auto ferries = TableItem(321, kFerryKey, kFerryEntry, kFerryTable, kPriorityTexts, -1);
    ferries_ = ferries.get();
    AddItem(std::move(ferries));
    AddItem(SwitchItem(587, kAutoContinueKey, kAutoContinueEntry, 223, 224));
}

// Relies on the routing option row standing before the route type row, because the second step
// needs the option found earlier in the same pass. The result is false only when the routing
// option row has no single select entry or when a changed option has just put its default route
// type in place.
bool CRoutingSettingsPage::UpdateRows(SettingsRowList& rows) {
    bool result = true;
    std::optional<int> chosen;
    const size_t count = std::min(rows.size(), GetItemCount());
    for (size_t position = 0; position < count; ++position) {
        CSettingsListEntry* row = rows[position].Get();
        if (row == nullptr) continue;
        if (row->GetEntryId() == kRoutingOptionEntry) {
            const CSingleSelectEntry* single = SingleOf(row);
            if (single == nullptr) return false;
            CIntOption option(0, {});
            // An index without an option leaves chosen empty, so the route type step is skipped
            // and a pending change stays pending for a later call.
            if (!routingOptions_->GetOption(single->GetIndex(), option)) continue;
            chosen = option.value;
            FollowRoutingOption(option.value, rows);
            const std::wstring fixed = GetText(kFixedRouteTypeText);
            // Options with unknown ids have an empty text, so an empty fixed text must not count
            // as a match.
            if (!fixed.empty() && option.text == fixed) {
                if (CSettingsListEntry* routeType = FindSingleRow(rows, kRouteTypeEntry)) routeType->SetDisabled(1);
            }
        } else if (row->GetEntryId() == kRouteTypeEntry && routingOptionChanged_ && chosen) {
            int32_t defaultType = 0;
            // A routing option without a default route type leaves the row as it is.
            if (ReadProfileInt(kDefaultRouteType, *chosen, defaultType) && SingleOf(row) != nullptr &&
                SelectRouteType(defaultType, row)) {
                result = false;
            }
            // The change is used up even when the profile has no default, so that a later pass
            // does not overwrite a route type the user picks after it.
            routingOptionChanged_ = false;
        }
    }
    return result;
}

// Runs for an unchanged option too, so a route type or priority the profile does not permit is
// corrected on each pass. The change flag is set before the calls to FollowAllowedFlag, which read
// it.
void CRoutingSettingsPage::FollowRoutingOption(int option, SettingsRowList& rows) {
    const XmlIntList allowed = ReadAllowedRouteTypes(option);
    CSettingsListEntry* routeTypeRow = FindSingleRow(rows, kRouteTypeEntry);
    if (option != currentRoutingOption_) {
        currentRoutingOption_ = option;
        routingOptionChanged_ = true;
    }
    // A route type outside the allowed list gives way to the default: with 0 and 2 allowed, 1
    // shown and a default of 2, the row moves to 2. A missing list allows nothing, so any type is
    // then replaced if a default exists.
    CIntOption routeType(0, {});
    if (routeTypeRow != nullptr && routeTypes_->GetOption(SingleOf(routeTypeRow)->GetIndex(), routeType) &&
        std::find(allowed.begin(), allowed.end(), routeType.value) == allowed.end()) {
        int32_t defaultType = 0;
        if (ReadProfileInt(kDefaultRouteType, option, defaultType)) SelectRouteType(defaultType, routeTypeRow);
    }
    // Because a missing flag reads as false, a profile that says nothing about a road kind
    // disables its row.
    FollowAllowedFlag(*highways_, FindSingleRow(rows, kHighwayEntry), ReadProfileFlag(kHighwayAllowed, option));
    FollowAllowedFlag(*tollroads_, FindSingleRow(rows, kTollroadEntry), ReadProfileFlag(kTollroadAllowed, option));
    FollowAllowedFlag(*ferries_, FindSingleRow(rows, kFerryEntry), ReadProfileFlag(kFerryAllowed, option));
}

// Looks the type up by value but sets the row by position: with option values 0, 2 and 3, a
// default of 2 selects index 1. If no option has that value, the row keeps its index and the
// result is false. A null row is accepted; then only the options are updated.
bool CRoutingSettingsPage::SelectRouteType(int defaultType, CSettingsListEntry* row) {
    CSingleSelectEntry* single = SingleOf(row);
    bool found = false;
    for (int index = 0; index < routeTypes_->GetOptionCount(); ++index) {
        CIntOption option(0, {});
        if (!routeTypes_->GetOption(index, option)) continue;
        option.selected = option.value == defaultType;
        if (option.selected) {
            found = true;
            if (single != nullptr) single->SetIndex(index);
        }
        routeTypes_->ReplaceOption(index, option);
    }
    return found;
}

// Forbids or frees one road kind. With values 0, 1 and 2 at those same positions, a road that is
// not allowed disables the row and selects 2. An allowed one enables the row and goes to 0 if the
// routing option has just changed; otherwise the user's index stays.
void CRoutingSettingsPage::FollowAllowedFlag(CIntSettingsItem& item, CSettingsListEntry* row, bool allowed) {
    if (row == nullptr) return;
    // Not checked for null, because the callers take their rows from FindSingleRow, which returns
    // only rows with a single select entry.
    CSingleSelectEntry* single = SingleOf(row);
    row->SetDisabled(allowed ? 0 : 1);
    int index = single->GetIndex();
    if (!allowed) {
        index = kPriorityForbidden;
    } else if (routingOptionChanged_) {
        index = kPriorityAllowedAfterChange;
    }
    // The row's index is read as an option value here, as the profile's values are.
    const int wanted = index;
    for (int position = 0; position < item.GetOptionCount(); ++position) {
        CIntOption option(0, {});
        if (!item.GetOption(position, option)) continue;
        option.selected = option.value == wanted;
        if (option.selected) index = position;
        // The option was filled into a local object, so the new flag has to be put back into the
        // item.
        item.ReplaceOption(position, option);
    }
    single->SetIndex(index);
}

// An unchanged page writes nothing and starts no recalculation. Otherwise the items are committed
// first, so that the recalculation is started with the new values in place, and the page is marked
// clean last, so that a second call does nothing.
bool CRoutingSettingsPage::Save() {
    if (!IsDirty()) return true;
    CommitItems();
    recalculate_();
    if (const CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) store->Save();
    MarkClean();
    return true;
}
