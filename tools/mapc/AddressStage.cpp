/*
 * Builds the address search data from roads, areas and house numbers. BuildStreets() joins road
 * pieces into streets, sorts and numbers them, and finds where they cross; AddFiles() then encodes
 * that state into index, list and table files and adds lines to a manifest. BuildStreets() has to
 * run first, because AddFiles() only reads the streets and crossings it left. Positions in the
 * sorted street list tie the two together: crossings refer to streets by them, and the record
 * numbers written out follow from them.
 */
#include "tools/mapc/AddressStage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>
#include <optional>
#include <tuple>

#include "foundation/text/NameKeyFold.h"
#include "platform/text/TextConvert.h"
#include "tests/support/writers/AreaRecordsWriter.h"
#include "tests/support/writers/CrossingRecordWriter.h"
#include "tests/support/writers/ExStreetFileWriter.h"
#include "tests/support/writers/HouseNumberRecordWriter.h"
#include "tests/support/writers/NameIndexWriter.h"
#include "tests/support/writers/NameSpellings.h"
#include "tests/support/writers/PackedIdListWriter.h"
#include "tests/support/writers/StreetElementFileWriter.h"
#include "tests/support/writers/StreetIndexTableWriter.h"
#include "tests/support/writers/StreetListWriter.h"
#include "tests/support/writers/WordStartPrefixTree.h"
#include "tools/mapc/PostalFiles.h"

