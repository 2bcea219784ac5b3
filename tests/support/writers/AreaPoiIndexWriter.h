#pragma once
// Writes per-area POI index files: one block per area (32-bit count, a further 32-bit word
// unless the header is short, then the entries), and remembers each block's offset.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

struct AreaPoiEntry {
    uint16_t flags = 0;  // bits 0-3 separator marks, bits 4-7 the name part
    uint16_t code = 0;
    uint32_t id = 0;
    std::string name;  // at most 255 bytes
};

class AreaPoiIndexWriter {
public:
    bool shortHeader = false;
    // Bytes written before the first block.
    uint32_t leadingBytes = 16;

    void AddArea(int32_t areaId, std::vector<AreaPoiEntry> entries) { areas_[areaId] = std::move(entries); }
    // The file; offsets receives each area's block offset.
    std::vector<uint8_t> Build(std::map<int32_t, uint32_t>& offsets) const;

private:
    std::map<int32_t, std::vector<AreaPoiEntry>> areas_;
};

}  // namespace testsupport
