/*
 * Splits an attribute block into sections sized by its header word, and steps through sections of
 * path entries and of 16-bit conditions. A path entry that does not fit ends its iterator, and
 * Next does not resume it.
 */
#include "engine/mapdb/network/AttributeBlock.h"

#include "engine/mapdb/network/VehicleCode.h"

PathEntryIterator::PathEntryIterator(ByteReader section) : section_(section) {
    if (section_.Size() < 2) return;
    remaining_ = section_.Data()[0] & 0xF;
    Take();
}

void PathEntryIterator::Take() {
    entry_ = nullptr;
    if (remaining_ <= 0 || section_.Remaining() < 4) return;
    const uint8_t* p = section_.Data() + section_.Position();
    const int n = (p[1] & 0xF);
    // The first word has room for indexes 0 to 4, each further word for four more: n = 5 takes 1
    // word, 6 to 9 take 2 and 10 takes 3.
    const uint32_t words = n > 5 ? 1 + (n - 6) / 4 + 1 : 1;
    if (!section_.Skip(4 * words)) return;
    entry_ = p;
    entrySize_ = 4 * words;
    --remaining_;
}

void PathEntryIterator::Next() {
    if (entry_) Take();
}

int PathEntryIterator::Index(int k) const {
    if (!entry_ || k < 0 || k >= IndexCount()) return kNoIndex;
    if (k == 0) return First() >> 12;
    const int group = (k - 1) / 4;
    const int j = (k - 1) % 4;
    // k = 7 gives group 1 and j = 2, so byte 2 + 4 + 1 = 7 and its low half.
    const uint32_t byte = 2 + 4 * group + j / 2;
    if (byte >= entrySize_) return kNoIndex;
    return j % 2 ? entry_[byte] >> 4 : entry_[byte] & 0xF;
}

bool PathEntryIterator::IsExempt(int vehicleType) const {
    const int code = VehicleCode();
    const int own = VehicleCodeOf(vehicleType);
    // A code of 0 exempts no vehicle, and code 15 stands for a whole group, whose members are not
    // exempt either.
    if (code == 0 || code == own) return false;
    return !(code == 15 && IsInGroupCode15(own));
}

ConditionIterator::ConditionIterator(ByteReader section) : section_(section) {
    count_ = static_cast<uint32_t>(section_.Size() / 2);
    // The last value only fills the word unless it carries a condition.
    if (count_ && !(Raw(count_ - 1) & 0x4000)) --count_;
}

uint16_t ConditionIterator::Raw() const { return Raw(index_); }

uint16_t ConditionIterator::Raw(uint32_t i) const {
    const uint8_t* p = section_.Data() + 2 * i;
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

AttributeBlock::AttributeBlock(ByteReader block) {
    uint32_t w = 0;
    if (!block.ReadU32LE(w)) return;
    valid_ = true;
    // Sizes count 4-byte words. The second has two extra high bits: 1 in bits 28-29 and 3 in bits
    // 16-19 make 19 words, or 76 bytes.
    const uint32_t sizes[4] = {(w >> 12) & 0xF, ((w >> 28) & 0x3) * 16 + ((w >> 16) & 0xF), (w >> 20) & 0xF,
                               (w >> 8) & 0xF};
    ByteReader* parts[4] = {&a_, &b_, &c_, &d_};
    size_t at = block.Position();
    for (int i = 0; i < 4; ++i) {
        const size_t bytes = 4 * sizes[i];
        if (bytes == 0) continue;
        ByteReader part = block.Sub(at, bytes);
        // A section that does not fit leaves itself and the later ones unset, while the block
        // stays valid.
        if (part.Failed()) break;
        *parts[i] = part;
        at += bytes;
    }
}
