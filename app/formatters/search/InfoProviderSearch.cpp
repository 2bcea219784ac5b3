/*
 * Runs a name search on the selected provider and pushes one request per accepted entry to the
 * filler's formatter, then hands the filler to the command handler. The result formatter later
 * turns each request's id back into a name by asking the provider selected at that time. The ids
 * therefore fit only while the same provider stays selected.
 */
#include "app/formatters/search/InfoProviderSearch.h"

#include <algorithm>
#include <vector>

#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/search/SearchServices.h"
#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CommandRemoval.h"
#include "engine/routing/plan/IRouteFileIterator.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "gui/framework/CGUICommandHandler.h"
#include "app/search/SearchManager.h"

namespace {

IRouteStoragePtr SelectedInfoProvider() {
    const SearchManagerPtr manager = SearchManager::GetInstance();
    return manager ? manager->GetTargetListSource() : nullptr;
}

// With the extended POI provider and a last target, the names its data lists; an empty
// list filters nothing.
std::vector<std::wstring> ProviderNameFilter() {
    std::vector<std::wstring> names;
    const SearchManagerPtr manager = SearchManager::GetInstance();
    if (!manager || manager->GetTargetListMode() != CInfoProviderSearchCmd::kExtPoiProviderKind) return names;
    // A failed read drops partly collected names, so the search then runs unfiltered.
    if (!CurrentSearchServices().GetLastTargetRouteNames(names)) names.clear();
    return names;
}

}  // namespace

CInfoProviderSearchCmd::CInfoProviderSearchCmd(CBaseFillerCmd* filler, const CGUIString& text)
    : filler_(filler), text_(GUIStringToWString(text)) {}

void CInfoProviderSearchCmd::Do() {
    RunCaught("CInfoProviderSearchCmd", [this] { Search(); });
    RemoveFromCommandHandler(this);
}

void CInfoProviderSearchCmd::Search() {
    CFormatter* formatter = filler_ != nullptr ? filler_->GetFormatter() : nullptr;
    if (formatter == nullptr) return;
    const IRouteStoragePtr provider = SelectedInfoProvider();
    const IRouteFileIteratorPtr results = provider ? provider->CreateIterator(&text_, kNameLevel) : nullptr;
    if (!results || !results->IsValid()) {
        // Nothing found: a single request with id 0 is pushed as the first one, and the filler is
        // not queued.
        formatter->PushRequest(true, 0);
        return;
    }
    const std::vector<std::wstring> names = ProviderNameFilter();
    bool first = true;
    for (; results->IsValid(); results->Next()) {
        if (!names.empty()) {
            const std::wstring* name = results->GetCurrent();
            // Only an exact match of the whole name passes, case included; an entry without a name
            // is dropped while a filter is set.
            if (name == nullptr || std::find(names.begin(), names.end(), *name) == names.end()) continue;
        }
        const uint32_t* mask = results->GetMatchInfo();
        const FormatterData none{};
        // Id 0 is used for the closing request, so ids start at 1: the entry with index 0 gets id
        // 1. first stays true until a push succeeds, so a refused push does not use up the mark.
        if (formatter->PushRequestWithData(first, mask != nullptr ? mask : none.data(), results->GetIndex() + 1)) {
            first = false;
        }
    }
    formatter->PushRequest(false, 0);
    // The filler is queued last, when the requests and the closing one are already in place.
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(filler_);
}

bool CInfoProviderResultFormatter::GetData(FormatterRecord& record) {
    auto* row = dynamic_cast<SearchListRow*>(&record);
    if (row == nullptr) return false;
    return FetchRequestRow(*row, [](SearchListRow& out) {
        const IRouteStoragePtr provider = SelectedInfoProvider();
        // Takes back the + 1 of the search. Without the test for a positive id, 0 would wrap to
        // the largest unsigned index.
        const wchar_t* name = provider && out.id > 0 ? provider->GetName(static_cast<unsigned>(out.id - 1)) : nullptr;
        if (name == nullptr) return false;
        out.firstLine = CGUIString(name);
        return true;
    });
}
