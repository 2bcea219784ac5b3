#pragma once
// Reads a version 3 compound file the way a desktop reader does: header, DIFAT, FAT,
// directory chain, mini FAT and mini stream, each step bounds-checked. For checking what
// platform/ole writes; any inconsistency makes Open fail with a reason.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class CompoundFileReader {
public:
    struct Entry {
        std::u16string name;
        uint8_t type = 0;
        uint32_t left = 0, right = 0, child = 0, start = 0;
        uint64_t size = 0;
    };

    // False with Error() set when the file is not a sound version 3 compound file.
    bool Open(std::vector<uint8_t> bytes);
    const std::string& Error() const { return error_; }

    const std::vector<Entry>& Entries() const { return entries_; }
    // The names reached from the root's tree, in order of the tree walk.
    std::vector<std::u16string> TreeNames() const;
    // The stream's bytes; empty when there is no stream of that name or its chain is bad.
    std::optional<std::vector<uint8_t>> ReadStream(const std::u16string& name) const;
    uint32_t FatSectorCount() const { return fatSectors_; }
    uint32_t DifatSectorCount() const { return difatSectors_; }

private:
    bool Fail(const std::string& why);
    std::optional<std::vector<uint8_t>> ReadChain(const std::vector<uint32_t>& table, uint32_t start, uint64_t size,
                                                  bool mini) const;
    const uint8_t* Sector(uint32_t id) const;

    std::vector<uint8_t> bytes_;
    std::vector<uint32_t> fat_;
    std::vector<uint32_t> miniFat_;
    std::vector<uint8_t> miniStream_;
    std::vector<Entry> entries_;
    uint32_t fatSectors_ = 0;
    uint32_t difatSectors_ = 0;
    std::string error_;
};

}  // namespace testsupport
