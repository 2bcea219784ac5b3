#include "engine/render/landmarks/LandmarkFiles.h"

#include "foundation/files/BufferedDataFile.h"
#include "foundation/files/DataFileSelectors.h"
#include "foundation/files/DataFileStream.h"
#include "foundation/files/SfsFile.h"

std::unique_ptr<IDataFile> OpenLandmarkFile(const std::wstring& path, bool tryArchive) {
    std::unique_ptr<IDataFile> file = std::make_unique<BufferedDataFile>();
    if (file->Open(path, kSelRead, kSelShareRead, kSelOpenExisting, 0)) return file;
    if (!tryArchive) return nullptr;
    file = std::make_unique<SfsFile>();
    if (file->Open(path, kSelRead, kSelShareRead, kSelOpenExisting, 0)) return file;
    return nullptr;
}

bool ReadLandmarkFile(IDataFile& file, std::vector<uint8_t>& out) {
    DataFileStream stream(file, false);
    const uint32_t size = stream.GetSize();
    out.resize(size);
    return stream.ReadBytes(out.data(), size) == size;
}
