#pragma once
// The selector tables of IDataFile::Open, shared by its implementations.
#include <cstdint>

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
