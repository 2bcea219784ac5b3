#pragma once
// The layout record of a name search index file (".stb") and the values derived from it.
#include <array>
#include <cstdint>
#include <vector>

constexpr uint32_t kIndexHeaderWords = 88;
constexpr uint32_t kMaxDataFiles = 10;
constexpr uint32_t kMaxGroupRecords = 32;

// Header words the reader uses.
enum IndexHeaderWord : uint32_t {
    kHeaderLayout = 1,
    kHeaderBlockTable = 4,
    kHeaderFeatureMaps = 5,
    kHeaderTrigramKeys = 7,
    kHeaderRemap = 8,
    kHeaderGroupOffsets = 9,
    kHeaderColumnArea = 10,
    kHeaderPriorities = 11,
};

struct NameIndexLayout {
    uint32_t pageSize = 0;  // P
    uint32_t dataPageStride = 0;
    uint32_t groupsPerDataFile = 0;  // 0 = one data file
    uint32_t bucketSize = 0;
    uint32_t groupSize = 0;  // G
    uint32_t fixedGroupSize = 0;
    uint32_t groupsPerDataPage = 0;
    uint32_t maxGroupSize = 0;
    uint32_t maxNameLength = 0;
    uint32_t recordCount = 0;  // N
    uint32_t featureCount = 0;  // F, columns per block
    bool featureWordHeader = false;
    uint32_t priorityCount = 0;
    std::vector<uint32_t> dataFileSizes;

    // Derived.
    uint32_t pageWords = 0;  // W
    uint32_t groupCount = 0;
    uint32_t dataFileCount = 0;
    uint32_t fullBitmapWords = 0;
    uint32_t groupHeaderSize = 0;  // H
    bool variableGroups = false;

    // Bitmap length in words of a run of records.
    uint32_t BitmapWords(uint32_t records) const;
    uint32_t DataFileOfGroup(uint32_t group) const {
        return groupsPerDataFile == 0 ? 0 : group / groupsPerDataFile;
    }
};

// Reads and checks the layout record of a header; false (nothing recorded) when a value is
// out of range or the record does not fit in the header. indexFileSize bounds the page size.
[[nodiscard]] bool ParseIndexLayout(const std::array<uint32_t, kIndexHeaderWords>& header, uint32_t indexFileSize,
                                    NameIndexLayout& layout);
