/*
 * Fills the shell's slots with functions that look the search manager up on each call instead of
 * keeping it, so a slot can still be called after the manager is gone. The connect slot builds a
 * link over the running core, hands it to the manager and hooks the manager to map changes; the
 * remove-listeners slot undoes this. The link is owned here and the manager only borrows it.
 */
#include "app/search/SearchManagerStartup.h"

#include <memory>

#include "app/shell/UpperClasses.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "app/search/CoreSearchManagerLink.h"
#include "engine/routing/nearby/ISearchResult.h"
#include "app/search/SearchManager.h"

namespace {

// The link the manager holds while the core is there; replaced on every connection.
std::unique_ptr<CoreSearchManagerLink>& StartupLink() {
    static std::unique_ptr<CoreSearchManagerLink> link;
    return link;
}

// Null when there is no core or it hands out none; RegisterForMapChanges then registers nothing
// and returns false.
MapFunctionality* StartupMaps() {
    if (!RariDidCoreImpl::HasInstance()) return nullptr;
    RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
    return core ? core->GetMapFunctionality() : nullptr;
}

void ConnectSearchManager() {
    SearchManagerPtr manager = SearchManager::GetInstance();
    if (!manager || !RariDidCoreImpl::HasInstance()) return;
    RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
    StartupLink() = std::make_unique<CoreSearchManagerLink>(core.Get(), nullptr);
    manager->SetLink(StartupLink().get());
    static_cast<void>(SearchManager::RegisterForMapChanges(manager, StartupMaps()));
}

// Before the core goes: the manager must not reach it through its link or delegate.
void DisconnectSearchManager() {
    SearchManagerPtr manager = SearchManager::GetInstance();
    if (!manager) return;
    SearchManager::UnregisterFromMapChanges(manager, StartupMaps());
    // The manager keeps a bare pointer, so it lets go of the link before the next line deletes it.
    manager->SetLink(nullptr);
    StartupLink().reset();
}

// Skips the call when GetInstance gives null, as it does once DestroyInstance has run.
template <class Call>
void WithStartupManager(Call call) {
    if (SearchManagerPtr manager = SearchManager::GetInstance()) call(*manager);
}

}  // namespace

void RegisterSearchManagerStartup() {
    upper::searchManagerConnect.Fill(&ConnectSearchManager);
    upper::searchManagerGetSelectedResult.Fill([] {
        // Stays empty, and is returned so, when there is no manager to ask.
        quor::IntfPtr<ISearchResult> result;
        WithStartupManager([&result](SearchManager& manager) { result = manager.GetSelectedResult(); });
        return result;
    });
    upper::searchManagerSetSelectedResult.Fill([](const quor::IntfPtr<ISearchResult>& result) {
        WithStartupManager([&result](SearchManager& manager) { manager.SetSelectedResult(result); });
    });
    upper::searchManagerSetSearchDialogMode.Fill(
        [](int32_t mode) { WithStartupManager([mode](SearchManager& manager) { manager.SetSearchDialogMode(mode); }); });
    const auto selectTargetListSource = [](int32_t mode, const std::wstring& folder) {
        WithStartupManager([&](SearchManager& manager) { manager.SelectTargetListSource(mode, folder); });
    };
    upper::searchManagerSelectTargetListSource.Fill(selectTargetListSource);
    // The start reference the controller sets at map open is the target-list source.
    upper::searchManagerSetStartReference.Fill(selectTargetListSource);
    // Has to be called before the release slot: after DestroyInstance the lookup gives null, and
    // DisconnectSearchManager returns without deleting the link.
    upper::searchManagerRemoveListeners.Fill(&DisconnectSearchManager);
    upper::searchManagerRelease.Fill(&SearchManager::DestroyInstance);
}

void UnregisterSearchManagerStartup() {
    upper::searchManagerConnect.Clear();
    upper::searchManagerGetSelectedResult.Clear();
    upper::searchManagerSetSelectedResult.Clear();
    upper::searchManagerSetSearchDialogMode.Clear();
    upper::searchManagerSelectTargetListSource.Clear();
    upper::searchManagerSetStartReference.Clear();
    upper::searchManagerRemoveListeners.Clear();
    upper::searchManagerRelease.Clear();
}
