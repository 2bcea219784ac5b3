#pragma once
// Writers of the map zone files: the tile sets and cost matrix "2.ars" (byte-exact) and the
// zone text "zonedef.zdf".
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class ArsFileWriter {
public:
    // Costs start as 0xFFFFFFFF (no connection), tile sets empty.
    ArsFileWriter(uint32_t bytesPerSet, uint32_t zoneCount);

    ArsFileWriter& Cost(uint32_t from, uint32_t to, uint32_t cost);
    // Tile t is bit 7 - t % 8 of byte t / 8.
    ArsFileWriter& Tile(uint32_t zone, uint32_t tile);
    // Header values other than the real ones, for corrupted files.
    ArsFileWriter& StatedHeader(uint32_t bytesPerSet, uint32_t zoneCount);

    std::vector<uint8_t> Bytes() const;

private:
    uint32_t bytesPerSet_;
    uint32_t zoneCount_;
    uint32_t statedBytesPerSet_;
    uint32_t statedZoneCount_;
    std::vector<uint32_t> costs_;
    std::vector<uint8_t> sets_;
};

struct ZoneRectDef {
    float inner[4] = {0, 0, 0, 0};  // x0, y0, x1, y1
    float outer[4] = {0, 0, 0, 0};
};

struct SwitchLineDef {
    int from = 0;
    int to = 0;
    std::string items;  // "0,1,3"
};

// One value per line, as the map data lay it out.
std::string ZoneDefText(const std::vector<ZoneRectDef>& zones, const std::vector<SwitchLineDef>& lines,
                        const std::string& header = "S:");

}  // namespace testsupport
