#pragma once
// Writers of the element-type files: "ETypeI.fsr" (type id, second field, 64-byte name)
// and "ETypeP.fsr" (entries of type id, count and subtype ids, no header).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/writers/FsrFileWriter.h"

namespace testsupport {

struct ElementTypeDef {
    int16_t id = 0;
    int16_t secondField = 0;
    std::string name;  // Windows-1252
};

// Records in the order given (the caller sorts them by id).
FsrFileWriter ElementTypeNamesFsr(const std::vector<ElementTypeDef>& types);

struct SubtypeEntry {
    int32_t typeId = 0;
    std::vector<int32_t> subtypes;
    int32_t statedCount = -1;  // -1: the real count
};

std::vector<uint8_t> ElementSubtypesFile(const std::vector<SubtypeEntry>& entries);

}  // namespace testsupport
