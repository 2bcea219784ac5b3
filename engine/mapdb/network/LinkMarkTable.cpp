/*
 * Keeps marks in one multimap per page, created by the first Add to that page and kept, possibly
 * empty, after its last mark is removed.
 */
#include "engine/mapdb/network/LinkMarkTable.h"

bool LinkMarkTable::Add(uint16_t page, LinkMarkKey key, LinkMark mark) {
    if (page >= pages_.size()) return false;
    if (!pages_[page]) pages_[page] = std::make_unique<PageMarks>();
    pages_[page]->emplace(key, mark);
    ++count_;
    return true;
}

bool LinkMarkTable::Remove(uint16_t page, LinkMarkKey key, const uint8_t* value) {
    if (page >= pages_.size() || !pages_[page]) return false;
    auto [it, end] = pages_[page]->equal_range(key);
    for (; it != end; ++it) {
        // Values are compared as pointers, so equal bytes at another address do not match.
        if (value != nullptr && it->second.value != value) continue;
        pages_[page]->erase(it);
        --count_;
        return true;
    }
    return false;
}

const LinkMarkTable::PageMarks* LinkMarkTable::Page(uint16_t page) const {
    return page < pages_.size() ? pages_[page].get() : nullptr;
}
