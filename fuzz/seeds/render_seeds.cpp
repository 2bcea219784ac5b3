// Seeds of the map rendering entries: MPL style files of each version layout the MPL
// writer makes, with icon pictures, text and area records; iso layers over the iso entry's
// view, whole, cut, with a deep tree, with a node beyond its point buffer and with tile
// offsets past the end; landmark models and landmark lists.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/seeds/SeedFolder.h"
#include "fuzz/FuzzFileSet.h"
#include "tests/support/MapLayerScene.h"
#include "tests/support/MiniMapFolder.h"
#include "tests/support/writers/BmpWriter.h"
#include "tests/support/writers/IsoLayerWriter.h"
#include "tests/support/writers/JunctionViewPictures.h"
#include "tests/support/writers/LmkWriter.h"
#include "tests/support/writers/MplWriter.h"
#include "tests/support/writers/PackedDibWriter.h"

namespace {

// A 3 x 2 picture as a packed DIB, which is a bitmap without the file header. Paletted depths
// store indices, 24 bits the colours themselves; both begin with 0x808000.
std::vector<uint8_t> SeedIcon(uint16_t bits) {
    testsupport::BmpImage image;
    image.width = 3;
    // Only the 24-bit icon has its top row first, which a DIB marks by a negative height. The
    // number of pixels is six either way.
    image.height = bits == 24 ? -2 : 2;
    image.bits = bits;
    if (bits <= 8) {
        image.palette = {0x808000, 0xFF0000, 0x00FF00, 0x0000FF};
        // Must equal the length of the palette. With a count of 0 a DIB would mean the full 16 or
        // 256 entries.
        image.coloursUsed = 4;
        image.pixels = {0, 1, 2, 3, 2, 1};
    } else {
        image.pixels = {0x808000, 0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0x808000};
    }
    return testsupport::WritePackedDib(image);
}

// The contents of both blocks are filled in whatever hasBlocks says; the flag is passed on to the
// writer with them.
testsupport::MplFile SeedStyle(uint32_t version, uint8_t hasBlocks) {
    testsupport::MplFile mpl;
    mpl.version = version;
    mpl.hasBlocks = hasBlocks;
    mpl.block1 = {1, 2, 3};
    mpl.block2 = {4};
    mpl.backgroundColour = 0x00E0F0F0;
    for (uint16_t id : {1010, 1020, 1100, 1400}) {
        testsupport::MplLineRecord line;
        line.id = id;
        line.width = 5;
        // Gives each line its own colour within 24 bits: id 1010 gives 0x03EE0E, and the largest
        // product, for 1400, is 357000.
        line.colour = 0x0000FF * id;
        line.innerWidth = id == 1100 ? 3 : 0;
        line.detailLimit = 2.0f;
        line.displayLimit = id == 1400 ? 0.0f : 400.0f;
        mpl.lines.records.push_back(line);
    }
    // Id 1020 is also a line and 3000 also a text, so the same id occurs in different tables.
    for (uint16_t id : {1020, 3000, 3001}) {
        testsupport::MplIconRecord icon;
        icon.id = id;
        icon.detailLimit = 3.0f;
        // One icon for each depth: 3000 has 4 bits, 3001 has 8 and 1020 has 24. Only 3001 has a
        // mask as well.
        icon.image = SeedIcon(id == 3000 ? 4 : id == 3001 ? 8 : 24);
        if (id == 3001) icon.mask = SeedIcon(8);
        mpl.icons.records.push_back(icon);
    }
    testsupport::MplTextRecord text;
    text.id = 3000;
    text.faceName = u"Tahoma";
    text.count = 12;
    text.size = -12.0f;
    text.styleBits = 3;
    mpl.texts.records = {text};
    testsupport::MplAreaRecord area;
    area.id = 2130;
    area.colour = 0xFF8000;
    area.extra = 1;
    mpl.areas.records = {area};
    return mpl;
}

// 2 x 2 tiles round the centre of the iso entry's view (millionths of a degree), each a
// square holding a nested square.
testsupport::IsoLayerDef SeedIsoLayer() {
    constexpr int32_t kCentreX = 8501000, kCentreY = 49501000, kHalf = 2000;
    testsupport::IsoLayerDef def;
    def.x0 = kCentreX - kHalf;
    def.y0 = kCentreY - kHalf;
    def.x1 = kCentreX + kHalf;
    def.y1 = kCentreY + kHalf;
    // One more than half the extent, so that two tiles cover both borders. The right border lies
    // 4000 from x0, and 4000 / 2001 gives column 1; with a width of 2000 it would fall into a
    // third column that doesn't exist.
    def.tileWidth = kHalf + 1;
    def.tileHeight = kHalf + 1;
    def.colours = {0xB0E0B0, 0x80B080, 0x406040};
    // Tiles are stored row by row. A square starts 100 inside its tile and is 1800 in size, so it
    // ends at 1900 of 2001 and touches no neighbour. The last argument alternates like a
    // chessboard: 1, 2, 2, 1.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            def.tiles.push_back(testsupport::IsoSquare(def.x0 + c * def.tileWidth + 100, def.y0 + r * def.tileHeight + 100,
                                                       kHalf - 200, static_cast<int16_t>(1 + (r + c) % 2)));
    return def;
}

