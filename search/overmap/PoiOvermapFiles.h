#pragma once
// The file services of the extended POI manager as the overmap information and the page
// builder use them: mounting an overmap archive, reading one file of its folder at a
// time, and numbered texts of the current overmap.
#include <cstdint>
#include <string>

#include "search/overmap/Forward.h"

class IPoiOvermapFiles {
public:
    virtual ~IPoiOvermapFiles() = default;
    // Sets the entry's directory (the path up to its last separator) and mounts the
    // archive in the entry's own mount.
    [[nodiscard]] virtual bool MountEntryArchive(const std::wstring& archivePath, PoiOvermapDocuments& entry) = 0;
    virtual void UnmountEntryArchive(PoiOvermapDocuments& entry) = 0;
    // Opens the named file of the entry's directory; its size, or below 1 when it cannot
    // be opened.
    virtual int64_t OpenEntryFile(const std::wstring& fileName, const PoiOvermapDocuments& entry) = 0;
    // Reads exactly length bytes at the offset of the open file; false otherwise.
    [[nodiscard]] virtual bool ReadAt(void* buffer, uint32_t length, uint32_t offset) = 0;
    virtual bool CloseFile() = 0;
    // Text n of "Lang_<language>.dat" of the current overmap; empty when there is none.
    virtual std::wstring GetLocalisedText(int32_t language, int32_t n) = 0;
};
