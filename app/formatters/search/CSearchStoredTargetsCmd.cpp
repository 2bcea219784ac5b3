/*
 * Runs one search over the stored targets and passes the matches to the filler. Do calls Search,
 * which picks the text provider by list kind, walks the storage iterator and pushes a row for each
 * match, closed by an end marker. Do then queues the filler and removes the command. The last
 * favourites text is shared by all instances and guarded by its own mutex.
 */
#include "app/formatters/search/CSearchStoredTargetsCmd.h"

#include <memory>
#include <mutex>

#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/search/RequestKinds.h"
#include "app/formatters/search/StoredTargetLists.h"
#include "app/formatters/text/TargetTextExtractors.h"
#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CFormatter.h"
#include "app/shell/CommandRemoval.h"
#include "engine/routing/targets/ITargetIterator.h"
#include "engine/routing/targets/ITargetStorage.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICommandHandler.h"

namespace {

std::mutex g_lastFavouritesLock;
std::wstring g_lastFavouritesSearch;

}  // namespace

CSearchStoredTargetsCmd::CSearchStoredTargetsCmd(CBaseFillerCmd* filler, const CGUIString& text)
    : filler_(filler), text_(GUIStringToWString(text)) {}

std::wstring CSearchStoredTargetsCmd::GetLastFavouritesSearch() {
    std::lock_guard guard(g_lastFavouritesLock);
    return g_lastFavouritesSearch;
}

void CSearchStoredTargetsCmd::ClearLastFavouritesSearch() {
    std::lock_guard guard(g_lastFavouritesLock);
    g_lastFavouritesSearch.clear();
}

void CSearchStoredTargetsCmd::Do() {
    RunCaught("CSearchStoredTargetsCmd", [this] { Search(); });
    // With matches or without, the list shows what was found: the filler runs and the
    // command is done.
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance(); handler != nullptr && filler_ != nullptr) {
        handler->AddCommand(filler_);
    }
    RemoveFromCommandHandler(this);
}

void CSearchStoredTargetsCmd::Search() {
    using namespace stored_target_lists;
    CFormatter* formatter = filler_ != nullptr ? filler_->GetFormatter() : nullptr;
    // Without a formatter nothing is searched, and the favourites text is not remembered either.
    if (formatter == nullptr) return;
    const int32_t kind = CurrentTargetListKind();
    std::unique_ptr<ITargetNameProvider> provider;
    if (kind == kFavourites) {
        provider = std::make_unique<TargetNameText>();
        std::lock_guard guard(g_lastFavouritesLock);
        // Stored before the search runs, so it is remembered even when nothing matches.
        g_lastFavouritesSearch = text_;
    } else if (kind == kRecentDestinations) {
        provider = std::make_unique<TargetDescriptionText>();
    }
    // Another list kind leaves the provider null, so no storage is opened and the list gets only
    // the end marker.
    const ITargetStoragePtr storage = provider ? StoredTargetStorage(kind) : nullptr;
    ITargetIteratorPtr matches;
    if (storage)
        matches = storage->CreateIterator(&text_, kind == kFavourites, request_kinds::kSearchLevel, provider.get());
    if (!matches || !matches->IsValid()) {
        // Here the end marker is the first and only row.
        static_cast<void>(formatter->PushRequest(true, 0));
        return;
    }
    for (bool first = true; matches->IsValid(); matches->Next(), first = false) {
        // The index is raised by one because id 0 is the end marker. Matches at indexes 0 and 4
        // are pushed as (true, 1) and (false, 5), followed by (false, 0).
        static_cast<void>(formatter->PushRequestWithData(first, matches->GetMatchInfo(), matches->GetIndex() + 1));
    }
    static_cast<void>(formatter->PushRequest(false, 0));
}
