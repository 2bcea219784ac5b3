/*
 * Reads the tab-separated manifest from the build folder line by line and keeps the address rows,
 * their texts converted from UTF-8. A manifest that cannot be opened gives an empty list and no
 * error, so a caller has to check for that.
 */
#include "tests/support/RegionManifest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/text/TextConvert.h"
#include "tests/support/BuildPaths.h"

namespace testsupport {

std::vector<ManifestAddress> ManifestAddresses() {
    std::vector<ManifestAddress> out;
    std::ifstream in(std::filesystem::path(BuildFolder()) / "region/region.manifest");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind, town, street, number, lat, lon;
        // The fields are read in order and the chain stops at the first one missing, so short rows
        // are skipped.
        if (std::getline(fields, kind, '\t') && kind == "address" && std::getline(fields, town, '\t') &&
            std::getline(fields, street, '\t') && std::getline(fields, number, '\t') &&
            std::getline(fields, lat, '\t') && std::getline(fields, lon, '\t')) {
            // stod throws when a coordinate does not start with a number.
            out.push_back({platform::Utf8ToWide(town), platform::Utf8ToWide(street), platform::Utf8ToWide(number),
                           std::stod(lat), std::stod(lon)});
        }
    }
    return out;
}

ManifestAddress FirstManifestAddress() {
    const std::vector<ManifestAddress> all = ManifestAddresses();
    return all.empty() ? ManifestAddress{} : all.front();
}

std::wstring IndexCapitals(std::wstring name) {
    for (wchar_t& c : name) {
        const bool small = (c >= L'a' && c <= L'z') || c == L'\u00E4' || c == L'\u00F6' || c == L'\u00FC';
        // Small and capital forms lie 32 apart here: U+00E4 becomes U+00C4. Other accented letters
        // stay small.
        if (small) c = static_cast<wchar_t>(c - 32);
    }
    return name;
}

}  // namespace testsupport
