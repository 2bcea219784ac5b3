#pragma once
// The link marks of one map level: per graph page an ordered multimap from (node offset,
// link index) to the caller's mark values, with the direction type kept beside the value.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct LinkMarkKey {
    uint16_t offset = 0;
    uint8_t linkIndex = 0;  // 6 bits
    bool operator<(const LinkMarkKey& o) const {
        return offset != o.offset ? offset < o.offset : linkIndex < o.linkIndex;
    }
};

struct LinkMark {
    const uint8_t* value = nullptr;
    int type = 0;  // 0 or 3 both directions, 1 and 2 one each
};

class LinkMarkTable {
public:
    using PageMarks = std::multimap<LinkMarkKey, LinkMark>;

    explicit LinkMarkTable(size_t pageCount) : pages_(pageCount) {}

    // False for a page outside the level.
    bool Add(uint16_t page, LinkMarkKey key, LinkMark mark);
    // Removes the first mark of the key with that value (any value for null); false when none.
    bool Remove(uint16_t page, LinkMarkKey key, const uint8_t* value);
    // Null when the page has no marks.
    const PageMarks* Page(uint16_t page) const;
    size_t Count() const { return count_; }
    size_t PageCount() const { return pages_.size(); }

private:
    std::vector<std::unique_ptr<PageMarks>> pages_;
    size_t count_ = 0;
};
