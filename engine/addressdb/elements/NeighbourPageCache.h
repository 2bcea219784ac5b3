#pragma once
// The pages of the element store as one street assembly sees them: each index page's boxes
// decoded once, and each leaf page's elements that pass the assembly's attribute test decoded
// once with their boxes. The assembly asks one rectangle query per element it takes, and
// neighbouring elements meet the same few pages, so the pages are read, parsed and their
// geometry decoded once per assembly instead of once per query. Leaves are found exactly as
// the store's rectangle query finds them. Lives on the stack of one assembly: the store must
// not be reopened meanwhile.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "foundation/geo/GeoRectMicro.h"

class ElementStore;
struct ElementType;

class NeighbourPageCache {
public:
    // An element of a leaf that passed the test: its id, the value the test gave and its box.
    struct Candidate {
        int32_t id;
        int value;
        GeoRectMicro box;
        // Free for the caller (e.g. "already handed on"); false when the leaf is read.
        bool marked;
    };

    // The test on an element's attribute record: a value >= 0 keeps the element, the value
    // is kept with it. Asked once per element of each leaf read, before its geometry.
    using RecordTest = std::function<int(const ElementType& record)>;

    NeighbourPageCache(ElementStore& store, RecordTest test);
    ~NeighbourPageCache();
    NeighbourPageCache(const NeighbourPageCache&) = delete;
    NeighbourPageCache& operator=(const NeighbourPageCache&) = delete;

    // The leaf pages the store's rectangle query answers the rectangle with, ascending.
    void LeavesMeeting(const GeoRectMicro& rect, std::vector<uint32_t>& leaves);
    // Calls visit(Candidate&) for each kept element of the leaf page (those whose geometry
    // could be read) whose box meets the rectangle (edges included), in no set order.
    template <class Visit>
    void ForEachMeeting(uint32_t leaf, const GeoRectMicro& rect, Visit&& visit) {
        Leaf& kept = LeafOf(leaf);
        // Sorted by west edge: only boxes starting at most the widest box's width west of the
        // rectangle can reach into it.
        const int64_t from = static_cast<int64_t>(rect.x0) - kept.widest;
        auto it = std::lower_bound(kept.byWest.begin(), kept.byWest.end(), from,
                                   [](const Candidate& c, int64_t x) { return c.box.x0 < x; });
        for (; it != kept.byWest.end() && it->box.x0 <= rect.x1; ++it) {
            if (it->box.x1 >= rect.x0 && it->box.y0 <= rect.y1 && it->box.y1 >= rect.y0) visit(*it);
        }
    }

private:
    struct IndexBox {
        int32_t x0, y0, x1, y1;
        uint32_t child;
    };

    struct Leaf {
        std::vector<Candidate> byWest;
        int64_t widest = 0;
    };

    Leaf& LeafOf(uint32_t leaf);
    // The boxes of an internal page; null when the page cannot be read or its count does not
    // fit it (tried again on the next request, as the store would).
    const std::vector<IndexBox>* InternalPage(uint32_t page);

    ElementStore& store_;
    RecordTest test_;
    std::unique_ptr<uint8_t[]> scratch_;
    std::unordered_map<uint32_t, std::vector<IndexBox>> internal_;
    std::unordered_map<uint32_t, Leaf> leaves_;
    // Reused by every walk: the pages met, and beyond a few of them a set of the same.
    std::unordered_set<uint32_t> seen_;
    std::vector<uint32_t> queue_;
};
