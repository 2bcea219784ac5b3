#pragma once
// The streets of a street query on maps with street files: candidates level by level, each
// main-map street once (segments of one street found under one name are merged away).
#include <cstdint>
#include <memory>

#include "engine/addressdb/streetsearch/IStreetCursor.h"
#include "engine/addressdb/streetsearch/StreetCandidateWalk.h"
#include "engine/addressdb/streetsearch/StreetQuery.h"

class AddressDatabaseImpl;
class StreetExpander;

class StreetCursor final : public IStreetCursor {
public:
    // Moves to the first result. The database must outlive the cursor.
    StreetCursor(AddressDatabaseImpl& database, const StreetQuery& query, uint32_t* counters,
                 NextLetterSet* nextChars = nullptr);
    ~StreetCursor() override;
    StreetCursor(const StreetCursor&) = delete;
    StreetCursor& operator=(const StreetCursor&) = delete;

    bool Next() override;
    StreetPtr Current() override { return current_; }
    bool IsValid() override { return current_ != nullptr; }

private:
    // Null when the entry's street cannot be made, or when duplicate removal moved the
    // position on (the entry there is then still to be filtered).
    StreetPtr MakeResult();
    void RemoveDuplicates();

    std::unique_ptr<StreetExpander> expander_;
    StreetPtr current_;
    AddressDatabaseImpl& database_;
    StreetQuery query_;
    StreetCandidateWalk walk_;
};
