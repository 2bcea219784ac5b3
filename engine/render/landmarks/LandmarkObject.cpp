/*
 * Turns a model file into a drawable object and draws it. Build loads the polygons, wraps each in
 * a primitive, sorts them into the BSP tree and then, unless the mode is 1, fills a texture table
 * indexed by material number. Draw stores the camera's data in the shared context before it walks
 * the tree, because the polygons read their viewpoint, matrix and textures from there.
 */
#include "engine/render/landmarks/LandmarkObject.h"

#include <vector>

#include "engine/render/canvas/FixVector.h"
#include "engine/render/landmarks/LandmarkFiles.h"
#include "engine/render/landmarks/LmkFile.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitImageLoader.h"
#include "platform/kit/KitModes.h"
#include "platform/kit/KitRenderState.h"
#include "platform/kit/KitTarget.h"
#include "platform/kit/KitTexture.h"
#include "platform/kit/KitTrace.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr int32_t kHalfTurn = 205887;  // pi in 16.16
constexpr uint8_t kOpaque = 255;

// Clearing the lowest set bit leaves nothing for a power of two: 64 & 63 is 0, but 96 & 95 is 64.
// Zero is excluded by the first test.
bool IsPowerOfTwo(int32_t v) { return v > 0 && (v & (v - 1)) == 0; }

// The image in a bitmap of power-of-two sides, stretched over it when its own are not.
std::unique_ptr<kit::KitTexture> MakeTexture(const std::wstring& file, gfx::PixelFormat format) {
    kit::LoadedImage image;
    switch (LoadLandmarkImage(file, true, format, image)) {
        case LandmarkImageRead::kNoAccess:
            kit::KitTrace::DebugPrint(L" No access to Texture stored in \"" + file + L"\"");
            return nullptr;
        case LandmarkImageRead::kUndecodable:
            kit::KitTrace::DebugPrint(L" Could not load texture stored in \"" + file + L"\"");
            return nullptr;
        case LandmarkImageRead::kLoaded:
            break;
    }
    const kit::KitBitmap& picture = *image.image;
    int32_t width = picture.Width(), height = picture.Height();
    // One unsuitable side is enough to stretch the picture; both sides then go through
    // NextPowerOfTwo, and the blit covers the whole new bitmap.
    const bool stretch = !IsPowerOfTwo(width) || !IsPowerOfTwo(height);
    if (stretch) {
        width = static_cast<int32_t>(NextPowerOfTwo(static_cast<uint32_t>(width)));
        height = static_cast<int32_t>(NextPowerOfTwo(static_cast<uint32_t>(height)));
    }
    std::unique_ptr<kit::KitBitmap> bitmap = kit::KitBitmap::Create(format, width, height);
    if (!bitmap) {
        kit::KitTrace::DebugPrint(L" Could not create texture stored in \"" + file + L"\"");
        return nullptr;
    }
    kit::KitTarget target(*bitmap);
    const bool copied =
        stretch ? target.Stretchblit(picture, picture.Width(), picture.Height(), 0, 0, width, height, 0, 0,
                                     kit::kModeBlitHonoursClip, kOpaque)
                : target.Blit(picture, width, height, 0, 0, 0, 0, 0, kOpaque);
    if (!copied) {
        kit::KitTrace::DebugPrint(L" Could not create texture stored in \"" + file + L"\"");
        return nullptr;
    }
    return kit::KitTexture::FromBitmap(*bitmap);
}

}  // namespace

// A half turn about the x axis keeps x and flips the signs of y and z. Draw puts this turn into
// the matrix and allows for it in the viewpoint.
LandmarkObject::LandmarkObject()
    : baseOrientation_(kit::KitMath::RotationFromAxis(FixVec3{gfx::kFixedOne, 0, 0}, kHalfTurn)) {}

// Taking the tree down through BspTree::Delete avoids the nested destructor calls that a deep
// chain of owning nodes would otherwise make.
LandmarkObject::~LandmarkObject() { BspTree::Delete(tree_.root); }

bool LandmarkObject::Build(const std::wstring& path, gfx::PixelFormat format, int32_t factor, int32_t mode) {
    LmkFileData data;
    if (!LandmarkObkectLoader::Load(path, &data, factor, mode) || data.polygons.empty()) return false;
    PrimitiveList list;
    for (const LmkPolygon& polygon : data.polygons)
        list.Push(std::make_unique<LandmarkPrimitive>(polygon.ordinal, polygon.material, polygon.vertices.data(),
                                                      polygon.texCoords.data(), polygon.vertices.size()));
    // The list is a stack: the file's last polygon makes the root.
    BspTree::Build(tree_.root, list);
    if (mode == 1) return true;
    return LoadTextures(path, data, format);
}

bool LandmarkObject::LoadTextures(const std::wstring& path, const LmkFileData& data, gfx::PixelFormat format) {
    // There is one entry per material, in file order, since primitives look up their entry by
    // material number. Skipping an entry would shift the colours and textures of those after it.
    textures_ = std::make_unique<TextureTable>(data.materials.size());
    const std::wstring folder = LandmarkFolderOf(path);
    if (folder.empty()) return false;
    for (size_t j = 0; j < data.materials.size(); ++j) {
        const LmkMaterial& material = data.materials[j];
        if (!material.name) {
            textures_->Set(j, nullptr, material.colour, material.param1, material.param2);
            continue;
        }
        const std::wstring name = platform::Cp1252ToWide(*material.name);
        const size_t separator = name.find_last_of(L"\\/");
        if (separator == std::wstring::npos) return false;
        // Only the file name is kept from the stored path, and it is looked up beside the model:
        // "x\roof.bmp" for model "maps\a.lmk" becomes "maps\roof.bmp". A picture that fails to
        // load doesn't stop the loop; its entry has no texture, so its polygons are drawn flat.
        std::unique_ptr<kit::KitTexture> texture = MakeTexture(folder + name.substr(separator + 1), format);
        if (texture)
            textures_->Set(j, std::move(texture), material.colour, material.param1, material.param2);
        else
            textures_->Set(j, nullptr, 0, 0, 0);
    }
    // The context gets the table only once it is completely filled, so an early return above
    // leaves the polygons without it.
    context_.textures = textures_.get();
    return true;
}

void LandmarkObject::Draw(kit::KitTarget* target, kit::KitTarget* target2, const FixMat3& rotation,
                          const FixVec3& translation, int32_t mode) {
    context_.target = target;
    context_.target2 = target2;
    context_.translation = translation;
    context_.mode = mode;
    // The viewpoint is the camera's place in model axes. Negating the translation gives (-x, -y,
    // -z), and the half turn of baseOrientation_ flips y and z back, which leaves only x negated.
    // Widening to 64 bits first keeps the negation of INT32_MIN from overflowing.
    FixMatrixApply(context_.viewpoint, FixVec3{kit::KitMath::Saturate(-int64_t{translation[0]}), translation[1], translation[2]}, rotation);
    context_.matrix = kit::KitMath::Product(baseOrientation_, rotation);
    if (!tree_.root || target2 == nullptr) return;
    // Drawing a flat polygon switches texturing off on the target, so the caller's setting is
    // saved here and put back after the walk.
    const int32_t texturing = target2->GetState(kit::kStateTexturing);
    BspTree::Draw(tree_.root, context_);
    (void)target2->SetState(kit::kStateTexturing, texturing);
}
