#pragma once
// The streets of a query on maps without street files: every named element of the query
// rectangle, each name once, with the elements of its street marked as visited so that the
// street's other segments give no second result.
#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <string>

#include "engine/addressdb/streetsearch/IStreetCursor.h"
#include "engine/addressdb/streetsearch/StreetQuery.h"
#include "engine/mapdb/database/ElementCursor.h"

class AddressDatabaseImpl;
class StreetExpander;

class ElementStreetCursor final : public IStreetCursor {
public:
    // Moves to the first result. The database must outlive the cursor.
    ElementStreetCursor(AddressDatabaseImpl& database, const StreetQuery& query);
    ~ElementStreetCursor() override;
    ElementStreetCursor(const ElementStreetCursor&) = delete;
    ElementStreetCursor& operator=(const ElementStreetCursor&) = delete;

    bool Next() override;
    StreetPtr Current() override { return current_; }
    bool IsValid() override { return current_ != nullptr; }

private:
    void ReadNames();

    std::set<int32_t> visited_;
    std::unique_ptr<StreetExpander> expander_;
    StreetPtr current_;
    AddressDatabaseImpl& database_;
    uint32_t count_ = 0;
    ElementCursor elements_;
    std::list<std::wstring> pending_;
    std::wstring currentName_;
};
