// Seeds of the address database entries: the sample name indexes and prefix trees, street
// element files, extended street files and street pages from the writers of tests/support.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/FuzzFileSet.h"
#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/AddressSearchFiles.h"
#include "tests/support/writers/ExStreetFileWriter.h"
#include "tests/support/MiniMapFolder.h"
#include "tests/support/writers/PackedIdListWriter.h"
#include "tests/support/writers/PlaceIndexFilesWriter.h"
#include "tests/support/writers/PrefixTreeWriter.h"
#include "tests/support/SampleNameIndexes.h"
#include "tests/support/writers/StreetElementFileWriter.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The name index input of WriteNameIndexInput: the index file's length, the index, then
// the bytes of the data files.
Bytes IndexInput(const testsupport::NameIndexFiles& files) {
    const auto n = static_cast<uint32_t>(files.index.size());
    Bytes bytes = {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
                   static_cast<uint8_t>(n >> 24)};
    bytes = Cat(bytes, files.index);
    return files.data.empty() ? bytes : Cat(bytes, files.data[0]);
}

void NameIndexes(seeds::SeedFolder& out) {
    const testsupport::SampleNameIndex cities = testsupport::BuildSampleCities();
    const testsupport::SampleNameIndex streets = testsupport::BuildSampleStreets();
    out.Add("name_search", "cities", IndexInput(cities.files));
    out.Add("name_search", "streets", IndexInput(streets.files));
    out.Add("name_index", "cities", Cat({0}, IndexInput(cities.files)));
    out.Add("name_index", "streets", Cat({0}, IndexInput(streets.files)));
    if (!cities.files.prefixTree.empty()) out.Add("name_index", "cities-trie", Cat({1}, cities.files.prefixTree));
    testsupport::PrefixTreeOptions options;
    options.combinations = {{0, 0, 0, 0}, {1, 'A', 'B', 0}};
    options.truncated = {"BERG"};
    options.sectionCount = 2;
    const testsupport::PrefixTreeImage tree =
        testsupport::BuildPrefixTree({{"BERLIN", 0}, {"BERGEN", 1}, {"BERGHEIM", 0}, {"AACHEN", 1}, {"A", 0}}, options);
    out.Add("name_index", "trie", Cat({1}, tree.bytes));
}

void Streets(seeds::SeedFolder& out) {
    using testsupport::StreetElementEntry;
    testsupport::StreetElementFileWriter w;
    w.areas.push_back({7, {StreetElementEntry::Numbered(12, {100, 101, 102}),
                           StreetElementEntry::Named("MAIN STREET", {200}, {201, 202})}});
    w.areas.push_back({9, {StreetElementEntry::Numbered(3, {5})}});
    out.Add("street_element_file", "two-areas", w.Build());
    w.areas[1].text = "|3@9|x@";
    w.areas[0].statedDataStart = 1u << 30;
    out.Add("street_element_file", "damaged", w.Build());

    // The page tail: a format byte, a key, and packed lists the decoders read.
    testsupport::PackedIdList list = testsupport::RunningIdList({3, 9, 27, 81});
    const Bytes parallel = testsupport::ChainedParallelList({5, 7, 6, 100});
    out.Add("street_files", "running-list", Cat({1, 12, 0, 0}, testsupport::WithParallel(list, parallel)));
    testsupport::PackedIdList centred;
    centred.count = 3;
    centred.base = 500;
    centred.deltas = {1, 2, 3};
    out.Add("street_files", "centred-list", Cat({0, 7, 1, 0}, centred.Encode()));

    // A name text and a searched name (split by the first byte), then house numbers.
    out.Add("street_names", "name", std::string("\x0C") + "HAUPTSTR 12~MAIN STREET HAUPT");
    out.Add("street_names", "numbers", Bytes{2, 1, 2, 1, 1, 0, 0, 0, 0, 9, 0, 0, 0, 'B', 2, 0, 0, 0, 0, 12, 0, 0, 0, 0});
    // House-number records of each kind (separate sides, both together, odd and even) and
    // scheme (odd, even, mixed, with letters, wide schemes), positioned or not, with numbers
    // rising and falling along the element, letters, zeros and a number past 2^31.
    struct Numbers {
        uint8_t kind, left, right, positioned;
        std::vector<std::pair<int32_t, char>> numbers;  // left, right, left, ...
    };
    const Numbers records[] = {
        {0, 1, 2, 0, {{1, 0}, {2, 0}, {9, 0}, {12, 0}}},
        {0, 2, 1, 1, {{20, 0}, {1, 0}, {2, 0}, {15, 0}}},
        {2, 3, 3, 0, {{1, 0}, {2, 0}, {30, 0}, {31, 0}}},
        {3, 1, 2, 1, {{1, 'A'}, {2, 0}, {7, 'C'}, {12, 'B'}}},
        {4, 4, 4, 0, {{5, 0}, {6, 0}, {5, 'B'}, {6, 'D'}}},
        {1, 12, 13, 1, {{0, 0}, {0, 0}, {100, 0}, {200, 0}}},
        {5, 14, 9, 0, {{-3, 0}, {2147483647, 0}, {7, 0}, {1, 0}}},
        {0, 0, 0, 0, {{1, 0}, {1, 0}}},
        {0, 1, 1, 1, {{1, 0}, {3, 0}, {5, 0}, {7, 0}, {9, 0}, {11, 0}, {13, 0}, {15, 0}, {17, 0}, {19, 0}}}};
    for (size_t i = 0; i < std::size(records); ++i) {
        Bytes bytes = {records[i].kind, records[i].left, records[i].right, records[i].positioned};
        for (const auto& [number, suffix] : records[i].numbers) {
            for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(number) >> (8 * b)));
            bytes.push_back(static_cast<uint8_t>(suffix));
        }
        out.Add("street_names", "numbers" + std::to_string(i), bytes);
    }
    // Names with base-name marks, qualifiers, route numbers and 8-bit letters.
    const std::string names[] = {"HAUPTSTRASSE~STR 12", "~BAHNHOF~STR~BAHNHOFSTR", "B 27/B 28 BAHNHOFSTR",
                                 "AM MARKT\xc4 \xd6LWEG", "ALTE HAUPTSTR~STRASSE"};
    const std::string searched[] = {"HAUPT", "BAHNHOF", "B 27", "\xd6LWEG", "ALTE"};
    for (size_t i = 0; i < std::size(names); ++i) {
        out.Add("street_names", "name" + std::to_string(i),
                std::string(1, static_cast<char>(names[i].size())) + names[i] + searched[i]);
    }
}

