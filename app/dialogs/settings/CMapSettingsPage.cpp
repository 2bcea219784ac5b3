/*
 * Offers the installed maps as the options of one row, each pairing the map's path as the stored
 * value with a readable name. The constructor gets the paths from the map manager, names them
 * through GetMapDisplayName and loads the stored choice once the options are in place. Names come
 * from an XML file beside the program, with the file name as fallback. Saving goes through a
 * command put in the command handler's queue.
 */
#include "app/dialogs/settings/CMapSettingsPage.h"

#include <memory>
#include <vector>

#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/settings/SettingsItems.h"
#include "app/shell/map/CMapControlManager.h"
#include "foundation/settings/CEntryRepresentation.h"
#include "foundation/settings/SettingsStore.h"
#include "foundation/xml/XmlDocument.h"
#include "gui/framework/CGUICommandHandler.h"
#include "platform/process/ProgramPath.h"

namespace {

constexpr wchar_t kMapNameKeyPrefix[] = L"/Settings/Map/";
// Characters that would make a file name address another node than its own.
constexpr wchar_t kKeyCharacters[] = L"/'[@";

// Cuts at the last dot only, so "\Maps\Europe.v2.map" gives "Europe.v2". A path with no backslash,
// or with its only one at the front, gives an empty name.
std::wstring DefaultDisplayName(const std::wstring& path) {
    const size_t separator = path.rfind(L'\\');
    if (separator == std::wstring::npos || separator == 0) return {};
    const std::wstring part = path.substr(separator + 1);
    const size_t dot = part.rfind(L'.');
    return dot == std::wstring::npos ? part : part.substr(0, dot);
}

std::wstring MapNamesPath() {
    const std::wstring program = platform::GetProgramDevicePath();
    const size_t separator = program.rfind(L'\\');
    // The folder keeps its trailing backslash so that the file name can be appended directly; a
    // program path without one falls back to the root.
    const std::wstring folder = separator == std::wstring::npos ? std::wstring(L"\\") : program.substr(0, separator + 1);
    return folder + CMapSettingsPage::kMapNamesFile;
}

}  // namespace

CMapSettingsPage::CMapSettingsPage() {
    auto item = std::make_unique<CTextSettingsItem>(GetText(kLabelText), CEntryRepresentation::kTextList,
                                                    SettingsStore::kUserSettings, kCurrentMapKey, kEntryId);
    std::vector<std::wstring> maps;
    if (const CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) manager->GetMapNames(maps);
    for (const std::wstring& path : maps) item->AddOption(CTextOption(path, GetMapDisplayName(path)));
    item->GetValueHandler().Load();
    AddItem(std::move(item));
}

bool CMapSettingsPage::UpdateRows(SettingsRowList&) { return true; }

bool CMapSettingsPage::Save() {
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    const CountedPtr<CSettingsPage> current = store ? store->GetSettingsPage() : CountedPtr<CSettingsPage>();
    if (CGUICommand* commit = upper::commitSettingsPageCmd.Create(kCommitMode, current)) {
        if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(commit);
    }
    // True is returned even when no command was created or no handler exists, so it does not show
    // that a choice was written.
    return true;
}

std::wstring CMapSettingsPage::GetMapDisplayName(const std::wstring& path) {
    std::wstring name = DefaultDisplayName(path);
    const size_t separator = path.rfind(L'\\');
    const std::wstring part = separator == std::wstring::npos ? path : path.substr(separator + 1);
    if (part.empty() || part.find_first_of(kKeyCharacters) != std::wstring::npos) return name;

    XmlDocument names;
    if (!names.LoadFile(MapNamesPath())) return name;
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    std::wstring given;
    // An empty name in the file counts as none, which keeps the default name.
    if (store && store->GetStringIn(names, kMapNameKeyPrefix + part, given) && !given.empty()) name = given;
    return name;
}
