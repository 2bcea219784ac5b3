/*
 * Holds what both forms of store share: the first steps of opening a level, stepping from record
 * to record, and finding where a node lies. Derived classes supply GetRecord and PositionAt, and
 * the methods here build on those two. A position comes from the position file if it can, else
 * from the polylines of the node's links. MeasurePage and FindNearestNode both walk over records
 * and ask for each position in this way. BeginOpen must run first, because it sets the page size
 * and the end address that the other methods test against.
 */
#include "engine/mapdb/network/RoadGraphStore.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/mapdb/network/AreaWalker.h"
#include "engine/mapdb/network/IMapFileStream.h"
#include "engine/mapdb/network/MicroDegrees.h"
#include "engine/mapdb/network/PageExtentTable.h"
#include "engine/mapdb/network/PageIndexTree.h"
#include "engine/mapdb/network/SfsBufferStream.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/geo/GeoOffset.h"

namespace {

constexpr uint32_t kExtraEntrySize = 12;

// A dot counts as an extension only after the last slash: "net.v1/roads.dat" gives
// "net.v1/roads.sep", and "net.v1/roads" also gives "net.v1/roads.sep".
std::wstring PositionFilePath(const std::wstring& graphPath) {
    const size_t dot = graphPath.find_last_of(L'.');
    const size_t slash = graphPath.find_last_of(L"\\/");
    const bool hasExtension = dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash);
    return (hasExtension ? graphPath.substr(0, dot) : graphPath) + L".sep";
}

// Takes bits 3 to 6: attributes of 0x28 give index 5.
int ReverseIndex(uint16_t attributes) { return (attributes >> 3) & 0xF; }

struct LinkCopy {
    GraphAddress target;
    uint16_t attributes;
    uint32_t id;
};

// The links of a record, kept apart from its page (fetching the neighbour may reclaim it).
std::vector<LinkCopy> CopyLinks(const NodeRecord& record) {
    std::vector<LinkCopy> links;
    if (!record.IsValid()) return links;
    for (int i = 0; i < record.LinkCount(); ++i) {
        links.push_back({record.LinkTarget(i), record.LinkAttributes(i), record.LinkId(i)});
    }
    return links;
}

// True when both polylines join the same two end points, in either direction, so that the shared
// end cannot be told. A closed l is not ambiguous, since both its ends are the same point. Neither
// list may be empty.
bool Ambiguous(const std::vector<GeoPoint>& l, const std::vector<GeoPoint>& m) {
    if (l.front() == l.back()) return false;
    return (l.front() == m.front() && l.back() == m.back()) || (l.front() == m.back() && l.back() == m.front());
}

}  // namespace

GeoPoint RoadGraphStore::NoPosition() { return GeoPoint{FLT_MAX, FLT_MAX}; }

RoadGraphStore::RoadGraphStore() = default;

RoadGraphStore::~RoadGraphStore() = default;

std::unique_ptr<IMapFileStream> RoadGraphStore::BeginOpen(const GraphLevelFiles& files) {
    NoteRecordPagesChanged();
    files_ = files;
    pageSize_ = files.pageSize > 0 ? static_cast<uint32_t>(files.pageSize) : 0;
    positionsFromGeometry_ = false;
    open_ = false;
    pageIndex_.reset();
    // The published pointer is cleared before the table it points to is freed.
    pageExtentsMade_.store(nullptr, std::memory_order_relaxed);
    pageExtents_.reset();
    auto stream = CreateMapFileStream(files.graphPath, files.openMode, files.inArchive);
    if (!stream->IsOpen() || pageSize_ == 0) return nullptr;
    return stream;
}

std::unique_ptr<IMapFileStream> RoadGraphStore::OpenPositionFile() const {
    return CreateMapFileStream(PositionFilePath(files_.graphPath), files_.openMode, files_.inArchive);
}

bool RoadGraphStore::AcceptMissingPositions() {
    if (!provider_ || !provider_->IsAvailable()) return false;
    positionsFromGeometry_ = true;
    return true;
}

// A missing index does not make Open fail. A file that cannot be opened leaves pageIndex_ null,
// while one that opens but does not parse leaves a tree for which IsEmpty is true, so users must
// test both.
void RoadGraphStore::LoadPageIndex() {
    if (files_.skipIndex || files_.skipIndex2) return;
    SfsBufferStream stream;
    if (!OpenPath(stream, files_.indexPath, 0)) return;
    auto tree = std::make_unique<PageIndexTree>();
    tree->Load(stream);
    stream.Close();
    pageIndex_ = std::move(tree);
}

// Entries do not cross pages. With 4096-byte pages there are 341 to a page and the last 4 bytes
// stay unused; node 1000 lies on page 2 at offset 318 * 12 = 3816.
bool RoadGraphStore::ExtraLocation(uint32_t nodeNumber, uint32_t& page, uint32_t& offset) const {
    const uint32_t perPage = pageSize_ / kExtraEntrySize;
    if (perPage == 0) return false;
    page = nodeNumber / perPage;
    offset = (nodeNumber % perPage) * kExtraEntrySize;
    return page < GraphAddress::kNone;
}

