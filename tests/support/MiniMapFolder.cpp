/*
 * Builds a complete small map in memory, as a set of named files that can be written to a folder
 * or packed into an archive. The constructor sets up three elements, their names and the text
 * files; tests then add elements, areas and optional records before calling Files(). Everything is
 * put together anew on each call of Files(), so later changes show in the next result. Element
 * ids, area positions and file names tie the files to each other, so the order in which default
 * records are added is part of the data.
 */
#include "tests/support/MiniMapFolder.h"

#include <algorithm>

#include "tests/support/writers/AreaFilesWriter.h"
#include "tests/support/writers/ByteWriter.h"
#include "tests/support/writers/ElementTypeFilesWriter.h"
#include "tests/support/writers/FsrFileWriter.h"
#include "tests/support/writers/FsxFileWriter.h"
#include "tests/support/writers/SfsArchiveWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace testsupport {

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// "Cookie2Plz.fsr": the first cookie of a run, then six 16-byte postal-code slots.
std::vector<uint8_t> PostalCodeFile() {
    // A record is the 4-byte cookie plus six slots of 16 bytes, 100 in all. With runs starting at
    // 1 and 200, the default elements 128 to 130 fall under 69117.
    FsrFileWriter writer;
    writer.recordSize = 100;
    writer.types = {4, 9, 9, 9, 9, 9, 9};
    writer.keyFields = 1;
    for (const auto& [cookie, code] : {std::pair<uint8_t, std::string>{1, "69117"}, {200, "69120"}}) {
        std::vector<uint8_t> record(100, 0);
        // The cookies fit in one byte; the other three key bytes stay zero.
        record[0] = cookie;
        std::copy(code.begin(), code.end(), record.begin() + 4);
        writer.records.push_back(record);
    }
    return writer.Build();
}

// "Cookie2Country.fsr": 32-bit key, 16-bit country code.
std::vector<uint8_t> CookieCountryFile() {
    FsrFileWriter writer;
    writer.types = {4, 3, 3};
    writer.recordSize = 8;
    writer.keyFields = 1;
    // Key 1 and country 49, low byte first, then a last 16-bit field of zero: 4 + 2 + 2 = 8 bytes.
    writer.records.push_back({1, 0, 0, 0, 49, 0, 0, 0});
    return writer.Build();
}

// The element flag bit where each junction kind's attribute group starts.
constexpr int kJunctionGroupShift[3] = {15, 26, 21};
constexpr size_t kAdasTextRoom = 94;  // 96 bytes with the length field

std::vector<uint8_t> FsxOf(const std::vector<std::vector<uint8_t>>& records, uint16_t pageSize) {
    FsxFileWriter writer;
    writer.types = {5};
    writer.pageSize = pageSize;
    writer.Pack(records);
    return writer.Build();
}

// The default areas: dummy, country "49", state "7" and the city in the E tree; dummy and
// one postal area in the N tree.
AreaRecordDef DefaultArea(bool nTree, size_t i, int32_t cityType) {
    // The rectangles surround the default elements: 8490000 millionths are 8.49 degrees, and the
    // street starts at 850000 file units, 8.5 degrees. The parents of state and city are
    // placeholders that Files() replaces with real positions.
    const std::vector<AreaRecordDef> eAreas = {
        {99, -1, 0, {}, "dummy", {}},
        {10, -1, 0, {8490000, 49490000, 8510000, 49510000}, "49", {}},
        {8, 0, 0, {8490000, 49490000, 8510000, 49510000}, "7", {}},
        {cityType, 0, 0, {8495000, 49495000, 8505000, 49505000}, "Heidelberg", {}},
    };
    const std::vector<AreaRecordDef> nAreas = {
        {99, -1, 0, {}, "dummy", {}},
        {1, -1, 0, {8495000, 49495000, 8505000, 49505000}, "69117", {}},
    };
    return nTree ? nAreas.at(i) : eAreas.at(i);
}

}  // namespace