void AddIsoSeeds(seeds::SeedFolder& out) {
    const testsupport::IsoLayerDef whole = SeedIsoLayer();
    const std::vector<uint8_t> bytes = testsupport::WriteIsoLayer(whole);
    out.Add("iso_layer", "tiles", bytes);
    // Only the last 20 bytes go, so the start of the file stays intact and the loss shows when the
    // end is read.
    out.Add("iso_layer", "cut", std::vector<uint8_t>(bytes.begin(), bytes.begin() + bytes.size() - 20));
    // A chain of nested squares twelve deep under the first tile.
    testsupport::IsoLayerDef deep = whole;
    // Built from the inside out: the nested square of the first tile is the innermost node, and
    // each pass wraps the chain so far in another copy of it. Twelve passes put twelve squares
    // above the innermost one.
    testsupport::IsoNodeDef chain = whole.tiles[0].children[0];
    for (int depth = 0; depth < 12; ++depth) {
        testsupport::IsoNodeDef parent = whole.tiles[0].children[0];
        parent.children = {chain};
        chain = parent;
    }
    deep.tiles[0].children = {chain};
    out.Add("iso_layer", "deep", testsupport::WriteIsoLayer(deep));
    testsupport::IsoLayerDef small = whole;
    // A square has four corners, so two points can't hold even one outline.
    small.pointBuffer = 2;
    out.Add("iso_layer", "point-buffer", testsupport::WriteIsoLayer(small));
    testsupport::IsoLayerDef far = whole;
    // One offset for each of the four tiles. The second is only 7 below the largest signed 32-bit
    // number, so adding 8 to it would already overflow.
    far.offsets = {8192, 0x7FFFFFF8, 8192 * 64, 8200};
    out.Add("iso_layer", "offsets", testsupport::WriteIsoLayer(far));
}

void AddLandmarkSeeds(seeds::SeedFolder& out) {
    testsupport::LmkModelDef noMaterials = testsupport::UnitCubeModel();
    noMaterials.writeMaterials = false;
    // The materials are absent from the file only in the last model; the first two leave the
    // writer's setting alone.
    const std::pair<const char*, testsupport::LmkModelDef> models[] = {
        {"cube", testsupport::UnitCubeModel(2.0f)},
        {"textured", testsupport::TwoQuadModel(3.0f, "t\\wall.png", "")},
        {"no-materials", noMaterials},
    };
    for (const auto& [name, model] : models) {
        const std::vector<uint8_t> bytes = testsupport::WriteLmk(model);
        out.Add("landmark_model", name, bytes);
        out.Add("landmark_model", std::string(name) + "-cut",
                std::vector<uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2));
    }
    // The second section lacks the country, city, original name and position that the first has,
    // and names its object through the parent folder.
    out.Add("landmark_list", "two",
            "[OBJECT_COUNT]\r\nOBJECT_COUNT=2\r\n[VISIBILITY_THRESHOLD]\r\nVISIBILITY_THRESHOLD=25.5\r\n"
            "[0]\r\nCOUNTRY=A\r\nCITY=B\r\nORIG_NAME=C\r\nOBJECT_NAME=cube.lmk\r\nICON_NAME=icon.png\r\n"
            "OBJECT_POS_X=8000000\r\nOBJECT_POS_Y=50000000\r\n"
            "[1]\r\nOBJECT_NAME=..\\cube.lmk\r\nICON_NAME=missing.png\r\n");
    // The count claims 99999 objects but a single section follows, so sections have to be looked
    // up without relying on the count.
    out.Add("landmark_list", "claims-more", "[OBJECT_COUNT]\r\nOBJECT_COUNT=99999\r\n[0]\r\nICON_NAME=icon.png\r\n");
}

// Junction views: the control block (record, mirror flag, layout, view size) and the test
// picture set, whole, cut, mirrored with far origins, and without a background.
void JunctionViews(seeds::SeedFolder& out) {
    const testsupport::JunctionViewPictures pictures;
    const std::vector<uint8_t> file = pictures.Build();
    const auto add = [&](const std::string& name, std::vector<int32_t> control, std::vector<uint8_t> bytes) {
        std::vector<uint8_t> seed;
        // Each number becomes four bytes, the lowest first, so the eleven numbers take 44 bytes
        // and the pictures begin right after. The cast to unsigned makes -1 four bytes of 0xFF.
        for (int32_t v : control)
            for (int shift = 0; shift < 32; shift += 8) seed.push_back(static_cast<uint8_t>(uint32_t(v) >> shift));
        seed.insert(seed.end(), bytes.begin(), bytes.end());
        out.Add("junction_view_compose", name, seed);
    };
    // Width in the low 16 bits, height in the high 16: 480 x 272.
    const int32_t size = 480 | (272 << 16);
    add("whole", {0, pictures.Road(), pictures.Second(), pictures.Third(), -1, 0, 0, 0, 0, 0, size}, file);
    // The numbers after the picture offsets include values far outside the view, such as 5000, and
    // ones that nearly leave it: 470 is 10 short of the width, and -262 is 10 short of the height.
    add("mirrored-far", {1, pictures.Road(), -1, pictures.Third(), pictures.Extra(), 1, -300, 5000, 470, -262, size}, file);
    add("narrow", {2, pictures.Road(), pictures.Second(), pictures.Edge(), pictures.Extra(), 0, 40, 30, 0, 0, size}, file);
    add("no-background", {9, pictures.Edge(), pictures.Second(), pictures.Third(), -1, 0x20408001, 0, 0, 0, 0, 64 | (48 << 16)},
        file);
    // Second is a byte offset into the file and here also the new length, so the control block
    // names a picture that starts exactly at the end.
    add("cut", {0, pictures.Road(), pictures.Second(), pictures.Third(), -1, 0, 0, 0, 0, 0, size},
        std::vector<uint8_t>(file.begin(), file.begin() + pictures.Second()));
}

