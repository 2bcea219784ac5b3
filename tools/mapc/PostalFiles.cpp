/*
 * Turns municipalities and postal-code areas into the two postal-code record files and matching
 * manifest lines. Both sources first feed one ordered set of country, code and area number, which
 * drops duplicates and fixes the record order. A second pass makes one keyed record, one full-code
 * record and one manifest line from each entry, so the three outputs stay in step.
 */
#include "tools/mapc/PostalFiles.h"

#include <map>
#include <set>
#include <tuple>

#include "tests/support/writers/PlaceIndexFilesWriter.h"

namespace mapc {

namespace {

constexpr size_t kPostalCodeBytes = 15;
constexpr int kPostalMunicipalityLevel = 8;

}  // namespace

void PostalFiles(const AreaModel& model, const std::vector<int32_t>& areaNumbers, const std::vector<int>& countryOf,
                 std::vector<uint8_t>& plz, std::vector<uint8_t>& full, std::string& manifest) {
    std::vector<testsupport::PostalCodeDef> codes;
    std::vector<testsupport::FullPostalCodeDef> fulls;
    std::set<std::tuple<int, std::string, int32_t>> seen;
    // Index i means the same area in model.areas, areaNumbers and countryOf.
    for (size_t i = 0; i < model.areas.size(); ++i) {
        const Area& a = model.areas[i];
        if (a.level < kPostalMunicipalityLevel || a.postcode.empty()) continue;
        // The code is cut to 15 bytes before it enters the set, so two longer codes that agree
        // that far become one entry for the same country and area.
        seen.insert({countryOf[i], a.postcode.substr(0, kPostalCodeBytes), areaNumbers[i]});
    }
    // Postal-code areas of their own: in the municipality at their centre.
    for (const PostalArea& p : model.postal) {
        if (p.rings.empty() || p.rings.front().empty()) continue;
        const int area = model.Locate(Centre(p.rings.front()));
        seen.insert({countryOf[static_cast<size_t>(area)], p.code.substr(0, kPostalCodeBytes), areaNumbers[static_cast<size_t>(area)]});
    }
    // The set holds area numbers, not indices, so this map leads back to the area whose extent the
    // record needs.
    std::map<int32_t, size_t> byNumber;
    for (size_t i = 0; i < areaNumbers.size(); ++i) byNumber[areaNumbers[i]] = i;
    for (const auto& [country, code, number] : seen) {
        const Area& a = model.areas[byNumber[number]];
        testsupport::PostalCodeDef d;
        d.number = static_cast<uint16_t>(country);
        d.text = code;
        d.subArea = number;
        d.rect[0] = a.low.lon, d.rect[1] = a.low.lat, d.rect[2] = a.high.lon, d.rect[3] = a.high.lat;
        codes.push_back(d);
        const MicroPoint centre{a.low.lat / 2 + a.high.lat / 2, a.low.lon / 2 + a.high.lon / 2};
        fulls.push_back({static_cast<uint16_t>(country), code, {centre.lon, centre.lat}});
        manifest += "postcode\t" + std::to_string(country) + "\t" + code + "\t" + std::to_string(number) + "\n";
    }
    testsupport::FsrFileWriter plzFile = testsupport::PostalCodeFile(3, codes);
    plzFile.pageSize = kPlaceFilePageSize;
    plz = plzFile.Build();
    testsupport::FsrFileWriter fullFile = testsupport::FullPostalCodeFile(fulls);
    fullFile.pageSize = kPlaceFilePageSize;
    full = fullFile.Build();
}

}  // namespace mapc
