#pragma once
// The demo region's manifest (build/<type>/region/region.manifest) as the end-to-end and
// demo-map tests read their expected addresses from it.
#include <string>
#include <vector>

namespace testsupport {

struct ManifestAddress {
    std::wstring town, street, number;
    double lat = 0, lon = 0;
};

// The "address" rows: town, street, number, latitude, longitude.
std::vector<ManifestAddress> ManifestAddresses();
// The first of them; empty texts when there is none.
ManifestAddress FirstManifestAddress();

// The name as the address index holds it: in capitals, umlauts included ("ß" stays).
std::wstring IndexCapitals(std::wstring name);

}  // namespace testsupport