namespace mapc {

namespace {

constexpr double kMetresPerMicro = 0.1111949;  // one millionth of a degree of latitude
constexpr uint8_t kOffsetField = 0x14;        // up to 31 bits, the first byte flagged
constexpr uint8_t kTownKind = 1;
constexpr uint8_t kDistrictKind = 2;
// Areas at this level are written as towns and those with a higher level as districts.
constexpr int kMunicipalityLevel = 8;
// Priority records of the name indexes: towns from this population, streets of these classes.
constexpr int64_t kPriorityPopulation = 10000;
// Classes up to and including this one qualify; a street takes the lowest class among its roads,
// so one such road is enough.
constexpr int kPriorityRoadClass = 2;

std::string Utf8Of(const std::string& cp1252) { return platform::WideToUtf8(platform::Cp1252ToWide(cp1252)); }

// Flat approximation, good for short distances: longitude is shrunk by the cosine of the mean
// latitude. At 60 degrees north a difference of 1000 millionths in longitude is 1000 * 0.5 *
// 0.111, about 56 metres.
double DistanceMetres(MicroPoint a, MicroPoint b) {
    const double lat = (a.lat + b.lat) / 2.0 * 1e-6 * M_PI / 180.0;
    const double dx = (a.lon - b.lon) * std::cos(lat), dy = a.lat - b.lat;
    return std::sqrt(dx * dx + dy * dy) * kMetresPerMicro;
}

// Closest approach of two shapes, by their points.
double Gap(const std::vector<MicroPoint>& a, const std::vector<MicroPoint>& b) {
    // Stays this large when either shape has no points, so such a shape is never near another. The
    // loops below compare each point with each other point, which is why callers try the boxes
    // first.
    double best = 1e300;
    for (const MicroPoint& p : a)
        for (const MicroPoint& q : b) best = std::min(best, DistanceMetres(p, q));
    return best;
}

// Starts inside out, with low above high, so the first Add() sets both corners. A box that got no
// points is far from every other.
struct Box {
    MicroPoint low{900000000, 1800000000}, high{-900000000, -1800000000};
    void Add(MicroPoint p) {
        low = {std::min(low.lat, p.lat), std::min(low.lon, p.lon)};
        high = {std::max(high.lat, p.lat), std::max(high.lon, p.lon)};
    }
    // Apart by more than the gap for sure.
    bool FarFrom(const Box& o, double metres) const {
        // For 100 metres this is 100 / 0.1111949 * 4 = 3597 millionths of a degree. The factor 4
        // covers the shrinking of longitude up to about 75 degrees of latitude. A box test that
        // passes proves nothing; Gap() still decides.
        const auto margin = static_cast<int32_t>(metres / kMetresPerMicro * 4);  // generous for longitude
        return o.low.lat > high.lat + margin || low.lat > o.high.lat + margin || o.low.lon > high.lon + margin ||
               low.lon > o.high.lon + margin;
    }
};

// Finds the representative of a joined set and shortens the chain on the way by pointing visited
// entries at their grandparents, so later lookups take fewer steps. An entry that is its own
// parent is a root.
size_t Root(std::vector<size_t>& parent, size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}

// Bytes needed for the value, at least one: 255 takes 1, 256 takes 2, and 0 still takes 1.
uint32_t DeltaWidth(uint32_t delta) { return delta < 0x100 ? 1 : delta < 0x10000 ? 2 : delta < 0x1000000 ? 3 : 4; }

// The two lists go in step: offsets[i] belongs to ids[i], so they must have the same length and
// order.
std::vector<uint8_t> ListWithOffsets(const std::vector<uint32_t>& ids, const std::vector<uint32_t>& offsets) {
    return testsupport::WithParallel(testsupport::RunningIdList(ids), testsupport::ChainedParallelList(offsets));
}

// The common settings of the city and street indexes; each caller adds its own priorities, and the
// street index its blocks as well.
testsupport::NameIndexOptions IndexOptions() {
    testsupport::NameIndexOptions o;
    o.groupSize = 8;
    // The address search looks every word start up, the name's first one included.
    o.nameStartIsWordStart = true;
    o.pairTablesAtEveryLevel = true;
    return o;
}

// The prefix tree comes from the same records as the index and is set before ByEnding() lists the
// files; each file name is the base plus its ending.
void AddIndex(const std::string& base, const std::vector<testsupport::NameIndexRecord>& records,
              const testsupport::NameIndexOptions& options, std::vector<std::pair<std::string, std::vector<uint8_t>>>& files) {
    testsupport::NameIndexFiles index = testsupport::BuildNameIndex(records, options);
    index.prefixTree = testsupport::WordStartPrefixTree(records);
    for (const auto& [ending, bytes] : index.ByEnding()) files.emplace_back(base + platform::WideToUtf8(ending), bytes);
}

}  // namespace

std::string FoldName(const std::string& cp1252) {
    // The search's own rule; blanks from signs at the ends would make keys nobody types.
    std::string key = FoldNameKey8(cp1252);
    const size_t first = key.find_first_not_of(' ');
    // Text that folds to blanks gives an empty key, which callers treat as having no name. Past
    // this test a non-blank exists, so the trimming below always finds its end.
    if (first == std::string::npos) return std::string();
    key.erase(0, first);
    key.erase(key.find_last_not_of(' ') + 1);
    return key;
}

// The part before the first slash or backslash, or the whole text if there is none: "High
// Street/B7\Old Road" gives "High Street".
std::string BaseName(const std::string& nameText) { return nameText.substr(0, nameText.find_first_of("/\\")); }

// Each part that follows a backslash, up to the next one: "High Street\Old Road\Mill Lane" gives
// "Old Road" and "Mill Lane". A backslash at the very end gives an empty string, which
// BuildStreets() drops after folding.
std::vector<std::string> AlternateNames(const std::string& nameText) {
    std::vector<std::string> out;
    for (size_t at = nameText.find('\\'); at != std::string::npos;) {
        const size_t next = nameText.find('\\', at + 1);
        out.push_back(nameText.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
        at = next;
    }
    return out;
}

// Climbs from a district to the area that holds it at municipality level. An area already at that
// level or above comes back unchanged, and a missing parent ends at area 0. The guard bounds the
// climb if the parents form a loop.
int AddressStage::Municipality(int area) const {
    for (int guard = 0; guard < 16 && area > 0 && areas_.areas[static_cast<size_t>(area)].level > kMunicipalityLevel; ++guard)
        area = std::max(0, areas_.areas[static_cast<size_t>(area)].parent);
    return area;
}

// Packs the numbers of the nearest level 2 and level 4 areas on the way up into 16 bits, the first
// in the high byte: 49 and 3 give 0x3103. A level that is not found leaves 0, and only the low 8
// bits of each number are kept.
int AddressStage::BlockOf(int area) const {
    int country = 0, state = 0;
    for (int guard = 0; guard < 16 && area >= 0; ++guard) {
        const Area& a = areas_.areas[static_cast<size_t>(area)];
        if (a.level == 2 && country == 0) country = a.number;
        if (a.level == 4 && state == 0) state = a.number;
        area = a.parent;
    }
    return (country & 0xFF) << 8 | (state & 0xFF);
}

// Works in a fixed order: group roads by municipality and name, split the groups into streets by
// distance, choose representatives, sort and number the streets, then find crossings. Street
// indexes taken before the sort must go through newIndex afterwards.
void AddressStage::BuildStreets(const std::vector<AddressRoad>& roads, const NodeTable& nodes,
                                const std::vector<PlacedNumber>& numbers) {
    // Roads of one municipality and name, in element order.
    std::map<std::pair<int, std::string>, std::vector<size_t>> byName;
    for (size_t i = 0; i < roads.size(); ++i) {
        const std::string name = BaseName(roads[i].name);
        // A road skipped here belongs to no street, so it takes no part in crossings either.
        if (FoldName(name).empty()) continue;  // unnamed, or named only by a route number
        // The key holds the name as spelled, not folded; folding comes later for the search key.
        byName[{Municipality(roads[i].area), name}].push_back(i);
    }
    // One number for all streets of the same municipality and name, including those kept apart by
    // distance. AddFiles() uses it to link them in the extended street table.
    int group = 0;
    std::vector<std::pair<size_t, size_t>> streetOfRoad;  // road -> street index
    for (const auto& [key, members] : byName) {
        // Pieces closer than the gap are one street.
        std::vector<size_t> parent(members.size());
        std::iota(parent.begin(), parent.end(), 0);
        std::vector<Box> boxes(members.size());
        for (size_t k = 0; k < members.size(); ++k)
            for (const MicroPoint& p : roads[members[k]].points) boxes[k].Add(p);
        for (size_t a = 0; a < members.size(); ++a)
            for (size_t b = a + 1; b < members.size(); ++b) {
                // The cheap tests come first: pieces already joined, or with boxes clearly apart,
                // are spared the point by point comparison.
                if (Root(parent, a) == Root(parent, b) || boxes[a].FarFrom(boxes[b], kStreetGapMetres)) continue;
                // Joining is transitive: if A is near B and B near C, all three are one street
                // even when A and C are far apart.
                if (Gap(roads[members[a]].points, roads[members[b]].points) <= kStreetGapMetres) parent[Root(parent, b)] = Root(parent, a);
            }
        std::map<size_t, size_t> streetOfRoot;
        for (size_t k = 0; k < members.size(); ++k) {
            // The index offered is the one the next street will get; it is used only if this root
            // is new, and then the street is appended at once.
            auto [it, added] = streetOfRoot.emplace(Root(parent, k), streets_.size());
            if (added) {
                Street s;
                s.name = key.second;
                s.key = FoldName(key.second);
                s.municipality = key.first;
                s.block = BlockOf(key.first);
                s.group = group;
                streets_.push_back(s);
            }
            // Taken after the push_back above, which may move the whole vector.
            Street& s = streets_[it->second];
            const AddressRoad& r = roads[members[k]];
            s.elements.push_back(r.id);
            // The lowest class wins, which later decides whether the street gets a priority
            // record.
            s.roadClass = std::min(s.roadClass, r.roadClass);
            for (const std::string& alternate : AlternateNames(r.name))
                if (const std::string key = FoldName(alternate); !key.empty() && key != s.key) s.alternates.insert(key);
            // A street lies in its municipality and in each district it touches.
            s.byArea[AreaNumber(key.first)].push_back(r.id);
            // The test keeps a road that lies directly in the municipality from being listed twice
            // under it.
            if (r.area != key.first) s.byArea[AreaNumber(r.area)].push_back(r.id);
            streetOfRoad.emplace_back(members[k], it->second);
        }
        ++group;
    }
    // The representative: the element nearest the middle of the street's extent.
    std::map<uint32_t, const AddressRoad*> byId;
    // The pointers refer to the caller's vector, which does not change during the call.
    for (const AddressRoad& r : roads) byId.emplace(r.id, &r);
    for (Street& s : streets_) {
        Box box;
        for (uint32_t id : s.elements)
            for (const MicroPoint& p : byId[id]->points) box.Add(p);
        const MicroPoint middle{box.low.lat / 2 + box.high.lat / 2, box.low.lon / 2 + box.high.lon / 2};
        double best = 1e300;
        for (uint32_t id : s.elements) {
            const double d = DistanceMetres(Centre(byId[id]->points), middle);
            // The strict comparison keeps the earlier element on a tie, and elements are still in
            // road order here.
            if (d < best) best = d, s.representative = id;
        }
        representatives_.insert(s.representative);
    }
    // Record order: by block, then by name, then by municipality and first element.
    std::vector<size_t> order(streets_.size());
    std::iota(order.begin(), order.end(), 0);
    // The first element settles streets equal in block, key and municipality. Each road belongs to
    // one street, so distinct road ids leave no ties, which matters because std::sort does not
    // keep the order of equals.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Street &x = streets_[a], &y = streets_[b];
        return std::tie(x.block, x.key, x.municipality, x.elements.front()) < std::tie(y.block, y.key, y.municipality, y.elements.front());
    });
    // Maps an old street index to its sorted place: an order of 2, 0, 1 gives newIndex 1, 2, 0.
    std::vector<size_t> newIndex(streets_.size());
    std::vector<Street> sorted;
    for (size_t k = 0; k < order.size(); ++k) {
        newIndex[order[k]] = k;
        sorted.push_back(std::move(streets_[order[k]]));
    }
    streets_ = std::move(sorted);
    uint32_t inBlock = 0;
    for (size_t k = 0; k < streets_.size(); ++k) {
        // Records restart in each block, so streets in blocks 5, 5, 9 get 0, 1, 0. This works only
        // because the sort puts the block first.
        if (k > 0 && streets_[k].block != streets_[k - 1].block) inBlock = 0;
        streets_[k].record = inBlock++;
    }
    for (Street& s : streets_) {
        // Done only now, since the sort above compares elements.front() in road order.
        std::sort(s.elements.begin(), s.elements.end());
        for (auto& [area, ids] : s.byArea) std::sort(ids.begin(), ids.end());
    }

