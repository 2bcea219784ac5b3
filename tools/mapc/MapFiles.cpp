/*
 * Turns collected OSM data into the complete file set of one map, as named byte buffers that can
 * be written to a folder or packed into one archive. CompileFromOsm reads the input once for the
 * three collectors and hands the results to CompileMap, which gathers the elements, fits them,
 * builds the area trees, the address data and the element store, and then the later stages. What
 * ties the files together is an element's index in one vector: ElementIdAt turns it into the id
 * that the trees, cookies, postal runs, addresses and POIs refer to. Areas are likewise known by
 * their tree positions, so trees come before whatever refers to them.
 */
#include "tools/mapc/MapFiles.h"

#include "tools/mapc/AddressStage.h"
#include "tools/mapc/PoiStage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "platform/text/TextConvert.h"
#include "tools/mapc/OverviewStage.h"
#include "tools/mapc/RoutingStage.h"
#include "tools/mapc/TmcStage.h"
#include "tests/support/writers/AreaFilesWriter.h"

#include "tests/support/writers/ByteWriter.h"
#include "tests/support/writers/ElementStoreWriter.h"
#include "tests/support/writers/ElementTypeFilesWriter.h"
#include "tests/support/writers/FsrFileWriter.h"
#include "tests/support/writers/NameFileWriter.h"
#include "tests/support/writers/SfsArchiveWriter.h"