// With the end at page 3, offset 100, the address {3, 100} is not before the end, but IsWithinEnd
// accepts it.
bool RoadGraphStore::IsBeforeEnd(GraphAddress a) const {
    return a.page < files_.lastPage || (a.page == files_.lastPage && a.offset < files_.lastOffset);
}

bool RoadGraphStore::IsWithinEnd(GraphAddress a) const {
    return a.page < files_.lastPage || (a.page == files_.lastPage && a.offset <= files_.lastOffset);
}

NodeRecord RoadGraphStore::NextRecordAddress(GraphAddress& address) {
    const NodeRecord current = GetRecord(address);
    if (current.IsValid()) {
        const uint32_t end = address.offset + current.Size();
        // A next record is looked for only if more than 4 bytes remain. With 4096-byte pages, a
        // record ending at 4080 is followed on the same page, but one ending at 4092 sends the
        // walk to the next page.
        if (end + 4 < pageSize_) {
            address.offset = static_cast<uint16_t>(end);
            // The address has already moved when this returns, so after an invalid result it no
            // longer names the last good record.
            if (!IsBeforeEnd(address)) return NodeRecord();
            NodeRecord next = GetRecord(address);
            if (next.IsValid() && next.LinkCount() != 0) return next;
        }
    }
    // A record that does not fit its page ends the page as a link count of 0 does.
    address = GraphAddress{static_cast<uint16_t>(address.page + 1), 0};
    if (address.IsNone() || !IsBeforeEnd(address)) return NodeRecord();
    return GetRecord(address);
}

PageExtentTable* RoadGraphStore::PageExtents() {
    if (!files_.separated || positionsFromGeometry_) return nullptr;
    // Once the table is made, callers get it without the lock; the acquire here pairs with the
    // release store below, so they see it fully built. The second test under the lock keeps two
    // first callers from making two tables.
    if (PageExtentTable* table = pageExtentsMade_.load(std::memory_order_acquire)) return table;
    pageExtentsLock_.Enter();
    if (!pageExtents_) {
        pageExtents_ = std::make_unique<PageExtentTable>(uint32_t{files_.lastPage} + 1);
        pageExtentsMade_.store(pageExtents_.get(), std::memory_order_release);
    }
    PageExtentTable* table = pageExtents_.get();
    pageExtentsLock_.Leave();
    return table;
}

// Pages already measured are skipped. The extent is stored even when the walk breaks off at a
// position that cannot be converted, but then whole is false, which marks the box and count as
// partial.
void RoadGraphStore::MeasurePage(uint16_t page) {
    PageExtentTable* table = PageExtents();
    if (!table || table->IsMeasured(page)) return;
    PageExtentTable::Extent extent;
    bool whole = true;
    GraphAddress address{page, 0};
    NodeRecord record = IsBeforeEnd(address) ? GetRecord(address) : NodeRecord();
    if (!record.IsValid()) whole = false;
    // NextRecordAddress runs on into the following page, so the page test ends the loop; the
    // record fetched from there is not counted.
    while (record.IsValid() && address.page == page) {
        GeoPointMicro p;
        if (!ToMicroChecked(GetNodePosition(record, address), p)) {
            whole = false;
            break;
        }
        // The first record sets the box, so that the default corner values do not widen it.
        if (extent.records++ == 0) {
            extent.box = GeoRectMicro{p.x, p.y, p.x, p.y};
        } else {
            extent.box.x0 = std::min(extent.box.x0, p.x);
            extent.box.y0 = std::min(extent.box.y0, p.y);
            extent.box.x1 = std::max(extent.box.x1, p.x);
            extent.box.y1 = std::max(extent.box.y1, p.y);
        }
        record = NextRecordAddress(address);
    }
    table->Store(page, extent, whole);
}

GeoPoint RoadGraphStore::GetNodePosition(const NodeRecord& record, GraphAddress address) {
    if (files_.separated && !positionsFromGeometry_ && !address.IsNone()) {
        // A null from PositionAt is not final: the polylines are tried next if a provider is
        // available.
        if (const uint8_t* p = PositionAt(address)) {
            ByteReader r(p, 8);
            uint32_t x = 0, y = 0;
            (void)r.ReadU32LE(x);
            (void)r.ReadU32LE(y);
            GeoPoint point;
            // The two words hold the bits of floats, so they are copied and not converted as
            // integers.
            std::memcpy(&point.x, &x, 4);
            std::memcpy(&point.y, &y, 4);
            return point;
        }
    }
    if (provider_ && provider_->IsAvailable()) return PolylinePosition(record, address);
    return NoPosition();
}

// Needs provider_ to be set; GetNodePosition tests that before it takes the polyline path.
bool RoadGraphStore::Polyline(uint32_t linkId, std::vector<GeoPoint>& points) const {
    points.clear();
    return provider_->GetSegmentPoints(provider_->MapLinkToSegment(static_cast<int32_t>(linkId)), points);
}