    // Crossings: a node where roads of two different streets meet.
    std::map<int64_t, std::vector<std::pair<size_t, const AddressRoad*>>> atNode;
    for (const auto& [road, street] : streetOfRoad) {
        const AddressRoad& r = roads[road];
        atNode[r.firstNode].emplace_back(newIndex[street], &r);
        // A closed road starts and ends at one node and is entered there once.
        if (r.lastNode != r.firstNode) atNode[r.lastNode].emplace_back(newIndex[street], &r);
    }
    std::map<std::pair<size_t, size_t>, Crossing> pairs;
    for (const auto& [node, touching] : atNode) {
        auto where = nodes.find(node);
        // A node without a known position cannot give a crossing point.
        if (where == nodes.end()) continue;
        std::map<size_t, const AddressRoad*> first;  // the lowest element of each street here
        for (const auto& [street, road] : touching) {
            // Several roads of one street may meet at the node; keeping one of them gives a single
            // point for each pair of streets here.
            auto [it, added] = first.emplace(street, road);
            if (!added && road->id < it->second->id) it->second = road;
        }
        for (auto a = first.begin(); a != first.end(); ++a)
            for (auto b = std::next(a); b != first.end(); ++b) {
                // Street ids are per block: streets of two blocks cannot name each other.
                if (streets_[a->first].block != streets_[b->first].block) continue;
                // The map runs in ascending order, so a is the lower street index and the pair has
                // one key. Streets that meet at two nodes get one crossing with two points.
                Crossing& c = pairs[{a->first, b->first}];
                c.first = a->first, c.second = b->first;
                const int area = a->second->area, muni = Municipality(area);
                std::vector<uint32_t> numbers{static_cast<uint32_t>(AreaNumber(muni))};
                // The municipality is always listed, and the district of the first street's road
                // only when it differs.
                if (area != muni) numbers.push_back(static_cast<uint32_t>(AreaNumber(area)));
                c.points.push_back({a->second->id, b->second->id, numbers, where->second});
            }
    }
    for (auto& [key, c] : pairs) crossings_.push_back(std::move(c));
    AttachNumbers(roads, numbers);
}



