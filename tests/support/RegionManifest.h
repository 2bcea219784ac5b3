#pragma once
// The demo region's manifest (build/<type>/region/region.manifest) as the end-to-end and
// demo-map tests read their expected addresses from it.
#include <string>

namespace testsupport {

struct ManifestAddress {
    std::wstring town, street, number;
};

// The first "address" row (town, street, number); empty texts when there is none.
ManifestAddress FirstManifestAddress();

// The name as the address index holds it: in capitals, umlauts included ("ß" stays).
std::wstring IndexCapitals(std::wstring name);

}  // namespace testsupport
