// Seeds of the map database entries, from the format writers of tests/support: record
// files of each kind and layout, element stores, area trees and indexes, road graphs,
// names, zones and house numbers, each whole and a few damaged.
#include <algorithm>
#include <filesystem>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "fuzz/FuzzFileSet.h"
#include "fuzz/PageIndexPlan.h"
#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/writers/IniFileWriter.h"
#include "tests/support/writers/AreaFilesWriter.h"
#include "tests/support/writers/AreaPoiIndexWriter.h"
#include "tests/support/writers/ByteWriter.h"
#include "tests/support/writers/ElementStoreWriter.h"
#include "tests/support/writers/ElementTypeFilesWriter.h"
#include "tests/support/writers/FsrFileWriter.h"
#include "tests/support/writers/FsxFileWriter.h"
#include "tests/support/writers/GraphWriter.h"
#include "tests/support/writers/HouseNumberFilesWriter.h"
#include "tests/support/MiniMapFolder.h"
#include "tests/support/writers/NameFileWriter.h"
#include "tests/support/writers/PoiTypeIndexWriter.h"
#include "tests/support/RoadNetworkFixture.h"
#include "tests/support/RoadNetworkGenerator.h"
#include "tests/support/writers/RoutingFilesWriter.h"
#include "tests/support/writers/SfsArchiveWriter.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/writers/ZoneFilesWriter.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The large level's own index as the entry's level was laid out by it, and the same tree
// with its leaves one page on, in reverse page order, and cut in half; coarse trees over the
// same pages.
void PlanIndexSeeds(seeds::SeedFolder& out) {
    // The level is first written through a temporary device root and then read back with plain
    // file access, because the writer places a whole network in a folder and this function needs
    // just one of its files. An index that could not be opened would leave own empty, and the
    // seeds derived from it would be empty too.
    TempDeviceRoot root;
    (void)testsupport::WritePlannedNetwork(root, L"\\plan", {fuzzinput::PageIndexPlanLevel()});
    std::ifstream in(root.LinuxPath("plan/plan0.idx"), std::ios::binary);
    const Bytes own((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    out.Add("graph_page_index", "plan", own);
    std::vector<uint16_t> values;
    // Decodes little-endian 16-bit values, so bytes 34 12 give 0x1234. The test on i + 1 drops an
    // odd last byte instead of reading past the end.
    for (size_t i = 0; i + 1 < own.size(); i += 2) values.push_back(static_cast<uint16_t>(own[i] | own[i + 1] << 8));
    std::vector<uint16_t> later = values;
    std::vector<uint16_t> leaves;
    // 0xFFFF marks an inner node and must stay as it is, or the tree would change its shape. The
    // loop changes just the page numbers of the leaves.
    for (uint16_t& v : later) {
        if (v == 0xFFFF) continue;
        // The old page number is kept before it is raised, so leaves ends up as the original pages
        // in file order, not the shifted ones.
        leaves.push_back(v);
        ++v;
    }
    out.Add("graph_page_index", "plan-later-pages", testsupport::PageIndexFile(later));
    // This has to be taken before the next loop, which empties leaves. With 10 leaves it is 5, the
    // first page of the upper half when the pages are numbered from 0.
    const uint16_t middlePage = static_cast<uint16_t>(leaves.size() / 2);
    std::vector<uint16_t> reversed = values;
    // Takes the pages from the back of leaves, so leaves holding 0, 1, 2, 3 become 3, 2, 1, 0 in
    // the same tree. Both loops skip the same marks, which gives as many pops as there were
    // pushes, so back() always has an element here.
    for (uint16_t& v : reversed) {
        if (v == 0xFFFF) continue;
        v = leaves.back();
        leaves.pop_back();
    }
    out.Add("graph_page_index", "plan-reversed", testsupport::PageIndexFile(reversed));
    // The half is counted in bytes, not in values. An index of 10 bytes keeps 5, which is two
    // values and the low byte of a third.
    out.Add("graph_page_index", "plan-cut", Bytes(own.begin(), own.begin() + static_cast<std::ptrdiff_t>(own.size() / 2)));
    // Coarse trees over the same pages: two halves whose cells hold whole spans of pages
    // (the east one starting in the middle, or past the level's end).
    out.Add("graph_page_index", "plan-halves", testsupport::PageIndexFile({0xFFFF, 0, middlePage}));
    out.Add("graph_page_index", "plan-halves-past-end", testsupport::PageIndexFile({0xFFFF, 8, 0x400}));
}

// The first argument is taken by value, so the caller's vector stays unchanged and passing one
// vector as both arguments works. A braced list such as {0} becomes a vector with that one byte,
// which is how the control bytes are put in front of the data.
Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A length beyond the end gives the whole input back. This also covers a caller whose size() - n
// wraps below zero: cutting 7 from 5 bytes asks for a huge length and returns all 5.
Bytes Cut(const Bytes& b, size_t keep) { return Bytes(b.begin(), b.begin() + std::min(keep, b.size())); }

void Records(seeds::SeedFolder& out) {
    using testsupport::CodeTextRecord;
    // One writer serves all the fixed-size seeds, and a field set for one seed stays set for those
    // after it. Just scramble is put back. The last two seeds therefore also have one key field
    // and 1024-byte pages, and the cut one still states 1000 records.
    testsupport::FsrFileWriter fsr;
    fsr.recordSize = 18;
    fsr.types = {3, 9};
    // Gives 48 records, codes 1 to 6 with NAMEA to NAMEH under each, pushed in ascending order of
    // code and then name. Eight records share each code, so a search by code alone meets a run of
    // equal keys.
    for (uint16_t code = 1; code <= 6; ++code) {
        for (char c = 'A'; c < 'A' + 8; ++c) fsr.records.push_back(CodeTextRecord(code, std::string("NAME") + c));
    }
    out.Add("mapdb_records", "fsr", fsr.Build());
    fsr.scramble = true;
    out.Add("mapdb_records", "fsr-scrambled", fsr.Build());
    fsr.scramble = false;
    fsr.keyFields = 1;
    fsr.pageSize = 1024;
    out.Add("mapdb_records", "fsr-one-key-field", fsr.Build());
    // The file states 1000 records while it holds 48, so a reader that trusts the count runs past
    // the data.
    fsr.statedCount = 1000;
    out.Add("mapdb_records", "fsr-count-too-large", fsr.Build());
    out.Add("mapdb_records", "fsr-cut", Cut(fsr.Build(), 1500));

    // Builds a record of variable length: the id as four little-endian bytes, then the bare text
    // without terminator or padding. rec(10, "a") is 0A 00 00 00 61. The round brackets in r(4)
    // matter, since braces would make one byte of value 4.
    auto rec = [](uint32_t id, const std::string& text) {
        Bytes r(4);
        for (int i = 0; i < 4; ++i) r[i] = static_cast<uint8_t>(id >> (8 * i));
        return Cat(r, Bytes(text.begin(), text.end()));
    };
    testsupport::FsxFileWriter fsx;
    fsx.types = {5};
    fsx.pageSize = 160;
    // Ids ascend through the pages, and id 40 appears three times, twice at the end of the third
    // page and once at the start of the fourth. A search for 40 has to go on across the page
    // border to find h3. Ids 22 to 38 fall in a gap between two pages.
    fsx.pages = {{rec(10, "a"), rec(11, "b")}, {rec(20, "c"), rec(21, "d")}, {rec(39, "g"), rec(40, "h1"), rec(40, "h2")},
                 {rec(40, "h3"), rec(50, "i")}};
    out.Add("mapdb_records", "fsx", fsx.Build());
    fsx.terminate = false;
    out.Add("mapdb_records", "fsx-unterminated", fsx.Build());
    // Set back to true so that the next seed differs from the first in its stated page count
    // alone: 1000 against the four pages present.
    fsx.terminate = true;
    fsx.statedPageCount = 1000;
    out.Add("mapdb_records", "fsx-index-past-end", fsx.Build());
}

void Elements(seeds::SeedFolder& out) {
    testsupport::ElementStoreWriter w;
    w.pageSize = 256;
    // Forty lines in a staircase. For i = 2 the points are (20, 10), (23, 14) and (320, 10), with
    // type 3. The first coordinates of neighbours overlap widely while the second ones do not, and
    // the types go round 1, 2, 3.
    for (int i = 0; i < 40; ++i) {
        testsupport::ElementDef e = testsupport::Polyline({{i * 10, i * 5}, {i * 10 + 3, i * 5 + 4}, {i * 10 + 300, i * 5}},
                                                          static_cast<uint16_t>(1 + i % 3));
        e.nameRef = i;
        w.elements.push_back(e);
    }
    // A single point follows the lines, so the store holds 41 elements of two shapes.
    w.elements.push_back(testsupport::PointElement(7, 9, 5));
    const testsupport::ElementStoreFiles files = w.Build();
    // byte 0: keep the magic; bytes 1-2: where the data file begins.
    auto input = [](const testsupport::ElementStoreFiles& f) {
        // The size of the rid part goes in as two little-endian bytes, so 300 bytes give 2C 01.
        // Higher bits are dropped, which means the rid part must stay below 65536 bytes for the
        // split to fall in the right place.
        const Bytes head = {0, static_cast<uint8_t>(f.rid.size()), static_cast<uint8_t>(f.rid.size() >> 8)};
        return Cat(Cat(head, f.rid), f.dat);
    };
    out.Add("element_store", "store", input(files));
    // Works on a copy, so w keeps its forty regular lines. In the copy, element 3 gets raw
    // geometry bytes among sound neighbours, and the last leaf is not stored.
    testsupport::ElementStoreWriter odd = w;
    odd.elements[3].rawGeometry = {0xFF, 0xFF, 0xFF, 0x7F, 1};
    odd.storeLastLeaf = false;
    out.Add("element_store", "odd-geometry", input(odd.Build()));

    std::vector<testsupport::SubtypeEntry> types;
    // Ten entries with ids 1, 5, 9 up to 37, each with the next three ids below it. Together they
    // use every id from 1 to 40 once, so there is no shared child and no chain at this point.
    for (int32_t id = 1; id <= 40; id += 4) types.push_back({id, {id + 1, id + 2, id + 3}});
    out.Add("element_types", "tree", testsupport::ElementSubtypesFile(types));
    // Entry 1 already lists 2 as a child, so a walk now goes 1, 2, 1 and does not end by itself.
    // The entry also comes after id 37, which breaks the ascending order.
    types.push_back({2, {1}});  // a cycle
    // Id 7 is a child of 5, and its own child 8 is a child of 5 as well, so 8 can be reached by
    // two ways. The 300 stands against a list of one child.
    types.push_back({7, {8}, 300});
    out.Add("element_types", "cycle-and-count", testsupport::ElementSubtypesFile(types));
}

// Declared ahead because Areas calls it and its definition comes after that function.
void AreaPoiBlocks(seeds::SeedFolder& out);

void Areas(seeds::SeedFolder& out) {
    using testsupport::AreaTreeWriter;
    AreaTreeWriter e(false, 1024);
    e.Add({99, -1, 0, {}, "dummy", {}});
    // The parents, members and links given while adding are placeholders. The real ones are
    // positions in the file, which can be asked for once all the records are there.
    const size_t country = e.Add({10, -1, 0, {-100, -200, 300, 400}, "49", {}});
    const size_t state = e.Add({8, 0, 0, {1, 2, 3, 4}, "7", {}});
    const size_t city = e.Add({5, 0, 0, {5, 6, 7, 8}, "Springfield", {0}});
    const size_t town = e.Add({2, 0, 0, {}, "Old Town", {}});
    const size_t group = e.Add({21, -1, 0, {}, "Metro", {0}});
    AreaTreeWriter n(true, 1024);
    n.Add({99, -1, 0, {}, "dummy", {}});
    const size_t post = n.Add({3, -1, 0, {9, 9, 9, 9}, "Post city", {}});
    const size_t code = n.Add({1, 0, 0, {10, 11, 12, 13}, "12345", {}});
    // Taken after the last Add of both trees and before the links are filled in. City and group
    // were added with member lists of one entry and get lists of one entry, so the filling changes
    // no list's length. A list of another length could move the records behind it and leave these
    // positions stale.
    const std::vector<int32_t> ep = e.Positions();
    const std::vector<int32_t> np = n.Positions();
    // The E tree becomes the chain country, state, city, town, with group pointing at the city
    // from outside the chain. The N tree has code below post, and its links lead across to the E
    // tree: post to city, code to town.
    e.records[state].parent = ep[country];
    e.records[city].parent = ep[state];
    e.records[city].members = {static_cast<uint32_t>(ep[town])};
    e.records[town].parent = ep[city];
    e.records[group].members = {static_cast<uint32_t>(ep[city])};
    n.records[post].link = ep[city];
    n.records[code].parent = np[post];
    n.records[code].link = ep[town];
    // The two pairs repeat the links between the trees, city with post and town with code, so both
    // ways from one tree to the other agree.
    const std::vector<testsupport::AidRecord> aid = {{static_cast<uint32_t>(ep[city]), static_cast<uint32_t>(np[post]), 0},
                                                     {static_cast<uint32_t>(ep[town]), static_cast<uint32_t>(np[code]), 1}};
    // NAPAGESIZE must be the 1024 that both tree writers were given. With another value the reader
    // would look for records at the wrong page borders.
    fuzzinput::FileSetBuilder set;
    set.Add("Info.rte", "[AREAS]\r\nNAPAGESIZE=1024\r\n")
        .Add("MapInfo.txt", "[FileVersions]\r\nMapAidVersion=1\r\n")
        .Add("EAreaI.tre", e.Build())
        .Add("NAreaI.tre", n.Build())
        .Add("map.aid", testsupport::AidFile(aid))
        .Add("map_nam.aid", testsupport::AidFile(aid))
        .Add("mapaid.idx", testsupport::AidIndexFile(testsupport::AidBlocks(aid, aid, 1)));
    out.Add("area_database", "map", set.Bytes());
    // The same E tree under version 0, without map_nam.aid and mapaid.idx. The N tree ends after
    // 40 bytes, yet map.aid still holds positions in it.
    fuzzinput::FileSetBuilder old;
    old.Add("Info.rte", "[AREAS]\r\nNAPAGESIZE=1024\r\n")
        .Add("MapInfo.txt", "[FileVersions]\r\nMapAidVersion=0\r\n")
        .Add("EAreaI.tre", e.Build())
        .Add("NAreaI.tre", Cut(n.Build(), 40))
        .Add("map.aid", testsupport::AidFile(aid));
    out.Add("area_database", "version0-cut-tree", old.Bytes());

    // The state and country names: an E tree read with 256-byte pages, numbers first.
    AreaTreeWriter names(false, 256);
    // Here no positions are filled in afterwards. The parent and member numbers stay as written,
    // unlike in the trees above.
    names.Add({10, -1, 0, {1, 2, 3, 4}, "Germany", {1, 2}});
    names.Add({8, 0, 0, {5, 6, 7, 8}, "Bavaria", {}});
    names.Add({8, 0, 0, {}, "Hesse", {3}});
    out.Add("place_entries", "names", Cat({0, 0, 1, 0, 2, 0, 40, 0}, names.Build()));

    AreaPoiBlocks(out);
}

// One area's POI block (the entry's control byte first: header, filter, base-name and
// alternate choices, searched name, match mode): names the searched texts match at each
// level, base-name marks on codes 1000 to 1999, alternates, unusable flags, and cut blocks.
void AreaPoiBlocks(seeds::SeedFolder& out) {
    // Without leading bytes the block starts with its entry count, which the count-too-large seed
    // relies on when it overwrites byte 0.
    testsupport::AreaPoiIndexWriter poi;
    poi.leadingBytes = 0;
    // Eleven entries whose names differ in letter case, in spelling (Caffe), in the place of the
    // mark and in bytes above 0x7F, plus one empty name. Code 999 lies just below the marked
    // range. When adding names with \x escapes, keep the next letter out of 0-9 and A-F, as the
    // escape would swallow it.
    poi.AddArea(7, {{0x11, 100, 1, "Cafe Central"},
                    {0x02, 250, 2, "Museum"},
                    {0x30, 999, 3, "Station Rd"},
                    {0x00, 1200, 4, "CAFE AM MARKT"},
                    {0x02, 1300, 5, "Cafe~Museum Central"},
                    {0x03, 1300, 6, "St~Rd"},
                    {0x04, 40, 7, "Caffe"},
                    {0x140, 41, 8, "CAFE"},
                    {0x21, 2100, 9, "MUSEUM CENTRAL STATION"},
                    {0x00, 5, 10, ""},
                    {0x00, 6, 11, "\xC4RZTE CAF\xC9"}});
    std::map<int32_t, uint32_t> offsets;
    const Bytes block = poi.Build(offsets);
    // Each searched name (bits 4-5) and match mode (bits 6-7), with and without the filter.
    for (const uint8_t control : {0x02, 0x10, 0x12, 0x14, 0x18, 0x20, 0x30, 0x32, 0x50, 0x90, 0xD0, 0x3E}) {
        // The seed's name carries the control byte in decimal, so 0x3E is found as control62. The
        // control values must differ from each other to keep the names apart.
        out.Add("area_poi_index", "control" + std::to_string(control), Cat({control}, block));
    }
    // Bit 0 of the control byte goes with the header form: 0x13 has it set, while the control
    // bytes used with the full header are all even. The two must be changed together. The seeds
    // after this one use block, which was built before the switch.
    poi.shortHeader = true;
    out.Add("area_poi_index", "short-header", Cat({0x13}, poi.Build(offsets)));
    out.Add("area_poi_index", "cut", Cat({0x10}, Cut(block, block.size() - 7)));
    Bytes counted = block;
    // Changes the low byte of the count to 255, while the block has eleven entries.
    counted[0] = 0xFF;  // more entries than the block holds
    out.Add("area_poi_index", "count-too-large", Cat({0x30}, counted));
}

// A larger level for the graph record entry: nodes over several pages (of 256 and of 64
// bytes), every link direction and type, path restrictions and extra flags, turn tables,
// attribute blocks with each section and a stated header, upper-level addresses, extra
// values, and links to addresses outside the level; plain, packed (both link forms) and
// with its position file, and with the cache off.
void GraphRecordSeeds(seeds::SeedFolder& out) {
    using testsupport::GraphLink;
    using testsupport::GraphNode;
    for (const uint32_t pageSize : {256u, 64u}) {
        testsupport::GraphWriter w(pageSize);
        constexpr int kNodes = 10;
        for (int i = 0; i < kNodes; ++i) {
            GraphNode node;
            // The nodes run along a falling diagonal, from (0.05, 0.9) for node 0 to about (0.86,
            // 0.18) for node 9, so no two share a position.
            node.position = GeoPoint{0.05f + 0.09f * static_cast<float>(i), 0.9f - 0.08f * static_cast<float>(i)};
            // Node 6 asks for a new page, which gives a page border at a known node whatever the
            // page size is.
            node.newPage = i == 6;
            // Nodes get one, two or three links in turn, 19 in all. The targets are the next
            // nodes, taken modulo 10: node 8 links to 9, 0 and 1, so the links close into a ring.
            for (int k = 1; k <= 1 + i % 3; ++k) {
                GraphLink link;
                link.target = (i + k) % kNodes;
                link.lengthField = static_cast<uint16_t>(50 * k + i);
                link.attributes =
                    testsupport::GraphLinkAttributes(k % 4, (i * 3) % 32, k - 1, i % 4 == 1, i % 5 == 2, i % 8);
                // k stays below 4, so steps of 4 per node keep the ids unique: node 2 ends at 111
                // and node 3 starts at 113.
                link.id = static_cast<uint32_t>(100 + i * 4 + k);
                node.links.push_back(link);
            }
            w.Add(node);
        }
        // Names its target by address instead of by node number. Page 900 does not exist in a
        // level of ten nodes, so following this link must fail in the reader.
        GraphLink outside;
        outside.targetAddress = GraphAddress{900, 12};
        outside.attributes = testsupport::GraphLinkAttributes(2, 4);
        w.Node(0).links.push_back(outside);
        w.Node(1).hasTurnTable = true;
        w.Node(1).turns = {0x10, 0x01, 0x11, 0x00};
        // Node 3 fills all four lists, node 4 has directions alone, and node 5 has an empty block
        // under a stated header of all ones. This sets a full, a partial and a contradictory block
        // side by side.
        w.Node(3).hasAttributeBlock = true;
        w.Node(3).mandatoryTurns = {{1, {0, 1}}, {3, {1}}};
        w.Node(3).manoeuvres = {{2, {1, 0}}, {0, {0, 0, 0}}};
        w.Node(3).access = {testsupport::GraphCondition(0, 1, 3), testsupport::GraphCondition(1, 0, 5, 9, false)};
        w.Node(3).directions = {testsupport::GraphCondition(1, 2, 5), testsupport::GraphCondition(0, 3, 12, 1)};
        w.Node(4).hasAttributeBlock = true;
        w.Node(4).directions = {testsupport::GraphCondition(0, 1, 2)};
        w.Node(5).hasAttributeBlock = true;
        w.Node(5).attributeHeader = 0xFFFFFFFFu;
        w.Node(6).upper = GraphAddress{0, 8};
        w.Node(7).extra = 0x12345678u;
        w.Node(8).hasTurnTable = true;
        w.Node(8).turns = {0x21, 0x12};
        const Bytes graph = w.Graph();
        // The control byte keeps the last offset in its top five bits, counted in steps of 8:
        // offset 208 gives 26, stored as 0xD0. Five bits reach 31, and 31 * 8 = 248 is the highest
        // such step in a page of 256 bytes. Below them, bit 0 stands for 64-byte pages, bit 1 for
        // packed and bit 2 for the position file.
        const uint8_t offset = static_cast<uint8_t>((w.LastOffset() / 8) & 0x1F);
        const uint8_t small = pageSize == 64 ? 1 : 0;
        const std::string name = "level" + std::to_string(pageSize);
        out.Add("graph_records", name, Cat({static_cast<uint8_t>(offset << 3 | small)}, graph));
        out.Add("graph_records", name + "-packed",
                Cat({static_cast<uint8_t>(offset << 3 | small | 2)}, w.PackedGraph()));
        out.Add("graph_records", name + "-packed-long-links",
                Cat({static_cast<uint8_t>(offset << 3 | small | 2)}, w.PackedGraph(false)));
        out.Add("graph_records", name + "-separated",
                Cat({static_cast<uint8_t>(offset << 3 | small | 4)}, w.Positions()));
        out.Add("graph_records", name + "-no-cache", Cat({static_cast<uint8_t>(offset << 3 | small | 8)}, graph));
        // Multiplied before dividing so that little is lost to rounding: 1000 bytes keep 666. The
        // cut takes no account of pages or records.
        out.Add("graph_records", name + "-cut",
                Cat({static_cast<uint8_t>(offset << 3 | small)}, Cut(graph, graph.size() * 2 / 3)));
    }
}

void Graphs(seeds::SeedFolder& out) {
    using testsupport::GraphLink;
    using testsupport::GraphNode;
    testsupport::GraphWriter w(256);
    const GeoPoint points[] = {{0.1f, 0.1f}, {0.5f, 0.5f}, {0.9f, 0.2f}, {0.3f, 0.8f}};
    for (const GeoPoint& p : points) {
        GraphNode node;
        node.position = p;
        w.Add(node);
    }
    for (int i = 0; i < 4; ++i) {
        GraphNode& node = w.Node(i);
        // Links each node with both its neighbours in a ring of four: node 0 with 1 and 3, node 1
        // with 2 and 0. Opposite nodes have no direct link. Adding 3 instead of subtracting 1
        // keeps the value before % from going negative.
        for (int t : {(i + 1) % 4, (i + 3) % 4}) {
            GraphLink link;
            link.target = t;
            // The length depends on the node the link starts from, so the two directions of one
            // connection differ: 0 to 1 has 100, 1 to 0 has 110.
            link.lengthField = static_cast<uint16_t>(100 + 10 * i);
            link.attributes = testsupport::GraphLinkAttributes(i % 4, 3 + i, 1);
            link.id = static_cast<uint32_t>(i * 10 + t);
            node.links.push_back(link);
        }
    }
    w.Node(1).hasTurnTable = true;
    w.Node(1).turns = {0x10, 0x01};
    w.Node(2).hasAttributeBlock = true;
    w.Node(2).mandatoryTurns = {{1, {0, 1}}};
    w.Node(2).manoeuvres = {{2, {1, 0}}};
    w.Node(2).access = {testsupport::GraphCondition(0, 1, 3)};
    w.Node(2).directions = {testsupport::GraphCondition(1, 2, 5)};
    w.Node(3).extra = 77;
    const Bytes graph = w.Graph();
    // The same control byte as in GraphRecordSeeds, with bit 0 clear because these pages have 256
    // bytes.
    const uint8_t offsetBits = static_cast<uint8_t>((w.LastOffset() / 8) & 0x1F);
    out.Add("graph_records", "plain", Cat({static_cast<uint8_t>(offsetBits << 3)}, graph));
    out.Add("graph_records", "packed", Cat({static_cast<uint8_t>(offsetBits << 3 | 2)}, w.PackedGraph()));
    out.Add("graph_records", "separated", Cat({static_cast<uint8_t>(offsetBits << 3 | 4)}, w.Positions()));
    GraphRecordSeeds(out);

    // Marks an inner node. A tree is written root first, then the whole low child, then the whole
    // high child. {X, 0, X, 1, 2} is a root with page 0 as its low child and an inner node over
    // pages 1 and 2 as its high child. A complete tree has one leaf more than it has marks.
    constexpr uint16_t X = 0xFFFF;
    out.Add("graph_page_index", "tree", testsupport::PageIndexFile({X, X, 1, 2, X, 3, 4, X, X, 5, 6, 7, 8}));
    out.Add("graph_page_index", "leaf", testsupport::PageIndexFile({3}));
    // Two inner nodes are open and just one leaf follows, so the high child is missing at both
    // levels.
    out.Add("graph_page_index", "cut", testsupport::PageIndexFile({X, X, 1}));
    // The entry's grid level keeps its nodes on pages 0 to 2 (west column, south-east pair,
    // north-east four): its own index, finer and coarser trees over the same pages, leaves
    // out of page order, an empty leaf, and pages past the level's end.
    const std::pair<const char*, std::vector<uint16_t>> gridIndexes[] = {
        {"grid", {X, 0, X, 1, 2}},
        {"grid-finer", {X, X, 0, 0, X, X, 1, 1, X, 2, 2}},
        {"grid-coarse", {X, 0, 1}},
        {"grid-one-leaf", {0}},
        {"grid-out-of-order", {X, 2, X, 0, 1}},
        {"grid-empty-leaf", {X, 0, X, 1, 1}},
        {"grid-past-end", {X, 0, X, 3, 400}},
        {"grid-deep", {X, X, X, X, 0, 0, 0, 0, X, X, 1, 2, X, 2, 2}}};
    // All eight trees are complete in shape. What differs is how the leaves relate to the level's
    // three pages, so the reader gets through the tree and has to deal with the page numbers.
    for (const auto& [name, values] : gridIndexes) {
        out.Add("graph_page_index", name, testsupport::PageIndexFile(values));
    }
    PlanIndexSeeds(out);
    // Damaged trees: none, a first value that is a leaf, an inner root without its high
    // child, an odd byte at the end, values after a whole tree, a chain of inner nodes the
    // file ends in, only inner nodes, and leaves naming the highest pages.
    out.Add("graph_page_index", "empty", Bytes{});
    out.Add("graph_page_index", "leaf-first", testsupport::PageIndexFile({3, 4}));
    out.Add("graph_page_index", "high-missing", testsupport::PageIndexFile({X, 0}));
    Bytes odd = testsupport::PageIndexFile({X, 0, X, 1, 2});
    // Adds half a value behind a complete tree of five values.
    odd.push_back(0x07);
    out.Add("graph_page_index", "odd-length", odd);
    out.Add("graph_page_index", "values-after-tree", testsupport::PageIndexFile({X, 0, X, 1, 2, 0x0765, X, 0x24}));
    out.Add("graph_page_index", "inner-chain-cut", testsupport::PageIndexFile({X, X, X, X, X, X, X, 0}));
    out.Add("graph_page_index", "only-inner", testsupport::PageIndexFile({X, X, X, X, X, X, X, X, X, X}));
    // 0xFFFE is the highest page a leaf can name, since 0xFFFF is the inner mark. 0x7FFF and
    // 0x8000 lie on either side of the sign bit of a 16-bit value.
    out.Add("graph_page_index", "highest-pages", testsupport::PageIndexFile({X, 0xFFFE, X, 0x8000, 0x7FFF}));

    using testsupport::F;
    using testsupport::I;
    // Merged link 1000 has two rows, segments 1 and 3. The pairs file below leads back from each
    // segment to 1000.
    const Bytes o2s = testsupport::LinkRecordFile({5, 5, 6, 6}, {{I(1000), I(1), F(0.1f), F(0.2f)}, {I(1000), I(3), F(0.3f), F(0.4f)}});
    const std::string rd = "[General]\r\nMaps=1\r\nFormat=0\r\nDeFrag=0\r\nO2SFsr=o2s.fsr\r\nS2OFsr=s2o.fsr\r\n"
                           "[Preferences]\r\nCacheMaxPercent=40\r\n[Map 0]\r\nName=level0.dat\r\nIndex=\r\n"
                           "Page Size=256\r\nCrossings=0\r\nSeparated=1\r\n";
    const Bytes pairs = testsupport::LinkRecordFile({5, 5}, {{I(1), I(1000)}, {I(3), I(1000)}, {I(7), I(10)}});
    // The description names level0.dat, but the set does not contain it. The side files are
    // present while the level has to be found missing.
    out.Add("routing_network", "side-files-only",
            fuzzinput::FileSetBuilder().Add("net.rd", rd).Add("o2s.fsr", o2s).Add("s2o.fsr", pairs).Bytes());
}

void Texts(seeds::SeedFolder& out) {
    testsupport::NameFileWriter names;
    names.Add("Main Street");
    names.Add({{"Haupt", 1}, {"strasse", 2}, {"B 27", 3}});
    // No second block: the entry reads at every offset of the first, which a full block
    // makes a minute's work under the sanitizers.
    names.Add("Fourth", 4);
    // The first byte announces five characters and two follow, so the length leads past the
    // record.
    names.AddRaw({5, 'A', 'B'});
    // The four bytes in front are the route, alternate and base markers and then the end marker,
    // in the order the entry takes them.
    out.Add("names_file", "names", Cat({'/', '\\', '~', '|'}, names.Build()));
    // Names split by the markers (route '/', alternate '\\', base '~'), segments of each
    // kind, an empty segment and records without their end marker; then the same names under
    // other markers, so that the old ones are plain text, and another end marker.
    testsupport::NameFileWriter marked;
    marked.Add({{"A 7/Autobahn", 1}, {"Main St\\Hauptstr", 2}});
    marked.Add({{"~Berg~strasse", 0}, {"", 5}, {"B 27/B 28\\Old Road~X", 3}});
    marked.Add({{"/", 1}, {"\\", 2}, {"~", 4}});
    marked.Add("E 45/A 9/A 99", 7);
    marked.Add({{std::string(20, 'N'), 0}, {"Route/66", 6}});
    // Raw segments are a length, the text and a kind: 3, A/B, kind 1, then 4, C~DE, kind 2. The
    // lengths fit here, and just the end marker is missing. In the next record the length of 9
    // does not fit either.
    marked.AddRaw({3, 'A', '/', 'B', 1, 4, 'C', '~', 'D', 'E', 2});
    marked.AddRaw({9, 'a', 'b'});
    const Bytes markedNames = marked.Build();
    out.Add("names_file", "markers", Cat({'/', '\\', '~', '|'}, markedNames));
    out.Add("names_file", "other-markers", Cat({'#', '^', '@', '|'}, markedNames));
    testsupport::NameFileWriter ends;
    // The writer's end flag and the fourth control byte of this seed must be the same character,
    // or the reader would not find the end of any record.
    ends.endFlag = '!';
    ends.Add({{"Ring/R 1", 1}, {"Alt\\Name", 2}});
    out.Add("names_file", "end-marker", Cat({'/', '\\', '~', '!'}, ends.Build()));

    fuzzinput::FileSetBuilder info;
    // The sign lists include spaces around the numbers, a negative key and 65537, which is too
    // large for 16 bits. The keys of the second table are not in ascending order, and its last
    // line has no second part after a bar.
    info.Add("MapInfo.txt", "[MapImport]\r\nVersion=6.1.3\r\n[PostImport]\r\nVersion=5.0\r\n[General]\r\nName=Europe\r\n"
                            "MapId=EU-42\r\nProduced=2009-03\r\n[DB]\r\nProvider=Acme\r\nCoord=NA\r\n")
        .Add("adas/Cookie2Sign.txt", "1200\t5|7|12\r\n  44\t 3\n-7\t65537|2\n")
        .Add("adas/Sign2Enum.txt", "305\t41|1\n100\t10|2\n200\t20|1\n400\t44\n")
        .Add("europe.lvl", "[Profile]\r\nIso_Archive=iso.sfs\r\nYLevel_0=europe0.rid\r\nDay_Style_0=day0.sty\r\n"
                           "Resolution_0=3\r\nYLevel_1=europe1.rid\r\n[SP_Profile]\r\nYLevel_0=sp0.rid\r\n");
    out.Add("map_info_texts", "map", Cat(info.Bytes(), {44, 20, 1}));

    const std::string zones = testsupport::ZoneDefText({{{0, 0, 1, 1}, {-1, -1, 2, 2}}, {{1, 0, 3, 1}, {0, -1, 4, 2}}},
                                                       {{0, 1, "0,1,3"}});
    testsupport::ArsFileWriter ars(4, 2);
    ars.Cost(0, 1, 10).Cost(1, 0, 12).Tile(0, 9).Tile(1, 3).Tile(1, 31);
    // One zero byte separates the zone text from the binary table, so the text itself must not
    // contain one.
    out.Add("zone_files", "two-zones", Cat(Cat(Bytes(zones.begin(), zones.end()), {0}), ars.Bytes()));
    testsupport::ArsFileWriter lying(4, 2);
    // States 4000 and 9 in the header without adding any cost or tile, so the sizes have no data
    // behind them.
    lying.StatedHeader(4000, 9);
    out.Add("zone_files", "stated-too-large", Cat(Cat(Bytes(zones.begin(), zones.end()), {0}), lying.Bytes()));

    for (uint8_t level = 0; level < 5; ++level) {
        // The first byte is the level, and level 0 is a real zero byte because it is built by
        // count and not from a literal. The text after \x01 is a literal of its own on purpose:
        // joined to it, the B and E of BERLINER would be read as further hex digits.
        out.Add("stage_matchers", "level" + std::to_string(level),
                std::string(1, static_cast<char>(level)) + "BER HAU\x01" + "BERLINER HAUPTSTRASSE 12");
    }
}

// ADAS records of each layout (attribute word, text block, reference block, all three, and
// stated block lengths past the record), as the map's ADAS test writes them.
std::vector<Bytes> AdasRecords() {
    using testsupport::AdasRecord;
    // The fields are placed side by side without overlapping, and together they give 0x664E97FF.
    // The 100 needs seven bits and takes bits 20 to 26, right below the field at bit 28.
    const uint32_t word = 0x3FFu | 0x5u << 10 | 0x2u << 14 | 0x6u << 16 | 1u << 19 | 100u << 20 | 2u << 28 | 1u << 30;
    // The second argument says which parts follow: 1 for the attribute word, 2 for texts, 4 for
    // references, so 7 has all three. The order of the list counts, as AdasMaps picks records 1, 4
    // and 5 by index.
    return {AdasRecord(128, 0, 0, {}, {}),
            AdasRecord(129, 7, word, {{0x1u | 0x123u << 2 | 0x5u << 12, "Zone \xe4\x80"}, {0x2u, ""}},
                   {{30, 0x8000u | 12}, {50, 7}}),
            AdasRecord(130, 1, 1u << 19, {}, {}),
            AdasRecord(131, 2, 0, {{0x7u, "Tunnel"}, {0x3FFFu, "x"}}, {}),
            AdasRecord(132, 4, 0, {}, {{80, 3}, {120, 0x8000u | 40}, {0, 0}}),
            AdasRecord(133, 6, 0, {{0x1u, "long"}}, {{10, 3}}, 300, 200)};
}

void AdasMaps(seeds::SeedFolder& out) {
    const std::vector<Bytes> records = AdasRecords();
    // The first table leads from record ids to sign numbers, the second from sign numbers to their
    // values. The signs used here, 3, 7, 12 and 40, all have a line in the second table. Record
    // 132 lists sign 3 twice.
    const std::string signLists = "129\t12|7\n132\t3|40|3\n133\t3\n";
    const std::string signEnums = "3\t41|1\n7\t10|2\n12\t20|1\n40\t44\n";
    // The record's length, the record, then the sign tables.
    auto adas = [](const Bytes& record, const std::string& tables) {
        // The length goes in as two little-endian bytes and tells the entry where the record stops
        // and the tables begin.
        const Bytes length = {static_cast<uint8_t>(record.size()), static_cast<uint8_t>(record.size() >> 8)};
        return Cat(Cat(length, record), Bytes(tables.begin(), tables.end()));
    };
    // The zero is added as a single character, since it would end a plain literal. It separates
    // the two tables.
    const std::string tables = signLists + '\0' + signEnums;
    for (size_t i = 0; i < records.size(); ++i) {
        out.Add("adas_records", "layout" + std::to_string(i), adas(records[i], tables));
    }
    out.Add("adas_records", "no-tables", adas(records[1], ""));
    out.Add("adas_records", "odd-tables",
            adas(records[4], "132\t3|x|70000|40\n\t\n132\t7\n-5\t1\n" + std::string(300, '1') +
                                 "\t2\n\0"
                                 "3\t41\n40\t44|1|9\n7\tx|1\n2147483648\t1|1\n"));
    // The length in front is worked out from the shortened record and is therefore right. What no
    // longer fits is the block lengths inside the record.
    out.Add("adas_records", "cut-record", adas(Cut(records[1], records[1].size() - 9), tables));
    Bytes lying = adas(records[5], tables);
    lying[0] = 0xFF;  // a length past the input
    out.Add("adas_records", "length-past-end", lying);

    testsupport::MiniMapFolder map;
    map.adasRecords = records;
    map.signLists = signLists;
    map.signEnums = signEnums;
    // Records 129 and 130 get a description, one short and one of 200 characters. Id 5 has an
    // empty text and belongs to no ADAS record, whose ids run from 128 to 133.
    map.poiDescriptions = {{129, "Open 9-17"}, {130, std::string(200, 'd')}, {5, ""}};
    out.Add("map_adas_records", "adas-signs-descriptions", fuzzinput::FileSetBuilder().AddFiles(map.Files()).Bytes());
    testsupport::MiniMapFolder bare = map;
    bare.signLists.clear();
    bare.signEnums.clear();
    bare.poiDescriptions.clear();
    out.Add("map_adas_records", "adas-only", fuzzinput::FileSetBuilder().AddFiles(bare.Files()).Bytes());
    std::map<std::string, Bytes> cut = map.Files();
    // The file name has to match what Files() returns. With a wrong name the map would add an
    // empty file here and leave the real one whole.
    cut["ADAS.fsx"] = Cut(cut["ADAS.fsx"], 700);
    cut["POIDescription.fsx"] = Cut(cut["POIDescription.fsx"], 300);
    out.Add("map_adas_records", "cut-records", fuzzinput::FileSetBuilder().AddFiles(cut).Bytes());
}

// The per-area POI index, the type indexes of the map and of an overmap, and the area table
// of the POI search entry.
Bytes PoiAreaTable(uint8_t flags, const std::map<int32_t, uint32_t>& offsets) {
    // One flag byte, then eight bytes per area: its number and its offset. The map hands the areas
    // out in ascending order, so the table is sorted too. Two areas make 17 bytes.
    testsupport::ByteWriter w;
    w.U8(flags);
    for (const auto& [area, offset] : offsets) w.I32(area).U32(offset);
    return w.Data();
}

void PoiSearches(seeds::SeedFolder& out) {
    const Bytes own = testsupport::BuildPoiTypeIndex(
        {{7, 100, "Restaurant", 1, 2}, {7, 101, "Cafe", 2, 120}, {9, 200, "Museum", 3, 4}, {400, 1, "Fuel", 4, 1}});
    const Bytes overmap = testsupport::BuildPoiTypeIndex({{7, 5, "Airport", 11, 2}, {12, 6, "Harbour", 12, 200}});
    for (const bool shortHeader : {false, true}) {
        testsupport::AreaPoiIndexWriter w;
        w.shortHeader = shortHeader;
        // Three of the four entries share code 7 but have different flags. The last one has code
        // 900, which neither type index contains.
        w.AddArea(10, {{0x00, 7, 501, "Zoo"}, {0x12, 7, 502, "Bahnhof"}, {0x100, 7, 503, "Flagged Out"},
                       {0x00, 900, 504, "Other Code"}});
        w.AddArea(20, {{0x00, 7, 601, "Twenty"}});
        std::map<int32_t, uint32_t> offsets;
        const Bytes index = w.Build(offsets);
        // Gives 1 for short headers and 2 for full ones. The flag must agree with w.shortHeader,
        // since the table is what tells the entry how to read the index.
        const uint8_t flags = static_cast<uint8_t>((shortHeader ? 1 : 0) | (shortHeader ? 0 : 2));
        fuzzinput::FileSetBuilder set;
        set.Add("PoiTypes.fsr", own).Add("Overmap.fsr", overmap).Add("AreaPoi.idx", index).Add("AreaPoi.tab",
                                                                                                PoiAreaTable(flags, offsets));
        out.Add("poi_search", shortHeader ? "short-headers" : "full-headers", set.Bytes());
        // The damaged set is made once, from the index with full headers.
        if (shortHeader) continue;
        // Damaged: an offset past the end, an index cut inside a block, a cut type index.
        offsets[30] = static_cast<uint32_t>(index.size() + 8);
        fuzzinput::FileSetBuilder damaged;
        damaged.Add("PoiTypes.fsr", Cut(own, 600))
            .Add("AreaPoi.idx", Cut(index, index.size() - 5))
            .Add("AreaPoi.tab", PoiAreaTable(flags, offsets));
        out.Add("poi_search", "damaged", damaged.Bytes());
    }
}

// Country names in several languages, as the entry names test writes them.
void PlaceEntryNameFiles(seeds::SeedFolder& out) {
    const Bytes names = testsupport::CountryNamesInLanguages().Build();
    // All three seeds use the same names. They differ in the four bytes in front, and the last one
    // also loses its final 40 bytes.
    out.Add("place_entry_names", "languages", Cat({49, 0, 3, 0}, names));
    out.Add("place_entry_names", "no-wanted-language", Cat({50, 0, 9, 0}, names));
    out.Add("place_entry_names", "cut", Cat({51, 0, 4, 0}, Cut(names, names.size() - 40)));
}

void HouseNumbers(seeds::SeedFolder& out) {
    // The files are split by the size of the key: 255 is the highest for one byte, and 300 is the
    // first file's neighbour with two. The third file is built for three bytes although 757 and
    // 758 would fit in two.
    testsupport::DcrFileWriter one(1), two(2), three(3);
    one.Set(127, 1, {1, 9, 2, 10}).Set(200, 2, {11, 11, 12, 12}).Set(255, 3, {1, 99, 2, 100});
    two.Set(300, 1, {1000, 1200, 1001, 1201}).MinimumSize(2000);
    three.Set(757, 5, {100000, 100010, 7, 9}).Set(758, 1, {1, 3, 2, 4});
    fuzzinput::FileSetBuilder all;
    all.Add("Hn1Byte.dcr", one.Build()).Add("Hn2Byte.dcr", two.Build()).Add("Hn3Byte.dcr", three.Build());
    // The keys to look up follow the files as three little-endian bytes each: 127, then 44 + 256 =
    // 300, then 245 + 2 * 256 = 757. That is one from each file. The final 0xFF is an incomplete
    // key.
    out.Add("house_numbers_dcr", "three-files", Cat(all.Bytes(), {127, 0, 0, 44, 1, 0, 245, 2, 0, 0xFF}));
    fuzzinput::FileSetBuilder two_only;
    // The second file stops after 7 bytes and the third is left out. The key 200 asked for
    // afterwards is in the first file, which is whole.
    two_only.Add("Hn1Byte.dcr", one.Build()).Add("Hn2Byte.dcr", Cut(two.Build(), 7));
    out.Add("house_numbers_dcr", "cut-second", Cat(two_only.Bytes(), {200, 0, 0, 3}));
}


// Routing databases: the three-level fixture network (plain and packed pages, with side
// files, with its levels in an archive beside the description), a generated network, and
// the damaged generated networks; each as a folder for routing_network and packed into a
// map archive for network_archive.
class NetworkSeeds {
public:
    // Keeps a reference to the seed folder, so the folder has to outlive this object.
    explicit NetworkSeeds(seeds::SeedFolder& out) : out_(out) {}

    // Each network is written as files below root_, read back by Folder and passed to Add, which
    // makes two seeds of it. The networks have folders of their own, so they do not mix. The
    // side-file network is also used again, for the seed with its levels in an archive and for the
    // archive of another version.
    void Write() {
        using testsupport::F;
        using testsupport::I;
        for (const bool packed : {false, true}) {
            const std::wstring folder = packed ? L"\\packed" : L"\\plain";
            (void)testsupport::WriteThreeLevelNetwork(root_, folder, packed);
            Add(packed ? "three-level-packed" : "three-level", Folder(folder));
        }
        // Side files: merged link 1000 = segments 1 and 3.
        const testsupport::RoadNetwork net = testsupport::WriteThreeLevelNetwork(root_, L"\\side");
        std::map<std::string, Bytes> side = Folder(L"\\side");
        // The rows need a point that exists in the network, so it is taken from the first node of
        // level 0.
        const GeoPoint p = net.levels[0].positions[0];
        side["o2s.fsr"] = testsupport::LinkRecordFile({5, 5, 6, 6, 5, 6, 5}, {{I(1000), I(1), F(p.x), F(p.y), I(0), F(0.0f), I(0)},
                                                                              {I(1000), I(3), F(p.x), F(p.y), I(0), F(0.0f), I(0)}});
        // Segments 1 and 3 lead back to merged link 1000, matching the rows above. Segment 7 has
        // two rows, to 10 and to 13, so a search has to cope with equal keys.
        side["s2o.fsr"] = testsupport::LinkRecordFile({5, 5}, {{I(1), I(1000)}, {I(3), I(1000)}, {I(7), I(10)}, {I(7), I(13)}});
        // The description must name both side files, or the network would be loaded without using
        // them.
        side["network.rd"] = General(side["network.rd"], "O2SFsr=o2s.fsr\r\nS2OFsr=s2o.fsr\r\n");
        Add("three-level-side-files", side);
        // The levels in an archive beside the description, and a second file that is none.
        SfsArchiveWriter levels;
        for (const auto& [name, bytes] : side) {
            // The description stays outside, because it has to be read first to learn that the
            // levels are in an archive.
            if (name != "network.rd") levels.AddFile(name, bytes);
        }
        out_.Add("routing_network", "levels-in-archive",
                 fuzzinput::FileSetBuilder()
                     .Add("data.sfs", levels.Build())
                     .Add("broken.sfs", "not an archive")
                     .Add("network.rd", General(side["network.rd"], "Sfs=1\r\n"))
                     .Bytes());

        testsupport::RoadNetworkOptions options;
        options.seed = 3;
        options.levels = 3;
        options.cells = 6;
        options.islands = 1;
        (void)testsupport::WriteRoadNetwork(root_, L"\\generated", options);
        Add("generated", Folder(L"\\generated"));
        using testsupport::NetworkDamage;
        const std::pair<NetworkDamage, const char*> damages[] = {{NetworkDamage::kMissingUpperNode, "missing-upper-node"},
                                                                 {NetworkDamage::kBrokenMergedChain, "broken-merged-chain"},
                                                                 {NetworkDamage::kMergedLinkCycle, "merged-link-cycle"},
                                                                 {NetworkDamage::kEmptyLevel, "empty-level"}};
        for (const auto& [damage, name] : damages) {
            // Widens the name character by character, which is right for plain ASCII names such as
            // these.
            const std::wstring folder = L"\\" + std::wstring(name, name + std::char_traits<char>::length(name));
            (void)testsupport::WriteGeneratedNetwork(root_, folder, testsupport::DamagedPlan(damage));
            Add(name, Folder(folder));
        }

        // Archives that do not load: an import version of another major, and a cut directory.
        SfsArchiveWriter other;
        other.AddFile("MapInfo.txt", "[KWAImport]\r\nVersion=7.0\r\n").AddFile("network.rd", side["network.rd"]);
        out_.Add("network_archive", "other-version", other.Build());
        // Reads the plain network again, which the first loop of this method wrote. It has to come
        // after that loop.
        Bytes cut = Archive(Folder(L"\\plain"));
        cut.resize(256);
        out_.Add("network_archive", "cut-directory", cut);
    }

private:
    // The files of a folder written through the device root.
    std::map<std::string, Bytes> Folder(const std::wstring& folder) {
        std::map<std::string, Bytes> files;
        // The folder name starts with a backslash, which is dropped before it is joined to the
        // Linux path: \plain becomes plain. Names are narrowed character by character, so they
        // must be ASCII.
        for (const auto& entry : std::filesystem::directory_iterator(root_.Path() + "/" + std::string(folder.begin() + 1, folder.end()))) {
            const std::string name = entry.path().filename().string();
            // The directory is listed in no fixed order. Collecting the files in a map sorts them
            // by name, which keeps the seeds the same from run to run.
            files[name] = root_.ReadFile(folder + L"\\" + std::wstring(name.begin(), name.end()));
        }
        return files;
    }
    static Bytes General(const Bytes& description, const std::string& lines) {
        std::string text(description.begin(), description.end());
        // Puts the lines right behind the section's header, which is 11 characters long with its
        // line end, and so ahead of the keys already there. The description must contain that
        // header ending in \r\n, since the result of the search is used unchecked.
        text.insert(text.find("[General]\r\n") + 11, lines);
        return Bytes(text.begin(), text.end());
    }
    static Bytes Archive(const std::map<std::string, Bytes>& files) {
        SfsArchiveWriter archive;
        for (const auto& [name, bytes] : files) archive.AddFile(name, bytes);
        // The archive gets version information that the folder does not have. A folder with a
        // MapInfo.txt of its own would put that name in twice.
        archive.AddFile("MapInfo.txt", "[KWAImport]\r\nVersion=6.2.1\r\n");
        return archive.Build();
    }
    // Makes twin seeds under the same name, the loose files for one entry and the archive for the
    // other. A network that behaves differently in the two can be compared directly.
    void Add(const std::string& name, const std::map<std::string, Bytes>& files) {
        out_.Add("routing_network", name, fuzzinput::FileSetBuilder().AddFiles(files).Bytes());
        out_.Add("network_archive", name, Archive(files));
    }

    seeds::SeedFolder& out_;
    // Holds the written networks for as long as this object lives, as the later steps of Write
    // read earlier folders again.
    TempDeviceRoot root_;
};

// Where the map data lies: "RariDid.ini" naming a map archive (with ".dat" entries to key)
// or a data folder, and an INI file naming nothing usable.
void MapDataPathSets(seeds::SeedFolder& out) {
    Bytes data(1500);
    // Since 7 is odd, the pattern runs through all 256 byte values before it repeats. At i = 37 it
    // wraps from 259 to 3.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
    const Bytes archive = SfsArchiveWriter()
                              .AddFile("europe.dat", data)
                              .AddFile("MapInfo.txt", "[General]\r\nName=Europe\r\n")
                              .AddFile("europe.lvl", "[PDA_Profile]\r\nYLevel_0=europe.rid\r\n")
                              .Build();
    // Paths below \mdp in the INI file correspond to names in the set, so \mdp\Europe.map is the
    // set's Europe.map. Old.map is a cut copy that the INI file does not mention.
    fuzzinput::FileSetBuilder archived;
    archived.Add("RariDid.ini", "[DB]\r\nFileName=\\mdp\\Europe.map\r\n[Sounds]\r\nPath=\\mdp\\sounds\r\n")
        .Add("Europe.map", archive)
        .Add("Old.map", Cut(archive, 300));
    out.Add("map_data_paths", "archive", archived.Bytes());
    fuzzinput::FileSetBuilder folder;
    folder.Add("RariDid.ini", "[DB]\r\nFileName=\\mdp\\data\\\r\n")
        .Add("data/kwa/europe.rd", "[General]\r\nMaps=1\r\n")
        .Add("data/maps/europe.lvl", "[PDA_Profile]\r\nYLevel_0=europe.rid\r\n")
        .Add("data/maps/europe.dat", data)
        .Add("data/db/index", "x")
        .Add("data/tmc/tables.sfs", archive);
    out.Add("map_data_paths", "data-folder", folder.Bytes());
    // The file name leads to kwa, which is a plain data file here and neither an archive nor a
    // folder. The header of the second section lacks its closing bracket.
    out.Add("map_data_paths", "nothing-usable",
            fuzzinput::FileSetBuilder().Add("RariDid.ini", "[DB]\r\nFileName=\\mdp\\kwa\r\n[Sounds\r\n").Add("kwa", data).Bytes());
}

// The optional files of a map folder, laid out as the map file set test lays them out.
Bytes IdRecord(int32_t id, const Bytes& rest = {}) { return testsupport::ByteWriter().I32(id).Bytes(rest).Data(); }

// Packs records that start with a four-byte id. The callers here pass a single record each, so
// sorting does not matter. Several records should come in ascending order of id.
Bytes KeyedFsx(const std::vector<Bytes>& records) {
    testsupport::FsxFileWriter writer;
    writer.types = {5};
    writer.Pack(records);
    return writer.Build();
}

// Returns the writer and not the finished bytes, so a caller such as PostalCodes can still add
// records before Build. recordSize must equal the length of each record: an id with eight more
// bytes needs 12.
testsupport::FsrFileWriter Keyed(std::vector<uint16_t> types, uint16_t recordSize, std::vector<Bytes> records) {
    testsupport::FsrFileWriter writer;
    writer.types = std::move(types);
    writer.recordSize = recordSize;
    writer.keyFields = 1;
    writer.records = std::move(records);
    return writer;
}

Bytes PostalCodes() {
    // 100 bytes are the four-byte cookie and six code fields of 16 bytes.
    testsupport::FsrFileWriter writer = Keyed({4, 9, 9, 9, 9, 9, 9}, 100, {});
    for (const auto& [cookie, codes] : std::vector<std::pair<int32_t, std::vector<std::string>>>{
             {100, {"10115", "", "", "", "", "80331"}}, {200, {"50667"}}}) {
        testsupport::ByteWriter w;
        w.I32(cookie);
        // Writes all six fields even if the list is shorter, so the records keep the same length.
        // Cookie 100 has codes in the first and last fields with empty ones between, while cookie
        // 200 has just the first.
        for (size_t i = 0; i < 6; ++i) {
            const size_t at = w.Size();
            if (i < codes.size()) w.Str(codes[i]);
            w.PadTo(at + 16);
        }
        writer.records.push_back(w.Data());
    }
    return writer.Build();
}

// The record has 564 bytes, the size given where it is used: five values of 4 bytes make 20, and
// four slots of 132 + 4 make 544. The first slot has a picture, the others have -1 and an empty
// name.
Bytes JunctionRecord(int32_t id, const std::string& picture) {
    testsupport::ByteWriter w;
    w.I32(id).I32(11).I32(22).I32(33).U32(1);
    for (size_t i = 0; i < 4; ++i) {
        const size_t at = w.Size();
        w.I32(i == 0 ? 3 : -1).Str(i == 0 ? picture : "").PadTo(at + 132).I32(static_cast<int32_t>(i));
    }
    return w.Data();
}

void MapFileSets(seeds::SeedFolder& out) {
    const std::string versions =
        "[FileVersions]\r\nMapAidVersion=1\r\nPoiInfoVersion=1\r\nJunctionViewVersion=2\r\nSignPostVersion=1\r\n";
    const Bytes lane = testsupport::ByteWriter().I32(5).I32(6).I32(3).I32(2).I32(7).I32(7).I32(0).Str("1:1,2;2:2").U8(0).Data();
    fuzzinput::FileSetBuilder set;
    // Most of the files with ids use 5, so one id finds data in several of them at once.
    // HouseNumbers.fsr uses 9 instead, and the postal codes have their cookies 100 and 200.
    set.Add("MapInfo.txt", "[General]\r\nName=Europe\r\nMapId=EU1\r\n" + versions +
                               "[SEPARATOR]\r\nRouteNameFlag=35\r\n[DB]\r\nCoord=E\r\nProvider=Acme\r\n")
        .Add("ETypeI.fsr", testsupport::ElementTypeNamesFsr({{1, 0, "type"}, {2, 1, "sub"}}).Build())
        .Add("ETypeP.fsr", testsupport::ElementSubtypesFile({{1, {2}}}))
        .Add("Cookie2Plz.fsr", PostalCodes())
        .Add("Cookie2Country.fsr", Keyed({4, 3, 3}, 8, {IdRecord(1, {49, 0, 0, 0})}).Build())
        .Add("POIDescription.fsx", KeyedFsx({IdRecord(5, {'p', 0})}))
        .Add("EntryPoints.fsr", Keyed({4, 6, 6}, 12, {IdRecord(5, {1, 0, 0, 0, 2, 0, 0, 0})}).Build())
        .Add("HouseNumbers.fsr", testsupport::HouseNumbersFsr({{9, 1, 1, 2, 3, 0, 0}, {9, 2, 2, 10, 11, 'a', 0}}).Build())
        .Add("SignpostInfo.fsx", KeyedFsx({IdRecord(5, {'A', '1', 0})}))
        .Add("ADAS.fsx", KeyedFsx({IdRecord(5, {3, 0, 1, 0})}))
        .Add("LaneConnectivity.fsx", KeyedFsx({lane}))
        .Add("JunctionView.fsr", Keyed({4, 13, 13, 10, 7, 7}, 564, {JunctionRecord(5, "jv001.png")}).Build())
        .Add("TimeZone.fsx", KeyedFsx({IdRecord(5, {1, 0, 'C', 'E', 'T', 0})}))
        .Add("Countries.fsr", testsupport::AreaNameFileWriter(std::map<uint16_t, std::string>{{49, "Germany"}}).Build())
        .Add("FederalStates.fsr", testsupport::AreaNameFileWriter(std::map<uint16_t, std::string>{{7, "Bavaria"}}).Build())
        .Add("adas/Cookie2Sign.txt", "5\t1|2\n")
        .Add("adas/Sign2Enum.txt", "1\t10|1\n");
    // The id behind the files is the one the entry looks up. 100 is a cookie of PostalCodes, as is
    // the 200 of the next seed.
    out.Add("map_file_set", "all-files", Cat(set.Bytes(), IdRecord(100)));
    fuzzinput::FileSetBuilder old;
    old.Add("MapInfo.txt", "[General]\r\nName=Old\r\n[FileVersions]\r\nJunctionViewVersion=1\r\n")
        .Add("Cookie2Plz.fsr", PostalCodes())
        .Add("HouseNumbers.fsr", Cut(testsupport::HouseNumbersFsr({{9, 1, 1, 2, 3, 0, 0}}).Build(), 700));
    out.Add("map_file_set", "old-versions-cut", Cat(old.Bytes(), IdRecord(200)));

    // The first two rows share the first value 9, so a lookup has to return more than one row.
    // Letters appear in the last two columns, one at a time.
    out.Add("house_numbers_fsr", "pairs",
            testsupport::HouseNumbersFsr({{9, 1, 1, 2, 3, 0, 0}, {9, 2, 2, 10, 11, 'a', 0}, {12, 5, 3, 1, 99, 0, 'b'}}).Build());
    out.Add("house_numbers_fsr", "cut", Cut(testsupport::HouseNumbersFsr({{1, 1, 1, 2, 3, 0, 0}}).Build(), 620));
    out.Add("poi_type_index", "types", testsupport::BuildPoiTypeIndex({{7, 100, "Restaurant", 1, 2}, {7, 101, "Cafe", 2, 2},
                                                                      {9, 200, "Museum", 3, 4}, {400, 1, "Fuel", 4, 1}}));
}

// Place files of the four layouts, as the place view test writes them.
void PlaceFiles(seeds::SeedFolder& out) {
    struct Place {
        uint16_t code;
        std::string name;
        int32_t id;
        int32_t rect[4];
    };
    // The two Wien rows have the same code and name and differ in id and rectangle, so they are
    // equal keys in all four layouts. The rows are sorted by code and by name, as the layouts
    // need.
    const std::vector<Place> places = {{1, "Bonn", 10, {1, 2, 3, 4}}, {77, "Wien", 11, {5, 6, 7, 8}},
                                       {77, "Wien", 12, {9, 9, 9, 9}}, {200, "Zug", 13, {0, 0, 1, 1}}};
    const std::vector<uint16_t> types[] = {{9}, {9, 6, 6, 6, 6}, {3, 9, 6, 6, 6, 6}, {3, 9, 5, 6, 6, 6, 6}};
    for (int variant = 0; variant < 4; ++variant) {
        testsupport::FsrFileWriter writer;
        writer.types = types[variant];
        writer.keyFields = variant >= 2 ? 2 : 1;
        // The sizes follow from the fields: 16 for the name, 16 more for the rectangle, 2 more for
        // the code in front, 4 more for the id. The field list, key count and size of a layout
        // must be changed together.
        writer.recordSize = static_cast<uint16_t>(variant == 0 ? 16 : variant == 1 ? 32 : variant == 2 ? 34 : 38);
        for (const Place& p : places) {
            testsupport::ByteWriter w;
            if (variant >= 2) w.U16(p.code);
            // The name field is 16 bytes in all layouts. With the two-byte code in front it ends
            // at 18 instead of 16.
            w.Str(p.name).PadTo(variant >= 2 ? 18 : 16);
            if (variant == 3) w.I32(p.id);
            if (variant >= 1) {
                for (int32_t v : p.rect) w.I32(v);
            }
            writer.records.push_back(w.Data());
        }
        out.Add("place_view", "variant" + std::to_string(variant), writer.Build());
    }
}

// What start-up reads of the map and POI archives: a data folder with two map archives (one
// with its version, one without), POI overmaps with their type and data files, one of an
// unknown type, one without data file, one that is no archive, and a folder without its
// archive. Archives are given as file sets of their own (the entry packs them).
std::vector<uint8_t> StartupArchive(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& files) {
    // The result is a file set inside a file set, since its bytes become one file of the outer
    // folder.
    fuzzinput::FileSetBuilder archive;
    for (const auto& [name, bytes] : files) archive.Add(name, bytes);
    return archive.Bytes();
}

void StartupArchives(seeds::SeedFolder& out) {
    using testsupport::IniFileWriter;
    const std::vector<uint8_t> data(700, 0x5A);
    const auto overmapInfo = [](int64_t type) { return IniFileWriter().Section("General").Key("POIOvermapType", type).Build(); };
    fuzzinput::FileSetBuilder folder;
    folder.Add("maps/europe.map", StartupArchive({{"MapInfo.txt", IniFileWriter().Section("MapImport").Key("Version", "6.2.16").Build()},
                                                  {"europe.rd", data}}));
    folder.Add("maps/old.map", StartupArchive({{"MapInfo.txt", IniFileWriter().Section("MapImport").Key("Version", "5").Build()}}));
    folder.Add("poi/Fuel/Fuel.ovm", StartupArchive({{"MapInfo.txt", overmapInfo(2)}, {"Fuel.dat", data}}));
    folder.Add("poi/Food/Food.ovm", StartupArchive({{"MapInfo.txt", overmapInfo(99)}, {"Food.dat", std::vector<uint8_t>(3, 1)}}));
    folder.Add("poi/Empty/Empty.ovm", StartupArchive({{"MapInfo.txt", overmapInfo(1)}}));
    folder.Add("poi/Raw/Raw.ovm.txt", std::vector<uint8_t>{1, 2, 3});
    folder.Add("poi/Lonely/readme.txt", std::vector<uint8_t>{'x'});
    out.Add("startup_archives", "maps-and-overmaps", folder.Bytes());
    fuzzinput::FileSetBuilder damaged;
    // The version is 400 digits long and the line has no end, so a reader has to find the end of
    // the file and not that of the line.
    damaged.Add("maps/cut.map", StartupArchive({{"MapInfo.txt", IniFileWriter().Section("MapImport").Key("Version", std::string(400, '9')).NoFinalLineEnd().Build()}}));
    // A negative type, and two data files where the other overmaps have at most one.
    damaged.Add("poi/Neg/Neg.ovm", StartupArchive({{"MapInfo.txt", overmapInfo(-5)}, {"a.dat", data}, {"b.dat", data}}));
    damaged.Add("poi/Same/Same.ovm", StartupArchive({{"MapInfo.txt", overmapInfo(2)}, {"Fuel.dat", data}}));
    out.Add("startup_archives", "damaged", damaged.Bytes());
}

}  // namespace

// The functions do not depend on each other and share just the seed folder. Finish comes last, and
// its result is the exit code of the program.
int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    Records(out);
    Elements(out);
    Areas(out);
    Graphs(out);
    Texts(out);
    HouseNumbers(out);
    MapFileSets(out);
    PlaceFiles(out);
    AdasMaps(out);
    PoiSearches(out);
    PlaceEntryNameFiles(out);
    // The temporary object lives until the end of this statement, so its device root is there for
    // the whole of Write and is gone afterwards.
    NetworkSeeds(out).Write();
    MapDataPathSets(out);
    StartupArchives(out);
    return out.Finish();
}
