/*
 * Yields the streets of a query one at a time from the shared candidate walk. Next seeks an entry
 * and MakeResult turns it into a street; for main-map entries RemoveDuplicates first marks the
 * segments covered by another entry of the same name. The marks live in the shared set, so the
 * filter of every cursor on it rejects marked entries. A position that moved during MakeResult
 * tells Next that nothing was made and that the walk must filter again.
 */
#include "engine/addressdb/streetsearch/StreetCursor.h"

#include <algorithm>
#include <new>
#include <vector>

#include "engine/addressdb/database/AddressDatabaseImpl.h"
#include "engine/addressdb/elements/StreetExpander.h"
#include "engine/addressdb/overmap/OvermapDrawer.h"
#include "engine/addressdb/overmap/OvermapEntry.h"
#include "engine/addressdb/overmap/OvermapIds.h"
#include "engine/addressdb/streetfile/StreetElementFile.h"
#include "engine/addressdb/streetresults/Street.h"
#include "engine/addressdb/streetsearch/StreetCandidateNames.h"

// The walk keeps a reference to the query it is given, so it gets the member query_, declared
// before walk_, and not the caller's object.
StreetCursor::StreetCursor(AddressDatabaseImpl& database, const StreetQuery& query, uint32_t* counters,
                           NextLetterSet* nextChars)
    : expander_(std::make_unique<StreetExpander>(database.GetMapDatabase(), nullptr, query.subArea)),
      database_(database),
      query_(query),
      walk_(database, query_, counters, nextChars) {
    static_cast<void>(Next());
}

StreetCursor::~StreetCursor() = default;

bool StreetCursor::Next() {
    while (walk_.Seek()) {
        const size_t at = walk_.GetPosition();
        StreetPtr result = MakeResult();
        // Moved past duplicates: the entry now at the position has yet to pass the filter.
        if (walk_.GetPosition() != at) continue;
        // The step past the entry comes before the null test, so an entry whose street cannot be
        // made is skipped instead of being found again without end.
        walk_.SetPosition(at + 1);
        if (result != nullptr) {
            current_ = std::move(result);
            return true;
        }
    }
    current_ = nullptr;
    return false;
}

StreetPtr StreetCursor::MakeResult() {
    StreetCandidate& first = walk_.Entry();
    if (first.overmap != nullptr) {
        OvermapDrawer* drawer = database_.GetOvermapDrawer();
        if (drawer == nullptr) return nullptr;
        return drawer->GetOvermapStreet(overmap::TagId(first.id, first.overmap->GetIndex()));
    }
    const size_t at = walk_.GetPosition();
    RemoveDuplicates();
    if (walk_.GetPosition() != at) return nullptr;
    const StreetCandidate& e = walk_.Entry();
    const std::wstring name = WidenCandidateName(e.Name());
    const uint32_t mode = static_cast<uint32_t>(database_.GetLastQueryKind());
    if (query_.kind == StreetQuery::kGlobalPois) {
        return StreetPtr(new (std::nothrow) Street(database_, e.id, name.c_str(), -1, -1, mode));
    }
    // The low four flag bits go into the top four bits of the number: id 5 with flags 0x12 gives
    // 0x20000005.
    const uint32_t streetId = static_cast<uint32_t>(e.id) | (static_cast<uint32_t>(e.Flags()) << 28);
    auto* street = new (std::nothrow) Street(database_, streetId, -1, query_.subArea, mode);
    if (street != nullptr) street->SetName(name);
    return StreetPtr(street);
}

void StreetCursor::RemoveDuplicates() {
    StreetCandidateSet& set = *walk_.GetSet();
    std::vector<StreetCandidate>& entries = set.entries;
    const size_t start = walk_.GetPosition();
    // Other cursors of the same query may reach this run at the same time.
    std::lock_guard<std::mutex> guard(set.runLock);
    // A first entry marked done means that its run was handled before, by this cursor or another,
    // and only the position is left to move.
    if (!entries[start].Has(StreetCandidate::kDone)) {
        const size_t end = SameNameRunEnd(entries, start);
        auto unmarked = [&] {
            return std::count_if(entries.begin() + static_cast<std::ptrdiff_t>(start),
                                 entries.begin() + static_cast<std::ptrdiff_t>(end),
                                 [](const StreetCandidate& c) { return !c.Has(StreetCandidate::kDuplicate); });
        };
        auto markContained = [&](size_t owner, const std::vector<int32_t>& ids, uint16_t skip) {
            // The owner stays unmarked even when its own list names it, so a run keeps at least
            // one street. For ids 10, 11 and 12, a list of 10 and 11 from owner 10 marks only 11.
            for (size_t i = start; i < end; ++i) {
                if (i == owner || entries[i].Has(skip)) continue;
                if (std::find(ids.begin(), ids.end(), entries[i].id) != ids.end()) {
                    entries[i].Mark(StreetCandidate::kDuplicate | StreetCandidate::kDone);
                }
            }
        };
        StreetElementFile& file = database_.GetStreetElementFile();
        if (database_.GetLastQueryKind() == 1 && file.IsOpen()) {
            // Stops once a single unmarked entry is left, since nothing more can be merged.
            for (size_t r = start; r < end && unmarked() > 1; ++r) {
                if (entries[r].Has(StreetCandidate::kDuplicate)) continue;
                const uint32_t streetId = static_cast<uint32_t>(entries[r].id) | (entries[r].NameIndex() << 28);
                if (!file.SelectByNumber(streetId)) continue;
                entries[r].Mark(StreetCandidate::kDone);
                std::vector<uint32_t> listed;
                static_cast<void>(file.ReadElementsByNumber(streetId, listed));
                // Skipping only duplicates lets a later owner still mark an entry that has been an
                // owner itself.
                markContained(r, std::vector<int32_t>(listed.begin(), listed.end()), StreetCandidate::kDuplicate);
            }
        }
        if (end - start > 1) {
            const uint32_t mode = static_cast<uint32_t>(database_.GetLastQueryKind());
            for (size_t r = start; r + 1 < end && unmarked() > 1; ++r) {
                if (entries[r].Has(StreetCandidate::kDuplicate | StreetCandidate::kDone)) continue;
                entries[r].Mark(StreetCandidate::kDone);
                const std::wstring name = WidenCandidateName(entries[r].Name());
                std::vector<int32_t> ids;
                if (!expander_->Expand(entries[r].id, name.c_str(), name.size(), ids, mode)) continue;
                markContained(r, ids, StreetCandidate::kDuplicate | StreetCandidate::kDone);
            }
        }
    }
    // The entry at start may itself have become a duplicate of a later one, so the walk moves to
    // the first unmarked entry, possibly beyond this run.
    size_t position = start;
    while (position < entries.size() && entries[position].Has(StreetCandidate::kDuplicate)) ++position;
    walk_.SetPosition(position);
}