// The place files of a map folder: postal codes in each of their four layouts (with area
// numbers, sub-areas and codes sharing a text), full postal codes, global POIs and the
// extended street index in its two layouts; then a map whose version keys turn the files
// away, and files cut short or lying about their records.
void PlaceFiles(seeds::SeedFolder& out) {
    using testsupport::PostalCodeDef;
    const std::vector<PostalCodeDef> codes = {{0, "10115", -1, {1, 2, 3, 4}},       {0, "10117", 3, {5, 6, 7, 8}},
                                               {1, "60311", -1, {9, 9, 9, 9}},       {1, "60311", 2, {10, 11, 12, 13}},
                                               {1, "60313", 2, {-5, -6, 7, 8}},      {2, "61440", -1, {0, 0, 1, 1}},
                                               {2, "80331", 7, {100, 100, 200, 200}}};
    const Bytes full = testsupport::FullPostalCodeFile({{0, "10115", {1, 2}},
                                                        {0, "10115", {3, 4}},
                                                        {1, "60311", {5, 6}},
                                                        {1, "60313", {7, 8}},
                                                        {2, "80331", {-1, 9}}})
                           .Build();
    const Bytes pois = testsupport::GlobalPoiFile(
                           {{1, 10, "CENTRAL STATION", 129, 2}, {1, 11, "AIRPORT", 130, 1}, {2, 20, "ZOO", 131, 3}})
                           .Build();
    const Bytes table = testsupport::ExStreetTableFile({{1, 40}, {5, 80}, {9, 120}}, 16);
    const Bytes chain = testsupport::ExStreetChainFile({{0, 1, 10, 16}, {16, 2, 20, 32}, {32, 3, 30, 0}}, 64);
    const std::string versions = "[FileVersions]\r\nGlobalPOIsVersion=0\r\nPostalCodesVersion=0\r\n";
    for (int variant = 0; variant < 4; ++variant) {
        fuzzinput::FileSetBuilder set;
        set.Add("PLZes.fsr", testsupport::PostalCodeFile(variant, codes).Build())
            .Add("FullPostalCode.fsr", full)
            .Add("GlobalPois.fsr", pois)
            .Add("ExStreet.stre", variant % 2 ? table : chain)
            .Add("MapInfo.txt", versions)
            .Add("Info.rte", variant == 3 ? "[MAPINFO]\r\nGEOSTREETS=0\r\n" : "[MAPINFO]\r\nGEOSTREETS=1\r\n");
        out.Add("address_places", "layout" + std::to_string(variant), set.Bytes());
    }
    fuzzinput::FileSetBuilder newer;
    newer.Add("PLZes.fsr", testsupport::PostalCodeFile(3, codes).Build())
        .Add("FullPostalCode.fsr", full)
        .Add("GlobalPois.fsr", pois)
        .Add("MapInfo.txt",
             "[FileVersions]\r\nGlobalPOIsVersion=2\r\nPostalCodesVersion=1\r\nExtendedPostalCodesVersion=3\r\n");
    out.Add("address_places", "newer-versions", newer.Bytes());
    const Bytes postal = testsupport::PostalCodeFile(2, codes).Build();
    testsupport::FsrFileWriter lying = testsupport::FullPostalCodeFile({{1, "60311", {5, 6}}});
    lying.statedCount = 500;
    fuzzinput::FileSetBuilder damaged;
    damaged.Add("PLZes.fsr", Bytes(postal.begin(), postal.begin() + static_cast<std::ptrdiff_t>(postal.size() - 20)))
        .Add("FullPostalCode.fsr", lying.Build())
        .Add("GlobalPois.fsr",
             Bytes(pois.begin(), pois.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(pois.size(), 600))))
        .Add("ExStreet.stre", testsupport::ExStreetChainFile({{0, 1, 10, 16}, {16, 2, 20, 0x7FFFFFF0}}, 64));
    out.Add("address_places", "damaged", damaged.Bytes());
    out.Add("address_places", "exstreet-only", fuzzinput::FileSetBuilder().Add("ExStreet.stre", table).Bytes());
}

