/*
 * Walks a name search cursor and holds one entry for its current result, built by the derived
 * list's MakeEntry. The first entry comes from FetchCurrent alone, as Next would move the cursor
 * past it.
 */
#include "engine/addressdb/results/NameResultList.h"

#include <new>

#include "engine/addressdb/streets/StreetFileErrors.h"

NameResultList::NameResultList(NameSearchCursorPtr cursor, std::unique_ptr<std::vector<uint32_t>> ids)
    : cursor_(std::move(cursor)), ids_(std::move(ids)) {}

bool NameResultList::Next() {
    // A cursor reports success at its end too; the list's walk ends there.
    if (cursor_ && cursor_->Next()) return FetchCurrent() && current_.IsValid();
    current_ = nullptr;
    return false;
}

bool NameResultList::FetchCurrent() {
    // Cleared first, so that neither the end nor a failed allocation leaves a stale entry.
    current_ = nullptr;
    if (!cursor_ || !cursor_->IsValid()) return true;
    const NameSearchResultPtr result = cursor_->GetCurrent();
    if (!result) return true;
    AddressEntryPtr entry = MakeEntry(*result);
    if (!entry) return streetfiles::Fail(streetfiles::kErrorNoRoom);
    current_ = std::move(entry);
    return true;
}
