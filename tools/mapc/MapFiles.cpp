#include "tools/mapc/MapFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "platform/text/TextConvert.h"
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
        default: return 3;
    }
}
constexpr int32_t kDummyAreaType = 99;
constexpr int32_t kPostalAreaType = 1;

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

std::string Utf8(const std::string& cp1252) {
    std::wstring wide;
    for (const char c : cp1252) wide.push_back(platform::Cp1252ToWideChar(static_cast<uint8_t>(c)));
    return platform::WideToUtf8(wide);
}

// Millionths to file units (0.00001 degree), half away from zero.
int32_t ToFileUnits(int32_t micro) { return micro >= 0 ? (micro + 5) / 10 : -((-micro + 5) / 10); }

struct Element {
    std::string kind;  // segment, poi, line, area
    int code = 0;
    uint8_t letter = 'l';
    std::vector<MicroPoint> points;
    std::string name;      // Windows-1252
    std::string postcode;  // its own, else from the areas
    int area = 0;          // index into the area model
};

std::vector<Element> CollectElements(const MapSources& s, size_t& roads) {
    // Codes of lines whose main rule has no routing: they come as features, not segments.
    std::set<int> featureLines;
    std::set<int> routable;
    for (const MappingRule& r : s.table.rules) {
        if (r.also || r.type != 'L') continue;
        (r.routing < 0 ? featureLines : routable).insert(r.code);
    }
    std::vector<Element> out;
    roads = 0;
    for (const Segment& seg : s.collector.segments) {
        if (featureLines.count(seg.code) != 0) continue;
        Element e;
        e.kind = "segment";
        e.code = seg.code;
        e.points = seg.points;
        auto name = s.collector.lineNames.find(seg.way);
        if (name != s.collector.lineNames.end()) e.name = name->second;
        auto pc = s.areaSource.wayPostcodes.find(seg.way);
        if (pc != s.areaSource.wayPostcodes.end()) e.postcode = s.names.Encode(pc->second);
        if (routable.count(seg.code) != 0) ++roads;
        out.push_back(std::move(e));
    }
    for (const Feature& f : s.collector.features) {
        Element e;
        e.kind = f.type == 'P' ? "poi" : f.type == 'A' ? "area" : "line";
        e.code = f.code;
        e.letter = f.type == 'P' ? 't' : f.type == 'A' ? 'y' : 'l';
        e.points = f.points;
        e.name = f.name;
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
            if (y > kMax24 || y < -kMax24 - 1) {
                diag.Error("a point at latitude " + std::to_string(p.lat) + " millionths lies beyond the map's 24-bit range");
                return false;
            }
            minX = first ? x : std::min(minX, x);
            maxX = first ? x : std::max(maxX, x);
            first = false;
        }
    mode = 0;
    if (minX >= -kMax24 - 1 && maxX <= kMax24) return true;
    if (maxX < 0 && minX >= -(1 << 24)) {
        mode = 1;
        return true;
    }
    if (minX >= 0 && maxX < (1 << 24)) {
        mode = 2;
        return true;
    }
    diag.Error("the map spans more longitude than its 24-bit coordinates hold");
    return false;
}

std::vector<MicroPoint> FitPoints(const std::vector<MicroPoint>& points) {
    std::vector<MicroPoint> out = points;
    for (int level = 1; out.size() > kMaxElementPoints && level < 30; ++level) out = Simplify(points, level);
    if (out.size() > kMaxElementPoints) out.resize(kMaxElementPoints);
    return out;
}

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
    t += "[FileVersions]" + nl + "CountriesVersion=0" + nl + "FederalStatesVersion=0" + nl + "MapAidVersion=1" + nl;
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
    std::map<int, std::string> types;
    for (const CodeMeaning& c : table.codes)
        if (c.first == c.last) types[c.first] = names.Encode(c.text);
    std::vector<const CodeMeaning*> classes;
    for (const CodeMeaning& c : table.codes)
        if (c.first != c.last && types.count(c.first) == 0) classes.push_back(&c);
    for (const CodeMeaning* c : classes) types[c->first] = names.Encode(c->text);
    auto parentOf = [&](int id) {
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
    for (const auto& [id, subs] : children) entries.push_back({id, subs, -1});
    parentFile = testsupport::ElementSubtypesFile(entries);
}

