#pragma once
// LMK landmark model files, big-endian: "LMKF", version 100, the polygon count and the
// polygons (tag, material, vertex count, then x, y, z, u, v as floats per vertex), the
// material count and the materials (RGB565 colour in a 32-bit field, name length, the
// texture name with its closing zero byte, two kit parameters). Models are y-up with x
// east and z south; a polygon's front is the side its vertices run counter-clockwise on.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct LmkVertexDef {
    float x = 0, y = 0, z = 0, u = 0, v = 0;
};

struct LmkPolygonDef {
    uint16_t tag = 0;
    uint16_t material = 0;
    std::vector<LmkVertexDef> vertices;
    int32_t statedVertexCount = -1;  // -1: the true count
};

struct LmkMaterialDef {
    uint32_t colour = 0;  // RGB565 in the low half
    // Written with a closing zero byte; empty: name length 0 and no name.
    std::string name;
    int32_t statedNameLength = -1;  // -1: name.size() + 1, or 0 for no name
    uint32_t param1 = 0;
    uint32_t param2 = 0;
};

struct LmkModelDef {
    static constexpr uint32_t kMagic = 0x4C4D4B46;  // "LMKF"
    static constexpr uint32_t kVersion = 100;

    uint32_t magic = kMagic;
    uint32_t version = kVersion;
    std::vector<LmkPolygonDef> polygons;
    std::vector<LmkMaterialDef> materials;
    int32_t statedPolygonCount = -1;   // -1: the true counts
    int32_t statedMaterialCount = -1;
    bool writeMaterials = true;  // false ends the file after the polygons
};

std::vector<uint8_t> WriteLmk(const LmkModelDef& model);

// A cube of the given side standing on the ground at the origin (x and z from -side / 2
// to side / 2, y from 0 to side), six outward quads of material 0, one untextured
// material of the colour.
LmkModelDef UnitCubeModel(float side = 1.0f, uint32_t colour = 0xF800);
// A south-facing wall (material 0) and a roof over it (material 1), both quads of the
// given side, textured with the two names.
LmkModelDef TwoQuadModel(float side, const std::string& wallTexture, const std::string& roofTexture);

}  // namespace testsupport
