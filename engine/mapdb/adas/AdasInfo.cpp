/*
 * Decodes one ADAS record into an attribute word, a text block and a reference block. The
 * constructor does the cutting and copies what it needs, so the record may go afterwards. The
 * getters then pick bits from the word or walk the copied blocks, matching them against the sorted
 * signs. Missing or short parts leave their defaults.
 */
#include "engine/mapdb/adas/AdasInfo.h"

#include <algorithm>
#include <new>
#include <utility>

#include "engine/mapdb/adas/AdasTextIterator.h"
#include "foundation/util/ByteReader.h"

namespace {

constexpr uint32_t kWordValid = 0x1u;
constexpr uint32_t kHasText = 0x2u;
constexpr uint32_t kHasReferences = 0x4u;
// Four bytes of key, four of presence bits and four of attribute word. The word keeps its place
// even when its presence bit is clear.
constexpr size_t kBlocksStart = 12;
constexpr size_t kTextBlockSize = 96;
constexpr size_t kReferenceSize = 6;

// A block of a 16-bit byte length at offset, cut to what the record holds.
std::vector<uint8_t> ReadBlock(const uint8_t* record, uint32_t size, size_t offset) {
    // Also keeps the unsigned subtraction below from wrapping.
    if (offset >= size) return {};
    ByteReader reader(record + offset, size - offset);
    uint16_t length = 0;
    if (!reader.ReadU16LE(length)) return {};
    // Cannot wrap, because the length field was read and so at least two bytes were there.
    const size_t available = size - offset - 2;
    const size_t n = std::min<size_t>(length, available);
    return std::vector<uint8_t>(record + offset + 2, record + offset + 2 + n);
}

}  // namespace

AdasInfo::AdasInfo(const uint8_t* record, uint32_t size, std::vector<SignEnumEntry> signs)
    : signs_(std::move(signs)) {
    ByteReader reader(record, size);
    uint32_t presence = 0;
    uint32_t word = 0;
    if (!reader.Skip(4) || !reader.ReadU32LE(presence)) return;
    if ((presence & kWordValid) != 0 && reader.ReadU32LE(word)) word_ = word;
    size_t references = kBlocksStart;
    if ((presence & kHasText) != 0) {
        text_ = ReadBlock(record, size, kBlocksStart);
        // The text block has a fixed room of 96 bytes, length field included.
        if (text_.size() > kTextBlockSize - 2) text_.resize(kTextBlockSize - 2);
        // The references follow the text's full room, however short the text is: they start at
        // byte 108 with a text block and at byte 12 without one.
        references = kBlocksStart + kTextBlockSize;
    }
    if ((presence & kHasReferences) != 0) {
        hasReferences_ = true;
        references_ = ReadBlock(record, size, references);
    }
}

int32_t AdasInfo::GetSignedValue() const {
    if (!HasSignedValue()) return 0;
    // Eight bits with an offset of 100, giving -100 to 155: a stored 85 means -15. As 0 is a
    // possible value too, HasSignedValue tells it from an absent one.
    return static_cast<int32_t>(word_ >> 20 & 0xFFu) - 100;
}

void AdasInfo::GetGroupEntries(std::list<AdasGroupEntry>& out) const {
    const uint32_t group = word_ >> 28 & 0x3u;
    if (group == 0) return;
    AdasGroupEntry entry;
    entry.group = static_cast<int32_t>(group);
    entry.flag = static_cast<int32_t>(word_ >> 30 & 1u);
    // The list is sorted by code, so the front is the lowest. Without signs the code stays 0.
    if ((word_ >> 31) != 0 && !signs_.empty()) entry.signCode = signs_.front().code;
    out.push_back(entry);
}

void AdasInfo::GetSignReferences(std::list<AdasSignRef>& out) const {
    if (!hasReferences_) return;
    ByteReader reader(references_.data(), references_.size());
    // Six bytes a reference, the last two skipped; an incomplete one at the end is ignored. The
    // entries are appended, and out is not cleared.
    for (size_t i = 0; i + kReferenceSize <= references_.size(); i += kReferenceSize) {
        uint16_t value = 0;
        uint16_t sign = 0;
        if (!reader.ReadU16LE(value) || !reader.ReadU16LE(sign) || !reader.Skip(2)) break;
        AdasSignRef ref;
        ref.flag = sign >> 15;
        ref.value = value;
        const int32_t code = sign & 0x7FFF;
        // Takes the first sign whose code is not below the wanted one, which needs the sorted
        // list. With signs 10 and 20, code 15 finds 20, and code 21 finds none and leaves -1.
        const auto found = std::find_if(signs_.begin(), signs_.end(),
                                        [code](const SignEnumEntry& e) { return e.code >= code; });
        if (found != signs_.end()) {
            ref.enumeration = found->value;
            ref.enumerationFlag = found->flag ? 1 : 0;
        }
        out.push_back(ref);
    }
}

AdasTextIteratorPtr AdasInfo::GetTextEntries() const {
    // The iterator gets its own copy of the block and may outlive this object.
    return AdasTextIteratorPtr(new (std::nothrow) AdasTextIterator(text_));
}
