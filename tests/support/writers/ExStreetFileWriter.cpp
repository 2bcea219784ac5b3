#include "tests/support/writers/ExStreetFileWriter.h"

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

std::vector<uint8_t> ExStreetChainFile(const std::vector<ExStreetBlock>& blocks, size_t size) {
    std::vector<uint8_t> out(size, 0);
    for (const ExStreetBlock& b : blocks) {
        ByteWriter w;
        w.U32(b.key).U32(b.value).U32(b.next);
        const std::vector<uint8_t>& bytes = w.Data();
        for (size_t i = 0; i < bytes.size() && b.offset + i < out.size(); ++i) out[b.offset + i] = bytes[i];
    }
    return out;
}

std::vector<uint8_t> ExStreetTableFile(const std::vector<std::pair<uint32_t, uint32_t>>& pairs, uint32_t tableOffset) {
    ByteWriter w;
    w.U32(tableOffset).PadTo(tableOffset);
    for (const auto& [key, offset] : pairs) w.U32(key).U32(offset);
    return w.Data();
}

}  // namespace testsupport
