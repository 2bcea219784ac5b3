#pragma once
// Writes a names file (".nam"): name records of (length, 8-bit text, kind) segments closed
// by the end marker, packed into 8192-byte blocks that no record crosses. A record's
// reference is (block << 13) | offset.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct NameSegment {
    std::string text;
    uint8_t kind = 0;
};

class NameFileWriter {
public:
    static constexpr uint32_t kBlockSize = 8192;

    char endFlag = '|';

    // The reference of the new record.
    int32_t Add(const std::vector<NameSegment>& segments);
    int32_t Add(const std::string& text, uint8_t kind = 0) { return Add({{text, kind}}); }
    // Bytes as given (damaged records); starts a new block when they do not fit the current one
    // and fit a block at all.
    int32_t AddRaw(const std::vector<uint8_t>& bytes);
    // Fills the rest of the current block, so the next record starts a block.
    void EndBlock();
    const std::vector<uint8_t>& Build() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace testsupport
