/*
 * Finds a landmark file on disk or in an archive, reads it into memory and decodes images from
 * there. LoadLandmarkImage chains the open and read steps and tells a file that would not open
 * from one that would not decode.
 */
#include "engine/render/landmarks/LandmarkFiles.h"

#include "foundation/files/BufferedDataFile.h"
#include "foundation/files/DataFileSelectors.h"
#include "foundation/files/DataFileStream.h"
#include "foundation/files/SfsFile.h"
#include "platform/kit/ImageSource.h"
#include "platform/kit/KitImageLoader.h"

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

std::wstring LandmarkFolderOf(const std::wstring& path) {
    // Either kind of slash counts, whichever comes last: "a\b/c.lmk" gives "a\b/".
    const size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator + 1);
}

LandmarkImageRead LoadLandmarkImage(const std::wstring& path, bool tryArchive, gfx::PixelFormat format,
                                    kit::LoadedImage& image) {
    std::vector<uint8_t> bytes;
    {
        const std::unique_ptr<IDataFile> file = OpenLandmarkFile(path, tryArchive);
        if (!file) return LandmarkImageRead::kNoAccess;
        // A short read is dropped entirely, so the decoder is never given a partly filled buffer.
        // The scope closes the file before decoding starts.
        if (!ReadLandmarkFile(*file, bytes)) bytes.clear();
    }
    const kit::ImageSource source(bytes.data(), bytes.size());
    // A success without a bitmap counts as undecodable, so callers may dereference the image after
    // kLoaded.
    if (!kit::KitImageLoader::Load(source, format, nullptr, 0, 0, image) || !image.image)
        return LandmarkImageRead::kUndecodable;
    return LandmarkImageRead::kLoaded;
}
