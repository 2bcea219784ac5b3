#pragma once
// LMK landmark model files: big-endian, "LMKF", version 100, polygons of 3 or 4 vertices
// (x, y, z, u, v as floats), then the materials (RGB565 colour, texture name, two kit
// parameters).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/landmarks/FixGeometry.h"
#include "engine/render/landmarks/LandmarkPrimitive.h"

struct LmkPolygon {
    uint16_t ordinal = 0;  // place in the file
    uint16_t tag = 0;
    uint16_t material = 0;
    std::vector<FixVec3> vertices;  // scaled
    std::vector<TexCoord> texCoords;
};

struct LmkMaterial {
    std::optional<std::string> name;  // the texture file, in the device's 8-bit code page
    uint32_t colour = 0;
    uint32_t param1 = 0;
    uint32_t param2 = 0;
};

struct LmkFileData {
    std::vector<LmkPolygon> polygons;
    std::vector<LmkMaterial> materials;
};

constexpr uint32_t kLmkMagic = 0x4C4D4B46;  // "LMKF"
constexpr uint32_t kLmkVersion = 100;

class LandmarkObkectLoader {
public:
    // Mode 0 reads the materials too, mode 1 skips them. The factor (16.16) scales x, y and
    // z. Without polygons the result stays empty; every problem goes to the kit's debug
    // print.
    [[nodiscard]] static bool Load(const std::wstring& path, LmkFileData* result, int32_t factor, int32_t mode);
    // The same over the file's bytes; `path` only names the file in the messages.
    [[nodiscard]] static bool Parse(const std::vector<uint8_t>& bytes, const std::wstring& path, LmkFileData& result,
                                    int32_t factor, int32_t mode);
};
