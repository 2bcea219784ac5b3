// libFuzzer entry for LMK landmark models: the input is read as a model file in both modes,
// then built (with a texture beside it that material names may reach) and drawn from in
// front and from behind, textured and flat.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/landmarks/LandmarkObject.h"
#include "engine/render/landmarks/LmkFile.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitTarget.h"
#include "tests/support/writers/ImageWriters.h"

namespace {

SfsModuleInit s_landmarkModelSfs;
constexpr int32_t kModelOne = 0x10000;

void WriteLandmarkTextureOnce() {
    static const bool written = [] {
        imagetest::PngPicture picture;
        picture.width = 6;
        picture.height = 5;
        for (int i = 0; i < 6 * 5; ++i)
            for (uint8_t c : {static_cast<uint8_t>(40 * i), uint8_t{128}, uint8_t{255}}) picture.rows.push_back(c);
        const std::vector<uint8_t> png = imagetest::EncodePng(picture);
        fuzzinput::MakeDeviceFolder("lmk");
        fuzzinput::WriteDeviceFile("lmk/wall.png", png.data(), png.size());
        return true;
    }();
    (void)written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    LmkFileData parsed;
    for (int32_t mode : {0, 1}) (void)LandmarkObkectLoader::Parse(bytes, L"in.lmk", parsed, kModelOne / 3, mode);

    WriteLandmarkTextureOnce();
    fuzzinput::WriteDeviceFile("lmk/in.lmk", data, size);
    std::unique_ptr<kit::KitBitmap> bitmap = kit::KitBitmap::Create(gfx::PixelFormat::RGB565, 48, 32);
    if (!bitmap) return 0;
    kit::KitTarget target(*bitmap);
    for (int32_t mode : {0, 1}) {
        LandmarkObject object;
        (void)object.Build(L"\\lmk\\in.lmk", gfx::PixelFormat::RGB565, kModelOne * 4, mode);
        const FixMat3 turn = kit::KitMath::RotationFromAngles(102943, 30 * 1143, 0);
        object.Draw(&target, &target, turn, FixVec3{0, 0, 100 * kModelOne}, mode);
        object.Draw(&target, &target, kit::KitMath::Transpose(turn), FixVec3{5 * kModelOne, 0, 20 * kModelOne}, 2);
    }
    return 0;
}
