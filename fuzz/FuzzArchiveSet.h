#pragma once
// A fuzz input's file set packed into one archive, for the entries whose readers take their
// files from an archive on the card.
#include <cstdint>
#include <exception>
#include <vector>

#include "fuzz/FuzzFileSet.h"
#include "tests/support/writers/SfsArchiveWriter.h"

namespace fuzzinput {

// False when the set holds names an archive cannot hold.
inline bool PackFileSet(const std::vector<FileSetEntry>& files, std::vector<uint8_t>& archive) {
    try {
        SfsArchiveWriter writer;
        for (const FileSetEntry& file : files) {
            writer.AddFile(file.name, std::vector<uint8_t>(file.data, file.data + file.size));
        }
        archive = writer.Build();
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

}  // namespace fuzzinput
