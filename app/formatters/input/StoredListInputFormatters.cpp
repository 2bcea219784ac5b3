#include "app/formatters/input/CLoadRouteInputFormatter.h"
#include "app/formatters/input/CStoredTargetInputFormatter.h"

#include "app/formatters/input/InputMessages.h"
#include "app/formatters/target/CTargetFormatter.h"
#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/ITargetStorage.h"
#include "foundation/lists/StringList.h"
#include "app/search/SearchManager.h"

namespace {

constexpr int32_t kStoredRecentList = 0;
constexpr int32_t kStoredFavouriteList = 1;

// Nothing picked: the line is empty and OK greyed, the focus on the line.
void ShowNoStoredPick(SearchDialogData& data) {
    data.lines[0].text = CGUIString();
    data.buttonState = SearchDialogData::kOkGreyed;
    data.focus = SearchDialogData::kFocusLine0;
    data.flags = {true, true, true, true};
}

// The stored target of the 1-based id in the list the selection refers to; null when
// there is none.
ITargetPtr PickedStoredTarget(SearchManager& manager, int32_t id) {
    if (id <= 0 || !CNavAppController::HasInstance()) return nullptr;
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    ITargetStoragePtr storage;
    const int32_t list = manager.GetTargetListKind();
    if (list == kStoredRecentList) controller->GetRecentTargetsStorage(storage);
    if (list == kStoredFavouriteList) controller->GetFavoritesStorage(storage);
    if (!storage || id > storage->GetCount()) return nullptr;
    return storage->GetAt(static_cast<unsigned>(id - 1));
}

CGUIString StoredLineAt(StringList& lines, int index) {
    StringList::Iterator line(lines.GetFirst());
    for (int i = 0; i < index && line.IsValid(); ++i) line.Next();
    return line.IsValid() ? line.Get() : CGUIString();
}

}  // namespace

bool CStoredTargetInputFormatter::GetData(FormatterRecord& record) {
    SearchDialogData* data = DialogData(record);
    if (data == nullptr) return false;
    data->lines[0].greyed = false;
    const SearchManagerPtr manager = SearchManager::GetInstance();
    const ITargetPtr target = manager ? PickedStoredTarget(*manager, manager->GetSelectedResultId()) : nullptr;
    if (!target) {
        ShowNoStoredPick(*data);
        data->lines[0].secondText = CGUIString();
        return true;
    }
    StringList lines;
    CTargetFormatter(target).GetEntries(lines, 2);
    data->lines[0].text = StoredLineAt(lines, 0);
    data->lines[0].secondText = StoredLineAt(lines, 1);
    if (target->IsValid()) {
        data->buttonState = SearchDialogData::kOkUsable;
        data->focus = SearchDialogData::kFocusOk;
        data->flags = {false, false, false, false};
    } else {
        QueueInputMessage(kNoLocationText, 1, nullptr);
    }
    return true;
}

bool CLoadRouteInputFormatter::GetData(FormatterRecord& record) {
    constexpr int32_t kProviderKindKeepsFlags = 1;
    SearchDialogData* data = DialogData(record);
    if (data == nullptr) return false;
    data->lines[0].greyed = false;
    const SearchManagerPtr manager = SearchManager::GetInstance();
    const int32_t id = manager ? manager->GetSelectedResultId() : 0;
    if (id == 0) {
        ShowNoStoredPick(*data);
        return true;
    }
    const IRouteStoragePtr provider = manager->GetTargetListSource();
    const wchar_t* name = provider && id > 0 ? provider->GetName(static_cast<unsigned>(id - 1)) : nullptr;
    data->lines[0].text = WCharsToGUIString(name);
    data->buttonState = SearchDialogData::kOkUsable;
    data->focus = SearchDialogData::kFocusOk;
    const bool keep = manager->GetTargetListMode() == kProviderKindKeepsFlags;
    data->flags = {keep, keep, keep, keep};
    return true;
}
