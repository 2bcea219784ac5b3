// libFuzzer entry for the files of a POI overmap archive: the input is a file set
// (FuzzFileSet.h) of "PoiInfo.xml", "PoiData.xml" and "Lang_<n>.dat" files, packed into one
// archive; the last three input bytes choose the POI, the language and a text number. The
// manager loads the documents, fills the information list, builds the pages, lists the
// route files and reads texts, and every text file's texts are read directly as well.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "foundation/lists/CGUIObjectList.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzFileSet.h"
#include "engine/render/poipages/DynamicImageRegistry.h"
#include "search/overmap/ExtPoiManager.h"
#include "search/overmap/LocalisedTextFile.h"
#include "search/overmap/PoiInfoList.h"
#include "search/overmap/PoiInfoPage.h"
#include "tests/support/writers/SfsArchiveWriter.h"

namespace {

SfsModuleInit s_poiOvermapSfs;

class CountingImages final : public DynamicImageRegistry {
public:
    int32_t GetDynamicImageID(const std::wstring&) override { return 5; }
    bool ReleaseDynamicImage(const std::wstring&) override { return true; }
};

class CountingList final : public PoiInfoList {
public:
    void Clear() override { count = 0; }
    void Append(const PoiInfoListEntry&) override { ++count; }
    int count = 0;
};

// The texts of one text file, read from memory; every read is checked to lie inside it.
void ReadAllTexts(const fuzzinput::FileSetEntry& file, int32_t last) {
    const localisedtexts::ReadAt read = [&file](void* buffer, uint32_t length, uint32_t offset) {
        if (offset > file.size || length > file.size - offset) std::abort();
        std::memcpy(buffer, file.data + offset, length);
        return true;
    };
    for (int32_t n = -1; n <= last; ++n) static_cast<void>(localisedtexts::ReadText(read, file.size, n));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const uint8_t* choice = data + size - 3;
    const std::vector<fuzzinput::FileSetEntry> files = fuzzinput::ParseFileSet(data, size - 3);
    std::vector<uint8_t> archive;
    try {
        SfsArchiveWriter writer;
        for (const fuzzinput::FileSetEntry& file : files) {
            writer.AddFile(file.name, std::vector<uint8_t>(file.data, file.data + file.size));
            if (file.name.rfind("Lang_", 0) == 0) ReadAllTexts(file, choice[2] % 16);
        }
        archive = writer.Build();
    } catch (const std::exception&) {
        return 0;  // names the archive cannot hold
    }
    fuzzinput::MakeDeviceFolder("overmap");
    fuzzinput::WriteDeviceFile("overmap/poi.sfs", archive.data(), archive.size());

    CountingImages images;
    DynamicImageRegistry::SetInstance(&images);
    {
        const std::wstring path = L"\\overmap\\poi.sfs";
        const int32_t poi = choice[0];
        const int32_t language = choice[1] % 8;
        ExtPoiManager manager;
        CountingList list;
        static_cast<void>(manager.FillPoiInfoList(path, poi, list));
        PoiInfoPageList pages;
        static_cast<void>(manager.SelectAndBuildPages(path, poi, pages));
        manager.BuildPages(poi, language, pages);
        std::vector<std::wstring> routes;
        static_cast<void>(manager.GetPoiRouteFiles(path, poi, routes));
        for (int32_t n = 0; n <= choice[2] % 16; ++n) static_cast<void>(manager.GetLocalisedText(language, n));
    }
    DynamicImageRegistry::SetInstance(nullptr);
    return 0;
}