// Links that may serve as the second polyline, in the order they are tried: the node's own
// links after link 0 that lead elsewhere, then the links of link 0's neighbour except the way
// back (its reverse index) and those leading here.
void RoadGraphStore::AppendNeighbourCandidates(GraphAddress neighbour, int reverseIndex, GraphAddress address,
                                               std::vector<PolylineCandidate>& out) {
    const std::vector<LinkCopy> links = CopyLinks(GetRecord(neighbour));
    for (size_t j = 0; j < links.size(); ++j) {
        if (static_cast<int>(j) != reverseIndex && links[j].target != address) out.push_back({links[j].id, false});
    }
}

// Finds the node as an end of link 0's polyline l, using a second polyline m to tell which end. If
// l runs from A to B and m, another link of this node, from B to C, the shared end B is the node.
// If m belongs to the neighbour, B is the neighbour and the node is at A.
GeoPoint RoadGraphStore::PolylinePosition(const NodeRecord& record, GraphAddress address) {
    const std::vector<LinkCopy> own = CopyLinks(record);
    if (own.empty()) return NoPosition();
    std::vector<GeoPoint> l, m;
    const bool haveL = Polyline(own[0].id, l);
    std::vector<PolylineCandidate> candidates;
    for (size_t i = 1; i < own.size(); ++i) {
        if (own[i].target != own[0].target) candidates.push_back({own[i].id, true});
    }
    // The neighbour record is read only when it is needed.
    bool neighbourAdded = false;
    auto addNeighbour = [&] {
        if (!neighbourAdded) AppendNeighbourCandidates(own[0].target, ReverseIndex(own[0].attributes), address, candidates);
        neighbourAdded = true;
    };
    if (candidates.empty()) addNeighbour();
    if (!haveL || candidates.empty() || !Polyline(candidates[0].id, m)) {
        // With no second polyline, a node with a single link takes the front end of that link's
        // polyline; nodes with more links get no position.
        return own.size() == 1 && haveL && !l.empty() ? l.front() : NoPosition();
    }
    // Fewer than two points give no pair of ends to compare. This result differs from NoPosition,
    // so a test for that value does not catch it.
    if (l.size() < 2 || m.size() < 2) return GeoPoint{-1.0f, -1.0f};

    bool secondHere = candidates[0].here;
    if (Ambiguous(l, m)) {
        // Two roads between the same pair of nodes tell nothing: try the next candidates.
        addNeighbour();
        std::vector<GeoPoint> other;
        // If no other candidate qualifies, m and secondHere stay those of the first candidate.
        for (size_t k = 1; k < candidates.size(); ++k) {
            if (!Polyline(candidates[k].id, other) || other.empty() || Ambiguous(l, other)) continue;
            m.swap(other);
            secondHere = candidates[k].here;
            break;
        }
    }
    // Only l's front is compared; without a match there, the back is taken as the shared end.
    const bool sharesFirst = l.front() == m.front() || l.front() == m.back();
    if (sharesFirst) return secondHere ? l.front() : l.back();
    return secondHere ? l.back() : l.front();
}

GraphAddress RoadGraphStore::FindNearestNode(GraphAddress& out, GeoPoint& position, int radius, int filter) {
    const GeoRect query = GeoRectAround(position, radius);
    AreaWalker walker(this, query, GraphAddress{0, 0}, filter, files_.reducedTree);
    const bool byLink = filter != -1 && filter != -2;
    // The limit is exclusive, and only filter -2 lifts it; a search by link id still keeps to the
    // radius.
    const double limit = filter == -2 ? static_cast<double>(INT_MAX) : radius;
    double best = limit;
    GraphAddress bestAddress;
    GeoPoint bestPosition;
    for (; walker.Record().IsValid(); walker.Next()) {
        const NodeRecord& record = walker.Record();
        const GraphAddress address = walker.Address();
        if (byLink) {
            bool has = false;
            for (int i = 0; i < record.LinkCount() && !has; ++i) has = record.LinkId(i) == static_cast<uint32_t>(filter);
            if (!has) continue;
        }
        const GeoPoint p = GetNodePosition(record, address);
        // For a link id, a node exactly at the given position ends the search at once; otherwise
        // the nearest node that has the link wins.
        if (byLink && p == position) {
            out = address;
            return address;
        }
        // Whole units are compared, so 40.2 and 40.9 tie and the node met first stays. With radius
        // 100, 99.7 is accepted and 100.2 is not.
        const double d = std::trunc(GeoDistanceFlat(position, p.x, p.y));
        if (d < best) {
            best = d;
            bestAddress = address;
            bestPosition = p;
        }
    }
    // Changed only after the walk, since every distance is measured from the original position; it
    // stays as it was when nothing is found.
    if (!bestAddress.IsNone()) position = bestPosition;
    out = bestAddress;
    return bestAddress;
}