// The presence bits decide which blocks are written, not whether the lists hold anything: with bit
// 2 set and no texts, a text block of length 0 is still written, and texts without the bit are
// left out. The fixed head takes 12 bytes.
std::vector<uint8_t> AdasRecordDef::Build() const {
    ByteWriter w;
    w.U32(static_cast<uint32_t>(elementId));
    w.U32(presence);
    w.U32(word);
    if (presence & 2u) {
        ByteWriter block;
        for (const Text& t : texts) {
            block.U32(t.word);
            // The length L includes the terminator. For "A7" it is 3, and the entry takes 4 + 2 +
            // 2 + 3 = 11 bytes, which is L + 8.
            block.U16(static_cast<uint16_t>(t.text.size() + 1));
            for (const char c : t.text) block.U8(static_cast<uint8_t>(c));
            // Terminator and two bytes: the next entry begins L + 8 bytes on.
            block.U8(0);
            block.U8(0);
            block.U8(0);
        }
        std::vector<uint8_t> room = block.Data();
        // The length is measured before padding, so it covers the entries only. A stated length of
        // 0 or more replaces it without changing the bytes that follow.
        w.U16(static_cast<uint16_t>(statedTextLength >= 0 ? statedTextLength : static_cast<int>(room.size())));
        // Fills up to the fixed room with zeros, or cuts a longer block to it, so that a following
        // reference block starts at 12 + 96 = 108.
        room.resize(kAdasTextRoom, 0);
        for (const uint8_t b : room) w.U8(b);
    }
    if (presence & 4u) {
        // Each reference takes three 16-bit values, the last one zero, so two references give a
        // length of 12.
        const int length = static_cast<int>(references.size() * 6);
        w.U16(static_cast<uint16_t>(statedReferenceLength >= 0 ? statedReferenceLength : length));
        for (const auto& [value, sign] : references) {
            w.U16(value);
            w.U16(sign);
            w.U16(0);
        }
    }
    return w.Data();
}

std::vector<uint8_t> AdasRecord(int32_t id, uint32_t presence, uint32_t word, std::vector<AdasRecordDef::Text> texts,
                                std::vector<std::pair<uint16_t, uint16_t>> refs, int statedText, int statedRefs) {
    AdasRecordDef record;
    record.elementId = id;
    record.presence = presence;
    record.word = word;
    record.texts = std::move(texts);
    record.references = std::move(refs);
    record.statedTextLength = statedText;
    record.statedReferenceLength = statedRefs;
    return record.Build();
}

// Lays out the same tree as Files() to learn where the extra areas end up, in the order they were
// added. Page sizes, default records and their order must match those in Files(), or the positions
// will not fit the written file.
std::vector<int32_t> MiniMapFolder::ExtraAreaPositions(bool nTree) const {
    AreaTreeWriter tree(nTree, nTree ? 4096 : 8192);
    // The default records, as Files() lays them out.
    const size_t defaults = nTree ? 2 : 4;
    const std::vector<AreaRecordDef>& extra = nTree ? extraNAreas : extraEAreas;
    for (size_t i = 0; i < defaults; ++i) tree.Add(DefaultArea(nTree, i, cityType));
    for (const AreaRecordDef& r : extra) tree.Add(r);
    const std::vector<int32_t> all = tree.Positions();
    return std::vector<int32_t>(all.begin() + static_cast<std::ptrdiff_t>(defaults), all.end());
}

MiniMapFolder::MiniMapFolder() {
    mainStreetName = names.Add("Hauptstr./B27");
    marketName = names.Add("~Am Markt");
    // Points are in file units of 0.00001 degree, so 850000, 4950000 is 8.5 degrees east and 49.5
    // degrees north.
    ElementDef street = Polyline({{850000, 4950000}, {850100, 4950050}, {850200, 4950000}}, 3);
    street.nameRef = mainStreetName;
    street.flags = 0x183;
    ElementDef point = PointElement(850050, 4950020, 7);
    point.nameRef = marketName;
    // The last point repeats the first, which closes the ring; the letter then marks the polyline
    // as an area.
    ElementDef area = Polyline({{849900, 4949900}, {850300, 4949900}, {850300, 4950300}, {849900, 4949900}}, 12);
    area.letter = 'y';
    // This order gives the street id 128, the point 129 and the area 130, the ids that the area
    // cookies in Files() use.
    elements.elements = {street, point, area};
    // [FileVersions] has to stay the last section and end with a line break, since Files() appends
    // the description version key to the end of this text.
    mapInfo =
        "[General]\r\nName=Mini Europe\r\nMapId=MINI\r\nProduced=2026\r\n"
        "[DB]\r\nProvider=Test\r\nCoord=E\r\n"
        "[Import]\r\nBytes=LittleEndian\r\n"
        "[MapImport]\r\nVersion=6.3.1\r\n[PostImport]\r\nVersion=6.3.2\r\n"
        "[FileVersions]\r\nMapAidVersion=1\r\n";
    // Both level keys: the map database reads "YLevel_", the renderer "Level_".
    levels = "[PDA_Profile]\r\nYLevel_0=" + baseName + ".rid\r\nLevel_0=" + baseName +
             ".rid\r\nRid_Cache_0=8\r\nDat_Cache_0=4\r\n";
}

