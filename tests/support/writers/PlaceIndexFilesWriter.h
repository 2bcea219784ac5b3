#pragma once
// The keyed record files of a map directory's place index, through FsrFileWriter:
// "PLZes.fsr" (postal codes in four layouts), "GlobalPois.fsr" and "FullPostalCode.fsr".
// Callers give the records in key order.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/writers/FsrFileWriter.h"

namespace testsupport {

struct PostalCodeDef {
    uint16_t number = 0;  // layouts 2 and 3
    std::string text;
    int32_t subArea = -1;  // layout 3
    int32_t rect[4] = {0, 0, 0, 0};
};
// Layout 0: [9]; 1: [9,6,6,6,6]; 2: [3,9,6,6,6,6]; 3: [3,9,5,6,6,6,6].
FsrFileWriter PostalCodeFile(int variant, const std::vector<PostalCodeDef>& records);

struct GlobalPoiDef {
    uint16_t group = 0;
    uint16_t member = 0;
    std::string name;
    uint32_t element = 0;
    uint16_t poiClass = 0;
};
// Fields [3,3,11,4,3].
FsrFileWriter GlobalPoiFile(const std::vector<GlobalPoiDef>& records);

struct FullPostalCodeDef {
    uint16_t code = 0;
    std::string text;
    int32_t values[2] = {0, 0};
};
// Fields [2,9,6,6].
FsrFileWriter FullPostalCodeFile(const std::vector<FullPostalCodeDef>& records);

}  // namespace testsupport