std::vector<uint8_t> U32Record(uint32_t key, size_t size) {
    testsupport::ByteWriter w;
    w.U32(key).Zeros(size - 4);
    return w.Data();
}

}  // namespace

CompiledMap CompileMap(const MapSources& s) {
    CompiledMap map;
    std::vector<Element> elements = CollectElements(s, map.roads);
    if (map.roads == 0) s.diag.Warning("the map has no roads");
    for (Element& e : elements) {
        if (e.points.size() > kMaxElementPoints) {
            s.diag.Warning("an element of code " + std::to_string(e.code) + " has " + std::to_string(e.points.size()) +
                           " points: simplified");
            e.points = FitPoints(e.points);
        }
        // The end marker never stands inside a name: raw reads stop at the first one.
        std::replace(e.name.begin(), e.name.end(), '|', ' ');
        if (e.name.size() > kMaxNameBytes) {
            s.diag.Warning("name \"" + Utf8(e.name.substr(0, 40)) + "...\" is longer than " + std::to_string(kMaxNameBytes) + " bytes: cut");
            e.name.resize(kMaxNameBytes);
        }
        const MicroPoint c = Centre(e.points);
        e.area = s.areas.Locate(c);
        if (e.postcode.empty()) e.postcode = s.areas.PostcodeAt(c);
        if (e.postcode.size() > kPostalSlotBytes) e.postcode.resize(kPostalSlotBytes);
    }
    uint32_t mode = 0;
    if (!ChooseCoordinateMode(elements, mode, s.diag)) return map;
    map.elements = elements.size();

    // Area trees: a dummy record at position 0 (no area has id 0), then the model's areas.
    AreaTreeWriter eTree(false, kAreaPageSize);
    eTree.Add({kDummyAreaType, -1, 0, {}, "dummy", {}});
    for (const Area& a : s.areas.areas) {
        AreaRecordDef r;
        r.type = AreaType(a.level);
        r.rect[0] = a.low.lon, r.rect[1] = a.low.lat, r.rect[2] = a.high.lon, r.rect[3] = a.high.lat;
        r.name = a.level <= 4 ? std::to_string(a.number) : a.name.substr(0, 200);
        eTree.Add(r);
    }
    const std::vector<int32_t> ePos = eTree.Positions();
    auto areaPos = [&](int index) { return ePos[static_cast<size_t>(index) + 1]; };
    auto areaId = [&](int index) { return static_cast<int32_t>(static_cast<uint32_t>(areaPos(index)) << 1); };
    for (size_t i = 0; i < s.areas.areas.size(); ++i) {
        const int parent = s.areas.areas[i].parent;
        eTree.records[i + 1].parent = parent >= 0 ? areaPos(parent) : -1;
    }
    // Postal areas: one N record per municipality and code its elements carry.
    std::set<std::pair<int, std::string>> postal;
    for (const Element& e : elements)
        if (!e.postcode.empty()) postal.insert({e.area, e.postcode});
    for (size_t i = 0; i < s.areas.areas.size(); ++i)
        if (!s.areas.areas[i].postcode.empty()) postal.insert({static_cast<int>(i), s.areas.areas[i].postcode});
    AreaTreeWriter nTree(true, kAreaPageSize);
    nTree.Add({kDummyAreaType, -1, 0, {}, "dummy", {}});
    std::vector<std::pair<int, std::string>> postalList(postal.begin(), postal.end());
    for (const auto& [area, code] : postalList) {
        const Area& a = s.areas.areas[static_cast<size_t>(area)];
        AreaRecordDef r;
        r.type = kPostalAreaType;
        r.link = areaPos(area);
        r.rect[0] = a.low.lon, r.rect[1] = a.low.lat, r.rect[2] = a.high.lon, r.rect[3] = a.high.lat;
        r.name = code;
        nTree.Add(r);
    }
    const std::vector<int32_t> nPos = nTree.Positions();
    std::vector<testsupport::AidRecord> byE, byN;
    for (size_t k = 0; k < postalList.size(); ++k)
        byE.push_back({static_cast<uint32_t>(areaPos(postalList[k].first)), static_cast<uint32_t>(nPos[k + 1]), 0});
    byN = byE;
    std::stable_sort(byE.begin(), byE.end(), [](const auto& x, const auto& y) { return x.e < y.e; });
    std::stable_sort(byN.begin(), byN.end(), [](const auto& x, const auto& y) { return x.n < y.n; });

    // Elements, names, cookies, postal-code runs and countries.
    testsupport::ElementStoreWriter store;
    store.pageSize = kIndexPageSize;
    store.coordinateMode = mode;
    store.mapKind = kMapKindWithAreas;
    testsupport::NameFileWriter names;
    std::map<std::string, int32_t> nameRefs;
    std::map<uint32_t, std::map<uint32_t, int32_t>> cookies;
    struct PostalRun {
        uint32_t first = 0;
        std::vector<std::string> codes;
    };
    std::vector<PostalRun> runs;
    std::vector<std::pair<uint32_t, int>> countryRuns;  // last id, country number
    uint32_t lastId = kFirstElementId;
    for (size_t i = 0; i < elements.size(); ++i) {
        const Element& e = elements[i];
        const auto id = static_cast<uint32_t>(kFirstElementId + (i / 127) * 128 + i % 127);
        lastId = id;
        std::vector<std::pair<int32_t, int32_t>> pts;
        for (const MicroPoint& p : e.points) pts.emplace_back(ToFileUnits(p.lon), ToFileUnits(p.lat));
        ElementDef def = e.letter == 't' ? testsupport::PointElement(pts.front().first, pts.front().second, static_cast<uint16_t>(e.code))
                                         : testsupport::Polyline(pts, static_cast<uint16_t>(e.code));
        def.letter = e.letter;
        if (!e.name.empty()) {
            auto [it, added] = nameRefs.emplace(e.name, 0);
            if (added) it->second = names.Add(e.name);
            def.nameRef = it->second;
        }
        // One postal-code run holds up to 64 codes; the element's flags name its slot.
        if (runs.empty() || (std::find(runs.back().codes.begin(), runs.back().codes.end(), e.postcode) == runs.back().codes.end() &&
                             runs.back().codes.size() == kMaxPostalSlots))
            runs.push_back({id, {}});
        auto& codes = runs.back().codes;
        auto slot = std::find(codes.begin(), codes.end(), e.postcode);
        if (slot == codes.end()) slot = codes.insert(codes.end(), e.postcode);
        def.flags = static_cast<uint32_t>(slot - codes.begin()) << 8;  // area slot 0
        store.elements.push_back(def);
        cookies[id][0] = areaId(e.area);
        // The country of the element's area chain.
        int country = e.area;
        for (int guard = 0; guard < 16 && s.areas.areas[static_cast<size_t>(country)].level != 2; ++guard)
            country = std::max(0, s.areas.areas[static_cast<size_t>(country)].parent);
        const int number = s.areas.areas[static_cast<size_t>(country)].number;
        if (countryRuns.empty() || countryRuns.back().second != number) countryRuns.push_back({id, number});
        else countryRuns.back().first = id;

        map.manifest += e.kind + "\t" + std::to_string(id) + "\t" + std::to_string(e.code) + "\t" + Utf8(e.name) + "\t" +
                        Utf8(s.areas.areas[static_cast<size_t>(e.area)].name) + "\t" + Utf8(e.postcode) + "\n";
    }
    for (size_t i = 0; i < s.areas.areas.size(); ++i) {
        const Area& a = s.areas.areas[i];
        map.manifest += "admin\t" + std::to_string(areaId(static_cast<int>(i))) + "\t" + std::to_string(a.level) + "\t" +
                        Utf8(a.name) + "\t" + (a.parent >= 0 ? std::to_string(areaId(a.parent)) : "-1") + "\t" +
                        Utf8(a.postcode) + "\n";
    }
    const testsupport::ElementStoreFiles storeFiles = store.Build();

    testsupport::FsrFileWriter plz;
    size_t slots = 1;
    for (const PostalRun& r : runs) slots = std::max(slots, r.codes.size());
    plz.pageSize = kFsrPageSize;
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
    testsupport::FsrFileWriter countries;
    countries.pageSize = kFsrPageSize;
    countries.recordSize = 8;
    countries.types = {4, 3, 3};
    countries.keyFields = 1;
    for (const auto& [last, number] : countryRuns) {
        std::vector<uint8_t> record = U32Record(last, 8);
        record[4] = static_cast<uint8_t>(number);
        record[5] = static_cast<uint8_t>(number >> 8);
        countries.records.push_back(record);
    }
    std::map<uint16_t, std::string> countryNames, stateNames;
    for (const Area& a : s.areas.areas) {
        if (a.level == 2) countryNames.emplace(static_cast<uint16_t>(a.number), a.fallback ? s.names.Encode(s.desc.countryName) : a.name);
        if (a.level == 4) stateNames.emplace(static_cast<uint16_t>(a.number), a.name);
    }
    testsupport::FsrFileWriter cookieFile = testsupport::CookieFileWriter(cookies);
    cookieFile.pageSize = kFsrPageSize;
    testsupport::FsrFileWriter countryFile = testsupport::AreaNameFileWriter(countryNames);
    testsupport::FsrFileWriter stateFile = testsupport::AreaNameFileWriter(stateNames);
    countryFile.pageSize = stateFile.pageSize = kFsrPageSize;
    std::vector<uint8_t> typeFile, parentFile;
    ElementTypeFiles(s.table, s.names, typeFile, parentFile);

    const std::string base = s.desc.mapId;
    auto& f = map.files;
    f.emplace_back("MapInfo.txt", Bytes(MapInfoText(s.desc, s.names)));
    f.emplace_back(base + ".lvl", Bytes(LevelText(s.desc)));
    f.emplace_back(base + ".rid", storeFiles.rid);
    f.emplace_back(base + ".dat", storeFiles.dat);
    f.emplace_back(base + ".nam", names.Build());
    f.emplace_back("ETypeI.fsr", typeFile);
    f.emplace_back("ETypeP.fsr", parentFile);
    f.emplace_back("Info.rte", Bytes("[AREAS]\r\nNAPAGESIZE=" + std::to_string(kAreaPageSize) + "\r\n[MAPINFO]\r\nGEOSTREETS=1\r\n"));
    f.emplace_back("EAreaI.tre", eTree.Build());
    f.emplace_back("NAreaI.tre", nTree.Build());
    f.emplace_back("map.aid", testsupport::AidFile(byE));
    f.emplace_back("map_nam.aid", testsupport::AidFile(byN));
    f.emplace_back("mapaid.idx", testsupport::AidIndexFile(testsupport::AidBlocks(byE, byN, kAidBlockRecords)));
    f.emplace_back("Cookie2AreaId.fsr", cookieFile.Build());
    f.emplace_back("Cookie2Plz.fsr", plz.Build());
    f.emplace_back("Cookie2Country.fsr", countries.Build());
    f.emplace_back("Countries.fsr", countryFile.Build());
    f.emplace_back("FederalStates.fsr", stateFile.Build());
    map.ok = true;
    return map;
}

bool WriteMapFolder(const CompiledMap& map, const std::string& folder, std::string& error) {
    std::error_code ec;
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

std::vector<uint8_t> PackMap(const CompiledMap& map) {
    SfsArchiveWriter archive;
    for (const auto& [name, bytes] : map.files) archive.AddFile(name, bytes);
    return archive.Build();
}

CompiledMap CompileFromOsm(ByteSource& input, const std::string& inputName, const MapDesc& desc,
                           const MappingTable& table, NameEncoder& names, Diagnostics& diag) {
    MapCollector collector(table, names, inputName, diag);
    AreaSource areaSource;
    TeeHandler both(collector, areaSource);
    if (!ReadOsm(input, inputName, both, diag)) return {};
    collector.Finish();
    const AreaModel areas = BuildAreas(areaSource, collector.nodes, desc, names, inputName, diag);
    return CompileMap({collector, areaSource, areas, desc, table, names, diag});
}

}  // namespace mapc
