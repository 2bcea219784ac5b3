#pragma once
// A result of one of the address kinds that also holds the database entry it was made
// from, for the searches that go on below it.
#include <utility>

template <class Kind, class Entry>
class HoldingResult final : public Kind {
public:
    void Hold(Entry entry) { entry_ = std::move(entry); }
    const Entry& GetHeldEntry() const { return entry_; }

private:
    Entry entry_;
};
