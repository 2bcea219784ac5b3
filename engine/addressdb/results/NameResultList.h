#pragma once
// The result lists over a name search cursor: each current search result becomes an entry
// of the list's kind. The creator fetches the first entry and drops the list when that fails.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/addressdb/results/IAddressResultList.h"
#include "engine/addressdb/results/NameSearchCursor.h"

class NameResultList : public IAddressResultList {
public:
    [[nodiscard]] bool Next() override;
    AddressEntryPtr Current() const override { return current_; }
    bool HasCurrent() const override { return current_.IsValid(); }

    // Makes the cursor's current result the current entry; none when the cursor is at its end.
    // False with code 17 when the entry cannot be made.
    [[nodiscard]] bool FetchCurrent();

protected:
    NameResultList(NameSearchCursorPtr cursor, std::unique_ptr<std::vector<uint32_t>> ids);
    // Empty when memory runs out.
    virtual AddressEntryPtr MakeEntry(const NameSearchResult& result) const = 0;

private:
    NameSearchCursorPtr cursor_;
    AddressEntryPtr current_;
    std::unique_ptr<std::vector<uint32_t>> ids_;
};