// Writes from the inside out, because each layer stores offsets returned by the one before:
// element lists first, then the area and crossing lists that point to them, then the street table
// that points to those. The finished files are appended together at the end, while manifest lines
// are added along the way.
void AddressStage::AddFiles(std::vector<std::pair<std::string, std::vector<uint8_t>>>& files, std::string& manifest) const {
    using testsupport::StreetListWriter;
    // Cities: every municipality and district, by name.
    std::vector<size_t> cityAreas;
    for (size_t i = 0; i < areas_.areas.size(); ++i)
        if (areas_.areas[i].level >= kMunicipalityLevel && !FoldName(areas_.areas[i].name).empty()) cityAreas.push_back(i);
    // A city's position after this sort is its record number; the area number orders areas that
    // share a name.
    std::stable_sort(cityAreas.begin(), cityAreas.end(), [&](size_t a, size_t b) {
        return std::make_pair(FoldName(areas_.areas[a].name), AreaNumber(static_cast<int>(a))) <
               std::make_pair(FoldName(areas_.areas[b].name), AreaNumber(static_cast<int>(b)));
    });
    std::vector<testsupport::NameIndexRecord> cities;
    std::vector<uint32_t> cityPriorities;
    std::map<size_t, uint32_t> cityRecord;
    for (size_t area : cityAreas) {
        const Area& a = areas_.areas[area];
        const int block = BlockOf(static_cast<int>(area));
        testsupport::NameIndexRecord r;
        r.name = FoldName(a.name);
        r.spellings = testsupport::MatchSpellings(r.name);
        r.first = static_cast<uint8_t>(block >> 8);
        r.second = static_cast<uint8_t>(block);
        r.third = a.level == kMunicipalityLevel ? kTownKind : kDistrictKind;
        // The area number sits above a low bit of zero, so area 21 is stored as 42; the manifest
        // shows the stored value.
        r.value = static_cast<uint32_t>(AreaNumber(static_cast<int>(area))) << 1;
        // The record is appended further down, so the current size is already its number.
        cityRecord[area] = static_cast<uint32_t>(cities.size());
        auto population = populations_.find(a.name);
        // Populations are looked up by the unfolded name. The level test keeps a district from
        // using the figure of a town with the same name.
        if (a.level == kMunicipalityLevel && population != populations_.end() && population->second >= kPriorityPopulation)
            cityPriorities.push_back(static_cast<uint32_t>(cities.size()));
        cities.push_back(r);
        manifest += "city\t" + std::to_string(cities.size() - 1) + "\t" + std::to_string(r.value) + "\t" + Utf8Of(a.name) + "\n";
    }
    // An area's city is itself: streets list their municipality beside their districts, so
    // no city comes twice from one street.
    std::map<int32_t, uint32_t> areaCity;
    for (size_t area : cityAreas) areaCity[AreaNumber(static_cast<int>(area))] = cityRecord[area];
    testsupport::AreaRecordsWriter areaRecords;
    for (const auto& [number, city] : areaCity) areaRecords.Add(static_cast<uint32_t>(number), {city});

    // Street lists.
    StreetListWriter areaReps(1), areaLists, crossReps, crossLists, numbers;
    // Indexed by street. A street without crossings keeps offset 0.
    std::vector<uint32_t> areaOffset(streets_.size(), 0), crossOffset(streets_.size(), 0);
    for (size_t k = 0; k < streets_.size(); ++k) {
        std::vector<uint32_t> ids, offsets;
        for (const auto& [area, elements] : streets_[k].byArea) {
            ids.push_back(static_cast<uint32_t>(area));
            // The element list of each area goes in first, and its offset becomes that area's
            // entry in the street's area list.
            offsets.push_back(areaReps.Add(testsupport::RunningIdList(elements).Encode()));
        }
        areaOffset[k] = areaLists.Add(ListWithOffsets(ids, offsets));
    }
    std::vector<std::map<uint32_t, uint32_t>> crossing(streets_.size());  // other street id -> record
    for (const Crossing& c : crossings_) {
        std::vector<testsupport::CrossingPoint> points;
        for (const Crossing::Point& p : c.points) {
            // One point for each order of the pair: the first element lies on the first street.
            for (const bool lowFirst : {true, false}) {
                testsupport::CrossingPoint q;
                q.element = lowFirst ? p.firstElement : p.secondElement;
                // The other element is stored as a distance: from 500 to 800 it is 300, which
                // takes two bytes.
                q.delta = (lowFirst ? p.secondElement : p.firstElement) - q.element;
                q.deltaWidth = static_cast<int>(DeltaWidth(q.delta));
                // These flags follow the order of the two streets in the sorted list, not the
                // order of the element ids.
                q.firstBelowSecond = lowFirst;
                q.firstNotBelowSecond = !lowFirst;
                q.areaWords = testsupport::AreaListWords(p.areas);
                points.push_back(q);
            }
            manifest += "crossing\t" + std::to_string(streets_[c.first].record) + "\t" + std::to_string(streets_[c.second].record) +
                        "\t" + std::to_string(p.at.lat) + "\t" + std::to_string(p.at.lon) + "\n";
        }
        const uint32_t at = crossReps.Add(testsupport::EncodeCrossingRecord(true, points));
        // Both streets point to the same record, each under the other's number. Record numbers are
        // unique only within a block, which suffices because BuildStreets() pairs streets of one
        // block.
        crossing[c.first][streets_[c.second].record] = at;
        crossing[c.second][streets_[c.first].record] = at;
    }
    for (size_t k = 0; k < streets_.size(); ++k) {
        if (crossing[k].empty()) continue;
        std::vector<uint32_t> ids, offsets;
        for (const auto& [id, at] : crossing[k]) ids.push_back(id), offsets.push_back(at);
        crossOffset[k] = crossLists.Add(ListWithOffsets(ids, offsets));
    }
    std::vector<uint32_t> numbersOffset(streets_.size(), 0);
    for (size_t k = 0; k < streets_.size(); ++k) {
        std::vector<testsupport::HouseNumberGroup> groups;
        for (const auto& [area, set] : streets_[k].numbers) {
            testsupport::HouseNumberGroup g;
            g.area = static_cast<uint32_t>(area);
            g.areaWidth = static_cast<int>(DeltaWidth(g.area));
            // Odd and even numbers go into separate sub-blocks, odd first, and a side without
            // numbers is left out: 1, 2, 3, 5 become the lists 1, 3, 5 and 2.
            for (const bool odd : {true, false}) {
                std::vector<uint32_t> list;
                for (uint32_t n : set)
                    if ((n % 2 == 1) == odd) list.push_back(n);
                if (list.empty()) continue;
                testsupport::HouseNumberSubBlock block = testsupport::HouseNumbers(odd, list);
                // More than 255 does not fit a count of one byte.
                if (block.count > 0xFF) block.countWidth = 2;
                g.subBlocks.push_back(block);
            }
            groups.push_back(g);
        }
        numbersOffset[k] = groups.empty() ? 0 : numbers.Add(testsupport::EncodeHouseNumberRecord(groups));
    }
    manifest += numberLines_;

    // The street name index: one block per country and state.
    // Each block holds its streets (record within the block = street id), then their
    // alternate names, which share the street's lists.
    std::vector<std::pair<size_t, std::string>> entries;
    // Takes one block per round; k moves on only at the end, to the first street of the next
    // block.
    for (size_t k = 0; k < streets_.size();) {
        size_t end = k;
        std::set<std::pair<std::string, size_t>> alternates;
        for (; end < streets_.size() && streets_[end].block == streets_[k].block; ++end) {
            entries.emplace_back(end, streets_[end].key);
            for (const std::string& a : streets_[end].alternates) alternates.insert({a, end});
        }
        // The set orders these by name and comes after all streets of the block. With three
        // streets and two alternates the block takes entries 0 to 4, and the next starts at 5.
        for (const auto& [name, street] : alternates) entries.emplace_back(street, name);
        k = end;
    }
    testsupport::StreetIndexTableWriter table(kOffsetField, kOffsetField, kOffsetField);
    std::vector<testsupport::NameIndexRecord> streetRecords;
    // The group size starts at 8 and is halved further down until it divides the first record of
    // each block: a block starting at record 12 brings it to 4.
    testsupport::NameIndexOptions streetOptions = IndexOptions();
    for (size_t k = 0; k < entries.size(); ++k) {
        const size_t street = entries[k].first;
        const Street& s = streets_[street];
        // One row for each entry, in step with the name records, so a record number also finds its
        // row. Alternates repeat the offsets of their street.
        table.Add(areaOffset[street], crossOffset[street], numbersOffset[street]);
        testsupport::NameIndexRecord r;
        r.name = entries[k].second;
        r.spellings = testsupport::MatchSpellings(r.name);
        r.first = static_cast<uint8_t>(s.block >> 8);
        r.second = static_cast<uint8_t>(s.block);
        r.noThird = true;
        r.value = s.representative;
        // The count before this entry, used as the start and end of an empty priority range if a
        // new block opens here.
        const auto priorities = static_cast<uint32_t>(streetOptions.priorities.size());
        // Comparing with the last block alone is enough because entries are grouped by block.
        if (streetOptions.blocks.empty() || streetOptions.blocks.back().id != static_cast<uint32_t>(s.block))
            streetOptions.blocks.push_back({static_cast<uint32_t>(s.block), static_cast<uint32_t>(k), static_cast<uint32_t>(k), priorities, priorities});
        // The end is one past the last record, so it grows with each entry.
        streetOptions.blocks.back().endRecord = static_cast<uint32_t>(k + 1);
        // Alternates equal to the street's own key were dropped in BuildStreets(), so this
        // comparison tells main names from alternates.
        if (s.roadClass <= kPriorityRoadClass && r.name == s.key) {
            streetOptions.priorities.push_back(static_cast<uint32_t>(k));
            // With four priorities already listed, the new one has position 4 and the range ends
            // at 5.
            streetOptions.blocks.back().endPriority = priorities + 1;
        }
        streetRecords.push_back(r);
        if (r.name != s.key) continue;
        // Holds both numbers: the record within the block and the entry within the whole index.
        manifest += "street\t" + std::to_string(s.record) + "\t" + std::to_string(k) + "\t" + Utf8Of(s.name) + "\t" +
                    Utf8Of(areas_.areas[static_cast<size_t>(s.municipality)].name) + "\t" + std::to_string(s.representative) +
                    "\t" + std::to_string(s.group) + "\n";
    }
    // Only a warning; the files are still built, with an empty street index.
    if (streetRecords.empty()) diag_.Warning("the map has no named streets");
    // Blocks start on group boundaries: smaller groups where a block's size asks for them.
    for (const auto& b : streetOptions.blocks)
        while (b.firstRecord % streetOptions.groupSize != 0) streetOptions.groupSize /= 2;

    // The street element file, by area and street name (the map's name index set is by name).
    std::map<int32_t, std::map<std::string, std::vector<uint32_t>>> perArea;
    for (const Street& s : streets_) {
        std::string key = s.key;
        std::replace(key.begin(), key.end(), '|', ' ');
        std::replace(key.begin(), key.end(), '@', ' ');
        for (const auto& [area, elements] : s.byArea) {
            // Streets with the same key in one area share this list, such as pieces of one name
            // that lie too far apart to be joined.
            std::vector<uint32_t>& list = perArea[area][key];
            list.insert(list.end(), elements.begin(), elements.end());
        }
    }
    testsupport::StreetElementFileWriter streetFile;
    for (auto& [area, byName] : perArea) {
        std::vector<testsupport::StreetElementEntry> entries;
        for (auto& [name, elements] : byName) {
            // Each street's ids were sorted, but the list may hold several streets one after
            // another.
            std::sort(elements.begin(), elements.end());
            entries.push_back(testsupport::StreetElementEntry::Named(name, elements, {}));
        }
        const std::optional<std::string> ownText;  // the text made from the entries
        streetFile.areas.push_back(testsupport::StreetElementArea(static_cast<uint32_t>(area), std::move(entries), ownText));
    }
    // The extended street table: each street to the first street of its group.
    std::vector<std::pair<uint32_t, uint32_t>> groups;
    // emplace keeps the first value, so the lowest main entry of a group becomes its leader.
    std::map<int, uint32_t> groupLeader;
    for (size_t k = 0; k < entries.size(); ++k)
        if (entries[k].second == streets_[entries[k].first].key) groupLeader.emplace(streets_[entries[k].first].group, static_cast<uint32_t>(k));
    // Alternates are included and lead to the same entry as their street's main name. Every entry
    // finds a leader, because each street also has a main entry.
    for (size_t k = 0; k < entries.size(); ++k)
        groups.emplace_back(static_cast<uint32_t>(k), groupLeader[streets_[entries[k].first].group]);
    std::sort(groups.begin(), groups.end());

    // Indexed like the area list. The climb stops at level 2, or at area 0 when there is none
    // above, and takes the number found there.
    std::vector<int> countryOf;
    for (size_t i = 0; i < areas_.areas.size(); ++i) {
        int area = static_cast<int>(i);
        for (int guard = 0; guard < 16 && area > 0 && areas_.areas[static_cast<size_t>(area)].level != 2; ++guard)
            area = std::max(0, areas_.areas[static_cast<size_t>(area)].parent);
        countryOf.push_back(areas_.areas[static_cast<size_t>(area)].number);
    }
    std::vector<uint8_t> plz, full;
    PostalFiles(areas_, areaNumbers_, countryOf, plz, full, manifest);

    testsupport::NameIndexOptions cityOptions = IndexOptions();
    // City records are not split into blocks, so only the priorities are added and the group size
    // stays 8.
    cityOptions.priorities = cityPriorities;
    AddIndex("Cities", cities, cityOptions, files);
    AddIndex("CStreets", streetRecords, streetOptions, files);
    files.emplace_back("CStreets.itbl", table.Build());
    files.emplace_back("AreaRecsFull.bin", areaRecords.Build());
    files.emplace_back("CStreetAreas.lst", areaLists.Build());
    files.emplace_back("CStreetCross.lst", crossLists.Build());
    files.emplace_back("CStreetHN.bin", numbers.Build());
    files.emplace_back("CStreetAreaReps.bin", areaReps.Build());
    files.emplace_back("CStreetCrossReps.bin", crossReps.Build());
    files.emplace_back("LStreet.stre", streetFile.Build());
    files.emplace_back("ExStreet.stre", testsupport::ExStreetTableFile(groups));
    files.emplace_back("HouseNumbers.fsr", HouseNumberFile());
    files.emplace_back("PLZes.fsr", plz);
    files.emplace_back("FullPostalCode.fsr", full);
}

}  // namespace mapc
