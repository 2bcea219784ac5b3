/*
 * Reads an LMK model in one forward pass: magic, version, polygons and, in mode 0, materials. Load
 * fetches the file's bytes and passes them to Parse, which moves a single cursor through them.
 * Nothing is found by offset, so each reader must consume exactly its own record or every later
 * field is misread. Damage discards whatever was read before it, so the outcome is either a model
 * with at least one polygon or an empty result.
 */
#include "engine/render/landmarks/LmkFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/landmarks/LandmarkFiles.h"
#include "foundation/files/IDataFile.h"
#include "platform/ByteReader.h"
#include "platform/kit/KitTrace.h"

namespace {

constexpr uint16_t kMinPolygonVertices = 3;
constexpr uint16_t kMaxPolygonVertices = 4;
// Five 4-byte floats: x, y, z, u, v.
constexpr size_t kLmkVertexBytes = 20;

// The file's big-endian fields through the one cursor.
class LmkCursor {
public:
    explicit LmkCursor(const std::vector<uint8_t>& bytes) : reader_(bytes.data(), bytes.size()) {}
    bool U16(uint16_t& out) {
        uint16_t v = 0;
        if (!reader_.ReadU16LE(v)) return false;
        // The reader assembles little-endian values, so the bytes are swapped: 4C 4D arrives as
        // 0x4D4C and leaves as 0x4C4D.
        out = static_cast<uint16_t>((v >> 8) | (v << 8));
        return true;
    }
    bool U32(uint32_t& out) {
        uint32_t v = 0;
        if (!reader_.ReadU32LE(v)) return false;
        out = __builtin_bswap32(v);
        return true;
    }
    bool Float(float& out) {
        uint32_t bits = 0;
        if (!U32(bits)) return false;
        static_assert(sizeof(float) == sizeof(uint32_t));
        // Copies the bit pattern; reading the integer through a float pointer would break the
        // aliasing rules.
        __builtin_memcpy(&out, &bits, sizeof out);
        return true;
    }
    bool U8(uint8_t& out) { return reader_.ReadU8(out); }
    bool Skip(size_t count) { return reader_.Skip(count); }
    size_t Remaining() const { return reader_.Remaining(); }

private:
    ByteReader reader_;
};

// value * 65536 truncated; NaN is 0 and values past 32 bits stop at its ends.
int32_t FloatToFix(float value) {
    const double scaled = static_cast<double>(value) * 65536.0;
    // NaN has to go first: it fails both comparisons below and would reach the cast, which is
    // undefined for it. The range tests guard the same cast, so 1.5 gives 98304 and 40000.0 stops
    // at the upper end.
    if (std::isnan(scaled)) return 0;
    if (scaled <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (scaled >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(scaled);
}

void Report(const std::wstring& text) { kit::KitTrace::DebugPrint(text); }

void ReportDamaged(const std::wstring& path) {
    Report(L"### LandmarkObkectLoader: The given LMK-File \"" + path + L"\" is damaged");
}

// Vertex counts other than 3 and 4 are skipped (false with the cursor behind the polygon).
bool ReadPolygon(LmkCursor& in, int32_t factor, LmkPolygon& polygon, bool& complete) {
    // Together with the return value this tells three outcomes apart: true is a polygon, false
    // with complete set is one skipped, and false without it is a file that ended too early.
    complete = false;
    uint16_t count = 0;
    if (!in.U16(polygon.tag) || !in.U16(polygon.material) || !in.U16(count)) return false;
    if (count < kMinPolygonVertices || count > kMaxPolygonVertices) {
        // The vertices still have to be passed over to reach the next polygon: a count of 5 skips
        // 100 bytes, a count of 0 none.
        complete = in.Skip(size_t{count} * kLmkVertexBytes);
        return false;
    }
    polygon.vertices.resize(count);
    polygon.texCoords.resize(count);
    for (uint16_t i = 0; i < count; ++i) {
        float f[5];
        for (float& value : f)
            if (!in.Float(value)) return false;
        // Only the position is scaled; the texture coordinates keep the file's values.
        for (int c = 0; c < 3; ++c) polygon.vertices[i][c] = gfx::Mul16(FloatToFix(f[c]), factor);
        polygon.texCoords[i] = TexCoord{FloatToFix(f[3]), FloatToFix(f[4])};
    }
    complete = true;
    return true;
}

// The name is a line of at most length - 1 characters, ended by a zero, a line feed or a
// carriage return (which takes the byte after it along).
bool ReadMaterialName(LmkCursor& in, uint16_t length, std::string& name) {
    // The length includes the terminator and is a ceiling, not a field size: with length 6 up to 5
    // characters are taken, and an earlier terminator ends the name with the next field right
    // behind it.
    while (name.size() + 1 < length) {
        uint8_t c = 0;
        if (!in.U8(c)) return false;
        if (c == 0 || c == '\n') return true;
        if (c == '\r') return in.Skip(1);
        name.push_back(static_cast<char>(c));
    }
    // A name of full length still has its terminator to consume. Its value matters only for a
    // carriage return, which brings one more byte.
    uint8_t end = 0;
    if (!in.U8(end)) return false;
    return end == '\r' ? in.Skip(1) : true;
}

bool ReadMaterial(LmkCursor& in, LmkMaterial& material) {
    uint16_t length = 0;
    if (!in.U32(material.colour) || !in.U16(length)) return false;
    // Length 0 means that no name bytes follow, and the name stays unset, which differs from a
    // name that is present but empty.
    if (length > 0) {
        std::string name;
        if (!ReadMaterialName(in, length, name)) return false;
        material.name = std::move(name);
    }
    return in.U32(material.param1) && in.U32(material.param2);
}

}  // namespace

bool LandmarkObkectLoader::Parse(const std::vector<uint8_t>& bytes, const std::wstring& path, LmkFileData& result,
                                 int32_t factor, int32_t mode) {
    // Cleared before the first check, so that a rejected file cannot leave an earlier model
    // behind.
    result = LmkFileData{};
    LmkCursor in(bytes);
    uint32_t magic = 0, version = 0;
    if (!in.U32(magic) || magic != kLmkMagic) {
        Report(L"### LandmarkObkectLoader: The given File \"" + path + L"\" is not an LMK File");
        return false;
    }
    if (!in.U32(version) || version != kLmkVersion) {
        Report(L"### LandmarkObkectLoader: The given LMK-File \"" + path + L"\" has a wrong Version");
        return false;
    }
    uint16_t polygonCount = 0;
    if (!in.U16(polygonCount)) {
        ReportDamaged(path);
        return false;
    }
    // Never more than the block could hold.
    result.polygons.reserve(std::min<size_t>(polygonCount, in.Remaining() / 6));
    for (uint16_t i = 0; i < polygonCount; ++i) {
        LmkPolygon polygon;
        // The place in the file, not in the vector: if the second of three polygons is skipped,
        // the ordinals kept are 0 and 2.
        polygon.ordinal = i;
        bool complete = false;
        if (ReadPolygon(in, factor, polygon, complete)) {
            result.polygons.push_back(std::move(polygon));
        } else if (!complete) {
            result = LmkFileData{};
            ReportDamaged(path);
            return false;
        }
    }
    // The materials lie behind the last polygon, so they can be read only once the loop above has
    // consumed them all.
    if (mode == 0) {
        uint16_t materialCount = 0;
        bool ok = in.U16(materialCount);
        for (uint16_t j = 0; ok && j < materialCount; ++j) {
            LmkMaterial material;
            ok = ReadMaterial(in, material);
            if (ok) result.materials.push_back(std::move(material));
        }
        if (!ok) {
            result = LmkFileData{};
            ReportDamaged(path);
            return false;
        }
    }
    // Materials without a polygon are dropped as well, and the call returns false.
    if (result.polygons.empty()) result = LmkFileData{};
    return !result.polygons.empty();
}

bool LandmarkObkectLoader::Load(const std::wstring& path, LmkFileData* result, int32_t factor, int32_t mode) {
    if (result == nullptr) return false;
    *result = LmkFileData{};
    std::vector<uint8_t> bytes;
    {
        // The inner block releases the file before parsing starts; the bytes are all that is
        // needed from here on.
        const std::unique_ptr<IDataFile> file = OpenLandmarkFile(path, true);
        if (!file || !ReadLandmarkFile(*file, bytes)) {
            Report(L"### File \"" + path + L"\" could not open");
            return false;
        }
    }
    return Parse(bytes, path, *result, factor, mode);
}
