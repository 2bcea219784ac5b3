#include "tests/support/MiniMapFolder.h"

#include <algorithm>

#include "tests/support/AreaFilesWriter.h"
#include "tests/support/ElementTypeFilesWriter.h"
#include "tests/support/FsrFileWriter.h"
#include "tests/support/SfsArchiveWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace testsupport {

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// "Cookie2Plz.fsr": the first cookie of a run, then six 16-byte postal-code slots.
std::vector<uint8_t> PostalCodeFile() {
    FsrFileWriter writer;
    writer.recordSize = 100;
    writer.types = {4, 9, 9, 9, 9, 9, 9};
    writer.keyFields = 1;
    for (const auto& [cookie, code] : {std::pair<uint8_t, std::string>{1, "69117"}, {200, "69120"}}) {
        std::vector<uint8_t> record(100, 0);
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
    writer.records.push_back({1, 0, 0, 0, 49, 0, 0, 0});
    return writer.Build();
}

}  // namespace

MiniMapFolder::MiniMapFolder() {
    mainStreetName = names.Add("Hauptstr./B27");
    marketName = names.Add("~Am Markt");
    ElementSpec street = Polyline({{850000, 4950000}, {850100, 4950050}, {850200, 4950000}}, 3);
    street.nameRef = mainStreetName;
    street.flags = 0x183;
    ElementSpec point = PointElement(850050, 4950020, 7);
    point.nameRef = marketName;
    ElementSpec area = Polyline({{849900, 4949900}, {850300, 4949900}, {850300, 4950300}, {849900, 4949900}}, 12);
    area.letter = 'y';
    elements.elements = {street, point, area};
    mapInfo =
        "[General]\r\nName=Mini Europe\r\nMapId=MINI\r\nProduced=2026\r\n"
        "[DB]\r\nProvider=Test\r\nCoord=E\r\n"
        "[Import]\r\nBytes=LittleEndian\r\n"
        "[MapImport]\r\nVersion=6.3.1\r\n[PostImport]\r\nVersion=6.3.2\r\n"
        "[FileVersions]\r\nMapAidVersion=1\r\n";
    levels = "[PDA_Profile]\r\nYLevel_0=" + baseName + ".rid\r\nRid_Cache_0=8\r\nDat_Cache_0=4\r\n";
}

std::map<std::string, std::vector<uint8_t>> MiniMapFolder::Files() const {
    std::map<std::string, std::vector<uint8_t>> files;
    const ElementStoreFiles store = elements.Build();
    files[baseName + ".rid"] = store.rid;
    files[baseName + ".dat"] = store.dat;
    files[baseName + ".nam"] = names.Build();
    files[baseName + ".lvl"] = Bytes(levels);
    files["MapInfo.txt"] = Bytes(mapInfo);

    // Areas: dummy, country "49", state "7" under it, city under the state; one postal area.
    AreaTreeWriter e(false, 8192);
    AreaTreeWriter n(true, 4096);
    e.Add({99, -1, 0, {}, "dummy", {}});
    const size_t country = e.Add({10, -1, 0, {849000, 4949000, 851000, 4951000}, "49", {}});
    const size_t state = e.Add({8, 0, 0, {849000, 4949000, 851000, 4951000}, "7", {}});
    const size_t city = e.Add({5, 0, 0, {849500, 4949500, 850500, 4950500}, "Heidelberg", {}});
    n.Add({99, -1, 0, {}, "dummy", {}});
    const size_t postcode = n.Add({1, -1, 0, {849500, 4949500, 850500, 4950500}, "69117", {}});
    const std::vector<int32_t> ep = e.Positions();
    const std::vector<int32_t> np = n.Positions();
    e.records[state].parent = ep[country];
    e.records[city].parent = ep[state];
    n.records[postcode].link = ep[city];
    const auto eId = [](int32_t position) { return static_cast<int32_t>(static_cast<uint32_t>(position) << 1); };
    const std::vector<AidRecord> aid = {
        {static_cast<uint32_t>(ep[city]), static_cast<uint32_t>(np[postcode]), 0}};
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
    files["ETypeI.fsr"] = ElementTypeNamesFsr({{3, 0, "Street"}, {7, 0, "Market"}, {12, 0, "Park"}}).Build();
    files["ETypeP.fsr"] = {};
    files["Cookie2Plz.fsr"] = PostalCodeFile();
    files["Cookie2Country.fsr"] = CookieCountryFile();
    for (const auto& [name, bytes] : extraFiles) files[name] = bytes;
    for (const std::string& name : omitted) files.erase(name);
    return files;
}

void MiniMapFolder::WriteFolder(const TempDeviceRoot& root, const std::wstring& folder) const {
    for (const auto& [name, bytes] : Files()) {
        root.WriteFile(folder + L"\\" + std::wstring(name.begin(), name.end()), bytes);
    }
}

std::vector<uint8_t> MiniMapFolder::BuildArchive() const {
    SfsArchiveWriter archive;
    for (const auto& [name, bytes] : Files()) archive.AddFile(name, bytes);
    return archive.Build();
}

}  // namespace testsupport
