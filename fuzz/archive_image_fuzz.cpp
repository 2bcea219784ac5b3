// libFuzzer entry for the archive image reader, which hands pictures inside mounted archives
// to the kit's image loader: the input is a file set (FuzzFileSet.h) of pictures, packed
// into one archive; a last byte other than 0 cuts the archive to that many 256ths of its
// length. Every listed picture (and one that is not there) is read whole through the
// reader and decoded as the loader does.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/qelmo/ArchiveImageReader.h"
#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzArchiveSet.h"
#include "fuzz/FuzzFileSet.h"
#include "platform/files/File.h"
#include "platform/gfx/PixelFormat.h"
#include "platform/kit/ImageDecoder.h"
#include "platform/kit/ImageSource.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitImageLoader.h"
#include "platform/text/TextConvert.h"

namespace {

SfsModuleInit s_archiveImageSfs;

void DecodeArchivePicture(const std::vector<uint8_t>& bytes) {
    const kit::ImageSource source(bytes.data(), bytes.size());
    const auto decoder = kit::KitImageLoader::OpenDecoder(source);
    // Large pictures only cost time here; their headers have been read.
    if (!decoder || static_cast<int64_t>(decoder->GetWidth()) * decoder->GetHeight() > (int64_t{1} << 18)) return;
    const gfx::PixelFormat alpha = gfx::PixelFormat::A8;
    kit::LoadedImage loaded;
    static_cast<void>(kit::KitImageLoader::Load(source, gfx::PixelFormat::RGB565, &alpha, 0, 0, loaded));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::vector<fuzzinput::FileSetEntry> files = fuzzinput::ParseFileSet(data, size - 1);
    std::vector<uint8_t> archive;
    if (!fuzzinput::PackFileSet(files, archive)) return 0;
    const uint8_t cut = data[size - 1];
    if (cut != 0) archive.resize(archive.size() * cut / 256);
    fuzzinput::WriteDeviceFile("pictures.sfs", archive.data(), archive.size());
    if (!SFS_Mount(L"\\pictures.sfs", L"\\P", platform::kGenericRead, platform::kShareRead, kSfsReadBuffered)) return 0;
    ArchiveImageReader reader;
    std::vector<std::wstring> names;
    for (const fuzzinput::FileSetEntry& file : files) names.push_back(platform::Cp1252ToWide(file.name));
    names.push_back(L"missing.bmp");
    for (std::wstring name : names) {
        for (wchar_t& c : name) {
            if (c == L'/') c = L'\\';
        }
        std::vector<uint8_t> bytes;
        if (reader.ReadWhole(L"\\P\\" + name, bytes)) DecodeArchivePicture(bytes);
    }
    static_cast<void>(SFS_Unmount(L"\\P"));
    return 0;
}
