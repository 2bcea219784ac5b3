#include "tests/support/AddressSearchFiles.h"

#include "tests/support/SampleStreetFiles.h"
#include "tests/support/writers/WordStartPrefixTree.h"

namespace testsupport {

NameIndexRecord AddressRecord(const std::string& name, uint8_t first, uint8_t second, uint8_t third, uint32_t value) {
    NameIndexRecord r;
    r.name = name;
    r.first = first;
    r.second = second;
    r.third = third;
    r.noThird = third == 0;
    r.value = value;
    return r;
}

NameIndexOptions AddressIndexOptions() {
    NameIndexOptions o;
    o.groupSize = 8;
    o.nameStartIsWordStart = true;
    o.pairTablesAtEveryLevel = true;
    return o;
}

namespace {

void AddIndex(const std::wstring& base, const std::vector<NameIndexRecord>& records, const NameIndexOptions& o,
              AddressSearchFiles& out) {
    NameIndexFiles files = BuildNameIndex(records, o);
    files.prefixTree = WordStartPrefixTree(records);
    for (const auto& [ending, bytes] : files.ByEnding()) out.files.emplace_back(base + ending, bytes);
}

}  // namespace

AddressSearchFiles BuildAddressSearchFiles() {
    AddressSearchFiles out;
    // Cities: first attribute the region's high byte (or a country), second its low byte,
    // third the kind (1 town, 2 district, 0 none). Records 10, 20 and 21 are the street
    // files' cities.
    const char* cityNames[] = {"AACHEN",  "BONN",    "BOCHUM",  "BAD EMS",  "BERGEN",   "DRESDEN", "ESSEN",
                               "FULDA",   "GERA",    "HALLE",   "BERLIN",   "KIEL",     "LINDAU",  "MAINZ",
                               "NEUSS",   "OLPE",    "PASSAU",  "REGEN",    "SIEGEN",   "TRIER",   "BERNAU",
                               "BREMEN",  "ULM",     "BERGHEIM"};
    for (uint32_t i = 0; i < 24; ++i) {
        const uint8_t first = i % 6 == 5 ? 0x2C : (i % 4 == 3 ? 0x02 : 0x01);
        const uint8_t second = first == 0x02 ? 0x03 : 0x02;
        const uint8_t third = static_cast<uint8_t>(i % 3);
        out.cities.push_back(AddressRecord(cityNames[i], first, second, third, 1000 + 2 * i));
    }
    // Streets: block 0x0102 (records 0 to 15), block 0x0203 (16 to 23). Some of block
    // 0x0102 carry another second attribute, which the region filter excludes.
    const char* streetNames[] = {"BERLINER STRASSE", "BAHNHOFSTRASSE", "AM BERG",    "BERGSTRASSE", "BIRKENWEG",
                                 "DORFSTRASSE",      "BERLINER RING",  "BUCHENWEG",  "ESCHENWEG",   "BRUNNENGASSE",
                                 "GARTENSTRASSE",    "BERGWEG",        "HAUPTSTRASSE", "BURGWEG",   "KIRCHWEG",
                                 "LINDENALLEE",      "BERLINER PLATZ", "BAHNHOFSTRASSE", "BERGSTRASSE", "BIRKENWEG",
                                 "MARKT",            "BACHWEG",        "BERGER WEG", "ZUR BURG"};
    for (uint32_t i = 0; i < 24; ++i) {
        const bool firstBlock = i < 16;
        const uint8_t first = firstBlock ? 0x01 : 0x02;
        const uint8_t second = firstBlock ? (i % 5 == 4 ? 0x05 : 0x02) : 0x03;
        out.streets.push_back(AddressRecord(streetNames[i], first, second, 0, 50000 + i));
    }
    NameIndexOptions cities = AddressIndexOptions();
    AddIndex(L"Cities", out.cities, cities, out);
    NameIndexOptions streets = AddressIndexOptions();
    streets.blocks = {{0x0102, 0, 16, 0, 1}, {0x0203, 16, 24, 1, 1}};
    streets.priorities = {12};  // HAUPTSTRASSE
    AddIndex(L"CStreets", out.streets, streets, out);
    for (auto& file : SampleStreetFiles()) out.files.push_back(std::move(file));
    return out;
}

}  // namespace testsupport