int32_t MiniMapFolder::Add(const ElementDef& element) {
    elements.elements.push_back(element);
    // Ids start at 128, so the first element added to a new folder gets 127 + 4 = 131.
    return static_cast<int32_t>(127 + elements.elements.size());
}

// All elements added this way have the same two points, so they suit lookups by name or id rather
// than by place.
int32_t MiniMapFolder::AddNamed(const std::string& name, uint16_t code) {
    ElementDef e = Polyline({{851000, 4951000}, {851100, 4951000}}, code);
    e.nameRef = names.Add(name);
    return Add(e);
}

// Makes three two-point streets that meet at the given point: one arriving from the west, one
// leaving to the east and one arriving from the south, each 200 file units long. They get
// consecutive ids, 131 to 133 in a new folder. The kind must be 0, 1 or 2, as it indexes the shift
// table directly.
JunctionIds MiniMapFolder::AddJunction(std::pair<int32_t, int32_t> j, int kind, uint32_t ownGroup,
                                       uint32_t otherGroup, uint32_t thirdGroup, uint8_t thirdLetter) {
    const int shift = kJunctionGroupShift[kind];
    const auto street = [shift](std::pair<int32_t, int32_t> from, std::pair<int32_t, int32_t> to, uint32_t group) {
        ElementDef e = Polyline({from, to}, 3);
        // Group 5 of kind 0 becomes 5 << 15, or 0x28000; all other flag bits are zero.
        e.flags = group << shift;
        return e;
    };
    JunctionIds ids;
    ids.own = Add(street({j.first - 200, j.second}, j, ownGroup));
    ids.other = Add(street(j, {j.first + 200, j.second}, otherGroup));
    ElementDef third = street({j.first, j.second - 200}, j, thirdGroup);
    third.letter = thirdLetter;
    ids.third = Add(third);
    return ids;
}

