/*
 * Serialises a landmark model description to big-endian bytes and supplies two small ready-made
 * models. WriteLmk walks the polygons and then the materials, sending every number through
 * LmkBigEndian and every count through LmkCount. Counts can be overridden without changing the
 * data that follows them, which yields inconsistent files on request.
 */
#include "tests/support/writers/LmkWriter.h"

#include <cstring>
#include <stdexcept>

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {
namespace {

// Emits the low bytes of value, highest first: 0x1234 with bytes = 2 gives 12 34. With bytes = 2
// the upper half of value is dropped.
void LmkBigEndian(ByteWriter& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.U8(static_cast<uint8_t>(value >> (8 * i)));
}

void LmkFloat(ByteWriter& out, float value) {
    uint32_t bits = 0;
    // Copies the bit pattern, so the float goes out through the same byte order as the integers.
    std::memcpy(&bits, &value, sizeof bits);
    LmkBigEndian(out, bits, 4);
}

// A stated count from 0 to 65535 wins over the real one, and -1 selects the real one. The real
// size is range-checked only when it is the one written.
uint16_t LmkCount(int32_t stated, size_t real) {
    if (stated < -1 || stated > 0xFFFF) throw std::invalid_argument("LMK: stated count out of range");
    if (stated >= 0) return static_cast<uint16_t>(stated);
    if (real > 0xFFFF) throw std::invalid_argument("LMK: more than 65535 entries");
    return static_cast<uint16_t>(real);
}

// Texture corners are assigned by position, so corners must start at the picture's lower left and
// go round: v is 1 for the first two and 0 for the last two.
LmkPolygonDef LmkQuad(uint16_t material, const float (&corners)[4][3]) {
    static constexpr float kUv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    LmkPolygonDef quad;
    quad.material = material;
    for (int i = 0; i < 4; ++i)
        quad.vertices.push_back(LmkVertexDef{corners[i][0], corners[i][1], corners[i][2], kUv[i][0], kUv[i][1]});
    return quad;
}

}  // namespace

std::vector<uint8_t> WriteLmk(const LmkModelDef& model) {
    ByteWriter out;
    LmkBigEndian(out, model.magic, 4);
    LmkBigEndian(out, model.version, 4);
    LmkBigEndian(out, LmkCount(model.statedPolygonCount, model.polygons.size()), 2);
    for (const LmkPolygonDef& polygon : model.polygons) {
        LmkBigEndian(out, polygon.tag, 2);
        LmkBigEndian(out, polygon.material, 2);
        LmkBigEndian(out, LmkCount(polygon.statedVertexCount, polygon.vertices.size()), 2);
        for (const LmkVertexDef& v : polygon.vertices) {
            for (float f : {v.x, v.y, v.z, v.u, v.v}) LmkFloat(out, f);
        }
    }
    // Ends the file here without even a material count, so statedMaterialCount has no effect in
    // that case.
    if (!model.writeMaterials) return out.Data();
    LmkBigEndian(out, LmkCount(model.statedMaterialCount, model.materials.size()), 2);
    for (const LmkMaterialDef& material : model.materials) {
        LmkBigEndian(out, material.colour, 4);
        // The length includes the closing zero: "wall" is stated as 5 and takes 5 bytes.
        const size_t length = material.name.empty() ? 0 : material.name.size() + 1;
        LmkBigEndian(out, LmkCount(material.statedNameLength, length), 2);
        if (length > 0) out.Str(material.name).U8(0);
        LmkBigEndian(out, material.param1, 4);
        LmkBigEndian(out, material.param2, 4);
    }
    return out.Data();
}

LmkModelDef UnitCubeModel(float side, uint32_t colour) {
    const float h = side / 2, s = side;
    const float faces[6][4][3] = {
        {{-h, s, -h}, {-h, s, h}, {h, s, h}, {h, s, -h}},  // top
        {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}},  // bottom
        {{h, 0, -h}, {h, s, -h}, {h, s, h}, {h, 0, h}},    // east
        {{-h, 0, -h}, {-h, 0, h}, {-h, s, h}, {-h, s, -h}},  // west
        {{-h, 0, h}, {h, 0, h}, {h, s, h}, {-h, s, h}},    // south
        {{-h, 0, -h}, {-h, s, -h}, {h, s, -h}, {h, 0, -h}},  // north
    };
    LmkModelDef model;
    for (const auto& face : faces) model.polygons.push_back(LmkQuad(0, face));
    model.materials.push_back(LmkMaterialDef{colour, "", -1, 0, 0});
    return model;
}

LmkModelDef TwoQuadModel(float side, const std::string& wallTexture, const std::string& roofTexture) {
    const float h = side / 2, s = side;
    const float wall[4][3] = {{-h, 0, h}, {h, 0, h}, {h, s, h}, {-h, s, h}};
    const float roof[4][3] = {{-h, s, -h}, {-h, s, h}, {h, s, h}, {h, s, -h}};
    LmkModelDef model;
    model.polygons.push_back(LmkQuad(0, wall));
    model.polygons.push_back(LmkQuad(1, roof));
    // The order of the materials matters: the wall quad refers to index 0 and the roof quad to
    // index 1.
    model.materials.push_back(LmkMaterialDef{0x07E0, wallTexture, -1, 1, 2});
    model.materials.push_back(LmkMaterialDef{0x001F, roofTexture, -1, 3, 4});
    return model;
}

}  // namespace testsupport
