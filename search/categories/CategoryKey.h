#pragma once
// The key of a POI category record and a category with its children's keys. The table
// orders keys by source, then by number (both unsigned); the sort key only orders the
// lists that show categories to the user.
#include <compare>
#include <cstdint>
#include <set>

struct CategoryKey {
    int32_t sortKey = -1;
    // A category's index in its file; a subcategory's (category << 16) | number.
    int32_t number = 0;
    // The data key of the overmap whose file defined the record; 0 for the main file.
    int32_t source = 0;

    bool operator==(const CategoryKey& other) const { return number == other.number && source == other.source; }
    bool operator<(const CategoryKey& other) const {
        const uint32_t a = static_cast<uint32_t>(source);
        const uint32_t b = static_cast<uint32_t>(other.source);
        if (a != b) return a < b;
        return static_cast<uint32_t>(number) < static_cast<uint32_t>(other.number);
    }
};

// The order of the category lists: by sort key with -1 after every other value (others
// unsigned), then as the table orders keys.
struct CategoryKeyBySortKey {
    bool operator()(const CategoryKey& a, const CategoryKey& b) const {
        if (a.sortKey != b.sortKey) {
            if (a.sortKey == -1) return false;
            if (b.sortKey == -1) return true;
            return static_cast<uint32_t>(a.sortKey) < static_cast<uint32_t>(b.sortKey);
        }
        return a < b;
    }
};

struct PoiCategoryEntry {
    CategoryKey key;
    std::set<CategoryKey> children;

    bool operator<(const PoiCategoryEntry& other) const { return key < other.key; }
};

using PoiCategoryEntrySet = std::set<PoiCategoryEntry>;
