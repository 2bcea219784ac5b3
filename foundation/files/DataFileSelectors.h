#pragma once
// The selector tables of IDataFile::Open, shared by its implementations.
#include <cstdint>

// Selector values of IDataFile::Open, by argument.
inline constexpr uint32_t kSelRead = 0;          // access
inline constexpr uint32_t kSelReadWrite = 2;
inline constexpr uint32_t kSelShareNone = 0;     // share
inline constexpr uint32_t kSelShareRead = 1;
inline constexpr uint32_t kSelShareAll = 3;
inline constexpr uint32_t kSelCreateNew = 0;     // creation
inline constexpr uint32_t kSelCreateAlways = 1;
inline constexpr uint32_t kSelOpenExisting = 2;
inline constexpr uint32_t kSelOpenAlways = 3;
inline constexpr uint32_t kSelSequential = 1;    // attributes
inline constexpr uint32_t kSelRandomAccess = 2;

struct DataFileOpenFlags {
    uint32_t access = 0;
    uint32_t share = 0;
    uint32_t creation = 0;
    uint32_t attributes = 0;
};

enum class DataFileKind { Plain, Archive };

// False when a selector lies outside its table.
bool TranslateDataFileSelectors(DataFileKind kind, uint32_t access, uint32_t share, uint32_t creation,
                                uint32_t attributes, DataFileOpenFlags& out);

// Origin selector of Seek: 1 current, 2 end, anything else the beginning.
inline uint32_t DataFileSeekMethod(uint32_t origin) { return origin == 1 || origin == 2 ? origin : 0; }