// A small map with its address files: the address search folder's name indexes and street
// files, postal codes, global POIs and a street element file; then without the street files
// (an older map), and with files cut or lying about their data.
void AddressDatabases(seeds::SeedFolder& out) {
    using testsupport::StreetElementEntry;
    testsupport::MiniMapFolder map;
    for (const char* name : {"BERLINER STRASSE", "HAUPTSTRASSE", "BAHNHOFSTRASSE/B 27", "BERGWEG"}) map.AddNamed(name);
    std::vector<std::string> streetFiles;
    for (const auto& [name, bytes] : testsupport::BuildAddressSearchFiles().files) {
        const std::string plain(name.begin(), name.end());
        map.extraFiles[plain] = bytes;
        if (plain.rfind("Cities", 0) != 0) streetFiles.push_back(plain);
    }
    map.extraFiles["PLZes.fsr"] =
        testsupport::PostalCodeFile(3, {{1, "60311", -1, {1, 2, 3, 4}}, {1, "60313", 2, {5, 6, 7, 8}}, {2, "61440", -1, {9, 9, 9, 9}}})
            .Build();
    map.extraFiles["GlobalPois.fsr"] =
        testsupport::GlobalPoiFile({{1, 10, "CENTRAL STATION", 129, 2}, {1, 11, "AIRPORT", 130, 1}, {2, 20, "ZOO", 131, 3}})
            .Build();
    testsupport::StreetElementFileWriter streets;
    streets.areas.push_back({7, {StreetElementEntry::Numbered(1, {1}), StreetElementEntry::Named("HAUPTSTRASSE", {128}, {131})}});
    map.extraFiles["LStreet.stre"] = streets.Build();
    out.Add("address_database", "all-files", fuzzinput::FileSetBuilder().AddFiles(map.Files()).Bytes());

    testsupport::MiniMapFolder older = map;
    older.omitted = streetFiles;
    older.extraFiles["PLZes.fsr"] = testsupport::PostalCodeFile(1, {{0, "60311", -1, {1, 2, 3, 4}}}).Build();
    out.Add("address_database", "no-street-files", fuzzinput::FileSetBuilder().AddFiles(older.Files()).Bytes());

    std::map<std::string, Bytes> damaged = map.Files();
    for (const std::string& name : streetFiles) {
        Bytes& bytes = damaged[name];
        bytes.resize(bytes.size() / 2);
    }
    streets.areas[0].statedDataStart = 1u << 30;
    damaged["LStreet.stre"] = streets.Build();
    out.Add("address_database", "cut-street-files", fuzzinput::FileSetBuilder().AddFiles(damaged).Bytes());
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    NameIndexes(out);
    Streets(out);
    PlaceFiles(out);
    AddressDatabases(out);
    return out.Finish();
}
