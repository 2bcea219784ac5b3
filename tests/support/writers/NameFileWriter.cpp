/*
 * Appends name records to one growing byte buffer and returns a reference to each. Add encodes
 * segments and leaves placement to AddRaw, which calls EndBlock when a record would cross a block
 * boundary.
 */
#include "tests/support/writers/NameFileWriter.h"

namespace testsupport {

int32_t NameFileWriter::Add(const std::vector<NameSegment>& segments) {
    std::vector<uint8_t> record;
    for (const NameSegment& s : segments) {
        record.push_back(static_cast<uint8_t>(s.text.size()));
        record.insert(record.end(), s.text.begin(), s.text.end());
        record.push_back(s.kind);
    }
    record.push_back(static_cast<uint8_t>(endFlag));
    return AddRaw(record);
}

int32_t NameFileWriter::AddRaw(const std::vector<uint8_t>& bytes) {
    const size_t used = bytes_.size() % kBlockSize;
    // With 8190 bytes used, a 5-byte record moves to the next block and gets reference 1 << 13 =
    // 8192. A record larger than a block is appended where the buffer stands.
    if (used != 0 && used + bytes.size() > kBlockSize && bytes.size() <= kBlockSize) EndBlock();
    const auto ref = static_cast<int32_t>(((bytes_.size() / kBlockSize) << 13) | (bytes_.size() % kBlockSize));
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return ref;
}

void NameFileWriter::EndBlock() {
    const size_t used = bytes_.size() % kBlockSize;
    if (used != 0) bytes_.resize(bytes_.size() + kBlockSize - used, 0);
}

}  // namespace testsupport
