/*
 * Builds one street group per step from the shared candidate walk. Next seeks a passing entry,
 * starts a group from its name and id, adds the following entries of the same name when it is a
 * main road, and sets the position behind the last one taken. The walk refers to the member
 * query_, so query_ must stay declared before walk_.
 */
#include "engine/addressdb/streetsearch/StreetGroupCursor.h"

#include <new>

#include "engine/addressdb/database/AddressDatabaseImpl.h"
#include "engine/addressdb/overmap/OvermapEntry.h"
#include "engine/addressdb/streetresults/StreetGroup.h"
#include "engine/addressdb/streetsearch/StreetCandidateNames.h"

StreetGroupCursor::StreetGroupCursor(AddressDatabaseImpl& database, const StreetQuery& query, uint32_t* counters,
                                     NextLetterSet* nextChars)
    : database_(database),
      query_(query),
      walk_(database, query_, counters, nextChars),
      cityName_(query.postalCode),
      subArea_(query.subArea) {
    static_cast<void>(Next());
}

bool StreetGroupCursor::Next() {
    if (!walk_.Seek()) {
        current_ = nullptr;
        return false;
    }
    std::vector<StreetCandidate>& entries = walk_.GetSet()->entries;
    const size_t start = walk_.GetPosition();
    const StreetCandidate& e = entries[start];
    const bool overmap = e.overmap != nullptr;
    const uint32_t index = overmap ? static_cast<uint32_t>(e.overmap->GetIndex()) : 0;
    const uint32_t mode = static_cast<uint32_t>(database_.GetLastQueryKind());
    auto* group = new (std::nothrow)
        StreetGroup(database_, overmap, index, WidenCandidateName(e.Name()), e.id, subArea_, mode);
    // With a run at positions 4 to 6, 5 and 6 are added and the walk goes on at 7; an entry at 4
    // that is no main road takes up that position alone.
    size_t next = start + 1;
    if (group != nullptr) {
        if (!cityName_.empty()) group->SetPostalCodeFilter(cityName_);
        // Followers join without the record filter: they are segments of the same name.
        if (e.IsMainRoad()) {
            const size_t end = SameNameRunEnd(entries, start);
            for (; next < end; ++next) group->AddElement(entries[next].id);
        }
    }
    walk_.SetPosition(next);
    current_ = StreetGroupPtr(group);
    return current_ != nullptr;
}