std::map<std::string, std::vector<uint8_t>> MiniMapFolder::Files() const {
    std::map<std::string, std::vector<uint8_t>> files;
    const ElementStoreFiles store = elements.Build();
    // The constructor wrote the base name into the level text, so a test that changes the name has
    // to set that text too.
    files[baseName + ".rid"] = store.rid;
    files[baseName + ".dat"] = store.dat;
    files[baseName + ".nam"] = names.Build();
    files[baseName + ".lvl"] = Bytes(levels);
    // The descriptions file opens only with its version key.
    files["MapInfo.txt"] = Bytes(poiDescriptions.empty() ? mapInfo : mapInfo + "PoiInfoVersion=1\r\n");

    // Areas: dummy, country "49", state "7" under it, city under the state; one postal area.
    // Their rectangles are in millionths of a degree, the elements' points in file units.
    AreaTreeWriter e(false, 8192);
    AreaTreeWriter n(true, 4096);
    e.Add(DefaultArea(false, 0, cityType));
    const size_t country = e.Add(DefaultArea(false, 1, cityType));
    const size_t state = e.Add(DefaultArea(false, 2, cityType));
    const size_t city = e.Add(DefaultArea(false, 3, cityType));
    n.Add(DefaultArea(true, 0, cityType));
    const size_t postcode = n.Add(DefaultArea(true, 1, cityType));
    // The extra areas come after all the defaults, the order on which ExtraAreaPositions() relies.
    for (const AreaRecordDef& r : extraEAreas) e.Add(r);
    for (const AreaRecordDef& r : extraNAreas) n.Add(r);
    // Positions are read once every record is in the tree. Parents and links hold such positions,
    // not indexes, so they can be filled in only now, and must be before the trees are built
    // below.
    const std::vector<int32_t> ep = e.Positions();
    const std::vector<int32_t> np = n.Positions();
    e.records[state].parent = ep[country];
    e.records[city].parent = ep[state];
    // Leads from the postal area in the N tree to the city in the E tree; the aid record below
    // pairs the same two positions.
    n.records[postcode].link = ep[city];
    // An area id is the position moved up one bit, so position 24 becomes id 48.
    const auto eId = [](int32_t position) { return static_cast<int32_t>(static_cast<uint32_t>(position) << 1); };
    const std::vector<AidRecord> aid = {
        {static_cast<uint32_t>(ep[city]), static_cast<uint32_t>(np[postcode]), 0}};
    // The page size stated here must match the one given to the N tree writer above.
    files["Info.rte"] = Bytes("[AREAS]\r\nNAPAGESIZE=4096\r\n");
    files["EAreaI.tre"] = e.Build();
    files["NAreaI.tre"] = n.Build();
    files["map.aid"] = AidFile(aid);
    files["map_nam.aid"] = AidFile(aid);
    files["mapaid.idx"] = AidIndexFile(AidBlocks(aid, aid, 2));
    // Every element lies in the city (the street's flags name slot 32).
    const int32_t cityId = eId(ep[city]);
    files["Cookie2AreaId.fsr"] =
        CookieFileWriter({{128, {{0, cityId}, {32, cityId}}}, {129, {{0, cityId}}}, {130, {{0, cityId}}}}).Build();
    // These are the type codes of the three default elements; other codes used by a test have no
    // name here.
    files["ETypeI.fsr"] = ElementTypeNamesFsr({{3, 0, "Street"}, {7, 0, "Market"}, {12, 0, "Park"}}).Build();
    files["ETypeP.fsr"] = {};
    files["Cookie2Plz.fsr"] = PostalCodeFile();
    files["Cookie2Country.fsr"] = CookieCountryFile();
    // The optional files appear only when a test has filled their data, so an untouched folder
    // lacks them entirely.
    if (!adasRecords.empty()) files["ADAS.fsx"] = FsxOf(adasRecords, 1024);
    if (!signLists.empty()) files["adas\\Cookie2Sign.txt"] = Bytes(signLists);
    if (!signEnums.empty()) files["adas\\Sign2Enum.txt"] = Bytes(signEnums);
    if (!poiDescriptions.empty()) {
        std::vector<std::vector<uint8_t>> records;
        for (const auto& [id, text] : poiDescriptions) {
            ByteWriter w;
            // A record is the 4-byte id, the text and a zero byte: "Inn" makes 4 + 3 + 1 = 8
            // bytes.
            w.U32(static_cast<uint32_t>(id));
            for (const char c : text) w.U8(static_cast<uint8_t>(c));
            w.U8(0);
            records.push_back(w.Data());
        }
        files["POIDescription.fsx"] = FsxOf(records, 256);
    }
    // Extra files come after the generated ones and replace those of the same name. Omitted names
    // are erased last, so they win over both.
    for (const auto& [name, bytes] : extraFiles) files[name] = bytes;
    for (const std::string& name : omitted) files.erase(name);
    return files;
}

void MiniMapFolder::WriteFolder(const TempDeviceRoot& root, const std::wstring& folder) const {
    for (const auto& [name, bytes] : Files()) {
        // Each char is widened on its own, which is right for ASCII names. Names such as
        // "adas\Cookie2Sign.txt" carry their subfolder with them.
        root.WriteFile(folder + L"\\" + std::wstring(name.begin(), name.end()), bytes);
    }
}

std::vector<uint8_t> MiniMapFolder::BuildArchive() const {
    SfsArchiveWriter archive;
    // Takes the same set of files as WriteFolder(), so archive and folder hold the same map.
    for (const auto& [name, bytes] : Files()) archive.AddFile(name, bytes);
    return archive.Build();
}

}  // namespace testsupport