// Opening the render map: the mini map with two levels and their day and night styles, with
// sky bitmaps, as a folder and as an archive (the last byte), with a level whose database is
// missing, a level file of damaged lines, and styles cut short.
std::vector<uint8_t> RenderMapInput(const testsupport::MiniMapFolder& map, uint8_t options) {
    std::vector<uint8_t> input = fuzzinput::FileSetBuilder().AddFiles(map.Files()).Bytes();
    input.push_back(options);
    return input;
}

void RenderMapOpenings(seeds::SeedFolder& out) {
    // Ends inside [PDA_Profile], so text appended to it continues that section until a new heading
    // comes.
    const std::string levels =
        "[PDA_Profile]\r\nLevel_0=europe.rid\r\nDay_Style_0=day.mpl\r\nNight_Style_0=night.mpl\r\nResolution_0=10\r\n"
        "Level_1=europe.rid\r\nDay_Style_1=day.mpl\r\nNight_Style_1=night.mpl\r\nResolution_1=100\r\n";
    testsupport::MiniMapFolder map;
    map.levels = levels + "[SKY_Profile]\r\nDay_Bitmap=sky_day.bmp\r\nNight_Bitmap=sky_night.bmp\r\n";
    map.extraFiles["day.mpl"] = testsupport::WriteMpl(rendertest::TestStyle());
    testsupport::MplFile night = rendertest::TestStyle();
    night.backgroundColour = 0x202020;
    map.extraFiles["night.mpl"] = testsupport::WriteMpl(night);
    testsupport::BmpImage sky;
    sky.width = 8;
    sky.height = 4;
    // 8 x 4 pixels; the count has to follow the two sizes above.
    sky.pixels.assign(32, 0x4080C0);
    map.extraFiles["sky_day.bmp"] = testsupport::WriteBmp(sky);
    out.Add("render_map_open", "folder", RenderMapInput(map, 0));
    out.Add("render_map_open", "archive-night", RenderMapInput(map, 1 | 8));
    testsupport::MiniMapFolder missing = map;
    // Appends to levels and not to map.levels, which ends in [SKY_Profile]: the third level would
    // land in that section. This seed therefore has no sky section, though the picture is still in
    // the folder.
    missing.levels = levels + "Level_2=gone.rid\r\nResolution_2=1000\r\n";
    out.Add("render_map_open", "missing-level", RenderMapInput(missing, 2));
    testsupport::MiniMapFolder damaged = map;
    // Replaces the whole level text while the files of the copy stay: a negative resolution, empty
    // names, and 99999999999, which is more than 32 bits hold.
    damaged.levels = "[PDA_Profile]\r\nLevel_0=europe.rid\r\nResolution_0=-5\r\nDay_Style_0=\r\nLevel_1=\r\n"
                     "Resolution_1=99999999999\r\n[ISO_Profile]\r\nIso_0=x.iso\r\nIso_Resolution_0=0\r\n";
    const std::vector<uint8_t> style = testsupport::WriteMpl(rendertest::TestStyle());
    // Only the day style is cut, to its first third; the night style remains whole.
    damaged.extraFiles["day.mpl"] = std::vector<uint8_t>(style.begin(), style.begin() + style.size() / 3);
    out.Add("render_map_open", "damaged", RenderMapInput(damaged, 1));
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    JunctionViews(out);
    for (uint32_t version : {6u, 7u, 8u, 9u}) {
        for (uint8_t hasBlocks : {0, 1}) {
            // Version 6 is made without blocks only. That leaves seven combinations, and with the
            // cut ones fourteen seeds.
            if (version < 7 && hasBlocks) continue;
            const std::vector<uint8_t> bytes = testsupport::WriteMpl(SeedStyle(version, hasBlocks));
            // std::to_string turns the uint8_t into an int first, so the name gets the digit 0 or
            // 1 and not a control character, as in "v7-blocks1".
            const std::string name = "v" + std::to_string(version) + "-blocks" + std::to_string(hasBlocks);
            out.Add("style_file", name, bytes);
            out.Add("style_file", name + "-cut", std::vector<uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2));
        }
    }
    AddIsoSeeds(out);
    AddLandmarkSeeds(out);
    RenderMapOpenings(out);
    return out.Finish();
}
