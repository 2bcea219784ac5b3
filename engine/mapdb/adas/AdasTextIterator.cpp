/*
 * Walks a block of variable-length entries, each a 32-bit word, a 16-bit length and the text. The
 * walk starts on the first entry, so a caller tests IsValid, reads Current and then calls Next.
 * The position is the only thing that moves, and IsValid checks it against the block before a
 * read.
 */
#include "engine/mapdb/adas/AdasTextIterator.h"

#include <utility>

#include "foundation/util/ByteReader.h"

namespace {

constexpr size_t kEntryHeader = 6;

// The length field of the entry at position; false when the header passes the block.
bool EntryLength(const std::vector<uint8_t>& block, size_t position, uint16_t& length) {
    if (position >= block.size()) return false;
    ByteReader reader(block.data() + position, block.size() - position);
    return reader.Skip(4) && reader.ReadU16LE(length);
}

}  // namespace

AdasTextIterator::AdasTextIterator(std::vector<uint8_t> block) : block_(std::move(block)) {}

bool AdasTextIterator::IsValid() const {
    uint16_t length = 0;
    // A length of 0 is accepted as an entry without text and must be tested first, since length -
    // 1u would wrap.
    if (!EntryLength(block_, position_, length)) return false;
    // The text holds length - 1 bytes after the header.
    return length == 0 || position_ + kEntryHeader + (length - 1u) <= block_.size();
}

bool AdasTextIterator::Next() {
    uint16_t length = 0;
    if (!IsValid() || !EntryLength(block_, position_, length)) return false;
    // With length 5 the text takes bytes 6 to 9 and the next entry starts at byte 13. Once the
    // walk has ended the position no longer moves.
    position_ += static_cast<size_t>(length) + 8;
    return IsValid();
}

AdasTextEntry AdasTextIterator::Current() const {
    AdasTextEntry entry;
    if (!IsValid()) return entry;
    ByteReader reader(block_.data() + position_, block_.size() - position_);
    uint32_t word = 0;
    uint16_t length = 0;
    if (!reader.ReadU32LE(word) || !reader.ReadU16LE(length)) return entry;
    entry.low = static_cast<int32_t>(word & 0x3u);
    entry.middle = static_cast<int32_t>(word >> 2 & 0x3FFu);
    entry.high = static_cast<int32_t>(word >> 12 & 0x7u);
    // Written as i + 1 < length so that length 0 gives no characters. Bytes are widened one to
    // one, 0xE4 becoming U+00E4.
    for (uint32_t i = 0; i + 1 < length; ++i) {
        entry.text.push_back(static_cast<wchar_t>(block_[position_ + kEntryHeader + i]));
    }
    return entry;
}