namespace mapc {

namespace {

using testsupport::AreaRecordDef;
using testsupport::AreaTreeWriter;
using testsupport::ElementDef;

constexpr uint32_t kIndexPageSize = 2048;    // 127 records of 16 bytes and the page header
constexpr uint32_t kAreaPageSize = 8192;     // both area trees
constexpr uint16_t kFsrPageSize = 8192;
constexpr uint32_t kMapKindWithAreas = 2;
// 2^23 - 1, the largest signed 24-bit value. The range reaches one further down, so the lower
// bound is written -kMax24 - 1 where it is tested.
constexpr int32_t kMax24 = 8388607;
constexpr size_t kPostalSlotBytes = 16;
constexpr uint16_t kPostalSlotType = 9;      // a 16-byte text field
constexpr uint32_t kAidBlockRecords = 256;
constexpr int kFirstElementId = 128;         // entry 0 of leaf page 1

// Area record types by administrative level.
int32_t AreaType(int level) {
    switch (level) {
        case 2: return 10;
        case 4: return 8;
        case 8: return 5;
        case 9: return 4;
        // Any level without a case of its own, such as 6 or 10, becomes type 3.
        default: return 3;
    }
}
constexpr int32_t kDummyAreaType = 99;
constexpr int32_t kPostalAreaType = 1;
constexpr int32_t kPlaceAreaType = 20;  // an N-tree place with its element
constexpr int kPlaceLevel = 8;          // municipalities and their districts
constexpr size_t kMaxAreaName = 200;
constexpr uint16_t kDefaultNameCode = 100;

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Names are held in Windows-1252 from collection on; this turns them back for messages and the
// manifest.
std::string Utf8(const std::string& cp1252) { return platform::WideToUtf8(platform::Cp1252ToWide(cp1252)); }


// One entry of the element store before it is written. It carries no id: its index in the vector
// is its identity, through ElementIdAt.
struct Element {
    std::string kind;  // segment, poi, line, area
    int code = 0;
    uint8_t letter = 'l';
    std::vector<MicroPoint> points;
    std::string name;      // Windows-1252
    std::string postcode;  // its own, else from the areas
    // Stays 0, the first area, until PrepareElements locates the shape's centre.
    int area = 0;          // index into the area model
    bool road = false;     // a routable segment
    // Set for features only; segments leave it 0 and carry their end nodes instead.
    int64_t source = 0;    // the feature's node or way
    int64_t firstNode = 0, lastNode = 0;
};

// Puts the segments first and the features behind them, and records for each collected segment the
// id it received. A segment that is left out keeps id 0, which no element can have because ids
// start at 128.
std::vector<Element> CollectElements(const MapSources& s, size_t& roads, std::vector<uint32_t>& segmentIds) {
    // Codes of lines whose main rule has no routing: they come as features, not segments.
    std::set<int> featureLines;
    std::set<int> routable;
    for (const MappingRule& r : s.table.rules) {
        // Additional rules and rules for points or areas have no say in how a line code is
        // treated.
        if (r.also || r.type != 'L') continue;
        (r.routing < 0 ? featureLines : routable).insert(r.code);
    }
    std::vector<Element> out;
    roads = 0;
    segmentIds.assign(s.collector.segments.size(), 0);
    for (size_t k = 0; k < s.collector.segments.size(); ++k) {
        const Segment& seg = s.collector.segments[k];
        // Such a line arrives again among the features below, so keeping the segment too would
        // store it twice.
        if (featureLines.count(seg.code) != 0) continue;
        // The id is taken before the push, while out.size() is still the index this segment is
        // about to get.
        segmentIds[k] = ElementIdAt(out.size());
        Element e;
        e.kind = "segment";
        e.code = seg.code;
        e.points = seg.points;
        auto name = s.collector.lineNames.find(seg.way);
        if (name != s.collector.lineNames.end()) e.name = name->second;
        auto pc = s.areaSource.wayPostcodes.find(seg.way);
        if (pc != s.areaSource.wayPostcodes.end()) e.postcode = s.names.Encode(pc->second);
        e.firstNode = seg.firstNode, e.lastNode = seg.lastNode;
        // A code that no main line rule covers is still stored as a segment, but it is not counted
        // as a road and gets no street.
        e.road = routable.count(seg.code) != 0;
        if (e.road) ++roads;
        out.push_back(std::move(e));
    }
    for (const Feature& f : s.collector.features) {
        Element e;
        e.kind = f.type == 'P' ? "poi" : f.type == 'A' ? "area" : "line";
        e.code = f.code;
        e.letter = f.type == 'P' ? 't' : f.type == 'A' ? 'y' : 'l';
        e.points = f.points;
        e.name = f.name;
        e.source = f.id;
        // OSM numbers nodes and ways separately, so the same id can name one of each; the
        // feature's type decides which table to ask.
        const auto& own = f.type == 'P' ? s.areaSource.nodePostcodes : s.areaSource.wayPostcodes;
        auto pc = own.find(f.id);
        if (pc != own.end()) e.postcode = s.names.Encode(pc->second);
        out.push_back(std::move(e));
    }
    return out;
}

// Coordinate mode of the store: 0 signed x, 1 every x negative, 2 unsigned x.
bool ChooseCoordinateMode(const std::vector<Element>& elements, uint32_t& mode, Diagnostics& diag) {
    int32_t minX = 0, maxX = 0;
    bool first = true;
    for (const Element& e : elements)
        for (const MicroPoint& p : e.points) {
            const int32_t x = ToFileUnits(p.lon), y = ToFileUnits(p.lat);
            if (!LatitudeFits(y)) {
                diag.Error("a point at latitude " + std::to_string(p.lat) + " millionths lies beyond the map's 24-bit range");
                return false;
            }
            // The first point sets both bounds. Starting from 0 would pull 0 into the range: a map
            // from x -12000000 to -10000000 would seem to end at 0 and miss mode 1, which needs
            // all x negative.
            minX = first ? x : std::min(minX, x);
            maxX = first ? x : std::max(maxX, x);
            first = false;
        }
    if (CoordinateModeFor(minX, maxX, mode)) return true;
    diag.Error("the map spans more longitude than its 24-bit coordinates hold");
    return false;
}

// Raises the simplification level from 1 to 29 until the shape fits. Each round starts from the
// full shape, not from the last result, so losses do not add up. If even level 29 leaves too many
// points, the tail is cut off and the line ends early.
std::vector<MicroPoint> FitPoints(const std::vector<MicroPoint>& points) {
    std::vector<MicroPoint> out = points;
    for (int level = 1; out.size() > kMaxElementPoints && level < 30; ++level) out = Simplify(points, level);
    if (out.size() > kMaxElementPoints) out.resize(kMaxElementPoints);
    return out;
}

// The free texts are encoded to the map's code page, while the map id and the coordinate letter go
// in as they are. EndFlag 124 is the '|' that PrepareElements takes out of element names, so the
// two must stay in step.
std::string MapInfoText(const MapDesc& desc, NameEncoder& names) {
    const std::string nl = "\r\n";
    std::string t;
    t += "[General]" + nl + "Name=" + names.Encode(desc.mapName) + nl + "MapId=" + desc.mapId + nl +
         "Produced=" + names.Encode(desc.produced) + nl;
    t += "[DB]" + nl + "Provider=" + names.Encode(desc.provider) + nl + "Coord=" + desc.coord + nl + "SignpostNumSegm=0" + nl;
    t += "[Import]" + nl + "Bytes=LittleEndian" + nl;
    // The default markers, written out so that no reader depends on its defaults.
    t += "[SEPARATOR]" + nl + "RouteNameFlag=47" + nl + "AlternateNameFlag=92" + nl + "BaseNameFlag=126" + nl + "EndFlag=124" + nl;
    t += "[MapImport]" + nl + "Version=6.0.1" + nl;
    t += "[PostImport]" + nl + "Version=6.0.1" + nl + "ProjectName=" + nl;
    t += "[KWAImport]" + nl + "Version=6.0.1" + nl + "Project=" + nl;
    // Versions of exactly the files this compilation writes.
    t += "[FileVersions]" + nl + "CountriesVersion=0" + nl + "FederalStatesVersion=0" + nl + "MapAidVersion=1" + nl +
         "ExStreetsVersion=1" + nl + "PoiInfoVersion=1" + nl + "GlobalPOIsVersion=0" + nl + "FsrHousenumberVersion=0" + nl;
    return t;
}

std::string LevelText(const MapDesc& desc) {
    const std::string nl = "\r\n";
    const std::string rid = desc.mapId + ".rid";
    // The map database reads YLevel_n, the renderer Level_n: both name the same file.
    return "[PDA_Profile]" + nl + "YLevel_0=" + rid + nl + "Level_0=" + rid + nl + "Resolution_0=0" + nl +
           "Rid_Cache_0=50" + nl + "Dat_Cache_0=10" + nl;
}

// "ETypeI.fsr" and "ETypeP.fsr": every single code of the mapping table with its text, and
// the ranges that start on a free code as their classes; a type's parent is the tightest
// class around it.
void ElementTypeFiles(const MappingTable& table, NameEncoder& names, std::vector<uint8_t>& typeFile,
                      std::vector<uint8_t>& parentFile) {
    // Single codes go in first, because a range is accepted as a class only if no single code
    // already holds its first number.
    std::map<int, std::string> types;
    for (const CodeMeaning& c : table.codes)
        if (c.first == c.last) types[c.first] = names.Encode(c.text);
    std::vector<const CodeMeaning*> classes;
    for (const CodeMeaning& c : table.codes)
        if (c.first != c.last && types.count(c.first) == 0) classes.push_back(&c);
    // Entered in a loop of its own so that the test above sees single codes only. Where two ranges
    // start on the same code, both stay candidates for parent and the later one gives the name.
    for (const CodeMeaning* c : classes) types[c->first] = names.Encode(c->text);
    auto parentOf = [&](int id) {
        // The smallest span wins, and the earlier range on a tie. With ranges 100-199 and 120-129,
        // code 125 gets parent 120 (span 9 against 99). Code 120 gets 100, since a class is not
        // its own parent, and 100 gets 0 for none.
        const CodeMeaning* best = nullptr;
        for (const CodeMeaning* c : classes)
            if (c->first != id && id >= c->first && id <= c->last && (best == nullptr || c->last - c->first < best->last - best->first))
                best = c;
        return best != nullptr ? best->first : 0;
    };
    std::vector<testsupport::ElementTypeDef> defs;
    std::map<int, std::vector<int32_t>> children;
    for (const auto& [id, name] : types) {
        const int parent = parentOf(id);
        defs.push_back({static_cast<int16_t>(id), static_cast<int16_t>(parent), name});
        if (parent != 0) children[parent].push_back(id);
    }
    typeFile = testsupport::ElementTypeNamesFsr(defs).Build();
    std::vector<testsupport::SubtypeEntry> entries;
    // Only types that have children get an entry, in ascending order of their id because the map
    // is sorted.
    for (const auto& [id, subs] : children) entries.push_back({id, subs, -1});
    parentFile = testsupport::ElementSubtypesFile(entries);
}

// A zeroed record with its key in the first four bytes. The size includes the key, so it must be
// at least 4 or the subtraction wraps around.
std::vector<uint8_t> U32Record(uint32_t key, size_t size) {
    testsupport::ByteWriter w;
    w.U32(key).Zeros(size - 4);
    return w.Data();
}

// Shapes fitted to a data page, names to the names file, and each element's area and
// postal code.
void PrepareElements(std::vector<Element>& elements, const MapSources& s) {
    // The order matters: the shape is fitted first, so the centre, and with it the area and postal
    // code, comes from the points that are really stored.
    for (Element& e : elements) {
        if (e.points.size() > kMaxElementPoints) {
            s.diag.Warning("an element of code " + std::to_string(e.code) + " has " + std::to_string(e.points.size()) +
                           " points: simplified");
            e.points = FitPoints(e.points);
        }
        // The end marker never stands inside a name: raw reads stop at the first one.
        std::replace(e.name.begin(), e.name.end(), '|', ' ');
        if (e.name.size() > kMaxNameBytes) {
            s.diag.Warning("name \"" + Utf8(e.name.substr(0, 40)) + "...\" is longer than " + std::to_string(kMaxNameBytes) +
                           " bytes: cut");
            // Windows-1252 uses one byte per character, so a cut at any byte leaves whole
            // characters.
            e.name.resize(kMaxNameBytes);
        }
        const MicroPoint c = Centre(e.points);
        e.area = s.areas.Locate(c);
        // A code tagged on the feature or way itself wins over the one of the surrounding area.
        if (e.postcode.empty()) e.postcode = s.areas.PostcodeAt(c);
        // PostalCodeFile copies codes into 16-byte slots without checking their length, so a
        // longer one would run into the next slot or past the record.
        if (e.postcode.size() > kPostalSlotBytes) e.postcode.resize(kPostalSlotBytes);
    }
}

AreaRecordDef AreaRecord(int32_t type, const Area& a, const std::string& name) {
    AreaRecordDef r;
    r.type = type;
    // The rectangle is passed on in millionths of a degree, as the area model has it, not in the
    // file units used for element points.
    r.rect[0] = a.low.lon, r.rect[1] = a.low.lat, r.rect[2] = a.high.lon, r.rect[3] = a.high.lat;
    r.name = name;
    return r;
}

// The number of the country above an area.
int CountryOf(const AreaModel& model, int area) {
    // A missing parent (-1) is taken as area 0, so an area outside any country gets the number of
    // the first area. The guard ends the climb after 16 steps even if the parents form a loop.
    for (int guard = 0; guard < 16 && model.areas[static_cast<size_t>(area)].level != 2; ++guard)
        area = std::max(0, model.areas[static_cast<size_t>(area)].parent);
    return model.areas[static_cast<size_t>(area)].number;
}

// The key of a country or state in "Countries.fsr" and "FederalStates.fsr": the country's
// number, a state's country number times 256 plus its own (the place index asks postal
// regions that way, and the street blocks are numbered alike).
int32_t RegionKey(const AreaModel& model, int area) {
    const Area& a = model.areas[static_cast<size_t>(area)];
    // State 9 of country 17 gives 17 * 256 + 9 = 4361. Both parts are masked to one byte, so a
    // state's key fits the 16-bit keys of the name files.
    return a.level == 2 ? a.number : (CountryOf(model, area) & 0xFF) << 8 | (a.number & 0xFF);
}

// The element that stands for each municipality and district: a point of its own
// name inside it, else any named point inside it, else an element located in it; -1 for
// none.
std::vector<int> PlaceElements(const AreaModel& model, const std::vector<Element>& elements) {
    std::vector<int> out(model.areas.size(), -1);
    for (size_t i = 0; i < model.areas.size(); ++i) {
        const Area& a = model.areas[i];
        if (a.level < kPlaceLevel) continue;
        int named = -1, any = -1;
        // The search stops at the first point that has the area's own name. Until then it
        // remembers the first other named point inside and the first other element located here,
        // so a result depends on element order only among equals.
        for (size_t k = 0; k < elements.size() && out[i] < 0; ++k) {
            const Element& e = elements[k];
            if (e.letter == 't' && !e.name.empty()) {
                const MicroPoint p = e.points.front();
                // The rectangle is tested first, which spares most points the costlier ring test.
                // A named point outside is dropped altogether and does not count as a fallback
                // element either.
                if (p.lat < a.low.lat || p.lat > a.high.lat || p.lon < a.low.lon || p.lon > a.high.lon || !InsideRings(a.rings, p))
                    continue;
                if (e.name == a.name) out[i] = static_cast<int>(k);
                else if (named < 0) named = static_cast<int>(k);
            } else if (any < 0 && e.area == static_cast<int>(i)) {
                any = static_cast<int>(k);
            }
        }
        if (out[i] < 0) out[i] = named >= 0 ? named : any;
        // A district without points of its own stands on its municipality's.
        if (out[i] < 0 && a.parent >= 0 && static_cast<size_t>(a.parent) < i) out[i] = out[static_cast<size_t>(a.parent)];
    }
    return out;
}

// Both area trees with the positions that other files use to refer to them. Positions exist only
// once all records of a tree are added, so BuildAreaTrees fills ePos and each place's position
// after the fact.
struct AreaTrees {
    AreaTreeWriter e{false, kAreaPageSize};
    AreaTreeWriter n{true, kAreaPageSize};
    std::vector<int32_t> ePos;  // of each area of the model
    // The same pairs of area and postal record twice, sorted by E position and by N position.
    std::vector<testsupport::AidRecord> byE, byN;
    struct Place {
        int area;
        int32_t position;  // in the N tree
        // The element's id, not its index.
        int32_t element;
    };
    std::vector<Place> places;
    // Ids of areas are even and place codes odd, so the two can share one number space: E position
    // 5 gives id 10, N position 5 gives place code 11. The lowest bit tells which tree to look in.
    int32_t Id(int area) const { return static_cast<int32_t>(static_cast<uint32_t>(ePos[static_cast<size_t>(area)]) << 1); }
    static int32_t PlaceCode(const Place& p) { return static_cast<int32_t>(static_cast<uint32_t>(p.position) << 1 | 1u); }
};

// The E tree holds the model's areas, the N tree one postal record per municipality and
// code, then one place record per municipality and district; both start with a dummy
// record at position 0, so no area has id 0.
AreaTrees BuildAreaTrees(const AreaModel& model, const std::vector<Element>& elements, Diagnostics& diag) {
    AreaTrees t;
    const AreaRecordDef dummy{kDummyAreaType, -1, 0, {}, "dummy", {}};
    t.e.Add(dummy);
    for (size_t i = 0; i < model.areas.size(); ++i) {
        const Area& a = model.areas[i];
        t.e.Add(AreaRecord(AreaType(a.level), a,
                           a.level <= 4 ? std::to_string(RegionKey(model, static_cast<int>(i))) : a.name.substr(0, kMaxAreaName)));
    }
    const std::vector<int32_t> positions = t.e.Positions();
    // Drops the dummy's position, so that ePos is indexed like the model's areas.
    t.ePos.assign(positions.begin() + 1, positions.end());
    for (size_t i = 0; i < model.areas.size(); ++i) {
        const int parent = model.areas[i].parent;
        // Parents can be linked only now that the positions are known. The dummy shifts records by
        // one against the areas, hence i + 1.
        t.e.records[i + 1].parent = parent >= 0 ? t.ePos[static_cast<size_t>(parent)] : -1;
    }
    // The set removes duplicates and fixes the order. The loop that builds byE walks it a second
    // time and relies on getting the records in the order they were added to the N tree.
    std::set<std::pair<int, std::string>> postal;
    for (const Element& el : elements)
        if (!el.postcode.empty()) postal.insert({el.area, el.postcode});
    // An area's own code gets its record even if no element in the area carries it.
    for (size_t i = 0; i < model.areas.size(); ++i)
        if (!model.areas[i].postcode.empty()) postal.insert({static_cast<int>(i), model.areas[i].postcode});
    t.n.Add(dummy);
    for (const auto& [area, code] : postal) {
        AreaRecordDef r = AreaRecord(kPostalAreaType, model.areas[static_cast<size_t>(area)], code);
        r.link = t.ePos[static_cast<size_t>(area)];
        t.n.Add(r);
    }
    const std::vector<int> placeElements = PlaceElements(model, elements);
    const size_t firstPlace = t.n.records.size();
    for (size_t i = 0; i < model.areas.size(); ++i) {
        if (model.areas[i].level < kPlaceLevel) continue;
        if (placeElements[i] < 0) {
            diag.Warning("area \"" + Utf8(model.areas[i].name) + "\" has no element to stand for it: no place");
            continue;
        }
        AreaRecordDef r = AreaRecord(kPlaceAreaType, model.areas[i], model.areas[i].name.substr(0, kMaxAreaName));
        r.link = t.ePos[i];
        r.element = static_cast<int32_t>(ElementIdAt(static_cast<size_t>(placeElements[i])));
        t.n.Add(r);
        // The position is a placeholder. Areas without an element add neither a record nor an
        // entry, so places and the records from firstPlace on stay in step.
        t.places.push_back({static_cast<int>(i), 0, r.element});
    }
    const std::vector<int32_t> nPos = t.n.Positions();
    for (size_t p = 0; p < t.places.size(); ++p) t.places[p].position = nPos[firstPlace + p];
    // Position 0 belongs to the dummy. With three postal records, k takes 1, 2 and 3, and the
    // places begin at record 4.
    size_t k = 1;
    for (const auto& [area, code] : postal)
        t.byE.push_back({static_cast<uint32_t>(t.ePos[static_cast<size_t>(area)]), static_cast<uint32_t>(nPos[k++]), 0});
    t.byN = t.byE;
    std::stable_sort(t.byE.begin(), t.byE.end(), [](const auto& x, const auto& y) { return x.e < y.e; });
    std::stable_sort(t.byN.begin(), t.byN.end(), [](const auto& x, const auto& y) { return x.n < y.n; });
    return t;
}

// A stretch of consecutive elements that share one list of postal codes. It reaches from its first
// id to the element before the next run.
struct PostalRun {
    uint32_t first = 0;
    std::vector<std::string> codes;
};

struct ElementFiles {
    testsupport::ElementStoreFiles store;
    std::vector<uint8_t> names;
    // Element id to slot to area id; only slot 0 is filled here.
    std::map<uint32_t, std::map<uint32_t, int32_t>> cookies;
    std::vector<PostalRun> runs;
    std::vector<std::pair<uint32_t, int>> countryRuns;  // last id, country number
    // Stays at 128 for a map without elements, so that the closing postal record still has a key.
    uint32_t lastId = kFirstElementId;
};

// Points and areas of a category rule, with the details their source gives.
std::vector<PoiSource> PoiSources(const std::vector<Element>& elements, const MapSources& s) {
    // Goes by code alone and takes in additional rules as well: one rule with a category is enough
    // for all points and areas of that code.
    std::set<int> categories;
    for (const MappingRule& r : s.table.rules)
        if (!r.category.empty()) categories.insert(r.code);
    std::vector<PoiSource> out;
    for (size_t i = 0; i < elements.size(); ++i) {
        const Element& e = elements[i];
        if ((e.kind != "poi" && e.kind != "area") || categories.count(e.code) == 0) continue;
        PoiSource p{ElementIdAt(i), e.name, {}, e.code, {}};
        if (s.addresses != nullptr) {
            // Points are looked up by node id and areas by way id, for the same reason as their
            // postcodes. Without an entry the details stay empty and the POI is still listed.
            const auto& details = e.kind == "poi" ? s.addresses->nodeDetails : s.addresses->wayDetails;
            auto found = details.find(e.source);
            if (found != details.end()) p.details = found->second;
        }
        for (const std::string& alternate : p.details.alternates) p.alternates.push_back(s.names.Encode(alternate));
        out.push_back(p);
    }
    return out;
}

// Writes the elements in index order, so that the store's numbering agrees with ElementIdAt. The
// same pass gathers what is keyed by element id: area cookies, postal runs and country runs. The
// address stage must have its streets by now, since it is asked which elements are representative.
ElementFiles BuildElementFiles(const std::vector<Element>& elements, const AreaModel& model, const AreaTrees& trees,
                               uint32_t mode, const AddressStage& address, const MapDesc& desc, std::string& manifest) {
    ElementFiles out;
    testsupport::ElementStoreWriter store;
    store.pageSize = kIndexPageSize;
    store.coordinateMode = mode;
    store.mapKind = kMapKindWithAreas;
    testsupport::NameFileWriter names;
    std::map<std::string, int32_t> nameRefs;
    for (size_t i = 0; i < elements.size(); ++i) {
        const Element& e = elements[i];
        const uint32_t id = ElementIdAt(i);
        out.lastId = id;
        std::vector<std::pair<int32_t, int32_t>> pts;
        for (const MicroPoint& p : e.points) pts.emplace_back(ToFileUnits(p.lon), ToFileUnits(p.lat));
        const auto code = static_cast<uint16_t>(e.code);
        ElementDef def = e.letter == 't' ? testsupport::PointElement(pts.front().first, pts.front().second, code)
                                         : testsupport::Polyline(pts, code);
        // Areas pass through Polyline too and get their 'y' back here; only lines take a letter
        // that depends on their number of points.
        def.letter = e.letter == 'l' ? LineLetter(pts.size()) : e.letter;
        def.roadClass = DrawClassOf(desc, 0, e.code);
        if (!e.name.empty()) {
            auto [it, added] = nameRefs.emplace(e.name, 0);
            // A name is stored once, and further elements of that name share its reference.
            if (added) it->second = names.Add(e.name);
            def.nameRef = it->second;
        }
        // One postal-code run holds up to 64 codes; the element's flags name its slot.
        std::vector<std::string>* codes = out.runs.empty() ? nullptr : &out.runs.back().codes;
        // A full run can still take elements whose code it already lists; only a new code opens
        // the next run. Having no postal code counts as a code too, so the empty text takes a slot
        // of its own.
        if (codes == nullptr || (std::find(codes->begin(), codes->end(), e.postcode) == codes->end() &&
                                 codes->size() == kMaxPostalSlots)) {
            out.runs.push_back({id, {}});
            codes = &out.runs.back().codes;
        }
        auto slot = std::find(codes->begin(), codes->end(), e.postcode);
        if (slot == codes->end()) slot = codes->insert(codes->end(), e.postcode);
        // The slot number sits in the second byte: slot 3 gives 0x300, and the low byte stays 0
        // for the area slot.
        def.flags = static_cast<uint32_t>(slot - codes->begin()) << 8;  // area slot 0
        if (address.IsRepresentative(id)) def.flags |= kRepresentativeFlag;
        store.elements.push_back(def);
        out.cookies[id][0] = trees.Id(e.area);
        const int country = CountryOf(model, e.area);
        // The last id moves on while the country stays the same. Elements 128 to 130 in country 17
        // and 131 in country 49 give the runs (130, 17) and (131, 49).
        if (out.countryRuns.empty() || out.countryRuns.back().second != country) out.countryRuns.push_back({id, country});
        else out.countryRuns.back().first = id;
        manifest += e.kind + "\t" + std::to_string(id) + "\t" + std::to_string(e.code) + "\t" + Utf8(e.name) + "\t" +
                    Utf8(model.areas[static_cast<size_t>(e.area)].name) + "\t" + Utf8(e.postcode) + "\n";
    }
    for (size_t i = 0; i < model.areas.size(); ++i) {
        const Area& a = model.areas[i];
        manifest += "admin\t" + std::to_string(trees.Id(static_cast<int>(i))) + "\t" + std::to_string(a.level) + "\t" +
                    Utf8(a.name) + "\t" + (a.parent >= 0 ? std::to_string(trees.Id(a.parent)) : "-1") + "\t" +
                    Utf8(a.postcode) + "\n";
    }
    out.store = store.Build();
    out.names = names.Build();
    return out;
}

// Runs keyed by their first element id, the record size fitted to the largest run.
std::vector<uint8_t> PostalCodeFile(const std::vector<PostalRun>& runs, uint32_t lastId) {
    testsupport::FsrFileWriter plz;
    size_t slots = 1;
    for (const PostalRun& r : runs) slots = std::max(slots, r.codes.size());
    plz.pageSize = kFsrPageSize;
    // All records have the same size, so the largest run sets it: three codes make 4 + 3 * 16 = 52
    // bytes. Shorter runs leave their spare slots zero, and short codes are padded with zeros.
    plz.recordSize = static_cast<uint16_t>(4 + slots * kPostalSlotBytes);
    plz.types = {4};
    plz.types.insert(plz.types.end(), slots, kPostalSlotType);
    plz.keyFields = 1;
    for (const PostalRun& r : runs) {
        std::vector<uint8_t> record = U32Record(r.first, plz.recordSize);
        for (size_t k = 0; k < r.codes.size(); ++k)
            std::copy(r.codes[k].begin(), r.codes[k].end(), record.begin() + static_cast<std::ptrdiff_t>(4 + k * kPostalSlotBytes));
        plz.records.push_back(record);
    }
    // The floor lookup finds no record at or above the file's last key, so the last run is
    // closed by an empty record one past the last element.
    plz.records.push_back(U32Record(lastId + 1, plz.recordSize));
    return plz.Build();
}

// Runs of one country keyed by their last element id.
std::vector<uint8_t> CookieCountryFile(const std::vector<std::pair<uint32_t, int>>& runs) {
    testsupport::FsrFileWriter countries;
    countries.pageSize = kFsrPageSize;
    countries.recordSize = 8;
    countries.types = {4, 3, 3};
    countries.keyFields = 1;
    for (const auto& [last, number] : runs) {
        std::vector<uint8_t> record = U32Record(last, 8);
        // The number goes in low byte first: 300 becomes 0x2C, 0x01. The last two bytes of the
        // record stay zero.
        record[4] = static_cast<uint8_t>(number);
        record[5] = static_cast<uint8_t>(number >> 8);
        countries.records.push_back(record);
    }
    return countries.Build();
}

// Each name twice: under name code 0 and as the default (code 100), so that a reader asking
// another language still gets the one name the map has.
std::vector<uint8_t> NameFile(const std::map<uint16_t, std::string>& names) {
    std::vector<testsupport::AreaNameRecord> records;
    for (const auto& [key, text] : names) {
        records.push_back({key, 0, text});
        records.push_back({key, kDefaultNameCode, text});
    }
    testsupport::FsrFileWriter file = testsupport::AreaNameFileWriter(records);
    file.pageSize = kFsrPageSize;
    return file.Build();
}

}  // namespace

// Rounds millionths to hundred-thousandths of a degree, halves away from zero: 14 gives 1, 15
// gives 2 and -15 gives -2. The negative branch is needed because integer division cuts towards
// zero.
int32_t ToFileUnits(int32_t micro) { return micro >= 0 ? (micro + 5) / 10 : -((-micro + 5) / 10); }

// In degrees the upper limit is 83.88607, so points close to the poles do not fit.
bool LatitudeFits(int32_t y) { return y <= kMax24 && y >= -kMax24 - 1; }

// The signed mode is tried first and covers about 83.9 degrees either side of zero. A map around
// longitude 139.7 has x near 13970000 and needs mode 2; one around -122.4 needs mode 1. A map that
// reaches beyond 83.9 degrees on one side and also crosses zero fits none.
bool CoordinateModeFor(int32_t minX, int32_t maxX, uint32_t& mode) {
    if (minX >= -kMax24 - 1 && maxX <= kMax24) mode = 0;
    else if (maxX < 0 && minX >= -(1 << 24)) mode = 1;
    else if (minX >= 0 && maxX < (1 << 24)) mode = 2;
    else return false;
    return true;
}

// Each leaf page takes 128 numbers but holds 127 records, so the last number of a page is skipped:
// index 0 is 128, index 126 is 254 and index 127 is 256.
uint32_t ElementIdAt(size_t i) { return static_cast<uint32_t>(kFirstElementId + (i / 127) * 128 + i % 127); }

CompiledMap CompileMap(const MapSources& s) {
    CompiledMap map;
    // From here on the vector must not gain, lose or reorder entries: segmentIds already holds ids
    // worked out from the indices.
    std::vector<Element> elements = CollectElements(s, map.roads, map.segmentIds);
    if (map.roads == 0) s.diag.Warning("the map has no roads");
    PrepareElements(elements, s);
    uint32_t mode = 0;
    // Returns before ok is set. The caller has to check that flag, since the reason is found only
    // in the diagnostics.
    if (!ChooseCoordinateMode(elements, mode, s.diag)) return map;
    map.elements = elements.size();

    const AreaTrees trees = BuildAreaTrees(s.areas, elements, s.diag);
    // The address files number a place by its place code, the city index's code shifted up
    // by one: the address view and the place index read the place record from it. An area
    // without a place keeps its area id.
    std::vector<int32_t> areaNumbers(s.areas.areas.size());
    for (size_t i = 0; i < areaNumbers.size(); ++i) areaNumbers[i] = trees.Id(static_cast<int>(i));
    for (const AreaTrees::Place& p : trees.places) areaNumbers[static_cast<size_t>(p.area)] = trees.PlaceCode(p);
    AddressStage address(s.areas, std::move(areaNumbers), s.diag);
    std::map<int, int> roadClass;
    // Where several main rules give a code a routing class, emplace keeps the first.
    for (const MappingRule& r : s.table.rules)
        if (!r.also && r.routing >= 0) roadClass.emplace(r.code, r.routing);
    std::vector<AddressRoad> roads;
    for (size_t i = 0; i < elements.size(); ++i) {
        const Element& e = elements[i];
        // The lookup in roadClass finds an entry for each road, because an element is a road only
        // if a main rule with routing has its code.
        if (e.road) roads.push_back({ElementIdAt(i), e.name, s.areas.Locate(Centre(e.points), 10), e.points, e.firstNode, e.lastNode,
                                     roadClass[e.code]});
    }
    std::map<std::string, int64_t> populations;
    for (const AreaSource::Place& p : s.areaSource.places) {
        // Places of the same name share one entry, which keeps the largest population. The key is
        // encoded so that it compares equal to the Windows-1252 names of the model.
        int64_t& known = populations[s.names.Encode(p.name)];
        known = std::max(known, p.population);
    }
    address.SetPopulations(std::move(populations));
    std::vector<PlacedNumber> numbers;
    if (s.addresses != nullptr) numbers = PlaceNumbers(*s.addresses, s.collector.nodes, s.diag);
    // Road names are already in Windows-1252, so the street names of the house numbers must be too
    // before the two can be matched.
    for (PlacedNumber& n : numbers) n.street = s.names.Encode(n.street);
    address.BuildStreets(roads, s.collector.nodes, numbers);
    const ElementFiles el = BuildElementFiles(elements, s.areas, trees, mode, address, s.desc, map.manifest);
    std::map<uint16_t, std::string> countryNames, stateNames;
    for (size_t i = 0; i < s.areas.areas.size(); ++i) {
        const Area& a = s.areas.areas[i];
        const auto key = static_cast<uint16_t>(RegionKey(s.areas, static_cast<int>(i)));
        // A country that stands in for missing data takes its name from the description. emplace
        // keeps the first name when two areas have the same key.
        if (a.level == 2) countryNames.emplace(key, a.fallback ? s.names.Encode(s.desc.countryName) : a.name);
        if (a.level == 4) stateNames.emplace(key, a.name);
    }
    for (const AreaTrees::Place& p : trees.places)
        map.manifest += "place\t" + std::to_string(AreaTrees::PlaceCode(p)) + "\t" + std::to_string(trees.Id(p.area)) +
                        "\t" + Utf8(s.areas.areas[static_cast<size_t>(p.area)].name) + "\t" + std::to_string(p.element) + "\n";
    testsupport::FsrFileWriter cookieFile = testsupport::CookieFileWriter(el.cookies);
    cookieFile.pageSize = kFsrPageSize;
    std::vector<uint8_t> typeFile, parentFile;
    ElementTypeFiles(s.table, s.names, typeFile, parentFile);

    const std::string base = s.desc.mapId;
    auto& f = map.files;
    f.emplace_back("MapInfo.txt", Bytes(MapInfoText(s.desc, s.names)));
    f.emplace_back(base + ".lvl", Bytes(LevelText(s.desc)));
    f.emplace_back(base + ".rid", el.store.rid);
    f.emplace_back(base + ".dat", el.store.dat);
    f.emplace_back(base + ".nam", el.names);
    f.emplace_back("ETypeI.fsr", typeFile);
    f.emplace_back("ETypeP.fsr", parentFile);
    // The page size is written from the constant that both trees are built with, so the two cannot
    // drift apart.
    f.emplace_back("Info.rte", Bytes("[AREAS]\r\nNAPAGESIZE=" + std::to_string(kAreaPageSize) + "\r\n[MAPINFO]\r\nGEOSTREETS=1\r\n"));
    f.emplace_back("EAreaI.tre", trees.e.Build());
    f.emplace_back("NAreaI.tre", trees.n.Build());
    f.emplace_back("map.aid", testsupport::AidFile(trees.byE));
    f.emplace_back("map_nam.aid", testsupport::AidFile(trees.byN));
    f.emplace_back("mapaid.idx", testsupport::AidIndexFile(testsupport::AidBlocks(trees.byE, trees.byN, kAidBlockRecords)));
    f.emplace_back("Cookie2AreaId.fsr", cookieFile.Build());
    f.emplace_back("Cookie2Plz.fsr", PostalCodeFile(el.runs, el.lastId));
    f.emplace_back("Cookie2Country.fsr", CookieCountryFile(el.countryRuns));
    f.emplace_back("Countries.fsr", NameFile(countryNames));
    f.emplace_back("FederalStates.fsr", NameFile(stateNames));
    address.AddFiles(f, map.manifest);
    const std::vector<PoiSource> pois = PoiSources(elements, s);
    f.emplace_back("POIDescription.fsx", PoiDescriptionFile(pois, s.names));
    f.emplace_back("GlobalPois.fsr", GlobalPoiFile(pois, s.table));
    AddRoutingStage(s, map);
    AddTmcStage(s, map);
    // A failed overview leaves the files made so far in the map, but ok is not set; a filled list
    // alone is no sign of success.
    if (s.desc.overview && !AddOverviewLevel(s, map)) return map;
    map.ok = true;
    return map;
}

bool WriteMapFolder(const CompiledMap& map, const std::string& folder, std::string& error) {
    std::error_code ec;
    // The error code is not read: if the folder cannot be made, opening the first file in it fails
    // and is reported below. Files written before a failure stay on disk.
    std::filesystem::create_directories(folder, ec);
    for (const auto& [name, bytes] : map.files) {
        const std::string path = folder + "/" + name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = path + ": cannot write";
            return false;
        }
    }
    return true;
}

