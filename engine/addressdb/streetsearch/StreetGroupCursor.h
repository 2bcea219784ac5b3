#pragma once
// The street groups of an extended street query: consecutive main-map roads of one name
// become one group, resolved into streets only when asked.
#include <cstdint>
#include <string>

#include "engine/addressdb/streetsearch/IStreetGroupCursor.h"
#include "engine/addressdb/streetsearch/StreetCandidateWalk.h"
#include "engine/addressdb/streetsearch/StreetQuery.h"

class AddressDatabaseImpl;

class StreetGroupCursor final : public IStreetGroupCursor {
public:
    // Moves to the first result. The database must outlive the cursor.
    StreetGroupCursor(AddressDatabaseImpl& database, const StreetQuery& query, uint32_t* counters,
                      NextLetterSet* nextChars = nullptr);
    StreetGroupCursor(const StreetGroupCursor&) = delete;
    StreetGroupCursor& operator=(const StreetGroupCursor&) = delete;

    bool Next() override;
    StreetGroupPtr Current() override { return current_; }
    bool IsValid() override { return current_ != nullptr; }

private:
    StreetGroupPtr current_;
    AddressDatabaseImpl& database_;
    StreetQuery query_;
    StreetCandidateWalk walk_;
    std::wstring cityName_;
    int32_t subArea_;
};
