// libFuzzer entry for "Landmarks.ini": the input is the text of the file beside a map whose
// folder holds a model and an icon; the list is loaded from it and cleared again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/map/LandmarkList.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"
#include "tests/support/writers/ImageWriters.h"
#include "tests/support/writers/LmkWriter.h"

namespace {

SfsModuleInit s_landmarkListSfs;

void WriteLandmarkMapFolderOnce() {
    static const bool written = [] {
        fuzzinput::MakeDeviceFolder("map");
        const std::vector<uint8_t> model = testsupport::WriteLmk(testsupport::UnitCubeModel());
        fuzzinput::WriteDeviceFile("map/cube.lmk", model.data(), model.size());
        imagetest::PngPicture picture;
        picture.width = 2;
        picture.height = 2;
        picture.rows = {128, 128, 0, 255, 0, 0, 0, 255, 0, 128, 128, 0};
        const std::vector<uint8_t> icon = imagetest::EncodePng(picture);
        fuzzinput::WriteDeviceFile("map/icon.png", icon.data(), icon.size());
        return true;
    }();
    (void)written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteLandmarkMapFolderOnce();
    fuzzinput::WriteDeviceFile("map/Landmarks.ini", data, size);
    LandmarkList list;
    (void)list.Load(L"\\map\\Europe.map");
    for (const LandmarkPtr& landmark : list.Landmarks()) (void)landmark->UnloadObject();
    list.Clear();
    return 0;
}
