#include "engine/mapdb/places/PlaceEntry.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "engine/mapdb/areas/AreaTree.h"

namespace {

// The whole text must be the number: a name that only starts with digits, or has none,
// names no entry (so "Europe" is not country 0).
bool IsDecimal(std::string_view text, uint32_t number) {
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && at == end && value == number;
}

}  // namespace

NameFileIterator PlaceEntry::FindNumberedMember(const AreaTree& file, int32_t listPosition, uint32_t number) {
    const NameFileIterator list(file, listPosition);
    if (!list.IsValid()) return NameFileIterator();
    // The member list ends with the list record's own length, so the walk is bounded.
    const AreaRecord& record = list.Record();
    for (uint32_t i = 0; i < record.memberCount; ++i) {
        NameFileIterator member(file, record.Member(i));
        if (!member.IsValid()) return NameFileIterator();
        if (IsDecimal(member.Record().name, number)) return member;
    }
    return NameFileIterator();
}

int32_t PlaceEntry::KeepRecordOffset(const NameFileIterator& record) const {
    const int32_t offset = GetRecordFileOffset(record);
    // An offset that cannot be doubled into 32 bits has no stored form.
    if (offset < 0 || offset > std::numeric_limits<int32_t>::max() / 2) return -1;
    const int32_t stored = offset * 2;
    recordOffset_.store(stored, std::memory_order_relaxed);
    return stored;
}