// Packs the same list that WriteMapFolder writes, in the same order, so folder and archive carry
// the same files.
std::vector<uint8_t> PackMap(const CompiledMap& map) {
    SfsArchiveWriter archive;
    for (const auto& [name, bytes] : map.files) archive.AddFile(name, bytes);
    return archive.Build();
}

CompiledMap CompileFromOsm(ByteSource& input, const std::string& inputName, const MapDesc& desc,
                           const MappingTable& table, NameEncoder& names, Diagnostics& diag) {
    MapCollector collector(table, names, inputName, diag);
    AreaSource areaSource;
    AddressSource addresses;
    // Each tee passes the input on to two handlers, so chaining two of them feeds all three
    // collectors in a single read of the source.
    TeeHandler both(collector, areaSource);
    TeeHandler all(both, addresses);
    // The empty result does not have ok set; what went wrong is left to the diagnostics.
    if (!ReadOsm(input, inputName, all, diag)) return {};
    // The collector is finished before its nodes and segments are used, first by BuildAreas and
    // then by CompileMap.
    collector.Finish();
    const AreaModel areas = BuildAreas(areaSource, collector.nodes, desc, names, inputName, diag);
    return CompileMap({collector, areaSource, areas, desc, table, names, diag, &addresses});
}

}  // namespace mapc
